// Set-up, settings and the limits of a run, for every target.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <limits>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "format/line_builder.h"
#include "tests/format/format_fakes.h"

namespace tavilkora::testing {
namespace {

// Runs whole texts through the formatter and checks what is decided around the layout: which
// script and table apply, which settings are refused, and what stays in the state for the next
// run. The state in the rig outlives a run, so tests that call run repeatedly on one rig depend on
// the order of the calls. Page parameters are checked for screen and printer before anything is
// output, while an HTML run ignores them. Justification and the rounded quotient are tested by
// direct calls with plain numbers.
struct DescriptionCase {
    const char* description;
    std::optional<Script> expected;
};

class ScriptForDescriptionTest : public ::testing::TestWithParam<DescriptionCase> {};

// The comparison is exact from the first character on: lower case or a leading blank gives no
// script, and a description shorter than three letters matches nothing.
TEST_P(ScriptForDescriptionTest, TheFirstThreeLettersNameTheScript) {
    EXPECT_EQ(scriptForDescription(GetParam().description), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Descriptions, ScriptForDescriptionTest,
    ::testing::Values(DescriptionCase{"Gujarati", Script::Gujarati},
                      DescriptionCase{"English", Script::English},
                      DescriptionCase{"Bengali", Script::Bengali},
                      DescriptionCase{"Hindi", Script::Hindi},
                      DescriptionCase{"Marathi", Script::Marathi},
                      DescriptionCase{"gujarati", std::nullopt},  // case matters
                      DescriptionCase{" Gujarati", std::nullopt},
                      DescriptionCase{"Gu", std::nullopt}, DescriptionCase{"", std::nullopt}));

TEST(Run, EnglishPassesWordsUnchangedAndAnUnknownDescriptionKeepsTheScript) {
    RunRig rig;
    rig.useFixture();
    rig.run(OutputMode::Html, "ka");
    EXPECT_EQ(rig.state.script, Script::Gujarati);
    // K is what the fixture's table makes of ka, so finding it shows that the word was converted;
    // finding ka shows that it was passed on unchanged.
    EXPECT_NE(rig.html.bytes.find("\r\n K\r\n"), std::string::npos);

    // Same font, unknown description: the script and the loaded table stay.
    rig.settings.script.description = "gujarati in lower case";
    // Cleared so that the search below cannot find the previous run's output.
    rig.html.bytes.clear();
    rig.run(OutputMode::Html, "ka");
    EXPECT_EQ(rig.state.script, Script::Gujarati);
    EXPECT_NE(rig.html.bytes.find("\r\n K\r\n"), std::string::npos);

    rig.useEnglish();
    rig.html.bytes.clear();
    rig.run(OutputMode::Html, "ka");
    EXPECT_EQ(rig.state.script, Script::English);
    EXPECT_NE(rig.html.bytes.find("\r\n ka\r\n"), std::string::npos);

    // English named and then an unknown description: words still pass unchanged.
    rig.settings.script.description = "Plain text";
    rig.html.bytes.clear();
    rig.run(OutputMode::Html, "ka");
    EXPECT_EQ(rig.state.script, Script::English);
    EXPECT_NE(rig.html.bytes.find("\r\n ka\r\n"), std::string::npos);
}

// A fresh state has no script, and an unknown description does not set one; having no script does
// not switch the conversion off.
TEST(Run, BeforeAnyKnownDescriptionWordsAreConvertedThroughTheTable) {
    RunRig rig;
    rig.useFixture();
    rig.settings.script.description = "a fixture of no known script";
    rig.run(OutputMode::Html, "ka");
    EXPECT_EQ(rig.state.script, std::nullopt);
    EXPECT_NE(rig.html.bytes.find("\r\n K\r\n"), std::string::npos) << rig.html.bytes;
}

TEST(Run, CheckTagSelectsFromTheFirstOpeningBracketAndSaysWhetherItCloses) {
    std::vector<std::string> selected;
    const auto check = [&selected](std::string_view text) {
        const TagCheck tag = checkFirstTag(text);
        if (tag.selects)
            selected.push_back("select " + std::to_string(tag.selection.start) + " " +
                               std::to_string(tag.selection.length));
        return tag.result;
    };
    EXPECT_EQ(check("ab<br>c"), TagCheckResult::Complete);
    EXPECT_EQ(check("x <ab\r\n"), TagCheckResult::Incomplete);
    EXPECT_EQ(check("plain"), TagCheckResult::Complete);  // nothing to select
    EXPECT_EQ(selected, (std::vector<std::string>{"select 3 3", "select 3 4"}));
    EXPECT_EQ(check("x <ab"), TagCheckResult::Incomplete);
}

TEST(Run, AnUnassignedModeOutputsNothing) {
    RunRig rig;
    RunResult result = rig.run(static_cast<OutputMode>(2), "a b<p>c");
    EXPECT_EQ(result.status, RunStatus::Complete);
    EXPECT_EQ(result.wordCount, 3);
    EXPECT_TRUE(rig.pane.text.empty());
    EXPECT_TRUE(rig.printer.calls.empty());
    EXPECT_TRUE(rig.html.openedPath.empty());
}

TEST(Run, KeepsTheFontSizeWithinSixteenBits) {
    RunRig rig;
    for (int size : {18, 0, -7, 32767, 32768, 40000, -32768, -32769, -40000}) {
        rig.settings.fontSize = size;
        rig.run(OutputMode::Html, "");
    }
    EXPECT_EQ(
        rig.measure.fonts,
        (std::vector<std::string>{"Plain 18", "Plain 0", "Plain -7", "Plain 32767", "Plain 32767",
                                  "Plain 32767", "Plain -32768", "Plain -32768", "Plain -32768"}));
    EXPECT_EQ(rig.layout.fontSize, -32768);
}

TEST(Run, AnUnreadableTableStopsTheRunAndIsTriedAgainNextTime) {
    RunRig rig;
    rig.settings.tablePath = rig.app.path / "missing.fi";
    RunResult result = rig.run(OutputMode::Screen, "a");
    EXPECT_EQ(result.status, RunStatus::TableError);
    EXPECT_NE(result.error.find("missing.fi"), std::string::npos) << result.error;
    EXPECT_EQ(rig.state.fontName, "");
    EXPECT_TRUE(rig.pane.text.empty());
    EXPECT_TRUE(result.notes.empty());
    EXPECT_TRUE(rig.progress.asked.empty());

    rig.useEnglish();
    EXPECT_EQ(rig.run(OutputMode::Screen, "a").status, RunStatus::Complete);
    EXPECT_EQ(rig.state.fontName, "Plain");
}

TEST(Run, TextsBeyondSixteenBitPositionsAreFormattedWhole) {
    RunRig rig;
    std::string text;
    for (int i = 0; i < 4000; ++i) text += "abcdefghi\r\n";  // 44,000 characters
    text += "last words";
    RunResult result = rig.run(OutputMode::Screen, text);
    EXPECT_EQ(result.status, RunStatus::Complete);
    EXPECT_EQ(result.wordCount, 4002);
    EXPECT_EQ(rig.pane.text.substr(rig.pane.text.size() - 11), " last words");

    // An incomplete tag far into the text is selected where it stands.
    text += "\r\nx <y\r\n";
    result = rig.run(OutputMode::Screen, text);
    EXPECT_EQ(result.status, RunStatus::IncompleteTag);
    ASSERT_TRUE(result.inputSelection.has_value());
    EXPECT_EQ(result.inputSelection->start, static_cast<std::int64_t>(text.size()) - 5);
    EXPECT_EQ(result.inputSelection->length, 2);
}

struct StopPlaceCase {
    const char* name;
    const char* input;
    std::int64_t line;
    std::int64_t column;
    const char* text;
};

class RunStopPlace : public ::testing::TestWithParam<StopPlaceCase> {};

// Where a run stops at an incomplete tag, as the converter tells it: the line and column of the
// "<" in the text as typed, and the line from there.
TEST_P(RunStopPlace, IsTheLineAndColumnOfTheTagAsTyped) {
    for (OutputMode mode : {OutputMode::Screen, OutputMode::Html}) {
        RunRig rig;
        const RunResult result = rig.run(mode, GetParam().input);
        ASSERT_EQ(result.status, RunStatus::IncompleteTag);
        EXPECT_EQ(result.stoppedAt.line, GetParam().line);
        EXPECT_EQ(result.stoppedAt.column, GetParam().column);
        EXPECT_EQ(result.stoppedAt.text, GetParam().text);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RunStopPlace,
    ::testing::Values(StopPlaceCase{"FirstLine", "ka <b", 1, 4, "<b"},
                      StopPlaceCase{"AfterTagsAndLeadingBlanks", "ka\r\n\r\n  <b>ga</b> <i x", 3,
                                    13, "<i x"},
                      StopPlaceCase{"AfterLoneLineEnds", "ka\rga\n<", 3, 1, "<"},
                      StopPlaceCase{"TrailingBlanksLeftOut", "ka <p   \r\nga", 1, 4, "<p"},
                      StopPlaceCase{"FirstOfTwo", "<a <b", 1, 1, "<a <b"}),
    [](const auto& row) { return std::string(row.param.name); });

// A screen or printer run in a font that is not there would draw its codes in another font:
// it stops before any output. The files name the font and need none; Latin letters read the
// same in any font.
TEST(Run, TheOutputsThatDrawStopWhenTheDisplayFontIsNotThere) {
    for (OutputMode mode : {OutputMode::Screen, OutputMode::Printer}) {
        RunRig rig;
        rig.useFixture();
        std::vector<std::string> asked;
        rig.fontFound = [&asked](const std::string& font) {
            asked.push_back(font);
            return false;
        };
        const RunResult result = rig.run(mode, "ka ga");
        EXPECT_EQ(result.status, RunStatus::FontMissing);
        EXPECT_EQ(result.error, "The font Test is not installed");
        EXPECT_EQ(asked, std::vector<std::string>{"Test"});
        EXPECT_EQ(rig.pane.text, "");
        EXPECT_TRUE(rig.printer.calls.empty());
    }
    RunRig html;
    html.useFixture();
    html.fontFound = [](const std::string&) { return false; };
    EXPECT_EQ(html.run(OutputMode::Html, "ka ga").status, RunStatus::Complete);
    RunRig english;
    english.fontFound = [](const std::string&) { return false; };
    EXPECT_EQ(english.run(OutputMode::Screen, "ka ga").status, RunStatus::Complete);
}

TEST(Run, PageParametersOutsideZeroToOneHundredInchesAreRefused) {
    for (float bad : {-1.0f, -0.001f, 100.001f, 1e30f, std::numeric_limits<float>::infinity(),
                      std::numeric_limits<float>::quiet_NaN()}) {
        RunRig rig;
        rig.settings.page.left = bad;
        RunResult result = rig.run(OutputMode::Screen, "a");
        EXPECT_EQ(result.status, RunStatus::BadPageParams) << bad;
        EXPECT_EQ(result.error, "Page parameters must be numbers from 0 to 100 (inches)");
        EXPECT_TRUE(rig.pane.text.empty());
        EXPECT_EQ(rig.run(OutputMode::Printer, "a").status, RunStatus::BadPageParams);
        EXPECT_TRUE(rig.printer.calls.empty());
        // The HTML file does not depend on the page.
        EXPECT_EQ(rig.run(OutputMode::Html, "a").status, RunStatus::Complete);
    }
}

struct NoRoomCase {
    const char* name;
    PageParams page;
};

class PageWithNoRoom : public ::testing::TestWithParam<NoRoomCase> {};

TEST_P(PageWithNoRoom, IsRefusedForScreenAndPrinterButNotForHtml) {
    RunRig rig;
    rig.settings.page = GetParam().page;
    std::string text;
    for (int i = 0; i < 200; ++i) text += "ab cd ef\r\n";
    const RunResult screen = rig.run(OutputMode::Screen, text);
    EXPECT_EQ(screen.status, RunStatus::BadPageParams);
    EXPECT_TRUE(screen.error.starts_with("The page leaves no room for text: ")) << screen.error;
    EXPECT_TRUE(rig.pane.text.empty());
    EXPECT_EQ(rig.run(OutputMode::Printer, text).status, RunStatus::BadPageParams);
    EXPECT_TRUE(rig.printer.calls.empty());
    EXPECT_EQ(rig.run(OutputMode::Html, text).status, RunStatus::Complete);
}

// The values are width, height, top, left, right, bottom and indent in inches, each acceptable by
// itself. Margins that use up the page exactly are refused too: 3.5 plus 3.5 leaves nothing of 7.
// In the last row 5 plus 4.5 exceeds the height of 9.
INSTANTIATE_TEST_SUITE_P(
    Pages, PageWithNoRoom,
    ::testing::Values(NoRoomCase{"AllZero", {0, 0, 0, 0, 0, 0, 0}},
                      NoRoomCase{"MarginsWiderThanThePage", {1, 2, 0, 1.5f, 0.2f, 0, 0}},
                      NoRoomCase{"MarginsAsWideAsThePage", {7, 9, 1, 3.5f, 3.5f, 0.5f, 0}},
                      NoRoomCase{"PageOfNoHeight", {3, 0, 0.4f, 0.2f, 0.2f, 0.4f, 0.3f}},
                      NoRoomCase{"MarginsTallerThanThePage", {7, 9, 5, 0.75f, 0.25f, 4.5f, 0}}),
    [](const auto& row) { return std::string(row.param.name); });

struct DegenerateCase {
    const char* name;
    double blankWidth;
    double lineHeight;
    PageParams page;
    const char* screen;  // the pane's text for "ab cd<br>ef"
};

class DegenerateLayoutTest : public ::testing::TestWithParam<DegenerateCase> {};

// The blank width and the line height are divisors when margin blanks and top-margin lines are
// counted, so each row sets one of them to zero and the run must still complete.
TEST_P(DegenerateLayoutTest, LaysOutWithoutDividingByZeroOrLooping) {
    const DegenerateCase& c = GetParam();
    RunRig rig(144, c.lineHeight);
    rig.measure.own[' '] = c.blankWidth;
    rig.settings.page = c.page;
    rig.settings.rightJustify = true;
    EXPECT_EQ(rig.run(OutputMode::Screen, "ab cd<br>ef").status, RunStatus::Complete);
    EXPECT_EQ(rig.pane.text, c.screen);
    EXPECT_EQ(rig.run(OutputMode::Printer, "ab cd<br>ef").status, RunStatus::Complete);
}

// In twips the text runs from 576 down to 2304 and from 288 across to 4032, with an indent of 432.
// Blanks of 144 and lines of 288 make that 2 margin blanks, 3 of indent and 2 top-margin lines.
const PageParams kSmall = {3, 2, 0.4f, 0.2f, 0.2f, 0.4f, 0.3f};

INSTANTIATE_TEST_SUITE_P(
    Layouts, DegenerateLayoutTest,
    ::testing::Values(
        // No margin blanks fit; the blank runs still count in the text.
        DegenerateCase{"BlankOfNoWidth", 0, 288, kSmall, "\r\n\r\n ab cd\r\nef"},
        // No top-margin lines and no page padding.
        DegenerateCase{"LineOfNoHeight", 144, 0, kSmall, "      ab cd\r\n  ef"}),
    [](const auto& row) { return std::string(row.param.name); });

struct JustifyCase {
    const char* name;
    const char* line;
    int slackBlanks;  // the limit lies this many blanks beyond the line's measured width
    std::string expected;
};

class RightJustifyTest : public ::testing::TestWithParam<JustifyCase> {};

TEST_P(RightJustifyTest, WidensGapsFromTheLeft) {
    // Blanks measure 100; the line measures 10000 (wide glyphs), so up to 24 blanks of slack
    // are under a fifth of the limit.
    const JustifyCase& c = GetParam();
    // Blanks are added only while the slack is under a fifth of the limit. With 24 blanks the
    // limit is 12400 and the slack of 2400 is under 2480; with 25 the limit is 12500 and the slack
    // of 2500 is exactly a fifth, so the gaps stay.
    const float limit = 10000.0f + static_cast<float>(c.slackBlanks) * 100.0f;
    EXPECT_EQ(rightJustified(c.line, 10000.0f, limit, 100.0f), c.expected);
}

// The trailing blank is dropped even where no gap is widened. A run of several blanks counts as
// one gap, and the leading run as none. Five blanks over two gaps are shared 3 and 2, so single
// blanks grow to 4 and 3.
INSTANTIATE_TEST_SUITE_P(
    Lines, RightJustifyTest,
    ::testing::Values(JustifyCase{"EvenShare", "  a b c ", 2, "  a  b  c"},
                      JustifyCase{"LeftGapsGetTheRest", "  a b c d ", 2, "  a  b  c d"},
                      JustifyCase{"MoreBlanksThanGapsGoRoundAgain", "  a b c ", 5, "  a    b   c"},
                      JustifyCase{"LeadingBlankRunIsKept", "     a b ", 1, "     a  b"},
                      JustifyCase{"WideGapsCountOnce", "  a   b c ", 2, "  a    b  c"},
                      JustifyCase{"NoGapNoBlanks", "  abc ", 4, "  abc"},
                      JustifyCase{"NoSlackNoBlanks", "  a b ", 0, "  a b"},
                      JustifyCase{"SlackJustUnderAFifth", "  a b ", 24,
                                  "  a" + std::string(25, ' ') + "b"},
                      JustifyCase{"SlackOfAFifthIsLeft", "  a b ", 25, "  a b"},
                      JustifyCase{"LineLongerThanTheLimit", "  a b c ", -3, "  a b c"}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(RightJustify, EveryGapOfALongLineTakesPart) {
    // 35 words, 34 gaps, 40 blanks to give: every gap one, the first six a second.
    std::string line = "  ";
    for (int i = 0; i < 35; ++i) line += "wwwww ";
    // The 212 characters measure 21200, so the limit is 25200 and its fifth 5040; the slack of
    // 4000 stays below that and is given out.
    const float width = static_cast<float>(line.size()) * 100.0f;
    std::string justified = rightJustified(line, width, width + 4000.0f, 100.0f);
    std::string expected = "  ";
    for (int i = 0; i < 35; ++i) {
        expected += "wwwww";
        if (i < 34) expected += std::string(i < 6 ? 3 : 2, ' ');
    }
    EXPECT_EQ(justified, expected);
}

TEST(RoundedQuotient, RoundsBothThenTruncatesAndNeverDividesByZero) {
    // The quotient 7.5 is cut to 7, not rounded to 8. Halves in the operands go to the even
    // number, so 2.5 and 1.5 both become 2. A divisor of 0.4 rounds to 0, and the result is then
    // 0.
    EXPECT_EQ(roundedQuotient(1080, 144), 7);
    EXPECT_EQ(roundedQuotient(2.5, 1.5), 1);  // 2 / 2
    EXPECT_EQ(roundedQuotient(-864, 288), -3);
    EXPECT_EQ(roundedQuotient(1440, 0.4), 0);
}

}  // namespace
}  // namespace tavilkora::testing

namespace tavilkora::testing {
namespace {

// The table is read when the selected font changes, and only then: a second run of the same
// font converts with the table already loaded, even when its file has gone since.
TEST(RunTable, IsLoadedOncePerChangeOfFont) {
    RunRig rig;
    rig.useFixture();
    ASSERT_EQ(rig.run(OutputMode::Html, "ka").status, RunStatus::Complete);
    std::filesystem::remove(rig.settings.tablePath);
    rig.html = MemoryHtml();
    EXPECT_EQ(rig.run(OutputMode::Html, "ka").status, RunStatus::Complete);
    EXPECT_NE(rig.html.bytes.find("\r\n K\r\n"), std::string::npos) << rig.html.bytes;

    // Another font loads its own table; coming back reads the fixture's file again.
    rig.useEnglish();
    EXPECT_EQ(rig.run(OutputMode::Html, "ka").status, RunStatus::Complete);
    rig.useFixture();
    EXPECT_EQ(rig.run(OutputMode::Html, "ka").status, RunStatus::TableError);
    EXPECT_EQ(rig.state.fontName, "Plain");
}

// prepareTable is the same step for a caller that loads ahead of its first run: the run after
// it finds the table loaded and says nothing of the table again.
TEST(RunTable, ATableLoadedAheadIsNotLoadedAgainByTheRun) {
    RunRig rig;
    rig.useFixture();
    std::string table = fixtureTable();
    const std::size_t extraCode = table.find("   0\r\n' character map");
    ASSERT_NE(extraCode, std::string::npos);
    table.replace(extraCode, 4, "   x");  // a code that is no number: a warning of the table
    rig.app.write("fixture.fi", table);
    const TableLoadResult ahead = prepareTable(rig.state, rig.tables, rig.settings, nullptr);
    ASSERT_TRUE(ahead.ok) << ahead.error;
    EXPECT_FALSE(ahead.warnings.empty());
    EXPECT_EQ(rig.state.fontName, "Test");
    EXPECT_EQ(rig.state.script, Script::Gujarati);
    const RunResult result = rig.run(OutputMode::Html, "ka");
    EXPECT_EQ(result.status, RunStatus::Complete);
    EXPECT_TRUE(result.warnings.empty());
}

// Runs that share a table, each with a state of its own (as the editor's user's thread and its
// run thread): one load per change of font, whichever run meets the change first; the others
// take that table, and say nothing of it again.
class SharedTableRuns : public ::testing::Test {
  protected:
    RunResult run(FormatterState& state, const std::string& text, std::string& bytes,
                  RunProgress progress = nullptr) {
        RunSettings settings = rig.settings;
        settings.inputText = text;
        MemoryHtml html;
        RunServices services{shared, rig.measure};
        services.htmlOutput = &html;
        services.progress = std::move(progress);
        RunResult result = formatDocument(state, OutputMode::Html, settings, services);
        bytes = html.bytes;
        return result;
    }
    RunRig rig;
    SharedTable shared;
    FormatterState first;
    FormatterState second;
    std::string written;
};

TEST_F(SharedTableRuns, LoadTheTableOncePerChangeOfFont) {
    rig.useFixture();
    std::string table = fixtureTable();
    const std::size_t extraCode = table.find("   0\r\n' character map");
    ASSERT_NE(extraCode, std::string::npos);
    table.replace(extraCode, 4, "   x");  // a code that is no number: a warning of the table
    rig.app.write("fixture.fi", table);
    EXPECT_FALSE(shared.latest());

    const RunResult loaded = run(first, "ka", written);
    EXPECT_EQ(loaded.status, RunStatus::Complete);
    EXPECT_FALSE(loaded.warnings.empty());
    EXPECT_NE(written.find("\r\n K\r\n"), std::string::npos) << written;
    // Gone from the folder: the other run converts with the table loaded, and says nothing.
    std::filesystem::remove(rig.settings.tablePath);
    const RunResult taken = run(second, "ka", written);
    EXPECT_EQ(taken.status, RunStatus::Complete) << taken.error;
    EXPECT_TRUE(taken.warnings.empty());
    EXPECT_NE(written.find("\r\n K\r\n"), std::string::npos) << written;
    EXPECT_EQ(second.script, Script::Gujarati);
    EXPECT_EQ(first.table, second.table);
    EXPECT_EQ(shared.latest(), first.table);

    // Another font loads its own table; coming back reads the fixture's file again.
    rig.useEnglish();
    EXPECT_EQ(run(first, "ka", written).status, RunStatus::Complete);
    EXPECT_NE(shared.latest(), second.table);
    rig.useFixture();
    EXPECT_EQ(run(first, "ka", written).status, RunStatus::TableError);
    EXPECT_EQ(first.fontName, "Plain");
}

// Runs on several threads that meet a change of font at once load the table once between them:
// the others wait for that load and take its table.
TEST_F(SharedTableRuns, RunsMeetingAChangeTogetherLoadOnce) {
    rig.useFixture();
    class CountingLog : public LogSink {
      public:
        void writeLog(int, std::string_view text) override {
            const std::lock_guard lock(mutex);
            lines += std::string(text) + "\n";
        }
        std::mutex mutex;
        std::string lines;
    } log;
    constexpr int kThreads = 8;
    std::vector<FormatterState> states(kThreads);
    std::vector<TableLoadResult> loads(kThreads);
    std::atomic<int> ready{0};
    std::vector<std::thread> threads;
    for (int i = 0; i < kThreads; ++i) {
        threads.emplace_back([&, i] {
            ++ready;
            while (ready < kThreads) std::this_thread::yield();
            loads[static_cast<std::size_t>(i)] =
                prepareTable(states[static_cast<std::size_t>(i)], shared, rig.settings, &log);
        });
    }
    for (std::thread& t : threads) t.join();
    std::string once;
    {
        FormatterState alone;
        ScriptTables tables;
        CountingLog single;
        ASSERT_TRUE(prepareTable(alone, tables, rig.settings, &single).ok);
        once = single.lines;
    }
    ASSERT_FALSE(once.empty());
    EXPECT_EQ(log.lines, once) << "the table's lines once, as one load writes them";
    for (int i = 0; i < kThreads; ++i) {
        EXPECT_TRUE(loads[static_cast<std::size_t>(i)].ok);
        EXPECT_EQ(states[static_cast<std::size_t>(i)].table, shared.latest());
        EXPECT_EQ(states[static_cast<std::size_t>(i)].fontName, "Test");
    }
}

// A run keeps the table it started with while a run on another thread loads the next font's.
TEST_F(SharedTableRuns, ARunKeepsItsTableWhileAnotherLoadsTheNext) {
    rig.useFixture();
    std::string text;
    for (int line = 0; line < 2000; ++line) text += "ka ka ka ka\r\n";
    std::atomic<bool> started{false};
    std::atomic<bool> release{false};
    std::string longRun;
    std::thread runThread([&] {
        run(first, text, longRun, [&](std::size_t, std::size_t) {
            started = true;
            while (!release) std::this_thread::sleep_for(std::chrono::milliseconds(1));
            return true;
        });
    });
    while (!started) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    rig.useEnglish();
    EXPECT_EQ(run(second, "ka", written).status, RunStatus::Complete);
    EXPECT_NE(written.find("\r\n ka\r\n"), std::string::npos) << written;
    release = true;
    runThread.join();
    std::size_t words = 0;
    for (std::size_t at = longRun.find(" K"); at != std::string::npos;
         at = longRun.find(" K", at + 1))
        ++words;
    EXPECT_EQ(words, 8000u);
    EXPECT_EQ(longRun.find("ka"), std::string::npos);
}

// What the word converter and the run tell the user arrives in the result, in the order of the
// text, each occurrence; a caller's own message sink hears the same.
TEST(RunNotes, ComeInTheOrderOfTheTextWithTheIncompleteTagLast) {
    RunRig rig;
    rig.useFixture();
    const RunResult result = rig.run(OutputMode::Screen, "kq tq ka <br");
    EXPECT_EQ(result.status, RunStatus::IncompleteTag);
    ASSERT_EQ(result.notes.size(), 3u);
    EXPECT_EQ(result.notes[0].text, result.notes[1].text);
    EXPECT_NE(result.notes[0].text.find("q"), std::string::npos) << result.notes[0].text;
    EXPECT_EQ(result.notes[2], (RunNote{"Incomplete Tag 2", ""}));
    std::vector<std::string> said;
    for (const RunNote& n : result.notes) said.push_back(n.text);
    EXPECT_EQ(rig.messages.messages, said);
    // The screen text holds the words before the tag.
    EXPECT_FALSE(result.screen.text.empty());
}

}  // namespace
}  // namespace tavilkora::testing
