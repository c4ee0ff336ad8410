// The conversions of tavilkora-convert (--html, --screen, --pdf, --unicode, --unicode-html):
// the window-less twin of the editor's Refresh, "&Print" and "Write HTM", on the same formatter.
// No Qt here: the fonts come through the environment. Each input goes through the steps of one
// FileConversion.
#include <algorithm>
#include <cstdio>
#include <string_view>

#include "convert/conversion.h"
#include "convert/input_file.h"
#include "convert/output_file.h"
#include "convert/output_guard.h"
#include "document/document_format.h"
#include "document/input_text.h"
#include "format/format_run.h"
#include "suggest/unmatched_words.h"

namespace tavilkora::convert {

namespace {

// Whether the PDF file at `path` ends as a complete PDF does: a file cut short by a full disk
// does not.
bool pdfComplete(const std::string& path) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) return false;
    char tail[64] = {};
    std::size_t n = 0;
    if (std::fseek(file, -static_cast<long>(sizeof tail), SEEK_END) != 0) std::rewind(file);
    n = std::fread(tail, 1, sizeof tail, file);
    std::fclose(file);
    return std::string_view(tail, n).find("%%EOF") != std::string_view::npos;
}

// The run's message boxes, one line each on standard error; line ends inside a message (from
// the quoted input text) are written as blanks so that a message stays on its line.
class StderrMessages : public UserMessages {
  public:
    explicit StderrMessages(const Reporter& reporter) : reporter_(reporter) {}
    void showMessage(std::string_view text) override {
        // The conversion says where the tag is instead.
        if (text == kIncompleteTagMessage) return;
        std::string line(text);
        for (char& c : line) {
            if (c == '\r' || c == '\n') c = ' ';
        }
        if (reporter_.inputName.empty()) {
            std::cerr << visibleText(line) << '\n';
        } else {
            reporter_.line(line);
        }
    }

  private:
    const Reporter& reporter_;
};

// As the run reads on, the memory of the input behind it is given back.
class InputRelease {
  public:
    // `skipped`: the bytes of the input before the text the run reads.
    InputRelease(InputFile& input, std::size_t skipped) : input_(input), skipped_(skipped) {}
    bool operator()(std::size_t bytesRead, std::size_t) {
        input_.passed(skipped_ + bytesRead);
        return true;
    }

  private:
    InputFile& input_;
    std::size_t skipped_;
};

// The HTML and Unicode outputs write each source line as it came and fill no lines, so what
// they write does not depend on widths; the run still asks for a blank's width and a line's
// height, which this gives without any font.
class UnmeasuredSurface : public MeasureSurface {
  public:
    void setFont(std::string_view, int pointSize) override { points_ = std::max(pointSize, 1); }
    double textWidth(std::string_view text) override {
        return static_cast<double>(text.size()) * points_ * 10.0;
    }
    double textHeight(std::string_view) override { return points_ * 20.0; }
    bool isAdditive() const override { return true; }

  private:
    int points_ = 16;
};

// How a stop at an incomplete tag shows the text there: the tag's first word, or its first
// characters, with " ..." for what is left out.
std::string tagBeginning(const std::string& text) {
    constexpr std::size_t kShown = 20;
    const std::size_t cut = std::min(text.find(' '), kShown);
    if (cut >= text.size()) return text;
    return text.substr(0, cut) + " ...";
}

// The first line of `text` (lines end in CR LF) when it is a document's settings line, and the
// bytes it takes with its line end.
struct SettingsLineAtStart {
    DocumentSettings settings;
    std::size_t length = 0;
};

std::optional<SettingsLineAtStart> settingsLineAtStart(std::string_view text) {
    // Ten short fields: looked for in the first bytes only, so that a long first line (a text
    // without line ends, mapped) is not read through for it.
    constexpr std::size_t kLongestSettingsLine = 1024;
    const std::size_t end = text.substr(0, kLongestSettingsLine + 2).find("\r\n");
    if (end == std::string_view::npos && text.size() > kLongestSettingsLine) return std::nullopt;
    const std::string_view line = text.substr(0, end);
    if (!isSettingsLine(line)) return std::nullopt;
    std::optional<DocumentSettings> settings = parseSettingsLine(line);
    if (!settings) return std::nullopt;
    return SettingsLineAtStart{*settings, end == std::string_view::npos ? text.size() : end + 2};
}

