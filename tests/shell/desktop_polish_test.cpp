// The desktop conveniences of the editor: the platform's keys, Find in both panes, the output
// pane's zoom, copying paragraphs, Print Preview and the export toolbar, and undo back to the
// saved text. Run with the Gujarati table and the Gopika font the build made.
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPrintPreviewDialog>
#include <QPrinterInfo>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSplitter>
#include <QStatusBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QToolBar>
#include <QToolButton>
#include <QWheelEvent>

#include "dialogs/page_setup_dialog.h"
#include "format/qt/qt_printer.h"
#include "shell/desktop_commands.h"
#include "shell/print_job.h"
#include "tests/shell/desktop_test_support.h"
#include "tests/shell/window_parts.h"

namespace tavilkora::testing {
namespace {

// Drives a whole editor through its window, with fake dialogs in place of real ones, and checks
// what a user would see, copy or print. A test typically fills a pane, queues the answers for the
// dialogs to come, triggers an action or sends a key, click or wheel event, and then reads the
// panes, the status bar, the clipboard or the dialogs' records. Answers are queued before the
// command, because the dialog takes them while the command runs. GujaratiEditorTest supplies the
// running editor, and the fixtures derived from it add parameters or helpers. The two words here
// are what typed namaste and gujaraatii copy as.
const QString kNamaste = QStringLiteral("નમસ્તે");
const QString kGujarati = QStringLiteral("ગુજરાતી");

// The clipboard belongs to the whole application, so this is the latest copy, whichever pane or
// command made it.
QString copiedText() {
    return QGuiApplication::clipboard()->mimeData()->text();
}
// The web form of the same copy, placed beside the plain text in one set of clipboard data.
QString copiedHtml() {
    return QGuiApplication::clipboard()->mimeData()->html();
}

// ---------------------------------------------------------------- the platform's keys

struct KeyCase {
    // Becomes the last part of the test's name, so it must be unique in the table and hold only
    // letters, digits or underscores.
    const char* name;
    QKeySequence key;
    const char* action;  // the object name of the action the key triggers
};

class PlatformKeys : public GujaratiEditorTest, public ::testing::WithParamInterface<KeyCase> {};

// Looks through all actions below the window, at whatever depth, and returns null when no object
// name matches, so the caller has to check.
QAction* windowAction(MainWindow& w, const char* name) {
    for (QAction* a : w.findChildren<QAction*>())
        if (a->objectName() == QLatin1String(name)) return a;
    return nullptr;
}

TEST_P(PlatformKeys, TriggerTheirCommandWithTheFocusInEitherPane) {
    const KeyCase& c = GetParam();
    QAction* action = windowAction(w(), c.action);
    ASSERT_NE(action, nullptr) << c.action;
    // Checked before the key is sent, so that a missing shortcut is told apart from one that is
    // bound but does not fire.
    ASSERT_TRUE(action->shortcuts().contains(c.key)) << c.key.toString().toStdString();
    // Print reaches no printer of the machine's.
    app->output().makePrinter = [](QString& error) {
        error = QStringLiteral("no printer here");
        return nullptr;
    };
    for (QWidget* pane :
         {static_cast<QWidget*>(w().inputPane()), static_cast<QWidget*>(w().outputPane())}) {
        SCOPED_TRACE(pane->objectName().toStdString());
        // Every box the command may show is cancelled; Save needs a named, changed document.
        dialogs.files.push_back(std::nullopt);
        // Save is disabled while the text is unchanged, and a disabled action does not answer its
        // key. The text set here is the pane's own name, so the second round does not repeat the
        // text that the first round saved.
        if (action == part<QAction>(w(), "saveAction")) {
            app->documents().state().currentFile = workPath(QStringLiteral("keys.txt"));
            app->documents().state().fileUnnamed = false;
            app->setInputText(pane->objectName());
        }
        // Exactly one signal is expected. Qt treats a key that belongs to two enabled actions as
        // ambiguous and triggers neither, so a clash would show here as 0.
        QSignalSpy triggered(action, &QAction::triggered);
        pane->setFocus();
        // A key sequence can hold up to four combinations pressed one after another; the rows have
        // one each, so the first is the whole key.
        const QKeyCombination combination = c.key[0];
        QTest::keyClick(pane, combination.key(), combination.keyboardModifiers());
        EXPECT_EQ(triggered.count(), 1);
        // Quit and Close end the editor, which sets this flag. Clearing it lets the second pane's
        // round begin as the first did.
        ended = false;
    }
}

// One action may have several keys, as exitAction and zoomInAction do here. One key with several
// actions is what the next test rules out.
INSTANTIATE_TEST_SUITE_P(
    Keys, PlatformKeys,
    ::testing::Values(
        KeyCase{"Save", QKeySequence(Qt::CTRL | Qt::Key_S), "saveAction"},
        KeyCase{"Open", QKeySequence(Qt::CTRL | Qt::Key_O), "openAction"},
        KeyCase{"New", QKeySequence(Qt::CTRL | Qt::Key_N), "newAction"},
        KeyCase{"Print", QKeySequence(Qt::CTRL | Qt::Key_P), "printAction"},
        KeyCase{"Quit", QKeySequence(Qt::CTRL | Qt::Key_Q), "exitAction"},
        KeyCase{"Close", QKeySequence(Qt::CTRL | Qt::Key_W), "exitAction"},
        KeyCase{"Find", QKeySequence(Qt::CTRL | Qt::Key_F), "findAction"},
        KeyCase{"FindNext", QKeySequence(Qt::CTRL | Qt::Key_G), "findNextAction"},
        KeyCase{"ZoomIn", QKeySequence(Qt::CTRL | Qt::Key_Plus), "zoomInAction"},
        KeyCase{"ZoomInByEquals", QKeySequence(Qt::CTRL | Qt::Key_Equal), "zoomInAction"},
        KeyCase{"ZoomOut", QKeySequence(Qt::CTRL | Qt::Key_Minus), "zoomOutAction"},
        KeyCase{"ActualSize", QKeySequence(Qt::CTRL | Qt::Key_0), "actualSizeAction"}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(GujaratiEditorTest, NoKeyAnswersTwoCommandsAndTheProgramsOwnKeysComeFirst) {
    // Turns the relation round, from each key's text to the names of the actions that carry it. A
    // list with two names is a clash, and the failure message shows both.
    QMap<QString, QStringList> owners;
    for (QAction* a : w().findChildren<QAction*>())
        for (const QKeySequence& k : a->shortcuts()) owners[k.toString()] << a->objectName();
    for (auto it = owners.cbegin(); it != owners.cend(); ++it)
        EXPECT_EQ(it.value().size(), 1)
            << it.key().toStdString() << ": " << it.value().join(',').toStdString();
    // Qt shows an action's first shortcut in the menu, so the order matters: Ctrl+F also triggers
    // Find, but Ctrl+F3 is the key the user reads there.
    EXPECT_EQ(part<QAction>(w(), "findAction")->shortcuts().first(),
              QKeySequence(Qt::CTRL | Qt::Key_F3));
    EXPECT_EQ(part<QAction>(w(), "findNextAction")->shortcuts().first(), QKeySequence(Qt::Key_F3));
    // F4 stays Upper/Lower, though some platforms close a window with Ctrl+F4.
    EXPECT_EQ(part<QAction>(w(), "switchCaseAction")->shortcuts(),
              QList<QKeySequence>{QKeySequence(Qt::Key_F4)});
}

// ---------------------------------------------------------------- Find in both panes

struct OutputFindCase {
    const char* name;
    const char* text;    // the input text
    const char* query;   // UTF-8
    int occurrence;      // which occurrence of the selected codes the first Find selects (0-based)
    const char* copied;  // what a copy of the selection gives, UTF-8
};

class OutputPaneFind : public GujaratiEditorTest,
                       public ::testing::WithParamInterface<OutputFindCase> {};

// The pane holds the codes of its font rather than the query's letters, so a hit cannot be
// compared with the query directly. The test checks where the selected codes stand in the pane,
// and then that copying them gives the expected words.
TEST_P(OutputPaneFind, FindsTheScriptTextAsThePaneShowsIt) {
    const OutputFindCase& c = GetParam();
    showInOutputPane(QString::fromUtf8(c.text));
    w().outputPane()->setFocus();
    // From the start of the text, the first hit is the one with the lowest position, which the
    // occurrence number in the row relies on.
    w().outputPane()->moveCursor(QTextCursor::Start);
    dialogs.answers.push_back(QString::fromUtf8(c.query));
    part<QAction>(w(), "findAction")->trigger();
    const QTextCursor found = w().outputPane()->textCursor();
    ASSERT_TRUE(found.hasSelection()) << w().statusBar()->currentMessage().toStdString();
    EXPECT_TRUE(w().outputPane()->hasFocus());
    // An empty status bar means that no "Not found" note was given.
    EXPECT_EQ(w().statusBar()->currentMessage(), QString());
    // The selection is that occurrence of the codes, and copies as the words looked for.
    const QString codes = found.selectedText();
    // A selection gives a line break as a paragraph separator, while the plain text has a line
    // feed. The search below therefore works only for a hit within one line, as in these short
    // rows.
    const QString pane = w().outputPane()->toPlainText();
    // Starting from -1 makes the first search begin at 0, and each further round begins one past
    // the last hit. With occurrence 0, one round runs and gives the first place.
    qsizetype at = -1;
    for (int i = 0; i <= c.occurrence; ++i) at = pane.indexOf(codes, at + 1);
    EXPECT_EQ(found.selectionStart(), at);
    part<QAction>(w(), "copyAction")->trigger();
    EXPECT_EQ(copiedText(), QString::fromUtf8(c.copied));
    // The input pane is neither searched nor changed.
    EXPECT_FALSE(w().inputPane()->textCursor().hasSelection());
}

// TwoWords has gujaraatii at both ends of its text, but namaste gujaraatii only once, so the
// selection must begin at the middle word. LatinTextAsTyped looks for the word without the ##
// marks around it, and it copies without them too.
INSTANTIATE_TEST_SUITE_P(
    Queries, OutputPaneFind,
    ::testing::Values(
        OutputFindCase{"Romanised", "namaste gujaraatii namaste", "gujaraatii", 0, "ગુજરાતી"},
        OutputFindCase{"Unicode", "namaste gujaraatii namaste", "ગુજરાતી", 0, "ગુજરાતી"},
        OutputFindCase{"TwoWords", "gujaraatii namaste gujaraatii", "namaste gujaraatii", 0,
                       "નમસ્તે ગુજરાતી"},
        OutputFindCase{"LatinTextAsTyped", "namaste ##Tavilkora## gujaraatii", "Tavilkora", 0,
                       "Tavilkora"}),
    [](const auto& row) { return std::string(row.param.name); });

// With a Hindi table beside the Gujarati one: text of another script is not in the pane, and
// looking for it changes no table.
class TwoScriptFind : public GujaratiEditorTest {
  protected:
    // The skip returns before the base SetUp, and GoogleTest then leaves out the test body, so
    // nothing uses an editor that was not started.
    void SetUp() override {
        const QString appDir = QStringLiteral(TAVILKORA_APP_DIR);
        // The Hindi font is built only where its source font is installed.
        if (!QFile::exists(appDir + QStringLiteral("/fonts/Tanvika.manifest.tsv")))
            GTEST_SKIP() << "no Tanvika font in " << appDir.toStdString();
        for (const char* name : {"hindi.fi", "fonts/Tanvika.ttf", "fonts/Tanvika.manifest.tsv"})
            ASSERT_TRUE(
                QFile::copy(appDir + '/' + QLatin1String(name), folder.path(QLatin1String(name))))
                << name;
        // Comes after the copies, because the test body finds the editor already running and
        // expects both scripts in its selector.
        GujaratiEditorTest::SetUp();
    }
};

TEST_F(TwoScriptFind, TextInAnotherScriptIsNotFoundAndTheTableStays) {
    // Two entries show that the copied Hindi table was taken up. With one table, an unchanged
    // selection below would prove nothing.
    ASSERT_EQ(part<QComboBox>(w(), "scriptSelector")->count(), 2);
    showInOutputPane(QStringLiteral("namaste"));
    // The index before the search, to compare with the one after it. A Hindi query must fail as
    // text that is not there, not switch the selector to the Hindi table.
    const int table = part<QComboBox>(w(), "scriptSelector")->currentIndex();
    w().outputPane()->setFocus();
    w().outputPane()->moveCursor(QTextCursor::Start);
    dialogs.answers.push_back(QStringLiteral("नमस्ते"));
    part<QAction>(w(), "findAction")->trigger();
    EXPECT_EQ(part<QComboBox>(w(), "scriptSelector")->currentIndex(), table);
    EXPECT_EQ(w().statusBar()->currentMessage(), QStringLiteral("Not found: नमस्ते"));
    EXPECT_FALSE(w().outputPane()->textCursor().hasSelection());
    // The next run has no note of a paste to give.
    part<QAction>(w(), "refreshMenuAction")->trigger();
    EXPECT_EQ(w().statusBar()->currentMessage(), QString());
}

TEST_F(GujaratiEditorTest, FindNextInTheOutputPaneGoesOnAndWrapsToTheStart) {
    showInOutputPane(QStringLiteral("namaste gujaraatii namaste"));
    w().outputPane()->setFocus();
    dialogs.answers.push_back(QStringLiteral("namaste"));
    part<QAction>(w(), "findAction")->trigger();
    const int first = w().outputPane()->textCursor().selectionStart();
    part<QAction>(w(), "findNextAction")->trigger();
    const int second = w().outputPane()->textCursor().selectionStart();
    // The text has two occurrences, so this holds only if Find took the earlier one and Find Next
    // the later. The next step then has nothing further on and must come round to the first.
    EXPECT_GT(second, first);
    part<QAction>(w(), "findNextAction")->trigger();
    EXPECT_EQ(w().outputPane()->textCursor().selectionStart(), first);
    EXPECT_EQ(w().outputPane()->textCursor().selectedText().size(),
              w().outputPane()->textCursor().selectionEnd() - first);
}

TEST_F(GujaratiEditorTest, WhatIsNotFoundIsSaidInTheStatusBarInEitherPane) {
    showInOutputPane(QStringLiteral("namaste gujaraatii"));
    w().outputPane()->setFocus();
    w().outputPane()->moveCursor(QTextCursor::Start);
    dialogs.answers.push_back(QStringLiteral("kha"));
    part<QAction>(w(), "findAction")->trigger();
    EXPECT_EQ(w().statusBar()->currentMessage(), QStringLiteral("Not found: kha"));
    EXPECT_FALSE(w().outputPane()->textCursor().hasSelection());
    // The note in the status bar replaces a message box, so the fake dialogs must have recorded
    // none.
    EXPECT_TRUE(dialogs.messages.empty());  // no box to close
    // In the input pane, the same for Find and for Find Next.
    w().inputPane()->setFocus();
    dialogs.answers.push_back(QStringLiteral("zz"));
    part<QAction>(w(), "findAction")->trigger();
    EXPECT_EQ(w().statusBar()->currentMessage(), QStringLiteral("Not found: zz"));
    // Cleared so that the note checked next is written by Find Next itself and not left over from
    // Find. No new answer is queued: Find Next repeats the last query, zz.
    w().statusBar()->clearMessage();
    part<QAction>(w(), "findNextAction")->trigger();
    EXPECT_EQ(w().statusBar()->currentMessage(), QStringLiteral("Not found: zz"));
    // A search that finds takes the note away.
    dialogs.answers.push_back(QStringLiteral("namaste"));
    part<QAction>(w(), "findAction")->trigger();
    EXPECT_EQ(w().statusBar()->currentMessage(), QString());
    EXPECT_EQ(w().inputPane()->textCursor().selectedText(), QStringLiteral("namaste"));
}

struct CaseFindCase {
    const char* name;
    bool ignoreCase;
    std::vector<int> starts;  // the selection after Find, then after each Find Next
};

class InputPaneCase : public GujaratiEditorTest,
                      public ::testing::WithParamInterface<CaseFindCase> {};

// The searched text has the same two letters in four spellings, so the positions found show
// directly which spellings matched.
TEST_P(InputPaneCase, IgnoreCaseMatchesUpperAndLowerCaseAlike) {
    const CaseFindCase& c = GetParam();
    app->setInputText(QStringLiteral("Ta ta TA tA"));
    w().inputPane()->setFocus();
    // The action is a toggle. The ExactCase row leaves it alone and relies on the option being off
    // in a new editor, which the next line checks.
    if (c.ignoreCase) app->desktop().find().ignoreCaseAction->trigger();
    EXPECT_EQ(app->search().ignoreCase, c.ignoreCase);
    dialogs.answers.push_back(QStringLiteral("ta"));
    part<QAction>(w(), "findAction")->trigger();
    // Holds the first hit; the loop adds one for each further expected position. The row's list
    // thus also sets the number of steps: {3, 3} runs Find Next once, {0, 3, 6, 9, 0} four times.
    std::vector<int> starts{static_cast<int>(app->selectionStart())};
    for (std::size_t i = 1; i < c.starts.size(); ++i) {
        part<QAction>(w(), "findNextAction")->trigger();
        starts.push_back(static_cast<int>(app->selectionStart()));
    }
    EXPECT_EQ(starts, c.starts);
}

// In "Ta ta TA tA" the words start at 0, 3, 6 and 9. With exact case only the one at 3 matches, so
// Find Next comes round to 3 again. Ignoring case, each word is selected in turn and the fourth
// Find Next wraps to 0.
INSTANTIATE_TEST_SUITE_P(Options, InputPaneCase,
                         ::testing::Values(CaseFindCase{"ExactCase", false, {3, 3}},
                                           CaseFindCase{"IgnoreCase", true, {0, 3, 6, 9, 0}}),
                         [](const auto& row) { return std::string(row.param.name); });

// ---------------------------------------------------------------- zoom

TEST_F(GujaratiEditorTest, ZoomScalesThePanesFontAndARunKeepsTheZoom) {
    showInOutputPane(QStringLiteral("namaste gujaraatii"));
    OutputEdit* pane = w().outputPane();
    // The size before zooming is the base for the checks below: the shown size must always be this
    // size times the zoom factor.
    const double measured = pane->unzoomedFont().pointSizeF();
    // Qt gives -1 for a font sized in pixels, and the products below would then mean nothing.
    ASSERT_GT(measured, 0);
    app->desktop().zoom().zoomInAction->trigger();
    const double in = pane->zoomFactor();
    EXPECT_GT(in, 1.0);
    EXPECT_DOUBLE_EQ(pane->font().pointSizeF(), measured * in);
    // A run gives the pane its font again: the zoom stays, the measured size too.
    part<QAction>(w(), "refreshMenuAction")->trigger();
    EXPECT_DOUBLE_EQ(pane->unzoomedFont().pointSizeF(), measured);
    EXPECT_DOUBLE_EQ(pane->font().pointSizeF(), measured * in);
    // One step in, then two steps out, must leave the pane below its unzoomed size.
    app->desktop().zoom().zoomOutAction->trigger();
    app->desktop().zoom().zoomOutAction->trigger();
    EXPECT_LT(pane->zoomFactor(), 1.0);
    app->desktop().zoom().actualSizeAction->trigger();
    EXPECT_DOUBLE_EQ(pane->font().pointSizeF(), measured);
    // The run's measuring is untouched by the pane's zoom.
    EXPECT_EQ(app->formatter().state().fontSize, 16);
}

TEST_F(GujaratiEditorTest, ZoomStopsAtItsLimits) {
    // More steps than the range needs, so the later ones test that the factor stays at the limit
    // instead of passing it.
    for (int i = 0; i < 40; ++i) app->desktop().zoom().zoomInAction->trigger();
    EXPECT_DOUBLE_EQ(w().outputPane()->zoomFactor(), OutputZoom::kMaxFactor);
    EXPECT_FALSE(app->desktop().zoom().zoomInAction->isEnabled());
    // Begins at the upper limit, so these forty steps have to cross the whole range and still end
    // exactly on the lower limit.
    for (int i = 0; i < 40; ++i) app->desktop().zoom().zoomOutAction->trigger();
    EXPECT_DOUBLE_EQ(w().outputPane()->zoomFactor(), OutputZoom::kMinFactor);
    EXPECT_FALSE(app->desktop().zoom().zoomOutAction->isEnabled());
}

TEST_F(GujaratiEditorTest, CtrlAndTheWheelZoomAndTheWheelAloneScrolls) {
    QStringList lines;
    // Far more lines than the pane can show, which gives the vertical bar a range to scroll in.
    for (int i = 0; i < 200; ++i) lines << QStringLiteral(" namaste");
    showInOutputPane(lines.join(QStringLiteral("\r\n")));
    OutputEdit* pane = w().outputPane();
    // Sends one wheel event to the middle of the pane. The viewport is the target, because that is
    // where a scroll area receives the wheel. The empty QPoint is the pixel distance, which a
    // plain mouse does not report; the delta is the angle, 120 for one notch.
    const auto wheel = [&](Qt::KeyboardModifiers modifiers, int delta) {
        const QPointF at(pane->viewport()->width() / 2.0, pane->viewport()->height() / 2.0);
        QWheelEvent event(at, pane->viewport()->mapToGlobal(at), QPoint(), QPoint(0, delta),
                          Qt::NoButton, modifiers, Qt::NoScrollPhase, false);
        QApplication::sendEvent(pane->viewport(), &event);
    };
    wheel(Qt::ControlModifier, 120);
    EXPECT_NEAR(pane->zoomFactor(), 1.1, 1e-9);
    // Two notches in one event count as two steps: 1.1 divided by 1.1 twice, that is 1.1 / 1.21,
    // gives 1 / 1.1. An event counted as one step would end at 1.0.
    wheel(Qt::ControlModifier, -240);
    EXPECT_NEAR(pane->zoomFactor(), 1.0 / 1.1, 1e-9);
    const int scrolled = pane->verticalScrollBar()->value();
    ASSERT_GT(scrolled, 0);  // the caret's end of the text is in view
    // A positive delta turns the wheel away from the user, so the view moves up and the bar's
    // value falls, while the zoom stays as it was.
    wheel(Qt::NoModifier, 120);
    EXPECT_LT(pane->verticalScrollBar()->value(), scrolled);
    EXPECT_NEAR(pane->zoomFactor(), 1.0 / 1.1, 1e-9);
}

TEST_F(GujaratiEditorTest, FitPageWidthShowsTheWholePageInThePaneAndFollowsIt) {
    // The splitter sizes below assume a window of this width. A resize may take effect late, hence
    // the wait on the next line.
    w().resize(1366, 740);
    QTRY_COMPARE(w().size(), QSize(1366, 740));
    QStringList words;
    for (int i = 0; i < 120; ++i) words << (i % 2 == 0 ? "gujaraatii" : "namaste");
    showInOutputPane(words.join(' '));
    // The user's division leaves the pane narrower than the page: it is cut.
    part<QSplitter>(w(), "paneSplitter")->setSizes({800, 500});
    // The new sizes reach the pane and its scroll bar through events, so these must be handled
    // before the bar's range is read.
    QApplication::processEvents();
    QScrollBar* across = w().outputPane()->horizontalScrollBar();
    ASSERT_GT(across->maximum(), 0);
    app->desktop().zoom().fitPageWidthAction->trigger();
    QApplication::processEvents();
    EXPECT_TRUE(app->desktop().zoom().fitPageWidthAction->isChecked());
    EXPECT_LT(w().outputPane()->zoomFactor(), 1.0);
    EXPECT_EQ(across->maximum(), 0);  // every line shows whole
    // A wider pane fits again, larger.
    const double narrow = w().outputPane()->zoomFactor();
    // The second number is the output pane's share. Growing it from 500 to 800 must raise the
    // factor without any new command, since fitting is still on.
    part<QSplitter>(w(), "paneSplitter")->setSizes({500, 800});
    QApplication::processEvents();
    EXPECT_GT(w().outputPane()->zoomFactor(), narrow);
    EXPECT_EQ(across->maximum(), 0);
    // Another zoom command leaves the fitting.
    app->desktop().zoom().actualSizeAction->trigger();
    EXPECT_FALSE(app->desktop().zoom().fitPageWidthAction->isChecked());
}

// The page just wider than the pane: the thumb takes nearly the whole bar. It moves the way the
// arrow pushes it, and it is drawn darker than the groove it leaves, so it reads as the thumb.
TEST_F(GujaratiEditorTest, TheOutputPanesThumbGoesTheWayItIsPushedAndReadsAsTheThumb) {
    w().resize(1366, 740);
    QTRY_COMPARE(w().size(), QSize(1366, 740));
    QStringList words;
    for (int i = 0; i < 120; ++i) words << (i % 2 == 0 ? "gujaraatii" : "namaste");
    showInOutputPane(words.join(' '));
    // At this window size a factor of 1.15 makes the page only a little wider than the pane, which
    // the two asserts below confirm.
    app->desktop().zoom().apply({1.15, false});
    QApplication::processEvents();
    QScrollBar* bar = w().outputPane()->horizontalScrollBar();
    ASSERT_GT(bar->maximum(), 0);
    ASSERT_GT(bar->pageStep(), bar->maximum());  // a thumb wider than the groove it leaves
    // QScrollBar keeps its own filling of this option protected, so the test copies the bar's
    // values by hand. initFrom sets only the state common to all widgets.
    QStyleOptionSlider option;
    option.initFrom(bar);
    // Copies the bar's values afresh at each call, since the click changes them, and asks the
    // style where it would draw the thumb.
    const auto thumbRect = [&] {
        option.orientation = Qt::Horizontal;
        option.minimum = bar->minimum();
        option.maximum = bar->maximum();
        option.sliderPosition = bar->sliderPosition();
        option.sliderValue = bar->value();
        option.pageStep = bar->pageStep();
        option.singleStep = bar->singleStep();
        option.upsideDown = bar->invertedAppearance();
        option.subControls = QStyle::SC_All;
        return bar->style()->subControlRect(QStyle::CC_ScrollBar, &option,
                                            QStyle::SC_ScrollBarSlider, bar);
    };
    const QRect before = thumbRect();
    // Uses the option that thumbRect has just filled, so the call above has to come first; without
    // it the range and page step would be unset.
    const QRect arrow = bar->style()->subControlRect(QStyle::CC_ScrollBar, &option,
                                                     QStyle::SC_ScrollBarAddLine, bar);
    QTest::mouseClick(bar, Qt::LeftButton, {}, arrow.center());
    EXPECT_GT(bar->value(), 0);
    const QRect after = thumbRect();
    // The value rising is not enough: the drawn position has to move right as well, the way the
    // arrow points.
    EXPECT_GT(after.left(), before.left());
    // Drawn: the thumb's middle is darker than the groove left of it.
    const QImage drawn = bar->grab().toImage();
    const QPoint inThumb = after.center();
    // A point midway between the left arrow and the thumb, taking the left arrow to be as wide as
    // the right one. With an arrow of 16 and the thumb at 30 it lies at (16 + 30) / 2 + 1 = 24. If
    // the gap is too narrow, the assert below ends the test.
    const QPoint inGroove((arrow.width() + after.left()) / 2 + 1, after.center().y());
    ASSERT_LT(inGroove.x(), after.left());
    // Lightness runs from 0 to 255, and the thumb must be darker by more than 20, so a difference
    // too slight to see does not pass.
    EXPECT_LT(drawn.pixelColor(inThumb).lightness() + 20, drawn.pixelColor(inGroove).lightness());
}

struct KeptZoomCase {
    const char* name;
    // What the user does to the zoom in the first session, as a function, so that a row can take
    // several steps.
    std::function<void(OutputZoom&)> choose;
    bool fit;
};

class ZoomAcrossRestart : public GujaratiEditorTest,
                          public ::testing::WithParamInterface<KeptZoomCase> {};

// Runs two editors one after the other on the same folders and compares the zoom of the second
// with that of the first.
TEST_P(ZoomAcrossRestart, IsKeptForTheNextSession) {
    const KeptZoomCase& c = GetParam();
    showInOutputPane(QStringLiteral("namaste"));
    c.choose(app->desktop().zoom());
    const double chosen = w().outputPane()->zoomFactor();
    // At 1.0 a lost setting would look the same as a kept one.
    ASSERT_NE(chosen, 1.0);
    app->exit();
    ASSERT_TRUE(ended);
    // The first editor is destroyed before start() makes the next, so the choice can only come
    // back from what the first session stored.
    app.reset();
    ASSERT_TRUE(start());
    EXPECT_EQ(app->desktop().zoom().setting().fitPageWidth, c.fit);
    EXPECT_EQ(app->desktop().zoom().fitPageWidthAction->isChecked(), c.fit);
    // A fitted factor follows the width of the pane and is worked out anew, so only a chosen
    // factor has to come back unchanged.
    if (!c.fit) {
        EXPECT_DOUBLE_EQ(w().outputPane()->zoomFactor(), chosen);
    }
    // The first run of the new session shows its text at that zoom.
    showInOutputPane(QStringLiteral("namaste"));
    // The factor alone could be restored without reaching the text, so the font on show is checked
    // against it as well.
    EXPECT_DOUBLE_EQ(
        w().outputPane()->font().pointSizeF(),
        w().outputPane()->unzoomedFont().pointSizeF() * w().outputPane()->zoomFactor());
}

INSTANTIATE_TEST_SUITE_P(
    Settings, ZoomAcrossRestart,
    ::testing::Values(KeptZoomCase{"ZoomedIn",
                                   [](OutputZoom& z) {
                                       z.zoomIn();
                                       z.zoomIn();
                                   },
                                   false},
                      KeptZoomCase{"ZoomedOut", [](OutputZoom& z) { z.zoomOut(); }, false},
                      KeptZoomCase{"FitPageWidth", [](OutputZoom& z) { z.fitPageWidth(); }, true}),
    [](const auto& row) { return std::string(row.param.name); });

// ---------------------------------------------------------------- copy as paragraphs

class CopyParagraphs : public GujaratiEditorTest {
  protected:
    // `count` words, namaste and gujaraatii in turn, and what they copy as.
    static QString words(int count, QString* copied) {
        // For a count of 3 it returns namaste gujaraatii namaste and sets *copied to the same
        // three words in Gujarati script, joined by single spaces. copied must not be null.
        QStringList typed;
        QStringList shown;
        for (int i = 0; i < count; ++i) {
            typed << (i % 2 == 0 ? QStringLiteral("namaste") : QStringLiteral("gujaraatii"));
            shown << (i % 2 == 0 ? kNamaste : kGujarati);
        }
        *copied = shown.join(' ');
        return typed.join(' ');
    }
    // Focus and selection are set before the command runs, so that it finds the output pane active
    // with its whole text selected.
    void copyAll(QAction* how) {
        w().outputPane()->setFocus();
        w().outputPane()->selectAll();
        how->trigger();
    }
    // Lines that are empty or hold only spaces are left out, so the result is the number of lines
    // the words were wrapped into.
    int linesWithText() const {
        int n = 0;
        for (const QString& line : app->window().outputPane()->toPlainText().split('\n'))
            if (!line.trimmed().isEmpty()) ++n;
        return n;
    }
};

TEST_F(CopyParagraphs, WrappedLinesJoinAndTagsAndEmptyLinesStayLineEnds) {
    QString first, second, third;
    const QString typed = words(40, &first) + QStringLiteral("<p>") + words(30, &second) +
                          QStringLiteral("<br>") + words(3, &third) + QStringLiteral("\r\n\r\n") +
                          QStringLiteral("namaste");
    showInOutputPane(typed);
    // Unwrapped, the text would have four lines with words: the 40, the 30, the 3 and the last
    // one. Six or more mean that the layout broke some of them, so there are lines to join.
    ASSERT_GE(linesWithText(), 6);  // the paragraphs wrapped
    copyAll(part<QAction>(w(), "copyAction"));
    // The empty line ends the line before it; the text after it goes on on the next line.
    EXPECT_EQ(copiedText(), first + '\n' + second + '\n' + third + '\n' + kNamaste);
    const QString html = copiedHtml();
    // In the web form a paragraph's end is a br tag and a line feed, and the wrapped lines within
    // a paragraph leave no tag.
    EXPECT_TRUE(html.contains(first.toHtmlEscaped() + QStringLiteral("<br>\n") + second))
        << html.toStdString();
    EXPECT_TRUE(html.contains(QStringLiteral("lang=\"gu\"")));
}

TEST_F(CopyParagraphs, AParagraphRunningOverAPageBreakIsOneParagraph) {
    app->pageSetup().fields[1]->setText(QStringLiteral("2.5"));  // a page of a few lines
    QString copied;
    // Runs after the page height is set, so the text is laid out on the short page.
    showInOutputPane(words(80, &copied));
    const QString pane = w().outputPane()->toPlainText();
    // More lines than one page holds: the text runs over a page break.
    const PageLayout& layout = app->formatter().lastLayout();
    ASSERT_GT(layout.lineHeight, 0.0f);
    // 1440 brings the page height to the unit of lineHeight: 2.5 gives 3600, so with a line height
    // of 360 a page would hold at most 10 lines. Margins are not subtracted, which makes the bound
    // stricter.
    ASSERT_GT(pane.count(QLatin1Char('\n')),
              static_cast<qsizetype>(layout.pageParams.height * 1440.0f / layout.lineHeight))
        << pane.toStdString();
    copyAll(part<QAction>(w(), "copyAction"));
    // The expected text has no line end at all, so neither the wraps nor the page break may leave
    // one.
    EXPECT_EQ(copiedText(), copied);
}

TEST_F(CopyParagraphs, TheLivePreviewsOutputCopiesAsParagraphsToo) {
    QString copied;
    app->setInputText(words(40, &copied));
    // Asks for the preview directly, without the refresh command that a full run takes, so this is
    // a second way for text to reach the pane.
    app->previewNow();
    // The preview runs off the user's thread: its output shows once its result is back.
    QTRY_VERIFY_WITH_TIMEOUT(!app->formatter().busy(), 3000);
    // Also shows that the result has reached the pane: before that there would be no wrapped lines
    // to count.
    ASSERT_GE(linesWithText(), 3);
    copyAll(part<QAction>(w(), "copyAction"));
    EXPECT_EQ(copiedText(), copied);
}

TEST_F(CopyParagraphs, CopyAsLaidOutKeepsTheLinesOfTheLayout) {
    QString copied;
    showInOutputPane(words(40, &copied));
    const int lines = linesWithText();
    ASSERT_GE(lines, 3);
    copyAll(app->desktop().copyAsLaidOutAction);
    const QStringList copiedLines = copiedText().split('\n');
    EXPECT_EQ(copiedLines.size(), lines);
    // Joined by single spaces, the lines must give the paragraph exactly, so no word is lost or
    // split at a wrap and no indent or trailing space is copied along.
    EXPECT_EQ(copiedLines.join(' '), copied);
    // The next Copy gives paragraphs again.
    part<QAction>(w(), "copyAction")->trigger();
    // The selection from copyAll still stands, so the command alone makes the difference.
    EXPECT_EQ(copiedText(), copied);
}

TEST_F(CopyParagraphs, APartOfAParagraphJoinsFromTheLineItStartsOn) {
    QString copied;
    showInOutputPane(words(40, &copied) + QStringLiteral("<br>namaste"));
    // From the second line with text to the end.
    QTextDocument* document = w().outputPane()->document();
    QTextBlock block = document->begin();
    // Blank lines do not raise the count, because the condition stops before the increment. The
    // loop leaves block on the second line with text, or invalid if there is none, which the
    // assert after it catches.
    int withText = 0;
    for (; block.isValid(); block = block.next())
        if (!block.text().trimmed().isEmpty() && ++withText == 2) break;
    ASSERT_TRUE(block.isValid());
    QTextCursor cursor(document);
    cursor.setPosition(block.position());
    // KeepAnchor holds the start at the second line while the caret goes to the end, so the first
    // line stays outside the selection.
    cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    w().outputPane()->setTextCursor(cursor);
    w().outputPane()->setFocus();
    part<QAction>(w(), "copyAction")->trigger();
    const QStringList lines = copiedText().split('\n');
    ASSERT_EQ(lines.size(), 2) << copiedText().toStdString();
    // Together with the length check below this asks for a true tail of the paragraph: its
    // remaining lines joined, without the first. The br tag then gives the second copied line.
    EXPECT_TRUE(copied.endsWith(lines[0]));
    EXPECT_LT(lines[0].size(), copied.size());
    EXPECT_EQ(lines[1], kNamaste);
}

// ---------------------------------------------------------------- undo back to unchanged

TEST_F(GujaratiEditorTest, UndoBackToTheSavedTextLeavesTheDocumentUnchanged) {
    const QString path = workPath(QStringLiteral("doc.txt"));
    dialogs.files.push_back(path);
    QTest::keyClicks(w().inputPane(), QStringLiteral("namaste "));
    part<QAction>(w(), "saveAsAction")->trigger();
    ASSERT_FALSE(app->documents().state().textModified);
    QTest::keyClicks(w().inputPane(), QStringLiteral("gujaraatii"));
    EXPECT_TRUE(app->documents().state().textModified);
    EXPECT_TRUE(part<QAction>(w(), "saveAction")->isEnabled());
    // One undo takes back the whole word typed since the save, not one letter, and so lands on the
    // saved text, namaste and its space.
    part<QAction>(w(), "undoAction")->trigger();
    EXPECT_EQ(w().inputPane()->toPlainText(), QStringLiteral("namaste "));
    EXPECT_FALSE(app->documents().state().textModified);
    EXPECT_FALSE(part<QAction>(w(), "saveAction")->isEnabled());
    // Undo past the saved text is a change again.
    part<QAction>(w(), "undoAction")->trigger();
    EXPECT_TRUE(app->documents().state().textModified);
    // Redo reaches the saved text from the other side, and that counts as unchanged too.
    part<QAction>(w(), "redoAction")->trigger();
    EXPECT_FALSE(app->documents().state().textModified);
    // Leaving asks nothing: the file holds this text.
    app->exit();
    EXPECT_TRUE(ended);
    EXPECT_TRUE(dialogs.questions.empty());
}

TEST_F(GujaratiEditorTest, TypingBackToTheSavedTextCountsAsUnchangedAndRedoAsChanged) {
    QTest::keyClicks(w().inputPane(), QStringLiteral("ka"));
    part<QAction>(w(), "undoAction")->trigger();  // back to the empty untitled document
    EXPECT_FALSE(app->documents().state().textModified);
    part<QAction>(w(), "redoAction")->trigger();
    EXPECT_TRUE(app->documents().state().textModified);
    // Two backspaces turn ka into k and then into nothing. The saved text is reached here by new
    // edits and not by undo, so a mark on a position in the undo history would not be enough.
    QTest::keyClick(w().inputPane(), Qt::Key_Backspace);
    QTest::keyClick(w().inputPane(), Qt::Key_Backspace);
    EXPECT_FALSE(app->documents().state().textModified);
    // A text of the same length that is another text is a change.
    QTest::keyClicks(w().inputPane(), QStringLiteral("ka"));
    // Makes ka the unchanged text without writing a file.
    app->documents().setModified(false);
    w().inputPane()->selectAll();
    // The g replaces the selected ka and the a follows it. The result, ga, is as long as ka, so
    // comparing lengths alone would miss the change.
    QTest::keyClicks(w().inputPane(), QStringLiteral("ga"));
    EXPECT_TRUE(app->documents().state().textModified);
}

TEST_F(GujaratiEditorTest, ADocumentWhoseFileIsGoneStaysChangedWhateverTheUndo) {
    const QString path = workPath(QStringLiteral("doc.txt"));
    dialogs.files.push_back(path);
    QTest::keyClicks(w().inputPane(), QStringLiteral("ka"));
    part<QAction>(w(), "saveAsAction")->trigger();
    ASSERT_FALSE(app->documents().state().textModified);
    ASSERT_TRUE(QFile::remove(path));
    // Called directly, so the test need not wait for the editor to notice by itself that the file
    // is gone.
    app->documents().checkFileOnDisk();
    ASSERT_TRUE(app->documents().state().textModified);
    QTest::keyClicks(w().inputPane(), QStringLiteral("x"));
    // The text is now again the one last saved, which would otherwise clear the mark. With the
    // file gone no saved copy exists, so the document has to stay changed.
    part<QAction>(w(), "undoAction")->trigger();
    EXPECT_TRUE(app->documents().state().textModified);
}

// ---------------------------------------------------------------- print preview and exports

TEST_F(GujaratiEditorTest, PrintPreviewShowsThePagesPrintWouldSend) {
    const QString pdf = workPath(QStringLiteral("preview.pdf"));
    // Preview and Print both take their printer from this hook, so the two page counts come from
    // the same kind of printer. It writes a PDF, which makes the printed pages countable.
    app->output().makePrinter = [pdf](QString&) { return makePdfPrinter(pdf, 7, 9); };
    app->pageSetup().fields[1]->setText(QStringLiteral("2.5"));
    QStringList words;
    for (int i = 0; i < 60; ++i) words << QStringLiteral("namaste");
    app->setInputText(words.join(' '));
    int previewPages = 0;
    QString title;
    // Runs while the preview is open and closes it with reject(), so that trigger() below can
    // return. It has to be set before the command.
    app->desktop().preview().onShown = [&](QPrintPreviewDialog& dialog) {
        title = dialog.windowTitle();
        // Lets the preview handle its pending events, and so lay out its pages, before it is
        // closed.
        QApplication::processEvents();
        dialog.reject();
    };
    app->desktop().preview().previewAction->trigger();
    previewPages = app->desktop().preview().lastPageCount();
    EXPECT_EQ(title, QStringLiteral("Print Preview"));
    // At least two pages, so that the comparison with the printed sheets is not met by a single
    // page on both sides.
    EXPECT_GE(previewPages, 2);
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_FALSE(QFile::exists(pdf));  // shown, not printed
    // Print lays out the same number of sheets.
    part<QAction>(w(), "printAction")->trigger();
    ASSERT_TRUE(QFile::exists(pdf));
    const QByteArray bytes = readFile(pdf);
    // "/Type /Page" is also the beginning of "/Type /Pages", the entry of a page tree node, so
    // those are subtracted. Three pages under one node count 4 - 1 = 3.
    EXPECT_EQ(bytes.count("/Type /Page") - bytes.count("/Type /Pages"), previewPages)
        << "pages in the PDF";
}

// Answers the no-printer box by taking its offer.
class TakesTheOffer : public FakeDialogs {
  public:
    // Notes the caption of the offered action, records the box like an ordinary message, and
    // returns true, which stands for the user choosing the offer.
    bool messageOffering(const QString& text, const QString& title,
                         const QString& actionCaption) override {
        offered << actionCaption;
        message(text, title);
        return true;
    }
    QStringList offered;
};

TEST_F(GujaratiEditorTest, WithoutAPrinterPrintAndPreviewOfferThePdfExport) {
    TakesTheOffer taking;
    // The fixture's editor goes before another is made on the same folders, this time with the
    // dialogs that accept the offer.
    app.reset();
    app = std::make_unique<Editor>(appFoldersFor(folder.root()), taking, autosaveFolder());
    // The editor is built here without the fixture's start(), so the hook that sets the flag on
    // quitting has to be set by hand.
    app->endSystem = [this] { ended = true; };
    ASSERT_TRUE(app->start());
    app->output().makePrinter = [](QString& error) {
        // A default QPrinterInfo describes no printer, so printerFor meets the same case as on a
        // machine without one and writes the error text itself.
        return printerFor(QPrinterInfo(), QStringLiteral("unnamed"), error);
    };
    app->setInputText(QStringLiteral("namaste"));
    for (QAction* command :
         {part<QAction>(w(), "printAction"), app->desktop().preview().previewAction}) {
        SCOPED_TRACE(command->objectName().toStdString());
        taking.files.push_back(std::nullopt);  // the PDF's file dialog, cancelled
        // The records grow over both rounds, so the count before the command is needed to see that
        // each command asks for exactly one file.
        const std::size_t requests = taking.fileRequests.size();
        command->trigger();
        EXPECT_EQ(taking.offered.last(), QStringLiteral("Export &PDF..."));
        EXPECT_EQ(taking.messages.back().text,
                  QStringLiteral("Cannot print: no printer is installed, or none is set as the "
                                 "default printer."));
        ASSERT_EQ(taking.fileRequests.size(), requests + 1);
        EXPECT_EQ(taking.fileRequests.back().defaultSuffix, QStringLiteral("pdf"));
    }
    app.reset();
}

TEST_F(GujaratiEditorTest, TheExportToolbarReachesPrintAndEveryExport) {
    QToolBar* bar = app->desktop().exportBar;
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->isVisible());
    EXPECT_EQ(w().toolBarArea(bar), Qt::TopToolBarArea);
    QStringList shown;
    // A tool button shows the icon text. Where none is set, Qt derives it from the menu text
    // without the & and the dots, which is why the names are compared in that form.
    for (QAction* a : bar->actions())
        if (!a->isSeparator()) shown << a->iconText();
    EXPECT_EQ(shown,
              (QStringList{"Print", "Print Preview", "Unicode Text", "Unicode Web Page", "PDF"}));
    // Its PDF button proposes the document's name in the document's folder.
    QDir(work.path()).mkpath(QStringLiteral("letters"));
    const QString document = workPath(QStringLiteral("letters/note.txt"));
    writeFile(document, "namaste\r\n");
    // Opened this way the document needs no file dialog, so the only request recorded below is the
    // one from the button.
    app->openAtStart(document);
    ASSERT_EQ(app->documents().state().currentFile, document);
    dialogs.files.push_back(std::nullopt);
    // The tool bar makes its own widget for each action. Clicking that widget tests the button
    // itself and not only the action behind it.
    auto* button =
        qobject_cast<QToolButton*>(bar->widgetForAction(part<QAction>(w(), "exportPdfAction")));
    ASSERT_NE(button, nullptr);
    QTest::mouseClick(button, Qt::LeftButton);
    ASSERT_EQ(dialogs.fileRequests.size(), 1u);
    EXPECT_EQ(dialogs.fileRequests[0].startDir, workPath(QStringLiteral("letters")));
    // The proposal keeps the document's folder and base name and changes the suffix:
    // letters/note.txt gives letters/note.pdf.
    EXPECT_EQ(dialogs.fileRequests[0].fileName, workPath(QStringLiteral("letters/note.pdf")));
}

}  // namespace
}  // namespace tavilkora::testing
