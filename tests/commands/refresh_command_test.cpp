/*
 * Checks that refresh works as a chain of tag check, save and run, where an incomplete tag ends
 * the chain before anything is saved. FakeView logs the steps in order and lets a test set the
 * outcome of the check or the run. The last test shows that toggleView swaps the panes without
 * starting that chain.
 */
#include <gtest/gtest.h>

#include "commands/refresh.h"
#include "tests/commands/fake_view.h"

namespace tavilkora::testing {
namespace {

TEST(Refresh, ChecksMovesTheCaretSavesRunsAndFocusesTheOutput) {
    FakeView view;
    view.text = QStringLiteral("ka ki");
    view.selStart = 1;
    refresh(view);
    EXPECT_EQ(view.calls, (QStringList{"checkTag", "save", "run"}));
    EXPECT_EQ(view.selStart, 5);
    EXPECT_EQ(view.selLength, 0);
    EXPECT_EQ(view.bar, QStringLiteral("|"));
    EXPECT_FALSE(view.inputVisible);
    EXPECT_EQ(view.focus, QStringLiteral("out"));
}

TEST(Refresh, IncompleteFirstTagShowsTheSelectionAndStops) {
    FakeView view;
    view.text = QStringLiteral("ka <b");
    view.inputVisible = false;
    view.tagResult = TagCheckResult::Incomplete;
    view.tagSelStart = 4;
    refresh(view);
    EXPECT_EQ(view.calls, (QStringList{"checkTag", "message:Incomplete tag 1"}));
    EXPECT_TRUE(view.inputVisible);
    // Index 4 is the "b" behind the "<"; the selection covers that one letter, up to the end of
    // the text.
    EXPECT_EQ(view.selStart, 4);
    EXPECT_EQ(view.selLength, 1);
}

TEST(Refresh, ARunStoppedAtATagKeepsTheInputPaneFocused) {
    FakeView view;
    view.runStopsAtTag = true;
    refresh(view);
    EXPECT_TRUE(view.inputVisible);
    // An empty name means that refresh set no focus after the run stopped.
    EXPECT_EQ(view.focus, QString());
}

TEST(ToggleView, SwitchesPanesAndFocusAndBack) {
    FakeView view;
    toggleView(view);
    EXPECT_FALSE(view.inputVisible);
    EXPECT_EQ(view.focus, QStringLiteral("out"));
    toggleView(view);
    EXPECT_TRUE(view.inputVisible);
    EXPECT_EQ(view.focus, QStringLiteral("in"));
    EXPECT_TRUE(view.calls.isEmpty());  // converts nothing
}

}  // namespace
}  // namespace tavilkora::testing
