/*
 * Drives the editor's main window with keystrokes and menu actions and checks what a refresh does
 * to the panes, the status bar, the saved files and the document's state. A refresh checks the
 * first tag, saves the text, converts it and then shows the output pane; the tests stop it at
 * different points and look at what was already done. Message boxes are replaced by a scripted
 * `dialogs` object: answers are queued before the action, and messages are read back after it.
 * Most tests share a started editor in the one-pane view, while the one with a damaged table
 * starts its own, since the table must be written first.
 */
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>

#include "dialogs/page_setup_dialog.h"
#include "shell/main_window.h"
#include "tests/shell/shell_test_support.h"
#include "tests/shell/window_parts.h"

namespace tavilkora::testing {
namespace {

// Adds a started, active, one-pane editor to EditorTest. The helpers use `app`, so they work only
// once SetUp() has run.
class RefreshTest : public EditorTest {
  protected:
    void SetUp() override {
        EditorTest::SetUp();
        ASSERT_TRUE(start());
        // Refresh and F6 in the one-pane view; side by side they are the window tests' part.
        app->setPaneLayout(PaneLayout::Single);
        // Qt reports focus and matches shortcuts only in the active window, so without this wait
        // the F-keys and the hasFocus() checks would depend on the window system's timing.
        app->window().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&app->window()));
    }
    MainWindow& w() { return app->window(); }
    // The keys go to the input pane whether or not it has the focus. Line ends are not typed here;
    // the tests press Return separately.
    void type(const QString& text) { QTest::keyClicks(w().inputPane(), text); }
    // The output pane's lines with their margin blanks removed.
    QStringList outputWords() const {
        // Splits by line and then by blank, dropping empty pieces, so two lines "  K iK" and "  X"
        // give K, iK, X. Where the words stood on the page is lost on purpose, and an empty pane
        // gives an empty list.
        QStringList words;
        for (const QString& line : app->window().outputPane()->toPlainText().split('\n'))
            words << line.split(' ', Qt::SkipEmptyParts);
        return words;
    }
};

// A separator has no text of its own. It is written as "-" so that it can be told from an entry
// whose caption is empty, as four in the File menu are.
QStringList captions(const QList<QAction*>& actions) {
    QStringList out;
    for (QAction* a : actions) out << (a->isSeparator() ? QStringLiteral("-") : a->text());
    return out;
}

// The lists are compared whole, so an entry that is added, moved or renamed fails the test. The
// "&" marks the letter used with Alt and is part of the caption.
TEST_F(RefreshTest, MenuBarHoldsEveryEntryWithItsCaption) {
    EXPECT_EQ(
        captions(w().menuBar()->actions()),
        (QStringList{"&File", "Edit", "&ToggleView", "&Refresh", "&Parameters", "&View", "&Help"}));
    EXPECT_EQ(captions(part<QMenu>(w(), "fileMenu")->actions()),
              (QStringList{"&New", "&Open File", "&Save File", "&Save File &As", "-", "&Print",
                           "Print Pre&view...", "&Export", "-", "", "", "", "", "-", "E&xit"}));
    EXPECT_EQ(captions(part<QMenu>(w(), "editMenu")->actions()),
              (QStringList{"&Undo",
                           "&Redo",
                           "-",
                           "Cu&t",
                           "&Copy",
                           "&Paste",
                           "Paste as R&omanised",
                           "Select &All",
                           "Copy All as &Unicode",
                           "-",
                           "Copy As &Laid Out",
                           "-",
                           "Find",
                           "Find Next",
                           "Ignore &Case",
                           "-",
                           "Line Break",
                           "New Para",
                           "New Page",
                           "Upper/Lower",
                           "Refresh",
                           "Toggle"}));
    EXPECT_EQ(captions(part<QMenu>(w(), "helpMenu")->actions()),
              (QStringList{"Help", "-", "About"}));
    EXPECT_EQ(part<QAction>(w(), "findAction")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_F3));
    EXPECT_EQ(part<QAction>(w(), "findNextAction")->shortcut(), QKeySequence(Qt::Key_F3));
    EXPECT_EQ(part<QAction>(w(), "switchCaseAction")->shortcut(), QKeySequence(Qt::Key_F4));
    // F5 and F6 belong to the entries of the Edit menu; the menu bar has entries of its own for
    // the same two commands, which other tests trigger by name.
    EXPECT_EQ(part<QAction>(w(), "refreshMenuAction")->shortcut(), QKeySequence(Qt::Key_F5));
    EXPECT_EQ(part<QAction>(w(), "toggleMenuAction")->shortcut(), QKeySequence(Qt::Key_F6));
}

