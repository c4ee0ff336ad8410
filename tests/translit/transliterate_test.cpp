/*
 * Checks the conversion of romanised words to glyph codes from the outside: small script tables
 * are loaded from text, words go through transliterateWord, and the codes, user messages and log
 * of unwritten characters are compared with exact expectations. Most tests share the fixture
 * table, so a change to its keys or codes shifts many expected strings at once. Two tests build
 * their own small tables for situations they need to control. The environment passed to each call
 * names the tables, the output string and the optional receivers, and those objects must outlive
 * the call. Later tests call the helpers directly: message text, character classes, consonant
 * search and log descriptions.
 */
#include "translit/transliterate.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/fixture_tables.h"
#include "tests/support/table_builder.h"

namespace tavilkora {
namespace {

// Copies each message into a string of its own, since the view passed in need not stay valid after
// the call. Messages stay in the order they were given, which the tests compare.
class RecordingMessages : public UserMessages {
  public:
    void showMessage(std::string_view text) override { shown.emplace_back(text); }
    std::vector<std::string> shown;
};

// Keeps the tables and messages together for one test. Messages add up over several convert calls,
// while each call starts with an empty output string.
class Engine {
  public:
    explicit Engine(const std::string& tableText) {
        TableLoadResult r = loadScriptTableText(tables, tableText, nullptr);
        // EXPECT, because GoogleTest's ASSERT macros return from the function and cannot be used
        // in a constructor. After a failed load the test is marked failed but still runs on.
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

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// WordCase. Failures then show the typed word instead of the raw bytes of the struct.
void PrintTo(const WordCase& c, std::ostream* os) {
    *os << '"' << c.word << '"';
}

class TransliterateWord : public ::testing::TestWithParam<WordCase> {};

// See fixture_tables.h for what each code stands for.
TEST_P(TransliterateWord, writesTheExpectedGlyphs) {
    Engine e(testing::fixtureTable());
    EXPECT_EQ(e.convert(GetParam().word), GetParam().codes) << GetParam().word;
    // No message may appear even where input is dropped, as with the x of "kx" or the escape in
    // "k&zz;a".
    EXPECT_TRUE(e.messages.shown.empty());
}

// Each name becomes part of a test name, so it must be unique and hold only letters, digits and
// underscores. The codes show order as well as choice: "ki" gives "iK" because that sign goes
// before its consonant, and "rki" gives "iK#" because the r leaves the cluster and is written
// last. In "gai" the special syllable takes "ga", so the i left over is written as an independent
// vowel: "%I". In "k&om;a" the escape is written while the k still waits for its vowel, hence
// "OMK".
INSTANTIATE_TEST_SUITE_P(
    Scanner, TransliterateWord,
    ::testing::Values(
        WordCase{"emptyWord", "", ""}, WordCase{"loneConsonantIsItsFullForm", "k", "K"},
        WordCase{"inherentVowelHasNoSign", "ka", "K"}, WordCase{"signAfter", "kaa", "Kb"},
        WordCase{"longestVowelKeyWins", "kai", "Ke"}, WordCase{"signBefore", "ki", "iK"},
        WordCase{"signSplitAroundConsonant", "ko", "(K)"},
        WordCase{"placementThreeWritesNoSign", "ke", "K"},
        WordCase{"twoFinalConsonantsGetA", "kk", "kK"}, WordCase{"clusterOfThree", "stka", "stK"},
        WordCase{"twoLetterConsonantUnit", "kha", "X"},
        WordCase{"twoLetterUnitInsideCluster", "ksha", "kZ"},
        WordCase{"leadingRBecomesVowelText", "rka", "K#"},
        WordCase{"leadingRWithSplitSign", "rki", "iK#"},
        WordCase{"loneRIsAnOrdinaryCluster", "ra", "R"},
        WordCase{"wordStartingWithVowel", "a", "A"}, WordCase{"vowelLettersGather", "aai", "BI"},
        WordCase{"foldedCapital", "Ka", "K"}, WordCase{"wIsV", "Wa", "V"},
        WordCase{"otherCapitalsStayDistinct", "Ta", "D"},
        WordCase{"mappedAfterConsonantAddsA", "k?", "K!"},
        WordCase{"fullStopAfterConsonant", "k.", "K|"}, WordCase{"fullStopAlone", ".", "|"},
        WordCase{"closerEndsTheVowel", "a^i", "AI"}, WordCase{"hiatusWithoutCloser", "ai", "E"},
        WordCase{"closerAfterConsonantWritesNothing", "k^", "K"},
        WordCase{"closerAloneWritesNothing", "^", ""},
        WordCase{"unknownCharacterDropped", "kx", "K"},
        WordCase{"finalConsonantAfterVowelHasNoA", "kak", "KK"},
        WordCase{"specialSyllable", "ga", "%"},
        WordCase{"specialLeavesIndependentVowel", "gai", "%I"},
        WordCase{"noSpecialForOtherVowel", "gi", "iG"}, WordCase{"glyphEscape", "&om;", "OM"},
        WordCase{"glyphEscapeBeforeTheSyllable", "k&om;a", "OMK"},
        WordCase{"consonantEscape", "&ks;a", "kS"}, WordCase{"vowelEscape", "k&aa;", "Kb"},
        WordCase{"escapeAfterVowelWritesAtOnce", "ka&om;", "OMK"},
        WordCase{"unknownEscapeWritesNothing", "k&zz;a", "K"},
        WordCase{"ampersandWithoutSemicolonIsOrdinary", "k&a", "KA"},
        WordCase{"sixConsonantsKeepEveryUnit", "kgtysva", "kgtysV"}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(ComposeSyllable, unmatchedVowelTextIsReportedOncePerCharacterAndDropped) {
    Engine e(testing::fixtureTable());
    const std::string input = "0123456789abcdefghijklmnopqrstuvwxyz";
    // No vowel key starts "qqa", so that text is reported and its first q dropped; "qa" goes the
    // same way, and the remaining "a" completes the k. Both excerpts start ten before read
    // position 15, at position 5, which holds '4'.
    EXPECT_EQ(e.convert("kqqa", input, 15), "K");
    EXPECT_EQ(e.messages.shown,
              (std::vector<std::string>{"string qqa   456789abcdefghijklmn not found",
                                        "string qa   456789abcdefghijklmn not found"}));
}

// A syllable that told the user something is never taken from the cache: it tells again, with
// the text around its own place.
TEST(ComposeSyllable, cachedSyllablesGiveTheSameCodesAndEveryMessage) {
    Engine e(testing::fixtureTable());
    WordCache syllables(16);
    // Every call gets a fresh output string and environment but the same cache, so only cached
    // syllables and recorded messages carry over from one call to the next.
    auto convert = [&](std::string_view word, std::int64_t readPos) {
        std::string converted;
        TranslitEnv env{e.tables, converted, &e.messages, "0123456789abcdefghij", readPos};
        env.syllables = &syllables;
        transliterateWord(env, word);
        return converted;
    };
    EXPECT_EQ(convert("kqa", 1), "K");
    // The repeated word must report again, with an excerpt from position 5 instead of the first
    // one. Replaying the cached codes alone would lose this message.
    EXPECT_EQ(convert("kqa", 15), "K");
    EXPECT_EQ(convert("kigo", 1), "iK(G)");
    // The second conversion can take its syllables from the cache and must still give the same
    // codes, including signs placed before or around a consonant.
    EXPECT_EQ(convert("kigo", 1), "iK(G)");
    EXPECT_EQ(e.messages.shown,
              (std::vector<std::string>{"string qa   0123456789abcdefghij not found",
                                        "string qa   456789abcdefghij not found"}));
}

TEST(UnmatchedVowelMessage, takesTwentyCharactersFromTenBeforeTheReadPosition) {
    std::string input(120, '.');
    // Twenty letters out of a cycle of 26 never repeat one, so an excerpt that starts or ends one
    // place off cannot pass.
    for (std::size_t i = 0; i < input.size(); ++i) input[i] = static_cast<char>('A' + i % 26);
    // Position 90 (1-based) is index 89: 'A' + 89 % 26 = 'L'.
    EXPECT_EQ(unmatchedVowelMessage("q", input, 100), "string q   LMNOPQRSTUVWXYZABCDE not found");
    // Ten before position 5 lies ahead of the input, so the excerpt starts at the first character
    // and still has twenty.
    EXPECT_EQ(unmatchedVowelMessage("q", input, 5), "string q   ABCDEFGHIJKLMNOPQRST not found");
    EXPECT_EQ(unmatchedVowelMessage("q", "short", 10), "string q   short not found");
    // A read position far past the end gives an empty excerpt; the four spaces are the three
    // before it and the one after.
    EXPECT_EQ(unmatchedVowelMessage("q", "short", 500), "string q    not found");
}

// classifyChar takes the character by reference and may replace it, so both the class and the
// resulting character are checked. T stays apart from t, and A is not folded to the vowel a. The
// last case has a negative value where char is signed.
TEST(ClassifyChar, foldsLettersAndSortsByTheLetterSets) {
    Engine e(testing::fixtureTable());
    struct Case {
        char in;
        char out;
        CharClass cls;
    };
    for (Case c :
         {Case{'K', 'k', CharClass::ConsonantLetter}, Case{'W', 'v', CharClass::ConsonantLetter},
          Case{'w', 'v', CharClass::ConsonantLetter}, Case{'T', 'T', CharClass::ConsonantLetter},
          Case{'A', 'A', CharClass::Other}, Case{'a', 'a', CharClass::VowelLetter},
          Case{'?', '?', CharClass::Mapped}, Case{'^', '^', CharClass::Closer},
          Case{'&', '&', CharClass::EscapeStart}, Case{'.', '.', CharClass::Other},
          Case{'\xe9', '\xe9', CharClass::Other}}) {
        char ch = c.in;
        EXPECT_EQ(classifyChar(e.tables, ch), c.cls) << c.in;
        EXPECT_EQ(ch, c.out);
    }
}

// With the fixture table a lone "^" writes nothing. Here the character map has a key for it, and
// the map takes precedence over its role as closer.
TEST(ClassifyChar, closerThatIsAMapKeyIsAMappedCharacter) {
    testing::TableBuilder b("F:Guj");
    b.layout({3});
    b.row({"1", "k"});
    b.row({"", "a"});
    b.row({"", "46"});
    b.row({"", "0"});
    b.layout({3, 6});
    // 94 is the ASCII code of "^", so the mapped character writes itself.
    b.row({"2", "^", "94"});
    b.add("'");
    Engine e(b.text());
    EXPECT_EQ(e.convert("^"), "^");
    EXPECT_EQ(e.convert("a^"), "^");  // the vowel has no record here: reported, then the map
    EXPECT_EQ(e.messages.shown.size(), 1u);
}

// Grouped search over a table with two separate "k" groups and a stuck group step.
TEST(FindConsonant, visitsGroupHeadsOnlyAndNeverLoops) {
    // Results are record numbers counted from 1, with 0 for no match. The third field is the step
    // from one group head to the next: record 1 steps by 2 to record 3, passing over "kr", which
    // is tried only within its own group.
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
    // Reaching record 5 means getting past record 3, whose step of 0 must still move the search
    // forward.
    EXPECT_EQ(findConsonant(e.tables, "ta"), 5);
    EXPECT_EQ(findConsonant(e.tables, "x"), 0);
    EXPECT_EQ(findConsonant(e.tables, ""), 0);
}

}  // namespace
}  // namespace tavilkora

namespace tavilkora {
namespace {

struct UnwrittenCase {
    const char* name;
    const char* word;
    const char* codes;  // what is still written
    // The one character or escape that is not, its reason and its column (the word starts at 5).
    const char* text;
    UnwrittenReason reason;
    std::int64_t column;
};

class UnwrittenInWord : public ::testing::TestWithParam<UnwrittenCase> {};

TEST_P(UnwrittenInWord, IsRecordedWithWhereItStands) {
    ScriptTables tables;
    ASSERT_TRUE(loadScriptTableText(tables, testing::fixtureTable(), nullptr).ok);
    std::string converted;
    UnwrittenLog log;
    TranslitEnv env{tables, converted, nullptr, {}, 1, &log, 3, 5};
    transliterateWord(env, GetParam().word);
    EXPECT_EQ(converted, GetParam().codes);
    // ASSERT stops the test here, before the entry is read from a log that may be empty.
    ASSERT_EQ(log.characters().size(), 1u);
    const UnwrittenCharacter& c = log.characters()[0];
    EXPECT_EQ(c.text, GetParam().text);
    EXPECT_EQ(c.reason, GetParam().reason);
    EXPECT_EQ(c.line, 3);
    EXPECT_EQ(c.column, GetParam().column);
    EXPECT_EQ(c.count, 1);
}

// An unknown escape is logged whole, at the column of its ampersand. Without a semicolon only the
// "&" is logged, as a character with no key, and the letters after it convert as usual: "a&ka"
// gives "AK".
INSTANTIATE_TEST_SUITE_P(
    Fixture, UnwrittenInWord,
    ::testing::Values(
        UnwrittenCase{"NoKeyBetweenSyllables", "ka*ki", "KiK", "*", UnwrittenReason::NoKey, 7},
        UnwrittenCase{"NoKeyAlone", "X", "", "X", UnwrittenReason::NoKey, 5},
        UnwrittenCase{"NoKeyAfterAConsonant", "kX", "K", "X", UnwrittenReason::NoKey, 6},
        UnwrittenCase{"UnknownEscape", "k&zz;a", "K", "&zz;", UnwrittenReason::UnknownEscape, 6},
        UnwrittenCase{"UnknownEscapeAfterAVowel", "a&zz;", "A", "&zz;",
                      UnwrittenReason::UnknownEscape, 6},
        UnwrittenCase{"UnclosedAmpersand", "a&ka", "AK", "&", UnwrittenReason::NoKey, 6},
        UnwrittenCase{"HighByte", "ka\x93", "K", "\x93", UnwrittenReason::NoKey, 7}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(UnwrittenLog, OneEntryPerCharacterCountedAtItsFirstPlace) {
    ScriptTables tables;
    ASSERT_TRUE(loadScriptTableText(tables, testing::fixtureTable(), nullptr).ok);
    std::string converted;
    UnwrittenLog log;
    TranslitEnv env{tables, converted, nullptr, {}, 1, &log, 1, 1};
    transliterateWord(env, "X*kaX");
    // The environment holds the place where the word starts, so line and column must be set anew
    // before each word. The log stays the same, and the X of the second word only raises the count
    // of the first entry.
    env.line = 2;
    env.column = 4;
    transliterateWord(env, "ka?X.");  // mapped and the full stop are written
    ASSERT_EQ(log.characters().size(), 2u);
    EXPECT_EQ(log.characters()[0].text, "X");
    EXPECT_EQ(log.characters()[0].count, 3);
    EXPECT_EQ(log.characters()[0].line, 1);
    EXPECT_EQ(log.characters()[0].column, 1);
    EXPECT_EQ(log.characters()[1].text, "*");
    EXPECT_EQ(log.characters()[1].column, 2);
}

TEST(UnwrittenDescription, OneLineEachInTextOrderWithControlBytesVisible) {
    UnwrittenLog log;
    log.add("X", UnwrittenReason::NoKey, 3, 7);
    log.add("&zz;", UnwrittenReason::UnknownEscape, 1, 2);
    log.add("\x1b", UnwrittenReason::NoKey, 2, 1);
    log.add("\xe0\xaa\x95", UnwrittenReason::IndicLetter, 1, 1, "Gujarati");
    log.add("\xe0\xaa\x96", UnwrittenReason::IndicLetter, 4, 1, "Gujarati");
    log.add("\xf0\x9f\x99\x82", UnwrittenReason::NotInCharset, 5, 9);
    for (int i = 0; i < 3; ++i) log.add("X", UnwrittenReason::NoKey, 9, 9);
    EXPECT_EQ(describeUnwritten(log.characters(), "gujarati1.fi"),
              (std::vector<std::string>{
                  "line 1: Gujarati letters in the input; type the romanised spelling",
                  "line 1, column 2: '&zz;' is no escape of gujarati1.fi",
                  "line 2, column 1: '\\x1B' has no key in gujarati1.fi",
                  "line 3, column 7: 'X' has no key in gujarati1.fi (4 times)",
                  "line 5, column 9: '\xf0\x9f\x99\x82' cannot be written: it is not in the "
                  "input's character set"}));
}

// A tab counts as a control byte too, and so does 0x7F. Backslashes are not doubled, so the result
// is for display and cannot be turned back into the original bytes; the high byte passes through
// unchanged.
TEST(VisibleText, ControlBytesBecomeEscapes) {
    EXPECT_EQ(visibleText("R\x1b]0;TITLE\x07"), "R\\x1B]0;TITLE\\x07");
    EXPECT_EQ(visibleText("tab\there\x7f"), "tab\\x09here\\x7F");
    EXPECT_EQ(visibleText("plain \\ text \xe9"), "plain \\ text \xe9");
}

}  // namespace
}  // namespace tavilkora