// One input converted into its output, step by step: refusing an output over what the run
// reads, reading the input and its settings line, the text the run reads, the output and what
// the run measures with, the run itself, and what is kept and told after it.
class FileConversion {
  public:
    FileConversion(Conversion& conversion, const std::string& inputPath,
                   const std::string& outputPath, const Reporter& reporter)
        : conversion_(conversion),
          options_(conversion.options),
          inputPath_(inputPath),
          outputPath_(outputPath),
          reporter_(reporter),
          output_(outputPath) {}

    // The exit status of this input.
    int run() {
        if (std::optional<int> stop = refuseOutputOverItsFiles()) return *stop;
        if (std::optional<int> stop = openInput()) return *stop;
        if (std::optional<int> stop = takeSettingsLine()) return *stop;
        if (std::optional<int> stop = chooseText()) return *stop;
        if (std::optional<int> stop = openOutput()) return *stop;
        RunResult result = format();
        if (std::optional<int> stop = keepOutput(result)) return *stop;
        return tellNotes(result);
    }

  private:
    // Writing the output over the input (or the table) would destroy what is being converted.
    std::optional<int> refuseOutputOverItsFiles() const {
        if (sameFile(inputPath_, outputPath_))
            return reporter_.fileError("the input " + inputPath_ + " and the output " +
                                       outputPath_ + " are the same file");
        if (!options_.tablePath.empty() && sameFile(options_.tablePath, outputPath_))
            return reporter_.fileError("the table " + options_.tablePath + " and the output " +
                                       outputPath_ + " are the same file");
        return std::nullopt;
    }

    std::optional<int> openInput() {
        std::string readError;
        if (input_.open(inputPath_, readError)) {
            text_ = input_.text();
            return std::nullopt;
        }
        // A damaged file says where it breaks, and that nothing came of it.
        if (input_.textError() && input_.textError()->kind != TextFileError::Kind::NotText)
            readError += "; " + outputPath_ + " was not written";
        return reporter_.fileError(readError);
    }

    // A document's settings line is no text: it sets the page, the size, the justification and
    // the script, as the editor takes them, where the command line does not.
    std::optional<int> takeSettingsLine() {
        run_ = conversion_.settings;
        table_ = conversion_.defaultTable;
        const std::optional<SettingsLineAtStart> line = settingsLineAtStart(text_);
        if (!line) return std::nullopt;
        text_.remove_prefix(line->length);
        linesBefore_ = 1;
        if (!options_.pageGiven) run_.page = line->settings.page;
        if (!options_.sizeGiven) run_.fontSize = line->settings.fontSize;
        if (!options_.justifyGiven) run_.rightJustify = line->settings.rightJustify;
        int status = 2;
        table_ = conversion_.tableForLanguage(line->settings.script, reporter_, status);
        if (table_ == nullptr) return status;
        if (table_ != conversion_.defaultTable) {
            std::vector<ReadFile> reads =
                dataFilesOf(table_->tablePath, conversion_.fontFolder(), table_->script.font);
            for (const OutputClash& clash : outputClashes({outputPath_}, reads))
                return reporter_.fileError(clash.message);
        }
        return std::nullopt;
    }

    // The text the run reads, and the fonts it draws with.
    std::optional<int> chooseText() {
        run_.script = table_->script;
        run_.tablePath = table_->tablePath;
        run_.inputView = text_;
        // Casual spellings become the words they mean before the run reads them.
        if (options_.loose) {
            std::string error;
            const suggest::Suggester* suggester = conversion_.suggesterOf(*table_, error);
            if (suggester == nullptr) return reporter_.fileError(error);
            chosenText_ = suggester->chooseText(text_).text;
            run_.inputView = chosenText_;
        }
        // Text between "##" marks is drawn in the English table's font, as in the editor; only
        // such text needs the script list.
        if (input_.contains(kPassThroughMark)) {
            if (std::optional<std::string> latin = latinFontOf(conversion_.scriptList()))
                run_.latinFont = *latin;
        }
        return std::nullopt;
    }

