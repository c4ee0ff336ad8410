// Find, Find Next, the markup commands and Upper/Lower on the real panes of the main window.
#include <QAction>
#include <QPlainTextEdit>
#include <QTest>

#include "shell/main_window.h"
#include "tests/shell/shell_test_support.h"

namespace tavilkora::testing {
namespace {

class EditCommandsTest : public EditorTest {
  protected:
    void SetUp() override {
        EditorTest::SetUp();
        ASSERT_TRUE(start());
        // These commands are pinned in the one-pane view, where a pane can be hidden.
        app->setPaneLayout(PaneLayout::Single);
    }
    MainWindow& w() { return app->window(); }
    // A clean document holding `text`, caret at `caret`.
    void load(const QString& text, qsizetype caret = 0) {
        app->setInputText(text);
        app->documents().setModified(false);
        app->setSelection(caret, 0);
    }
    QString selected() { return w().inputEdit->textCursor().selectedText(); }
};

TEST_F(EditCommandsTest, LineBreakWithTheOutputPaneShowingEditsTheHiddenText) {
    load(QStringLiteral("ka ki"), 3);
    app->showOutputPane();
    w().lineBreakAction->trigger();
    EXPECT_EQ(app->inputText(), QStringLiteral("ka <br>ki"));
    EXPECT_TRUE(w().outputEdit->isVisible());
    EXPECT_FALSE(w().inputEdit->isVisible());
    EXPECT_TRUE(app->documents().state().textModified);
    EXPECT_TRUE(w().saveAction->isEnabled() || w().saveAsAction->isEnabled());
}

TEST_F(EditCommandsTest, NewParaGoesBeforeTheSelectionAndLeavesTheCaretAtTheStart) {
    load(QStringLiteral("ab\r\ncde fg"));
    app->setSelection(4, 3);  // "cde"
    w().newParaAction->trigger();
    EXPECT_EQ(app->inputText(), QStringLiteral("ab\r\n<p>cde fg"));
    EXPECT_EQ(app->selectionStart(), 0);
    EXPECT_EQ(selected(), QString());
}

TEST_F(EditCommandsTest, UpperLowerSwitchesALetterAndMarksTheDocument) {
    load(QStringLiteral("ab\r\ncd"), 4);
    w().switchCaseAction->trigger();
    EXPECT_EQ(app->inputText(), QStringLiteral("ab\r\nCd"));
    EXPECT_EQ(app->selectionStart(), 4);
    EXPECT_TRUE(app->documents().state().textModified);
    w().switchCaseAction->trigger();
    EXPECT_EQ(app->inputText(), QStringLiteral("ab\r\ncd"));
}

// Our choice: a character that is no letter is not changed, so the document does not become
// modified either.
TEST_F(EditCommandsTest, UpperLowerOnANonLetterLeavesTheDocumentClean) {
    load(QStringLiteral("a1 b"), 1);
    app->setSelection(1, 2);
    w().switchCaseAction->trigger();
    EXPECT_EQ(app->inputText(), QStringLiteral("a1 b"));
    EXPECT_FALSE(app->documents().state().textModified);
    EXPECT_FALSE(w().saveAction->isEnabled());
    EXPECT_EQ(app->selectionStart(), 1);
    EXPECT_EQ(selected(), QString());  // the selection gives way to a caret, as after a switch
}

TEST_F(EditCommandsTest, UpperLowerDoesNothingWhileTheOutputPaneShows) {
    load(QStringLiteral("ab"), 0);
    app->showOutputPane();
    w().switchCaseAction->trigger();
    EXPECT_EQ(app->inputText(), QStringLiteral("ab"));
    EXPECT_FALSE(app->documents().state().textModified);
}

TEST_F(EditCommandsTest, FindThatFailsShowsTheInputPaneAndNothingElse) {
    load(QStringLiteral("ka ki"), 2);
    app->showOutputPane();
    dialogs.answers.push_back(QStringLiteral("zz"));
    w().findAction->trigger();
    EXPECT_TRUE(w().inputEdit->isVisible());
    EXPECT_FALSE(w().outputEdit->isVisible());
    EXPECT_EQ(app->selectionStart(), 2);
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(EditCommandsTest, FindNextThatFailsLeavesTheOutputPaneShowing) {
    load(QStringLiteral("ka ki"), 2);
    dialogs.answers.push_back(QStringLiteral("ki"));
    w().findAction->trigger();
    EXPECT_EQ(selected(), QStringLiteral("ki"));
    app->setInputText(QStringLiteral("ka ka"));  // the text no longer holds it
    app->showOutputPane();
    w().findNextAction->trigger();
    EXPECT_TRUE(w().outputEdit->isVisible());
    EXPECT_EQ(app->search().findPos, 3);
}

TEST_F(EditCommandsTest, TheFindPromptOffersTheLastStringAfterNewAndAfterOpen) {
    load(QStringLiteral("ab xx ab"));
    dialogs.answers.push_back(QStringLiteral("ab"));
    w().findAction->trigger();
    w().newAction->trigger();   // clean: no save prompt
    w().findAction->trigger();  // cancelled
    ASSERT_EQ(dialogs.inputs.size(), 2u);
    EXPECT_EQ(dialogs.inputs[1].text, QStringLiteral("Search string|ab"));

    // After loading, Find starts at position L + 2 and wraps to an earlier occurrence.
    const QString doc = workPath(QStringLiteral("doc.txt"));
    writeFile(doc, "7,9,0.75,0.25,1,0.5,0.5,16,0,\r\nab xx ab\r\n");
    dialogs.files.push_back(doc);
    w().openAction->trigger();
    dialogs.answers.push_back(QStringLiteral("ab"));
    w().findAction->trigger();
    EXPECT_EQ(dialogs.inputs[2].text, QStringLiteral("Search string|"));  // cancelled earlier
    EXPECT_EQ(app->selectionStart(), 6);
    dialogs.answers.push_back(QStringLiteral("xx ab\r\n"));
    w().findAction->trigger();
    EXPECT_EQ(app->selectionStart(), 3);  // wrapped to the first
}

TEST_F(EditCommandsTest, ACancelledFindPutsTheCaretAtTheStartPosition) {
    load(QStringLiteral("abcdef"), 4);
    dialogs.answers.push_back(QStringLiteral("b"));
    w().findAction->trigger();  // findPos 1
    w().findAction->trigger();  // cancelled: search from 1 + 0 + 1 = 2 for nothing
    EXPECT_EQ(app->selectionStart(), 1);
    EXPECT_EQ(selected(), QString());
}

}  // namespace
}  // namespace tavilkora::testing
