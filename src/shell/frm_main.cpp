/*
 * Builds the main window in code: the top row of controls, the input and output panes, the wait
 * sign and the menus. The constructor reads the screen's resolution, makes the controls and then
 * the menus, and places the window last; positions are given in twips and pass through px().
 * Widgets and actions are kept in members and given object names, so that other code can reach
 * them, and Qt's parent links own them. No action is connected to a handler here, and closing is
 * put to the onCloseRequest callback.
 */
#include "shell/frm_main.h"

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

// Sets two roles because widgets differ in which one they paint: labels use Window, text fields
// Base. A label does not fill its own background unless autoFillBackground is on.
void setBackground(QWidget* w, const QColor& color) {
    QPalette p = w->palette();
    p.setColor(QPalette::Window, color);
    p.setColor(QPalette::Base, color);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

// Shared by the band and the controls coloured to match it, so that they look like one surface; it
// is also the wait sign's text colour.
const QColor kBand(192, 192, 255);

}  // namespace

frmMain::frmMain(QWidget* parent) : QMainWindow(parent) {
    // primaryScreen() is null without a screen; dpi_ then keeps its initial value. It is set ahead
    // of the first px() call below.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        dpi_ = screen->logicalDotsPerInch();
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("Tavilkora"));
    setFont(designFont(QStringLiteral("MS Sans Serif"), 8.25, true));
    buildControls();
    buildMenus();
    // At 96 dots per inch a pixel is 15 twips, so the window is 788 by 466 pixels, placed at 4,
    // 112.
    move(px(60), px(1680));
    resize(px(11820), px(6990));
}

// The position is relative to the widget's parent. No layout is involved, so resizing the window
// does not by itself move or stretch what is placed here.
void frmMain::placeTwips(QWidget* w, double left, double top, double width, double height) const {
    w->setGeometry(px(left), px(top), px(width), px(height));
}

