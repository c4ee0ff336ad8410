// Suggestions for casually romanised Gujarati, Hindi, Marathi and Bengali with the shipped data,
// the shipped tables and the installed dictionaries: one word at a time (median and p99 of
// single calls as counters), the loading of a language's word lists (time, and the memory they
// hold), and the whole-text choice over 1 MB of casual text. The words and the text are the
// Dakshina dev sentences of the language when they are on this machine; without them Gujarati
// takes the list below (its text that list repeated) and the other languages are skipped.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <unordered_set>
#include <vector>

#include "suggest/suggester.h"

namespace {

using namespace tavilkora;
using namespace tavilkora::suggest;

// Casual spellings as people type them: long vowels short, carried vowels dropped, English
// letters for sounds.
const std::vector<std::string> kTyped = {
    "gujrati",  "bhasha",    "ane",           "chhe",           "shaher",    "vikhyat",
    "madadthi", "ahmedabad", "sarkar",        "vidyarthi",      "shikshan",  "itihas",
    "rajya",    "sthapana",  "samay",         "pradesh",        "jillanu",   "gamma",
    "lokoe",    "karvama",   "aavyu",         "hatu",           "parantu",   "sanskruti",
    "kshetra",  "vikas",     "mahatva",       "upyog",          "nadi",      "parvat",
    "vastine",  "angrejima", "abhyash",       "ichchhuk",       "prakhyat",  "kavita",
    "lekhak",   "natak",     "filmma",        "sangeet",        "dharmik",   "mandir",
    "vyapar",   "udyog",     "khetime",       "pani",           "varsad",    "aakash",
    "dharti",   "tavilkora", "antarrashtriy", "vishvavidyalay", "bharatiya", "sampoorn",
    "aarogya"};

struct Language {
    const char* code;
    const char* table;
    const char* fontMap;
};

constexpr std::array<Language, 4> kLanguages{{{"gu", "gujarati1.fi", "gopika-map.tsv"},
                                              {"hi", "hindi.fi", "tanvika-map.tsv"},
                                              {"mr", "marathi.fi", "tanvika-map.tsv"},
                                              {"bn", "bengali.fi", "barnika-map.tsv"}}};

std::string dataPath(const std::string& name) {
    return std::string(TAVILKORA_DATA_DIR) + "/" + name;
}

// The language's Dakshina dev sentences, empty when they are not on this machine.
std::string sentencesOf(const Language& language) {
    const std::string code = language.code;
    std::ifstream in(
        std::string(TAVILKORA_DAKSHINA) + "/" + code + "/" + code + ".romanized.dev.roman.txt",
        std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The first few hundred words of the sentences made of letters only, each once.
std::vector<std::string> typedWordsOf(const Language& language) {
    std::istringstream words(sentencesOf(language));
    std::vector<std::string> typed;
    std::unordered_set<std::string> seen;
    for (std::string word; typed.size() < 300 && words >> word;)
        if (word.size() > 1 &&
            std::all_of(word.begin(), word.end(), [](char c) { return c >= 'a' && c <= 'z'; }) &&
            seen.insert(word).second)
            typed.push_back(word);
    if (typed.empty() && std::string(language.code) == "gu") return kTyped;
    return typed;
}

std::string casualTextOf(const Language& language, std::size_t size) {
    std::string text;
    const std::string all = sentencesOf(language);
    if (all.empty() && std::string(language.code) == "gu") {
        std::mt19937 random(11);
        while (text.size() < size) text += kTyped[random() % kTyped.size()] + ' ';
    }
    while (!all.empty() && text.size() < size) text += all;
    text.resize(std::min(size, text.size()));
    return text;
}

struct Loaded {
    ScriptTables tables;
    GlyphDecoder decoder;
    SuggestModels models;

    explicit Loaded(const Language& language) {
        const TableLoadResult load = loadScriptTable(tables, dataPath(language.table), nullptr);
        std::string error;
        auto d = GlyphDecoder::fromManifest(
            std::string(TAVILKORA_FONT_MAPS) + "/" + language.fontMap, error);
        if (!load.ok || !d) {
            std::cerr << "suggest_bench: " << load.error << error << '\n';
            std::exit(1);
        }
        decoder = std::move(*d);
        auto m = loadSuggestModels(dataPath("suggest"), language.code,
                                   installedDictionaryWords(language.code), {}, error);
        if (!m) {
            std::cerr << "suggest_bench: " << error << '\n';
            std::exit(1);
        }
        models = std::move(*m);
    }
};

const Loaded& loaded(std::size_t language) {
    static std::array<std::unique_ptr<Loaded>, kLanguages.size()> all;
    if (!all[language]) all[language] = std::make_unique<Loaded>(kLanguages[language]);
    return *all[language];
}

// What the heap holds, in the arenas and in the blocks mapped for large allocations.
std::size_t heldBytes() {
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

void setQuantiles(benchmark::State& state, std::vector<double>& ms) {
    if (ms.empty()) return;
    std::sort(ms.begin(), ms.end());
    state.counters["median_ms"] = ms[ms.size() / 2];
    state.counters["p99_ms"] = ms[std::min(ms.size() - 1, ms.size() * 99 / 100)];
}

double msSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

void BM_SuggestWord(benchmark::State& state, std::size_t language) {
    const std::vector<std::string> typed = typedWordsOf(kLanguages[language]);
    if (typed.empty()) {
        state.SkipWithError("no Dakshina sentences on this machine");
        return;
    }
    const Loaded& l = loaded(language);
    const Suggester suggester(l.models, l.tables, l.decoder);
    std::vector<double> ms;
    std::size_t i = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(suggester.suggest(typed[i++ % typed.size()], 5));
        ms.push_back(msSince(start));
    }
    setQuantiles(state, ms);
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()));
}

// Reading the dictionary, the shipped lists and building the models, as the editor would when
// a language is chosen. MB counts what the models hold afterwards.
void BM_LoadWordLists(benchmark::State& state, std::size_t language) {
    const char* code = kLanguages[language].code;
    std::vector<double> ms;
    double held = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const std::size_t before = heldBytes();
        std::string error;
        auto models =
            loadSuggestModels(dataPath("suggest"), code, installedDictionaryWords(code), {}, error);
        const std::size_t after = heldBytes();
        ms.push_back(msSince(start));
        if (!models) {
            state.SkipWithError(error.c_str());
            return;
        }
        held = static_cast<double>(after - before) / (1024.0 * 1024.0);
        benchmark::DoNotOptimize(models);
    }
    setQuantiles(state, ms);
    state.counters["MB"] = held;
}

