#pragma once

#include <QByteArray>
#include <QMainWindow>
#include <array>
#include <functional>
#include <vector>

#include "dialogs/design.h"
#include "shell/input_pane.h"
#include "shell/output_edit.h"
#include "shell/shell_state.h"
#include "shell/window_commands.h"
#include "shell/window_preferences.h"

class QAction;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QSplitter;

namespace tavilkora {

struct ScriptInfo;

// The menus that other parts of the editor add their own entries to.
enum class WindowMenu { File, Export, Edit, View, Help };

// The menu entries that other parts of the editor give more keys, put on a toolbar, trigger or
// place their own entries beside.
enum class WindowAction {
    New,
    Open,
    Save,
    Print,
    ExportUnicodeText,
    ExportUnicodeWebPage,
    ExportPdf,
    Exit,
    Find,
    FindNext,
    // The rule between Find Next and the markup commands.
    MarkupSeparator,
};

// The main window: the top row of controls, the two panes (side by side in a splitter, or one
// at a time), the hidden indicators, the menu bar and the status bar. The window connects its
// own controls to the commands the editor gives it and keeps its widgets to itself: the editor's
// parts work on the two panes, and reach the rest through the operations below.
class MainWindow : public QMainWindow {
    Q_OBJECT

  public:
    explicit MainWindow(QWidget* parent = nullptr);

    // Connects the window's actions and buttons to `commands` (window_commands.cpp).
    void connectCommands(const WindowCommands& commands);

    // The panes, which much of the editor works on.
    InputEdit* inputPane() const { return inputEdit_; }
    OutputEdit* outputPane() const { return outputEdit_; }

    QMenu* menu(WindowMenu which) const;
    QAction* action(WindowAction which) const;

    double dpi() const { return dpi_; }
    int px(double twips) const { return twipsToPixels(twips, dpi_); }

    // Side by side both panes always show; one at a time, showing one hides the other.
    void setPaneLayout(PaneLayout layout);
    PaneLayout paneLayout() const { return layout_; }
    void showInputPane();
    void showOutputPane();
    // Shows or hides one pane as a run asks; side by side, a pane is never hidden.
    void setPaneVisible(QWidget* pane, bool visible);

    // The width the output pane wants: that of the page's lines. Side by side, the splitter gives
    // it that much when the page width changes, as long as the input pane keeps a third of the
    // room.
    void setOutputPageWidth(int pixels);
    int outputPageWidth() const { return outputPageWidth_; }

    // Scrolls the output pane so that its line `line` (0-based) is in view, if it is not.
    void scrollOutputToLine(int line);

    // Shows or hides the red "  Wait" indicator, painted at once.
    void setWaitVisible(bool visible);

    // Shows a one-line note above the panes about the open file (what Save will write), or
    // hides it for an empty note.
    void showFileNote(const QString& note);
    QString fileNote() const;

    // Sets the activity bar's text, read from its left end and painted at once.
    void setActivityBarText(const QString& text);
    QString activityBarText() const;

    // The word count box's text (" 12", or a blank while a run lasts), painted at once.
    void showWordCount(const QString& text);
    QString shownWordCount() const;

    // The script selector lists the tables by their first lines, none selected yet; the
    // selectScript command is not called meanwhile.
    void setScriptChoices(const std::vector<ScriptInfo>& scripts);
    // The selected table's index in that list, -1 for none.
    int selectedScript() const;
    // Selects a table; the selectScript command follows when it is another.
    void selectScript(int index);
    // The size selector's sizes, 10 to 20 points, with 16 selected.
    void resetSizeChoices();

    // Save and Save As enabled as `enabling` says; New and Open always are.
    void enableFileCommands(const FileMenuEnabling& enabling);
    // The File menu's recent-file entries and the rule after them, shown as `recent` says.
    void showRecentFiles(const RecentFiles& recent);
    // Enables the Edit menu's Undo to Select All.
    void enableEditCommands(const EditCommandsEnabled& enabled);
    // Copy All as Unicode and the Unicode exports; when they are not, `problem` says why in
    // their tool and status tips.
    void setUnicodeCommandsAvailable(bool available, const QString& problem);

    // View > Live Preview.
    void setLivePreviewChecked(bool checked);
    bool isLivePreviewChecked() const;

