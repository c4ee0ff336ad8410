// The conversions of tavilkora-convert: the window-less twin of the editor's Refresh, "&Print"
// and "Write HTM", on the same formatter. No Qt here: the fonts come through the environment.
// Every mode of a run (the conversions, --romanise, --suggest) goes through one Conversion,
// which loads each table, romaniser and suggester once for all the run's inputs; convertFile
// still does several steps in one function and is the next to split by its steps.
#include "convert/convert_run.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <functional>
#include <iostream>
#include <map>
#include <new>
#include <string_view>

#include "convert/input_file.h"
#include "convert/output_file.h"
#include "convert/output_guard.h"
#include "document/charset.h"
#include "document/document_format.h"
#include "document/input_text.h"
#include "document/text_file.h"
#include "format/format_run.h"
#include "romanise/romaniser.h"
#include "script/numbers.h"
#include "script/script_catalogue.h"
#include "suggest/suggester.h"
#include "suggest/word_sources.h"
#include "translit/unwritten.h"

namespace tavilkora {

namespace {

// Where the messages of one input go: standard error, each line named after the input when a
// batch converts several.
struct Reporter {
    std::string inputName;        // empty for a single conversion
    bool overProgress = false;  // a progress line is on the terminal: each message erases it

    std::string start() const { return overProgress ? "\r\x1b[K" : ""; }
    std::string prefix() const {
        return start() + "tavilkora-convert: " +
               (inputName.empty() ? "" : visibleText(inputName) + ": ");
    }
    int fileError(const std::string& message) const {
        std::cerr << prefix() << visibleText(message) << '\n';
        return 2;
    }
    void line(const std::string& text) const { std::cerr << prefix() << visibleText(text) << '\n'; }
};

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

// The decoder of the table's font for the Unicode outputs: Windows-1252 for an English table,
// else the font's manifest: among the program's fonts, or beside a table of the user's own (in
// its folder or its fonts folder). None, with `error`, when the font has no Unicode data.
std::optional<GlyphDecoder> decoderFor(const RunSettings& settings,
                                       const std::filesystem::path& fontFolder,
                                       std::string& error) {
    if (scriptForDescription(settings.script.description) == Script::English)
        return GlyphDecoder::windows1252();
    const std::filesystem::path tableFolder = settings.tablePath.parent_path();
    std::filesystem::path manifest = manifestPathFor(fontFolder, settings.script.font);
    for (const std::filesystem::path& folder : {tableFolder / "fonts", tableFolder}) {
        std::error_code ec;
        const std::filesystem::path beside =
            manifestPathFor(folder.empty() ? "." : folder, settings.script.font);
        if (!std::filesystem::exists(manifest, ec) && std::filesystem::exists(beside, ec))
            manifest = beside;
    }
    std::string why;
    std::optional<GlyphDecoder> decoder = GlyphDecoder::fromManifest(manifest, why);
    if (!decoder)
        error = "the font " + settings.script.font + " has no Unicode data (" + why +
                "), so its text cannot be written as Unicode";
    return decoder;
}

// The language code of a table's suggestion data; empty for a language without any.
std::string suggestLanguageOf(const ScriptInfo& script) {
    const std::string word = languageWordOf(script.description);
    if (word == "Gujarati") return "gu";
    if (word == "Hindi") return "hi";
    if (word == "Marathi") return "mr";
    if (word == "Bengali") return "bn";
    return {};
}

// The words of a line: blanks and tabs between them.
std::string_view firstWordOf(std::string_view line) {
    const std::size_t begin = line.find_first_not_of(" \t");
    if (begin == std::string_view::npos) return {};
    const std::size_t end = line.find_first_of(" \t", begin);
    return line.substr(begin, end == std::string_view::npos ? std::string_view::npos : end - begin);
}

// How a stop at an incomplete tag shows the text there: the tag's first word, or its first
// characters, with " ..." for what is left out.
std::string tagBeginning(const std::string& text) {
    constexpr std::size_t kShown = 20;
    const std::size_t cut = std::min(text.find(' '), kShown);
    if (cut >= text.size()) return text;
    return text.substr(0, cut) + " ...";
}

// A script table as the runs convert with it, loaded once: its script, its tables and, for the
// outputs that read its codes back, the decoder of its font.
struct LoadedTable {
    ScriptInfo script;
    std::filesystem::path tablePath;
    ScriptTables tables;
    std::string loadedFont;    // the font the loaded table is for
    bool lostRecords = false;  // records beyond its capacities were not read
    std::optional<GlyphDecoder> decoder;
    std::string noDecoderReason;
};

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

// The Indic script of the first Indic letter of the UTF-8 `text`; the dandas, which all these
// scripts use, are letters of none.
std::string_view firstIndicScript(std::string_view text) {
    for (std::size_t at = 0; at < text.size();) {
        const std::optional<Utf8Char> c = utf8At(text, at);
        if (!c) return {};
        at += c->length;
        if (c->code == 0x0964 || c->code == 0x0965) continue;
        if (const std::string_view script = indicScriptOf(c->code); !script.empty()) return script;
    }
    return {};
}

// `text` with every CR LF and lone CR made an LF.
std::string withLineFeeds(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] != '\r') {
            out += text[at];
            continue;
        }
        out += '\n';
        if (at + 1 < text.size() && text[at + 1] == '\n') ++at;
    }
    return out;
}