TEST_F(RefreshTest, AltFOpensTheFileMenu) {
    QTest::keyClick(&app->window(), Qt::Key_F, Qt::AltModifier);
    // The menu may open only after further events, so the popup is polled for instead of being
    // expected at once.
    QTRY_VERIFY(QApplication::activePopupWidget() != nullptr);
    EXPECT_EQ(QApplication::activePopupWidget(), part<QMenu>(w(), "fileMenu"));
    // An open popup takes the keyboard and mouse, so it is closed before the window is torn down.
    QApplication::activePopupWidget()->close();
}

TEST_F(RefreshTest, TheTopRowKeepsItsOrderAndDesignWidths) {
    // The design widths are in twips, 1440 to the inch, so an inch must come out as the dpi value.
    // At 96 dpi the 495 twips of the first label are 33 pixels.
    const double dpi = w().dpi();
    EXPECT_EQ(twipsToPixels(1440, dpi), static_cast<int>(dpi));
    // Left to right in one row, none narrower than its design or over its neighbour.
    const std::pair<QWidget*, double> row[] = {{part<QLabel>(w(), "fontsLabel"), 495},
                                               {part<QComboBox>(w(), "scriptSelector"), 3375},
                                               {part<QLabel>(w(), "sizeLabel"), 495},
                                               {part<QComboBox>(w(), "sizeSelector"), 855},
                                               {part<QCheckBox>(w(), "justifyCheck"), 1455},
                                               {part<QPushButton>(w(), "writeHtmlButton"), 1215},
                                               {part<QLineEdit>(w(), "activityBar"), 1455},
                                               {part<QLabel>(w(), "wordsLabel"), 615},
                                               {part<QLineEdit>(w(), "wordCountBox"), 855}};
    // Starts at -1 so that the first widget may stand at x = 0. QRect::right() is the last pixel
    // inside the widget, so a neighbour beginning one pixel further on touches it without
    // overlapping and still passes.
    int right = -1;
    for (const auto& [widget, width] : row) {
        SCOPED_TRACE(widget->objectName().toStdString());
        EXPECT_EQ(widget->parentWidget(), part<QWidget>(w(), "topBar"));
        // A lower bound only: a widget may be wider than its design, as long as the whole row
        // still ends within the bar.
        EXPECT_GE(widget->width(), w().px(width));
        EXPECT_GT(widget->x(), right);
        EXPECT_LE(widget->geometry().bottom(), part<QWidget>(w(), "topBar")->height());
        right = widget->geometry().right();
    }
    EXPECT_LE(right, part<QWidget>(w(), "topBar")->width());
    // The pane's top is mapped to window coordinates first, because its y() would be relative to
    // its own parent.
    EXPECT_GT(w().inputPane()->mapTo(&w(), QPoint(0, 0)).y(),
              part<QWidget>(w(), "topBar")->geometry().bottom());
    EXPECT_EQ(part<QLineEdit>(w(), "activityBar")->text(), QStringLiteral("|") + QString(20, ' '));
    // A single blank means that nothing has been counted yet; after a run on an empty text the box
    // shows " 0" instead.
    EXPECT_EQ(part<QLineEdit>(w(), "wordCountBox")->text(), QStringLiteral(" "));
    EXPECT_EQ(part<QLineEdit>(w(), "waitIndicator")->text(), QStringLiteral("  Wait"));
    EXPECT_FALSE(part<QLineEdit>(w(), "waitIndicator")->isVisible());
    EXPECT_FALSE(part<QLabel>(w(), "measureSurface")->isVisible());
}

