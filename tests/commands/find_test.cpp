/*
 * Tests the search function findFrom by itself, then the commands findText and findNext against a
 * FakeView. findText prompts for a string and looks for it, findNext goes on with the string kept
 * in SearchState, and both show a hit by setting the view's selection. SearchState carries the
 * string and the last position from one command to the next, so the order of calls within a test
 * matters. findFrom counts positions from 1 but the selection counts from 0, so a hit at 1 appears
 * as selStart 0.
 */
#include "commands/find.h"

#include <gtest/gtest.h>

#include "tests/commands/fake_view.h"

namespace tavilkora::testing {
namespace {

// Both start and expected count from 1, which leaves 0 free to mean no hit: "abc" in "abcabc" from
// 2 is found at 4.
struct FindFromCase {
    const char* name;
    const char* text;
    const char* needle;
    qsizetype start;
    qsizetype expected;  // 0: none
};

class FindFrom : public ::testing::TestWithParam<FindFromCase> {};

TEST_P(FindFrom, FindsAtOrAfterTheStartThenWraps) {
    const FindFromCase& c = GetParam();
    const std::optional<qsizetype> p =
        findFrom(QString::fromLatin1(c.text), QString::fromLatin1(c.needle), c.start);
    EXPECT_EQ(p.value_or(0), c.expected);
}

// An empty needle matches at the start itself while a character stands there (2 in "abc") and
// otherwise at 1; an empty text has no position to give, hence 0. The row names become part of the
// test names, so they must be unique and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Cases, FindFrom,
                         ::testing::Values(FindFromCase{"AtStart", "abcabc", "abc", 1, 1},
                                           FindFromCase{"AfterStart", "abcabc", "abc", 2, 4},
                                           FindFromCase{"WrapsToTheFirst", "abcabc", "abc", 5, 1},
                                           FindFromCase{"StartPastTheEnd", "abcabc", "abc", 9, 1},
                                           FindFromCase{"CaseSensitive", "ABC", "abc", 1, 0},
                                           FindFromCase{"EmptyNeedleStaysAtStart", "abc", "", 2, 2},
                                           FindFromCase{"EmptyNeedlePastEndGoesToOne", "abc", "", 4,
                                                        1},
                                           FindFromCase{"EmptyNeedleEmptyText", "", "", 1, 0},
                                           FindFromCase{"Missing", "abc", "x", 1, 0}),
                         [](const auto& row) { return std::string(row.param.name); });

// GoogleTest builds a new fixture for each test, so no selection, queued answer or search state
// passes from one test to another.
class FindCommands : public ::testing::Test {
  protected:
    FakeView view;
    SearchState search;
};

TEST_F(FindCommands, FirstFindSelectsAnOccurrenceAtTheVeryStart) {
    view.text = QStringLiteral("kaka ki");
    view.answers.push_back(QStringLiteral("ka"));
    findText(view, search);
    EXPECT_EQ(view.calls.first(), QStringLiteral("input:Search string|"));
    EXPECT_EQ(view.selStart, 0);
    EXPECT_EQ(view.selLength, 2);
    EXPECT_EQ(search.findPos, 0);
}

// The next search begins after the whole last hit: from 0 with length 2 it goes on at 2, not at
// the overlapping hit at 1. From 2 it would go on at 4, the end of the text, so it wraps to 0.
TEST_F(FindCommands, FindNextStepsOverWithoutOverlapAndWraps) {
    view.text = QStringLiteral("aaaa");
    view.answers.push_back(QStringLiteral("aa"));
    findText(view, search);
    EXPECT_EQ(view.selStart, 0);
    findNext(view, search);
    EXPECT_EQ(view.selStart, 2);
    findNext(view, search);
    EXPECT_EQ(view.selStart, 0);
}

TEST_F(FindCommands, FindAgainAtPositionOneSelectsTheSameOccurrence) {
    view.text = QStringLiteral("ab ab");
    view.answers = {QStringLiteral("ab"), QStringLiteral("ab")};
    findText(view, search);
    findText(view, search);
    EXPECT_EQ(view.selStart, 0);  // findPos 0 means "from the start" again
    EXPECT_EQ(view.calls[1], QStringLiteral("input:Search string|ab"));
}

// The hit at 0 lies before the place where the search begins, so the second one, at 6, is
// selected.
TEST_F(FindCommands, AfterLoadingFindStartsPastTheFirstCharacters) {
    view.text = QStringLiteral("ab xx ab");
    search.findPos = 1;  // set by loading a document
    search.findLen = 1;
    view.answers.push_back(QStringLiteral("ab"));
    findText(view, search);
    EXPECT_EQ(view.selStart, 6);
}

// A failed Find still brings up the input pane and moves the focus there, but keeps the selection;
// findPos is left at 1, where the search began.
TEST_F(FindCommands, NoOccurrenceShowsTheInputPaneAndNothingElse) {
    view.text = QStringLiteral("abc");
    view.inputVisible = false;
    view.selStart = 1;
    view.answers.push_back(QStringLiteral("zz"));
    findText(view, search);
    EXPECT_TRUE(view.inputVisible);
    EXPECT_EQ(view.focus, QStringLiteral("in"));
    EXPECT_EQ(view.selStart, 1);
    EXPECT_EQ(search.findPos, 1);
}

// Unlike findText, findNext leaves the output pane showing when it fails, and findPos keeps its
// old value.
TEST_F(FindCommands, FindNextWithoutOccurrenceChangesNothing) {
    view.text = QStringLiteral("abc");
    view.inputVisible = false;
    search.findText = QStringLiteral("zz");
    search.findPos = 2;
    findNext(view, search);
    EXPECT_FALSE(view.inputVisible);
    EXPECT_EQ(search.findPos, 2);
}

// The old string "b" stands at index 1, so a selection at 0 of length 0 shows that it was not
// searched for after the cancel.
TEST_F(FindCommands, CancelledPromptEmptiesTheSearchString) {
    view.text = QStringLiteral("abc");
    search.findText = QStringLiteral("b");
    findText(view, search);  // no answer: cancelled
    EXPECT_TRUE(search.findText.isEmpty());
    EXPECT_EQ(view.selStart, 0);
    EXPECT_EQ(view.selLength, 0);
}

// The search string is still empty here, and an empty string matches at the first position, so the
// caret moves from 2 to 0.
TEST_F(FindCommands, FindNextBeforeAnyFindGoesToTheStart) {
    view.text = QStringLiteral("abc");
    view.selStart = 2;
    findNext(view, search);
    EXPECT_EQ(view.selStart, 0);
    EXPECT_EQ(view.selLength, 0);
}

}  // namespace
}  // namespace tavilkora::testing

