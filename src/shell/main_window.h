#pragma once

#include <QMainWindow>
#include <array>
#include <functional>

#include "dialogs/design.h"
#include "shell/output_edit.h"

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
class MainWindow : public QMainWindow {
  public:
    explicit MainWindow(QWidget* parent = nullptr);

    double dpi() const { return dpi_; }
    int px(double twips) const { return twipsToPixels(twips, dpi_); }

    // Places a control given in twips.
    void placeTwips(QWidget* w, double left, double top, double width, double height) const;

    // Shows one pane and hides the other: the panes share one place.
    void showInputPane();
    void showOutputPane();

    // Shows or hides the red "  Wait" indicator, painted at once.
    void setWaitVisible(bool visible);

    // Sets the activity bar's text, read from its left end and painted at once.
    void setActivityBarText(const QString& text);

    // Runs when the user closes the window with its close box; closing goes ahead when it
    // returns true.
    std::function<bool()> onCloseRequest;

    // Top row and panes.
    QLabel* fontsLabel = nullptr;
    QComboBox* scriptSelector = nullptr;
    QLabel* sizeLabel = nullptr;
    QComboBox* sizeSelector = nullptr;
    QCheckBox* justifyCheck = nullptr;
    QPushButton* writeHtmlButton = nullptr;
    QLineEdit* activityBar = nullptr;
    QLabel* wordsLabel = nullptr;
    QLineEdit* wordCountBox = nullptr;
    QPlainTextEdit* inputEdit = nullptr;
    OutputEdit* outputEdit = nullptr;
    QLineEdit* waitIndicator = nullptr;
    QLabel* measureSurface = nullptr;
    std::array<QFrame*, 8> inchMarks{};

    // Menu bar.
    QMenu* fileMenu = nullptr;
    QAction* newAction = nullptr;
    QAction* openAction = nullptr;
    QAction* saveAction = nullptr;
    QAction* saveAsAction = nullptr;
    QAction* printSeparator = nullptr;
    QAction* printAction = nullptr;
    QMenu* exportMenu = nullptr;
    QAction* exportUnicodeTextAction = nullptr;
    QAction* exportUnicodeWebPageAction = nullptr;
    QAction* exportPdfAction = nullptr;
    QAction* historySeparator = nullptr;
    std::array<QAction*, 4> recentFileActions{};
    QAction* exitSeparator = nullptr;
    QAction* exitAction = nullptr;
    QMenu* editMenu = nullptr;
    QAction* undoAction = nullptr;
    QAction* redoAction = nullptr;
    QAction* undoSeparator = nullptr;
    QAction* cutAction = nullptr;
    QAction* copyAction = nullptr;
    QAction* pasteAction = nullptr;
    QAction* selectAllAction = nullptr;
    QAction* copyAllUnicodeAction = nullptr;
    QAction* copySeparator = nullptr;
    QAction* findAction = nullptr;
    QAction* findNextAction = nullptr;
    QAction* markupSeparator = nullptr;
    QAction* lineBreakAction = nullptr;
    QAction* newParaAction = nullptr;
    QAction* newPageAction = nullptr;
    QAction* switchCaseAction = nullptr;
    QAction* refreshMenuAction = nullptr;
    QAction* toggleMenuAction = nullptr;
    QAction* toggleBarAction = nullptr;
    QAction* refreshBarAction = nullptr;
    QAction* parametersAction = nullptr;
    QMenu* helpMenu = nullptr;
    QAction* helpAction = nullptr;
    QAction* aboutSeparator = nullptr;
    QAction* aboutAction = nullptr;

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void buildControls();
    void buildMenus();

    double dpi_ = 96.0;
};

}  // namespace tavilkora
