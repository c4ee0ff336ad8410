// The screen target with a fixed-advance measuring surface: 144 twips a character, 288 a line.
#include <gtest/gtest.h>

#include "tests/format/format_fakes.h"

namespace tavilkora::testing {
namespace {

// The small page's two top-margin lines, of margin blanks; the first paragraph's line below
// them begins with the margin and the indent, as on paper.
const std::string kTop = "  \r\n  \r\n";

struct ScreenCase {
    const char* name;
    bool justify;
    const char* input;
    const char* afterTopMargin;  // the pane's text after the top-margin lines
};

class ScreenLayoutTest : public ::testing::TestWithParam<ScreenCase> {};

TEST_P(ScreenLayoutTest, FillsLinesUpToTheRightLimit) {
    RunRig rig;
    rig.useSmallPage();
    rig.settings.rightJustify = GetParam().justify;
    RunResult result = rig.run(OutputMode::Screen, GetParam().input);
    EXPECT_EQ(result.status, RunStatus::Complete);
    EXPECT_EQ(rig.pane.text, kTop + GetParam().afterTopMargin);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, ScreenLayoutTest,
    ::testing::Values(
        // The limit is 28 characters; a line keeps its trailing blank when justify is off. The
        // first line begins with the margin, the indent and the blank that joins a source line.
        ScreenCase{"BreaksBeforeTheWordThatPassesTheLimit", false,
                   "one two three four five six seven",
                   "      one two three four \r\n  five six seven"},
        ScreenCase{"WithoutJustifyNoBlanksAreAdded", false, "aaaaaa bbbbbb ccccc dddddd",
                   "      aaaaaa bbbbbb ccccc \r\n  dddddd"},
        // Slack of three blanks over two gaps: the left gap gets two, the right one one.
        ScreenCase{"JustifyGivesTheLeftGapsMore", true, "aaaaa bbbbbb ccccc dddddd",
                   "      aaaaa   bbbbbb  ccccc\r\n  dddddd"},
        ScreenCase{"TooMuchSlackOnlyDropsTrailingBlanks", true, "aaaa xxxxxxxxxxxxxxxxxxxxxxxxxx",
                   "      aaaa\r\n  xxxxxxxxxxxxxxxxxxxxxxxxxx"},
        ScreenCase{"SingleWordLineHasNoGapToWiden", true, "wwwwwwwwwwwwwwwwwwww vvvvv",
                   "      wwwwwwwwwwwwwwwwwwww\r\n  vvvvv"},
        // The line is full before the blank: the blank ends it and the next line begins with
        // the word.
        ScreenCase{"ABlankThatPassesTheLimitIsDropped", false, "yyyyyyyyyyyyyyyyyyyyyy zz",
                   "      yyyyyyyyyyyyyyyyyyyyyy\r\n  zz"},
        ScreenCase{"ABlankRunThatPassesTheLimitIsDropped", false, "yyyyyyyyyyyyyyyyyyyy    zz",
                   "      yyyyyyyyyyyyyyyyyyyy\r\n  zz"},
        ScreenCase{"ABlankRunThatFitsStaysAtTheLinesEnd", false, "yyyyyyyyyyyyyyyyyyyy  zz",
                   "      yyyyyyyyyyyyyyyyyyyy  \r\n  zz"},
        ScreenCase{"AJoinedLineThatPassesTheLimitBeginsWithItsWord", false,
                   "yyyyyyyyyyyyyyyyyyyyyy\r\nzz", "      yyyyyyyyyyyyyyyyyyyyyy\r\n  zz"},
        ScreenCase{"OverlongWordFollowsALineOfMarginBlanks", false,
                   "wwwwwwwwwwwwwwwwwwwwwwwwwwwwww b",
                   "      \r\n  wwwwwwwwwwwwwwwwwwwwwwwwwwwwww\r\n  b"},
        ScreenCase{"ParagraphTagIndents", false, "ab<p>cd", "      ab\r\n     cd"},
        ScreenCase{"LineBreakTagReturnsToTheMargin", false, "ab<br>cd", "      ab\r\n  cd"},
        // A paragraph after a line break starts on the line the break began, not below an
        // empty one.
        ScreenCase{"ParagraphAfterALineBreakAddsNoEmptyLine", false, "ab<br>\r\n<p>cd",
                   "      ab\r\n     cd"},
        ScreenCase{"ParagraphAtTheStartAddsNoEmptyLine", false, "<p>ab", "     ab"},
        ScreenCase{"TwoLineBreaksStillMakeAnEmptyLine", false, "ab<br><br>cd",
                   "      ab\r\n  \r\n  cd"},
        ScreenCase{"OtherTagsAreIgnored", false, "ab<P>cd<>ef<i>", "      abcdef"},
        ScreenCase{"LeadingBlanksStartANewLineKeepingThem", false, "ab\r\n  cd",
                   "      ab\r\n    cd"},
        ScreenCase{"LineWithoutLeadingBlanksContinues", false, "ab\r\ncd", "      ab cd"},
        ScreenCase{"EmptyLineEndsTheLine", false, "ab\r\n\r\ncd", "      ab\r\n   cd"},
        // Five line ends fill the 2-inch page; three empty lines stand for its bottom margin
        // and the next page's top margin.
        ScreenCase{"FullPageIsPaddedToTheNextTopMargin", false, "x1<br>x2<br>x3<br>x4<br>x5<br>x6",
                   "      x1\r\n  x2\r\n  x3\r\n  x4\r\n  x5\r\n\r\n\r\n\r\n  x6"}),
    [](const auto& row) { return std::string(row.param.name); });

// The indent is the first paragraph's, below the top margin, as in print: the first top-margin
// line used to take it, and the first paragraph stood less indented on screen than on paper.
TEST(ScreenRun, TopMarginLinesHoldTheMarginAndTheFirstParagraphTheIndent) {
    RunRig rig;  // default page: 7 margin blanks, 5 indent blanks, 5 top-margin lines
    rig.run(OutputMode::Screen, "");
    const std::string margin(7, ' ');
    EXPECT_EQ(rig.pane.text,
              crlf({margin, margin, margin, margin, margin, margin + std::string(5, ' ')}));
    EXPECT_EQ(rig.last.wordCount, 0);

    rig.settings.page.top = 0;  // no top margin: the text starts indented
    rig.run(OutputMode::Screen, "ab");
    EXPECT_EQ(rig.pane.text, margin + std::string(5, ' ') + " ab");
}

TEST(ScreenRun, AfterAParagraphTagTheIndentPositionDecidesTheNextBreak) {
    RunRig rig;
    rig.useSmallPage();
    rig.settings.page.indent = 0.35f;  // 504 twips: 3 blanks of 144 fill only 432
    const std::string word(23, 'x');
    rig.run(OutputMode::Screen, "ab<p>" + word);
    // The cursor stands at 288 + 504, so 23 characters more pass the limit of 4032 although
    // the blanks of the line measure only 720.
    EXPECT_EQ(rig.pane.text, kTop + "      ab\r\n     \r\n  " + word);
}

TEST(ScreenRun, ALineEndPutsTheCursorAtTheLeftMarginPosition) {
    RunRig rig;
    // Left margin 216 twips: one blank of 144; indent five blanks; no top margin.
    rig.settings.page = {3, 2, 0, 0.15f, 0.2f, 0.4f, 0.5f};
    const std::string word(26, 'x');
    rig.run(OutputMode::Screen, "<br>" + word);
    // From 216, the 3744 twips of the word end at 3960, inside the limit of 4032.
    EXPECT_EQ(rig.pane.text, std::string(7, ' ') + "\r\n " + word);
}

TEST(ScreenRun, PagesFollowOnePageHeightApart) {
    RunRig rig;
    rig.useSmallPage();
    std::string text;
    for (int i = 1; i <= 12; ++i) text += "x<br>";
    rig.run(OutputMode::Screen, text);
    // Page 1 holds five line ends after its top-margin lines, page 2 seven from its top margin
    // at 3456; the twelfth line end starts page 3 at 6336.
    EXPECT_EQ(rig.last.pageNumber, 3);
    EXPECT_FLOAT_EQ(rig.last.cursorY, 2 * 2880 + 576);
}

// The run hands back all the window needs to show it: the text, where each source line starts
// in it, the page width and the font it measured with; it measured once in that font.
TEST(ScreenRun, ReturnsWhatThePaneShowsWithTheFontAndPageItWasLaidOutFor) {
    RunRig rig;
    std::string text;
    for (int i = 0; i < 25; ++i) text += "w\r\n";
    const RunResult result = rig.run(OutputMode::Screen, text);
    EXPECT_EQ(result.status, RunStatus::Complete);
    EXPECT_EQ(result.wordCount, 25);
    EXPECT_FLOAT_EQ(result.layout.pageParams.width * 1440.0f, 10080.0f);
    EXPECT_EQ(result.layout.fontName, "Plain");
    EXPECT_EQ(result.layout.fontSize, 16);
    ASSERT_EQ(result.screen.sourceLineStarts.size(), 25u);
    // The lines go on from each other, so all of them start on the line after the five
    // top-margin lines, which holds them all, indented as the first paragraph.
    const std::string& shown = result.screen.text;
    const std::string margin(7, ' ');
    const std::size_t top = crlf({margin, margin, margin, margin, margin, ""}).size();
    std::string words;
    for (int i = 0; i < 25; ++i) words += " w";
    EXPECT_EQ(shown.substr(top), margin + std::string(5, ' ') + words);
    for (std::size_t start : result.screen.sourceLineStarts) EXPECT_EQ(start, top);
    EXPECT_EQ(result.bytesRead, text.size());
    EXPECT_EQ(rig.measure.fonts, std::vector<std::string>{"Plain 16"});
}

TEST(ScreenRun, IncompleteTagKeepsWhatWasWrittenAndShowsTheInput) {
    RunRig rig;
    rig.useSmallPage();
    RunResult result = rig.run(OutputMode::Screen, "ab<br>cd\r\nef <gh\r\nij");
    EXPECT_EQ(result.status, RunStatus::IncompleteTag);
    EXPECT_EQ(rig.pane.text, kTop + "      ab\r\n");
    EXPECT_EQ(rig.messages.messages, std::vector<std::string>{"Incomplete Tag 2"});
    ASSERT_TRUE(result.inputSelection.has_value());
    EXPECT_EQ(result.inputSelection->start, 12);
    EXPECT_EQ(result.inputSelection->length, 3);
    EXPECT_EQ(result.notes, (std::vector<RunNote>{{"Incomplete Tag 2", ""}}));
}

TEST(ScreenRun, AsksToGoOnAfterEachLineAndStopsWhereTheWindowSaysSo) {
    RunRig rig;
    rig.useSmallPage();
    const std::string text = "ab\r\n\r\ncd ef\r\ngh";
    rig.progress.stopAfterLines = 3;
    RunResult result = rig.run(OutputMode::Screen, text);
    EXPECT_EQ(result.status, RunStatus::Cancelled);
    // Bytes read so far, of all: after "ab", the empty line and "cd ef", each with its line end.
    const std::vector<std::pair<std::size_t, std::size_t>> asked{{4, 15}, {6, 15}, {13, 15}};
    EXPECT_EQ(rig.progress.asked, asked);
    // What was written stays shown, the last line never ran, and the indicator is off.
    EXPECT_EQ(rig.pane.text, kTop + "      ab\r\n   cd ef");
    EXPECT_EQ(result.wordCount, 3);
    EXPECT_EQ(result.bytesRead, 13u);

    // Left alone, the same text asks once per line and completes.
    RunRig whole;
    whole.useSmallPage();
    EXPECT_EQ(whole.run(OutputMode::Screen, text).status, RunStatus::Complete);
    EXPECT_EQ(whole.progress.asked.size(), 4u);
    EXPECT_EQ(whole.progress.asked.back(), std::make_pair(text.size(), text.size()));
}

TEST(ScreenRun, SummedWidthsGiveTheSameLayoutAsMeasuringTheWholeLine) {
    std::string text;
    for (int i = 0; i < 300; ++i) {
        text += std::string(static_cast<std::size_t>(1 + (i * 7) % 11),
                            static_cast<char>('a' + i % 26));
        text += (i % 13 == 0) ? "\r\n  " : (i % 17 == 0 ? "<p>" : " ");
    }
    RunRig summed;
    summed.settings.rightJustify = true;
    summed.measure.own['i'] = 50;
    summed.measure.own[' '] = 70;
    summed.run(OutputMode::Screen, text);

    RunRig measured;
    measured.settings.rightJustify = true;
    measured.measure = FixedAdvanceSurface(144, 288, /*additive=*/false);
    measured.measure.own = summed.measure.own;
    measured.run(OutputMode::Screen, text);

    EXPECT_EQ(summed.pane.text, measured.pane.text);
    EXPECT_LT(summed.measure.measuredChars * 3, measured.measure.measuredChars);
}

// Without a pane, the pane's text goes to a file as it is made, in blocks: the same bytes as the
// pane gets, the file closed at the end, and no pane touched.
TEST(ScreenRun, WithAPaneFileWritesThePaneTextThereInBlocks) {
    std::string text;
    for (int i = 0; i < 320000; ++i) {
        text += std::string(static_cast<std::size_t>(1 + i % 9), static_cast<char>('a' + i % 26));
        text += (i % 11 == 0) ? "\r\n  " : (i % 97 == 0 ? "<p>" : " ");
    }
    RunRig pane;
    pane.run(OutputMode::Screen, text);
    ASSERT_GT(pane.pane.text.size(), 2u << 20) << "the text should take several blocks";

    RunRig file;
    file.settings.htmlPath = "pane.txt";
    file.settings.inputText = text;
    RunServices services{file.tables, file.measure};
    services.paneFile = &file.html;
    const RunResult result =
        file.keep(formatDocument(file.state, OutputMode::Screen, file.settings, services));
    EXPECT_EQ(result.status, RunStatus::Complete);
    EXPECT_EQ(file.html.openedPath, "pane.txt");
    EXPECT_EQ(file.html.closes, 1);
    EXPECT_TRUE(file.html.bytes == pane.pane.text) << "the file differs from the pane's text";
    EXPECT_TRUE(file.pane.text.empty());
}

TEST(ScreenRun, APaneFileThatCannotBeOpenedStopsTheRunBeforeItStarts) {
    RunRig rig;
    rig.html.canOpen = false;
    rig.settings.htmlPath = "pane.txt";
    rig.settings.inputText = "ka";
    RunServices services{rig.tables, rig.measure};
    services.paneFile = &rig.html;
    const RunResult result =
        rig.keep(formatDocument(rig.state, OutputMode::Screen, rig.settings, services));
    EXPECT_EQ(result.status, RunStatus::OutputError);
    EXPECT_EQ(result.error, "Cannot write pane.txt: Permission denied");
}

}  // namespace
}  // namespace tavilkora::testing
