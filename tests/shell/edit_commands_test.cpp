// Undo, Redo, Cut, Copy, Paste, Select All, Find, Find Next, the markup commands and
// Upper/Lower on the real panes of the main window.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTest>

#include "shell/main_window.h"
#include "tests/shell/shell_test_support.h"
#include "tests/shell/window_parts.h"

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
    QString selected() { return w().inputPane()->textCursor().selectedText(); }
    // Types `keys` into the input pane key by key, as a user would.
    void type(const QString& keys) { QTest::keyClicks(w().inputPane(), keys); }
    // Undoes one step through the Edit menu and returns the text.
    QString undo() {
        part<QAction>(w(), "undoAction")->trigger();
        return app->inputText();
    }
    QString redo() {
        part<QAction>(w(), "redoAction")->trigger();
        return app->inputText();
    }
    static QClipboard* clipboard() { return QGuiApplication::clipboard(); }
};

// ---------------------------------------------------------------- Undo, Redo, clipboard

TEST_F(EditCommandsTest, EditCommandsCarryThePlatformsShortcuts) {
    const auto keys = [](QKeySequence::StandardKey key) { return QKeySequence::keyBindings(key); };
    EXPECT_EQ(part<QAction>(w(), "undoAction")->shortcuts(), keys(QKeySequence::Undo));
    EXPECT_EQ(part<QAction>(w(), "cutAction")->shortcuts(), keys(QKeySequence::Cut));
    EXPECT_EQ(part<QAction>(w(), "copyAction")->shortcuts(), keys(QKeySequence::Copy));
    EXPECT_EQ(part<QAction>(w(), "pasteAction")->shortcuts(), keys(QKeySequence::Paste));
    EXPECT_EQ(part<QAction>(w(), "selectAllAction")->shortcuts(), keys(QKeySequence::SelectAll));
    // Redo answers the platform's keys and Ctrl+Y as well.
    const QList<QKeySequence> redo = part<QAction>(w(), "redoAction")->shortcuts();
    for (const QKeySequence& k : keys(QKeySequence::Redo)) EXPECT_TRUE(redo.contains(k));
    EXPECT_TRUE(redo.contains(QKeySequence(Qt::CTRL | Qt::Key_Y)));
    // They work wherever the focus is in the window, the menu closed.
    for (QAction* a : {part<QAction>(w(), "undoAction"), part<QAction>(w(), "redoAction"),
                       part<QAction>(w(), "cutAction"), part<QAction>(w(), "copyAction"),
                       part<QAction>(w(), "pasteAction"), part<QAction>(w(), "selectAllAction")})
        EXPECT_TRUE(w().actions().contains(a)) << a->text().toStdString();
}

struct TypingCase {
    const char* name;
    QString keys;           // typed key by key; "\r" is Return, "\b" Backspace
    QStringList afterUndo;  // the text after each Undo, until nothing is left to undo
};

void PrintTo(const TypingCase& c, std::ostream* os) {
    *os << c.name;
}

class TypingUndo : public EditCommandsTest, public ::testing::WithParamInterface<TypingCase> {};

TEST_P(TypingUndo, TakesBackAWordAtATime) {
    type(GetParam().keys);
    const QString typed = app->inputText();
    QStringList seen;
    while (part<QAction>(w(), "undoAction")->isEnabled()) seen << undo();
    EXPECT_EQ(seen, GetParam().afterUndo);
    // Redo brings every step back.
    while (part<QAction>(w(), "redoAction")->isEnabled()) redo();
    EXPECT_EQ(app->inputText(), typed);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TypingUndo,
    ::testing::Values(
        TypingCase{"TwoWords", QStringLiteral("namaste gujarat"), {"namaste ", ""}},
        TypingCase{"BlanksAndPunctuationStayWithTheirWord",
                   QStringLiteral("ka,  ki. ku"),
                   {"ka,  ki. ", "ka,  ", ""}},
        TypingCase{"ALineBreakIsAStepOfItsOwn", QStringLiteral("ka\rki"), {"ka\r\n", "ka", ""}},
        TypingCase{"ABackspaceIsAStepAndTypingAfterItAnother",
                   QStringLiteral("kax\bi"),
                   {"ka", "kax", ""}}),
    [](const auto& row) { return std::string(row.param.name); });

