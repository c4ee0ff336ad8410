/*
 * Builds the editor's main window once, in the constructor, and then lets the rest of the program
 * drive it through small operations that hide the widgets. Design sizes are given in twips and
 * become pixels through px(), so the screen's resolution has to be known before the first widget
 * is built. State structs and texts come in from callers and are copied onto actions, labels and
 * boxes; the few getters read the widgets back, so the widgets themselves hold most of the state.
 * The layout mode is kept apart from them, and the pane operations consult it to decide whether
 * one pane may hide the other. Closing and activation go out through two optional callbacks.
 */
#include "shell/main_window.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSplitter>
#include <QStatusBar>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <utility>

#include "script/script_catalogue.h"
#include "shell/standard_shortcuts.h"
#include "shell/startup.h"

namespace tavilkora {

namespace {

// Sets two palette roles because widgets differ in which one they paint behind their contents: a
// plain QWidget uses Window, a text edit's viewport uses Base. Without the auto-fill flag a plain
// child widget such as the top bar would let its parent's background show through.
void setBackground(QWidget* w, const QColor& color) {
    QPalette p = w->palette();
    p.setColor(QPalette::Window, color);
    p.setColor(QPalette::Base, color);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

// Shared by the top row's background and the letters of the wait indicator.
const QColor kBand(192, 192, 255);

// A menu entry's caption shows a file name's "&" as it is, not as a mnemonic.
QString escapeAmpersands(QString text) {
    // Qt takes a single "&" in a menu text as the mark of a mnemonic and "&&" as a literal one, so
    // "a&b.txt" has to go in as "a&&b.txt" to be shown unchanged.
    return text.replace(QLatin1Char('&'), QLatin1String("&&"));
}

}  // namespace

// The steps depend on their order: the resolution comes before any px() call, and the controls
// exist before nameForAccessibility() dereferences them. The member pointers are null until their
// build step has run.
MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent) {
    // Without a primary screen dpi_ keeps its initial 96, so px() still gives usable sizes.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        dpi_ = screen->logicalDotsPerInch();
    setObjectName(QStringLiteral("MainWindow"));
    setWindowTitle(tr("Tavilkora"));
    // Child widgets that are given no font of their own inherit this one.
    setFont(designFont(QStringLiteral("MS Sans Serif"), 8.25, true));
    buildControls();
    buildMenus();
    nameForAccessibility();
    buildStatusBar();  // now, so that the window's size below includes it
    // The window's design size is where it starts and the least it shrinks to.
    move(px(60), px(1680));
    // At 96 dpi a pixel is 15 twips, so the design size comes to 788 by 466 pixels.
    const QSize designSize(px(11820), px(6990));
    setMinimumSize(designSize);
    resize(designSize);
}

// Creates the widgets from the top down. Each gets a parent here or from the layout or splitter it
// joins, and Qt deletes it with that parent, so the member pointers do not own anything and must
// not be deleted.
void MainWindow::buildControls() {
    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("centralWidget"));
    setCentralWidget(central);
    auto* column = new QVBoxLayout(central);
    column->setContentsMargins(0, px(50), 0, 0);
    column->setSpacing(px(90));

    // The top row: the selectors and boxes on a band as wide as the window.
    topBar_ = new QWidget(central);
    topBar_->setObjectName(QStringLiteral("topBar"));
    setBackground(topBar_, kBand);
    auto* row = new QHBoxLayout(topBar_);
    row->setContentsMargins(0, px(70), px(120), px(50));
    row->setSpacing(px(105));
    column->addWidget(topBar_);

    // A control keeps its design width at least; the row's slack goes to the script selector,
    // up to a width, then to the band's end.
    auto add = [&](QWidget* w, double minWidthTwips, int stretch = 0) {
        // Stretch defaults to 0, so a control added without one does not compete with the script
        // selector for spare room.
        w->setMinimumWidth(px(minWidthTwips));
        row->addWidget(w, stretch);
    };

    fontsLabel_ = new QLabel(tr(" Fonts       "), topBar_);
    fontsLabel_->setObjectName(QStringLiteral("fontsLabel"));
    add(fontsLabel_, 495);