// A document file as the editor writes it: the settings line, then `text` (UTF-8, LF line
// ends) with every line ended by CR LF, in Windows-1252; in UTF-8, as the editor saves it, when
// a character has no place in the 8-bit set or the 8-bit bytes would read as UTF-8.
std::string documentBytes(const DocumentSettings& settings, std::string_view text) {
    std::string lines;
    lines.reserve(text.size() + text.size() / 16);
    for (const char c : text) {
        if (c == '\n') lines += '\r';
        lines += c;
    }
    if (!lines.empty() && lines.back() != '\n') lines += "\r\n";
    std::string bytes = settingsLine(settings) + "\r\n";
    const std::size_t head = bytes.size();
    bool eightBit = false;
    for (std::size_t at = 0; at < lines.size();) {
        const std::optional<Utf8Char> c = utf8At(lines, at);
        const int byte = c ? unicodeToCp1252(c->code) : -1;
        if (byte < 0) return bytes.substr(0, head) + lines;
        eightBit = eightBit || byte >= 0x80;
        bytes += static_cast<char>(byte);
        at += c->length;
    }
    if (eightBit && decodeTextFile(bytes).encoding != TextEncoding::Cp1252)
        return bytes.substr(0, head) + lines;
    return bytes;
}

// Writes `bytes` into the file at `path`; false, with `error`, when they are not all written.
bool writeWhole(const std::string& path, std::string_view bytes, std::string& error) {
    errno = 0;
    std::FILE* file = std::fopen(path.c_str(), "wb");
    bool written =
        file != nullptr && std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    int reason = errno;
    if (file != nullptr && std::fclose(file) != 0) {
        if (written) reason = errno;
        written = false;
    }
    if (!written) error = "Cannot write " + path + ": " + std::strerror(reason != 0 ? reason : EIO);
    return written;
}

// The tables, script and settings every input of a run shares, loaded once; a document whose
// settings line names another script gets that script's table, loaded once too.
struct Conversion {
    const Options& options;
    ConvertEnvironment& environment;
    RunSettings settings;  // without the input text
    LoadedTable* defaultTable = nullptr;
    std::map<std::string, std::unique_ptr<LoadedTable>> tables;  // by table path
    std::optional<std::vector<ScriptInfo>> scripts;
    std::optional<std::vector<ScriptInfo>> installedTables;

    Conversion(const Options& o, ConvertEnvironment& e) : options(o), environment(e) {}

    std::filesystem::path fontFolder() const { return environment.dataFolder() / "fonts"; }

    // The script list asks which fonts are installed, which may take a while: only asked for
    // when the run needs it.
    const std::vector<ScriptInfo>& scriptList() {
        if (!scripts)
            scripts = listScripts(environment.dataFolder(), [this](const std::string& font) {
                return environment.installed(font);
            });
        return *scripts;
    }

    // The tables in the program's folder, whether their fonts are here or not: an output that
    // draws stops at a missing font rather than write another script, and the others need no
    // font.
    const std::vector<ScriptInfo>& tableList() {
        if (!installedTables)
            installedTables =
                listScripts(environment.dataFolder(), [](const std::string&) { return true; });
        return *installedTables;
    }

