#include "translit/transliterate.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/fixture_tables.h"
#include "tests/support/table_builder.h"

namespace tavilkora {
namespace {

class RecordingMessages : public UserMessages {
public:
    void showMessage(std::string_view text) override { shown.emplace_back(text); }
    std::vector<std::string> shown;
};

class Engine {
public:
    explicit Engine(const std::string& tableText) {
        TableLoadResult r = loadScriptTableText(tables, tableText, nullptr);
        EXPECT_TRUE(r.ok);
    }

    std::string convert(std::string_view word, std::string_view input = {},
                        std::int64_t readPos = 1) {
        std::string converted;
        TranslitEnv env{tables, converted, &messages, input, readPos};
        transliterateWord(env, word);
        return converted;
    }

    ScriptTables tables;
    RecordingMessages messages;
};

struct WordCase {
    const char* name;
    const char* word;
    const char* codes;
};

void PrintTo(const WordCase& c, std::ostream* os) { *os << '"' << c.word << '"'; }


class TransliterateWord : public ::testing::TestWithParam<WordCase> {};

// See fixture_tables.h for what each code stands for.
TEST_P(TransliterateWord, writesTheExpectedGlyphs) {
    Engine e(testing::fixtureTable());
    EXPECT_EQ(e.convert(GetParam().word), GetParam().codes) << GetParam().word;
    EXPECT_TRUE(e.messages.shown.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Scanner, TransliterateWord,
    ::testing::Values(
        WordCase{"emptyWord", "", ""},
        WordCase{"loneConsonantIsItsFullForm", "k", "K"},
        WordCase{"inherentVowelHasNoSign", "ka", "K"},
        WordCase{"signAfter", "kaa", "Kb"},
        WordCase{"longestVowelKeyWins", "kai", "Ke"},
        WordCase{"signBefore", "ki", "iK"},
        WordCase{"signSplitAroundConsonant", "ko", "(K)"},
        WordCase{"placementThreeWritesNoSign", "ke", "K"},
        WordCase{"twoFinalConsonantsGetA", "kk", "kK"},
        WordCase{"clusterOfThree", "stka", "stK"},
        WordCase{"twoLetterConsonantUnit", "kha", "X"},
        WordCase{"twoLetterUnitInsideCluster", "ksha", "kZ"},
        WordCase{"leadingRBecomesVowelText", "rka", "K#"},
        WordCase{"leadingRWithSplitSign", "rki", "iK#"},
        WordCase{"loneRIsAnOrdinaryCluster", "ra", "R"},
        WordCase{"wordStartingWithVowel", "a", "A"},
        WordCase{"vowelLettersGather", "aai", "BI"},
        WordCase{"foldedCapital", "Ka", "K"},
        WordCase{"wIsV", "Wa", "V"},
        WordCase{"otherCapitalsStayDistinct", "Ta", "D"},
        WordCase{"mappedAfterConsonantAddsA", "k?", "K!"},
        WordCase{"fullStopAfterConsonant", "k.", "K|"},
        WordCase{"fullStopAlone", ".", "|"},
        WordCase{"closerEndsTheVowel", "a^i", "AI"},
        WordCase{"hiatusWithoutCloser", "ai", "E"},
        WordCase{"closerAfterConsonantWritesNothing", "k^", "K"},
        WordCase{"closerAloneWritesNothing", "^", ""},
        WordCase{"unknownCharacterDropped", "kx", "K"},
        WordCase{"finalConsonantAfterVowelHasNoA", "kak", "KK"},
        WordCase{"specialSyllable", "ga", "%"},
        WordCase{"specialLeavesIndependentVowel", "gai", "%I"},
        WordCase{"noSpecialForOtherVowel", "gi", "iG"},
        WordCase{"glyphEscape", "&om;", "OM"},
        WordCase{"glyphEscapeBeforeTheSyllable", "k&om;a", "OMK"},
        WordCase{"consonantEscape", "&ks;a", "kS"},
        WordCase{"vowelEscape", "k&aa;", "Kb"},
        WordCase{"escapeAfterVowelWritesAtOnce", "ka&om;", "OMK"},
        WordCase{"unknownEscapeWritesNothing", "k&zz;a", "K"},
        WordCase{"ampersandWithoutSemicolonIsOrdinary", "k&a", "KA"},
        WordCase{"sixConsonantsKeepEveryUnit", "kgtysva", "kgtysV"}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(ComposeSyllable, unmatchedVowelTextIsReportedOncePerCharacterAndDropped) {
    Engine e(testing::fixtureTable());
    const std::string input = "0123456789abcdefghijklmnopqrstuvwxyz";
    EXPECT_EQ(e.convert("kqqa", input, 15), "K");
    EXPECT_EQ(e.messages.shown,
              (std::vector<std::string>{"string qqa   456789abcdefghijklmn not found",
                                        "string qa   456789abcdefghijklmn not found"}));
}

TEST(UnmatchedVowelMessage, takesTwentyCharactersFromTenBeforeTheReadPosition) {
    std::string input(120, '.');
    for (std::size_t i = 0; i < input.size(); ++i) input[i] = static_cast<char>('A' + i % 26);
    // Position 90 (1-based) is index 89: 'A' + 89 % 26 = 'L'.
    EXPECT_EQ(unmatchedVowelMessage("q", input, 100), "string q   LMNOPQRSTUVWXYZABCDE not found");
    EXPECT_EQ(unmatchedVowelMessage("q", input, 5), "string q   ABCDEFGHIJKLMNOPQRST not found");
    EXPECT_EQ(unmatchedVowelMessage("q", "short", 10), "string q   short not found");
    EXPECT_EQ(unmatchedVowelMessage("q", "short", 500), "string q    not found");
}

TEST(ClassifyChar, foldsLettersAndSortsByTheLetterSets) {
    Engine e(testing::fixtureTable());
    struct Case {
        char in;
        char out;
        CharClass cls;
    };
    for (Case c : {Case{'K', 'k', CharClass::ConsonantLetter}, Case{'W', 'v', CharClass::ConsonantLetter},
                   Case{'w', 'v', CharClass::ConsonantLetter}, Case{'T', 'T', CharClass::ConsonantLetter},
                   Case{'A', 'A', CharClass::Other}, Case{'a', 'a', CharClass::VowelLetter},
                   Case{'?', '?', CharClass::Mapped}, Case{'^', '^', CharClass::Closer}, Case{'&', '&', CharClass::EscapeStart},
                   Case{'.', '.', CharClass::Other}, Case{'\xe9', '\xe9', CharClass::Other}}) {
        char ch = c.in;
        EXPECT_EQ(classifyChar(e.tables, ch), c.cls) << c.in;
        EXPECT_EQ(ch, c.out);
    }
}

TEST(ClassifyChar, closerThatIsAMapKeyIsAMappedCharacter) {
    testing::TableBuilder b("F:Guj");
    b.layout({3});
    b.row({"1", "k"});
    b.row({"", "a"});
    b.row({"", "46"});
    b.row({"", "0"});
    b.layout({3, 6});
    b.row({"2", "^", "94"});
    b.add("'");
    Engine e(b.text());
    EXPECT_EQ(e.convert("^"), "^");
    EXPECT_EQ(e.convert("a^"), "^");  // the vowel has no record here: reported, then the map
    EXPECT_EQ(e.messages.shown.size(), 1u);
}

// Grouped search over a table with two separate "k" groups and a stuck group step.
TEST(FindConsonant, visitsGroupHeadsOnlyAndNeverLoops) {
    testing::TableBuilder b("F:Guj");
    b.layout({3, 7, 10, 14});
    b.row({"5", "kh", "2", "88", "120"});
    b.row({"5", "kr", "", "75", "107"});
    b.row({"5", "g", "0", "71", "103"});  // a step that would stay on its own record
    b.row({"5", "k", "1", "75", "107"});
    b.row({"5", "t", "1", "84", "116"});
    b.add("'");
    Engine e(b.text());
    EXPECT_EQ(findConsonant(e.tables, "kha"), 1);
    EXPECT_EQ(findConsonant(e.tables, "kra"), 2);
    // The first "k" group has no key that starts "ka", so the later "k" group is never reached.
    EXPECT_EQ(findConsonant(e.tables, "ka"), 0);
    EXPECT_EQ(findConsonant(e.tables, "ta"), 5);
    EXPECT_EQ(findConsonant(e.tables, "x"), 0);
    EXPECT_EQ(findConsonant(e.tables, ""), 0);
}

}  // namespace
}  // namespace tavilkora