    scriptSelector_ = new QComboBox(topBar_);
    scriptSelector_->setObjectName(QStringLiteral("scriptSelector"));
    scriptSelector_->setFont(
        designFont(QStringLiteral("Courier New"), 8.25, true, QFont::Monospace));
    // Keeps the selector's size hint from following its longest entry; otherwise a table with a
    // long name could widen the whole row and with it the window.
    scriptSelector_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    scriptSelector_->setMaximumWidth(px(6000));  // the rest of a wide row is better left blank
    // The one control with a stretch factor, so it grows first, from 3375 twips up to the 6000 set
    // above (225 to 400 pixels at 96 dpi).
    add(scriptSelector_, 3375, 1);
    fontsLabel_->setBuddy(scriptSelector_);

    sizeLabel_ = new QLabel(tr("Size"), topBar_);
    sizeLabel_->setObjectName(QStringLiteral("sizeLabel"));
    add(sizeLabel_, 495);

    sizeSelector_ = new QComboBox(topBar_);
    sizeSelector_->setObjectName(QStringLiteral("sizeSelector"));
    add(sizeSelector_, 855);
    sizeLabel_->setBuddy(sizeSelector_);

    justifyCheck_ = new QCheckBox(tr("Right Justify"), topBar_);
    justifyCheck_->setObjectName(QStringLiteral("justifyCheck"));
    add(justifyCheck_, 1455);

    writeHtmlButton_ = new QPushButton(tr("Write HTM"), topBar_);
    writeHtmlButton_->setObjectName(QStringLiteral("writeHtmlButton"));
    add(writeHtmlButton_, 1215);

    // Starts as a bar followed by 20 blanks; setActivityBarText() replaces the whole text later.
    activityBar_ = new QLineEdit(QStringLiteral("|") + QString(20, QLatin1Char(' ')), topBar_);
    activityBar_->setObjectName(QStringLiteral("activityBar"));
    activityBar_->setFont(designFont(QStringLiteral("Courier New"), 9.75, true, QFont::Monospace));
    activityBar_->setReadOnly(true);
    // The box is for display, so neither Tab nor a click may take the focus away from the panes.
    activityBar_->setFocusPolicy(Qt::NoFocus);
    activityBar_->setCursorPosition(0);
    // Equal to the minimum width passed to add(), which fixes the box's width; the word count box
    // does the same with 855.
    activityBar_->setMaximumWidth(px(1455));
    add(activityBar_, 1455);

    wordsLabel_ = new QLabel(tr("Words"), topBar_);
    wordsLabel_->setObjectName(QStringLiteral("wordsLabel"));
    add(wordsLabel_, 615);

    wordCountBox_ = new QLineEdit(QStringLiteral(" "), topBar_);
    wordCountBox_->setObjectName(QStringLiteral("wordCountBox"));
    wordCountBox_->setReadOnly(true);
    wordCountBox_->setFocusPolicy(Qt::NoFocus);
    wordCountBox_->setMaximumWidth(px(855));
    add(wordCountBox_, 855);
    row->addStretch(0);

    // The panes: side by side in a splitter, or one at a time.
    auto* paneArea = new QWidget(central);
    paneArea->setObjectName(QStringLiteral("paneArea"));
    auto* paneBox = new QVBoxLayout(paneArea);
    paneBox->setContentsMargins(px(360), 0, px(120), px(60));
    // The stretch of 1 gives the panes the extra height when the window grows, while the top row
    // keeps its own.
    column->addWidget(paneArea, 1);

    fileNoteLabel_ = new QLabel(paneArea);
    fileNoteLabel_->setObjectName(QStringLiteral("fileNoteLabel"));
    // A note may hold characters such as "<", which Qt's automatic format detection could take for
    // rich text.
    fileNoteLabel_->setTextFormat(Qt::PlainText);
    fileNoteLabel_->setWordWrap(false);
    // With an ignored width a long note is cut off at the label's edge instead of forcing the
    // window wider; showFileNote() puts the full text in the tool tip for that case.
    fileNoteLabel_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    fileNoteLabel_->hide();
    paneBox->addWidget(fileNoteLabel_);

