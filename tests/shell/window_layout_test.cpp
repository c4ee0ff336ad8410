#include <QAction>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QScrollBar>
#include <QSplitter>
#include <QStatusBar>
#include <QTest>
#include <QTextBlock>
#include <QTimer>
#include <functional>

#include "shell/main_window.h"
#include "tests/shell/shell_test_support.h"
#include "tests/shell/window_parts.h"
#include "tests/support/interface_checks.h"

namespace tavilkora::testing {
namespace {

class WindowLayoutTest : public EditorTest {
  protected:
    void SetUp() override {
        EditorTest::SetUp();
        ASSERT_TRUE(start());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w()));
    }
    MainWindow& w() { return app->window(); }
    void type(const QString& text) { QTest::keyClicks(w().inputPane(), text); }
    // Waits out the live preview's pause, and a little more.
    void waitForPreview() { QTest::qWait(Editor::kPreviewPauseMs + 150); }
    QString output() const { return app->window().outputPane()->toPlainText(); }
};

TEST_F(WindowLayoutTest, PanesStartSideBySideAndGrowWithTheWindow) {
    EXPECT_EQ(w().paneLayout(), PaneLayout::SideBySide);
    EXPECT_TRUE(w().inputPane()->isVisible());
    EXPECT_TRUE(w().outputPane()->isVisible());
    EXPECT_LT(w().inputPane()->geometry().right(), w().outputPane()->geometry().left());
    EXPECT_EQ(w().inputPane()->y(), w().outputPane()->y());
    // The design size is both the start and the least.
    EXPECT_EQ(w().minimumSize(), QSize(w().px(11820), w().px(6990)));

    const QSize inputBefore = w().inputPane()->size();
    const QSize outputBefore = w().outputPane()->size();
    const QRect barBefore = part<QWidget>(w(), "topBar")->geometry();
    w().resize(1366, 740);
    QTRY_COMPARE(w().size(), QSize(1366, 740));
    QApplication::processEvents();
    EXPECT_GT(w().inputPane()->height(), inputBefore.height() + 200);
    EXPECT_EQ(w().outputPane()->height(), w().inputPane()->height());
    EXPECT_GT(w().inputPane()->width() + w().outputPane()->width(),
              inputBefore.width() + outputBefore.width() + 400);
    EXPECT_EQ(part<QWidget>(w(), "topBar")->height(), barBefore.height());
    EXPECT_EQ(part<QWidget>(w(), "topBar")->width(), w().centralWidget()->width());
    // Nothing runs past the window or under the status bar.
    const QRect panes(w().outputPane()->mapTo(&w(), QPoint(0, 0)), w().outputPane()->size());
    EXPECT_LE(panes.right(), w().width());
    EXPECT_LE(panes.bottom(), w().statusBar()->geometry().top());
}

TEST_F(WindowLayoutTest, SplitterSharesTheWidthAndTheOutputGetsThePageWidth) {
    w().resize(1366, 740);
    QTRY_COMPARE(w().size(), QSize(1366, 740));
    // A run asks for the page's width (7 inches) and the splitter gives it.
    type(QStringLiteral("ka"));
    app->refresh();
    const int page = w().outputPageWidth();
    EXPECT_EQ(page, w().px(7 * 1440));
    EXPECT_GE(w().outputPane()->viewport()->width(), page);
    EXPECT_LE(w().outputPane()->viewport()->width(), page + w().px(200));
    // The user's own division stays, run after run.
    const QList<int> dragged{900, 400};
    part<QSplitter>(w(), "paneSplitter")->setSizes(dragged);
    const QList<int> sizes = part<QSplitter>(w(), "paneSplitter")->sizes();
    app->refresh();
    EXPECT_EQ(part<QSplitter>(w(), "paneSplitter")->sizes(), sizes);
}