// A refresh runs even with nothing typed, but it must not turn the startup document into a named
// or modified one. Only the autosave file is written, and the user's work folder stays empty.
TEST_F(RefreshTest, EmptyTextIsAutosavedAndShowsTheOutputPane) {
    QTest::keyClick(w().inputPane(), Qt::Key_F5);
    EXPECT_TRUE(dialogs.messages.empty());
    // With no text the file is just the header line and its line end.
    EXPECT_EQ(readFile(app->autosave().path()),
              QByteArray("7,9,0.75,0.25,1,0.5,0.5,16,Gujarati,0,\r\n"));
    EXPECT_TRUE(QDir(work.path()).isEmpty());
    EXPECT_TRUE(w().outputPane()->isVisible());
    EXPECT_FALSE(w().inputPane()->isVisible());
    EXPECT_TRUE(outputWords().isEmpty());
    EXPECT_EQ(part<QLineEdit>(w(), "wordCountBox")->text(), QStringLiteral(" 0"));
    // Still the document of startup: untitled and clean.
    EXPECT_EQ(app->documents().state().currentFile, QStringLiteral("unnamed"));
    EXPECT_EQ(w().windowTitle(), captionFor(QStringLiteral("unnamed")));
    EXPECT_TRUE(app->documents().state().fileUnnamed);
    EXPECT_FALSE(app->documents().state().textModified);
    EXPECT_FALSE(part<QAction>(w(), "saveAction")->isEnabled());
    EXPECT_FALSE(part<QAction>(w(), "saveAsAction")->isEnabled());
    EXPECT_FALSE(part<QLineEdit>(w(), "waitIndicator")->isVisible());
    // The focus has to move along with the view, since the pane that had it is now hidden.
    EXPECT_TRUE(w().outputPane()->hasFocus());
}

TEST_F(RefreshTest, IncompleteFirstTagStopsBeforeSaving) {
    // Two checks look for unfinished tags. This one sees only the first tag and runs before
    // anything is saved. In "ka <b" the "<" is at offset 3, so the selection begins at 4.
    type(QStringLiteral("ka <b"));
    QTest::keyClick(w().inputPane(), Qt::Key_Return);
    type(QStringLiteral("ki"));
    part<QAction>(w(), "refreshBarAction")->trigger();
    // The small "t" in "tag" tells this check from the one in the run, which says "Incomplete
    // Tag".
    EXPECT_EQ(dialogs.messageTexts(), QStringList{"Incomplete tag 1"});
    EXPECT_EQ(dialogs.messages[0].title, QStringLiteral("Tavilkora"));
    EXPECT_EQ(app->autosave().path(), QString());  // nothing written, not even a slot taken
    EXPECT_TRUE(w().inputPane()->isVisible());
    EXPECT_FALSE(w().outputPane()->isVisible());
    // Everything after the "<" is selected, the line break counting as CR LF.
    EXPECT_EQ(app->selectionStart(), 4);
    // QTextCursor returns a line break inside a selection as U+2029, not as a newline.
    EXPECT_EQ(w().inputPane()->textCursor().selectedText(),
              QStringLiteral("b") + QChar::ParagraphSeparator + QStringLiteral("ki"));
}