    paneSplitter_ = new QSplitter(Qt::Horizontal, paneArea);
    paneSplitter_->setObjectName(QStringLiteral("paneSplitter"));
    // Dragging the handle stops at a pane's minimum width, 2880 twips or 192 pixels at 96 dpi,
    // instead of folding the pane away to nothing.
    paneSplitter_->setChildrenCollapsible(false);
    paneBox->addWidget(paneSplitter_);

    inputEdit_ = new InputEdit(paneSplitter_);
    inputEdit_->setObjectName(QStringLiteral("inputEdit"));
    inputEdit_->setFont(designFont(QStringLiteral("Times New Roman"), 9.75, true, QFont::Serif));
    inputEdit_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    inputEdit_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    inputEdit_->setMinimumSize(px(2880), px(1700));
    setBackground(inputEdit_, QColor(255, 255, 128));
    // The input pane goes in first and so has index 0, the output pane index 1. The stretch
    // factors below and the sizes in setOutputPageWidth() rely on that order.
    paneSplitter_->addWidget(inputEdit_);

    outputEdit_ = new OutputEdit(paneSplitter_);
    outputEdit_->setObjectName(QStringLiteral("outputEdit"));
    outputEdit_->setReadOnly(true);
    // Keeps one text line to one step of the vertical scroll bar, which scrollOutputToLine()
    // counts on; a line wider than the pane is reached with the horizontal bar.
    outputEdit_->setLineWrapMode(QPlainTextEdit::NoWrap);
    outputEdit_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    outputEdit_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    outputEdit_->setFont(designFont(QStringLiteral("MS Sans Serif"), 12, true));
    outputEdit_->setMinimumSize(px(2880), px(1700));
    paneSplitter_->addWidget(outputEdit_);
    // Equal factors let both panes share the width gained or lost when the window is resized.
    paneSplitter_->setStretchFactor(0, 1);
    paneSplitter_->setStretchFactor(1, 1);

    // The red "  Wait" floats over the panes' top-left corner while a run lasts.
    waitIndicator_ = new QLineEdit(tr("  Wait"), paneArea);
    waitIndicator_->setObjectName(QStringLiteral("waitIndicator"));
    waitIndicator_->setReadOnly(true);
    waitIndicator_->setFocusPolicy(Qt::NoFocus);
    waitIndicator_->setFont(designFont(QStringLiteral("MS Sans Serif"), 18, true));
    {
        QPalette p = waitIndicator_->palette();
        p.setColor(QPalette::Base, QColor(255, 0, 0));
        p.setColor(QPalette::Text, kBand);
        waitIndicator_->setPalette(p);
    }
    // No layout manages this box, so it is placed by hand. It lies over the splitter because it is
    // a later child of the same parent, and Qt stacks later siblings on top; creating it before
    // the splitter would put it underneath.
    waitIndicator_->setGeometry(px(480), px(480), px(1335), px(975));
    waitIndicator_->hide();

    // The measuring surface is never seen; it only carries the display font.
    measureSurface_ = new QLabel(central);
    measureSurface_->setObjectName(QStringLiteral("measureSurface"));
    measureSurface_->setFont(designFont(QStringLiteral("MS Sans Serif"), 12, true));
    measureSurface_->hide();

    // Asked for before the window is shown; Qt remembers the widget and gives it the focus once
    // the window becomes active.
    inputEdit_->setFocus();
}

// Gives assistive tools a name for controls whose own text is missing or is changing data, such as
// the word count. The list dereferences its pointers, so a control added to it must already exist
// when this runs.
void MainWindow::nameForAccessibility() {
    const std::pair<QWidget*, QString> names[] = {
        {scriptSelector_, tr("Script table")}, {sizeSelector_, tr("Font size")},
        {justifyCheck_, tr("Right Justify")},  {writeHtmlButton_, tr("Write HTM")},
        {activityBar_, tr("Activity")},        {wordCountBox_, tr("Word count")},
        {inputEdit_, tr("Romanised text")},    {outputEdit_, tr("Output")},
        {waitIndicator_, tr("Wait")},          {paneSplitter_, tr("Panes")},
    };
    for (const auto& [widget, name] : names) widget->setAccessibleName(name);
    inputEdit_->setAccessibleDescription(
        tr("Type romanised text here; Refresh (F5) writes it in the script"));
    outputEdit_->setAccessibleDescription(
        tr("The text in the script, laid out in lines and pages"));
}

