#include "romanise/romaniser.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/table_builder.h"

namespace tavilkora {
namespace {

using testing::TableBuilder;

// A small Gujarati table whose codes are ASCII letters. ક્ષ has two keys of its own, kSh and the
// shorter x, and k followed by Sh writes it too; k and h typed together read as kh (ખ); { and }
// are consonant letters that start no key; ^ closes vowel text; A is aa listed after it.
std::string smallTable() {
    TableBuilder b("Test      :Gujarati romaniser fixture");
    b.add("' letters, full stop, extra code");
    b.layout({5});
    b.row({"1", "kShx{}"});
    b.row({"", "aiA~"});
    b.row({"", "46"});
    b.row({"", "0"});
    b.add("' letter handling");
    b.layout({5, 12});
    b.row({"7", "join", ".^"});
    b.add("' character map");
    b.layout({5, 9});
    b.row({"2", ",", "44"});
    b.row({"2", "0", "48"});
    b.add("' consonants: key, group step, full form, half form");
    b.layout({5, 10, 15, 25});
    b.row({"5", "kSh", "3", "88", "120"});
    b.row({"5", "kh", "2", "70", "102"});
    b.row({"5", "k", "1", "75", "107"});
    b.row({"5", "h", "1", "72", "104"});
    b.row({"5", "Sh", "1", "81", "113"});
    b.row({"5", "x", "1", "88", "120"});
    b.add("' vowels: key, group step, independent form, sign, placement");
    b.layout({5, 10, 15, 25, 35});
    b.row({"6", "^", "1", "0", "0", "0"});
    b.row({"6", ".h", "1", "95", "95", "0"});
    b.row({"6", "ai", "3", "69", "101", "0"});
    b.row({"6", "aa", "", "66", "98", "0"});
    b.row({"6", "a", "", "65", "0", "0"});
    b.row({"6", "i", "1", "73", "105", "1"});
    b.row({"6", "A", "1", "66", "98", "0"});
    b.row({"6", "~", "1", "126", "126", "0"});
    b.add("' end");
    return b.text();
}

constexpr const char* kSmallManifest =
    "code\trole\tunicode\n"
    "75\tletter\t\u0A95\n"
    "107\thalf\t\u0A95\u0ACD\n"
    "70\tletter\t\u0A96\n"
    "102\thalf\t\u0A96\u0ACD\n"
    "72\tletter\t\u0AB9\n"
    "104\thalf\t\u0AB9\u0ACD\n"
    "81\tletter\t\u0AB7\n"
    "113\thalf\t\u0AB7\u0ACD\n"
    "88\tconjunct\t\u0A95\u0ACD\u0AB7\n"
    "120\thalf\t\u0A95\u0ACD\u0AB7\u0ACD\n"
    "65\tletter\t\u0A85\n"
    "66\tletter\t\u0A86\n"
    "69\tletter\t\u0A90\n"
    "73\tletter\t\u0A87\n"
    "98\tsign\t\u25CC\u0ABE\n"
    "101\tsign\t\u25CC\u0AC8\n"
    "105\tprebase\t\u25CC\u0ABF\n"
    "126\tsign\t\u25CC\u0A82\n"
    "95\tsign\t\u25CC\u0ACD\n"
    "48\tdigit\t\u0AE6\n"
    "44\tpunctuation\t,\n"
    "46\tpunctuation\t.\n";

class SmallTableRomaniser : public ::testing::Test {
  protected:
    void SetUp() override {
        const TableLoadResult load = loadScriptTableText(tables_, smallTable(), nullptr);
        ASSERT_TRUE(load.ok) << load.error;
        std::string error;
        auto decoder = GlyphDecoder::fromManifestText(kSmallManifest, error);
        ASSERT_TRUE(decoder) << error;
        decoder_ = std::move(*decoder);
    }