    // The output file and the mode of the run that writes it, with what it measures with.
    std::optional<int> openOutput() {
        std::string error;
        if (!output_.open(error)) return reporter_.fileError(error);
        switch (options_.target) {
            case Target::Html:
                mode_ = OutputMode::Html;
                run_.htmlPath = output_.path();
                break;
            case Target::UnicodeText:
            case Target::UnicodeHtml:
                mode_ = options_.target == Target::UnicodeText ? OutputMode::UnicodeText
                                                               : OutputMode::UnicodeHtml;
                run_.htmlPath = output_.path();
                run_.title = std::filesystem::path(inputPath_).stem().string();
                break;
            case Target::Screen:
                measure_ = conversion_.environment.screenMeasure();
                if (measure_ == nullptr) return reporter_.fileError("this program cannot measure");
                // Written as it is made: the text is never held whole.
                paneFile_ = makeFileHtmlOutput(true);
                run_.htmlPath = output_.path();
                break;
            case Target::Pdf:
                mode_ = OutputMode::Printer;
                pdf_ = conversion_.environment.makePdf(
                    output_.path(), run_.page, run_.script.font, run_.tablePath.parent_path(),
                    table_->decoder ? &*table_->decoder : nullptr);
                if (!pdf_) return reporter_.fileError("this program cannot print");
                // A PDF is measured with the faces it is drawn with, so that each word lands
                // where the layout counted it.
                measure_ = &pdf_->measure();
                break;
            case Target::Romanise:
            case Target::Suggest:
            case Target::None:
                break;
        }
        return std::nullopt;
    }

    // The formatter's run over the text; its places count the file's lines.
    RunResult format() {
        StderrMessages messages(reporter_);
        InputRelease progress(input_, input_.text().size() - text_.size());
        RunServices services{table_->tables, *measure_};
        const std::filesystem::path tableFolder = run_.tablePath.parent_path();
        services.fontFound = [&](const std::string& font) {
            return conversion_.environment.fontFound(options_.target, font, tableFolder);
        };
        services.progress = progress;
        services.messages = &messages;
        services.paneFile = paneFile_.get();
        services.htmlOutput = fileOutput_.get();
        if (pdf_) services.printer = &pdf_->device();
        if (table_->decoder) services.decoder = &*table_->decoder;

        FormatterState state;
        state.fontName = table_->loadedFont;
        RunResult result = formatDocument(state, mode_, run_, services);
        // The run counts the lines of the text it read; the messages count the file's.
        result.stoppedAt.line += linesBefore_;
        for (UnwrittenCharacter& character : result.unwritten) character.line += linesBefore_;
        return result;
    }

    // Puts the output in place when the run wrote it whole; else the exit status, the old
    // output left as it was.
    std::optional<int> keepOutput(const RunResult& result) {
        std::string error;
        // The file's own failure (a full disk) says more than the device's.
        if (pdf_ && !pdf_->finish(error)) return outputError(error);
        if (result.status == RunStatus::FontMissing) {
            const std::string where = (conversion_.fontFolder() / "").string();
            return reporter_.fileError("the font " + run_.script.font + " of " +
                                       run_.tablePath.filename().string() +
                                       " is not installed (neither in " + where +
                                       " nor among the system's fonts), so its letters cannot be "
                                       "drawn; " +
                                       outputPath_ + " was not written");
        }
        if (result.status == RunStatus::IncompleteTag) {
            // As the editor's Refresh does: the run stops there, and nothing of it is kept.
            const RunStopPlace& at = result.stoppedAt;
            reporter_.line("line " + std::to_string(at.line) + ", column " +
                           std::to_string(at.column) + ": incomplete tag \"" +
                           tagBeginning(at.text) + "\"; " + outputPath_ + " was not written");
            return 1;
        }
        if (result.status != RunStatus::Complete) return outputError(result.error);
        if (pdf_ && !pdfComplete(output_.path()))
            return reporter_.fileError("Cannot write " + outputPath_ +
                                       ": the PDF could not be written whole (is the disk full?)");
        // Its output would hold zeros for what the file lost: better none.
        if (input_.changedWhileRead())
            return reporter_.fileError("the input " + inputPath_ +
                                       " was cut short while it was read; " + outputPath_ +
                                       " was not written");
        if (!output_.commit(error)) return reporter_.fileError(error);
        return std::nullopt;
    }

