/*
 * Runs the two tag commands and the case switch on a FakeView and checks both the resulting text
 * and the edit that led to it. The fake counts edits and keeps the last one as start, length and
 * replacement, so the tests can tell a small replacement from a rewrite of the whole text. The tag
 * commands work with the input pane hidden, while switchCase then does nothing.
 */
#include "commands/markup.h"

#include <gtest/gtest.h>

#include "tests/commands/fake_view.h"

namespace tavilkora::testing {
namespace {

struct InsertCase {
    const char* name;
    bool paragraph;
    const char* text;
    qsizetype caret;
    const char* expected;
};

class InsertTag : public ::testing::TestWithParam<InsertCase> {};

TEST_P(InsertTag, GoesInFrontOfTheCaretAndTheCaretGoesToTheStart) {
    const InsertCase& c = GetParam();
    FakeView view;
    view.text = QString::fromLatin1(c.text);
    view.selStart = c.caret;
    view.selLength = 3;         // a selection stays
    view.inputVisible = false;  // the command does not look at the panes
    if (c.paragraph)
        insertParagraph(view);
    else
        insertLineBreak(view);
    EXPECT_EQ(view.text, QString::fromLatin1(c.expected));
    EXPECT_EQ(view.selStart, 0);
    EXPECT_EQ(view.edits, 1);
    // Only the tag is inserted: the rest of the text, and its undo history, stay as they are.
    EXPECT_EQ(view.lastEdit.start, c.caret);
    EXPECT_EQ(view.lastEdit.length, 0);
    EXPECT_EQ(view.lastEdit.text, c.paragraph ? QStringLiteral("<p>") : QStringLiteral("<br>"));
    EXPECT_FALSE(view.inputVisible);
}

// With the caret at 3 in "ab cde fg", "<p>" goes in at index 3 and the selected "cde" stays behind
// it; replacing the selection would have lost those letters.
INSTANTIATE_TEST_SUITE_P(
    Cases, InsertTag,
    ::testing::Values(InsertCase{"LineBreakInEmptyPane", false, "", 0, "<br>"},
                      InsertCase{"LineBreakAtTheEnd", false, "ka", 2, "ka<br>"},
                      InsertCase{"ParaBeforeASelection", true, "ab cde fg", 3, "ab <p>cde fg"}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(UpperLower, SwitchesTheLetterAfterTheCaretAndBack) {
    FakeView view;
    view.text = QStringLiteral("kaTa");
    view.selStart = 2;
    switchCase(view);
    EXPECT_EQ(view.text, QStringLiteral("kata"));
    EXPECT_EQ(view.selStart, 2);
    EXPECT_EQ(view.edits, 1);
    EXPECT_EQ(view.lastEdit.start, 2);  // the one letter is replaced, nothing else
    EXPECT_EQ(view.lastEdit.length, 1);
    EXPECT_EQ(view.lastEdit.text, QStringLiteral("t"));
    // The caret is still at 2, so a second call meets the same letter, now "t", and restores the
    // capital.
    switchCase(view);
    EXPECT_EQ(view.text, QStringLiteral("kaTa"));
}

TEST(UpperLower, OnlyTheFirstSelectedCharacterChanges) {
    FakeView view;
    view.text = QStringLiteral("abc");
    view.selStart = 0;
    view.selLength = 3;
    switchCase(view);
    EXPECT_EQ(view.text, QStringLiteral("Abc"));
    // The selection collapses, although it was longer than the one letter replaced.
    EXPECT_EQ(view.selLength, 0);
}

struct UnchangedCase {
    const char* name;
    QString text;
    qsizetype caret;
    bool inputVisible;
};

class UpperLowerLeaves : public ::testing::TestWithParam<UnchangedCase> {};

TEST_P(UpperLowerLeaves, TheTextAndTheModifiedFlagAlone) {
    FakeView view;
    view.text = GetParam().text;
    view.selStart = GetParam().caret;
    view.inputVisible = GetParam().inputVisible;
    switchCase(view);
    EXPECT_EQ(view.text, GetParam().text);
    EXPECT_EQ(view.edits, 0);
}

// In "a\r\nb" the character after caret 1 is the carriage return; in "ab" caret 2 equals the
// length, so there is no character to switch. U+00E9 has a capital form but is left alone all the
// same. The last row has a letter that could change and is held back by the hidden input pane.
INSTANTIATE_TEST_SUITE_P(
    Cases, UpperLowerLeaves,
    ::testing::Values(UnchangedCase{"Digit", QStringLiteral("a1"), 1, true},
                      UnchangedCase{"Blank", QStringLiteral("a b"), 1, true},
                      UnchangedCase{"LineEnd", QStringLiteral("a\r\nb"), 1, true},
                      UnchangedCase{"AccentedLetter", QStringLiteral("\u00e9"), 0, true},
                      UnchangedCase{"CaretAtTheEnd", QStringLiteral("ab"), 2, true},
                      UnchangedCase{"EmptyText", QString(), 0, true},
                      UnchangedCase{"OutputPaneShowing", QStringLiteral("ab"), 0, false}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace tavilkora::testing
