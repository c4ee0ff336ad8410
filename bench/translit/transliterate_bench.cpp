// Throughput of word conversion against the floor of any converter: one table look-up per byte.
//
// The words are made from the table's own keys (consonant units followed by vowel units), so
// every syllable exercises the grouped search. The Gujarati table is used when the source tree
// has it, the test fixture table otherwise.
#include <benchmark/benchmark.h>

#include <array>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "bench/support/byte_pass.h"
#include "script/script_tables.h"
#include "tests/support/fixture_tables.h"
#include "translit/transliterate.h"

namespace {

struct Corpus {
    tavilkora::ScriptTables tables;
    std::vector<std::string> words;
    std::size_t bytes = 0;
};

const Corpus& corpus() {
    static const Corpus c = [] {
        Corpus k;
        if (std::filesystem::exists(TAVILKORA_GUJARATI_TABLE)) {
            tavilkora::loadScriptTable(k.tables, TAVILKORA_GUJARATI_TABLE, nullptr);
        } else {
            tavilkora::loadScriptTableText(k.tables, tavilkora::testing::fixtureTable(), nullptr);
        }
        std::mt19937 random(20010118);
        auto pick = [&](int count) { return std::uniform_int_distribution<int>(1, count)(random); };
        for (int w = 0; w < 20000; ++w) {
            std::string word;
            int syllables = pick(4);
            for (int s = 0; s < syllables; ++s) {
                word += k.tables.consonant(pick(k.tables.consonantCount)).key;
                word += k.tables.vowel(pick(k.tables.vowelCount)).key;
            }
            k.bytes += word.size();
            k.words.push_back(std::move(word));
        }
        return k;
    }();
    return c;
}

void BM_TransliterateWord(benchmark::State& state) {
    const Corpus& c = corpus();
    std::string converted;
    for (auto _ : state) {
        for (const std::string& word : c.words) {
            converted.clear();
            tavilkora::TranslitEnv env{c.tables, converted, nullptr, {}, 1};
            tavilkora::transliterateWord(env, word);
            benchmark::DoNotOptimize(converted.data());
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(c.words.size()));
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(c.bytes));
    state.SetLabel("words/s = items_per_second");
}
BENCHMARK(BM_TransliterateWord);

// The same words' bytes through a 256-entry byte map in one pass into a buffer sized once: the
// floor of any converter, touching every byte once and doing nothing else.
void BM_ByteTableLookup(benchmark::State& state) {
    const Corpus& c = corpus();
    std::string text;
    text.reserve(c.bytes + c.words.size());
    for (const std::string& word : c.words) {
        text += word;
        text += ' ';
    }
    tavilkora::bench::runBytePass(state, text);
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(c.words.size()));
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(c.bytes));
    state.SetLabel("baseline");
}
BENCHMARK(BM_ByteTableLookup);

// One word of 256K characters written without a blank, as a pasted text without spaces: time
// per input byte should not grow with the word. "Unmatched" repeats a vowel letter that no
// record matches (a message for each, quoting the vowel text left), "Ampersands" an "&" that no
// ";" closes, "Syllables" the table's own keys.
class CountingMessages : public tavilkora::UserMessages {
  public:
    void showMessage(std::string_view text) override { bytes += text.size(); }
    std::size_t bytes = 0;
};

enum class LongWord { Unmatched, Ampersands, Syllables };

void BM_LongWord(benchmark::State& state, LongWord kind) {
    const Corpus& c = corpus();
    const auto size = static_cast<std::size_t>(state.range(0));
    std::string word;
    switch (kind) {
        case LongWord::Unmatched:
            word = "k" + std::string(size - 1, 'R');
            break;
        case LongWord::Ampersands:
            word = std::string(size, '&');
            break;
        case LongWord::Syllables:
            for (std::size_t w = 0; word.size() < size; ++w) word += c.words[w % c.words.size()];
            word.resize(size);
            break;
    }
    std::string converted;
    for (auto _ : state) {
        converted.clear();
        CountingMessages messages;
        tavilkora::TranslitEnv env{c.tables, converted, &messages, word, 1};
        tavilkora::transliterateWord(env, word);
        benchmark::DoNotOptimize(messages.bytes);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(size));
}
BENCHMARK_CAPTURE(BM_LongWord, Unmatched, LongWord::Unmatched)
    ->Arg(64 << 10)
    ->Arg(256 << 10)
    ->Arg(1024 << 10)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LongWord, Ampersands, LongWord::Ampersands)
    ->Arg(64 << 10)
    ->Arg(256 << 10)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LongWord, Syllables, LongWord::Syllables)
    ->Arg(64 << 10)
    ->Arg(256 << 10)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