TEST_F(RefreshTest, IncompleteSecondTagIsReportedByTheRunAfterSaving) {
    // The first tag is complete, so the check before saving passes, and the open "<p" is found
    // only by the run. That is why the autosave file exists here, unlike in the test above.
    type(QStringLiteral("ka <br> ki"));
    QTest::keyClick(w().inputPane(), Qt::Key_Return);
    type(QStringLiteral("gi <p"));
    QTest::keyClick(w().inputPane(), Qt::Key_Return);
    QTest::keyClick(w().inputPane(), Qt::Key_F5);
    EXPECT_EQ(dialogs.messageTexts(), QStringList{"Incomplete Tag 2"});
    EXPECT_TRUE(QFile::exists(app->autosave().path()));
    EXPECT_TRUE(w().inputPane()->isVisible());
    EXPECT_FALSE(w().outputPane()->isVisible());
    // A run that stops brings the user back to the text to mend it: the input pane is shown and
    // has the focus, and the wait indicator is hidden again.
    EXPECT_TRUE(w().inputPane()->hasFocus());
    // The run selects from one character before the "<", as long as "<p".
    EXPECT_EQ(w().inputPane()->textCursor().selectedText(), QStringLiteral(" <"));
    EXPECT_FALSE(part<QLineEdit>(w(), "waitIndicator")->isVisible());
}

TEST_F(RefreshTest, TypedTextConvertsToGlyphCodesInTheDisplayFont) {
    // The fixture table writes a consonant's full form as its capital, the i-sign before it.
    type(QStringLiteral("ka ki"));
    QTest::keyClick(w().inputPane(), Qt::Key_Return);
    type(QStringLiteral("kha gi"));
    QTest::keyClick(w().inputPane(), Qt::Key_F5);
    ASSERT_TRUE(dialogs.messages.empty()) << dialogs.messageTexts().join('\n').toStdString();
    // Word by word: "ka" gives K, "ki" gives iK, "kha" gives X and "gi" gives iG.
    EXPECT_EQ(outputWords(), (QStringList{"K", "iK", "X", "iG"}));
    EXPECT_EQ(part<QLineEdit>(w(), "wordCountBox")->text(), QStringLiteral(" 4"));
    EXPECT_EQ(w().outputPane()->font().family(), QStringLiteral("Gopika"));
    // font() returns the font that was asked for, QFontInfo the one in use. The second check fails
    // if the fixture font was not loaded and Qt put another in its place.
    EXPECT_EQ(QFontInfo(w().outputPane()->font()).family(), QStringLiteral("Gopika"));
    EXPECT_EQ(w().outputPane()->font().pointSize(), 16);
    EXPECT_EQ(app->formatter().state().fontName, "Gopika");
    EXPECT_EQ(app->selectionStart(), app->inputText().size());  // caret at the end
    // The text follows the header with CR LF between its lines and none after the last, just as it
    // was typed.
    EXPECT_EQ(readFile(app->autosave().path()),
              QByteArray("7,9,0.75,0.25,1,0.5,0.5,16,Gujarati,0,\r\nka ki\r\nkha gi"));

    // The size selector and the pane follow each other.
    part<QComboBox>(w(), "sizeSelector")->setCurrentIndex(0);
    // Sent to the output pane, as the input pane is hidden after the first run. The new size
    // reaches the pane with this second run, the first entry of the selector being 10.
    QTest::keyClick(w().outputPane(), Qt::Key_F5);
    EXPECT_EQ(w().outputPane()->font().pointSize(), 10);
}

TEST_F(RefreshTest, WhatTheTableCannotWriteIsSummedUpOnceInTheStatusBar) {
    // The fixture table has no key for "X" and "*" and no escape "&zz;"; the Gujarati letters
    // (U+0A95 U+0A96) were pasted rather than typed.
    app->setInputText(QStringLiteral("kaX *X\r\nXa &zz; \u0a95\u0a96"));
    // Columns count from 1. In "kaX *X" the X stands at 3 and 6 and the "*" at 5; the second line
    // begins with another X, which makes three, reported once at the first place. In "Xa &zz;" the
    // escape begins at column 4.
    part<QAction>(w(), "refreshBarAction")->trigger();
    // The document keeps the pasted letters (as UTF-8); only the run leaves them out.
    EXPECT_TRUE(dialogs.messages.empty());
    // The notes follow the order in which the problems first appear. The pasted letters share one
    // note that names the line but no column.
    EXPECT_EQ(w().statusBar()->currentMessage().toStdString(),
              "Not written: line 1, column 3: 'X' has no key in gujarati1.fi (3 times); "
              "line 1, column 5: '*' has no key in gujarati1.fi; line 2, column 4: '&zz;' is "
              "no escape of gujarati1.fi; line 2: Gujarati letters in the input; type the "
              "romanised spelling");
    // A text that is all written clears the note.
    app->setInputText(QStringLiteral("ka ki"));
    part<QAction>(w(), "refreshBarAction")->trigger();
    EXPECT_TRUE(w().statusBar()->currentMessage().isEmpty());
}

