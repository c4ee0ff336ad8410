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

void setBackground(QWidget* w, const QColor& color) {
    QPalette p = w->palette();
    p.setColor(QPalette::Window, color);
    p.setColor(QPalette::Base, color);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

const QColor kBand(192, 192, 255);

// A menu entry's caption shows a file name's "&" as it is, not as a mnemonic.
QString escapeAmpersands(QString text) {
    return text.replace(QLatin1Char('&'), QLatin1String("&&"));
}

}  // namespace

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent) {
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        dpi_ = screen->logicalDotsPerInch();
    setObjectName(QStringLiteral("MainWindow"));
    setWindowTitle(tr("Tavilkora"));
    setFont(designFont(QStringLiteral("MS Sans Serif"), 8.25, true));
    buildControls();
    buildMenus();
    nameForAccessibility();
    buildStatusBar();  // now, so that the window's size below includes it
    // The window's design size is where it starts and the least it shrinks to.
    move(px(60), px(1680));
    const QSize designSize(px(11820), px(6990));
    setMinimumSize(designSize);
    resize(designSize);
}

void MainWindow::buildControls() {
    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("centralWidget"));
    setCentralWidget(central);
    auto* column = new QVBoxLayout(central);
    column->setContentsMargins(0, px(50), 0, 0);
    column->setSpacing(px(90));

    // The top row: the selectors and boxes on a band as wide as the window.
    topBar = new QWidget(central);
    topBar->setObjectName(QStringLiteral("topBar"));
    setBackground(topBar, kBand);
    auto* row = new QHBoxLayout(topBar);
    row->setContentsMargins(0, px(70), px(120), px(50));
    row->setSpacing(px(105));
    column->addWidget(topBar);

    // A control keeps its design width at least; the row's slack goes to the script selector,
    // up to a width, then to the band's end.
    auto add = [&](QWidget* w, double minWidthTwips, int stretch = 0) {
        w->setMinimumWidth(px(minWidthTwips));
        row->addWidget(w, stretch);
    };

    fontsLabel = new QLabel(tr(" Fonts       "), topBar);
    fontsLabel->setObjectName(QStringLiteral("fontsLabel"));
    add(fontsLabel, 495);

    scriptSelector = new QComboBox(topBar);
    scriptSelector->setObjectName(QStringLiteral("scriptSelector"));
    scriptSelector->setFont(
        designFont(QStringLiteral("Courier New"), 8.25, true, QFont::Monospace));
    scriptSelector->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    scriptSelector->setMaximumWidth(px(6000));  // the rest of a wide row is better left blank
    add(scriptSelector, 3375, 1);
    fontsLabel->setBuddy(scriptSelector);

    sizeLabel = new QLabel(tr("Size"), topBar);
    sizeLabel->setObjectName(QStringLiteral("sizeLabel"));
    add(sizeLabel, 495);

    sizeSelector = new QComboBox(topBar);
    sizeSelector->setObjectName(QStringLiteral("sizeSelector"));
    add(sizeSelector, 855);
    sizeLabel->setBuddy(sizeSelector);

    justifyCheck = new QCheckBox(tr("Right Justify"), topBar);
    justifyCheck->setObjectName(QStringLiteral("justifyCheck"));
    add(justifyCheck, 1455);

    writeHtmlButton = new QPushButton(tr("Write HTM"), topBar);
    writeHtmlButton->setObjectName(QStringLiteral("writeHtmlButton"));
    add(writeHtmlButton, 1215);

    activityBar = new QLineEdit(QStringLiteral("|") + QString(20, QLatin1Char(' ')), topBar);
    activityBar->setObjectName(QStringLiteral("activityBar"));
    activityBar->setFont(designFont(QStringLiteral("Courier New"), 9.75, true, QFont::Monospace));
    activityBar->setReadOnly(true);
    activityBar->setFocusPolicy(Qt::NoFocus);
    activityBar->setCursorPosition(0);
    activityBar->setMaximumWidth(px(1455));
    add(activityBar, 1455);

    wordsLabel = new QLabel(tr("Words"), topBar);
    wordsLabel->setObjectName(QStringLiteral("wordsLabel"));
    add(wordsLabel, 615);

    wordCountBox = new QLineEdit(QStringLiteral(" "), topBar);
    wordCountBox->setObjectName(QStringLiteral("wordCountBox"));
    wordCountBox->setReadOnly(true);
    wordCountBox->setFocusPolicy(Qt::NoFocus);
    wordCountBox->setMaximumWidth(px(855));
    add(wordCountBox, 855);
    row->addStretch(0);

    // The panes: side by side in a splitter, or one at a time.
    auto* paneArea = new QWidget(central);
    paneArea->setObjectName(QStringLiteral("paneArea"));
    auto* paneBox = new QVBoxLayout(paneArea);
    paneBox->setContentsMargins(px(360), 0, px(120), px(60));
    column->addWidget(paneArea, 1);

    fileNoteLabel = new QLabel(paneArea);
    fileNoteLabel->setObjectName(QStringLiteral("fileNoteLabel"));
    fileNoteLabel->setTextFormat(Qt::PlainText);
    fileNoteLabel->setWordWrap(false);
    fileNoteLabel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    fileNoteLabel->hide();
    paneBox->addWidget(fileNoteLabel);

    paneSplitter = new QSplitter(Qt::Horizontal, paneArea);
    paneSplitter->setObjectName(QStringLiteral("paneSplitter"));
    paneSplitter->setChildrenCollapsible(false);
    paneBox->addWidget(paneSplitter);

    inputEdit = new InputEdit(paneSplitter);
    inputEdit->setObjectName(QStringLiteral("inputEdit"));
    inputEdit->setFont(designFont(QStringLiteral("Times New Roman"), 9.75, true, QFont::Serif));
    inputEdit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    inputEdit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    inputEdit->setMinimumSize(px(2880), px(1700));
    setBackground(inputEdit, QColor(255, 255, 128));
    paneSplitter->addWidget(inputEdit);

    outputEdit = new OutputEdit(paneSplitter);
    outputEdit->setObjectName(QStringLiteral("outputEdit"));
    outputEdit->setReadOnly(true);
    outputEdit->setLineWrapMode(QPlainTextEdit::NoWrap);
    outputEdit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    outputEdit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    outputEdit->setFont(designFont(QStringLiteral("MS Sans Serif"), 12, true));
    outputEdit->setMinimumSize(px(2880), px(1700));
    paneSplitter->addWidget(outputEdit);
    paneSplitter->setStretchFactor(0, 1);
    paneSplitter->setStretchFactor(1, 1);

    // The red "  Wait" floats over the panes' top-left corner while a run lasts.
    waitIndicator = new QLineEdit(tr("  Wait"), paneArea);
    waitIndicator->setObjectName(QStringLiteral("waitIndicator"));
    waitIndicator->setReadOnly(true);
    waitIndicator->setFocusPolicy(Qt::NoFocus);
    waitIndicator->setFont(designFont(QStringLiteral("MS Sans Serif"), 18, true));
    {
        QPalette p = waitIndicator->palette();
        p.setColor(QPalette::Base, QColor(255, 0, 0));
        p.setColor(QPalette::Text, kBand);
        waitIndicator->setPalette(p);
    }
    waitIndicator->setGeometry(px(480), px(480), px(1335), px(975));
    waitIndicator->hide();

    // The measuring surface is never seen; it only carries the display font.
    measureSurface = new QLabel(central);
    measureSurface->setObjectName(QStringLiteral("measureSurface"));
    measureSurface->setFont(designFont(QStringLiteral("MS Sans Serif"), 12, true));
    measureSurface->hide();

    inputEdit->setFocus();
}