// Entries appear in the order they are added, so moving a line here moves the entry in the menu.
// The actions belong to the menus or the menu bar and are kept in members so that later calls can
// enable, check or rename them.
void MainWindow::buildMenus() {
    QMenuBar* bar = menuBar();
    auto entry = [](QMenu* menu, const char* name, const QString& caption) {
        QAction* a = menu->addAction(caption);
        a->setObjectName(QLatin1String(name));
        return a;
    };
    auto separator = [](QMenu* menu, const char* name) {
        QAction* a = menu->addSeparator();
        a->setObjectName(QLatin1String(name));
        return a;
    };

    fileMenu_ = bar->addMenu(tr("&File"));
    fileMenu_->setObjectName(QStringLiteral("fileMenu"));
    newAction_ = entry(fileMenu_, "newAction", tr("&New"));
    openAction_ = entry(fileMenu_, "openAction", tr("&Open File"));
    saveAction_ = entry(fileMenu_, "saveAction", tr("&Save File"));
    saveAsAction_ = entry(fileMenu_, "saveAsAction", tr("&Save File &As"));
    printSeparator_ = separator(fileMenu_, "printSeparator");
    printAction_ = entry(fileMenu_, "printAction", tr("&Print"));
    exportMenu_ = fileMenu_->addMenu(tr("&Export"));
    exportMenu_->setObjectName(QStringLiteral("exportMenu"));
    exportUnicodeTextAction_ =
        entry(exportMenu_, "exportUnicodeTextAction", tr("Unicode &Text..."));
    exportUnicodeWebPageAction_ =
        entry(exportMenu_, "exportUnicodeWebPageAction", tr("Unicode &Web Page..."));
    exportPdfAction_ = entry(exportMenu_, "exportPdfAction", tr("&PDF..."));
    historySeparator_ = separator(fileMenu_, "historySeparator");
    for (int i = 0; i < kHistorySize; ++i) {
        // The entries are created once, blank and hidden, to hold their place between the two
        // separators; showRecentFiles() fills them later without adding or removing actions.
        recentFileActions_[i] = entry(fileMenu_, "recentFileAction", QString());
        // Replaces the shared name given just above with a numbered one, recentFileAction0 for the
        // first, so that the entries can be told apart.
        recentFileActions_[i]->setObjectName(QStringLiteral("recentFileAction%1").arg(i));
        // Needed for the check mark: setChecked() does nothing on an action that is not checkable.
        recentFileActions_[i]->setCheckable(true);
        recentFileActions_[i]->setVisible(false);
    }
    exitSeparator_ = separator(fileMenu_, "exitSeparator");
    // Hidden along with the recent files, or two rules would stand next to each other above Exit;
    // showRecentFiles() decides on it from then on.
    exitSeparator_->setVisible(false);
    exitAction_ = entry(fileMenu_, "exitAction", tr("E&xit"));

    editMenu_ = bar->addMenu(tr("Edit"));
    editMenu_->setObjectName(QStringLiteral("editMenu"));
    undoAction_ = entry(editMenu_, "undoAction", tr("&Undo"));
    // Passing the standard key to setShortcuts() takes every binding the platform has for the
    // command, not just the main one.
    undoAction_->setShortcuts(QKeySequence::Undo);
    redoAction_ = entry(editMenu_, "redoAction", tr("&Redo"));
    // Ctrl+Y redoes as well, wherever the platform's redo key is another one.
    QList<QKeySequence> redoKeys = QKeySequence::keyBindings(QKeySequence::Redo);
    // The test keeps Ctrl+Y from being listed twice on platforms where it is a redo key already.
    if (!redoKeys.contains(QKeySequence(Qt::CTRL | Qt::Key_Y)))
        redoKeys << QKeySequence(Qt::CTRL | Qt::Key_Y);
    redoAction_->setShortcuts(redoKeys);
    undoSeparator_ = separator(editMenu_, "undoSeparator");
    cutAction_ = entry(editMenu_, "cutAction", tr("Cu&t"));
    cutAction_->setShortcuts(QKeySequence::Cut);
    copyAction_ = entry(editMenu_, "copyAction", tr("&Copy"));
    copyAction_->setShortcuts(QKeySequence::Copy);
    pasteAction_ = entry(editMenu_, "pasteAction", tr("&Paste"));
    pasteAction_->setShortcuts(QKeySequence::Paste);
    pasteRomanisedAction_ = entry(editMenu_, "pasteRomanisedAction", tr("Paste as R&omanised"));
    pasteRomanisedAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_V));
    pasteRomanisedAction_->setStatusTip(
        tr("Pastes Indic text as the romanised text of a table of its script"));
    selectAllAction_ = entry(editMenu_, "selectAllAction", tr("Select &All"));
    selectAllAction_->setShortcuts(QKeySequence::SelectAll);
    copyAllUnicodeAction_ = entry(editMenu_, "copyAllUnicodeAction", tr("Copy All as &Unicode"));
    copySeparator_ = separator(editMenu_, "copySeparator");
    findAction_ = entry(editMenu_, "findAction", tr("Find"));
    findAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F3));
    findNextAction_ = entry(editMenu_, "findNextAction", tr("Find Next"));
    findNextAction_->setShortcut(QKeySequence(Qt::Key_F3));
    markupSeparator_ = separator(editMenu_, "markupSeparator");
    lineBreakAction_ = entry(editMenu_, "lineBreakAction", tr("Line Break"));
    newParaAction_ = entry(editMenu_, "newParaAction", tr("New Para"));
    newPageAction_ = entry(editMenu_, "newPageAction", tr("New Page"));
    switchCaseAction_ = entry(editMenu_, "switchCaseAction", tr("Upper/Lower"));
    switchCaseAction_->setShortcut(QKeySequence(Qt::Key_F4));
    refreshMenuAction_ = entry(editMenu_, "refreshMenuAction", tr("Refresh"));
    refreshMenuAction_->setShortcut(QKeySequence(Qt::Key_F5));
    toggleMenuAction_ = entry(editMenu_, "toggleMenuAction", tr("Toggle"));
    toggleMenuAction_->setShortcut(QKeySequence(Qt::Key_F6));

    // Commands that stand on the menu bar itself.
    toggleBarAction_ = bar->addAction(tr("&ToggleView"));
    toggleBarAction_->setObjectName(QStringLiteral("toggleBarAction"));
    refreshBarAction_ = bar->addAction(tr("&Refresh"));
    refreshBarAction_->setObjectName(QStringLiteral("refreshBarAction"));
    parametersAction_ = bar->addAction(tr("&Parameters"));
    parametersAction_->setObjectName(QStringLiteral("parametersAction"));

    viewMenu_ = bar->addMenu(tr("&View"));
    viewMenu_->setObjectName(QStringLiteral("viewMenu"));
    sideBySideAction_ = entry(viewMenu_, "sideBySideAction", tr("&Side by Side"));
    sideBySideAction_->setCheckable(true);
    // Matches the initial value of layout_, so the menu is right even before setPaneLayout() is
    // first called.
    sideBySideAction_->setChecked(true);
    livePreviewAction_ = entry(viewMenu_, "livePreviewAction", tr("&Live Preview"));
    livePreviewAction_->setCheckable(true);
    livePreviewAction_->setChecked(true);
    livePreviewAction_->setStatusTip(tr("The output follows the typing after a short pause"));

    helpMenu_ = bar->addMenu(tr("&Help"));
    helpMenu_->setObjectName(QStringLiteral("helpMenu"));
    helpAction_ = entry(helpMenu_, "helpAction", tr("Help"));
    aboutSeparator_ = separator(helpMenu_, "aboutSeparator");
    aboutAction_ = entry(helpMenu_, "aboutAction", tr("About"));

    // Passes the menu's signal on as the window's own, so that listeners can bring the entries up
    // to date before they are seen without having to reach the menu.
    connect(editMenu_, &QMenu::aboutToShow, this, &MainWindow::editMenuAboutToShow);

    // A command that cannot run says why when the pointer rests on it.
    for (QMenu* menu : {fileMenu_, exportMenu_, editMenu_}) menu->setToolTipsVisible(true);

    // The shortcuts work wherever the focus is in the window, menus closed.
    for (QAction* a : {undoAction_, redoAction_, cutAction_, copyAction_, pasteAction_,
                       pasteRomanisedAction_, selectAllAction_, findAction_, findNextAction_,
                       switchCaseAction_, refreshMenuAction_, toggleMenuAction_})
        addAction(a);
    // Comes last because it is handed the whole window, and action() and menu() return null
    // pointers until the menus are built.
    addPlatformFileAndFindKeys(*this);
}