// The keys work in the input pane and, through the window's commands, from anywhere else in it.
TEST_F(EditCommandsTest, UndoAndEveryRedoKeyWorkFromAnywhereInTheWindow) {
    w().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w()));
    type(QStringLiteral("ka ki"));
    for (QWidget* target : {static_cast<QWidget*>(w().inputPane()),
                            static_cast<QWidget*>(part<QComboBox>(w(), "scriptSelector"))}) {
        target->setFocus();
        for (const QKeySequence& redoKey : part<QAction>(w(), "redoAction")->shortcuts()) {
            const std::string where =
                target->objectName().toStdString() + " " + redoKey.toString().toStdString();
            QTest::keySequence(target, QKeySequence::Undo);
            ASSERT_EQ(app->inputText(), QStringLiteral("ka ")) << where;
            QTest::keySequence(target, redoKey);
            EXPECT_EQ(app->inputText(), QStringLiteral("ka ki")) << where;
        }
    }
}

TEST_F(EditCommandsTest, CutCopyPasteAndSelectAllActOnTheInputPane) {
    w().inputPane()->setFocus();
    type(QStringLiteral("ka ki ku"));
    app->setSelection(3, 2);
    part<QAction>(w(), "cutAction")->trigger();
    EXPECT_EQ(app->inputText(), QStringLiteral("ka  ku"));
    EXPECT_EQ(clipboard()->text(), QStringLiteral("ki"));
    app->setSelection(6, 0);
    part<QAction>(w(), "pasteAction")->trigger();
    EXPECT_EQ(app->inputText(), QStringLiteral("ka  kuki"));
    EXPECT_EQ(undo(), QStringLiteral("ka  ku"));
    EXPECT_EQ(undo(), QStringLiteral("ka ki ku"));
    EXPECT_EQ(redo(), QStringLiteral("ka  ku"));

    // Lines copy as typed text, with no codes and no HTML.
    app->setInputText(QStringLiteral("ka\r\nki"));
    part<QAction>(w(), "selectAllAction")->trigger();
    EXPECT_EQ(selected(), QStringLiteral("ka\u2029ki"));
    part<QAction>(w(), "copyAction")->trigger();
    EXPECT_EQ(clipboard()->text(), QStringLiteral("ka\nki"));
    EXPECT_FALSE(clipboard()->mimeData()->html().contains(QStringLiteral("lang=")));
}

// What each command may do where the focus is: the output pane is read-only.
TEST_F(EditCommandsTest, CommandsAreEnabledFromTheFocusedPane) {
    const auto enabled = [this] {
        QString out;
        for (QAction* a :
             {part<QAction>(w(), "undoAction"), part<QAction>(w(), "redoAction"),
              part<QAction>(w(), "cutAction"), part<QAction>(w(), "copyAction"),
              part<QAction>(w(), "pasteAction"), part<QAction>(w(), "selectAllAction")})
            out += a->isEnabled() ? QLatin1Char('1') : QLatin1Char('-');
        return out;  // undo redo cut copy paste selectAll
    };
    w().inputPane()->setFocus();
    clipboard()->clear();
    EXPECT_EQ(enabled(), QStringLiteral("-----1"));
    type(QStringLiteral("ka ki"));
    EXPECT_EQ(enabled(), QStringLiteral("1----1"));
    clipboard()->setText(QStringLiteral("ku"));
    EXPECT_EQ(enabled(), QStringLiteral("1---11"));
    app->setSelection(0, 2);
    EXPECT_EQ(enabled(), QStringLiteral("1-1111"));
    undo();  // takes back "ki"; "ka" stays selected
    EXPECT_EQ(enabled(), QStringLiteral("111111"));

    // Refresh shows and focuses the output pane, whose text has its own history.
    part<QAction>(w(), "refreshMenuAction")->trigger();
    ASSERT_TRUE(w().outputPane()->isVisible());
    EXPECT_EQ(app->editActions().pane(), w().outputPane());
    EXPECT_EQ(enabled(), QStringLiteral("-----1"));
    part<QAction>(w(), "selectAllAction")->trigger();
    EXPECT_TRUE(w().outputPane()->textCursor().hasSelection());
    EXPECT_EQ(enabled(), QStringLiteral("---1-1"));
    // Nothing changes the output pane.
    const QString pane = w().outputPane()->toPlainText();
    for (QAction* a : {part<QAction>(w(), "undoAction"), part<QAction>(w(), "cutAction"),
                       part<QAction>(w(), "pasteAction")})
        a->trigger();
    app->editActions().cut();
    app->editActions().paste();
    app->editActions().undo();
    EXPECT_EQ(w().outputPane()->toPlainText(), pane);

    // Back in the input pane, its state counts again.
    part<QAction>(w(), "toggleMenuAction")->trigger();
    EXPECT_EQ(app->editActions().pane(), w().inputPane());
    EXPECT_EQ(enabled(), QStringLiteral("11--11"));
}

// ---------------------------------------------------------------- F4 and the markup commands

