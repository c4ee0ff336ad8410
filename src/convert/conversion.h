#pragma once

// What the converter's steps share: the tables, romanisers and suggesters every input of a run
// converts with, loaded once, and where each input's messages go. Each mode has its file:
// convert_file.cpp the conversions, romanise_file.cpp --romanise and --suggest, convert_run.cpp
// the batch around them.
#include <filesystem>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/unwritten.h"
#include "convert/convert_run.h"
#include "convert/options.h"
#include "decode/glyph_decoder.h"
#include "format/format_run.h"
#include "romanise/romaniser.h"
#include "script/script_catalogue.h"
#include "suggest/suggester.h"
#include "translit/transliterate.h"

namespace tavilkora::convert {

// Where the messages of one input go: standard error, each line named after the input when a
// batch converts several.
struct Reporter {
    std::string inputName;      // empty for a single conversion
    bool overProgress = false;  // a progress line is on the terminal: each message erases it

    std::string start() const { return overProgress ? "\r\x1b[K" : ""; }
    std::string prefix() const {
        return start() +
               "tavilkora-convert: " + (inputName.empty() ? "" : visibleText(inputName) + ": ");
    }
    int fileError(const std::string& message) const {
        std::cerr << prefix() << visibleText(message) << '\n';
        return 2;
    }
    void line(const std::string& text) const { std::cerr << prefix() << visibleText(text) << '\n'; }
};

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

// The decoder of the table's font for the Unicode outputs: Windows-1252 for an English table,
// else the font's manifest: among the program's fonts, or beside a table of the user's own (in
// its folder or its fonts folder). None, with `error`, when the font has no Unicode data.
std::optional<GlyphDecoder> decoderFor(const RunSettings& settings,
                                       const std::filesystem::path& fontFolder, std::string& error);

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
    const std::vector<ScriptInfo>& scriptList();

    // The tables in the program's folder, whether their fonts are here or not: an output that
    // draws stops at a missing font rather than write another script, and the others need no
    // font.
    const std::vector<ScriptInfo>& tableList();

    // Picks the table and loads it, telling its problems on standard error. An exit status when
    // the table cannot be read or gives nothing to convert with.
    std::optional<int> prepare();

    // Loads the table at `tablePath` of `script` into `loaded`, telling its warnings on
    // standard error; an exit status when it cannot be read or gives nothing to convert with.
    std::optional<int> load(const ScriptInfo& script, const std::filesystem::path& tablePath,
                            LoadedTable*& loaded, const Reporter& reporter = Reporter{});

    // The table a document whose settings line names the language `language` converts with:
    // without --table, the first installed table of that language, else the run's own (said
    // on standard error when the language has none). Null, with `status`, when that table
    // cannot be used.
    LoadedTable* tableForLanguage(const std::string& language, const Reporter& reporter,
                                  int& status);

    // The table that romanises letters of the Unicode script `script` ("Devanagari"): the
    // first installed table of that script whose font has Unicode data. Null, with `status`
    // and the reason told, when there is none or it cannot be used.
    LoadedTable* tableForUnicodeScript(std::string_view script, const Reporter& reporter,
                                       int& status);

    // A table's romaniser and the decoder it reads the table's codes with, made once.
    struct RomaniserOf {
        std::optional<GlyphDecoder> decoder;
        std::unique_ptr<Romaniser> romaniser;
    };
    std::map<std::string, RomaniserOf> romanisers;  // by table path

    // The romaniser of `table`; null, with `error`, when its font has no Unicode data.
    const Romaniser* romaniserOf(LoadedTable& table, std::string& error);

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
    const suggest::Suggester* suggesterOf(LoadedTable& table, std::string& error);

    // Converts the file `inputPath` into `outputPath` (convert_file.cpp), or romanises it or
    // suggests words for it (romanise_file.cpp); the exit status of this input.
    int convertFile(const std::string& inputPath, const std::string& outputPath,
                    const Reporter& reporter);

    // Writes the likeliest words for the first word of each line of `inputPath` into
    // `outputPath`, a line of them, tab-separated, for each line. The exit status of this input.
    int suggestFile(const std::string& inputPath, const std::string& outputPath,
                    const Reporter& reporter);

    // Romanises the Unicode file `inputPath` into `outputPath`: a document the editor opens
    // with the table the text was romanised for. The exit status of this input.
    int romaniseFile(const std::string& inputPath, const std::string& outputPath,
                     const Reporter& reporter);
};

}  // namespace tavilkora::convert