void frmMain::buildControls() {
    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("centralWidget"));
    setCentralWidget(central);

    // Made before its neighbours: a later sibling is stacked on top, so the band stays behind the
    // marks, and the marks behind the fields of the top row.
    Label1 = new QLabel(QStringLiteral(" Fonts       "), central);
    Label1->setObjectName(QStringLiteral("Label1"));
    setBackground(Label1, kBand);
    placeTwips(Label1, 0, 50, 6975, 500);

    // Inch marks behind the top row.
    for (int i = 0; i < 8; ++i) {
        // 1440 twips are one inch. Mark 0 stands at 360, the left edge of the text panes, and mark
        // 3 at 360 + 3 * 1440 = 4680, three inches in. Mark 0 is also set 120 twips lower than the
        // rest.
        auto* line = new QFrame(central);
        line->setObjectName(QStringLiteral("Line1_%1").arg(i));
        line->setFrameShape(QFrame::VLine);
        line->setFrameShadow(QFrame::Plain);
        if (i == 0)
            placeTwips(line, 360, 360, 15, 360);
        else
            placeTwips(line, 360 + i * 1440, 240, 15, 360);
        Line1[i] = line;
    }

    Combo1 = new QComboBox(central);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->setFont(designFont(QStringLiteral("Courier New"), 8.25, true, QFont::Monospace));
    placeTwips(Combo1, 600, 120, 3375, 330);

    Label2 = new QLabel(QStringLiteral("Size"), central);
    Label2->setObjectName(QStringLiteral("Label2"));
    setBackground(Label2, kBand);
    placeTwips(Label2, 4080, 150, 495, 195);

    Combo2 = new QComboBox(central);
    Combo2->setObjectName(QStringLiteral("Combo2"));
    placeTwips(Combo2, 4680, 120, 855, 315);

    Chkjust = new QCheckBox(QStringLiteral("Right Justify"), central);
    Chkjust->setObjectName(QStringLiteral("Chkjust"));
    setBackground(Chkjust, kBand);
    placeTwips(Chkjust, 5760, 120, 1455, 375);

    Command1 = new QPushButton(QStringLiteral("Write HTM"), central);
    Command1->setObjectName(QStringLiteral("Command1"));
    placeTwips(Command1, 7320, 120, 1215, 350);

    Text1 = new QLineEdit(QStringLiteral("|") + QString(20, QLatin1Char(' ')), central);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setFont(designFont(QStringLiteral("Courier New"), 9.75, true, QFont::Monospace));
    Text1->setReadOnly(true);
    // Keeps Tab and clicks from taking the focus out of the input pane.
    Text1->setFocusPolicy(Qt::NoFocus);
    // Setting a text leaves the cursor at its end; back at 0, the field shows the text from its
    // beginning.
    Text1->setCursorPosition(0);
    placeTwips(Text1, 8640, 120, 1455, 360);

    Label3 = new QLabel(QStringLiteral("Words"), central);
    Label3->setObjectName(QStringLiteral("Label3"));
    setBackground(Label3, kBand);
    placeTwips(Label3, 10200, 120, 615, 255);

    Text2 = new QLineEdit(QStringLiteral(" "), central);
    Text2->setObjectName(QStringLiteral("Text2"));
    Text2->setReadOnly(true);
    Text2->setFocusPolicy(Qt::NoFocus);
    placeTwips(Text2, 10920, 120, 855, 375);

    txtIn = new QPlainTextEdit(central);
    txtIn->setObjectName(QStringLiteral("txtIn"));
    txtIn->setFont(designFont(QStringLiteral("Times New Roman"), 9.75, true, QFont::Serif));
    txtIn->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The pane wraps at its own width, QPlainTextEdit's default, so there is nothing to scroll
    // sideways.
    txtIn->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setBackground(txtIn, QColor(255, 255, 128));
    placeTwips(txtIn, 360, 600, 10000, 1700);

    txtOut = new QPlainTextEdit(central);
    txtOut->setObjectName(QStringLiteral("txtOut"));
    txtOut->setReadOnly(true);
    // Unwrapped, one line of text stays one row however long it is, and the horizontal bar reaches
    // the rest.
    txtOut->setLineWrapMode(QPlainTextEdit::NoWrap);
    txtOut->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtOut->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtOut->setFont(designFont(QStringLiteral("MS Sans Serif"), 12, true));
    // Same corner and width as txtIn, so the two overlap; the output pane starts hidden to leave
    // the input in view.
    placeTwips(txtOut, 360, 600, 10000, 3600);
    txtOut->hide();

    // Created after both panes, so when shown it lies on top of them.
    txtWait = new QLineEdit(QStringLiteral("  Wait"), central);
    txtWait->setObjectName(QStringLiteral("txtWait"));
    txtWait->setReadOnly(true);
    txtWait->setFocusPolicy(Qt::NoFocus);
    txtWait->setFont(designFont(QStringLiteral("MS Sans Serif"), 18, true));
    {
        QPalette p = txtWait->palette();
        p.setColor(QPalette::Base, QColor(255, 0, 0));
        p.setColor(QPalette::Text, kBand);
        txtWait->setPalette(p);
    }
    placeTwips(txtWait, 480, 1080, 1335, 975);
    txtWait->hide();

    Picture1 = new QLabel(central);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setFont(designFont(QStringLiteral("MS Sans Serif"), 12, true));
    placeTwips(Picture1, 360, 4440, 1695, 1095);
    Picture1->hide();

    // Set before the window is shown, the focus takes effect once the window becomes active.
    txtIn->setFocus();
}