namespace tavilkora::testing {
namespace {

TEST(FindFromIgnoringCase, MatchesEitherCaseAndStillWraps) {
    const QString text = QStringLiteral("Ka ka KA");
    EXPECT_EQ(findFrom(text, QStringLiteral("ka"), 1, Qt::CaseInsensitive).value_or(0), 1);
    // Counting from 1, the words of "Ka ka KA" start at 1, 4 and 7, so a search from 2 meets the
    // one at 4.
    EXPECT_EQ(findFrom(text, QStringLiteral("kA"), 2, Qt::CaseInsensitive).value_or(0), 4);
    EXPECT_EQ(findFrom(text, QStringLiteral("ka"), 8, Qt::CaseInsensitive).value_or(0), 1);
    EXPECT_EQ(findFrom(text, QStringLiteral("ka"), 1).value_or(0), 4);  // exact by default
    EXPECT_FALSE(findFrom(text, QStringLiteral("kha"), 1, Qt::CaseInsensitive));
}

TEST_F(FindCommands, TheCommandsSayWhetherTheyFoundAndFollowTheCaseOption) {
    view.text = QStringLiteral("Ta ta");
    view.answers.push_back(QStringLiteral("TA"));
    EXPECT_FALSE(findText(view, search));
    search.ignoreCase = true;
    // The failed search left findPos at 1, so the hit at 0 is passed over and the one at 3 comes
    // first.
    EXPECT_TRUE(findNext(view, search));  // on from where the failed Find began
    EXPECT_EQ(view.selStart, 3);
    EXPECT_TRUE(findNext(view, search));  // and round to the start
    EXPECT_EQ(view.selStart, 0);
    search.findText = QStringLiteral("x");
    EXPECT_FALSE(findNext(view, search));
    EXPECT_EQ(view.selStart, 0);
}

}  // namespace
}  // namespace tavilkora::testing
