// Suggestions for casually romanised Gujarati with the shipped data, the shipped table and the
// installed dictionary: one word at a time (median and p99 of single calls as counters), the
// loading of a language's word lists (time, and the memory they hold), and the whole-text
// choice over 1 MB of casual text (the Dakshina dev sentences when they are on this machine,
// else the list below repeated).
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <random>
#include <string>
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

struct Loaded {
    ScriptTables tables;
    GlyphDecoder decoder;
    std::vector<std::string> dictionary;
    SuggestModels models;

    Loaded() {
        const TableLoadResult load = loadScriptTable(tables, TAVILKORA_GUJARATI_TABLE, nullptr);
        std::string error;
        auto d = GlyphDecoder::fromManifest(TAVILKORA_GOPIKA_MAP, error);
        if (!load.ok || !d) {
            std::cerr << "suggest_bench: " << load.error << error << '\n';
            std::exit(1);
        }
        decoder = std::move(*d);
        dictionary = installedDictionaryWords("gu");
        auto m = loadSuggestModels(TAVILKORA_SUGGEST_DATA, "gu", dictionary, {}, error);
        if (!m) {
            std::cerr << "suggest_bench: " << error << '\n';
            std::exit(1);
        }
        models = std::move(*m);
    }
};

const Loaded& loaded() {
    static const Loaded l;
    return l;
}

void setQuantiles(benchmark::State& state, std::vector<double>& ms) {
    if (ms.empty()) return;
    std::sort(ms.begin(), ms.end());
    state.counters["median_ms"] = ms[ms.size() / 2];
    state.counters["p99_ms"] = ms[std::min(ms.size() - 1, ms.size() * 99 / 100)];
}

void BM_SuggestWord(benchmark::State& state) {
    const Loaded& l = loaded();
    const Suggester suggester(l.models, l.tables, l.decoder);
    std::vector<double> ms;
    std::size_t i = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(suggester.suggest(kTyped[i++ % kTyped.size()], 5));
        ms.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count());
    }
    setQuantiles(state, ms);
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()));
}
BENCHMARK(BM_SuggestWord)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// Reading the dictionary, the shipped lists and building the models, as the editor would when
// a language is chosen. MB counts what the models hold afterwards.
void BM_LoadWordLists(benchmark::State& state) {
    std::vector<double> ms;
    double held = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const std::size_t before = mallinfo2().uordblks;
        std::string error;
        auto models = loadSuggestModels(TAVILKORA_SUGGEST_DATA, "gu",
                                        installedDictionaryWords("gu"), {}, error);
        const std::size_t after = mallinfo2().uordblks;
        ms.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count());
        held = static_cast<double>(after - before) / (1024.0 * 1024.0);
        benchmark::DoNotOptimize(models);
    }
    setQuantiles(state, ms);
    state.counters["MB"] = held;
}
BENCHMARK(BM_LoadWordLists)->Unit(benchmark::kMillisecond)->Iterations(10);

std::string casualText(std::size_t size) {
    std::string text;
    std::ifstream in(TAVILKORA_DAKSHINA_SENTENCES, std::ios::binary);
    std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (all.empty()) {
        std::mt19937 random(11);
        while (text.size() < size) text += kTyped[random() % kTyped.size()] + ' ';
    }
    while (!all.empty() && text.size() < size) text += all;
    text.resize(size);
    return text;
}

void BM_ChooseText(benchmark::State& state) {
    const Loaded& l = loaded();
    const std::string text = casualText(static_cast<std::size_t>(state.range(0)));
    std::vector<double> ms;
    for (auto _ : state) {
        // A fresh suggester each time: nothing learned from the run before.
        const Suggester suggester(l.models, l.tables, l.decoder);
        const auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(suggester.chooseText(text));
        ms.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count());
    }
    setQuantiles(state, ms);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * state.range(0));
}
BENCHMARK(BM_ChooseText)->Arg(1 << 20)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