TEST_F(WindowLayoutTest, RefreshSideBySideKeepsBothPanesAndTheCaret) {
    type(QStringLiteral("ka ga"));
    QTest::keyClick(w().inputPane(), Qt::Key_F5);
    EXPECT_TRUE(w().inputPane()->isVisible());
    EXPECT_TRUE(w().outputPane()->isVisible());
    EXPECT_TRUE(w().inputPane()->hasFocus());
    EXPECT_TRUE(output().contains(QStringLiteral("K %")));
    EXPECT_FALSE(app->previewTimer().isActive());  // the Refresh did the preview's work

    // A run that stops at a tag still selects it for the user, with the box.
    app->setInputText(QStringLiteral("ka <p> ga <br"));
    app->refresh();
    EXPECT_EQ(dialogs.messageTexts(), QStringList{"Incomplete Tag 2"});
    EXPECT_TRUE(w().inputPane()->textCursor().hasSelection());
    EXPECT_TRUE(w().inputPane()->hasFocus());
    EXPECT_TRUE(w().outputPane()->isVisible());
}

TEST_F(WindowLayoutTest, SingleViewShowsOnePaneAtATimeAndTheChoiceIsRemembered) {
    // Side by side, F6 moves the focus between the panes and hides nothing.
    w().inputPane()->setFocus();
    app->toggleView();
    EXPECT_TRUE(w().outputPane()->hasFocus());
    EXPECT_TRUE(w().inputPane()->isVisible());
    app->toggleView();
    EXPECT_TRUE(w().inputPane()->hasFocus());

    part<QAction>(w(), "sideBySideAction")->trigger();
    EXPECT_EQ(w().paneLayout(), PaneLayout::Single);
    EXPECT_TRUE(w().inputPane()->isVisible());
    EXPECT_FALSE(w().outputPane()->isVisible());
    EXPECT_FALSE(part<QAction>(w(), "livePreviewAction")->isEnabled());
    app->toggleView();
    EXPECT_FALSE(w().inputPane()->isVisible());
    EXPECT_TRUE(w().outputPane()->isVisible());
    app->toggleView();

    w().resize(1000, 600);
    app->rememberWindow();
    app.reset();
    ASSERT_TRUE(start());
    EXPECT_EQ(w().paneLayout(), PaneLayout::Single);
    EXPECT_FALSE(part<QAction>(w(), "sideBySideAction")->isChecked());
    EXPECT_EQ(w().size(), QSize(1000, 600));
    // And back: both panes again, remembered as well.
    part<QAction>(w(), "sideBySideAction")->trigger();
    EXPECT_TRUE(w().outputPane()->isVisible());
    app.reset();
    ASSERT_TRUE(start());
    EXPECT_EQ(w().paneLayout(), PaneLayout::SideBySide);
}

TEST_F(WindowLayoutTest, LivePreviewFollowsTheTypingWithoutSavingOrAsking) {
    type(QStringLiteral("ka ga"));
    EXPECT_TRUE(app->previewTimer().isActive());
    QTRY_VERIFY_WITH_TIMEOUT(output().contains(QStringLiteral("K %")), 3000);
    // Nothing was saved anywhere, nor asked, and the caret stayed where the typing is.
    EXPECT_TRUE(QDir(work.path()).isEmpty());
    EXPECT_TRUE(app->documents().state().fileUnnamed);
    EXPECT_TRUE(app->documents().state().textModified);
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_TRUE(w().inputPane()->hasFocus());
    EXPECT_EQ(w().inputPane()->textCursor().position(), 5);
    EXPECT_TRUE(w().inputPane()->isVisible());

    type(QStringLiteral(" kha"));
    QTRY_VERIFY_WITH_TIMEOUT(output().contains(QStringLiteral("K % X")), 3000);
}

