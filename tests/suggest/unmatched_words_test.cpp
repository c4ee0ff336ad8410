/*
 * Runs findUnmatchedWords on short typed texts against the Gujarati table and compares the words
 * it reports, in order and with their line numbers. The table is read from the data folder on
 * first use and then shared by the tests. Most texts go through found(), which flattens each
 * result to a string such as "3:maRRRu", so that a failure prints readably.
 */
#include "suggest/unmatched_words.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tavilkora::suggest {
namespace {

const ScriptTables& gujarati() {
    static const ScriptTables tables = [] {
        ScriptTables t;
        // A function that returns a value can't use ASSERT, so a table that fails to load ends the
        // whole test program here.
        if (!loadScriptTable(t, std::string(TAVILKORA_DATA_DIR) + "/gujarati1.fi", nullptr).ok)
            std::abort();
        return t;
    }();
    return tables;
}

// Words as "LINE:typed".
std::vector<std::string> found(std::string_view text, std::int64_t firstLine = 1) {
    std::vector<std::string> out;
    for (const UnmatchedWord& w : findUnmatchedWords(gujarati(), text, firstLine))
        out.push_back(std::to_string(w.line) + ":" + w.typed);
    return out;
}

struct TextCase {
    // Ends the generated test's name, so it must be unique and hold only letters, digits or
    // underscores.
    const char* name;
    const char* text;  // "RRR" is vowel text no record of the table matches
    std::vector<std::string> words;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in TextCase's namespace.
void PrintTo(const TextCase& c, std::ostream* os) {
    *os << c.name;
}

class UnmatchedWordsOfText : public ::testing::TestWithParam<TextCase> {};

TEST_P(UnmatchedWordsOfText, NameEachWordWithItsLine) {
    EXPECT_EQ(found(GetParam().text), GetParam().words);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UnmatchedWordsOfText,
    ::testing::Values(TextCase{"AllWritten", "kem cho gujaraatii chhe", {}},
                      TextCase{"Empty", "", {}}, TextCase{"OnlyBlankLines", "\r\n  \r\n\t\n", {}},
                      TextCase{"OneWord", "kem kRRRi cho", {"1:kRRRi"}},
                      TextCase{"EachTimeItOccurs", "kRRRi kRRRi", {"1:kRRRi", "1:kRRRi"}},
                      TextCase{"LinesEndedEitherWay", "kem\ncho\r\nmaRRRu\r\n", {"3:maRRRu"}},
                      TextCase{
                          "BetweenPassMarksLeftAlone", "##kRRRi maRRRu## naRRRi", {"1:naRRRi"}},
                      TextCase{"OpenPassMarkEndsWithItsLine", "##kRRRi\r\nkRRRi", {"2:kRRRi"}},
                      TextCase{"InsideATagLeftAlone", "<kRRRi> <p align=RRR>ka", {}},
                      TextCase{"TagBeforeTheWordIsNoPartOfIt", "<b>kRRRi</b>", {"1:kRRRi"}},
                      TextCase{"DigitsAndMarksWritten", "12, ka. (ki)", {}}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(UnmatchedWords, CountLinesFromTheFirstLineGiven) {
    EXPECT_EQ(found("ka\r\nkRRRi", 5), std::vector<std::string>{"6:kRRRi"});
}

TEST(UnmatchedWords, LongWordIsNamedWhole) {
    const std::string word = "k" + std::string(10000, 'R');
    const std::vector<UnmatchedWord> words = findUnmatchedWords(gujarati(), "ka " + word + " ka");
    ASSERT_EQ(words.size(), 1u);
    EXPECT_EQ(words[0].typed, word);
}

TEST(UnmatchedWords, DescribedWithTheirLineAndControlBytesShown) {
    EXPECT_EQ(describeUnmatchedWord({3, "kRRRi"}, nullptr), "line 3: kRRRi");
    // A \x escape takes in every hex digit after it; R is none, so the byte stays 1B.
    EXPECT_EQ(describeUnmatchedWord({1, "k\x1bRRR"}, nullptr), "line 1: k\\x1BRRR");
}

}  // namespace
}  // namespace tavilkora::suggest
