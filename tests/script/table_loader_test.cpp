/*
 * Checks how the text of a script table becomes a filled ScriptTables and which warnings come out
 * on the way. Most tests compose a table row by row with TableBuilder, hand its text to the load
 * helper, then look at counts, records (numbered from 1) and warnings. A "#" line sets the columns
 * that cut the rows after it, and the line that ends a section of records is dropped, so the order
 * of rows in a test matters. Later tests turn to the "7" letter lines, to single code lists and
 * fields, and to numbers spoiled one at a time.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "script/script_tables.h"
#include "tests/support/fixture_tables.h"
#include "tests/support/table_builder.h"

namespace tavilkora {
namespace {

using testing::TableBuilder;

class RecordingLog : public LogSink {
  public:
    // Mode 1 starts the log afresh, so lines holds what was written since the last such call. The
    // text is copied because a string_view does not own its characters.
    void writeLog(int mode, std::string_view text) override {
        if (mode == 1) lines.clear();
        lines.emplace_back(text);
    }
    std::vector<std::string> lines;
};

// The tables come from the caller, so a test can load twice into the same object and see what the
// second load leaves in place.
TableLoadResult load(ScriptTables& t, const std::string& text, LogSink* log = nullptr) {
    return loadScriptTableText(t, text, log);
}

TEST(LoadScriptTable, fixtureFillsEveryTableAndLogsEachSection) {
    ScriptTables t;
    RecordingLog log;
    TableLoadResult r = load(t, testing::fixtureTable(), &log);
    ASSERT_TRUE(r.ok);
    // The streamed text is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(r.warnings.empty()) << r.warnings.front();
    EXPECT_EQ(t.classString(kConsonantLetters), "kgtTrsyhv");
    EXPECT_EQ(t.classString(kVowelLetters), "aeiouq");
    EXPECT_EQ(t.periodCode, '|');
    EXPECT_EQ(t.extraCode, '\0');
    EXPECT_EQ(t.classString(kMapKeys), "?-");
    EXPECT_EQ(t.classString(kMapCodes), "!~");
    // Two letter classes plus the keys and the codes of one character map make four strings.
    EXPECT_EQ(t.classStringCount, 4);
    EXPECT_EQ(t.specialCount, 1);
    EXPECT_EQ(t.escapeCount, 3);
    EXPECT_EQ(t.consonantCount, 11);
    EXPECT_EQ(t.vowelCount, 10);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"tempcount 4", "spCount 1", "esccount 3",
                                                   "conscount 11", "vowelCcount 10"}));

    // Entry 1 has a step of 2, hence 1 + 2 = 3: entries 1 and 2 form one group and the next begins
    // at 3.
    const ConsonantEntry& kh = t.consonant(1);
    EXPECT_EQ(kh.key, "kh");
    EXPECT_EQ(kh.keyLength, 2);
    EXPECT_EQ(kh.nextGroup, 3);  // own number plus the group step
    EXPECT_EQ(kh.fullForm, "X");
    EXPECT_EQ(kh.halfForm, "x");
    EXPECT_EQ(t.consonant(2).nextGroup, 2);  // no step written: only group heads are consulted

    const VowelEntry& o = t.vowel(5);
    EXPECT_EQ(o.key, "o");
    EXPECT_EQ(o.signForm, "()");
    EXPECT_EQ(o.placement, SignPlacement::Split);
    EXPECT_EQ(t.escape(1).value, "ks");
    EXPECT_EQ(t.escape(1).kind, EscapeKind::ConsonantText);
    EXPECT_EQ(t.special(1).codes, "%");
}

// The placement and kind columns are numbers, rounded half to even like every number of a table;
// a number with no meaning of its own writes no sign, or makes the escape write glyph codes.
TEST(LoadScriptTable, placementAndKindNumbersBecomeWhatTheConversionDoes) {
    // Each number is tried twice, once as the kind of an escape and once as the placement of a
    // vowel, so one row states both meanings.
    struct Case {
        const char* number;
        SignPlacement placement;
        EscapeKind kind;
    };
    // The halves show the rounding: 0.5 goes down to 0, 1.5 up to 2 and 2.5 down to 2. Text that
    // is no number, and an empty field, count as 0.
    const Case cases[] = {
        {"0", SignPlacement::After, EscapeKind::GlyphCodes},
        {"1", SignPlacement::Before, EscapeKind::ConsonantText},
        {"2", SignPlacement::Split, EscapeKind::VowelText},
        {"3", SignPlacement::NotWritten, EscapeKind::GlyphCodes},
        {"-1", SignPlacement::NotWritten, EscapeKind::GlyphCodes},
        {"0.5", SignPlacement::After, EscapeKind::GlyphCodes},
        {"1.5", SignPlacement::Split, EscapeKind::VowelText},
        {"2.5", SignPlacement::Split, EscapeKind::VowelText},
        {"x", SignPlacement::After, EscapeKind::GlyphCodes},
        {"", SignPlacement::After, EscapeKind::GlyphCodes},
    };
    TableBuilder b("F:Guj");
    b.layout({3, 9, 13});
    // The running letter gives distinct keys, "&a;" to "&j;" here and "a" to "j" below, in the
    // order of the cases, so record n belongs to cases[n - 1].
    char key = 'a';
    for (const Case& c : cases) b.row({"4", std::string("&") + key++ + ";", "65", c.number});
    // This line ends the escapes and is used up doing so. Without it the layout line below would
    // be the one dropped, and the vowels would be cut by the escapes' columns.
    b.add("'");
    b.layout({3, 6, 9, 13, 17});
    key = 'a';
    for (const Case& c : cases) b.row({"6", std::string(1, key++), "1", "65", "66", c.number});
    b.add("'");
    ScriptTables t;
    ASSERT_TRUE(load(t, b.text()).ok);
    ASSERT_EQ(t.escapeCount, static_cast<int>(std::size(cases)));
    ASSERT_EQ(t.vowelCount, static_cast<int>(std::size(cases)));
    for (int n = 1; n <= t.vowelCount; ++n) {
        const Case& c = cases[n - 1];
        EXPECT_EQ(t.vowel(n).placement, c.placement) << "placement \"" << c.number << '"';
        EXPECT_EQ(t.escape(n).kind, c.kind) << "kind \"" << c.number << '"';
    }
}

TEST(LoadScriptTable, lineAfterASectionIsConsumedUnread) {
    // The layout line right after the specials is lost, so the escape below is still cut by the
    // specials' layout: its kind column does not exist there and its value runs to the end.
    TableBuilder b("F:Guj");
    b.layout({3, 8});
    b.row({"3", "ka", "65"});
    b.add("#  |     |   |");
    // Under the specials' layout the third field runs from its start to the end of the line, so
    // value and kind are read together as "66   1".
    b.row({"4", "&x;", "66   1"});
    b.row({"4", "&y;", "67"});
    b.add("");
    ScriptTables t;
    ASSERT_TRUE(load(t, b.text()).ok);
    EXPECT_EQ(t.specialCount, 1);
    // Three columns are those of the specials' layout; the lost line would have made four.
    EXPECT_EQ(t.columnCount, 3);
    ASSERT_EQ(t.escapeCount, 2);
    EXPECT_EQ(t.escape(1).value, "");  // "66   1" read as a number is 661: outside 0-255
    EXPECT_EQ(t.escape(1).kind, EscapeKind::GlyphCodes);
}

// The "&a;" row ends the specials and is dropped as the line after a section. Reading of the
// escapes therefore begins with "&b;", which becomes record 1.
TEST(LoadScriptTable, sectionFollowedDirectlyByAnotherLosesThatRecord) {
    TableBuilder b("F:Guj");
    b.layout({3, 8, 12});
    b.row({"3", "ka", "65"});
    b.row({"4", "&a;", "66", "0"});
    b.row({"4", "&b;", "67", "0"});
    b.add("'");
    ScriptTables t;
    ASSERT_TRUE(load(t, b.text()).ok);
    EXPECT_EQ(t.specialCount, 1);
    ASSERT_EQ(t.escapeCount, 1);
    EXPECT_EQ(t.escape(1).key, "&b;");
}

// Once the "1" line is met, the next three lines are taken by position as vowel letters, full stop
// and extra code, whatever their first field says. The fifth row is an ordinary line again, here a
// comment.
TEST(LoadScriptTable, headerTakesFourLinesWhateverTheyHold) {
    TableBuilder b("F:Guj");
    b.layout({3});
    b.row({"1", "kg"});
    b.row({"5", "ai"});  // would be a consonant record anywhere else
    b.row({"#", "46"});  // would be a layout line
    b.row({"'", "7"});   // would be a comment
    b.row({"'", "not read"});
    ScriptTables t;
    ASSERT_TRUE(load(t, b.text()).ok);
    EXPECT_EQ(t.classString(kVowelLetters), "ai");
    EXPECT_EQ(t.periodCode, '.');
    EXPECT_EQ(t.extraCode, '\x07');
    EXPECT_EQ(t.consonantCount, 0);
    // Still the two columns of layout({3}): the "#" row inside the header was read for its code 46
    // and did not change the layout.
    EXPECT_EQ(t.columnCount, 2);
}

TEST(LoadScriptTable, fieldsKeepLeadingBlanksAndLoseTrailingOnes) {
    TableBuilder b("F:Guj");
    b.layout({3, 8, 12});
    b.row({"4", "&a;  ", "65", "0"});
    b.row({"4", " &b;", "66", "0"});
    b.add("'");
    ScriptTables t;
    ASSERT_TRUE(load(t, b.text()).ok);
    EXPECT_EQ(t.escape(1).key, "&a;");
    EXPECT_EQ(t.escape(2).key, " &b;");
    // The kept leading blank counts in the length: one blank plus the three characters of "&b;".
    EXPECT_EQ(t.escape(2).keyLength, 4);
}

TEST(LoadScriptTable, emptyFullStopFieldGivesCodeZero) {
    TableBuilder b("F:Guj");
    b.layout({3});
    b.row({"1", "k"});
    b.row({"", "a"});
    b.row({"", ""});
    b.row({"", "65"});
    ScriptTables t;
    // A value set beforehand shows that the empty field overwrites the code with zero and does not
    // leave the old one standing.
    t.periodCode = 'x';
    ASSERT_TRUE(load(t, b.text()).ok);
    EXPECT_EQ(t.periodCode, '\0');
    EXPECT_EQ(t.extraCode, 'A');
}

// A section that is present writes its records from entry 1 and sets its own count; the specials
// and consonants, absent from the second file, stay as the first load left them.
TEST(LoadScriptTable, aNewLoadKeepsTablesWhoseSectionIsAbsent) {
    ScriptTables t;
    ASSERT_TRUE(load(t, testing::fixtureTable()).ok);
    TableBuilder b("G:Guj");
    b.layout({3, 8, 12});
    b.row({"4", "&z;", "90", "0"});
    b.add("'");
    ASSERT_TRUE(load(t, b.text()).ok);
    EXPECT_EQ(t.specialCount, 1);
    EXPECT_EQ(t.special(1).key, "ga");
    EXPECT_EQ(t.escapeCount, 1);
    EXPECT_EQ(t.escape(1).key, "&z;");
    // Old entries survive past the count, so code that walks a table must stop at the count and
    // not at the first empty entry.
    EXPECT_EQ(t.escape(2).key, "&aa;");  // beyond the new count, left as it was
    EXPECT_EQ(t.consonantCount, 11);
}

// Each map takes two slots, keys then codes: "?" goes to 3 and 4, "!" to 5 and 6. The "-" map
// finds no slot left and is answered with one warning.
TEST(LoadScriptTable, twoCharacterMapsFillSlotsThreeToSixAndAThirdIsIgnored) {
    TableBuilder b("F:Guj");
    b.layout({3});
    b.row({"1", "k"});
    b.row({"", "a"});
    b.row({"", "46"});
    b.row({"", "0"});
    b.layout({3, 6});
    for (const char* key : {"?", "!", "-"}) {
        b.row({"2", key, "65"});
        // Ends the map after a single record, so that the next "2" row opens a new map and does
        // not extend this one.
        b.add("'");
    }
    ScriptTables t;
    TableLoadResult r = load(t, b.text());
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(t.classString(kMapKeys), "?");
    EXPECT_EQ(t.classString(5), "!");
    EXPECT_EQ(t.classString(6), "A");
    EXPECT_EQ(t.classString(7), "");
    EXPECT_EQ(t.classStringCount, 6);
    ASSERT_EQ(r.warnings.size(), 1u);
    EXPECT_NE(r.warnings[0].find("character-map"), std::string::npos);
}

// No closing line follows the second record, so the count has to be settled when the text runs
// out.
TEST(LoadScriptTable, unfinishedSectionAtEndOfFileKeepsItsRecords) {
    TableBuilder b("F:Guj");
    b.layout({3, 6, 9, 13});
    b.row({"5", "k", "1", "75", "107"});
    b.row({"5", "g", "1", "71", "103"});
    ScriptTables t;
    ASSERT_TRUE(load(t, b.text()).ok);
    EXPECT_EQ(t.consonantCount, 2);
}

TEST(LoadScriptTable, acceptsLineFeedAndCarriageReturnLineEnds) {
    std::string text = testing::fixtureTable();
    std::string lf;
    // Dropping the carriage returns gives the same table with bare line feeds, so both loads must
    // agree down to the last vowel.
    for (char c : text)
        if (c != '\r') lf += c;
    ScriptTables crlf, unix;
    ASSERT_TRUE(load(crlf, text).ok);
    ASSERT_TRUE(load(unix, lf).ok);
    EXPECT_EQ(unix.consonantCount, crlf.consonantCount);
    EXPECT_EQ(unix.vowel(10).signForm, crlf.vowel(10).signForm);
}

// Malformed files never crash, loop or read out of bounds; each problem is reported and
// handled the way the warning says.
TEST(LoadScriptTable, tooManyRecordsAreCutAtTheTableCapacity) {
    // Five records too many still bring a single warning, and the records kept are the first ones,
    // so the last kept key carries the capacity as its number.
    TableBuilder b("F:Guj");
    b.layout({3, 9, 13});
    for (int n = 1; n <= kEscapeCapacity + 5; ++n)
        b.row({"4", "&e" + std::to_string(n) + ";", "65", "0"});
    b.add("'");
    b.layout({3, 6, 9, 13});
    b.row({"5", "k", "1", "75", "107"});
    b.add("'");
    ScriptTables t;
    TableLoadResult r = load(t, b.text());
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(t.escapeCount, kEscapeCapacity);
    EXPECT_EQ(t.escape(kEscapeCapacity).key, "&e" + std::to_string(kEscapeCapacity) + ";");
    EXPECT_EQ(t.consonantCount, 1);  // the sections after the overflow are still read
    ASSERT_EQ(r.warnings.size(), 1u);
    EXPECT_NE(
        r.warnings[0].find("more than " + std::to_string(kEscapeCapacity) + " escape records"),
        std::string::npos);
}

// A table with `counts` records in each of the sections 3 to 6, every key distinct and every
// group one record long.
std::string tableWithRecords(int specials, int escapes, int consonants, int vowels) {
    TableBuilder b("F:Guj");
    b.layout({3, 9, 13, 17, 21});
    auto key = [](const char* prefix, int n) { return prefix + std::to_string(n); };
    for (int n = 1; n <= specials; ++n) b.row({"3", key("s", n), "65"});
    b.add("'");
    for (int n = 1; n <= escapes; ++n) b.row({"4", "&" + key("e", n) + ";", "66", "0"});
    b.add("'");
    for (int n = 1; n <= consonants; ++n) b.row({"5", key("k", n), "1", "67", "68"});
    b.add("'");
    for (int n = 1; n <= vowels; ++n) b.row({"6", key("a", n), "1", "69", "70", "0"});
    b.add("'");
    return b.text();
}

// The capacities grew so that full ITRANS tables fit; what loaded before loads the same.
TEST(LoadScriptTable, aTableAtTheFormerLimitsLoadsWhole) {
    ScriptTables t;
    TableLoadResult r = load(t, tableWithRecords(12, 20, 110, 60));
    ASSERT_TRUE(r.ok);
    EXPECT_TRUE(r.warnings.empty());
    EXPECT_EQ(t.specialCount, 12);
    EXPECT_EQ(t.escapeCount, 20);
    EXPECT_EQ(t.consonantCount, 110);
    EXPECT_EQ(t.vowelCount, 60);
    EXPECT_EQ(t.consonant(110).key, "k110");
    EXPECT_EQ(t.vowel(60).key, "a60");
}

TEST(LoadScriptTable, pastTheLimitsEachSectionWarnsOnceAndKeepsItsFirstRecords) {
    // The sections overflow by different amounts, 1 to 4, so that one section's count or limit
    // cannot pass for another's.
    ScriptTables t;
    TableLoadResult r = load(t, tableWithRecords(kSpecialCapacity + 1, kEscapeCapacity + 2,
                                                 kConsonantCapacity + 3, kVowelCapacity + 4));
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(t.specialCount, kSpecialCapacity);
    EXPECT_EQ(t.escapeCount, kEscapeCapacity);
    EXPECT_EQ(t.consonantCount, kConsonantCapacity);
    EXPECT_EQ(t.vowelCount, kVowelCapacity);
    EXPECT_EQ(t.vowel(kVowelCapacity).key, "a" + std::to_string(kVowelCapacity));
    ASSERT_EQ(r.warnings.size(), 4u);
    const std::pair<int, const char*> sections[] = {{kSpecialCapacity, "special"},
                                                    {kEscapeCapacity, "escape"},
                                                    {kConsonantCapacity, "consonant"},
                                                    {kVowelCapacity, "vowel"}};
    // Warnings come in the order of the sections in the file, so warning k belongs to sections[k].
    for (std::size_t k = 0; k < 4; ++k)
        EXPECT_NE(r.warnings[k].find("more than " + std::to_string(sections[k].first) + " " +
                                     sections[k].second + " records"),
                  std::string::npos)
            << r.warnings[k];
    // The first record past the limit is named by its line: one per record before it, plus
    // the first line and the layout line.
    EXPECT_EQ(r.warnings[0].rfind("line " + std::to_string(kSpecialCapacity + 3) + ":", 0), 0u)
        << r.warnings[0];
}

// The "7" lines: the fold list and the join characters.
TableBuilder withLetterLines(std::initializer_list<std::pair<const char*, const char*>> lines) {
    TableBuilder b("F:Guj");
    b.layout({3});
    b.row({"1", "kh"});
    b.row({"", "a"});
    b.row({"", "46"});
    b.row({"", "0"});
    b.layout({3, 8});
    for (const auto& [name, value] : lines) b.row({"7", name, value});
    b.layout({3, 6, 9, 13});
    b.row({"5", "k", "1", "75", "107"});
    b.add("'");
    return b;
}

// Without a fold line, M becomes m and both W and w become v, while G and k map to themselves.
// foldTo is thus filled even if the file says nothing.
TEST(LetterLines, withoutThemTheDefaultFoldAndNoJoin) {
    ScriptTables t;
    TableLoadResult r = load(t, withLetterLines({}).text());
    ASSERT_TRUE(r.ok);
    EXPECT_FALSE(t.foldDeclared);
    EXPECT_FALSE(t.joinDeclared);
    EXPECT_EQ(t.foldTo['M'], 'm');
    EXPECT_EQ(t.foldTo['W'], 'v');
    EXPECT_EQ(t.foldTo['w'], 'v');
    EXPECT_EQ(t.foldTo['G'], 'G');
    EXPECT_EQ(t.foldTo['k'], 'k');
}

// A fold line replaces the default as a whole: M and W, folded by default, now stay as they are
// because "KGw" does not name them. A named w still goes to v, not to a small letter of its own.
TEST(LetterLines, aFoldLineFoldsOnlyItsLettersAndTheNextLineIsRead) {
    ScriptTables t;
    // The consonant section follows the fold line directly: unlike after a section of
    // records, no line is dropped, as a loader that predates the lines skips them one by one.
    TableLoadResult r = load(t, withLetterLines({{"fold", "KGw"}, {"join", ".~"}}).text());
    ASSERT_TRUE(r.ok);
    EXPECT_TRUE(r.warnings.empty());
    EXPECT_EQ(t.foldLetters, "KGw");
    EXPECT_EQ(t.foldTo['K'], 'k');
    EXPECT_EQ(t.foldTo['G'], 'g');
    EXPECT_EQ(t.foldTo['w'], 'v');
    EXPECT_EQ(t.foldTo['M'], 'M');
    EXPECT_EQ(t.foldTo['W'], 'W');
    EXPECT_EQ(t.joinChars, ".~");
    EXPECT_EQ(t.consonantCount, 1);
}

// The letter lines are put into the fixture text ahead of its character map. Equal strings, counts
// and last vowel then show that the sections after them were neither shifted nor lost.
TEST(LetterLines, aTableReadsTheSameWithAndWithoutThemApartFromTheirOwnFields) {
    ScriptTables with, without;
    ASSERT_TRUE(load(with, testing::fixtureTable()).ok);
    std::string text = testing::fixtureTable();
    const std::string marker = "' character map\r\n";
    // The marker must occur in the fixture: otherwise find gives npos and insert throws
    // std::out_of_range.
    text.insert(text.find(marker), "#  |   |\r\n7  fold   K\r\n7  join   ~\r\n");
    ASSERT_TRUE(load(without, testing::fixtureTable()).ok);
    ASSERT_TRUE(load(with, text).ok);
    EXPECT_TRUE(with.foldDeclared);
    EXPECT_EQ(with.classStrings, without.classStrings);
    EXPECT_EQ(with.specialCount, without.specialCount);
    EXPECT_EQ(with.escapeCount, without.escapeCount);
    EXPECT_EQ(with.consonantCount, without.consonantCount);
    EXPECT_EQ(with.vowelCount, without.vowelCount);
    EXPECT_EQ(with.vowel(with.vowelCount).key, without.vowel(without.vowelCount).key);
}

struct MalformedLetters {
    const char* name;
    const char* value;
    const char* warning;  // part of the one warning
    const char* folded;   // foldLetters after the load
};

// GoogleTest finds this overload by argument type and uses it to show a failing case as its name
// and value instead of raw bytes.
void PrintTo(const MalformedLetters& c, std::ostream* os) {
    *os << c.name << " " << c.value;
}

class MalformedLetterLine : public ::testing::TestWithParam<MalformedLetters> {};

TEST_P(MalformedLetterLine, isReportedWithItsLineAndHandledAsTheWarningSays) {
    const MalformedLetters& c = GetParam();
    ScriptTables t;
    TableLoadResult r = load(t, withLetterLines({{c.name, c.value}}).text());
    ASSERT_TRUE(r.ok);
    ASSERT_EQ(r.warnings.size(), 1u);
    // rfind with position 0 can match only at the start, so this asks whether the warning begins
    // with the line number.
    EXPECT_EQ(r.warnings[0].rfind("line 8: ", 0), 0u) << r.warnings[0];
    EXPECT_NE(r.warnings[0].find(c.warning), std::string::npos) << r.warnings[0];
    EXPECT_EQ(t.foldLetters, c.folded);
    EXPECT_EQ(t.consonantCount, 1);
}

// A letter that cannot fold is skipped and the rest of its line is kept: "K1M" leaves "KM". A line
// with an unknown name changes nothing, hence the empty fold list for "folds".
INSTANTIATE_TEST_SUITE_P(
    LoadScriptTable, MalformedLetterLine,
    ::testing::Values(MalformedLetters{"fold", "K1M", "'1' cannot fold", "KM"},
                      MalformedLetters{"fold", "Kk", "'k' cannot fold", "K"},
                      MalformedLetters{"folds", "K", "neither fold nor join", ""},
                      MalformedLetters{"join", "", "a join line with no characters", ""}));

// The two lines are not merged: after "K" and then "M", K maps to itself again and only M is in
// the list.
TEST(LetterLines, aSecondFoldLineReplacesTheFirst) {
    ScriptTables t;
    TableLoadResult r = load(t, withLetterLines({{"fold", "K"}, {"fold", "M"}}).text());
    ASSERT_EQ(r.warnings.size(), 1u);
    EXPECT_NE(r.warnings[0].find("second fold line"), std::string::npos);
    EXPECT_EQ(t.foldLetters, "M");
    EXPECT_EQ(t.foldTo['K'], 'K');
}

// A load without the lines forgets those of an earlier load: the fold is the file's.
TEST(LetterLines, aLaterLoadWithoutThemGoesBackToTheDefault) {
    ScriptTables t;
    ASSERT_TRUE(load(t, withLetterLines({{"fold", "K"}, {"join", "~"}}).text()).ok);
    ASSERT_TRUE(load(t, withLetterLines({}).text()).ok);
    EXPECT_FALSE(t.foldDeclared);
    EXPECT_FALSE(t.joinDeclared);
    EXPECT_EQ(t.foldTo['M'], 'm');
}

// Under a join line, keys of two or more characters that hold a join character not of their
// own letters are read whole; r-forms of vowels and one-character keys never are.
TEST(LetterLines, joinMarksTheKeysReadWhole) {
    TableBuilder b("F:Guj");
    b.layout({3});
    b.row({"1", "kjnr"});
    b.row({"", "ai~"});
    b.row({"", "46"});
    b.row({"", "0"});
    b.layout({3, 8});
    b.row({"7", "join", ".~^"});
    b.layout({3, 9, 13, 17, 21});
    b.row({"5", "j~n", "2", "71", "103"});
    b.row({"5", "j", "1", "74", "106"});
    b.row({"5", "r", "1", "82", "114"});
    b.add("'");
    b.row({"6", ".h", "1", "95", "95", "0"});
    b.row({"6", "a.i", "3", "65", "73", "0"});
    b.row({"6", "ai~", "2", "65", "73", "0"});
    b.row({"6", "a", "1", "65", "0", "0"});
    b.row({"6", "~", "1", "126", "126", "0"});
    b.row({"6", "^", "1", "0", "0", "0"});
    b.row({"6", "ra.i", "1", "82", "82", "0"});
    b.add("'");
    ScriptTables t;
    ASSERT_TRUE(load(t, b.text()).ok);
    EXPECT_EQ(t.wholeConsonants, std::vector<int>{1});
    // The numbers are entries of the vowel table: 2 is "a.i" with three characters, 1 is ".h" with
    // two.
    EXPECT_EQ(t.wholeVowels, (std::vector<int>{2, 1}));  // longest first
    // wholeKeysFrom is indexed by the first character of a whole key: j from "j~n", "." from ".h"
    // and a from "a.i". No whole key begins with ^, r or ~.
    EXPECT_TRUE(t.wholeKeysFrom['j']);
    EXPECT_TRUE(t.wholeKeysFrom['.']);
    EXPECT_TRUE(t.wholeKeysFrom['a']);
    EXPECT_FALSE(t.wholeKeysFrom['^']);
    EXPECT_FALSE(t.wholeKeysFrom['r']);
    EXPECT_FALSE(t.wholeKeysFrom['~']);
}

TEST(LoadScriptTable, moreThanEightColumnsKeepsTheFirstEight) {
    TableBuilder b("F:Guj");
    // Each mark starts a column, the "#" included, so this line asks for eleven.
    b.add("# a b c d e f g h i j");
    ScriptTables t;
    TableLoadResult r = load(t, b.text());
    EXPECT_EQ(t.columnCount, kMaxColumns);
    // Starts are counted from 1 and lie two apart: "#" at 1, a at 3, and so on to g, the eighth,
    // at 15.
    EXPECT_EQ(t.columnStarts[8], 15);
    ASSERT_EQ(r.warnings.size(), 1u);
}

// With no "#" line there are no columns to cut by, so the key is empty and the step reads as 0.
// The record is counted all the same.
TEST(LoadScriptTable, recordBeforeAnyLayoutHasEmptyFields) {
    ScriptTables t;
    TableLoadResult r = load(t, "F:Guj\r\n5k    1   75\r\n'\r\n");
    ASSERT_TRUE(r.ok);
    ASSERT_EQ(t.consonantCount, 1);
    EXPECT_EQ(t.consonant(1).key, "");
    EXPECT_EQ(r.warnings.size(), 2u);  // no layout, and a group step of 0
}

// One fault is placed in each of three sections, so the warnings can be checked in file order. The
// code 256 is left out while its neighbours 65 and 66 still give "AB".
TEST(LoadScriptTable, reportsCodesOutOfRangeEmptySpecialKeysAndStuckGroupSteps) {
    TableBuilder b("F:Guj");
    b.layout({3, 8, 20});
    b.row({"3", "", "65"});
    b.add("'");
    b.row({"4", "&a;", "65+256+66", "0"});
    b.add("'");
    b.layout({3, 6, 9, 13});
    // A step of 0 would make the next group the record itself, so a walk from group to group would
    // stay on the spot.
    b.row({"5", "k", "0", "75", "107"});
    b.add("'");
    ScriptTables t;
    TableLoadResult r = load(t, b.text());
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(t.escape(1).value, "AB");
    ASSERT_EQ(r.warnings.size(), 3u);
    EXPECT_NE(r.warnings[0].find("empty special key"), std::string::npos);
    EXPECT_NE(r.warnings[1].find("outside 0-255"), std::string::npos);
    EXPECT_NE(r.warnings[2].find("does not move forward"), std::string::npos);
    EXPECT_EQ(r.warnings[0].rfind("line 3: ", 0), 0u);
}

TEST(LoadScriptTable, fileThatCannotBeOpenedIsAnErrorNamingIt) {
    ScriptTables t;
    // A count set by hand shows that a failed load leaves the tables as they were.
    t.consonantCount = 7;
    auto missing = std::filesystem::temp_directory_path() / "no-such-folder" / "x.fi";
    TableLoadResult r = loadScriptTable(t, missing, nullptr);
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.error.find(missing.string()), std::string::npos);
    EXPECT_NE(r.error.find("No such file"), std::string::npos);
    EXPECT_EQ(t.consonantCount, 7);

    // A folder exists and on some systems can even be opened as a stream, so it needs an error of
    // its own that says what the path is.
    TableLoadResult dir = loadScriptTable(t, std::filesystem::temp_directory_path(), nullptr);
    EXPECT_FALSE(dir.ok);
    EXPECT_NE(dir.error.find("folder"), std::string::npos);
}

TEST(LoadScriptTable, readsAFileFromDisk) {
    auto path = std::filesystem::temp_directory_path() / "tavilkora-loader-test.fi";
    {
        // The block closes the stream, and so flushes it, before the file is loaded.
        std::ofstream out(path, std::ios::binary);
        out << testing::fixtureTable();
    }
    ScriptTables t;
    TableLoadResult r = loadScriptTable(t, path, nullptr);
    // The file is removed before the checks, since a failing ASSERT leaves the test at once and
    // would leave it behind.
    std::filesystem::remove(path);
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(t.vowelCount, 10);
}

struct CodeListCase {
    const char* name;
    const char* text;
    // A std::string and not a C string, because some results begin with code zero; they are built
    // with an explicit length of 2 to keep it.
    std::string codes;
};

void PrintTo(const CodeListCase& c, std::ostream* os) {
    *os << '"' << c.text << '"';
}

class DecodeCodeList : public ::testing::TestWithParam<CodeListCase> {};

TEST_P(DecodeCodeList, givesTheCharacters) {
    EXPECT_EQ(decodeCodeList(GetParam().text), GetParam().codes);
}

// A zero at the end is dropped but one at the front is kept: "65+0" gives one character, "0+65"
// two. Halves go to the even neighbour, so 64.5 gives 64 and 65.5 gives 66.
INSTANTIATE_TEST_SUITE_P(
    Cases, DecodeCodeList,
    ::testing::Values(CodeListCase{"empty", "", ""}, CodeListCase{"zero", "0", ""},
                      CodeListCase{"blanks", "   ", ""}, CodeListCase{"one", "65", "A"},
                      CodeListCase{"trailingZeroIsDropped", "65+0", "A"},
                      CodeListCase{"leadingZeroIsKept", "0+65", std::string("\0A", 2)},
                      CodeListCase{"two", "65+66", "AB"},
                      CodeListCase{"emptyBeforePlusIsCodeZero", "+65", std::string("\0A", 2)},
                      CodeListCase{"halfRoundsToEvenDown", "64.5", "@"},
                      CodeListCase{"halfRoundsToEvenUp", "65.5", "B"},
                      CodeListCase{"highCode", "255", "\xff"},
                      CodeListCase{"outOfRangeLeftOut", "65+300+66", "AB"},
                      CodeListCase{"negativeLeftOut", "-1+65", "A"}),
    [](const auto& row) { return std::string(row.param.name); });

// The layout line starts columns at 1, 4 and 8, so "5  ab  12" is cut into "5", "ab  " and "12"
// and then loses its trailing blanks. A line too short for the field, a column past the layout and
// column 0 all give an empty field.
TEST(TableField, cutsByTheLayoutInForce) {
    ScriptTables t;
    ASSERT_TRUE(load(t, "F:x\r\n#  |   |\r\n").ok);
    EXPECT_EQ(tableField(t, "5  ab  12", 1), "5");
    EXPECT_EQ(tableField(t, "5  ab  12", 2), "ab");
    EXPECT_EQ(tableField(t, "5  ab  12  ", 3), "12");
    EXPECT_EQ(tableField(t, "5  ab", 3), "");
    EXPECT_EQ(tableField(t, "5  ab", 4), "");
    EXPECT_EQ(tableField(t, "5", 0), "");
}

}  // namespace
}  // namespace tavilkora

namespace tavilkora {
namespace {

// One of each numeric field, so that a case can spoil one: the full stop's code, a map code, an
// escape kind, a consonant's group step and full form, and a vowel's placement.
struct NumberFields {
    // The defaults load without a warning, so a warning in a test comes from the field that the
    // test has spoiled.
    std::string fullStop = "46";
    std::string mapCode = "33";
    std::string escapeKind = "0";
    std::string groupStep = "1";
    std::string fullForm = "75";
    std::string placement = "1";
};

// The expected warnings name lines of this text: full stop on 5, map on 8, escape on 11, consonant
// on 14, vowel on 17. Adding or removing a row here means renumbering them.
std::string tableWith(const NumberFields& f) {
    TableBuilder b("F:Guj");
    b.layout({3});
    b.row({"1", "k"});
    b.row({"", "i"});
    b.row({"", f.fullStop});
    b.row({"", "0"});
    b.layout({3, 8});
    b.row({"2", "?", f.mapCode});
    b.add("'");
    b.layout({3, 8, 16});
    b.row({"4", "&o;", "79", f.escapeKind});
    b.add("'");
    // The full-form column is wide, from 9 to 20, so that spoiled lists such as "abc+75" fit
    // without running into the half form.
    b.layout({3, 6, 9, 20});
    b.row({"5", "k", f.groupStep, f.fullForm, "107"});
    b.add("'");
    b.layout({3, 6, 9, 13, 17});
    b.row({"6", "i", "1", "73", "105", f.placement});
    b.add("'");
    return b.text();
}

struct BadNumberCase {
    const char* name;
    NumberFields fields;
    const char* warning;  // the one warning, with its line
};

class BadNumber : public ::testing::TestWithParam<BadNumberCase> {};

TEST_P(BadNumber, IsWarnedWithItsLine) {
    ScriptTables t;
    const TableLoadResult r = load(t, tableWith(GetParam().fields));
    ASSERT_TRUE(r.ok);
    // Comparing the whole list checks the wording and also that nothing else was reported.
    EXPECT_EQ(r.warnings, std::vector<std::string>{GetParam().warning});
    // recordsLeftOut counts records that found no room. A record ignored for its bad map code is
    // not among them.
    EXPECT_EQ(r.recordsLeftOut, 0);
}

// The pointer to member picks the one field to spoil; the others keep their valid defaults.
NumberFields with(std::string NumberFields::*field, std::string value) {
    NumberFields f;
    f.*field = std::move(value);
    return f;
}

// Text that starts with a number is used up to where it stops being one ("75x" is read as 75);
// anything else is no number, including "nan" and "inf", which C library parsers accept. In a list
// just the faulty piece is named: "abc", not "abc+75".
INSTANTIATE_TEST_SUITE_P(
    Fields, BadNumber,
    ::testing::Values(
        BadNumberCase{"CodeNan", with(&NumberFields::fullForm, "nan"),
                      "line 14: code \"nan\" is no number; left out"},
        BadNumberCase{"CodeWordBeforeAPlus", with(&NumberFields::fullForm, "abc+75"),
                      "line 14: code \"abc\" is no number; left out"},
        BadNumberCase{"CodeWithLettersAfter", with(&NumberFields::fullForm, "75x"),
                      "line 14: code \"75x\" is read as 75"},
        BadNumberCase{"FullStop", with(&NumberFields::fullStop, "dot"),
                      "line 5: code \"dot\" is no number; code 0 is used"},
        BadNumberCase{"MapCode", with(&NumberFields::mapCode, "abc"),
                      "line 8: character-map code \"abc\" for \"?\" is no number; the record is "
                      "ignored"},
        BadNumberCase{"EscapeKind", with(&NumberFields::escapeKind, "one"),
                      "line 11: escape kind \"one\" is no number; 0 is used"},
        BadNumberCase{"GroupStep", with(&NumberFields::groupStep, "1a"),
                      "line 14: group step \"1a\" is read as 1"},
        BadNumberCase{"Placement", with(&NumberFields::placement, "inf"),
                      "line 17: sign placement \"inf\" is no number; 0 is used"}),
    [](const auto& row) { return std::string(row.param.name); });

// What a number that is no code writes: nothing, never code 0; a key of the map without a
// usable code is no key at all, so that typing it is told.
TEST(BadNumber, IsLeftOutRatherThanWrittenAsCodeZero) {
    ScriptTables t;
    ASSERT_TRUE(load(t, tableWith(with(&NumberFields::fullForm, "nan+75"))).ok);
    EXPECT_EQ(t.consonant(1).fullForm, "K");
    ASSERT_TRUE(load(t, tableWith(with(&NumberFields::fullForm, "abc"))).ok);
    EXPECT_EQ(t.consonant(1).fullForm, "");
    ASSERT_TRUE(load(t, tableWith(with(&NumberFields::mapCode, "nan"))).ok);
    // Key and code are dropped together, so the two strings of the map stay in step, position by
    // position.
    EXPECT_EQ(t.classString(kMapKeys), "");
    EXPECT_EQ(t.classString(kMapCodes), "");
    ASSERT_TRUE(load(t, tableWith(with(&NumberFields::fullForm, "75x"))).ok);
    EXPECT_EQ(t.consonant(1).fullForm, "K");
}

// The leniency stored tables rely on stays quiet: blanks inside a number, a fraction rounded,
// empty fields.
TEST(BadNumber, BlanksFractionsAndEmptyFieldsAreNoProblem) {
    NumberFields f;
    // Blanks inside and around a number are skipped, so this reads as 75 and 65, which are "K" and
    // "A".
    f.fullForm = "7 5+ 65";
    f.groupStep = " 1";
    f.placement = "0.5";
    f.fullStop = "";
    ScriptTables t;
    const TableLoadResult r = load(t, tableWith(f));
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.warnings, std::vector<std::string>{});
    EXPECT_EQ(t.consonant(1).fullForm, "KA");
    EXPECT_EQ(t.vowel(1).placement, SignPlacement::After);
}

TEST(LoadScriptTable, countsTheRecordsPastTheCapacities) {
    ScriptTables t;
    EXPECT_EQ(load(t, tableWithRecords(kSpecialCapacity, kEscapeCapacity, kConsonantCapacity,
                                       kVowelCapacity))
                  .recordsLeftOut,
              0);
    EXPECT_EQ(load(t, tableWithRecords(kSpecialCapacity + 1, kEscapeCapacity + 2,
                                       kConsonantCapacity + 3, kVowelCapacity + 4))
                  .recordsLeftOut,
              10);
    TableBuilder b("F:Guj");
    b.layout({3});
    b.row({"1", "k"});
    b.row({"", "a"});
    b.row({"", "46"});
    b.row({"", "0"});
    b.layout({3, 8});
    // Three maps of two records each: the first two maps fill slots 3 to 6, so both records of the
    // third are counted, although its map as a whole is what finds no room.
    for (int map = 0; map < 3; ++map) {
        b.row({"2", "?", "33"});
        b.row({"2", "!", "34"});
        b.add("'");
    }
    EXPECT_EQ(load(t, b.text()).recordsLeftOut, 2);  // the third map has no slots
}

}  // namespace
}  // namespace tavilkora