TEST_F(WindowLayoutTest, LivePreviewCollectsWhatARunWouldSayIntoOneNote) {
    // "q" is a vowel letter the table has no record for: Refresh would say so once per
    // occurrence in a box.
    type(QStringLiteral("kq tq <br"));
    QTRY_VERIFY_WITH_TIMEOUT(!w().statusBar()->currentMessage().isEmpty(), 3000);
    EXPECT_TRUE(dialogs.messages.empty());
    // Both "q" say the same, which the note says once, with the incomplete tag after it.
    const QString note = w().statusBar()->currentMessage();
    EXPECT_EQ(note.count(QStringLiteral("string q ")), 1) << note.toStdString();
    EXPECT_TRUE(note.contains(QStringLiteral("Incomplete Tag"))) << note.toStdString();
    // The incomplete tag did not move the caret.
    EXPECT_EQ(w().inputPane()->textCursor().position(), 9);

    // Refresh still says it the way it always has.
    app->refresh();
    EXPECT_FALSE(dialogs.messages.empty());
}

TEST_F(WindowLayoutTest, NoLivePreviewWhenTurnedOffOrOnePaneAtATime) {
    for (QAction* off :
         {part<QAction>(w(), "livePreviewAction"), part<QAction>(w(), "sideBySideAction")}) {
        SCOPED_TRACE(off->objectName().toStdString());
        off->trigger();
        type(QStringLiteral("ka "));
        waitForPreview();
        EXPECT_EQ(output().trimmed(), QString());
        off->trigger();
    }
    // Turned back on, the text shows.
    QTRY_VERIFY_WITH_TIMEOUT(output().contains(QStringLiteral("K K")), 3000);
}

// A key as the window system delivers it: queued, to be handled by the next pass of the loop.
void postKey(QWidget* to, Qt::Key key, const QString& text = {}) {
    QCoreApplication::postEvent(to, new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier, text));
    QCoreApplication::postEvent(to, new QKeyEvent(QEvent::KeyRelease, key, Qt::NoModifier, text));
}

TEST_F(WindowLayoutTest, EscStopsALongRefreshAndTheKeysTypedMeanwhileFollowIt) {
    const QString saved = workPath(QStringLiteral("long.txt"));
    dialogs.files.push_back(saved);
    app->saveAs();
    const QString text = QStringLiteral("ka ga\r\nkha ka\r\nga kha\r\n");
    app->setInputText(text);
    app->formatter().setProgressDelay(0);  // as if the run had already gone on for long
    postKey(w().inputPane(), Qt::Key_X, QStringLiteral("x"));
    postKey(w().inputPane(), Qt::Key_Escape);
    app->refresh();

    // Stopped after its first line: that line shows, nothing after it.
    EXPECT_TRUE(output().contains(QStringLiteral("K %"))) << output().toStdString();
    EXPECT_FALSE(output().contains(QLatin1Char('X'))) << output().toStdString();
    EXPECT_TRUE(w().statusBar()->currentMessage().contains(QStringLiteral("Esc")));
    EXPECT_GT(part<QProgressBar>(w(), "runProgress")->value(), 0);
    EXPECT_FALSE(part<QProgressBar>(w(), "runProgress")->isVisible());
    EXPECT_TRUE(dialogs.messages.empty());
    // The saved document is what Refresh found; the "x" typed during the run went into the text
    // at once, held for nothing.
    EXPECT_TRUE(QString::fromLatin1(readFile(saved)).endsWith(text));
    EXPECT_EQ(app->inputText(), text + QLatin1Char('x'));

    // Left alone, Refresh goes to the end.
    app->refresh();
    EXPECT_TRUE(output().contains(QStringLiteral("% X"))) << output().toStdString();
}