    ScriptTables tables_;
    GlyphDecoder decoder_;
};

struct SpellingCase {
    const char* name;
    const char* unicode;
    const char* romanised;
};

class SmallTableSpelling : public SmallTableRomaniser,
                           public ::testing::WithParamInterface<SpellingCase> {};

TEST_P(SmallTableSpelling, WritesThePlainestKeysThatConvertBack) {
    const Romaniser romaniser(tables_, decoder_);
    const RomaniseResult result = romaniser.romaniseText(std::string(GetParam().unicode));
    EXPECT_EQ(result.romanised, GetParam().romanised);
    EXPECT_TRUE(result.notes.empty());
    EXPECT_EQ(romaniser.convertBack(result.romanised), GetParam().unicode);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SmallTableSpelling,
    ::testing::Values(
        // A cluster by its consonants' keys rather than by a shorter key of its own.
        SpellingCase{"ConjunctByItsConsonantsKeys", "\u0A95\u0ACD\u0AB7", "kSha"},
        SpellingCase{"ConsonantAlone", "\u0AB7\u0ABE", "Shaa"},
        // A doubled vowel rather than its capital, which the table lists after it.
        SpellingCase{"LongVowelDoubled", "\u0A95\u0ABE", "kaa"},
        SpellingCase{"PreBaseSign", "\u0A95\u0ABF", "ki"},
        SpellingCase{"ViramaAtTheEnd", "\u0A95\u0ACD", "k.h"},
        SpellingCase{"AnusvaraAfterTheInherentVowel", "\u0A95\u0A82", "ka~"},
        // k and h would read as kh: the break goes between them, and only there.
        SpellingCase{"BreakWhereTwoKeysWouldJoin", "\u0A95\u0ACD\u0AB9", "k{}ha"},
        SpellingCase{"NoBreakWhereNoneJoins", "\u0A96\u0ACD\u0AB9\u0A95", "khhaka"},
        // The half form before the letter of its ligature, as the decoder reads it back.
        SpellingCase{"BreakWhereAJoinerKeepsALigatureApart", "\u0A95\u0ACD\u200D\u0AB7", "k{}Sha"},
        SpellingCase{"OneLetterForTheJoinedKey", "\u0A96", "kha"},
        // a and i would read as ai: the closer keeps them apart.
        SpellingCase{"CloserBetweenVowels", "\u0A95\u0A87", "ka^i"},
        SpellingCase{"NoCloserForTheJoinedVowel", "\u0A95\u0AC8", "kai"},
        SpellingCase{"ScriptDigitsAsAsciiDigits", "\u0AE6,\u0AE6", "0,0"},
        // Text no key writes passes between marks, silently.
        SpellingCase{"AsciiDigitsPassThrough", "\u0A95 2026", "ka ##2026##"},
        SpellingCase{"LatinWordBesidePunctuation", "Tavilkora, \u0A95.", "##Tavilkora##, ka."},
        SpellingCase{"LineEndsAndBlanksKept", "\u0A95\r\n  \u0A96\n\n\u0A86", "ka\r\n  kha\n\naa"}),
    [](const ::testing::TestParamInfo<SpellingCase>& row) { return row.param.name; });

TEST_F(SmallTableRomaniser, NotesAClusterNoKeyWritesWithItsLineAndColumn) {
    const Romaniser romaniser(tables_, decoder_);
    // ગ has no key; its vowel sign belongs to it.
    const std::string text = "\u0A95\n\u0A95\u0ABE \u0A97\u0ABE\u0A95";
    const RomaniseResult result = romaniser.romaniseText(text);
    EXPECT_EQ(result.romanised, "ka\nkaa ##\u0A97\u0ABE##ka");
    ASSERT_EQ(result.notes.size(), 1u);
    EXPECT_EQ(result.notes[0].line, 2);
    EXPECT_EQ(result.notes[0].column, 4);
    EXPECT_EQ(result.notes[0].text, "\u0A97\u0ABE");
    EXPECT_EQ(result.notes[0].reason, RomaniseNoteReason::NoKey);
    EXPECT_EQ(describeNote(result.notes[0]),
              "line 2, column 4: '\u0A97\u0ABE' has no key in the table");
    EXPECT_EQ(romaniser.convertBack(result.romanised), text);
}

TEST_F(SmallTableRomaniser, KeepsApartWhatCannotFollowTheLettersBeforeIt) {
    const Romaniser romaniser(tables_, decoder_);
    // Each writes alone, but a virama drawn before a vowel reads back with a ZWNJ after it.
    const std::string text = "\u0A95\u0ACD\u0A87";
    const RomaniseResult result = romaniser.romaniseText(text);
    EXPECT_EQ(result.romanised, "k.h##\u0A87##");
    ASSERT_EQ(result.notes.size(), 1u);
    EXPECT_EQ(result.notes[0].column, 3);
    EXPECT_EQ(result.notes[0].reason, RomaniseNoteReason::CannotFollow);
    EXPECT_EQ(describeNote(result.notes[0]),
              "line 1, column 3: '\u0A87' cannot follow the letters before it");
    EXPECT_EQ(romaniser.convertBack(result.romanised), text);
    // With the ZWNJ, as the table writes it, it is all keys.
    EXPECT_EQ(romaniser.romaniseWord(U"\u0A95\u0ACD\u200C\u0A87"), "k.hi");
}

TEST_F(SmallTableRomaniser, LongClustersAreWrittenWithoutTryingEverySplit) {
    const Romaniser romaniser(tables_, decoder_);
    // Sixty consonants in one cluster: the ways to split it grow without end.
    std::u32string cluster;
    for (int i = 0; i < 60; ++i) cluster += U"\u0A95\u0ACD";
    cluster += U"\u0A95";
    EXPECT_EQ(romaniser.romaniseWord(cluster), std::string(61, 'k') + "a");
}

TEST_F(SmallTableRomaniser, NotesMarkupCharactersItKeeps) {
    const Romaniser romaniser(tables_, decoder_);
    const RomaniseResult result = romaniser.romaniseText(std::string("\u0A95 a<b"));
    EXPECT_EQ(result.romanised, "ka ##a<b##");
    ASSERT_EQ(result.notes.size(), 1u);
    EXPECT_EQ(result.notes[0].reason, RomaniseNoteReason::Markup);
    EXPECT_EQ(result.notes[0].column, 4);
}

TEST_F(SmallTableRomaniser, NotesLettersOfAnotherScript) {
    const Romaniser romaniser(tables_, decoder_);
    const RomaniseResult result = romaniser.romaniseText(std::string("\u0A95 \u0915\u093E\u0915"));
    EXPECT_EQ(result.romanised, "ka ##\u0915\u093E\u0915##");
    ASSERT_EQ(result.notes.size(), 1u);
    EXPECT_EQ(result.notes[0].reason, RomaniseNoteReason::OtherScript);
    EXPECT_EQ(result.notes[0].column, 3);
    EXPECT_EQ(romaniser.scriptBlock(), U'\u0A80');
    // The danda is every script's, though it stands in the Devanagari block.
    const RomaniseResult danda = romaniser.romaniseText(std::string("\u0A95\u0964"));
    EXPECT_EQ(danda.romanised, "ka##\u0964##");
    ASSERT_EQ(danda.notes.size(), 1u);
    EXPECT_EQ(danda.notes[0].reason, RomaniseNoteReason::NoKey);
}

TEST_F(SmallTableRomaniser, WordsAndTheirFailures) {
    const Romaniser romaniser(tables_, decoder_);
    EXPECT_EQ(romaniser.romaniseWord(U"\u0A95\u0ACD\u0AB7\u0ABF"), "kShi");
    // A vowel sign with no letter before it is no syllable any key writes.
    EXPECT_EQ(romaniser.romaniseWord(U"\u0ABE\u0A95"), std::nullopt);
    EXPECT_EQ(romaniser.romaniseWord(U"abc"), std::nullopt);
}

}  // namespace
}  // namespace tavilkora