    // Picks the table and loads it, telling its problems on standard error. An exit status when
    // the table cannot be read or gives nothing to convert with.
    std::optional<int> prepare() {
        const Reporter reporter;
        ScriptInfo script;
        std::filesystem::path tablePath;
        if (options.tablePath.empty()) {
            // The script the editor starts with in the same folder.
            const std::vector<ScriptInfo>& list = tableList();
            if (list.empty()) {
                return reporter.fileError("no script table with an installed font in " +
                                          environment.dataFolder().string() +
                                          "; give one with --table");
            }
            script = list[defaultScriptIndex(list)];
            tablePath = environment.dataFolder() / script.fileName;
        } else {
            const std::filesystem::path path = options.tablePath;
            const std::string firstLine = readFirstLine(path);
            std::optional<ScriptInfo> named =
                scriptInfoFromLine(firstLine, path.filename().string());
            // A first line without ":" names the font alone.
            script =
                named ? *named : ScriptInfo{path.filename().string(), firstLine, "", firstLine};
            tablePath = path;
        }
        settings.fontSize = options.fontSize;
        settings.rightJustify = options.justify;
        settings.page = options.page;
        std::optional<int> stop = load(script, tablePath, defaultTable);
        if (defaultTable != nullptr) {
            settings.script = defaultTable->script;
            settings.tablePath = defaultTable->tablePath;
        }
        return stop;
    }

    // Loads the table at `tablePath` of `script` into `loaded`, telling its warnings on
    // standard error; an exit status when it cannot be read or gives nothing to convert with.
    std::optional<int> load(const ScriptInfo& script, const std::filesystem::path& tablePath,
                            LoadedTable*& loaded, const Reporter& reporter = Reporter{}) {
        auto table = std::make_unique<LoadedTable>();
        table->script = script;
        table->tablePath = tablePath;
        const std::string name = tablePath.string();
        std::string bytes;
        std::string error;
        if (!readWholeFile(name, bytes, error)) return reporter.fileError(error);
        const TableLoadResult load = loadScriptTableText(table->tables, bytes, nullptr);
        // The runs take the loaded table as the one for this font.
        table->loadedFont = script.font;
        table->lostRecords = load.recordsLeftOut > 0;
        for (const std::string& warning : load.warnings) reporter.line(name + ": " + warning);
        // English words pass unchanged and need no letters; any other script does.
        if (scriptForDescription(script.description) != Script::English) {
            if (table->tables.classString(kConsonantLetters).empty() &&
                table->tables.classString(kVowelLetters).empty())
                return reporter.fileError(name + " is no script table: it gives no letters");
            if (table->tables.consonantCount == 0 || table->tables.vowelCount == 0)
                return reporter.fileError(name +
                                          " is no script table: it has no consonant or no vowel "
                                          "records");
        }
        RunSettings tableSettings;
        tableSettings.script = script;
        tableSettings.tablePath = tablePath;
        switch (options.target) {
            case Target::UnicodeText:
            case Target::UnicodeHtml:
                table->decoder = decoderFor(tableSettings, fontFolder(), error);
                if (!table->decoder) return reporter.fileError(error);
                break;
            case Target::Pdf:
                // The words carry their Unicode text, so that the PDF can be searched and copied
                // from; without the font's data it is still the printed page, drawn only.
                table->decoder = decoderFor(tableSettings, fontFolder(), table->noDecoderReason);
                break;
            default:
                break;
        }
        loaded = table.get();
        tables[name] = std::move(table);
        return std::nullopt;
    }

    // The table a document whose settings line names the language `language` converts with:
    // without --table, the first installed table of that language, else the run's own (said
    // on standard error when the language has none). Null, with `status`, when that table
    // cannot be used.
    LoadedTable* tableForLanguage(const std::string& language, const Reporter& reporter,
                                  int& status) {
        if (language.empty() || !options.tablePath.empty()) return defaultTable;
        if (languageWordOf(defaultTable->script.description) == language) return defaultTable;
        const std::vector<ScriptInfo>& list = tableList();
        const std::optional<std::size_t> index = findScriptByLanguage(list, language);
        if (!index) {
            reporter.line("the document is written in " + language +
                          ", which is not installed: it is converted in " +
                          languageWordOf(defaultTable->script.description));
            return defaultTable;
        }
        const std::filesystem::path path = environment.dataFolder() / list[*index].fileName;
        if (const auto found = tables.find(path.string()); found != tables.end())
            return found->second.get();
        LoadedTable* loaded = nullptr;
        if (std::optional<int> stop = load(list[*index], path, loaded, reporter)) {
            status = *stop;
            return nullptr;
        }
        return loaded;
    }

