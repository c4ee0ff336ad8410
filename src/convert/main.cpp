// tavilkora-convert: the window-less twin of the editor's Refresh, "&Print" and "Write HTM",
// on the same formatter.
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "convert/options.h"
#include "convert/output_file.h"
#include "decode/glyph_decoder.h"
#include "document/input_text.h"
#include "format/format_run.h"
#include "format/pdf/pdf_job.h"
#include "format/qt/qt_measure.h"
#include "script/data_folder.h"
#include "script/numbers.h"
#include "script/script_catalogue.h"
#include "translit/unwritten.h"

namespace {

bool readBytes(const std::string& path, std::string& bytes, std::string& error) {
    errno = 0;
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) {
        error = "Cannot read " + path + ": " + std::strerror(errno);
        return false;
    }
    char buffer[65536];
    std::size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0) bytes.append(buffer, n);
    const bool failed = std::ferror(file) != 0;
    const int readError = errno;
    std::fclose(file);
    if (failed) {
        error = "Cannot read " + path + ": " + std::strerror(readError != 0 ? readError : EIO);
        return false;
    }
    return true;
}

int fileError(const std::string& message) {
    std::cerr << "tavilkora-convert: " << tavilkora::visibleText(message) << '\n';
    return 2;
}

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

// Loads the table of `settings` into `tables` and tells its problems on standard error. An exit
// status when the table cannot be read or gives nothing to convert with.
std::optional<int> loadTable(const tavilkora::RunSettings& settings,
                             tavilkora::ScriptTables& tables, tavilkora::FormatterState& state) {
    const std::string name = settings.tablePath.string();
    std::string bytes;
    std::string error;
    if (!readBytes(name, bytes, error)) return fileError(error);
    const tavilkora::TableLoadResult load = tavilkora::loadScriptTableText(tables, bytes, nullptr);
    // The run takes the loaded table as the one for this font.
    state.fontName = settings.script.font;
    for (const std::string& warning : load.warnings)
        std::cerr << "tavilkora-convert: " << tavilkora::visibleText(name) << ": "
                  << tavilkora::visibleText(warning) << '\n';
    // English words pass unchanged and need no letters; any other script does.
    if (tavilkora::scriptForDescription(settings.script.description) == tavilkora::Script::English)
        return std::nullopt;
    if (tables.classString(tavilkora::kConsonantLetters).empty() &&
        tables.classString(tavilkora::kVowelLetters).empty())
        return fileError(name + " is no script table: it gives no letters");
    if (tables.consonantCount == 0 || tables.vowelCount == 0)
        return fileError(name + " is no script table: it has no consonant or no vowel records");
    return std::nullopt;
}

// The run's message boxes, one line each on standard error; line ends inside a message (from
// the quoted input text) are written as blanks so that a message stays on its line.
class StderrMessages : public tavilkora::UserMessages {
  public:
    void showMessage(std::string_view text) override {
        std::string line(text);
        for (char& c : line) {
            if (c == '\r' || c == '\n') c = ' ';
        }
        std::cerr << tavilkora::visibleText(line) << '\n';
    }
};

// The output pane: the converter keeps the last text it was given.
class PaneText : public tavilkora::OutputPane {
  public:
    void setText(std::string_view t) override { text.assign(t); }
    std::string text;
};

// The activity bar needs a text to move; nothing else of the window exists here.
class BatchUi : public tavilkora::RunUi {
  public:
    std::string activityBarText() const override { return bar_; }
    void setActivityBarText(std::string_view text) override { bar_.assign(text); }

  private:
    std::string bar_ = "|";
};

// The decoder of the table's font for the Unicode outputs: Windows-1252 for an English table,
// else the font's manifest: among the program's fonts, or beside a table of the user's own (in
// its folder or its fonts folder). None, with `error`, when the font has no Unicode data.
std::optional<tavilkora::GlyphDecoder> decoderFor(const tavilkora::RunSettings& settings,
                                                  const std::filesystem::path& fontFolder,
                                                  std::string& error) {
    if (tavilkora::scriptForDescription(settings.script.description) == tavilkora::Script::English)
        return tavilkora::GlyphDecoder::windows1252();
    const std::filesystem::path tableFolder = settings.tablePath.parent_path();
    std::filesystem::path manifest = tavilkora::manifestPathFor(fontFolder, settings.script.font);
    for (const std::filesystem::path& folder : {tableFolder / "fonts", tableFolder}) {
        std::error_code ec;
        const std::filesystem::path beside =
            tavilkora::manifestPathFor(folder.empty() ? "." : folder, settings.script.font);
        if (!std::filesystem::exists(manifest, ec) && std::filesystem::exists(beside, ec))
            manifest = beside;
    }
    std::string why;
    std::optional<tavilkora::GlyphDecoder> decoder =
        tavilkora::GlyphDecoder::fromManifest(manifest, why);
    if (!decoder)
        error = "the font " + settings.script.font + " has no Unicode data (" + why +
                "), so its text cannot be written as Unicode";
    return decoder;
}