void MainWindow::nameForAccessibility() {
    const std::pair<QWidget*, QString> names[] = {
        {scriptSelector, tr("Script table")}, {sizeSelector, tr("Font size")},
        {justifyCheck, tr("Right Justify")},  {writeHtmlButton, tr("Write HTM")},
        {activityBar, tr("Activity")},        {wordCountBox, tr("Word count")},
        {inputEdit, tr("Romanised text")},    {outputEdit, tr("Output")},
        {waitIndicator, tr("Wait")},          {paneSplitter, tr("Panes")},
    };
    for (const auto& [widget, name] : names) widget->setAccessibleName(name);
    inputEdit->setAccessibleDescription(
        tr("Type romanised text here; Refresh (F5) writes it in the script"));
    outputEdit->setAccessibleDescription(tr("The text in the script, laid out in lines and pages"));
}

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

    fileMenu = bar->addMenu(tr("&File"));
    fileMenu->setObjectName(QStringLiteral("fileMenu"));
    newAction = entry(fileMenu, "newAction", tr("&New"));
    openAction = entry(fileMenu, "openAction", tr("&Open File"));
    saveAction = entry(fileMenu, "saveAction", tr("&Save File"));
    saveAsAction = entry(fileMenu, "saveAsAction", tr("&Save File &As"));
    printSeparator = separator(fileMenu, "printSeparator");
    printAction = entry(fileMenu, "printAction", tr("&Print"));
    exportMenu = fileMenu->addMenu(tr("&Export"));
    exportMenu->setObjectName(QStringLiteral("exportMenu"));
    exportUnicodeTextAction = entry(exportMenu, "exportUnicodeTextAction", tr("Unicode &Text..."));
    exportUnicodeWebPageAction =
        entry(exportMenu, "exportUnicodeWebPageAction", tr("Unicode &Web Page..."));
    exportPdfAction = entry(exportMenu, "exportPdfAction", tr("&PDF..."));
    historySeparator = separator(fileMenu, "historySeparator");
    for (int i = 0; i < 4; ++i) {
        recentFileActions[i] = entry(fileMenu, "recentFileAction", QString());
        recentFileActions[i]->setObjectName(QStringLiteral("recentFileAction%1").arg(i));
        recentFileActions[i]->setCheckable(true);
        recentFileActions[i]->setVisible(false);
    }
    exitSeparator = separator(fileMenu, "exitSeparator");
    exitSeparator->setVisible(false);
    exitAction = entry(fileMenu, "exitAction", tr("E&xit"));

    editMenu = bar->addMenu(tr("Edit"));
    editMenu->setObjectName(QStringLiteral("editMenu"));
    undoAction = entry(editMenu, "undoAction", tr("&Undo"));
    undoAction->setShortcuts(QKeySequence::Undo);
    redoAction = entry(editMenu, "redoAction", tr("&Redo"));
    // Ctrl+Y redoes as well, wherever the platform's redo key is another one.
    QList<QKeySequence> redoKeys = QKeySequence::keyBindings(QKeySequence::Redo);
    if (!redoKeys.contains(QKeySequence(Qt::CTRL | Qt::Key_Y)))
        redoKeys << QKeySequence(Qt::CTRL | Qt::Key_Y);
    redoAction->setShortcuts(redoKeys);
    undoSeparator = separator(editMenu, "undoSeparator");
    cutAction = entry(editMenu, "cutAction", tr("Cu&t"));
    cutAction->setShortcuts(QKeySequence::Cut);
    copyAction = entry(editMenu, "copyAction", tr("&Copy"));
    copyAction->setShortcuts(QKeySequence::Copy);
    pasteAction = entry(editMenu, "pasteAction", tr("&Paste"));
    pasteAction->setShortcuts(QKeySequence::Paste);
    pasteRomanisedAction = entry(editMenu, "pasteRomanisedAction", tr("Paste as R&omanised"));
    pasteRomanisedAction->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_V));
    pasteRomanisedAction->setStatusTip(
        tr("Pastes Indic text as the romanised text of a table of its script"));
    selectAllAction = entry(editMenu, "selectAllAction", tr("Select &All"));
    selectAllAction->setShortcuts(QKeySequence::SelectAll);
    copyAllUnicodeAction = entry(editMenu, "copyAllUnicodeAction", tr("Copy All as &Unicode"));
    copySeparator = separator(editMenu, "copySeparator");
    findAction = entry(editMenu, "findAction", tr("Find"));
    findAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F3));
    findNextAction = entry(editMenu, "findNextAction", tr("Find Next"));
    findNextAction->setShortcut(QKeySequence(Qt::Key_F3));
    markupSeparator = separator(editMenu, "markupSeparator");
    lineBreakAction = entry(editMenu, "lineBreakAction", tr("Line Break"));
    newParaAction = entry(editMenu, "newParaAction", tr("New Para"));
    newPageAction = entry(editMenu, "newPageAction", tr("New Page"));
    switchCaseAction = entry(editMenu, "switchCaseAction", tr("Upper/Lower"));
    switchCaseAction->setShortcut(QKeySequence(Qt::Key_F4));
    refreshMenuAction = entry(editMenu, "refreshMenuAction", tr("Refresh"));
    refreshMenuAction->setShortcut(QKeySequence(Qt::Key_F5));
    toggleMenuAction = entry(editMenu, "toggleMenuAction", tr("Toggle"));
    toggleMenuAction->setShortcut(QKeySequence(Qt::Key_F6));

    // Commands that stand on the menu bar itself.
    toggleBarAction = bar->addAction(tr("&ToggleView"));
    toggleBarAction->setObjectName(QStringLiteral("toggleBarAction"));
    refreshBarAction = bar->addAction(tr("&Refresh"));
    refreshBarAction->setObjectName(QStringLiteral("refreshBarAction"));
    parametersAction = bar->addAction(tr("&Parameters"));
    parametersAction->setObjectName(QStringLiteral("parametersAction"));

    viewMenu = bar->addMenu(tr("&View"));
    viewMenu->setObjectName(QStringLiteral("viewMenu"));
    sideBySideAction = entry(viewMenu, "sideBySideAction", tr("&Side by Side"));
    sideBySideAction->setCheckable(true);
    sideBySideAction->setChecked(true);
    livePreviewAction = entry(viewMenu, "livePreviewAction", tr("&Live Preview"));
    livePreviewAction->setCheckable(true);
    livePreviewAction->setChecked(true);
    livePreviewAction->setStatusTip(tr("The output follows the typing after a short pause"));

    helpMenu = bar->addMenu(tr("&Help"));
    helpMenu->setObjectName(QStringLiteral("helpMenu"));
    helpAction = entry(helpMenu, "helpAction", tr("Help"));
    aboutSeparator = separator(helpMenu, "aboutSeparator");
    aboutAction = entry(helpMenu, "aboutAction", tr("About"));

    connect(editMenu, &QMenu::aboutToShow, this, &MainWindow::editMenuAboutToShow);

    // A command that cannot run says why when the pointer rests on it.
    for (QMenu* menu : {fileMenu, exportMenu, editMenu}) menu->setToolTipsVisible(true);

    // The shortcuts work wherever the focus is in the window, menus closed.
    for (QAction* a : {undoAction, redoAction, cutAction, copyAction, pasteAction,
                       pasteRomanisedAction, selectAllAction, findAction, findNextAction,
                       switchCaseAction, refreshMenuAction, toggleMenuAction})
        addAction(a);
    addPlatformFileAndFindKeys(*this);
}

