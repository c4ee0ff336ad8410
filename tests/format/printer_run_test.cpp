// The printer target with a device that records its calls.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/format/format_fakes.h"

namespace tavilkora::testing {
namespace {

// Every twip figure in the expected list follows from the page. The top margin of 0.4 inch puts
// the first line at 576, and each line adds 288. The seventh line sits at 576 + 6 * 288 = 2304,
// which reaches the bottom limit (2880 - 576) without passing it, so it still prints. The next
// position, 2592, passes the limit, so "page" follows and x8 starts again at 576.
TEST(PrinterRun, PrintsEachLineAtTheLeftEdgeAndStartsASheetWhenThePageIsFull) {
    RunRig rig;
    rig.useSmallPage();
    std::string text = "x1";
    for (int i = 2; i <= 9; ++i) text += "<br>x" + std::to_string(i);
    RunResult result = rig.run(OutputMode::Printer, text);
    EXPECT_EQ(result.status, RunStatus::Complete);
    // The first line keeps the indent of the set-up; the next page starts at the top margin.
    EXPECT_EQ(rig.printer.withoutNames(),
              (std::vector<std::string>{
                  "begin",     "font Plain 16",    "at 720 576",                  //
                  "at 0 576",  "print '      x1'", "at 0 864",   "print '  x2'",  //
                  "at 0 1152", "print '  x3'",     "at 0 1440",  "print '  x4'",  //
                  "at 0 1728", "print '  x5'",     "at 0 2016",  "print '  x6'",  //
                  "at 0 2304", "print '  x7'",     "page",                        //
                  "at 0 576",  "print '  x8'",     "at 0 864",   "print '  x9'", "end"}));
    // Two lines spill over, so the run must finish on the second sheet. The list above shows the
    // same thing as one "page" call.
    EXPECT_EQ(rig.last.pageNumber, 2);
}

// The <br> between "two" and "three" ends a line but sets no font name, so it is missing from the
// count.
TEST(PrinterRun, SetsTheFontNameBeforeEveryToken) {
    RunRig rig;
    rig.run(OutputMode::Printer, "one two<br>three");
    // Tokens: the blank put in front, "one", " ", "two", "three".
    EXPECT_EQ(std::count(rig.printer.calls.begin(), rig.printer.calls.end(), "name Plain"), 5);
    // Indexes 0 to 2 hold the set-up calls "begin", "font Plain 16" and the first "at". Index 3 is
    // therefore the first call made for a token.
    EXPECT_EQ(rig.printer.calls[3], "name Plain");
}

// With its 6 leading blanks the first line takes 25 of 28 characters, and " dddddd" would bring it
// to 32, so the line breaks there. Justifying adds one blank to each of the two gaps, which makes
// 27. The last line was not broken and keeps its natural spacing.
TEST(PrinterRun, JustifiesBrokenLinesLikeTheScreen) {
    RunRig rig;
    rig.useSmallPage();
    rig.settings.rightJustify = true;
    rig.run(OutputMode::Printer, "aaaaaa bbbbbb ccccc dddddd");
    const auto calls = rig.printer.withoutNames();
    // The search covers the whole print call, quotes included, so a missing or additional blank
    // anywhere in the line fails the test.
    EXPECT_NE(std::find(calls.begin(), calls.end(), "print '      aaaaaa  bbbbbb  ccccc'"),
              calls.end());
    EXPECT_NE(std::find(calls.begin(), calls.end(), "print '  dddddd'"), calls.end());
}

// A printer run must still return its layout and word count in the result while the pane's text
// and line starts stay empty. The width of 10080 twips is 7 inches at 1440 twips each.
TEST(PrinterRun, LeavesThePanesAndTheirTextAlone) {
    RunRig rig;
    const RunResult result = rig.run(OutputMode::Printer, "a b c");
    EXPECT_TRUE(rig.pane.text.empty());
    EXPECT_TRUE(rig.pane.sourceLineStarts.empty());
    // The page's width, which the editor gives the output pane, is the run's.
    EXPECT_FLOAT_EQ(result.layout.pageParams.width * 1440.0f, 10080.0f);
    EXPECT_EQ(result.wordCount, 3);
}

// The attempt to begin is itself recorded, so "begin" stands alone in the list. After a failed
// start neither a font, a position nor an "end" may reach the device.
TEST(PrinterRun, APrinterThatCannotStartIsReportedAndNothingIsPrinted) {
    RunRig rig;
    rig.printer.canBegin = false;
    RunResult result = rig.run(OutputMode::Printer, "a b c");
    EXPECT_EQ(result.status, RunStatus::OutputError);
    EXPECT_EQ(result.error, "Cannot print: the queue is stopped");
    EXPECT_EQ(rig.printer.calls, std::vector<std::string>{"begin"});
}

// The error is found only after lines have gone to the printer. The job must still be closed, or
// the sheets already printed would be left in an open job, so "end" has to be the last call.
TEST(PrinterRun, IncompleteTagEndsTheJobWithThePagesSoFar) {
    RunRig rig;
    RunResult result = rig.run(OutputMode::Printer, "a<br>b\r\nc <d");
    EXPECT_EQ(result.status, RunStatus::IncompleteTag);
    const auto calls = rig.printer.withoutNames();
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "print '             a'"), 1);
    EXPECT_EQ(calls.back(), "end");
    EXPECT_EQ(rig.messages.messages, std::vector<std::string>{"Incomplete Tag 2"});
}

