// Writes what the suggestions make of the Dakshina dev sentences of a language, scores at full
// precision: suggest() for the first 1,500 words of letters only, each once, and the whole-text
// choice over 1 MB of the sentences repeated. Two builds' dumps compared byte for byte show that
// a change made for speed left every result as it was.
//     suggest_dump gu|hi|mr|bn > OUT.txt
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <unordered_set>
#include <vector>

#include "suggest/suggester.h"

namespace {

using namespace tavilkora;
using namespace tavilkora::suggest;

// The file names carry no folder: table is looked up under TAVILKORA_DATA_DIR and fontMap under
// TAVILKORA_FONT_MAPS. The code also names the sentence file and selects the word lists.
struct Language {
    const char* code;
    const char* table;
    const char* fontMap;
};

constexpr Language kLanguages[] = {{"gu", "gujarati1.fi", "gopika-map.tsv"},
                                   {"hi", "hindi.fi", "tanvika-map.tsv"},
                                   {"mr", "marathi.fi", "tanvika-map.tsv"},
                                   {"bn", "bengali.fi", "barnika-map.tsv"}};

std::string dataPath(const std::string& name) {
    return std::string(TAVILKORA_DATA_DIR) + "/" + name;
}

}  // namespace

int main(int argc, char** argv) {
    const Language* language = nullptr;
    // argc is tested before argv[1] is read, so a missing or extra argument leaves language null
    // and ends in the usage message.
    for (const Language& l : kLanguages)
        if (argc == 2 && std::strcmp(argv[1], l.code) == 0) language = &l;
    if (!language) {
        std::cerr << "usage: suggest_dump gu|hi|mr|bn\n";
        return 2;
    }
    const std::string code = language->code;
    std::ifstream in(
        std::string(TAVILKORA_DAKSHINA) + "/" + code + "/" + code + ".romanized.dev.roman.txt",
        std::ios::binary);
    const std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A file that cannot be opened also reads as empty, so this covers both cases. It must come
    // before the text is built below: appending an empty string would never reach the size, and
    // that loop would not end.
    if (all.empty()) {
        std::cerr << "suggest_dump: no Dakshina sentences on this machine\n";
        return 1;
    }
    ScriptTables tables;
    const TableLoadResult load = loadScriptTable(tables, dataPath(language->table), nullptr);
    std::string error;
    auto decoder = GlyphDecoder::fromManifest(
        std::string(TAVILKORA_FONT_MAPS) + "/" + language->fontMap, error);
    // The models are loaded only when the table and the decoder both succeeded, so the single test
    // of models below covers all three and makes *decoder valid afterwards.
    auto models = decoder && load.ok ? loadSuggestModels(dataPath("suggest"), code,
                                                         installedDictionaryWords(code), {}, error)
                                     : std::nullopt;
    if (!models) {
        std::cerr << "suggest_dump: " << load.error << error << '\n';
        return 1;
    }
    const Suggester suggester(*models, tables, *decoder);

    std::istringstream words(all);
    std::unordered_set<std::string> seen;
    std::size_t dumped = 0;
    for (std::string word; dumped < 1500 && words >> word;) {
        // A word with a capital, digit or punctuation mark is dropped whole, not trimmed: "ane,"
        // is skipped and does not count as "ane". Only words that pass the letter test enter seen,
        // and only new ones count towards the 1,500.
        if (!std::all_of(word.begin(), word.end(), [](char c) { return c >= 'a' && c <= 'z'; }) ||
            !seen.insert(word).second)
            continue;
        ++dumped;
        std::printf("%s", word.c_str());
        // Seventeen significant digits tell any two different doubles apart, so a change in the
        // last bit of a score shows in the dump. A word without suggestions still gets its own
        // line.
        for (const Suggestion& s : suggester.suggest(word, 5))
            std::printf("\t%s %s %.17g %d", s.word.c_str(), s.keys.c_str(), s.score, s.known);
        std::printf("\n");
    }

    std::string text;
    while (text.size() < (1u << 20)) text += all;
    // Whole copies overshoot, so the text is cut to exactly 1,048,576 bytes. Sentences of 400,000
    // bytes would be added three times and lose the last 151,424, and the cut may fall inside a
    // word.
    text.resize(1u << 20);
    const TextChoice choice = suggester.chooseText(text);
    std::printf("%s\n", choice.text.c_str());
    for (const WordChoice& w : choice.words)
        std::printf("%zu %zu %s %s %d\n", w.offset, w.length, w.word.c_str(), w.keys.c_str(),
                    w.changed);
    return 0;
}