// Switches between both panes and a single one. Going to a single pane with the cursor in the
// output keeps the output and hides the input; with the focus anywhere else, even on the top row,
// the input pane stays.
void MainWindow::setPaneLayout(PaneLayout layout) {
    // Must be stored before the show functions below are called, since they read it to decide
    // whether to hide the other pane.
    layout_ = layout;
    sideBySideAction_->setChecked(layout == PaneLayout::SideBySide);
    // Disabling leaves the check mark alone, so the user's choice is still there on the return to
    // side by side, and isLivePreviewChecked() reports it meanwhile.
    livePreviewAction_->setEnabled(layout == PaneLayout::SideBySide);
    if (layout == PaneLayout::SideBySide) {
        inputEdit_->show();
        outputEdit_->show();
        return;
    }
    // One at a time: the pane the user is in stays.
    if (outputEdit_->hasFocus())
        showOutputPane();
    else
        showInputPane();
}

// Side by side this merely makes sure the pane is shown; the other one is hidden in the single
// layout alone.
void MainWindow::showInputPane() {
    if (layout_ == PaneLayout::Single) outputEdit_->hide();
    inputEdit_->show();
}

void MainWindow::showOutputPane() {
    if (layout_ == PaneLayout::Single) inputEdit_->hide();
    outputEdit_->show();
}