// The table is loaded by the first run; what it lost, and its misread numbers, are said then.
TEST_F(EditorTest, ATableThatLostRecordsOrMisreadANumberSaysSoWhenItIsLoaded) {
    std::string table = fixtureTableFor("Gopika    :Gujarati").toStdString();
    std::string filler;
    // As many extra records as the section can hold, added to those the fixture already has, so
    // the limit is passed whatever its exact value.
    for (int n = 0; n < kConsonantCapacity; ++n) filler += "5   zz   1    90        122\r\n";
    // Placed just before the vowels heading, so the extra records count as the end of the
    // consonant section.
    table.insert(table.find("' vowels"), filler);
    const std::size_t full = table.find("   0\r\n' character map");
    ASSERT_NE(full, std::string::npos);
    // Four characters replace four, so the line keeps its length and only the number becomes
    // unreadable.
    table.replace(full, 4, "   x");  // the extra code of the header
    writeFile(folder.path(QStringLiteral("gujarati1.fi")), QByteArray::fromStdString(table));
    ASSERT_TRUE(start());
    app->setPaneLayout(PaneLayout::Single);
    app->setInputText(QStringLiteral("ka ki"));
    part<QAction>(app->window(), "refreshBarAction")->trigger();
    const std::string said = app->window().statusBar()->currentMessage().toStdString();
    EXPECT_NE(said.find("gujarati1.fi, line 7: code \"x\" is no number; code 0 is used"),
              std::string::npos)
        << said;
    // Built from the same constant as the filler, so the expected message follows a change of the
    // limit.
    EXPECT_NE(said.find("more than " + std::to_string(kConsonantCapacity) +
                        " consonant records; the rest of the section is ignored"),
              std::string::npos)
        << said;
    // Said when the table loads, not at every run.
    part<QAction>(app->window(), "refreshBarAction")->trigger();
    // An empty status bar also shows that the first run's message does not linger when the second
    // has nothing to report.
    EXPECT_TRUE(app->window().statusBar()->currentMessage().isEmpty());
}

TEST_F(RefreshTest, APageWithNoRoomForTextIsRefusedWithItsReason) {
    // 4 and 3.5 make 7.5, more than the page width of 7, so no room is left for a line. The run is
    // refused with a message and the view does not change.
    app->pageSetup().fields[3]->setText(QStringLiteral("4"));  // left + right margins over 7
    app->pageSetup().fields[4]->setText(QStringLiteral("3.5"));
    type(QStringLiteral("ka ki"));
    part<QAction>(w(), "refreshBarAction")->trigger();
    EXPECT_EQ(dialogs.messageTexts(),
              QStringList{"The page leaves no room for text: the left and right margins are as "
                          "wide as the page or wider"});
    EXPECT_TRUE(w().inputPane()->isVisible());
}