void BM_ChooseText(benchmark::State& state, std::size_t language) {
    const std::string text =
        casualTextOf(kLanguages[language], static_cast<std::size_t>(state.range(0)));
    if (text.empty()) {
        state.SkipWithError("no Dakshina sentences on this machine");
        return;
    }
    const Loaded& l = loaded(language);
    std::vector<double> ms;
    for (auto _ : state) {
        // A fresh suggester each time: nothing learned from the run before.
        const Suggester suggester(l.models, l.tables, l.decoder);
        const auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(suggester.chooseText(text));
        ms.push_back(msSince(start));
    }
    setQuantiles(state, ms);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * state.range(0));
}

// Each benchmark once for each language, registered before the library's main runs.
const bool kRegistered = [] {
    for (std::size_t i = 0; i < kLanguages.size(); ++i) {
        const std::string code = kLanguages[i].code;
        benchmark::RegisterBenchmark(("BM_SuggestWord/" + code).c_str(), BM_SuggestWord, i)
            ->Unit(benchmark::kMillisecond)
            ->MinTime(2.0);
        benchmark::RegisterBenchmark(("BM_LoadWordLists/" + code).c_str(), BM_LoadWordLists, i)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(10);
        benchmark::RegisterBenchmark(("BM_ChooseText/" + code).c_str(), BM_ChooseText, i)
            ->Arg(1 << 20)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(3);
    }
    return true;
}();

}  // namespace

BENCHMARK_MAIN();