TEST(PrinterRun, APageOfNoHeightIsRefusedBeforeTheJobStarts) {
    // It would eject a sheet after every line.
    RunRig rig;
    // Called before the height is overwritten, so that the zero height is set on top of the small
    // page.
    rig.useSmallPage();
    rig.settings.page.height = 0;
    const RunResult result = rig.run(OutputMode::Printer, "a<br>b<br>c");
    EXPECT_EQ(result.status, RunStatus::BadPageParams);
    // Unlike a printer that cannot start, which leaves "begin" in the list, a bad page must be
    // caught before the device is touched at all.
    EXPECT_TRUE(rig.printer.calls.empty());
}

// Codes for the rows below, read as a display font's: k a letter, h a half form, i an i-sign
// drawn before its consonant, a a vowel sign drawn after it.
const GlyphDecoder& syllableDecoder() {
    // The decoder is built once, on the first call, and lives until the program ends. The rig
    // takes its address, so a local copy would leave a dangling pointer.
    static const GlyphDecoder decoder = [] {
        std::string error;
        // Columns are separated by tabs, and the codes are decimal character values: 107 is 'k',
        // 104 'h', 105 'i' and 97 'a'. The rows below can therefore spell syllables with plain
        // letters.
        auto d = GlyphDecoder::fromManifestText(
            "code\trole\tunicode\n107\tletter\t\u0A95\n104\thalf\t\u0A95\u0ACD\n"
            "105\tprebase\t\u25CC\u0ABF\n97\tsign\t\u25CC\u0ABE\n",
            error);
        // ASSERT macros need a function that returns void, so a manifest that fails to load stops
        // the whole program here.
        if (!d) std::abort();
        return *d;
    }();
    return decoder;
}

// The count must not be negative: the cast would turn it into a huge length and std::string would
// throw. Round brackets matter too, since braces would select the constructor that takes a list of
// characters.
std::string times(int count, char c) {
    return std::string(static_cast<std::size_t>(count), c);
}

// On the small page a line holds 26 characters after the 2 margin blanks; the first line 22
// after its margin, indent and the blank put before the text.
struct WideWordCase {
    // Becomes the test's name suffix through the lambda at the end, so it must be unique and hold
    // only characters that GoogleTest accepts in a name.
    const char* name;
    std::string text;
    bool withDecoder;
    std::vector<std::string> lines;  // what each print puts on the paper
};

class WideWordRun : public ::testing::TestWithParam<WideWordCase> {};

TEST_P(WideWordRun, IsBrokenAtTheLinesEndWhereASyllableEnds) {
    const WideWordCase& c = GetParam();
    RunRig rig;
    rig.useSmallPage();
    // Without a decoder the run knows nothing of syllables and may break between any two codes.
    if (c.withDecoder) rig.decoder = &syllableDecoder();
    const RunResult result = rig.run(OutputMode::Printer, c.text);
    ASSERT_EQ(result.status, RunStatus::Complete);
    std::vector<std::string> printed;
    for (const std::string& call : rig.printer.calls) {
        if (call.rfind("print '", 0) != 0) continue;
        // Cuts the 7 characters of "print '" and the closing quote. "print '  ka'" has 12
        // characters, so 12 - 8 = 4 are kept: "  ka".
        printed.push_back(call.substr(7, call.size() - 8));
        // Nothing passes the right limit of 28 characters.
        EXPECT_LE(printed.back().size(), 28u) << printed.back();
    }
    EXPECT_EQ(printed, c.lines);
}

