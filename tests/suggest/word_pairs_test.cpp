#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "suggest/suggester.h"
#include "suggest/word_sources.h"

namespace tavilkora::suggest {
namespace {

// The shipped Gujarati spellings with a word list of the fixture's own: "kal", typed casually,
// reads as કાલ or, less likely, as ખાલ; આજ ("aaj") is typed exactly. The pairs are written by
// each case.
class WordPairs : public ::testing::Test {
  protected:
    void SetUp() override {
        // A folder per process: ctest runs the cases side by side.
        folder_ =
            std::filesystem::temp_directory_path() / ("suggest-pairs-" + std::to_string(getpid()));
        std::filesystem::create_directories(folder_);
        std::filesystem::copy_file(std::string(TAVILKORA_DATA_DIR) + "/suggest/gu.spelling.tsv",
                                   folder_ / "gu.spelling.tsv",
                                   std::filesystem::copy_options::overwrite_existing);
        // Lines 0, 1, 2 of the list, as the pairs name them.
        std::ofstream(folder_ / "gu.words.tsv", std::ios::binary)
            << "# fixture\nકાલ\t50\nખાલ\t40\nઆજ\t100\n";
        ASSERT_TRUE(
            loadScriptTable(tables_, std::string(TAVILKORA_DATA_DIR) + "/gujarati1.fi", nullptr)
                .ok);
        std::string error;
        auto decoder =
            GlyphDecoder::fromManifest(std::string(TAVILKORA_FONT_MAPS) + "/gopika-map.tsv", error);
        ASSERT_TRUE(decoder) << error;
        decoder_ = std::move(*decoder);
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    // The choice for `text`, with `pairs` as the pair file (none when null).
    TextChoice chosen(const char* pairs, std::string_view text, double pairWeight = 2.0,
                      const RememberedWords* remembered = nullptr) {
        if (pairs)
            std::ofstream(folder_ / "gu.pairs.tsv", std::ios::binary) << "# fixture\n" << pairs;
        std::string error;
        auto models = loadSuggestModels(folder_, "gu", {}, {}, error);
        EXPECT_TRUE(models) << error;
        if (!models) return {};
        SuggestOptions options;
        options.pairWeight = pairWeight;
        const Suggester suggester(*models, tables_, decoder_, remembered, options);
        return suggester.chooseText(text);
    }

    std::filesystem::path folder_;
    ScriptTables tables_;
    GlyphDecoder decoder_;
};

struct PairCase {
    const char* name;
    const char* pairs;  // "first<TAB>second<TAB>count" lines; null for no pair file
    const char* text;
    std::size_t word;  // which word of the text is asked about
    const char* chosen;
};

class PairChoices : public WordPairs, public ::testing::WithParamInterface<PairCase> {};

TEST_P(PairChoices, PickTheReadingThatFollowsTheWordBefore) {
    const PairCase& c = GetParam();
    const TextChoice choice = chosen(c.pairs, c.text);
    ASSERT_GT(choice.words.size(), c.word);
    EXPECT_EQ(choice.words[c.word].word, c.chosen);
    // The chosen text holds each word's keys where the choice says, and only those.
    std::string rest = choice.text;
    for (auto w = choice.words.rbegin(); w != choice.words.rend(); ++w) {
        EXPECT_EQ(choice.text.substr(w->offset, w->length), w->keys);
        rest.erase(w->offset, w->length);
    }
    std::string between = c.text;
    std::erase_if(between, [](char k) { return (k >= 'a' && k <= 'z') || (k >= 'A' && k <= 'Z'); });
    EXPECT_EQ(rest, between);
}

INSTANTIATE_TEST_SUITE_P(
    Gujarati, PairChoices,
    ::testing::Values(
        PairCase{"WithoutPairsTheLikelierReading", nullptr, "aaj kal", 1, "કાલ"},
        PairCase{"UnseenPairLeavesTheLikelierReading", "2\t2\t9\n", "aaj kal", 1, "કાલ"},
        PairCase{"SeenPairTakesTheOtherReading", "2\t1\t900\n", "aaj kal", 1, "ખાલ"},
        PairCase{"PairCountsInItsOrderOnly", "1\t2\t900\n", "aaj kal", 1, "કાલ"},
        PairCase{"WordAfterChoosesTheReadingBefore", "1\t2\t900\n", "kal aaj", 0, "ખાલ"},
        PairCase{"PunctuationEndsTheRun", "2\t1\t900\n", "aaj, kal", 1, "કાલ"},
        PairCase{"LineEndEndsTheRun", "2\t1\t900\n", "aaj\nkal", 1, "કાલ"},
        PairCase{"MarkedTextEndsTheRun", "2\t1\t900\n", "aaj ##22## kal", 1, "કાલ"},
        PairCase{"BlanksAndTabsKeepTheRun", "2\t1\t900\n", "aaj \t kal", 1, "ખાલ"},
        PairCase{"BrokenPairLinesAreSkipped", "x\t1\t900\n2\t1\n2\t1\tmany\n\n2\t1\t900\n",
                 "aaj kal", 1, "ખાલ"},
        PairCase{"OnlyBrokenLinesGiveNoPair", "2\t1\n2\t1\tmany\n-2\t1\t900\n", "aaj kal", 1,
                 "કાલ"},
        PairCase{"PairsOfWordsPastTheListAreIgnored", "2\t7\t900\n7\t1\t900\n", "aaj kal", 1,
                 "કાલ"}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(WordPairs, NoWeightNoPairs) {
    EXPECT_EQ(chosen("2\t1\t900\n", "aaj kal", 0.0).words.at(1).word, "કાલ");
}

TEST_F(WordPairs, RememberedReadingStaysAgainstAPair) {
    RememberedWords remembered;
    remembered.add("કાલ");
    EXPECT_EQ(chosen("2\t1\t900\n", "aaj kal", 2.0, &remembered).words.at(1).word, "કાલ");
    // Remembered, the less likely reading comes first, and a pair with the other one does
    // not take its place either.
    RememberedWords other;
    other.add("ખાલ");
    EXPECT_EQ(chosen("2\t0\t900\n", "aaj kal", 2.0, &other).words.at(1).word, "ખાલ");
}

TEST_F(WordPairs, ChangedWordsAreMarked) {
    const TextChoice choice = chosen("2\t1\t900\n", "aaj kal kal");
    ASSERT_EQ(choice.words.size(), 3u);
    EXPECT_FALSE(choice.words[0].changed);
    EXPECT_TRUE(choice.words[1].changed);
    EXPECT_EQ(choice.words[1].word, "ખાલ");
    // Only the word right after આજ has the pair.
    EXPECT_EQ(choice.words[2].word, "કાલ");
    EXPECT_EQ(choice.text, "aaj " + choice.words[1].keys + " " + choice.words[2].keys);
}

}  // namespace
}  // namespace tavilkora::suggest