    // A table's romaniser and the decoder it reads the table's codes with, made once.
    struct RomaniserOf {
        std::optional<GlyphDecoder> decoder;
        std::unique_ptr<Romaniser> romaniser;
    };
    std::map<std::string, RomaniserOf> romanisers;  // by table path

    // The romaniser of `table`; null, with `error`, when its font has no Unicode data.
    const Romaniser* romaniserOf(LoadedTable& table, std::string& error) {
        RomaniserOf& made = romanisers[table.tablePath.string()];
        if (!made.romaniser) {
            RunSettings tableSettings;
            tableSettings.script = table.script;
            tableSettings.tablePath = table.tablePath;
            made.decoder = decoderFor(tableSettings, fontFolder(), error);
            if (!made.decoder) return nullptr;
            made.romaniser = std::make_unique<Romaniser>(table.tables, *made.decoder);
        }
        return made.romaniser.get();
    }

    // A table's suggester, with the models and decoder it needs, made once.
    struct SuggesterOf {
        std::optional<GlyphDecoder> decoder;
        std::optional<suggest::SuggestModels> models;
        std::unique_ptr<suggest::Suggester> suggester;
    };
    std::map<std::string, SuggesterOf> suggesters;  // by table path

    // The suggester of `table`, from the suggestion data beside the tables and the installed
    // dictionary of its language; null, with `error`, when the language has none or they
    // cannot be read.
    const suggest::Suggester* suggesterOf(LoadedTable& table, std::string& error) {
        SuggesterOf& made = suggesters[table.tablePath.string()];
        if (made.suggester) return made.suggester.get();
        const std::string language = suggestLanguageOf(table.script);
        const std::string tableName = table.tablePath.filename().string();
        if (language.empty()) {
            const std::string word = languageWordOf(table.script.description);
            error = "the table " + tableName + " writes " + (word.empty() ? "a language" : word) +
                    ", which has no suggestions; give a Gujarati, Hindi, Marathi or Bengali "
                    "table with --table";
            return nullptr;
        }
        RunSettings tableSettings;
        tableSettings.script = table.script;
        tableSettings.tablePath = table.tablePath;
        made.decoder = decoderFor(tableSettings, fontFolder(), error);
        if (!made.decoder) return nullptr;
        const std::vector<std::string> dictionary = suggest::installedDictionaryWords(language);
        if (dictionary.empty()) {
            error = "no " + languageWordOf(table.script.description) +
                    " dictionary is installed (hunspell's, or aspell's for Marathi), so there "
                    "are no suggestions";
            return nullptr;
        }
        made.models = suggest::loadSuggestModels(environment.dataFolder() / "suggest", language,
                                                 dictionary, suggest::WordWeights{}, error);
        if (!made.models) return nullptr;
        made.suggester =
            std::make_unique<suggest::Suggester>(*made.models, table.tables, *made.decoder);
        return made.suggester.get();
    }

    // Writes the likeliest words for the first word of each line of `inputPath` into
    // `outputPath`, a line of them, tab-separated, for each line. The exit status of this input.
    int suggestFile(const std::string& inputPath, const std::string& outputPath,
                    const Reporter& reporter) {
        if (sameFile(inputPath, outputPath))
            return reporter.fileError("the input " + inputPath + " and the output " + outputPath +
                                      " are the same file");
        DecodedTextFile file;
        {
            std::string readError;
            if (!readTextFile(inputPath, file, readError)) return reporter.fileError(readError);
        }
        if (file.error)
            return reporter.fileError(inputPath + ": " + describe(*file.error) + "; " + outputPath +
                                      " was not written");
        std::string error;
        const suggest::Suggester* suggester = suggesterOf(*defaultTable, error);
        if (suggester == nullptr) return reporter.fileError(error);
        const std::string text = withLineFeeds(file.utf8);
        std::string lines;
        for (std::size_t at = 0; at < text.size();) {
            std::size_t end = text.find('\n', at);
            if (end == std::string::npos) end = text.size();
            const std::string_view word = firstWordOf(std::string_view(text).substr(at, end - at));
            if (!word.empty()) {
                const std::vector<suggest::Suggestion> found =
                    suggester->suggest(word, options.suggestCount);
                for (std::size_t k = 0; k < found.size(); ++k) {
                    if (k > 0) lines += '\t';
                    lines += found[k].word;
                }
            }
            lines += '\n';
            at = end + 1;
        }
        OutputFile output(outputPath);
        if (!output.open(error)) return reporter.fileError(error);
        if (!writeWhole(output.path(), lines, error)) {
            for (std::size_t at; (at = error.find(output.path())) != std::string::npos;)
                error.replace(at, output.path().size(), outputPath);
            return reporter.fileError(error);
        }
        if (!output.commit(error)) return reporter.fileError(error);
        return 0;
    }

