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
#include <QPushButton>
#include <QScreen>
#include <cmath>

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

}  // namespace

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent) {
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        dpi_ = screen->logicalDotsPerInch();
    setObjectName(QStringLiteral("MainWindow"));
    setWindowTitle(QStringLiteral("Tavilkora"));
    setFont(designFont(QStringLiteral("MS Sans Serif"), 8.25, true));
    buildControls();
    buildMenus();
    move(px(60), px(1680));
    resize(px(11820), px(6990));
}

void MainWindow::placeTwips(QWidget* w, double left, double top, double width, double height) const {
    w->setGeometry(px(left), px(top), px(width), px(height));
}

void MainWindow::buildControls() {
    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("centralWidget"));
    setCentralWidget(central);

    fontsLabel = new QLabel(QStringLiteral(" Fonts       "), central);
    fontsLabel->setObjectName(QStringLiteral("fontsLabel"));
    setBackground(fontsLabel, kBand);
    placeTwips(fontsLabel, 0, 50, 6975, 500);

    // Inch marks behind the top row.
    for (int i = 0; i < 8; ++i) {
        auto* line = new QFrame(central);
        line->setObjectName(QStringLiteral("inchMark%1").arg(i));
        line->setFrameShape(QFrame::VLine);
        line->setFrameShadow(QFrame::Plain);
        if (i == 0)
            placeTwips(line, 360, 360, 15, 360);
        else
            placeTwips(line, 360 + i * 1440, 240, 15, 360);
        inchMarks[i] = line;
    }

    scriptSelector = new QComboBox(central);
    scriptSelector->setObjectName(QStringLiteral("scriptSelector"));
    scriptSelector->setFont(designFont(QStringLiteral("Courier New"), 8.25, true, QFont::Monospace));
    placeTwips(scriptSelector, 600, 120, 3375, 330);

    sizeLabel = new QLabel(QStringLiteral("Size"), central);
    sizeLabel->setObjectName(QStringLiteral("sizeLabel"));
    setBackground(sizeLabel, kBand);
    placeTwips(sizeLabel, 4080, 150, 495, 195);

    sizeSelector = new QComboBox(central);
    sizeSelector->setObjectName(QStringLiteral("sizeSelector"));
    placeTwips(sizeSelector, 4680, 120, 855, 315);

    justifyCheck = new QCheckBox(QStringLiteral("Right Justify"), central);
    justifyCheck->setObjectName(QStringLiteral("justifyCheck"));
    setBackground(justifyCheck, kBand);
    placeTwips(justifyCheck, 5760, 120, 1455, 375);

    writeHtmlButton = new QPushButton(QStringLiteral("Write HTM"), central);
    writeHtmlButton->setObjectName(QStringLiteral("writeHtmlButton"));
    placeTwips(writeHtmlButton, 7320, 120, 1215, 350);

    activityBar = new QLineEdit(QStringLiteral("|") + QString(20, QLatin1Char(' ')), central);
    activityBar->setObjectName(QStringLiteral("activityBar"));
    activityBar->setFont(designFont(QStringLiteral("Courier New"), 9.75, true, QFont::Monospace));
    activityBar->setReadOnly(true);
    activityBar->setFocusPolicy(Qt::NoFocus);
    activityBar->setCursorPosition(0);
    placeTwips(activityBar, 8640, 120, 1455, 360);

    wordsLabel = new QLabel(QStringLiteral("Words"), central);
    wordsLabel->setObjectName(QStringLiteral("wordsLabel"));
    setBackground(wordsLabel, kBand);
    placeTwips(wordsLabel, 10200, 120, 615, 255);

    wordCountBox = new QLineEdit(QStringLiteral(" "), central);
    wordCountBox->setObjectName(QStringLiteral("wordCountBox"));
    wordCountBox->setReadOnly(true);
    wordCountBox->setFocusPolicy(Qt::NoFocus);
    placeTwips(wordCountBox, 10920, 120, 855, 375);

    inputEdit = new QPlainTextEdit(central);
    inputEdit->setObjectName(QStringLiteral("inputEdit"));
    inputEdit->setFont(designFont(QStringLiteral("Times New Roman"), 9.75, true, QFont::Serif));
    inputEdit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    inputEdit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setBackground(inputEdit, QColor(255, 255, 128));
    placeTwips(inputEdit, 360, 600, 10000, 1700);

    outputEdit = new OutputEdit(central);
    outputEdit->setObjectName(QStringLiteral("outputEdit"));
    outputEdit->setReadOnly(true);
    outputEdit->setLineWrapMode(QPlainTextEdit::NoWrap);
    outputEdit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    outputEdit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    outputEdit->setFont(designFont(QStringLiteral("MS Sans Serif"), 12, true));
    placeTwips(outputEdit, 360, 600, 10000, 3600);
    outputEdit->hide();

    waitIndicator = new QLineEdit(QStringLiteral("  Wait"), central);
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
    placeTwips(waitIndicator, 480, 1080, 1335, 975);
    waitIndicator->hide();

    measureSurface = new QLabel(central);
    measureSurface->setObjectName(QStringLiteral("measureSurface"));
    measureSurface->setFont(designFont(QStringLiteral("MS Sans Serif"), 12, true));
    placeTwips(measureSurface, 360, 4440, 1695, 1095);
    measureSurface->hide();

    inputEdit->setFocus();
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

    fileMenu = bar->addMenu(QStringLiteral("&File"));
    fileMenu->setObjectName(QStringLiteral("fileMenu"));
    newAction = entry(fileMenu, "newAction", QStringLiteral("&New"));
    openAction = entry(fileMenu, "openAction", QStringLiteral("&Open File"));
    saveAction = entry(fileMenu, "saveAction", QStringLiteral("&Save File"));
    saveAsAction = entry(fileMenu, "saveAsAction", QStringLiteral("&Save File &As"));
    printSeparator = separator(fileMenu, "printSeparator");
    printAction = entry(fileMenu, "printAction", QStringLiteral("&Print"));
    exportMenu = fileMenu->addMenu(QStringLiteral("&Export"));
    exportMenu->setObjectName(QStringLiteral("exportMenu"));
    exportUnicodeTextAction =
        entry(exportMenu, "exportUnicodeTextAction", QStringLiteral("Unicode &Text..."));
    exportUnicodeWebPageAction =
        entry(exportMenu, "exportUnicodeWebPageAction", QStringLiteral("Unicode &Web Page..."));
    exportPdfAction = entry(exportMenu, "exportPdfAction", QStringLiteral("&PDF..."));
    historySeparator = separator(fileMenu, "historySeparator");
    for (int i = 0; i < 4; ++i) {
        recentFileActions[i] = entry(fileMenu, "recentFileAction", QString());
        recentFileActions[i]->setObjectName(QStringLiteral("recentFileAction%1").arg(i));
        recentFileActions[i]->setCheckable(true);
        recentFileActions[i]->setVisible(false);
    }
    exitSeparator = separator(fileMenu, "exitSeparator");
    exitSeparator->setVisible(false);
    exitAction = entry(fileMenu, "exitAction", QStringLiteral("E&xit"));

    editMenu = bar->addMenu(QStringLiteral("Edit"));
    editMenu->setObjectName(QStringLiteral("editMenu"));
    undoAction = entry(editMenu, "undoAction", QStringLiteral("&Undo"));
    undoAction->setShortcuts(QKeySequence::Undo);
    redoAction = entry(editMenu, "redoAction", QStringLiteral("&Redo"));
    // Ctrl+Y redoes as well, wherever the platform's redo key is another one.
    QList<QKeySequence> redoKeys = QKeySequence::keyBindings(QKeySequence::Redo);
    if (!redoKeys.contains(QKeySequence(Qt::CTRL | Qt::Key_Y)))
        redoKeys << QKeySequence(Qt::CTRL | Qt::Key_Y);
    redoAction->setShortcuts(redoKeys);
    undoSeparator = separator(editMenu, "undoSeparator");
    cutAction = entry(editMenu, "cutAction", QStringLiteral("Cu&t"));
    cutAction->setShortcuts(QKeySequence::Cut);
    copyAction = entry(editMenu, "copyAction", QStringLiteral("&Copy"));
    copyAction->setShortcuts(QKeySequence::Copy);
    pasteAction = entry(editMenu, "pasteAction", QStringLiteral("&Paste"));
    pasteAction->setShortcuts(QKeySequence::Paste);
    selectAllAction = entry(editMenu, "selectAllAction", QStringLiteral("Select &All"));
    selectAllAction->setShortcuts(QKeySequence::SelectAll);
    copyAllUnicodeAction =
        entry(editMenu, "copyAllUnicodeAction", QStringLiteral("Copy All as &Unicode"));
    copySeparator = separator(editMenu, "copySeparator");
    findAction = entry(editMenu, "findAction", QStringLiteral("Find"));
    findAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F3));
    findNextAction = entry(editMenu, "findNextAction", QStringLiteral("Find Next"));
    findNextAction->setShortcut(QKeySequence(Qt::Key_F3));
    markupSeparator = separator(editMenu, "markupSeparator");
    lineBreakAction = entry(editMenu, "lineBreakAction", QStringLiteral("Line Break"));
    newParaAction = entry(editMenu, "newParaAction", QStringLiteral("New Para"));
    newPageAction = entry(editMenu, "newPageAction", QStringLiteral("New Page"));
    switchCaseAction = entry(editMenu, "switchCaseAction", QStringLiteral("Upper/Lower"));
    switchCaseAction->setShortcut(QKeySequence(Qt::Key_F4));
    refreshMenuAction = entry(editMenu, "refreshMenuAction", QStringLiteral("Refresh"));
    refreshMenuAction->setShortcut(QKeySequence(Qt::Key_F5));
    toggleMenuAction = entry(editMenu, "toggleMenuAction", QStringLiteral("Toggle"));
    toggleMenuAction->setShortcut(QKeySequence(Qt::Key_F6));

    // Commands that stand on the menu bar itself.
    toggleBarAction = bar->addAction(QStringLiteral("&ToggleView"));
    toggleBarAction->setObjectName(QStringLiteral("toggleBarAction"));
    refreshBarAction = bar->addAction(QStringLiteral("&Refresh"));
    refreshBarAction->setObjectName(QStringLiteral("refreshBarAction"));
    parametersAction = bar->addAction(QStringLiteral("&Parameters"));
    parametersAction->setObjectName(QStringLiteral("parametersAction"));

    helpMenu = bar->addMenu(QStringLiteral("&Help"));
    helpMenu->setObjectName(QStringLiteral("helpMenu"));
    helpAction = entry(helpMenu, "helpAction", QStringLiteral("Help"));
    aboutSeparator = separator(helpMenu, "aboutSeparator");
    aboutAction = entry(helpMenu, "aboutAction", QStringLiteral("About"));

    // A command that cannot run says why when the pointer rests on it.
    for (QMenu* menu : {fileMenu, exportMenu, editMenu}) menu->setToolTipsVisible(true);

    // The shortcuts work wherever the focus is in the window, menus closed.
    for (QAction* a : {undoAction, redoAction, cutAction, copyAction, pasteAction, selectAllAction,
                       findAction, findNextAction, switchCaseAction, refreshMenuAction,
                       toggleMenuAction})
        addAction(a);
}

void MainWindow::showInputPane() {
    outputEdit->hide();
    inputEdit->show();
}

void MainWindow::showOutputPane() {
    inputEdit->hide();
    outputEdit->show();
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

void MainWindow::closeEvent(QCloseEvent* event) {
    if (onCloseRequest && !onCloseRequest()) {
        event->ignore();
        return;
    }
    event->accept();
}

}  // namespace tavilkora
