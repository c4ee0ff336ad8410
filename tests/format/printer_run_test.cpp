// The printer target with a device that records its calls.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/format/format_fakes.h"

namespace tavilkora::testing {
namespace {

// Runs texts through the formatter in printer mode and compares the calls the fake device
// recorded, so the order of begin, font, position, print, page and end is itself under test. On
// the small page the lines stand 288 twips apart from 576 on, and a sheet is ejected once the next
// position passes 2304. The failing runs show how far a job gets: a refused page never reaches the
// device, while a broken tag still closes the job.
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
    EXPECT_EQ(rig.state.pageNumber, 2);
}

// Three set-up calls come first (begin, font, position), so the first name stands at index 3. The
// name is set again with each token although the font stays the same; the line break is no token.
TEST(PrinterRun, SetsTheFontNameBeforeEveryToken) {
    RunRig rig;
    rig.run(OutputMode::Printer, "one two<br>three");
    // Tokens: the blank put in front, "one", " ", "two", "three".
    EXPECT_EQ(std::count(rig.printer.calls.begin(), rig.printer.calls.end(), "name Plain"), 5);
    EXPECT_EQ(rig.printer.calls[3], "name Plain");
}

// The first line has 6 leading blanks, 17 letters, 2 gaps and a trailing blank: 26 characters
// against a limit of 28. The two spare blanks go one to each gap, and the last line is not
// widened.
TEST(PrinterRun, JustifiesBrokenLinesLikeTheScreen) {
    RunRig rig;
    rig.useSmallPage();
    rig.settings.rightJustify = true;
    rig.run(OutputMode::Printer, "aaaaaa bbbbbb ccccc dddddd");
    const auto calls = rig.printer.withoutNames();
    EXPECT_NE(std::find(calls.begin(), calls.end(), "print '      aaaaaa  bbbbbb  ccccc'"),
              calls.end());
    EXPECT_NE(std::find(calls.begin(), calls.end(), "print '  dddddd'"), calls.end());
}

TEST(PrinterRun, LeavesThePanesAndTheirTextAlone) {
    RunRig rig;
    rig.run(OutputMode::Printer, "a b c");
    EXPECT_EQ(rig.pane.updates, 0);
    EXPECT_FALSE(rig.ui.saw("output on"));
    EXPECT_FALSE(rig.ui.saw("input off"));
    EXPECT_TRUE(rig.ui.saw("pane size 10080 5760"));
    EXPECT_EQ(rig.ui.wordCount, " 3");
}

TEST(PrinterRun, APrinterThatCannotStartIsReportedAndNothingIsPrinted) {
    RunRig rig;
    rig.printer.canBegin = false;
    RunResult result = rig.run(OutputMode::Printer, "a b c");
    EXPECT_EQ(result.status, RunStatus::OutputError);
    EXPECT_EQ(result.error, "Cannot print: the queue is stopped");
    // Only the attempt is recorded: no font, text or closing end follows a begin that failed.
    EXPECT_EQ(rig.printer.calls, std::vector<std::string>{"begin"});
    EXPECT_EQ(rig.ui.events.back(), "wait off");
}

TEST(PrinterRun, IncompleteTagEndsTheJobWithThePagesSoFar) {
    RunRig rig;
    RunResult result = rig.run(OutputMode::Printer, "a<br>b\r\nc <d");
    EXPECT_EQ(result.status, RunStatus::IncompleteTag);
    const auto calls = rig.printer.withoutNames();
    // Seven margin blanks, five of indent and the one put in front; the line break finished this
    // line before the broken tag was met.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "print '             a'"), 1);
    EXPECT_EQ(calls.back(), "end");
    EXPECT_EQ(rig.messages.messages, std::vector<std::string>{"Incomplete Tag 2"});
}

TEST(PrinterRun, APageOfNoHeightIsRefusedBeforeTheJobStarts) {
    // It would eject a sheet after every line.
    RunRig rig;
    rig.useSmallPage();
    rig.settings.page.height = 0;
    const RunResult result = rig.run(OutputMode::Printer, "a<br>b<br>c");
    EXPECT_EQ(result.status, RunStatus::BadPageParams);
    EXPECT_TRUE(rig.printer.calls.empty());
}

}  // namespace
}  // namespace tavilkora::testing