    // The table that romanises letters of the Unicode script `script` ("Devanagari"): the
    // first installed table of that script whose font has Unicode data. Null, with `status`
    // and the reason told, when there is none or it cannot be used.
    LoadedTable* tableForUnicodeScript(std::string_view script, const Reporter& reporter,
                                       int& status) {
        for (const ScriptInfo& entry : tableList()) {
            if (unicodeScriptOf(entry) != script) continue;
            const std::filesystem::path path = environment.dataFolder() / entry.fileName;
            LoadedTable* table = nullptr;
            if (const auto found = tables.find(path.string()); found != tables.end()) {
                table = found->second.get();
            } else if (load(entry, path, table, reporter)) {
                continue;
            }
            std::string error;
            if (romaniserOf(*table, error) != nullptr) return table;
        }
        status = reporter.fileError("no installed table writes " + std::string(script) +
                                    " letters that can be read as Unicode; give one with --table");
        return nullptr;
    }

    // Romanises the Unicode file `inputPath` into `outputPath`: a document the editor opens
    // with the table the text was romanised for. The exit status of this input.
    int romaniseFile(const std::string& inputPath, const std::string& outputPath,
                     const Reporter& reporter) {
        if (sameFile(inputPath, outputPath))
            return reporter.fileError("the input " + inputPath + " and the output " + outputPath +
                                      " are the same file");
        const std::string notWritten = "; " + outputPath + " was not written";
        DecodedTextFile file;
        {
            std::string readError;
            if (!readTextFile(inputPath, file, readError)) return reporter.fileError(readError);
        }
        if (file.error)
            return reporter.fileError(inputPath + ": " + describe(*file.error) + notWritten);
        // One kind of line end, so that the notes count lines as the editor does.
        std::string text = std::move(file.utf8);
        if (file.loneCr || file.lineEnds != LineEnds::Lf) text = withLineFeeds(text);
        // A document the editor saved in UTF-8 keeps its settings, not as text.
        DocumentSettings document;
        document.page = options.page;
        document.fontSize = options.fontSize;
        document.rightJustify = options.justify;
        std::int64_t linesBefore = 0;
        const std::size_t firstEnd = text.find('\n');
        if (firstEnd != std::string::npos &&
            isSettingsLine(std::string_view(text).substr(0, firstEnd))) {
            if (const std::optional<DocumentSettings> saved =
                    parseSettingsLine(std::string_view(text).substr(0, firstEnd))) {
                if (!options.pageGiven) document.page = saved->page;
                if (!options.sizeGiven) document.fontSize = saved->fontSize;
                if (!options.justifyGiven) document.rightJustify = saved->rightJustify;
                text.erase(0, firstEnd + 1);
                linesBefore = 1;
            }
        }

        LoadedTable* table = defaultTable;
        if (options.tablePath.empty()) {
            const std::string_view script = firstIndicScript(text);
            if (script.empty())
                return reporter.fileError(inputPath +
                                          " has no Gujarati, Devanagari or Bengali letters to "
                                          "romanise; give its table with --table" +
                                          notWritten);
            int status = 2;
            table = tableForUnicodeScript(script, reporter, status);
            if (table == nullptr) return status;
        }
        if (table != defaultTable) {
            for (const OutputClash& clash : outputClashes(
                     {outputPath}, dataFilesOf(table->tablePath, fontFolder(), table->script.font)))
                return reporter.fileError(clash.message);
        }
        std::string error;
        const Romaniser* romaniser = romaniserOf(*table, error);
        if (romaniser == nullptr) return reporter.fileError(error);
        RomaniseResult result = romaniser->romaniseText(text);
        for (RomaniseNote& note : result.notes) note.line += linesBefore;
        text.clear();
        text.shrink_to_fit();

        document.fontName = table->script.font;
        document.script = languageWordOf(table->script.description);
        const std::string bytes = documentBytes(document, result.romanised);

        OutputFile output(outputPath);
        if (!output.open(error)) return reporter.fileError(error);
        if (!writeWhole(output.path(), bytes, error)) {
            for (std::size_t at; (at = error.find(output.path())) != std::string::npos;)
                error.replace(at, output.path().size(), outputPath);
            return reporter.fileError(error);
        }
        if (!output.commit(error)) return reporter.fileError(error);
        for (const RomaniseNote& note : result.notes)
            reporter.line((reporter.inputName.empty() ? inputPath + ": " : std::string()) +
                          describeNote(note));
        return options.strict && (!result.notes.empty() || table->lostRecords) ? 1 : 0;
    }

