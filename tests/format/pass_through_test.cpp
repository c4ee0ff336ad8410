// Text between "##" marks passes unconverted and is drawn in the Latin font, in every target.
#include <gtest/gtest.h>

#include "tests/format/format_fakes.h"

namespace tavilkora::testing {
namespace {

// The fixture table ("ka" K, "ga" %, "kha" X, "ki" iK) and a Latin font whose letters are
// narrower than the display font's, so that measuring in the wrong font shows.
struct PassThroughRig : RunRig {
    PassThroughRig() {
        useFixture();
        settings.latinFont = "Latin";
        measure.fontAdvance["Latin"] = 100;
    }
};

struct LatinRig : PassThroughRig {};

struct Case {
    const char* name;
    const char* input;
    const char* html;                // the 8-bit page's body
    std::vector<std::string> latin;  // the screen's Latin stretches
    std::int64_t words;
};

class PassThrough : public ::testing::TestWithParam<Case> {};

TEST_P(PassThrough, ConvertsOutsideTheMarksAndKeepsWhatIsInside) {
    const Case& c = GetParam();
    LatinRig html;
    RunResult result = html.run(OutputMode::Html, c.input);
    EXPECT_EQ(result.status, RunStatus::Complete);
    const std::size_t body = html.html.bytes.find("SIZE=4 >\r\n") + 10;
    EXPECT_EQ(html.html.bytes.substr(body, html.html.bytes.find("</body>") - body), c.html);
    EXPECT_EQ(result.wordCount, c.words);

    LatinRig screen;
    screen.run(OutputMode::Screen, c.input);
    EXPECT_EQ(latinTexts(screen.pane), c.latin);
    if (!c.latin.empty()) {
        EXPECT_EQ(screen.pane.latinFont, "Latin");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PassThrough,
    ::testing::Values(
        Case{"NoMarksNoChange", "ka ga", " K %\r\n", {}, 2},
        Case{"AWholeWord",
             "ka ##TRUE## ga",
             " K <FONT FACE=\"Latin\">TRUE</FONT> %\r\n",
             {"TRUE"},
             3},
        Case{"InsideAWord", "ka##-2##ga", " K<FONT FACE=\"Latin\">-2</FONT>%\r\n", {"-2"}, 1},
        Case{"AcrossWords",
             "##a.b@c d=1## ki",
             " <FONT FACE=\"Latin\">a.b@c</FONT> <FONT FACE=\"Latin\">d=1</FONT> iK\r\n",
             {"a.b@c", "d=1"},
             3},
        Case{"MarksStandingAlone",
             "## ka ## ga",
             "  <FONT FACE=\"Latin\">ka</FONT>  %\r\n",
             {"ka"},
             2},
        // Tags keep their meaning inside the marks; "&" and ">" are text.
        Case{"EscapedForThePage",
             "##a&b>c<br>d##",
             " <FONT FACE=\"Latin\">a&amp;b>c</FONT><br><FONT FACE=\"Latin\">d</FONT>\r\n",
             {"a&b>c", "d"},
             2},
        Case{"ClosedAtTheLineEnd",
             "##open\r\nka",
             " <FONT FACE=\"Latin\">open</FONT>\r\n K\r\n",
             {"open"},
             2},
        Case{"AfterAParagraphTag",
             "<p>##x## ka",
             " <!--   para  1  -->\r\n<p> <FONT FACE=\"Latin\">x</FONT> K\r\n",
             {"x"},
             2}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(PassThroughRun, AMarkLeftOpenIsClosedAtItsLineEndWithAWarning) {
    LatinRig rig;
    RunResult result = rig.run(OutputMode::Screen, "ka\r\n##open ga\r\nka");
    ASSERT_EQ(result.warnings.size(), 1u);
    EXPECT_EQ(result.warnings[0], "line 2: \"##\" left open; it is closed at the end of the line");
    EXPECT_EQ(latinTexts(rig.pane), (std::vector<std::string>{"open", "ga"}));
    EXPECT_NE(rig.pane.text.find(" K"), std::string::npos);  // the third line is converted
}

TEST(PassThroughRun, LatinTextIsMeasuredInTheLatinFontAndPrintedInIt) {
    LatinRig rig;
    rig.run(OutputMode::Printer, "ka ##ab## ga");
    // The default page: 0.75 inch left margin = 1080 twips, 8 blanks at 144; indent 0.5 inch =
    // 720 twips, 5 blanks: 13 display-font blanks, then "K " (2 x 144) before the Latin "ab".
    const std::vector<std::string>& calls = rig.printer.calls;
    const auto at = [&](const std::string& call) {
        return std::find(calls.begin(), calls.end(), call) - calls.begin();
    };
    const auto latin = at("print 'ab'");
    ASSERT_LT(latin, static_cast<long>(calls.size()));
    EXPECT_EQ(calls[latin - 2], "name Latin");
    EXPECT_EQ(calls[latin - 1], "at " + std::to_string(15 * 144) + " 1440");
    // Back in the display font after the Latin stretch, which was 2 x 100 wide.
    EXPECT_EQ(calls[latin + 1], "name Test");
    EXPECT_EQ(calls[latin + 2], "at " + std::to_string(15 * 144 + 200) + " 1440");
    EXPECT_EQ(calls[latin + 3], "print ' %'");
}

TEST(PassThroughRun, JustifiedLinesMoveTheLatinStretchesWithTheirText) {
    LatinRig rig;
    rig.settings.rightJustify = true;
    rig.useSmallPage();  // 28 characters to the right limit
    rig.run(OutputMode::Screen, "ka ##xy## ga ka ga ka ga ka ga ka ga ka ga ka ga ka");
    ASSERT_FALSE(rig.pane.latinRuns.empty());
    EXPECT_EQ(latinTexts(rig.pane)[0], "xy");
}

TEST(PassThroughRun, UnicodeOutputsCarryTheTypedText) {
    std::string error;
    const auto decoder = GlyphDecoder::fromManifestText(
        "code\trole\tunicode\n32\tspace\t \n75\tletter\t\u0A95\n37\tletter\t\u0A97\n", error);
    ASSERT_TRUE(decoder);
    LatinRig text;
    text.decoder = &*decoder;
    text.run(OutputMode::UnicodeText, "ka ##TRUE## ga##\x93q\x94##");
    EXPECT_EQ(text.html.bytes, "ક TRUE ગ\u201Cq\u201D\n");
    LatinRig page;
    page.decoder = &*decoder;
    page.run(OutputMode::UnicodeHtml, "ka ##a&b>##");
    EXPECT_NE(page.html.bytes.find("<p>ક <span lang=\"en\">a&amp;b&gt;</span></p>"),
              std::string::npos)
        << page.html.bytes;
}

}  // namespace
}  // namespace tavilkora::testing
