// The document file: its settings line and its text, whatever line ends and first line it has.
#include "document/document_format.h"

#include <gtest/gtest.h>

#include <string>

namespace tavilkora::testing {
namespace {

// The line that untouched settings give, in file order: width, height, left, right, top, bottom,
// indent, font size, justify flag, with a comma after the last value too. No script word is
// written here, so the flag moves up into ninth place. Several cases below build their files from
// this text, so changing it changes their input as well.
const std::string kDefaultLine = "7,9,0.75,0.25,1,0.5,0.5,16,0,";

TEST(SettingsLine, DefaultsBeforeAnyRunHaveNineFields) {
    EXPECT_EQ(settingsLine(DocumentSettings{}), kDefaultLine);
}

struct ScriptWordCase {
    const char* name;
    const char* fontName;
    const char* line;
};

class ScriptWord : public ::testing::TestWithParam<ScriptWordCase> {};

// The script is left unset, so the word has to come from the font name, compared with its case:
// gopika gives Gujarati, Gopika gives no word. Without a word the line has nine fields and the
// flag 1 directly follows the 16; with one it has ten.
TEST_P(ScriptWord, IsWrittenForExactFontNamesOnly) {
    DocumentSettings s;
    s.fontName = GetParam().fontName;
    s.rightJustify = true;
    EXPECT_EQ(settingsLine(s), GetParam().line);
}

// The closing lambda names each test after its row. googletest wants these names unique and made
// of letters, digits and underscores, so a new row needs a name of that kind.
INSTANTIATE_TEST_SUITE_P(
    Fonts, ScriptWord,
    ::testing::Values(
        ScriptWordCase{"English", "MS Sans Serif", "7,9,0.75,0.25,1,0.5,0.5,16,English,1,"},
        ScriptWordCase{"LowerGopika", "gopika", "7,9,0.75,0.25,1,0.5,0.5,16,Gujarati,1,"},
        ScriptWordCase{"LowerGujarati", "gujarati", "7,9,0.75,0.25,1,0.5,0.5,16,Gujarati,1,"},
        ScriptWordCase{"CapitalGopikaHasNone", "Gopika", "7,9,0.75,0.25,1,0.5,0.5,16,1,"},
        ScriptWordCase{"Empty", "", "7,9,0.75,0.25,1,0.5,0.5,16,1,"}),
    [](const auto& row) { return std::string(row.param.name); });

class DocumentScript : public ::testing::TestWithParam<const char*> {};

// Five scripts under one font name each give their own word, so the word comes from the script and
// not from the font. It fills field nine, which puts the justify flag in field ten, where the
// parser looks for it, and so the flag survives the round trip.
TEST_P(DocumentScript, IsWrittenAndReadBackWithTheJustifyFlag) {
    DocumentSettings s;
    s.script = GetParam();
    s.fontName = "Tanvika";
    s.rightJustify = true;
    const std::string line = settingsLine(s);
    EXPECT_EQ(line, std::string("7,9,0.75,0.25,1,0.5,0.5,16,") + GetParam() + ",1,");
    ASSERT_TRUE(isSettingsLine(line));
    const std::optional<DocumentSettings> read = parseSettingsLine(line);
    // A failed parse gives an empty optional, so the test has to stop here before the arrows below
    // read through it.
    ASSERT_TRUE(read);
    EXPECT_EQ(read->script, GetParam());
    EXPECT_TRUE(read->rightJustify);
}

INSTANTIATE_TEST_SUITE_P(Scripts, DocumentScript,
                         ::testing::Values("Gujarati", "Hindi", "Marathi", "Bengali", "English"));

// In the older lines field nine is a digit, 1 or 0, and a digit is not taken for a script. On
// writing, a script with a blank and brackets is passed over and the font name decides instead, so
// gopika yields Gujarati.
TEST(DocumentScript, OlderLinesNameNoScriptAndAScriptThatIsNoWordIsLeftOut) {
    EXPECT_EQ(parseSettingsLine("7,9,0.75,0.25,1,0.5,0.5,16,1,")->script, "");
    EXPECT_EQ(parseSettingsLine("7,9,0.75,0.25,1,0.5,0.5,16,0,1,")->script, "");
    DocumentSettings s;
    s.script = "Hindi (ITRANS)";  // would break the line's fields
    s.fontName = "gopika";
    EXPECT_EQ(settingsLine(s), "7,9,0.75,0.25,1,0.5,0.5,16,Gujarati,0,");
}

// The page values stand in PageParams order, which is not the order of the line: after the height
// the line has left, right, top, while the struct has top, left, right. So 8.5,11,1,0.5,2 in the
// line becomes 8.5, 11, 2, 1, 0.5 here.
struct ParseCase {
    const char* name;
    const char* line;
    PageParams page;  // width, height, top, left, right, bottom, indent
    int fontSize;
    bool rightJustify;
};

class ParseSettings : public ::testing::TestWithParam<ParseCase> {};

// parseSettingsLine is lenient. It takes the number a field starts with, so 12abc gives 12 and
// Hello world gives 0, and it begins again at the first field when the line runs out. The justify
// flag is read from field ten: a 1 there turns it on, while an empty field, a 4 or 12abc leaves it
// off.
TEST_P(ParseSettings, ReadsTenFieldsWrappingToTheStart) {
    const std::optional<DocumentSettings> s = parseSettingsLine(GetParam().line);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->page, GetParam().page);
    EXPECT_EQ(s->fontSize, GetParam().fontSize);
    EXPECT_EQ(s->rightJustify, GetParam().rightJustify);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, ParseSettings,
    ::testing::Values(
        // Field 9 holds the justify flag and is ignored; field 10 is empty.
        ParseCase{"NineFieldsLoseTheJustifyFlag",
                  "7,9,0.75,0.25,1,0.5,0.5,16,1,",
                  {7, 9, 1, 0.75f, 0.25f, 0.5f, 0.5f},
                  16,
                  false},
        ParseCase{"TenFieldsKeepIt",
                  "8.5,11,1,0.5,2,0.25,0,12,English,1,",
                  {8.5f, 11, 2, 1, 0.5f, 0.25f, 0},
                  12,
                  true},
        ParseCase{"NoCommaEveryFieldIsTheLine", "12abc", {12, 12, 12, 12, 12, 12, 12}, 12, false},
        ParseCase{"OrdinaryTextGivesZeros", "Hello world", {0, 0, 0, 0, 0, 0, 0}, 0, false},
        ParseCase{"FontSizeRoundsHalfToEven",
                  "7,9,0.75,0.25,1,0.5,0.5,14.5,0,",
                  {7, 9, 1, 0.75f, 0.25f, 0.5f, 0.5f},
                  14,
                  false},
        // Two fields only: scanning wraps, so the fields read 3,4,3,4,... in the file's order
        // width, height, left, right, top, bottom, indent, size.
        ParseCase{"WrapsAfterTheLastComma", "3,4", {3, 4, 3, 3, 4, 4, 3}, 4, false}),
    [](const auto& row) { return std::string(row.param.name); });

// The size has to fit a signed 16-bit integer. 32767 is the largest that loads; 40000 makes the
// whole parse return nothing instead of a clipped size.
TEST(ParseSettings, FontSizeBeyondSixteenBitsFailsTheLoad) {
    EXPECT_FALSE(parseSettingsLine("7,9,0.75,0.25,1,0.5,0.5,40000,0,"));
    EXPECT_TRUE(parseSettingsLine("7,9,0.75,0.25,1,0.5,0.5,32767,0,"));
}

struct ShapeCase {
    const char* name;
    const char* line;
    bool isSettings;
};

class SettingsShape : public ::testing::TestWithParam<ShapeCase> {};

// This check is the strict one, needed because parseSettingsLine finds values even in prose. The
// rows accept 8, 9 and 10 fields and refuse 5 and 11, and a final comma adds no field. Signs and
// exponents pass as numbers, but a unit or a blank inside a field makes the line ordinary text.
TEST_P(SettingsShape, OnlyTheNumbersTheEditorWritesMakeASettingsLine) {
    EXPECT_EQ(isSettingsLine(GetParam().line), GetParam().isSettings);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, SettingsShape,
    ::testing::Values(
        ShapeCase{"Defaults", "7,9,0.75,0.25,1,0.5,0.5,16,0,", true},
        ShapeCase{"WithScriptWord", "7,9,0.75,0.25,1,0.5,0.5,16,English,1,", true},
        ShapeCase{"WordLastNoFinalComma", "7,9,0.75,0.25,1,0.5,0.5,16,0,Gujarati", true},
        ShapeCase{"Exponent", "1.234568e+07,9,0.75,0.25,1,0.5,0.5,16,0,", true},
        ShapeCase{"NegativeMargin", "7,9,-0.5,0.25,1,0.5,0.5,16,0,", true},
        ShapeCase{"EightFieldsNoJustify", "7,9,0.75,0.25,1,0.5,0.5,16,", true},
        ShapeCase{"Empty", "", false},
        ShapeCase{"Prose", "kem chho? maaru~ naam priya chhe.", false},
        ShapeCase{"ProseWithCommas", "ek, be, traN, chaar, paa~ch, chha, saat, aaTh", false},
        ShapeCase{"TooFewNumbers", "7,9,0.75,0.25,1,", false},
        ShapeCase{"TooManyFields", "7,9,0.75,0.25,1,0.5,0.5,16,0,1,2,", false},
        ShapeCase{"UnitInANumber", "7in,9,0.75,0.25,1,0.5,0.5,16,0,", false},
        ShapeCase{"BlankInside", "7, 9,0.75,0.25,1,0.5,0.5,16,0,", false},
        ShapeCase{"Digits", "2026,12,16,1,2,3,4,5,6,7,8", false}),
    [](const auto& row) { return std::string(row.param.name); });

// The expected text is what is left once the settings line, if there is one, is cut off and the
// line ends are evened out.
struct TextCase {
    const char* name;
    std::string file;
    std::string text;
    bool hasSettingsLine;
};

class ParseText : public ::testing::TestWithParam<TextCase> {};

// Which line ends count depends on the file. With no CR in it, LF ends a line and becomes CR LF;
// where CR LF ends the lines, a lone LF stays a character inside its line. A last line without an
// end gains CR LF, but a file with nothing after its settings line gives empty text and gains
// nothing.
TEST_P(ParseText, KeepsEveryLineAsThePaneHoldsIt) {
    const LoadedDocument doc = parseDocument(GetParam().file);
    ASSERT_EQ(doc.problem, LoadedDocument::None);
    EXPECT_EQ(doc.text, GetParam().text);
    EXPECT_EQ(doc.hasSettingsLine, GetParam().hasSettingsLine);
}

INSTANTIATE_TEST_SUITE_P(
    Files, ParseText,
    ::testing::Values(
        TextCase{"SettingsOnly", kDefaultLine + "\r\n", "", true},
        TextCase{"NoFinalLineEndGainsOne", kDefaultLine + "\r\nab\r\ncd", "ab\r\ncd\r\n", true},
        TextCase{"FinalLineEndStays", kDefaultLine + "\r\nab\r\ncd\r\n", "ab\r\ncd\r\n", true},
        // The editor's own files keep a lone LF inside its line.
        TextCase{"LoneLfInACrLfFileStaysInItsLine", kDefaultLine + "\r\nab\ncd\nef",
                 "ab\ncd\nef\r\n", true},
        TextCase{"LoneCrEndsALine", kDefaultLine + "\rab\rcd", "ab\r\ncd\r\n", true},
        TextCase{"EmptyLinesKept", kDefaultLine + "\r\n\r\n\r\nx\r\n", "\r\n\r\nx\r\n", true},
        TextCase{"LfOnlyFile", "7,9,0.75,0.25,1,0.5,0.5,16,0,Gujarati\nline one namaste\n",
                 "line one namaste\r\n", true},
        TextCase{"LfOnlyFileWithEmptyLines", kDefaultLine + "\na\n\nb", "a\r\n\r\nb\r\n", true},
        TextCase{"NoSettingsLineKeepsTheFirstLine", "namaste\r\nkem chho\r\n",
                 "namaste\r\nkem chho\r\n", false},
        TextCase{"NoSettingsLineLfOnly", "namaste\nkem chho", "namaste\r\nkem chho\r\n", false},
        TextCase{"NumbersAsTextAreText", "1,2,3\n", "1,2,3\r\n", false},
        TextCase{"EmptyFile", "", "", false},
        TextCase{"HighBytesAreText", "\xe0\xe9\x93\r\n", "\xe0\xe9\x93\r\n", false},
        TextCase{"TabsAndFormFeedsAreText", "a\tb\x0c\r\n", "a\tb\x0c\r\n", false}),
    [](const auto& row) { return std::string(row.param.name); });

// The same values reach the result when only an LF ends the settings line. A file without such a
// line keeps the default settings, size 16 among them.
TEST(ParseDocument, ALoadedSettingsLineGivesItsSettings) {
    const LoadedDocument doc = parseDocument("8.5,11,1,0.5,2,0.25,0,12,English,1,\nx");
    ASSERT_EQ(doc.problem, LoadedDocument::None);
    EXPECT_EQ(doc.settings.page.width, 8.5f);
    EXPECT_EQ(doc.settings.fontSize, 12);
    EXPECT_TRUE(doc.settings.rightJustify);
    const LoadedDocument plain = parseDocument("x\r\n");
    EXPECT_EQ(plain.settings.page, PageParams{});
    EXPECT_EQ(plain.settings.fontSize, 16);
}

TEST(ParseDocument, WhatWasShownIsWhatASaveWritesBack) {
    // Saving writes the settings line and the pane's text; loading that gives the same text.
    for (const std::string& file :
         {std::string("namaste\nkem chho\n"), std::string("ek, be\r\ntraN\r\n\r\n"),
          std::string("1,2,3\rx"), std::string("a\r\nb\nc")}) {
        const LoadedDocument first = parseDocument(file);
        ASSERT_EQ(first.problem, LoadedDocument::None) << file;
        // Putting a settings line on top means the first line of the text is no longer judged as
        // one. The file 1,2,3 CR x loads as two CR LF lines, and the second load takes off the
        // added line and leaves those two unchanged.
        const LoadedDocument again =
            parseDocument(settingsLine(first.settings) + "\r\n" + first.text);
        EXPECT_TRUE(again.hasSettingsLine) << file;
        EXPECT_EQ(again.text, first.text) << file;
    }
}

struct RefusedCase {
    const char* name;
    std::string file;
    LoadedDocument::Problem problem;
};

class RefusedDocument : public ::testing::TestWithParam<RefusedCase> {};

// The text has to stay empty even when just the font size is at fault and the rest could be read,
// so that no half-loaded document reaches the pane.
TEST_P(RefusedDocument, LoadsNothing) {
    const LoadedDocument doc = parseDocument(GetParam().file);
    EXPECT_EQ(doc.problem, GetParam().problem);
    EXPECT_TRUE(doc.text.empty());
}

// The lengths 11 and 10 carry the NUL bytes into the strings, since a plain literal would end at
// the first one. The program header is split in two because E is a hex digit and would be read as
// part of the 7f escape. The 40 control bytes beside two letters are refused without any NUL.
INSTANTIATE_TEST_SUITE_P(
    Files, RefusedDocument,
    ::testing::Values(
        RefusedCase{"NulByte", std::string("namaste\0kem", 11), LoadedDocument::NotText},
        RefusedCase{"ProgramHeader",
                    std::string("\x7f"
                                "ELF\x02\x01\x01\0\0\0",
                                10),
                    LoadedDocument::NotText},
        RefusedCase{"MostlyControlBytes", std::string(40, '\x01') + "ab", LoadedDocument::NotText},
        RefusedCase{"FontSizeOutOfRange", "7,9,0.75,0.25,1,0.5,0.5,40000,0,\r\nx",
                    LoadedDocument::FontSizeOutOfRange}),
    [](const auto& row) { return std::string(row.param.name); });

struct FormCase {
    const char* name;
    std::string bytes;
    bool editorsForm;
    std::string text;  // as the input pane holds it, in UTF-8
};

class DocumentForm : public ::testing::TestWithParam<FormCase> {};

// A false editorsForm is no refusal: the text is loaded all the same, but a save would change the
// bytes, for example by turning LF into CR LF or dropping a byte order mark. An empty file counts
// as the editor's form although it has no settings line.
TEST_P(DocumentForm, TellsWhetherASaveWritesTheFileBackAsItWas) {
    const ReadDocument read = readDocument(GetParam().bytes);
    ASSERT_FALSE(read.unreadable);
    EXPECT_EQ(read.editorsForm, GetParam().editorsForm);
    EXPECT_EQ(read.document.text, GetParam().text);
}

// The expected texts are UTF-8, so the single byte E9 comes back as a two-byte letter. The byte
// order mark is a literal of its own because the 7 after it would otherwise extend the BF escape.
INSTANTIATE_TEST_SUITE_P(
    Files, DocumentForm,
    ::testing::Values(
        FormCase{"EditorsOwn", "7,9,0.75,0.25,1,0.5,0.5,16,0,\r\nka\r\n", true, "ka\r\n"},
        FormCase{"LoneLfInsideALine", "7,9,0.75,0.25,1,0.5,0.5,16,0,\r\nab\ncd\r\n", true,
                 "ab\ncd\r\n"},
        FormCase{"EightBitLetters", "7,9,0.75,0.25,1,0.5,0.5,16,0,\r\ncaf\xE9\r\n", true,
                 "caf\u00e9\r\n"},
        FormCase{"Utf8AsTheEditorWritesIt", "7,9,0.75,0.25,1,0.5,0.5,16,0,\r\n\u20b9 5\r\n", true,
                 "\u20b9 5\r\n"},
        FormCase{"Empty", "", true, ""},
        FormCase{"NoSettingsLine", "ka\r\nki\r\n", false, "ka\r\nki\r\n"},
        FormCase{"LfLines", "7,9,0.75,0.25,1,0.5,0.5,16,0,\nka\n", false, "ka\r\n"},
        FormCase{"CrLines", "7,9,0.75,0.25,1,0.5,0.5,16,0,\r\nka\rki", false, "ka\r\nki\r\n"},
        FormCase{"Utf8WithMark",
                 "\xEF\xBB\xBF"
                 "7,9,0.75,0.25,1,0.5,0.5,16,0,\r\nka",
                 false, "ka\r\n"},
        FormCase{"Utf16", std::string("\xFF\xFEk\0a\0", 6), false, "ka\r\n"}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(DocumentForm, AFileThatCannotBeReadWholeIsRefusedWithWhereItBreaks) {
    const ReadDocument read = readDocument("\u0a95\u0a96\r\n\xE0");
    ASSERT_TRUE(read.unreadable);
    EXPECT_EQ(read.unreadable->kind, TextFileError::Kind::InvalidUtf8);
    EXPECT_EQ(read.unreadable->line, 2);
    EXPECT_EQ(read.document.problem, LoadedDocument::NotText);
}

struct TallyCase {
    const char* name;
    std::string bytes;
    bool text;
};

// The suffix keeps this fixture from hiding the TextTally class that its test body uses.
class TextTallyTest : public ::testing::TestWithParam<TallyCase> {};

// A file read a piece at a time is judged as the editor judges it whole, wherever it is cut.
TEST_P(TextTallyTest, GivesWhatIsTextGivesForTheWholeWhereverTheBytesAreCut) {
    const std::string& bytes = GetParam().bytes;
    ASSERT_EQ(isText(bytes), GetParam().text);
    // Half the size plus one cuts the bytes into at most two pieces and is never zero, which would
    // keep the loop below from advancing. Empty bytes skip that loop, so a tally that was fed
    // nothing has to answer that it is text.
    for (std::size_t piece : {std::size_t{1}, std::size_t{3}, bytes.size() / 2 + 1}) {
        TextTally tally;
        for (std::size_t at = 0; at < bytes.size(); at += piece)
            tally.add(std::string_view(bytes).substr(at, piece));
        EXPECT_EQ(tally.isText(), GetParam().text) << "pieces of " << piece;
        EXPECT_EQ(tally.sawNul(), bytes.find('\0') != std::string::npos);
    }
}

// The limit is more than half: 2 control bytes of 4 still pass, 3 of 5 do not, with 7F counted
// among them. A single NUL refuses the bytes whatever their share, even after eight good
// characters.
INSTANTIATE_TEST_SUITE_P(
    Bytes, TextTallyTest,
    ::testing::Values(TallyCase{"Empty", "", true}, TallyCase{"Words", "ka ga\r\n\tki\f", true},
                      TallyCase{"HalfControls",
                                "\x01\x02"
                                "ab",
                                true},
                      TallyCase{"MoreThanHalfControls",
                                "\x01\x02\x7f"
                                "ab",
                                false},
                      TallyCase{"NulAfterText", std::string("kem chho\0", 9), false},
                      TallyCase{"Utf16", std::string("\xff\xfek\0a\0", 6), false}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace tavilkora::testing
