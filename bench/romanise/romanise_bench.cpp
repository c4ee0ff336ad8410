// The romaniser with the shipped Gujarati table and the Gopika font: building it from the table,
// and romanising words the table writes (each checked by converting it back, as always).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <iostream>
#include <random>
#include <string>
#include <vector>

#include "romanise/romaniser.h"
#include "translit/transliterate.h"

namespace {

using namespace tavilkora;

// The constructor fills both members or ends the process with status 1, so code that holds a
// Shipped can use the table and the decoder without checking them.
struct Shipped {
    ScriptTables tables;
    GlyphDecoder decoder;

    Shipped() {
        const TableLoadResult load = loadScriptTable(tables, TAVILKORA_GUJARATI_TABLE, nullptr);
        std::string error;
        auto d = GlyphDecoder::fromManifest(TAVILKORA_GOPIKA_MAP, error);
        if (!load.ok || !d) {
            // Both steps have run by now and either may have failed, so both messages are printed.
            std::cerr << "romanise_bench: " << load.error << error << '\n';
            std::exit(1);
        }
        decoder = std::move(*d);
    }
};

const Shipped& shipped() {
    // Built on the first call and kept until the process ends, so later callers share one load and
    // may hold references to its members.
    static const Shipped s;
    return s;
}

// Unicode words of two to four syllables made of the table's own keys, as the table writes them.
std::vector<std::u32string> wordsOfTheTable(std::size_t count) {
    const ScriptTables& t = shipped().tables;
    std::vector<std::string> consonants, vowels;
    // Records are numbered from 1, so the loop includes consonantCount itself.
    for (int r = 1; r <= t.consonantCount; ++r) consonants.push_back(t.consonant(r).key);
    for (const char* v : {"a", "aa", "i", "ii", "u", "uu", "e", "ai", "o", "au", "aM"})
        vowels.push_back(v);
    // The fixed seed gives the same words on every run of one build. Another standard library may
    // give others, since the standard does not fix the algorithm of uniform_int_distribution.
    std::mt19937 random(7);
    std::vector<std::u32string> words;
    while (words.size() < count) {
        std::string keys;
        const int syllables = std::uniform_int_distribution<int>(2, 4)(random);
        for (int s = 0; s < syllables; ++s)
            keys += consonants[random() % consonants.size()] + vowels[random() % vowels.size()];
        std::string codes;
        // The converted word arrives in codes by way of env. The decoder turns those font codes
        // into UTF-8, which is then widened to UTF-32 for romaniseWord. Repeated words are kept,
        // so the list has exactly count entries.
        TranslitEnv env{t, codes};
        transliterateWord(env, keys);
        words.push_back(unicode_text::fromUtf8(shipped().decoder.decode(codes)));
    }
    return words;
}

void BM_BuildFromShippedTable(benchmark::State& state) {
    const Shipped& s = shipped();
    // Each iteration times the building of a Romaniser and its destruction; the table and decoder
    // are already loaded.
    for (auto _ : state) {
        Romaniser romaniser(s.tables, s.decoder);
        benchmark::DoNotOptimize(&romaniser);
    }
}
BENCHMARK(BM_BuildFromShippedTable)->Unit(benchmark::kMillisecond);

// The other shipped tables, the largest of them (Bengali) with twice the Gujarati records.
void BM_BuildFromTable(benchmark::State& state, const char* table, const char* map) {
    ScriptTables tables;
    std::string error;
    const TableLoadResult load = loadScriptTable(tables, table, nullptr);
    auto decoder = GlyphDecoder::fromManifest(map, error);
    if (!load.ok || !decoder) {
        // A failed load skips this one benchmark and lets the others run, unlike Shipped, which
        // ends the process.
        state.SkipWithError((load.error + error).c_str());
        return;
    }
    for (auto _ : state) {
        Romaniser romaniser(tables, *decoder);
        benchmark::DoNotOptimize(&romaniser);
    }
}
BENCHMARK_CAPTURE(BM_BuildFromTable, Hindi, TAVILKORA_DATA_DIR "/hindi.fi",
                  TAVILKORA_FONT_MAPS "/tanvika-map.tsv")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BuildFromTable, Marathi, TAVILKORA_DATA_DIR "/marathi.fi",
                  TAVILKORA_FONT_MAPS "/tanvika-map.tsv")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BuildFromTable, Bengali, TAVILKORA_DATA_DIR "/bengali.fi",
                  TAVILKORA_FONT_MAPS "/barnika-map.tsv")
    ->Unit(benchmark::kMillisecond);

void BM_RomaniseWord(benchmark::State& state) {
    const Shipped& s = shipped();
    const Romaniser romaniser(s.tables, s.decoder);
    const std::vector<std::u32string> words = wordsOfTheTable(1000);
    std::size_t i = 0;
    for (auto _ : state) {
        // One iteration is one word, so the iteration count is also the item count. After word 999
        // the index returns to 0.
        benchmark::DoNotOptimize(romaniser.romaniseWord(words[i]));
        i = (i + 1) % words.size();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RomaniseWord)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