// Qt's own chatter (font substitution, platform notes) is not for this program's users.
void quietQtMessages(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg) {
        std::cerr << "tavilkora-convert: " << message.toStdString() << '\n';
    }
}

void registerFonts(const std::filesystem::path& fontFolder) {
    QDir fonts(QFile::decodeName(fontFolder.c_str()));
    for (const QString& name : fonts.entryList(QDir::Files, QDir::Name)) {
        QFontDatabase::addApplicationFont(fonts.filePath(name));
    }
}

}  // namespace

int main(int argc, char** argv) {
    tavilkora::Options options;
    if (std::optional<int> stop = tavilkora::parseOptions(argc, argv, options)) return *stop;
    // Writing the output over the input (or the table) would destroy what is being converted.
    if (tavilkora::sameFile(options.inputPath, options.outputPath))
        return fileError("the input " + options.inputPath + " and the output " +
                         options.outputPath + " are the same file");
    if (!options.tablePath.empty() && tavilkora::sameFile(options.tablePath, options.outputPath))
        return fileError("the table " + options.tablePath + " and the output " +
                         options.outputPath + " are the same file");

    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(quietQtMessages);
    QGuiApplication app(argc, argv);
    // The tables and fonts: beside the program, or in ../share/tavilkora once installed.
    const std::filesystem::path folder = tavilkora::dataFolderFor(
        QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString());
    const std::filesystem::path fontFolder = folder / "fonts";
    registerFonts(fontFolder);

    tavilkora::RunSettings settings;
    const QStringList families = QFontDatabase::families();
    auto installed = [&](const std::string& font) {
        return families.contains(QString::fromLatin1(font.c_str()), Qt::CaseSensitive);
    };
    const std::vector<tavilkora::ScriptInfo> scripts = tavilkora::listScripts(folder, installed);
    // Text between "##" marks is drawn in the English table's font, as in the editor.
    if (std::optional<std::string> latin = tavilkora::latinFontOf(scripts))
        settings.latinFont = *latin;
    if (options.tablePath.empty()) {
        // The script the editor starts with in the same folder.
        if (scripts.empty()) {
            return fileError("no script table with an installed font in " + folder.string() +
                             "; give one with --table");
        }
        settings.script = scripts[tavilkora::defaultScriptIndex(scripts)];
        settings.tablePath = folder / settings.script.fileName;
    } else {
        const std::filesystem::path path = options.tablePath;
        const std::string firstLine = tavilkora::readFirstLine(path);
        std::optional<tavilkora::ScriptInfo> script =
            tavilkora::scriptInfoFromLine(firstLine, path.filename().string());
        // A first line without ":" names the font alone.
        settings.script =
            script ? *script
                   : tavilkora::ScriptInfo{path.filename().string(), firstLine, "", firstLine};
        settings.tablePath = path;
    }

    // The table is loaded before the run, so that its problems are told and a table that
    // cannot convert anything stops the run before any output is touched.
    tavilkora::FormatterState state;
    tavilkora::ScriptTables tables;
    if (std::optional<int> stop = loadTable(settings, tables, state)) return *stop;

    std::string bytes;
    std::string readError;
    if (!readBytes(options.inputPath, bytes, readError)) return fileError(readError);
    tavilkora::DecodedInput input = tavilkora::decodeInputText(bytes);
    bytes.clear();
    bytes.shrink_to_fit();
    settings.inputText = std::move(input.text);
    settings.fontSize = options.fontSize;
    settings.rightJustify = options.justify;
    settings.page = options.page;

    tavilkora::OutputFile output(options.outputPath);
    std::string error;
    if (!output.open(error)) return fileError(error);

    std::optional<tavilkora::QtMeasureSurface> measure;
    StderrMessages messages;
    BatchUi ui;
    PaneText pane;
    std::unique_ptr<tavilkora::PdfFileWriter> pdfFile;
    std::unique_ptr<tavilkora::PdfJob> pdf;
    std::string pdfWithoutText;  // why the PDF's words carry no text, when they do not
    tavilkora::OutputMode mode = tavilkora::OutputMode::Screen;
    std::optional<tavilkora::GlyphDecoder> decoder;
    switch (options.target) {
        case tavilkora::Target::Html:
            mode = tavilkora::OutputMode::Html;
            settings.htmlPath = output.path();
            break;
        case tavilkora::Target::UnicodeText:
        case tavilkora::Target::UnicodeHtml:
            mode = options.target == tavilkora::Target::UnicodeText
                       ? tavilkora::OutputMode::UnicodeText
                       : tavilkora::OutputMode::UnicodeHtml;
            settings.htmlPath = output.path();
            settings.title = std::filesystem::path(options.inputPath).stem().string();
            decoder = decoderFor(settings, fontFolder, error);
            if (!decoder) return fileError(error);
            break;
        case tavilkora::Target::Screen:
            break;
        case tavilkora::Target::Pdf: {
            mode = tavilkora::OutputMode::Printer;
            // The words carry their Unicode text, so that the PDF can be searched and copied
            // from; without the font's data it is still the printed page, drawn only.
            decoder = decoderFor(settings, fontFolder, pdfWithoutText);
            const std::filesystem::path tableFolder = settings.tablePath.parent_path();
            pdfFile = std::make_unique<tavilkora::PdfFileWriter>(output.path());
            pdf = std::make_unique<tavilkora::PdfJob>(
                pdfFile->writer(), options.page.width, options.page.height,
                tavilkora::fontsInFolders(
                    {fontFolder, tableFolder / "fonts", tableFolder.empty() ? "." : tableFolder}),
                settings.script.font, decoder ? &*decoder : nullptr);
            break;
        }
        case tavilkora::Target::None:
            break;
    }
    if (!measure) measure.emplace();
    // A PDF is measured with the faces it is drawn with, so that each word lands where the
    // layout counted it.
    tavilkora::RunServices services{tables,
                                    pdf ? static_cast<tavilkora::MeasureSurface&>(pdf->measure())
                                        : static_cast<tavilkora::MeasureSurface&>(*measure)};
    services.ui = &ui;
    services.messages = &messages;
    if (options.target == tavilkora::Target::Screen) services.outputPane = &pane;
    if (pdf) services.printer = &pdf->device();
    if (decoder) services.decoder = &*decoder;

    // Failures name the file the user asked for, not the temporary one.
    const auto outputError = [&](std::string message) {
        for (std::size_t at; (at = message.find(output.path())) != std::string::npos;)
            message.replace(at, output.path().size(), options.outputPath);
        return fileError(message);
    };
    const tavilkora::RunResult result = tavilkora::formatDocument(state, mode, settings, services);
    // The file's own failure (a full disk) says more than the device's.
    if (pdfFile && !pdfFile->finish(error)) return outputError(error);
    if (result.status != tavilkora::RunStatus::Complete &&
        result.status != tavilkora::RunStatus::IncompleteTag) {
        return outputError(result.error);
    }
    if (!result.error.empty()) return outputError(result.error);  // closing after a stop failed
    if (options.target == tavilkora::Target::Screen &&
        !tavilkora::writeWholeFile(output.path(), pane.text, error))
        return outputError(error);
    if (pdf) {
        if (!pdfComplete(output.path()))
            return fileError("Cannot write " + options.outputPath +
                             ": the PDF could not be written whole (is the disk full?)");
    }
    if (!output.commit(error)) return fileError(error);

    // One warning for each distinct character the table could not write.
    tavilkora::UnwrittenLog unwritten;
    unwritten.merge(input.unwritten);
    unwritten.merge(result.unwritten);
    for (const std::string& line : tavilkora::describeUnwritten(
             unwritten.characters(), settings.tablePath.filename().string()))
        std::cerr << line << '\n';
    if (pdf && !decoder)
        std::cerr << "tavilkora-convert: " << tavilkora::visibleText(pdfWithoutText)
                  << "; the PDF's words cannot be searched or copied\n";
    for (const std::string& warning : result.warnings)
        std::cerr << "tavilkora-convert: " << tavilkora::visibleText(warning) << '\n';
    std::vector<std::pair<unsigned char, std::int64_t>> unknownCodes = result.unknownCodes;
    if (pdf) unknownCodes = pdf->unknownCodes().list();
    for (const auto& [code, count] : unknownCodes)
        std::cerr << "tavilkora-convert: the code " << static_cast<int>(code) << " of the font "
                  << tavilkora::visibleText(settings.script.font)
                  << " has no Unicode meaning; written as U+FFFD"
                  << (count > 1 ? " (" + std::to_string(count) + " times)" : std::string()) << '\n';

    if (result.status != tavilkora::RunStatus::Complete) return 1;
    return options.strict && (!unwritten.empty() || !unknownCodes.empty()) ? 1 : 0;
}