void MainWindow::setPaneLayout(PaneLayout layout) {
    layout_ = layout;
    sideBySideAction->setChecked(layout == PaneLayout::SideBySide);
    livePreviewAction->setEnabled(layout == PaneLayout::SideBySide);
    if (layout == PaneLayout::SideBySide) {
        inputEdit->show();
        outputEdit->show();
        return;
    }
    // One at a time: the pane the user is in stays.
    if (outputEdit->hasFocus())
        showOutputPane();
    else
        showInputPane();
}

void MainWindow::showInputPane() {
    if (layout_ == PaneLayout::Single) outputEdit->hide();
    inputEdit->show();
}

void MainWindow::showOutputPane() {
    if (layout_ == PaneLayout::Single) inputEdit->hide();
    outputEdit->show();
}

void MainWindow::buildStatusBar() {
    runProgressLabel = new QLabel(tr("Refreshing (Esc stops)"), this);
    runProgressLabel->setObjectName(QStringLiteral("runProgressLabel"));
    runProgress = new QProgressBar(this);
    runProgress->setObjectName(QStringLiteral("runProgress"));
    runProgress->setRange(0, 100);
    runProgress->setMaximumWidth(px(2000));
    runProgress->setAccessibleName(tr("Refresh progress"));
    statusBar()->addPermanentWidget(runProgressLabel);
    statusBar()->addPermanentWidget(runProgress);
    hideRunProgress();
}