// The pieces add up to the word: 22 + 26 + 12 = 60 when it stands alone, 26 + 14 = 40 on a line of
// its own. In the syllable rows the 26th place would separate a half form or i-sign from its
// letter, or a letter from its vowel sign, so the break moves back to 25. The 31 codes of the h
// row form one syllable with no permitted break, so it is cut at 26 regardless. In the last row
// "ka" and 24 x fill the 26 places together, though they are printed separately.
INSTANTIATE_TEST_SUITE_P(
    Cases, WideWordRun,
    ::testing::Values(WideWordCase{"AloneFillsLineAfterLineAndTheNextWordFollowsItsEnd",
                                   times(60, 'w') + " end",
                                   false,
                                   {"      " + times(22, 'w'), "  " + times(26, 'w'),
                                    "  " + times(12, 'w') + " end"}},
                      WideWordCase{"AfterOtherWordsStartsALineOfItsOwn",
                                   "one " + times(40, 'w'),
                                   false,
                                   {"      one ", "  " + times(26, 'w'), "  " + times(14, 'w')}},
                      WideWordCase{"NotAfterAHalfForm",
                                   "one " + times(25, 'k') + "hk" + times(10, 'k'),
                                   true,
                                   {"      one ", "  " + times(25, 'k'), "  hk" + times(10, 'k')}},
                      WideWordCase{"NotBeforeAVowelSign",
                                   "one " + times(26, 'k') + "a" + times(10, 'k'),
                                   true,
                                   {"      one ", "  " + times(25, 'k'), "  ka" + times(10, 'k')}},
                      WideWordCase{"NotAfterAnISignDrawnBeforeItsConsonant",
                                   "one " + times(25, 'k') + "ik" + times(10, 'k'),
                                   true,
                                   {"      one ", "  " + times(25, 'k'), "  ik" + times(10, 'k')}},
                      WideWordCase{"WithoutTheFontsDataAtAnyCode",
                                   "one " + times(26, 'k') + "a" + times(10, 'k'),
                                   false,
                                   {"      one ", "  " + times(26, 'k'), "  a" + times(10, 'k')}},
                      WideWordCase{"ASyllableWiderThanALineBetweenAnyCodes",
                                   "one " + times(30, 'h') + "k",
                                   true,
                                   {"      one ", "  " + times(26, 'h'), "  hhhhk"}},
                      WideWordCase{"TextPassedUnconvertedToo",
                                   "one ka##" + times(30, 'x') + "##",
                                   false,
                                   // printed in stretches, each in its own font
                                   {"      one ", "  ka", times(24, 'x'), "  ", times(6, 'x')}}),
    [](const auto& row) { return std::string(row.param.name); });

// The right limit is now the paper's edge: 3 inches are 4320 twips, or 30 characters of 144. The
// blank put before the text takes one place on the first line, so the 70 letters split into 29 +
// 30 + 11.
TEST(PrinterRun, AWideWordOnAPageWithoutMarginsStaysOnThePaper) {
    RunRig rig;
    rig.settings.page = {3, 2, 0, 0, 0, 0, 0};  // 30 characters a line
    rig.run(OutputMode::Printer, times(70, 'w'));
    std::vector<std::string> printed;
    for (const std::string& call : rig.printer.calls)
        if (call.rfind("print '", 0) == 0) printed.push_back(call.substr(7, call.size() - 8));
    EXPECT_EQ(printed,
              (std::vector<std::string>{" " + times(29, 'w'), times(30, 'w'), times(11, 'w')}));
}

TEST(PrinterRun, ALineThatWouldPassThePapersEdgeGoesOnTheNextSheet) {
    // No bottom margin: ten lines of 288 twips fill the 2880 of the sheet exactly.
    RunRig rig;
    rig.settings.page = {3, 2, 0, 0.2f, 0.2f, 0, 0};
    std::string text = "x1";
    for (int i = 2; i <= 11; ++i) text += "<br>x" + std::to_string(i);
    rig.run(OutputMode::Printer, text);
    const auto calls = rig.printer.withoutNames();
    const auto x10 = std::find(calls.begin(), calls.end(), "print '  x10'");
    // The checks below step one call back and one call on from x10, which would be undefined at
    // the end iterator.
    ASSERT_NE(x10, calls.end());
    // The tenth line starts at 9 * 288 = 2592 and ends at 2880, exactly on the edge, so it stays.
    // The eleventh would start at 2880, which does not pass the limit, but it would end at 3168,
    // off the paper.
    EXPECT_EQ(*(x10 - 1), "at 0 2592");
    EXPECT_EQ(std::vector<std::string>(x10 + 1, calls.end()),
              (std::vector<std::string>{"page", "at 0 0", "print '  x11'", "end"}));
}

// Only the printer breaks wide words. Here the 40 letters follow the 2 margin blanks unbroken, 42
// characters against a limit of 28.
TEST(ScreenRun, KeepsAWordWiderThanTheLineWhole) {
    // The pane scrolls to show it.
    RunRig rig;
    rig.useSmallPage();
    rig.run(OutputMode::Screen, "one " + times(40, 'w'));
    EXPECT_NE(rig.pane.text.find("\r\n  " + times(40, 'w')), std::string::npos) << rig.pane.text;
}

}  // namespace
}  // namespace tavilkora::testing