void frmMain::buildMenus() {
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

    file = bar->addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("file"));
    mninew = entry(file, "mninew", QStringLiteral("&New"));
    mniopen = entry(file, "mniopen", QStringLiteral("&Open File"));
    mnisave = entry(file, "mnisave", QStringLiteral("&Save File"));
    mnisaveas = entry(file, "mnisaveas", QStringLiteral("&Save File &As"));
    mnuBar11 = separator(file, "mnuBar11");
    print = entry(file, "print", QStringLiteral("&Print"));
    mnubar12 = separator(file, "mnubar12");
    for (int i = 0; i < 4; ++i) {
        mnuHist[i] = entry(file, "mnuHist", QString());
        // Replaces the shared name given by entry(), so that the four can be told apart: mnuHist_0
        // to mnuHist_3.
        mnuHist[i]->setObjectName(QStringLiteral("mnuHist_%1").arg(i));
        mnuHist[i]->setCheckable(true);
        mnuHist[i]->setVisible(false);
    }
    // Hidden along with the four entries above it, since it would otherwise follow mnubar12
    // directly. Code that shows an entry has to show this one too.
    mnubar13 = separator(file, "mnubar13");
    mnubar13->setVisible(false);
    mniexit = entry(file, "mniexit", QStringLiteral("E&xit"));

    mnuEdit = bar->addMenu(QStringLiteral("Edit"));
    mnuEdit->setObjectName(QStringLiteral("mnuEdit"));
    mnuFind = entry(mnuEdit, "mnuFind", QStringLiteral("Find"));
    mnuFind->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F3));
    mnuNext = entry(mnuEdit, "mnuNext", QStringLiteral("Find Next"));
    mnuNext->setShortcut(QKeySequence(Qt::Key_F3));
    mnuBar31 = separator(mnuEdit, "mnuBar31");
    mnuLine = entry(mnuEdit, "mnuLine", QStringLiteral("Line Break"));
    mnuPara = entry(mnuEdit, "mnuPara", QStringLiteral("New Para"));
    mnuPage = entry(mnuEdit, "mnuPage", QStringLiteral("New Page"));
    mnuUL = entry(mnuEdit, "mnuUL", QStringLiteral("Upper/Lower"));
    mnuUL->setShortcut(QKeySequence(Qt::Key_F4));
    // Refresh and Toggle exist twice, here and on the menu bar, as separate actions, so each needs
    // its own connection. Only the ones here carry keys: in Qt a shortcut held by two actions of
    // one window is ambiguous and triggers neither.
    mnurefresh1 = entry(mnuEdit, "mnurefresh1", QStringLiteral("Refresh"));
    mnurefresh1->setShortcut(QKeySequence(Qt::Key_F5));
    mnuToggle1 = entry(mnuEdit, "mnuToggle1", QStringLiteral("Toggle"));
    mnuToggle1->setShortcut(QKeySequence(Qt::Key_F6));

    // Commands that stand on the menu bar itself.
    mnuToggle = bar->addAction(QStringLiteral("&ToggleView"));
    mnuToggle->setObjectName(QStringLiteral("mnuToggle"));
    mnurefresh = bar->addAction(QStringLiteral("&Refresh"));
    mnurefresh->setObjectName(QStringLiteral("mnurefresh"));
    mnuParam = bar->addAction(QStringLiteral("&Parameters"));
    mnuParam->setObjectName(QStringLiteral("mnuParam"));

    mnuHelp = bar->addMenu(QStringLiteral("&Help"));
    mnuHelp->setObjectName(QStringLiteral("mnuHelp"));
    mnuHelp2 = entry(mnuHelp, "mnuHelp2", QStringLiteral("Help"));
    mnubar71 = separator(mnuHelp, "mnubar71");
    mnuAbout = entry(mnuHelp, "mnuAbout", QStringLiteral("About"));

    // The shortcuts work wherever the focus is in the window, menus closed.
    for (QAction* a : {mnuFind, mnuNext, mnuUL, mnurefresh1, mnuToggle1}) addAction(a);
}

void frmMain::closeEvent(QCloseEvent* event) {
    // With no callback set the window closes freely. A callback that returns false keeps it open.
    if (onCloseRequest && !onCloseRequest()) {
        event->ignore();
        return;
    }
    event->accept();
}

}  // namespace tavilkora
