#pragma once

#include <QMainWindow>
#include <array>
#include <functional>

#include "dialogs/design.h"

class QAction;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;

namespace tavilkora {

// The main window: the top row of controls, the two panes on top of each other, the hidden
// indicators and the menu bar. Commands are connected by the application object.
class frmMain : public QMainWindow {
  public:
    explicit frmMain(QWidget* parent = nullptr);

    double dpi() const { return dpi_; }
    int px(double twips) const { return twipsToPixels(twips, dpi_); }

    // Places a control given in twips.
    void placeTwips(QWidget* w, double left, double top, double width, double height) const;

    // Runs when the user closes the window with its close box; closing goes ahead when it
    // returns true.
    std::function<bool()> onCloseRequest;

    // Top row and panes.
    QLabel* Label1 = nullptr;
    QComboBox* Combo1 = nullptr;
    QLabel* Label2 = nullptr;
    QComboBox* Combo2 = nullptr;
    QCheckBox* Chkjust = nullptr;
    QPushButton* Command1 = nullptr;
    QLineEdit* Text1 = nullptr;
    QLabel* Label3 = nullptr;
    QLineEdit* Text2 = nullptr;
    QPlainTextEdit* txtIn = nullptr;
    QPlainTextEdit* txtOut = nullptr;
    QLineEdit* txtWait = nullptr;
    QLabel* Picture1 = nullptr;
    std::array<QFrame*, 8> Line1{};

    // Menu bar.
    QMenu* file = nullptr;
    QAction* mninew = nullptr;
    QAction* mniopen = nullptr;
    QAction* mnisave = nullptr;
    QAction* mnisaveas = nullptr;
    QAction* mnuBar11 = nullptr;
    QAction* print = nullptr;
    QAction* mnubar12 = nullptr;
    std::array<QAction*, 4> mnuHist{};
    QAction* mnubar13 = nullptr;
    QAction* mniexit = nullptr;
    QMenu* mnuEdit = nullptr;
    QAction* mnuFind = nullptr;
    QAction* mnuNext = nullptr;
    QAction* mnuBar31 = nullptr;
    QAction* mnuLine = nullptr;
    QAction* mnuPara = nullptr;
    QAction* mnuPage = nullptr;
    QAction* mnuUL = nullptr;
    QAction* mnurefresh1 = nullptr;
    QAction* mnuToggle1 = nullptr;
    QAction* mnuToggle = nullptr;
    QAction* mnurefresh = nullptr;
    QAction* mnuParam = nullptr;
    QMenu* mnuHelp = nullptr;
    QAction* mnuHelp2 = nullptr;
    QAction* mnubar71 = nullptr;
    QAction* mnuAbout = nullptr;

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void buildControls();
    void buildMenus();

    double dpi_ = 96.0;
};

}  // namespace tavilkora