// The label and the bar are added as permanent widgets, which stand at the far end of the status
// bar and are not covered by passing messages such as the menu entries' status tips.
void MainWindow::buildStatusBar() {
    runProgressLabel_ = new QLabel(tr("Refreshing (Esc stops)"), this);
    runProgressLabel_->setObjectName(QStringLiteral("runProgressLabel"));
    runProgress_ = new QProgressBar(this);
    runProgress_->setObjectName(QStringLiteral("runProgress"));
    // The same limits that showRunProgress() clamps to.
    runProgress_->setRange(0, 100);
    runProgress_->setMaximumWidth(px(2000));
    runProgress_->setAccessibleName(tr("Refresh progress"));
    statusBar()->addPermanentWidget(runProgressLabel_);
    statusBar()->addPermanentWidget(runProgress_);
    hideRunProgress();
}

void MainWindow::showFileNote(const QString& note) {
    fileNoteLabel_->setText(note);
    fileNoteLabel_->setToolTip(note);  // the whole note where the window is too narrow for it
    fileNoteLabel_->setVisible(!note.isEmpty());
}

// Answers with an empty string when the label is hidden. isVisible() takes the parents into
// account too, so the answer is also empty while the window itself is not shown.
QString MainWindow::fileNote() const {
    return fileNoteLabel_->isVisible() ? fileNoteLabel_->text() : QString();
}

void MainWindow::showRunProgress(int percent) {
    // QProgressBar ignores a value outside its range and would stay at the previous one; clamped,
    // 130 shows as 100 and -5 as 0.
    runProgress_->setValue(std::clamp(percent, 0, 100));
    runProgressLabel_->show();
    runProgress_->show();
}

