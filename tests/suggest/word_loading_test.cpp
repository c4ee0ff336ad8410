// The loading of the word lists against a plain reading of the same files, and the word and
// pair models against counts worked out by brute force.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "suggest/pair_model.h"
#include "suggest/word_model.h"
#include "suggest/word_sources.h"

namespace tavilkora::suggest {
namespace {

constexpr char32_t kGujarati = 0x0A80;

std::vector<std::string> linesOf(const std::filesystem::path& path) {
    std::vector<std::string> lines;
    std::ifstream in(path, std::ios::binary);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

// The models as a plain reading of the files makes them: line by line, each word through
// toUnits, each count through strtod, one thread.
SuggestModels plainReading(const std::filesystem::path& folder, const std::string& language,
                           const std::vector<std::string>& dictionary, const WordWeights& weights) {
    SuggestModels models;
    models.block = blockOfLanguage(language);
    const std::filesystem::path pairsPath = folder / (language + ".pairs.tsv");
    const bool pairs = std::filesystem::exists(pairsPath);
    for (const std::string& line : linesOf(folder / (language + ".words.tsv"))) {
        if (line.empty() || line[0] == '#') continue;
        const std::size_t tab = line.find('\t');
        const double uses =
            tab == std::string::npos ? 1 : std::strtod(line.c_str() + tab + 1, nullptr);
        const std::string word = line.substr(0, tab);
        if (auto units = toUnits(word, models.block, FinalVowel::Plain))
            models.words.add(*units, uses > 0 ? uses : 0, uses >= weights.knownUses);
        if (pairs) models.pairs.addWord(word, uses > 0 ? uses : 0);
    }
    if (pairs) {
        for (const std::string& line : linesOf(pairsPath)) {
            if (line.empty() || line[0] == '#') continue;
            std::istringstream fields(line);
            std::uint32_t first = 0, second = 0, count = 0;
            if (fields >> first >> second >> count) models.pairs.addPair(first, second, count);
        }
        models.pairs.finish();
    }
    for (const std::string& word : dictionary)
        if (auto units = toUnits(word, models.block, FinalVowel::Plain))
            models.words.add(*units, weights.dictionaryCount, weights.dictionaryKnown, 0.0);
    models.words.setUnitSmoothing(weights.unitSmoothing);
    models.words.finish(weights.power);
    return models;
}

// What the two word models say of `word` and of every prefix of it on the way.
void expectSameAnswers(const WordModel& loaded, const WordModel& plain, const UnitString& word,
                       bool walk) {
    ASSERT_EQ(loaded.contains(word), plain.contains(word));
    ASSERT_EQ(loaded.isKnown(word), plain.isKnown(word));
    ASSERT_EQ(loaded.textUses(word), plain.textUses(word));
    if (!walk) return;
    WordModel::Prefix a = loaded.root(), b = plain.root();
    for (std::size_t i = 0; i <= word.size(); ++i) {
        const std::string_view history(word.data(), i);
        const int next =
            i < word.size() ? static_cast<unsigned char>(word[i]) : WordModel::kBoundary;
        ASSERT_EQ(loaded.nextUnit(history, next), plain.nextUnit(history, next)) << i;
        ASSERT_EQ(a.first, b.first);
        ASSERT_EQ(a.last, b.last);
        ASSERT_EQ(loaded.weightOf(a), plain.weightOf(b));
        ASSERT_EQ(loaded.wordWeight(a), plain.wordWeight(b));
        if (i < word.size()) {
            a = loaded.child(a, static_cast<unsigned char>(word[i]));
            b = plain.child(b, static_cast<unsigned char>(word[i]));
        }
    }
}

struct LoadCase {
    const char* name;
    const char* language;
    bool dictionary;    // with the installed dictionary (skipped when there is none)
    const char* words;  // a word list of the case's own instead of the shipped one
};

class LoadedModels : public ::testing::TestWithParam<LoadCase> {
  protected:
    void SetUp() override {
        const LoadCase& c = GetParam();
        folder_ = std::string(TAVILKORA_DATA_DIR) + "/suggest";
        if (c.words == nullptr) return;
        own_ = std::filesystem::temp_directory_path() /
               ("suggest-loading-" + std::to_string(getpid()));
        std::filesystem::create_directories(own_);
        const std::string language = c.language;
        for (const char* kind : {".spelling.tsv", ".pairs.tsv"})
            std::filesystem::copy_file(folder_ / (language + kind), own_ / (language + kind),
                                       std::filesystem::copy_options::overwrite_existing);
        std::ofstream(own_ / (language + ".words.tsv"), std::ios::binary) << c.words;
        folder_ = own_;
    }
    void TearDown() override {
        if (!own_.empty()) std::filesystem::remove_all(own_);
    }
    std::filesystem::path folder_, own_;
};

// The loader reads its files in one go, on threads, each word through a reader that keeps its
// buffers: it makes the models the plain reading makes, word for word and pair for pair.
TEST_P(LoadedModels, AnswerAsAPlainReadingOfTheFiles) {
    const LoadCase& c = GetParam();
    const std::string language = c.language;
    std::vector<std::string> dictionary;
    if (c.dictionary) {
        dictionary = installedDictionaryWords(language);
        if (dictionary.empty()) GTEST_SKIP() << "no dictionary of " << language << " installed";
    }
    std::string error;
    const WordWeights weights;
    const auto loaded = loadSuggestModels(folder_, language, dictionary, weights, error);
    ASSERT_TRUE(loaded) << error;
    const SuggestModels plain = plainReading(folder_, language, dictionary, weights);
    ASSERT_EQ(loaded->words.size(), plain.words.size());
    ASSERT_GT(loaded->words.size(), 0u);
    EXPECT_EQ(loaded->words.totalWeight(), plain.words.totalWeight());
    EXPECT_EQ(loaded->words.mostTextUses(), plain.words.mostTextUses());
    EXPECT_EQ(loaded->pairs.pairCount(), plain.pairs.pairCount());

    std::vector<std::string> listed;
    for (const std::string& line : linesOf(folder_ / (language + ".words.tsv")))
        if (!line.empty() && line[0] != '#') listed.push_back(line.substr(0, line.find('\t')));
    std::size_t n = 0;
    for (const std::vector<std::string>* words : {&listed, &dictionary})
        for (const std::string& word : *words)
            if (auto units = toUnits(word, loaded->block, FinalVowel::Plain)) {
                expectSameAnswers(loaded->words, plain.words, *units, n++ % 11 == 0);
                if (HasFatalFailure()) return;
            }
    // Every pair of the file, and the same words the other way round.
    for (const std::string& line : linesOf(folder_ / (language + ".pairs.tsv"))) {
        std::istringstream fields(line);
        std::size_t first = 0, second = 0;
        if (line.empty() || line[0] == '#' || !(fields >> first >> second)) continue;
        if (first >= listed.size() || second >= listed.size()) continue;
        const std::string& a = listed[first];
        const std::string& b = listed[second];
        ASSERT_EQ(loaded->pairs.lift(a, b), plain.pairs.lift(a, b)) << line;
        ASSERT_EQ(loaded->pairs.lift(b, a), plain.pairs.lift(b, a)) << line;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Languages, LoadedModels,
    ::testing::Values(
        LoadCase{"Gujarati", "gu", true, nullptr}, LoadCase{"Hindi", "hi", true, nullptr},
        LoadCase{"Marathi", "mr", true, nullptr}, LoadCase{"Bengali", "bn", true, nullptr},
        LoadCase{"GujaratiListsOnly", "gu", false, nullptr},
        // Line ends, comments, a word without a count, counts strtod reads its own way, the
        // same word twice (also as another spelling of it), a word of another script.
        LoadCase{"OddLines", "gu", false,
                 "# a comment\r\nકમલ\t12\r\n\nકમલ\t3\nકલમ\nમલ\t-4\nગુજરાતી\t 7\nક\u200Dમ\t2.5e1\n"
                 "આજ\t+3\nકાલ\t0x10\nकमल\t9\nઅ\tx\n"}),
    [](const auto& row) { return std::string(row.param.name); });

struct ReaderCase {
    const char* name;
    const char* word;
    char32_t block;
};

class UnitReader : public ::testing::TestWithParam<ReaderCase> {};

// The reader keeps one buffer across words; what it makes of each is what toUnits makes,
// whatever the word before left in it.
TEST_P(UnitReader, ReadsAsToUnits) {
    const ReaderCase& c = GetParam();
    WordUnitReader read(c.block);
    for (const char* before : {"", "ગુજરાતીભાષામાં", "\xff\xfe"}) {
        read(before);
        EXPECT_EQ(read(c.word), toUnits(std::string_view(c.word), c.block, FinalVowel::Plain))
            << "after '" << before << "'";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Words, UnitReader,
    ::testing::Values(ReaderCase{"Plain", "ગુજરાતી", 0x0A80},
                      ReaderCase{"Joiner", "ક\u200Dષ", 0x0A80},
                      ReaderCase{"NuktaLetterDecomposes", "\u0958\u093E", 0x0900},
                      ReaderCase{"NuktaComposes", "\u0928\u093C\u093E", 0x0900},
                      ReaderCase{"MarksReordered", "\u0915\u094D\u093C", 0x0900},
                      ReaderCase{"TwoPartVowelComposes", "\u0995\u09C7\u09BE", 0x0980},
                      ReaderCase{"InvalidUtf8", "\xe0\xaa\x95\xe0\xaa", 0x0A80},
                      ReaderCase{"OverlongUtf8", "\xc0\x80\xe0\xaa\x95", 0x0A80},
                      ReaderCase{"AnotherScript", "कमल", 0x0A80},
                      ReaderCase{"Latin", "kamal", 0x0A80}, ReaderCase{"Empty", "", 0x0A80}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(UnitReaderOnShippedWords, ReadsEveryListedWordAsToUnits) {
    for (const std::string language : {"gu", "hi", "mr", "bn"}) {
        WordUnitReader read(blockOfLanguage(language));
        for (const std::string& line :
             linesOf(std::string(TAVILKORA_DATA_DIR) + "/suggest/" + language + ".words.tsv")) {
            const std::string word = line.substr(0, line.find('\t'));
            ASSERT_EQ(read(word), toUnits(word, blockOfLanguage(language), FinalVowel::Plain))
                << language << " " << word;
        }
    }
}

std::string readPipe(const char* command) {
    std::string text;
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command, "r"), pclose);
    char buffer[4096];
    std::size_t n;
    while (pipe && (n = std::fread(buffer, 1, sizeof buffer, pipe.get())) > 0)
        text.append(buffer, n);
    return text;
}

// aspell's Marathi list is expanded only when a word of it has affixes: the words are those
// of the whole expansion.
TEST(MarathiDictionary, HoldsTheWordsAspellExpands) {
    const std::vector<std::string> words = installedDictionaryWords("mr");
    if (words.empty()) GTEST_SKIP() << "no Marathi dictionary installed";
    std::istringstream expanded(
        readPipe("aspell -d mr dump master 2>/dev/null | aspell -l mr expand 2>/dev/null"));
    std::vector<std::string> expected;
    for (std::string word; expanded >> word;) expected.push_back(word);
    EXPECT_EQ(words, expected);
}

// A small list whose words share prefixes, end inside others, run past eight units (where
// the sort looks at the rest) and come twice.
class WordModelAgainstBruteForce : public ::testing::Test {
  protected:
    void SetUp() override {
        const std::vector<std::pair<const char*, double>> list = {
            {"કમ", 4},      {"કમલ", 9},       {"કલમ", 16},     {"મલ", 1},        {"કમલ", 7},
            {"કમળ", 2},     {"ગુજરાત", 30},    {"ગુજરાતી", 50},  {"ગુજરાતીમાં", 5},  {"ગુજરાતીઓ", 3},
            {"ગુજરાતના", 8}, {"ગુજરાતનાં", 1},   {"અમદાવાદ", 20}, {"અમદાવાદમાં", 6}, {"અમદાવાદની", 2},
            {"આ", 100},     {"આજ", 12},       {"આજે", 40},      {"સ્વ", 1},        {"સ્વતંત્ર", 4},
            {"સ્વતંત્રતા", 9}, {"સ્વતંત્રતાના", 2}, {"વિદ્યાર્થી", 3}, {"વિદ્યાર્થીઓ", 5}, {"વિદ્યાર્થીઓને", 1},
            {"લમ", 0},      {"ગુજરાતી", 2}};
        for (const auto& [word, uses] : list) {
            const UnitString units = *toUnits(std::string_view(word), kGujarati, FinalVowel::Plain);
            model_.add(units, uses);
            counts_[units] += uses;
        }
        model_.finish(kPower);
        for (const auto& entry : counts_) sorted_.push_back(entry.first);
    }
    static constexpr double kPower = 0.75;
    // A word weighs its count raised to the power, a word never used a little.
    double weightOf(const UnitString& word) {
        return std::pow(std::max(counts_[word], 1e-3), kPower);
    }
    WordModel model_;
    std::map<UnitString, double> counts_;
    std::vector<UnitString> sorted_;
};

// Each prefix's words are the run of the sorted list that starts with it, reached through the
// trie or, from a prefix made by hand, through a search of the list.
TEST_F(WordModelAgainstBruteForce, PrefixesAreTheRunsOfTheSortedWords) {
    ASSERT_EQ(model_.size(), sorted_.size());
    std::vector<UnitString> prefixes{UnitString()};
    for (const UnitString& word : sorted_)
        for (std::size_t n = 1; n <= word.size(); ++n) prefixes.push_back(word.substr(0, n));
    for (const UnitString& prefix : prefixes) {
        WordModel::Prefix p = model_.root();
        for (char u : prefix) p = model_.child(p, static_cast<unsigned char>(u));
        const WordModel::Prefix byHand{p.first, p.last, p.depth};
        for (int u = 0; u < kUnitCount; ++u) {
            const UnitString longer = prefix + static_cast<char>(u);
            std::uint32_t first = 0, last = 0;
            double weight = 0;
            for (std::uint32_t i = 0; i < sorted_.size(); ++i) {
                if (sorted_[i].compare(0, longer.size(), longer) != 0) continue;
                if (last == 0) first = i;
                last = i + 1;
                weight += weightOf(sorted_[i]);
            }
            const WordModel::Prefix c = model_.child(p, static_cast<unsigned char>(u));
            const WordModel::Prefix h = model_.child(byHand, static_cast<unsigned char>(u));
            ASSERT_EQ(c.empty(), last == 0) << u;
            ASSERT_EQ(h.empty(), last == 0) << u;
            EXPECT_EQ(c.depth, longer.size());
            if (last == 0) continue;
            EXPECT_EQ(c.first, first);
            EXPECT_EQ(c.last, last);
            EXPECT_EQ(h.first, first);
            EXPECT_EQ(h.last, last);
            EXPECT_NEAR(model_.weightOf(c), weight, 1e-9 * weight);
            EXPECT_NEAR(model_.wordWeight(c), counts_.count(longer) ? weightOf(longer) : 0.0, 1e-9);
        }
    }
}

// The trigrams, and the four- and five-grams over them, as the Witten-Bell formulas give them
// from counts of every position of every word (each word once).
TEST_F(WordModelAgainstBruteForce, NextUnitsFollowTheCountedNGrams) {
    constexpr int kB = WordModel::kBoundary;
    constexpr int k = kUnitCount + 1;
    // The n units before position i of a word, the boundary before its start.
    const auto context = [](const UnitString& word, std::size_t i, std::size_t n) {
        std::vector<int> units;
        for (std::size_t back = n; back >= 1; --back)
            units.push_back(i >= back ? static_cast<unsigned char>(word[i - back]) : kB);
        return units;
    };
    std::map<std::vector<int>, double> grams, contexts, kinds;
    for (const UnitString& word : sorted_)
        for (std::size_t i = 0; i <= word.size(); ++i) {
            const int next = i < word.size() ? static_cast<unsigned char>(word[i]) : kB;
            for (std::size_t n = 1; n <= 4; ++n) {
                std::vector<int> gram = context(word, i, n);
                contexts[gram] += 1;
                gram.push_back(next);
                if (grams[gram]++ == 0) kinds[context(word, i, n)] += 1;
            }
            grams[{next}] += 1;
        }
    const auto count = [&](const std::map<std::vector<int>, double>& m, std::vector<int> key) {
        const auto it = m.find(key);
        return it == m.end() ? 0.0 : it->second;
    };
    double n1 = 0;
    for (int c = 0; c < k; ++c) n1 += count(grams, {c});
    const auto p1 = [&](int c) { return (count(grams, {c}) + 0.01) / (n1 + 0.01 * k); };
    // Witten-Bell over the shorter model, or the shorter model where the context is unseen.
    const auto smoothed = [&](std::vector<int> ctx, int next, double shorter) {
        const double seen = count(contexts, ctx), types = count(kinds, ctx);
        std::vector<int> gram = ctx;
        gram.push_back(next);
        return seen > 0 ? (count(grams, gram) + types * shorter) / (seen + types) : shorter;
    };
    std::vector<UnitString> histories{UnitString()};
    for (const UnitString& word : sorted_)
        for (std::size_t n = 1; n <= word.size(); ++n) histories.push_back(word.substr(0, n));
    histories.push_back(*toUnits(std::string_view("ગગગગ"), kGujarati, FinalVowel::Plain));
    for (const UnitString& history : histories)
        for (int next = 0; next < k; ++next) {
            const std::vector<int> c = context(history, history.size(), 4);
            const double p2 = smoothed({c[3]}, next, p1(next));
            const double p3 = smoothed({c[2], c[3]}, next, p2);
            EXPECT_NEAR(model_.trigram(c[2], c[3], next), std::log(p3), 1e-5);
            double p = std::exp(static_cast<float>(std::log(p3)));
            if (count(contexts, {c[1], c[2], c[3]}) > 0) {
                p = smoothed({c[1], c[2], c[3]}, next, p);
                if (count(contexts, c) > 0) p = smoothed(c, next, p);
            }
            EXPECT_NEAR(model_.nextUnit(history, next), std::log(p), 1e-5)
                << history.size() << " " << next;
        }
}

// A word given twice stands for its first line, and only pairs within the vocabulary with a
// count count.
TEST(PairModelWords, FirstLineOfAWordAndPairsWithinTheVocabulary) {
    PairModel pairs;
    for (const auto& [word, uses] : std::vector<std::pair<const char*, double>>{
             {"આ", 10}, {"છે", 5}, {"આ", 3}, {"અને", 1}, {"તે", 2}})
        pairs.addWord(word, uses);
    pairs.addPair(2, 1, 7);  // the second આ, never looked up
    pairs.addPair(0, 3, 4);
    pairs.addPair(9, 1, 5);  // past the vocabulary
    pairs.addPair(1, 0, 0);
    pairs.addPair(4, 1, 30);
    pairs.finish();
    EXPECT_EQ(pairs.pairCount(), 3u);
    const double total = 10 + 5 + 3 + 1 + 2;
    EXPECT_DOUBLE_EQ(pairs.lift("આ", "અને"), std::log((4 + 1) / (10 * 1 / total + 1)));
    EXPECT_DOUBLE_EQ(pairs.lift("તે", "છે"), std::log((30 + 1) / (2 * 5 / total + 1)));
    EXPECT_EQ(pairs.lift("આ", "છે"), 0);
    EXPECT_EQ(pairs.lift("છે", "આ"), 0);
    EXPECT_EQ(pairs.lift("અને", "આ"), 0);
    EXPECT_EQ(pairs.lift("કમલ", "છે"), 0);
}

}  // namespace
}  // namespace tavilkora::suggest