    // Converts the file `inputPath` into `outputPath`; the exit status of this input.
    int convertFile(const std::string& inputPath, const std::string& outputPath,
                    const Reporter& reporter) {
        if (options.target == Target::Romanise)
            return romaniseFile(inputPath, outputPath, reporter);
        if (options.target == Target::Suggest) return suggestFile(inputPath, outputPath, reporter);
        // Writing the output over the input (or the table) would destroy what is being
        // converted.
        if (sameFile(inputPath, outputPath))
            return reporter.fileError("the input " + inputPath + " and the output " +
                                      outputPath + " are the same file");
        if (!options.tablePath.empty() && sameFile(options.tablePath, outputPath))
            return reporter.fileError("the table " + options.tablePath + " and the output " +
                                      outputPath + " are the same file");

        InputFile input;
        {
            std::string readError;
            if (!input.open(inputPath, readError)) {
                // A damaged file says where it breaks, and that nothing came of it.
                if (input.textError() && input.textError()->kind != TextFileError::Kind::NotText)
                    readError += "; " + outputPath + " was not written";
                return reporter.fileError(readError);
            }
        }
        RunSettings run = settings;
        std::string_view text = input.text();
        // A document's settings line is no text: it sets the page, the size, the justification
        // and the script, as the editor takes them, where the command line does not.
        std::int64_t linesBefore = 0;
        LoadedTable* table = defaultTable;
        if (const std::optional<SettingsLineAtStart> line = settingsLineAtStart(text)) {
            text.remove_prefix(line->length);
            linesBefore = 1;
            if (!options.pageGiven) run.page = line->settings.page;
            if (!options.sizeGiven) run.fontSize = line->settings.fontSize;
            if (!options.justifyGiven) run.rightJustify = line->settings.rightJustify;
            int status = 2;
            table = tableForLanguage(line->settings.script, reporter, status);
            if (table == nullptr) return status;
            if (table != defaultTable) {
                std::vector<ReadFile> reads =
                    dataFilesOf(table->tablePath, fontFolder(), table->script.font);
                for (const OutputClash& clash : outputClashes({outputPath}, reads))
                    return reporter.fileError(clash.message);
            }
        }
        run.script = table->script;
        run.tablePath = table->tablePath;
        run.inputView = text;
        // Casual spellings become the words they mean before the run reads them.
        std::string chosenText;
        if (options.loose) {
            std::string error;
            const suggest::Suggester* suggester = suggesterOf(*table, error);
            if (suggester == nullptr) return reporter.fileError(error);
            chosenText = suggester->chooseText(text).text;
            run.inputView = chosenText;
        }
        // Text between "##" marks is drawn in the English table's font, as in the editor; only
        // such text needs the script list.
        if (input.contains(kPassThroughMark)) {
            if (std::optional<std::string> latin = latinFontOf(scriptList()))
                run.latinFont = *latin;
        }

        OutputFile output(outputPath);
        std::string error;
        if (!output.open(error)) return reporter.fileError(error);

        UnmeasuredSurface unmeasured;
        StderrMessages messages(reporter);
        InputRelease progress(input, input.text().size() - text.size());
        std::unique_ptr<HtmlOutput> paneFile;
        std::unique_ptr<PdfOutput> pdf;
        OutputMode mode = OutputMode::Screen;
        MeasureSurface* measure = &unmeasured;
        switch (options.target) {
            case Target::Html:
                mode = OutputMode::Html;
                run.htmlPath = output.path();
                break;
            case Target::UnicodeText:
            case Target::UnicodeHtml:
                mode = options.target == Target::UnicodeText ? OutputMode::UnicodeText
                                                             : OutputMode::UnicodeHtml;
                run.htmlPath = output.path();
                run.title = std::filesystem::path(inputPath).stem().string();
                break;
            case Target::Screen:
                measure = environment.screenMeasure();
                if (measure == nullptr) return reporter.fileError("this program cannot measure");
                // Written as it is made: the text is never held whole.
                paneFile = makeFileHtmlOutput();
                run.htmlPath = output.path();
                break;
            case Target::Pdf:
                mode = OutputMode::Printer;
                pdf = environment.makePdf(output.path(), run.page, run.script.font,
                                          run.tablePath.parent_path(),
                                          table->decoder ? &*table->decoder : nullptr);
                if (!pdf) return reporter.fileError("this program cannot print");
                // A PDF is measured with the faces it is drawn with, so that each word lands
                // where the layout counted it.
                measure = &pdf->measure();
                break;
            case Target::Romanise:
            case Target::Suggest:
            case Target::None:
                break;
        }
        RunServices services{table->tables, *measure};
        const std::filesystem::path tableFolder = run.tablePath.parent_path();
        services.fontFound = [&](const std::string& font) {
            return environment.fontFound(options.target, font, tableFolder);
        };
        services.progress = progress;
        services.messages = &messages;
        services.paneFile = paneFile.get();
        if (pdf) services.printer = &pdf->device();
        if (table->decoder) services.decoder = &*table->decoder;

        // Failures name the file the user asked for, not the temporary one.
        const auto outputError = [&](std::string message) {
            for (std::size_t at; (at = message.find(output.path())) != std::string::npos;)
                message.replace(at, output.path().size(), outputPath);
            return reporter.fileError(message);
        };
        FormatterState state;
        state.fontName = table->loadedFont;
        RunResult result = formatDocument(state, mode, run, services);
        // The run counts the lines of the text it read; the messages count the file's.
        result.stoppedAt.line += linesBefore;
        for (UnwrittenCharacter& character : result.unwritten) character.line += linesBefore;
        // The file's own failure (a full disk) says more than the device's.
        if (pdf && !pdf->finish(error)) return outputError(error);
        if (result.status == RunStatus::FontMissing) {
            const std::string where = (fontFolder() / "").string();
            return reporter.fileError("the font " + run.script.font + " of " +
                                      run.tablePath.filename().string() +
                                      " is not installed (neither in " + where +
                                      " nor among the system's fonts), so its letters cannot be "
                                      "drawn; " +
                                      outputPath + " was not written");
        }
        if (result.status == RunStatus::IncompleteTag) {
            // As the editor's Refresh does: the run stops there, and nothing of it is kept.
            const RunStopPlace& at = result.stoppedAt;
            reporter.line("line " + std::to_string(at.line) + ", column " +
                          std::to_string(at.column) + ": incomplete tag \"" +
                          tagBeginning(at.text) + "\"; " + outputPath + " was not written");
            return 1;
        }
        if (result.status != RunStatus::Complete) return outputError(result.error);
        if (pdf && !pdfComplete(output.path()))
            return reporter.fileError("Cannot write " + outputPath +
                                      ": the PDF could not be written whole (is the disk full?)");
        // Its output would hold zeros for what the file lost: better none.
        if (input.changedWhileRead())
            return reporter.fileError("the input " + inputPath +
                                      " was cut short while it was read; " + outputPath +
                                      " was not written");
        if (!output.commit(error)) return reporter.fileError(error);

        // One warning for each distinct character the table could not write.
        UnwrittenLog unwritten;
        unwritten.merge(input.unwritten());
        unwritten.merge(result.unwritten);
        for (const std::string& line :
             describeUnwritten(unwritten.characters(), run.tablePath.filename().string())) {
            if (reporter.inputName.empty()) {
                std::cerr << line << '\n';
            } else {
                std::cerr << reporter.start() << visibleText(reporter.inputName) << ": " << line
                          << '\n';
            }
        }
        if (pdf && !table->decoder)
            reporter.line(table->noDecoderReason +
                          "; the PDF's words cannot be searched or copied");
        for (const std::string& warning : result.warnings) reporter.line(warning);
        std::vector<std::pair<unsigned char, std::int64_t>> unknownCodes = result.unknownCodes;
        if (pdf) unknownCodes = pdf->unknownCodes();
        for (const auto& [code, count] : unknownCodes)
            reporter.line("the code " + std::to_string(code) + " of the font " + run.script.font +
                          " has no Unicode meaning; written as U+FFFD" +
                          (count > 1 ? " (" + std::to_string(count) + " times)" : std::string()));

        return options.strict && (!unwritten.empty() || !unknownCodes.empty() || table->lostRecords)
                   ? 1
                   : 0;
    }
};