void MainWindow::hideRunProgress() {
    runProgressLabel_->hide();
    runProgress_->hide();
}

// A request to hide is overruled side by side: with visible false the pane is shown all the same.
void MainWindow::setPaneVisible(QWidget* pane, bool visible) {
    pane->setVisible(visible || layout_ == PaneLayout::SideBySide);
    // repaint() draws before it returns, unlike update(), which waits for the event loop and would
    // show nothing while a caller is still busy.
    if (pane->isVisible()) pane->repaint();
}

void MainWindow::setOutputPageWidth(int pixels) {
    // An unchanged width leaves the splitter alone, so a division the user has dragged by hand
    // survives repeated calls with the same page width.
    if (pixels == outputPageWidth_) return;
    // Remembered even when the splitter is not moved below, so outputPageWidth() gives the latest
    // width asked for.
    outputPageWidth_ = pixels;
    // The page's lines, the scroll bar and the frame.
    const int wanted = pixels + outputEdit_->verticalScrollBar()->sizeHint().width() +
                       2 * outputEdit_->frameWidth();
    const QList<int> sizes = paneSplitter_->sizes();
    const int total = sizes.value(0) + sizes.value(1);
    // The total is 0 while the panes have no sizes yet. Otherwise the output pane may take up to
    // two thirds: of 900 pixels a wanted 550 gives 350 and 550, while a wanted 700 exceeds the
    // limit of 600 and changes nothing.
    if (total <= 0 || wanted > total * 2 / 3) return;
    paneSplitter_->setSizes({total - wanted, wanted});
}

void MainWindow::scrollOutputToLine(int line) {
    QScrollBar* bar = outputEdit_->verticalScrollBar();
    // Without line wrap the scroll bar counts lines.
    if (line >= bar->value() && line < bar->value() + bar->pageStep()) return;
    bar->setValue(std::max(0, line - bar->pageStep() / 3));
}

void MainWindow::setWaitVisible(bool visible) {
    waitIndicator_->setVisible(visible);
    // Painted before returning, because a run that follows may keep the event loop from drawing
    // the box.
    waitIndicator_->repaint();
}

void MainWindow::setActivityBarText(const QString& text) {
    activityBar_->setText(text);
    // setText() leaves the cursor at the end, which would scroll a long text to its right end;
    // moving it back shows the beginning.
    activityBar_->setCursorPosition(0);
    activityBar_->repaint();
}

QString MainWindow::activityBarText() const {
    return activityBar_->text();
}

void MainWindow::showWordCount(const QString& text) {
    wordCountBox_->setText(text);
    wordCountBox_->repaint();
}

// Lets a caller save the shown text before a print run and hand it back to showWordCount() if the
// run or the printing fails.
QString MainWindow::shownWordCount() const {
    return wordCountBox_->text();
}

void MainWindow::setScriptChoices(const std::vector<ScriptInfo>& scripts) {
    listScripts(*scriptSelector_, scripts);
}

int MainWindow::selectedScript() const {
    return scriptSelector_->currentIndex();
}

// The index counts in the order of the last setScriptChoices() list, and -1 clears the selection.
// The combo box signals a change only when the index differs from the current one.
void MainWindow::selectScript(int index) {
    scriptSelector_->setCurrentIndex(index);
}

void MainWindow::resetSizeChoices() {
    listSizes(*sizeSelector_);
}

void MainWindow::enableFileCommands(const FileMenuEnabling& enabling) {
    newAction_->setEnabled(true);
    openAction_->setEnabled(true);
    saveAction_->setEnabled(enabling.save);
    saveAsAction_->setEnabled(enabling.saveAs);
}

void MainWindow::showRecentFiles(const RecentFiles& recent) {
    // Runs over the actions, not over the entries, so `recent.entries` must hold at least
    // kHistorySize elements; unused ones are expected to be marked not visible.
    for (std::size_t i = 0; i < recentFileActions_.size(); ++i) {
        const HistoryEntry& e = recent.entries[i];
        QAction* a = recentFileActions_[i];
        a->setText(escapeAmpersands(e.caption));
        // Choosing a checkable entry toggles its mark by itself, so the mark is set anew here from
        // the data.
        a->setChecked(e.checked);
        a->setVisible(e.visible);
    }
    exitSeparator_->setVisible(recent.separatorVisible);
}