TEST_F(WindowLayoutTest, LivePreviewGivesWayToTyping) {
    type(QStringLiteral("ka ga"));
    app->refresh();
    const QString shown = output();
    ASSERT_TRUE(shown.contains(QStringLiteral("K %")));
    app->previewTimer().setInterval(60000);  // the previews here are the test's own
    app->setInputText(QStringLiteral("kha kha\r\nka\r\n"));
    postKey(w().inputPane(), Qt::Key_G, QStringLiteral("g"));
    app->previewNow();
    // The key arrives before the preview's result, which is of the text before it: the pane
    // keeps what it showed and says nothing.
    QApplication::processEvents();
    EXPECT_TRUE(app->inputText().contains(QLatin1Char('g')));
    QTRY_VERIFY_WITH_TIMEOUT(!app->formatter().busy(), 3000);
    EXPECT_EQ(output(), shown);
    EXPECT_TRUE(w().statusBar()->currentMessage().isEmpty());
    // The next preview shows the whole new text.
    app->previewNow();
    QTRY_VERIFY_WITH_TIMEOUT(output().contains(QStringLiteral("X X")), 3000);
}

TEST_F(WindowLayoutTest, OutputKeepsTheCaretsParagraphInView) {
    QString text;
    for (int i = 0; i < 200; ++i) text += QStringLiteral(" ka%1\r\n").arg(i % 2 == 0 ? "" : " ga");
    app->setInputText(text);
    app->refresh();
    QScrollBar* bar = w().outputPane()->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0);

    // The caret to the input's 150th line: the output follows.
    QTextCursor c = w().inputPane()->textCursor();
    c.setPosition(w().inputPane()->document()->findBlockByNumber(150).position());
    w().inputPane()->setTextCursor(c);
    const int line = app->formatter().outputLineOfInputLine(150);
    ASSERT_GE(line, 150);
    EXPECT_GE(line, bar->value());
    EXPECT_LT(line, bar->value() + bar->pageStep());

    // And back to the top.
    c.setPosition(0);
    w().inputPane()->setTextCursor(c);
    EXPECT_EQ(bar->value(), 0);
}

TEST(MainWindowInterface, EveryControlHasANameAndEveryTextGoesThroughTranslation) {
    const MarkingTranslator translator;
    MainWindow w;
    EXPECT_EQ(namelessControls(w), QStringList());
    EXPECT_EQ(untranslatedTexts(w), QStringList());
    // The menus, their entries and the commands on the menu bar itself.
    QStringList plain;
    const std::function<void(const QList<QAction*>&)> walk = [&](const QList<QAction*>& actions) {
        for (const QAction* a : actions) {
            if (a->isSeparator() || a->text().isEmpty()) continue;  // recent files: the paths
            if (!a->text().startsWith(QLatin1String("[tavilkora::MainWindow|"))) plain << a->text();
            if (a->menu() != nullptr) walk(a->menu()->actions());
        }
    };
    walk(w.menuBar()->actions());
    EXPECT_EQ(plain, QStringList());
}

TEST(WindowPreferencesFile, MissingOrDamagedFilesGiveTheDefaults) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("window.ini"));
    WindowPreferences prefs = readWindowPreferences(path);
    EXPECT_EQ(prefs.layout, PaneLayout::SideBySide);
    EXPECT_TRUE(prefs.livePreview);
    writeFile(path, "[window]\nlayout=upside-down\nlivePreview=false\n\x01\x02garbage\n");
    prefs = readWindowPreferences(path);
    EXPECT_EQ(prefs.layout, PaneLayout::SideBySide);
    EXPECT_FALSE(prefs.livePreview);

    prefs.layout = PaneLayout::Single;
    prefs.splitterState = QByteArray("\0\1\2", 3);
    ASSERT_TRUE(writeWindowPreferences(prefs, path));
    const WindowPreferences back = readWindowPreferences(path);
    EXPECT_EQ(back.layout, PaneLayout::Single);
    EXPECT_EQ(back.splitterState, prefs.splitterState);
    // A folder that cannot be: its parent is a file.
    EXPECT_FALSE(writeWindowPreferences(prefs, path + QStringLiteral("/w.ini")));
}

}  // namespace
}  // namespace tavilkora::testing
