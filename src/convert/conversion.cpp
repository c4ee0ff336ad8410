// The tables, romanisers and suggesters of a run, each loaded once for all its inputs.
#include "convert/conversion.h"

#include <map>
#include <memory>

#include "convert/input_file.h"
#include "script/script_catalogue.h"
#include "suggest/word_sources.h"
#include "translit/transliterate.h"

namespace tavilkora::convert {

namespace {}  // namespace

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

// The script list asks which fonts are installed, which may take a while: only asked for
// when the run needs it.
const std::vector<ScriptInfo>& Conversion::scriptList() {
    if (!scripts)
        scripts = listScripts(environment.dataFolder(), [this](const std::string& font) {
            return environment.installed(font);
        });
    return *scripts;
}

// The tables in the program's folder, whether their fonts are here or not: an output that
// draws stops at a missing font rather than write another script, and the others need no
// font.
const std::vector<ScriptInfo>& Conversion::tableList() {
    if (!installedTables)
        installedTables =
            listScripts(environment.dataFolder(), [](const std::string&) { return true; });
    return *installedTables;
}

// Picks the table and loads it, telling its problems on standard error. An exit status when
// the table cannot be read or gives nothing to convert with.
std::optional<int> Conversion::prepare() {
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
        std::optional<ScriptInfo> named = scriptInfoFromLine(firstLine, path.filename().string());
        // A first line without ":" names the font alone.
        script = named ? *named : ScriptInfo{path.filename().string(), firstLine, "", firstLine};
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
std::optional<int> Conversion::load(const ScriptInfo& script,
                                    const std::filesystem::path& tablePath, LoadedTable*& loaded,
                                    const Reporter& reporter) {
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
LoadedTable* Conversion::tableForLanguage(const std::string& language, const Reporter& reporter,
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

// The table that romanises letters of the Unicode script `script` ("Devanagari"): the
// first installed table of that script whose font has Unicode data. Null, with `status`
// and the reason told, when there is none or it cannot be used.
LoadedTable* Conversion::tableForUnicodeScript(std::string_view script, const Reporter& reporter,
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

// The romaniser of `table`; null, with `error`, when its font has no Unicode data.
const Romaniser* Conversion::romaniserOf(LoadedTable& table, std::string& error) {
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

// The suggester of `table`, from the suggestion data beside the tables and the installed
// dictionary of its language; null, with `error`, when the language has none or they
// cannot be read.
const suggest::Suggester* Conversion::suggesterOf(LoadedTable& table, std::string& error) {
    SuggesterOf& made = suggesters[table.tablePath.string()];
    if (made.suggester) return made.suggester.get();
    const std::string language = suggest::languageCodeOf(table.script);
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

}  // namespace tavilkora::convert