// The progress of a batch on a terminal: one line, drawn over itself, once the batch has run
// for a second or has many files.
class BatchProgress {
  public:
    explicit BatchProgress(std::size_t total)
        : total_(total), shown_(::isatty(STDERR_FILENO) == 1),
          start_(std::chrono::steady_clock::now()) {}

    // Draws the line for the input `name`, the next after `done` others; true when it is drawn.
    bool before(std::size_t done, const std::string& name) {
        if (!shown_) return false;
        const auto elapsed = std::chrono::steady_clock::now() - start_;
        if (total_ < kManyFiles && elapsed < std::chrono::seconds(1)) return false;
        drawn_ = true;
        std::cerr << "\r\x1b[K[" << done + 1 << '/' << total_ << "] " << visibleText(name)
                  << '\r' << std::flush;
        return true;
    }

    ~BatchProgress() {
        if (drawn_) std::cerr << "\r\x1b[K" << std::flush;
    }

  private:
    static constexpr std::size_t kManyFiles = 20;
    std::size_t total_;
    bool shown_;
    bool drawn_ = false;
    std::chrono::steady_clock::time_point start_;
};

}  // namespace

bool targetMeasures(Target target) {
    return target == Target::Screen || target == Target::Pdf;
}

std::string outputExtension(Target target) {
    switch (target) {
        case Target::Html:
            return "htm";
        case Target::Pdf:
            return "pdf";
        case Target::UnicodeHtml:
            return "html";
        case Target::Screen:
        case Target::UnicodeText:
        case Target::Romanise:
        case Target::Suggest:
        case Target::None:
            break;
    }
    return "txt";
}