// A disabled action does not answer to its shortcut either, so these flags govern the keys as well
// as the menu entries.
void MainWindow::enableEditCommands(const EditCommandsEnabled& enabled) {
    undoAction_->setEnabled(enabled.undo);
    redoAction_->setEnabled(enabled.redo);
    cutAction_->setEnabled(enabled.cut);
    copyAction_->setEnabled(enabled.copy);
    pasteAction_->setEnabled(enabled.paste);
    pasteRomanisedAction_->setEnabled(enabled.pasteRomanised);
    selectAllAction_->setEnabled(enabled.selectAll);
}

void MainWindow::setUnicodeCommandsAvailable(bool available, const QString& problem) {
    for (QAction* a :
         {copyAllUnicodeAction_, exportUnicodeTextAction_, exportUnicodeWebPageAction_}) {
        a->setEnabled(available);
        // Written whether or not the commands are available, so an empty `problem` also clears a
        // reason left by an earlier call.
        a->setToolTip(problem);
        a->setStatusTip(problem);
    }
}

void MainWindow::setLivePreviewChecked(bool checked) {
    // Works on a disabled action too. QAction emits toggled() here if the state changes, but not
    // triggered(), which is kept for the user's choice.
    livePreviewAction_->setChecked(checked);
}

bool MainWindow::isLivePreviewChecked() const {
    return livePreviewAction_->isChecked();
}

QByteArray MainWindow::paneSplitterState() const {
    return paneSplitter_->saveState();
}

void MainWindow::restorePaneSplitterState(const QByteArray& state) {
    // The saved bytes are Qt's own format. Data it does not recognise, an empty array among them,
    // leaves the splitter as it was, and the result is not reported to the caller.
    paneSplitter_->restoreState(state);
}

// The menu remains the window's property; callers may add entries but must not delete it. The
// switch has no default, so a compiler can warn when a new enumerator is left out, and a value
// outside the enum yields null.
QMenu* MainWindow::menu(WindowMenu which) const {
    switch (which) {
        case WindowMenu::File:
            return fileMenu_;
        case WindowMenu::Export:
            return exportMenu_;
        case WindowMenu::Edit:
            return editMenu_;
        case WindowMenu::View:
            return viewMenu_;
        case WindowMenu::Help:
            return helpMenu_;
    }
    return nullptr;
}

QAction* MainWindow::action(WindowAction which) const {
    switch (which) {
        case WindowAction::New:
            return newAction_;
        case WindowAction::Open:
            return openAction_;
        case WindowAction::Save:
            return saveAction_;
        case WindowAction::Print:
            return printAction_;
        case WindowAction::ExportUnicodeText:
            return exportUnicodeTextAction_;
        case WindowAction::ExportUnicodeWebPage:
            return exportUnicodeWebPageAction_;
        case WindowAction::ExportPdf:
            return exportPdfAction_;
        case WindowAction::Exit:
            return exitAction_;
        case WindowAction::Find:
            return findAction_;
        case WindowAction::FindNext:
            return findNextAction_;
        case WindowAction::MarkupSeparator:
            // A separator is an action as well, so it can serve as the place before which
            // QMenu::insertAction() puts further entries.
            return markupSeparator_;
    }
    return nullptr;
}

// With no callback set the window simply closes. A callback that returns false keeps it open,
// since an ignored close event leaves the widget shown.
void MainWindow::closeEvent(QCloseEvent* event) {
    if (onCloseRequest && !onCloseRequest()) {
        event->ignore();
        return;
    }
    event->accept();
}

void MainWindow::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    // Qt sends this event on losing activation as well as on gaining it; the isActiveWindow() test
    // lets through just the gain.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && onActivated) onActivated();
}

}  // namespace tavilkora