void MainWindow::showFileNote(const QString& note) {
    fileNoteLabel->setText(note);
    fileNoteLabel->setToolTip(note);  // the whole note where the window is too narrow for it
    fileNoteLabel->setVisible(!note.isEmpty());
}

QString MainWindow::fileNote() const {
    return fileNoteLabel->isVisible() ? fileNoteLabel->text() : QString();
}

void MainWindow::showRunProgress(int percent) {
    runProgress->setValue(std::clamp(percent, 0, 100));
    runProgressLabel->show();
    runProgress->show();
}

void MainWindow::hideRunProgress() {
    runProgressLabel->hide();
    runProgress->hide();
}

void MainWindow::setPaneVisible(QWidget* pane, bool visible) {
    pane->setVisible(visible || layout_ == PaneLayout::SideBySide);
    if (pane->isVisible()) pane->repaint();
}

void MainWindow::setOutputPageWidth(int pixels) {
    if (pixels == outputPageWidth_) return;
    outputPageWidth_ = pixels;
    // The page's lines, the scroll bar and the frame.
    const int wanted =
        pixels + outputEdit->verticalScrollBar()->sizeHint().width() + 2 * outputEdit->frameWidth();
    const QList<int> sizes = paneSplitter->sizes();
    const int total = sizes.value(0) + sizes.value(1);
    if (total <= 0 || wanted > total * 2 / 3) return;
    paneSplitter->setSizes({total - wanted, wanted});
}

