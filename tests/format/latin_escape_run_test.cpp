// A backslash before one Latin letter writes that letter as Latin text, drawn in the Latin font
// as "##" text is, while the rest of the word is converted.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/format/format_fakes.h"

namespace tavilkora::testing {
namespace {

// The fixture table ("ka" K, "ga" %, "kha" X, "ki" iK) and a Latin font.
struct EscapeRig : RunRig {
    EscapeRig() {
        useFixture();
        settings.latinFont = "Latin";
        measure.fontAdvance["Latin"] = 100;
    }
};

struct Case {
    const char* name;
    const char* input;
    const char* html;                // the 8-bit page's body
    std::vector<std::string> latin;  // the screen's Latin stretches
};

class LatinEscapeRun : public ::testing::TestWithParam<Case> {};

TEST_P(LatinEscapeRun, WritesTheEscapedLetterAsLatinText) {
    const Case& c = GetParam();
    EscapeRig html;
    RunResult result = html.run(OutputMode::Html, c.input);
    EXPECT_EQ(result.status, RunStatus::Complete);
    const std::size_t body = html.html.bytes.find("SIZE=4 >\r\n") + 10;
    EXPECT_EQ(html.html.bytes.substr(body, html.html.bytes.find("</body>") - body), c.html);

    EscapeRig screen;
    screen.run(OutputMode::Screen, c.input);
    EXPECT_EQ(latinTexts(screen.pane), c.latin);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LatinEscapeRun,
    ::testing::Values(
        Case{"AtTheStart", "\\xka", " <FONT FACE=\"Latin\">x</FONT>K\r\n", {"x"}},
        Case{"InsideAWord", "ka\\xga", " K<FONT FACE=\"Latin\">x</FONT>%\r\n", {"x"}},
        // The letters after the escaped one start a word of their own: a is the vowel letter.
        Case{"OnlyOneLetter", "\\kaga", " <FONT FACE=\"Latin\">k</FONT>A%\r\n", {"k"}},
        Case{"BesideAMark",
             "\\k##a1##ga",
             " <FONT FACE=\"Latin\">k</FONT><FONT FACE=\"Latin\">a1</FONT>%\r\n",
             {"ka1"}},
        // Inside the marks the backslash is text like any other.
        Case{"InsideTheMarks", "##\\x## ka", " <FONT FACE=\"Latin\">\\x</FONT> K\r\n", {"\\x"}},
        // A word without a backslash on the same line is converted as usual.
        Case{"OtherWordsOfTheLine",
             "ka \\xga ki",
             " K <FONT FACE=\"Latin\">x</FONT>% iK\r\n",
             {"x"}}),
    [](const auto& row) { return std::string(row.param.name); });

// Print (and the PDF, which prints the same pages) draws the letter in the Latin font.
TEST(LatinEscapeRunPrinter, PrintsTheLetterInTheLatinFont) {
    EscapeRig rig;
    rig.run(OutputMode::Printer, "ka \\xga");
    const std::vector<std::string>& calls = rig.printer.calls;
    const auto latin = std::find(calls.begin(), calls.end(), "print 'x'") - calls.begin();
    ASSERT_LT(latin, static_cast<long>(calls.size()));
    EXPECT_EQ(calls[latin - 2], "name Latin");
    EXPECT_EQ(calls[latin + 1], "name Test");
    EXPECT_EQ(calls[latin + 3], "print '%'");
}

// The Unicode outputs carry the letter as typed between the converted pieces, and the
// backslash of an escape is no character the table failed to write; one before a digit is.
TEST(LatinEscapeRunUnicode, CarriesTheLetterAsTyped) {
    std::string error;
    const auto decoder = GlyphDecoder::fromManifestText(
        "code\trole\tunicode\n32\tspace\t \n75\tletter\t\u0A95\n37\tletter\t\u0A97\n", error);
    ASSERT_TRUE(decoder) << error;
    EscapeRig rig;
    rig.decoder = &*decoder;
    RunResult result = rig.run(OutputMode::UnicodeText, "ka\\xga \\yka \\1ka");
    EXPECT_EQ(rig.html.bytes, "\u0A95x\u0A97 y\u0A95 \u0A95\n");
    // Columns count from 1; the fixture table writes no digit either.
    std::vector<std::string> unwritten;
    for (const UnwrittenCharacter& u : result.unwritten)
        unwritten.push_back(u.text + "@" + std::to_string(u.column));
    EXPECT_EQ(unwritten, (std::vector<std::string>{"\\@13", "1@14"}));
}

// The English table writes its words as they are: a backslash there is the character.
TEST(LatinEscapeRunEnglish, KeepsTheBackslash) {
    RunRig rig;
    rig.run(OutputMode::Screen, "a\\b");
    EXPECT_NE(rig.pane.text.find("a\\b"), std::string::npos);
    EXPECT_TRUE(latinTexts(rig.pane).empty());
}

}  // namespace
}  // namespace tavilkora::testing