    // How the panes share the room side by side, kept between sessions.
    QByteArray paneSplitterState() const;
    void restorePaneSplitterState(const QByteArray& state);

    // A long Refresh's progress in the status bar, with how to stop it; hidden again by
    // hideRunProgress().
    void showRunProgress(int percent);
    void hideRunProgress();

    // Runs when the user closes the window with its close box; closing goes ahead when it
    // returns true.
    std::function<bool()> onCloseRequest;
    // Runs when the window becomes the active window again.
    std::function<void()> onActivated;

  signals:
    // The Edit menu is about to open.
    void editMenuAboutToShow();

  protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    void buildControls();
    void buildStatusBar();
    void buildMenus();
    void nameForAccessibility();

    double dpi_ = 96.0;
    PaneLayout layout_ = PaneLayout::SideBySide;
    int outputPageWidth_ = 0;

    // Top row and panes.
    QWidget* topBar_ = nullptr;
    QLabel* fontsLabel_ = nullptr;
    QComboBox* scriptSelector_ = nullptr;
    QLabel* sizeLabel_ = nullptr;
    QComboBox* sizeSelector_ = nullptr;
    QCheckBox* justifyCheck_ = nullptr;
    QPushButton* writeHtmlButton_ = nullptr;
    QLineEdit* activityBar_ = nullptr;
    QLabel* wordsLabel_ = nullptr;
    QLineEdit* wordCountBox_ = nullptr;
    QSplitter* paneSplitter_ = nullptr;
    InputEdit* inputEdit_ = nullptr;
    OutputEdit* outputEdit_ = nullptr;
    QLineEdit* waitIndicator_ = nullptr;
    QLabel* measureSurface_ = nullptr;
    // Status bar.
    QLabel* runProgressLabel_ = nullptr;
    QLabel* fileNoteLabel_ = nullptr;
    QProgressBar* runProgress_ = nullptr;

    // Menu bar.
    QMenu* fileMenu_ = nullptr;
    QAction* newAction_ = nullptr;
    QAction* openAction_ = nullptr;
    QAction* saveAction_ = nullptr;
    QAction* saveAsAction_ = nullptr;
    QAction* printSeparator_ = nullptr;
    QAction* printAction_ = nullptr;
    QMenu* exportMenu_ = nullptr;
    QAction* exportUnicodeTextAction_ = nullptr;
    QAction* exportUnicodeWebPageAction_ = nullptr;
    QAction* exportPdfAction_ = nullptr;
    QAction* historySeparator_ = nullptr;
    std::array<QAction*, kHistorySize> recentFileActions_{};
    QAction* exitSeparator_ = nullptr;
    QAction* exitAction_ = nullptr;
    QMenu* editMenu_ = nullptr;
    QAction* undoAction_ = nullptr;
    QAction* redoAction_ = nullptr;
    QAction* undoSeparator_ = nullptr;
    QAction* cutAction_ = nullptr;
    QAction* copyAction_ = nullptr;
    QAction* pasteAction_ = nullptr;
    QAction* pasteRomanisedAction_ = nullptr;
    QAction* selectAllAction_ = nullptr;
    QAction* copyAllUnicodeAction_ = nullptr;
    QAction* copySeparator_ = nullptr;
    QAction* findAction_ = nullptr;
    QAction* findNextAction_ = nullptr;
    QAction* markupSeparator_ = nullptr;
    QAction* lineBreakAction_ = nullptr;
    QAction* newParaAction_ = nullptr;
    QAction* newPageAction_ = nullptr;
    QAction* switchCaseAction_ = nullptr;
    QAction* refreshMenuAction_ = nullptr;
    QAction* toggleMenuAction_ = nullptr;
    QAction* toggleBarAction_ = nullptr;
    QAction* refreshBarAction_ = nullptr;
    QAction* parametersAction_ = nullptr;
    QMenu* viewMenu_ = nullptr;
    QAction* sideBySideAction_ = nullptr;
    QAction* livePreviewAction_ = nullptr;
    QMenu* helpMenu_ = nullptr;
    QAction* helpAction_ = nullptr;
    QAction* aboutSeparator_ = nullptr;
    QAction* aboutAction_ = nullptr;
};

}  // namespace tavilkora