    // Failures name the file the user asked for, not the temporary one.
    int outputError(std::string message) const {
        for (std::size_t at; (at = message.find(output_.path())) != std::string::npos;)
            message.replace(at, output_.path().size(), outputPath_);
        return reporter_.fileError(message);
    }

    // One warning for each distinct character the table could not write, and for what else
    // the output lacks; the exit status of a complete output.
    int tellNotes(const RunResult& result) const {
        UnwrittenLog unwritten;
        unwritten.merge(input_.unwritten());
        unwritten.merge(result.unwritten);
        for (const std::string& line :
             describeUnwritten(unwritten.characters(), run_.tablePath.filename().string())) {
            if (reporter_.inputName.empty()) {
                std::cerr << line << '\n';
            } else {
                std::cerr << reporter_.start() << visibleText(reporter_.inputName) << ": " << line
                          << '\n';
            }
        }
        // And, when asked, the words they stand in, each with its line and what it most likely
        // means, as the editor's Refresh names them.
        const std::vector<suggest::UnmatchedWord> unmatched =
            unwritten.empty() || !options_.listWords
                ? std::vector<suggest::UnmatchedWord>{}
                : suggest::findUnmatchedWords(table_->tables, run_.input(), linesBefore_ + 1);
        if (!unmatched.empty()) {
            std::string noSuggestions;
            const suggest::Suggester* suggester = conversion_.suggesterOf(*table_, noSuggestions);
            reporter_.line("Some letters of these words are not written:");
            for (const suggest::UnmatchedWord& word : unmatched)
                reporter_.line(suggest::describeUnmatchedWord(word, suggester));
        }
        if (pdf_ && !table_->decoder)
            reporter_.line(table_->noDecoderReason +
                           "; the PDF's words cannot be searched or copied");
        for (const std::string& warning : result.warnings) reporter_.line(warning);
        std::vector<std::pair<unsigned char, std::int64_t>> unknownCodes = result.unknownCodes;
        if (pdf_) unknownCodes = pdf_->unknownCodes();
        for (const auto& [code, count] : unknownCodes)
            reporter_.line("the code " + std::to_string(code) + " of the font " + run_.script.font +
                           " has no Unicode meaning; written as U+FFFD" +
                           (count > 1 ? " (" + std::to_string(count) + " times)" : std::string()));

        return options_.strict && (!unwritten.empty() || !unmatched.empty() ||
                                   !unknownCodes.empty() || table_->lostRecords)
                   ? 1
                   : 0;
    }

    Conversion& conversion_;
    const Options& options_;
    const std::string& inputPath_;
    const std::string& outputPath_;
    const Reporter& reporter_;

    InputFile input_;
    std::string_view text_;         // the input's text after its settings line
    std::int64_t linesBefore_ = 0;  // the lines before text_
    // The output file is already a temporary one that is renamed into place once whole.
    const std::unique_ptr<HtmlOutput> fileOutput_ = makeFileHtmlOutput(true);
    RunSettings run_;
    LoadedTable* table_ = nullptr;
    std::string chosenText_;  // with --loose, the words the run reads

    OutputFile output_;
    OutputMode mode_ = OutputMode::Screen;
    UnmeasuredSurface unmeasured_;
    MeasureSurface* measure_ = &unmeasured_;
    std::unique_ptr<HtmlOutput> paneFile_;
    std::unique_ptr<PdfOutput> pdf_;
};

}  // namespace

int Conversion::convertFile(const std::string& inputPath, const std::string& outputPath,
                            const Reporter& reporter) {
    if (options.target == Target::Romanise) return romaniseFile(inputPath, outputPath, reporter);
    if (options.target == Target::Suggest) return suggestFile(inputPath, outputPath, reporter);
    return FileConversion(*this, inputPath, outputPath, reporter).run();
}

}  // namespace tavilkora::convert
