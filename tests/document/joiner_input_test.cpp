// A ZWJ or ZWNJ in romanised text is read as the key that asks for it, where one does; anywhere
// else it is reported as a character the input's set cannot hold, as before.
#include <gtest/gtest.h>

#include <string>

#include "document/input_text.h"

namespace tavilkora::testing {
namespace {

#define ZWJ "\xe2\x80\x8d"
#define ZWNJ "\xe2\x80\x8c"

struct JoinerInputCase {
    const char* name;
    std::string bytes;
    std::string text;
    int joinersNoted;  // joiners left out and reported
};

class JoinerInput : public ::testing::TestWithParam<JoinerInputCase> {};

TEST_P(JoinerInput, ReadsAJoinerAsItsKeyOnlyWhereItMeansOne) {
    const JoinerInputCase& c = GetParam();
    for (const bool inPlace : {false, true}) {
        const DecodedInput in =
            inPlace ? decodeInputTextInPlace(c.bytes) : decodeInputText(c.bytes);
        EXPECT_EQ(in.text, c.text) << (inPlace ? "in place" : "copied");
        std::int64_t noted = 0;
        for (const UnwrittenCharacter& u : in.unwritten) {
            EXPECT_EQ(u.reason, UnwrittenReason::NotInCharset);
            noted += u.count;
        }
        EXPECT_EQ(noted, c.joinersNoted) << (inPlace ? "in place" : "copied");
    }
}

const JoinerInputCase kJoinerInputs[] = {
    // Marathi's eyelash ra as sanscript leaves it in the ITRANS: सार्‍या,
    // दर्‍या.
    {"ZwjAfterRaBeforeYa", "sAr" ZWJ "yA dar" ZWJ "yA", "sAr{}yA dar{}yA", 0},
    {"ZwjBetweenTwoConsonants", "k" ZWJ "Shetra", "k{}Shetra", 0},
    {"ZwjAfterATwoLetterConsonant", "gh" ZWJ "na", "gh{}na", 0},
    // A hasanta shown inside a word (Bengali পশ্চাৎ...), or at its end.
    {"ZwnjAfterAConsonantInsideAWord", "pashchAt" ZWNJ "gAmI", "pashchAt_gAmI", 0},
    {"ZwnjAfterAConsonantAtTheWordEnd", "sim" ZWNJ "-li~Nk", "sim_-li~Nk", 0},
    {"LoneLfBeforeAJoinerStillGainsItsCr", "a\nk" ZWNJ "ta", "a\r\nk_ta", 0},
    // Where no key says it, the joiner stays left out and noted.
    {"ZwjAfterAVowel", "sa" ZWJ "ha", "saha", 1},
    {"ZwjBeforeAVowel", "k" ZWJ "a", "ka", 1},
    {"ZwnjAfterAVowel", "ka" ZWNJ "ta", "kata", 1},
    {"ZwnjAfterTheAnusvara", "aM" ZWNJ "ta", "aMta", 1},
    {"JoinerAtTheStartOfALine", "ka\n" ZWJ "ta", "ka\r\nta", 1},
    {"JoinerAfterASpace", "ka " ZWNJ "ta", "ka ta", 1},
    {"ZwjAtTheEnd", "kar" ZWJ, "kar", 1},
    {"JoinersBetweenMarks", "##b" ZWJ "c d" ZWNJ "## k" ZWJ "Sha", "##bc d## k{}Sha", 2},
    {"MarksOfTwoPassages", "##x## ##y" ZWNJ "z## r" ZWJ "ya", "##x## ##yz## r{}ya", 1},
};

INSTANTIATE_TEST_SUITE_P(Romanised, JoinerInput, ::testing::ValuesIn(kJoinerInputs),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(JoinerInput, ANotedJoinerKeepsItsPlace) {
    const DecodedInput in = decodeInputText("ab\nsa" ZWJ "ha");
    ASSERT_EQ(in.unwritten.size(), 1u);
    EXPECT_EQ(in.unwritten[0].text, ZWJ);
    EXPECT_EQ(in.unwritten[0].line, 2);
    EXPECT_EQ(in.unwritten[0].column, 3);
}

// The editor's reading of UTF-8 text: the same keys, and everything else, noted joiners and line
// ends included, as it was.
struct JoinerTextCase {
    const char* name;
    std::string utf8;
    std::string keyed;
};

class JoinerText : public ::testing::TestWithParam<JoinerTextCase> {};

TEST_P(JoinerText, ReadsTheJoinersThatStandForKeysAndKeepsTheRest) {
    EXPECT_EQ(readJoinersAsKeys(GetParam().utf8), GetParam().keyed);
}

const JoinerTextCase kJoinerTexts[] = {
    {"EyelashRaAndShownVirama", "sAr" ZWJ "yA\nd" ZWNJ "dha", "sAr{}yA\nd_dha"},
    {"NoJoiner", "namaste \xc3\xa9\r\n", "namaste \xc3\xa9\r\n"},
    {"JoinerAfterAVowelStays", "sa" ZWJ "ha", "sa" ZWJ "ha"},
    {"JoinerBetweenMarksStays", "##b" ZWJ "c## k" ZWJ "Sha", "##b" ZWJ "c## k{}Sha"},
    // Indic letters opened as they are keep their own joiners.
    {"JoinerInsideDevanagariStays", "\xe0\xa4\xb0\xe0\xa5\x8d" ZWJ "\xe0\xa4\xaf",
     "\xe0\xa4\xb0\xe0\xa5\x8d" ZWJ "\xe0\xa4\xaf"},
    {"JoinerAtTheStartOfALineStays", "k\n" ZWJ "ta", "k\n" ZWJ "ta"},
};

INSTANTIATE_TEST_SUITE_P(Utf8, JoinerText, ::testing::ValuesIn(kJoinerTexts),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace tavilkora::testing