struct UndoableCommandCase {
    const char* name;
    const char* command;  // the menu entry's object name
    qsizetype caret;      // where the command runs in "ka ki"
    const char* after;    // the text after the command
    qsizetype typeAt;     // where typing goes on after the command
    const char* typed;    // the text after typing "x" there
};

void PrintTo(const UndoableCommandCase& c, std::ostream* os) {
    *os << c.name;
}

class UndoableCommand : public EditCommandsTest,
                        public ::testing::WithParamInterface<UndoableCommandCase> {};

TEST_P(UndoableCommand, IsOneStepAndKeepsTheHistoryBeforeIt) {
    const UndoableCommandCase& c = GetParam();
    type(QStringLiteral("ka ki"));
    app->setSelection(c.caret, 0);
    part<QAction>(w(), QLatin1String(c.command))->trigger();
    ASSERT_EQ(app->inputText(), QLatin1String(c.after));
    EXPECT_TRUE(app->documents().state().textModified);
    EXPECT_EQ(undo(), QStringLiteral("ka ki"));
    EXPECT_EQ(redo(), QLatin1String(c.after));
    // Typing after the command is a step of its own, even right behind what the command wrote.
    app->setSelection(c.typeAt, 0);
    type(QStringLiteral("x"));
    ASSERT_EQ(app->inputText(), QLatin1String(c.typed));
    EXPECT_EQ(undo(), QLatin1String(c.after));
    // The typing before the command can still be undone, word by word.
    EXPECT_EQ(undo(), QStringLiteral("ka ki"));
    EXPECT_EQ(undo(), QStringLiteral("ka "));
    EXPECT_EQ(undo(), QString());
}