void MainWindow::scrollOutputToLine(int line) {
    QScrollBar* bar = outputEdit->verticalScrollBar();
    // Without line wrap the scroll bar counts lines.
    if (line >= bar->value() && line < bar->value() + bar->pageStep()) return;
    bar->setValue(std::max(0, line - bar->pageStep() / 3));
}

void MainWindow::setWaitVisible(bool visible) {
    waitIndicator->setVisible(visible);
    waitIndicator->repaint();
}

void MainWindow::setActivityBarText(const QString& text) {
    activityBar->setText(text);
    activityBar->setCursorPosition(0);
    activityBar->repaint();
}

QString MainWindow::activityBarText() const {
    return activityBar->text();
}

void MainWindow::showWordCount(const QString& text) {
    wordCountBox->setText(text);
    wordCountBox->repaint();
}

QString MainWindow::shownWordCount() const {
    return wordCountBox->text();
}

void MainWindow::setScriptChoices(const std::vector<ScriptInfo>& scripts) {
    listScripts(*scriptSelector, scripts);
}

int MainWindow::selectedScript() const {
    return scriptSelector->currentIndex();
}

void MainWindow::selectScript(int index) {
    scriptSelector->setCurrentIndex(index);
}

void MainWindow::resetSizeChoices() {
    listSizes(*sizeSelector);
}

void MainWindow::enableFileCommands(const FileMenuEnabling& enabling) {
    newAction->setEnabled(true);
    openAction->setEnabled(true);
    saveAction->setEnabled(enabling.save);
    saveAsAction->setEnabled(enabling.saveAs);
}

void MainWindow::showRecentFiles(const RecentFiles& recent) {
    for (std::size_t i = 0; i < recentFileActions.size(); ++i) {
        const HistoryEntry& e = recent.entries[i];
        QAction* a = recentFileActions[i];
        a->setText(escapeAmpersands(e.caption));
        a->setChecked(e.checked);
        a->setVisible(e.visible);
    }
    exitSeparator->setVisible(recent.separatorVisible);
}

void MainWindow::enableEditCommands(const EditCommandsEnabled& enabled) {
    undoAction->setEnabled(enabled.undo);
    redoAction->setEnabled(enabled.redo);
    cutAction->setEnabled(enabled.cut);
    copyAction->setEnabled(enabled.copy);
    pasteAction->setEnabled(enabled.paste);
    pasteRomanisedAction->setEnabled(enabled.pasteRomanised);
    selectAllAction->setEnabled(enabled.selectAll);
}

void MainWindow::setUnicodeCommandsAvailable(bool available, const QString& problem) {
    for (QAction* a : {copyAllUnicodeAction, exportUnicodeTextAction, exportUnicodeWebPageAction}) {
        a->setEnabled(available);
        a->setToolTip(problem);
        a->setStatusTip(problem);
    }
}

void MainWindow::setLivePreviewChecked(bool checked) {
    livePreviewAction->setChecked(checked);
}

bool MainWindow::isLivePreviewChecked() const {
    return livePreviewAction->isChecked();
}

QByteArray MainWindow::paneSplitterState() const {
    return paneSplitter->saveState();
}

void MainWindow::restorePaneSplitterState(const QByteArray& state) {
    paneSplitter->restoreState(state);
}

QMenu* MainWindow::menu(WindowMenu which) const {
    switch (which) {
        case WindowMenu::File:
            return fileMenu;
        case WindowMenu::Export:
            return exportMenu;
        case WindowMenu::Edit:
            return editMenu;
        case WindowMenu::View:
            return viewMenu;
        case WindowMenu::Help:
            return helpMenu;
    }
    return nullptr;
}

QAction* MainWindow::action(WindowAction which) const {
    switch (which) {
        case WindowAction::New:
            return newAction;
        case WindowAction::Open:
            return openAction;
        case WindowAction::Save:
            return saveAction;
        case WindowAction::Print:
            return printAction;
        case WindowAction::ExportUnicodeText:
            return exportUnicodeTextAction;
        case WindowAction::ExportUnicodeWebPage:
            return exportUnicodeWebPageAction;
        case WindowAction::ExportPdf:
            return exportPdfAction;
        case WindowAction::Exit:
            return exitAction;
        case WindowAction::Find:
            return findAction;
        case WindowAction::FindNext:
            return findNextAction;
        case WindowAction::MarkupSeparator:
            return markupSeparator;
    }
    return nullptr;
}

void MainWindow::closeEvent(QCloseEvent* event) {
    if (onCloseRequest && !onCloseRequest()) {
        event->ignore();
        return;
    }
    event->accept();
}

void MainWindow::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && onActivated) onActivated();
}

}  // namespace tavilkora