TEST_F(RefreshTest, ToggleViewSwitchesPanesAndF6DoesTheSame) {
    EXPECT_TRUE(w().inputPane()->isVisible());
    // Toggling only changes which pane is seen; it converts nothing, so the output pane is still
    // empty before the first refresh.
    part<QAction>(w(), "toggleBarAction")->trigger();
    EXPECT_TRUE(w().outputPane()->isVisible());
    EXPECT_FALSE(w().inputPane()->isVisible());
    EXPECT_TRUE(w().outputPane()->hasFocus());
    EXPECT_TRUE(w().outputPane()->toPlainText().isEmpty());  // nothing converted yet
    // Sent to the pane that is visible now, as the input pane is hidden.
    QTest::keyClick(w().outputPane(), Qt::Key_F6);
    EXPECT_TRUE(w().inputPane()->isVisible());
    EXPECT_FALSE(w().outputPane()->isVisible());
    EXPECT_TRUE(w().inputPane()->hasFocus());
}

TEST_F(RefreshTest, RefreshOfANamedCleanDocumentSavesItAgain) {
    const QString path = workPath(QStringLiteral("named.txt"));
    writeFile(path, "7,9,0.75,0.25,1,0.5,0.5,12,0,\r\nka\r\n");
    // Queued before the action, because the scripted dialog hands out this path when Open asks for
    // a file.
    dialogs.files.push_back(path);
    part<QAction>(w(), "openAction")->trigger();
    // A named document is saved to its own file. The header read has no script name, and the one
    // written back has "Gujarati" before the last field.
    QTest::keyClick(w().inputPane(), Qt::Key_F5);
    // Saved with the size the run took from the selector.
    EXPECT_EQ(readFile(path), QByteArray("7,9,0.75,0.25,1,0.5,0.5,12,Gujarati,0,\r\nka\r\n"));
    // The save came before the run, so the file still has its own size, 12; the run then took 16
    // from the selector. It is the next save that writes 16.
    EXPECT_EQ(app->formatter().state().fontSize, 16);
    // The document is clean, so Save is disabled, and trigger() does nothing on a disabled action.
    part<QAction>(w(), "saveAction")->setEnabled(true);
    part<QAction>(w(), "saveAction")->trigger();
    EXPECT_EQ(readFile(path), QByteArray("7,9,0.75,0.25,1,0.5,0.5,16,Gujarati,0,\r\nka\r\n"));
}

TEST_F(RefreshTest, EditShortcutsReachFindAndCaseChangeAcrossLines) {
    type(QStringLiteral("ka"));
    QTest::keyClick(w().inputPane(), Qt::Key_Return);
    type(QStringLiteral("ki ka"));
    // The answer must be waiting before Ctrl+F3 opens the prompt.
    dialogs.answers.push_back(QStringLiteral("ka"));
    QTest::keyClick(w().inputPane(), Qt::Key_F3, Qt::ControlModifier);
    // An ASSERT, since the next line reads the first element and must not run on an empty list.
    ASSERT_EQ(dialogs.inputs.size(), 1u);
    EXPECT_EQ(dialogs.inputs[0].title, QStringLiteral("Tavilkora"));
    // After typing, the caret stood at the end, yet the match found is the one at the very start
    // of the text.
    EXPECT_EQ(app->selectionStart(), 0);
    QTest::keyClick(w().inputPane(), Qt::Key_F3);
    // "ka\r\nki ka": the second "ka" starts at offset 7 counting the line break as two.
    EXPECT_EQ(app->selectionStart(), 7);
    EXPECT_EQ(w().inputPane()->textCursor().selectedText(), QStringLiteral("ka"));
    QTest::keyClick(w().inputPane(), Qt::Key_F4);
    // Only the selected "ka" changes, to "Ka"; the one on the first line stays as it is, and the
    // selection still starts at 7.
    EXPECT_EQ(app->inputText(), QStringLiteral("ka\r\nki Ka"));
    EXPECT_EQ(app->selectionStart(), 7);
    part<QAction>(w(), "newParaAction")->trigger();
    // The tag goes in front of the selected word and does not replace it. Afterwards the selection
    // start is back at 0.
    EXPECT_EQ(app->inputText(), QStringLiteral("ka\r\nki <p>Ka"));
    EXPECT_EQ(app->selectionStart(), 0);
    EXPECT_TRUE(app->documents().state().textModified);
}

}  // namespace
}  // namespace tavilkora::testing