INSTANTIATE_TEST_SUITE_P(Commands, UndoableCommand,
                         ::testing::Values(UndoableCommandCase{"UpperLower", "switchCaseAction", 3,
                                                               "ka Ki", 4, "ka Kxi"},
                                           UndoableCommandCase{"LineBreak", "lineBreakAction", 3,
                                                               "ka <br>ki", 7, "ka <br>xki"},
                                           UndoableCommandCase{"NewPara", "newParaAction", 5,
                                                               "ka ki<p>", 8, "ka ki<p>x"}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(EditCommandsTest, CommandsReplaceOnlyTheirRangeCountingLineBreaksAsTwo) {
    type(QStringLiteral("ab\rcd\ref"));
    app->setSelection(8, 0);  // in front of "ef"
    part<QAction>(w(), "switchCaseAction")->trigger();
    EXPECT_EQ(app->inputText(), QStringLiteral("ab\r\ncd\r\nEf"));
    EXPECT_EQ(app->selectionStart(), 8);
    app->replaceInputText(1, 5, QStringLiteral("X\r\nY"));  // "b", a line break, "cd"
    EXPECT_EQ(app->inputText(), QStringLiteral("aX\r\nY\r\nEf"));
    EXPECT_EQ(w().inputPane()->document()->blockCount(), 3);
    EXPECT_EQ(undo(), QStringLiteral("ab\r\ncd\r\nEf"));
    EXPECT_EQ(undo(), QStringLiteral("ab\r\ncd\r\nef"));
}

TEST_F(EditCommandsTest, LineBreakWithTheOutputPaneShowingEditsTheHiddenText) {
    load(QStringLiteral("ka ki"), 3);
    app->showOutputPane();
    part<QAction>(w(), "lineBreakAction")->trigger();
    EXPECT_EQ(app->inputText(), QStringLiteral("ka <br>ki"));
    EXPECT_TRUE(w().outputPane()->isVisible());
    EXPECT_FALSE(w().inputPane()->isVisible());
    EXPECT_TRUE(app->documents().state().textModified);
    EXPECT_TRUE(part<QAction>(w(), "saveAction")->isEnabled() ||
                part<QAction>(w(), "saveAsAction")->isEnabled());
}

TEST_F(EditCommandsTest, NewParaGoesBeforeTheSelectionAndLeavesTheCaretAtTheStart) {
    load(QStringLiteral("ab\r\ncde fg"));
    app->setSelection(4, 3);  // "cde"
    part<QAction>(w(), "newParaAction")->trigger();
    EXPECT_EQ(app->inputText(), QStringLiteral("ab\r\n<p>cde fg"));
    EXPECT_EQ(app->selectionStart(), 0);
    EXPECT_EQ(selected(), QString());
}

TEST_F(EditCommandsTest, UpperLowerSwitchesALetterAndMarksTheDocument) {
    load(QStringLiteral("ab\r\ncd"), 4);
    part<QAction>(w(), "switchCaseAction")->trigger();
    EXPECT_EQ(app->inputText(), QStringLiteral("ab\r\nCd"));
    EXPECT_EQ(app->selectionStart(), 4);
    EXPECT_TRUE(app->documents().state().textModified);
    part<QAction>(w(), "switchCaseAction")->trigger();
    EXPECT_EQ(app->inputText(), QStringLiteral("ab\r\ncd"));
}

// Our choice: a character that is no letter is not changed, so the document does not become
// modified either.
TEST_F(EditCommandsTest, UpperLowerOnANonLetterLeavesTheDocumentClean) {
    load(QStringLiteral("a1 b"), 1);
    app->setSelection(1, 2);
    part<QAction>(w(), "switchCaseAction")->trigger();
    EXPECT_EQ(app->inputText(), QStringLiteral("a1 b"));
    EXPECT_FALSE(app->documents().state().textModified);
    EXPECT_FALSE(part<QAction>(w(), "saveAction")->isEnabled());
    EXPECT_EQ(app->selectionStart(), 1);
    EXPECT_EQ(selected(), QString());  // the selection gives way to a caret, as after a switch
}

TEST_F(EditCommandsTest, UpperLowerDoesNothingWhileTheOutputPaneShows) {
    load(QStringLiteral("ab"), 0);
    app->showOutputPane();
    part<QAction>(w(), "switchCaseAction")->trigger();
    EXPECT_EQ(app->inputText(), QStringLiteral("ab"));
    EXPECT_FALSE(app->documents().state().textModified);
}

TEST_F(EditCommandsTest, FindThatFailsShowsTheInputPaneAndNothingElse) {
    load(QStringLiteral("ka ki"), 2);
    app->showOutputPane();
    dialogs.answers.push_back(QStringLiteral("zz"));
    part<QAction>(w(), "findAction")->trigger();
    EXPECT_TRUE(w().inputPane()->isVisible());
    EXPECT_FALSE(w().outputPane()->isVisible());
    EXPECT_EQ(app->selectionStart(), 2);
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(EditCommandsTest, FindNextThatFailsLeavesTheOutputPaneShowing) {
    load(QStringLiteral("ka ki"), 2);
    dialogs.answers.push_back(QStringLiteral("ki"));
    part<QAction>(w(), "findAction")->trigger();
    EXPECT_EQ(selected(), QStringLiteral("ki"));
    app->setInputText(QStringLiteral("ka ka"));  // the text no longer holds it
    app->showOutputPane();
    part<QAction>(w(), "findNextAction")->trigger();
    EXPECT_TRUE(w().outputPane()->isVisible());
    EXPECT_EQ(app->search().findPos, 3);
}

TEST_F(EditCommandsTest, TheFindPromptOffersTheLastStringAfterNewAndAfterOpen) {
    load(QStringLiteral("ab xx ab"));
    dialogs.answers.push_back(QStringLiteral("ab"));
    part<QAction>(w(), "findAction")->trigger();
    part<QAction>(w(), "newAction")->trigger();   // clean: no save prompt
    part<QAction>(w(), "findAction")->trigger();  // cancelled
    ASSERT_EQ(dialogs.inputs.size(), 2u);
    EXPECT_EQ(dialogs.inputs[1].text, QStringLiteral("Search string|ab"));

    // After loading, Find starts at position L + 2 and wraps to an earlier occurrence.
    const QString doc = workPath(QStringLiteral("doc.txt"));
    writeFile(doc, "7,9,0.75,0.25,1,0.5,0.5,16,0,\r\nab xx ab\r\n");
    dialogs.files.push_back(doc);
    part<QAction>(w(), "openAction")->trigger();
    dialogs.answers.push_back(QStringLiteral("ab"));
    part<QAction>(w(), "findAction")->trigger();
    EXPECT_EQ(dialogs.inputs[2].text, QStringLiteral("Search string|"));  // cancelled earlier
    EXPECT_EQ(app->selectionStart(), 6);
    dialogs.answers.push_back(QStringLiteral("xx ab\r\n"));
    part<QAction>(w(), "findAction")->trigger();
    EXPECT_EQ(app->selectionStart(), 3);  // wrapped to the first
}

TEST_F(EditCommandsTest, ACancelledFindPutsTheCaretAtTheStartPosition) {
    load(QStringLiteral("abcdef"), 4);
    dialogs.answers.push_back(QStringLiteral("b"));
    part<QAction>(w(), "findAction")->trigger();  // findPos 1
    // Cancelled: search from 1 + 0 + 1 = 2 for nothing.
    part<QAction>(w(), "findAction")->trigger();
    EXPECT_EQ(app->selectionStart(), 1);
    EXPECT_EQ(selected(), QString());
}

}  // namespace
}  // namespace tavilkora::testing