namespace {

// Converts one input; running out of memory ends this input alone, its output as it was (the
// temporary file goes as the run unwinds).
int convertOrSayOutOfMemory(Conversion& conversion, const std::string& inputPath,
                            const std::string& outputPath, const Reporter& reporter) {
    try {
        return conversion.convertFile(inputPath, outputPath, reporter);
    } catch (const std::bad_alloc&) {
        return reporter.fileError("out of memory converting " + inputPath + "; " + outputPath +
                                  " was not written");
    }
}

int convertAllInputs(const Options& options, ConvertEnvironment& environment) {
    Conversion conversion(options, environment);
    if (std::optional<int> stop = conversion.prepare()) return *stop;
    const bool batch = !options.outDir.empty();
    std::vector<std::string> outputs;
    for (const std::string& inputPath : options.inputPaths) {
        outputs.push_back(batch ? (std::filesystem::path(options.outDir) /
                                   (std::filesystem::path(inputPath).stem().string() + "." +
                                    outputExtension(options.target)))
                                      .string()
                                : options.outputPath);
    }
    // Writing over a file the run reads would destroy what is being converted: refused before
    // anything is written.
    {
        std::vector<ReadFile> reads =
            dataFilesOf(conversion.settings.tablePath, conversion.fontFolder(),
                        conversion.settings.script.font);
        for (const std::string& inputPath : options.inputPaths)
            reads.push_back({"input", inputPath});
        const std::vector<OutputClash> clashes = outputClashes(outputs, reads);
        for (const OutputClash& clash : clashes)
            Reporter{batch ? options.inputPaths[clash.output] : ""}.fileError(clash.message);
        if (!clashes.empty()) return 2;
    }
    if (!batch)
        return convertOrSayOutOfMemory(conversion, options.inputPaths.front(), options.outputPath,
                                       Reporter{});

    int worst = 0;
    std::map<std::string, std::string> writtenBy;  // output path -> the input it came from
    BatchProgress progress(options.inputPaths.size());
    for (std::size_t k = 0; k < options.inputPaths.size(); ++k) {
        const std::string& inputPath = options.inputPaths[k];
        const Reporter reporter{inputPath, progress.before(k, inputPath)};
        const std::string& outputPath = outputs[k];
        // Two inputs of one name would write one output; the first keeps it.
        const auto [earlier, isNew] = writtenBy.emplace(outputPath, inputPath);
        if (!isNew) {
            worst = std::max(worst, reporter.fileError("not converted: its output " + outputPath +
                                                       " is that of " + earlier->second));
            continue;
        }
        worst =
            std::max(worst, convertOrSayOutOfMemory(conversion, inputPath, outputPath, reporter));
    }
    return worst;
}

}  // namespace

int convertAll(const Options& options, ConvertEnvironment& environment) {
    try {
        return convertAllInputs(options, environment);
    } catch (const std::bad_alloc&) {
        return Reporter{}.fileError("out of memory");
    }
}

}  // namespace tavilkora
