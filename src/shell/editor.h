#pragma once

#include <QElapsedTimer>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "commands/editor_view.h"
#include "commands/find.h"
#include "shell/app_folders.h"
#include "shell/autosave.h"
#include "shell/clipboard_commands.h"
#include "shell/desktop_commands.h"
#include "shell/document_session.h"
#include "shell/edit_actions.h"
#include "shell/editor_settings.h"
#include "shell/editor_suggestions.h"
#include "shell/export_commands.h"
#include "shell/formatter_session.h"
#include "shell/input_pane.h"
#include "shell/output_commands.h"
#include "shell/romanised_paste.h"
#include "shell/startup.h"
#include "shell/startup_log.h"
#include "shell/window_preferences.h"

class QTimer;

namespace tavilkora {

class AboutBox;
class Dialogs;
class HelpWindow;
class MainWindow;
class PageSetupDialog;

// The editor: the main window and its dialogs, wired to the document, the formatter and the
// editing commands. Everything it shows the user goes through `dialogs`. It reads its data from
// `folders.dataDir` and keeps the startup log, the recent files and the window's layout in the
// user's folders. A changed document is autosaved in `autosaveFolder`, by default the user's
// data folder's "autosave".
class Editor : public EditorView, private DocumentHost {
  public:
    Editor(const AppFolders& folders, Dialogs& dialogs, QString autosaveFolder = {});
    ~Editor() override;

    // Checks the data files and fonts, finds the scripts, loads the default table and shows the
    // window. False when the program has to end (the user has been told why).
    bool start();
    // Opens `path` (relative to the current folder) as File > Open would, after start(): its
    // caption, recent files and settings line follow. A file that cannot be opened is reported
    // as Open reports it, and the untitled document stays. A recovered text is first offered to
    // be saved, as Open offers it.
    void openAtStart(const QString& path);

    // Ends the program (Exit, or the close box once the text is safe); by default closes the
    // main window.
    std::function<void()> endSystem;

    // The menu and control commands.
    void newDocument() { documents_.newDocument(); }
    void open() { documents_.open(); }
    void save() override { documents_.save(); }
    void saveAs() { documents_.saveAs(); }
    void openRecentFile(int index) { documents_.openRecentFile(index); }
    void exit();
    void refresh();
    void toggleView();
    // The live preview's run: the output follows the text without saving or asking anything. It
    // runs off the user's thread; its output shows once it is done, unless the text or the
    // settings changed meanwhile.
    void previewNow();
    void setPaneLayout(PaneLayout layout);
    // Keeps the window's layout, size and splitter for the next session.
    void rememberWindow();
    void print();
    void writeHtml();
    void copy() { editActions_->copy(); }
    void copyAllAsUnicode();
    void exportUnicodeText();
    void exportUnicodeWebPage();
    void exportPdf();
    void showPageSetup();
    void showHelp();
    void toggleAbout();

    MainWindow& window() { return *window_; }
    const AppFolders& folders() const { return folders_; }
    DocumentSession& documents() { return documents_; }
    AutosaveStore& autosave() { return autosave_; }
    FormatterSession& formatter() { return formatter_; }
    OutputCommands& output() { return output_; }
    ClipboardCommands& clipboard() { return clipboard_; }
    EditActions& editActions() { return *editActions_; }
    ExportCommands& exports() { return exports_; }
    RomanisedPaste& romanisedPaste() { return paste_; }
    EditorSuggestions& suggestions() { return *suggestions_; }
    DesktopCommands& desktop() { return *desktop_; }
    PageSetupDialog& pageSetup() { return *pageSetup_; }
    HelpWindow* helpWindow() { return help_; }  // null before the first Help command
    AboutBox* aboutBox() { return about_; }     // null before the first About command
    const std::vector<ScriptInfo>& scripts() const { return scripts_; }
    EditorSettings& settings() { return settings_; }
    SearchState& search() { return search_; }
    // The pause after the last keystroke before the live preview runs: none while its runs
    // are quick; once one took longer than kQuickPreviewMs, as long as it took, at most
    // kPreviewPauseMs.
    QTimer& previewTimer() { return *previewTimer_; }
    static constexpr int kPreviewPauseMs = 400;
    static constexpr int kQuickPreviewMs = 100;

    // Replaces the whole input text, an edit like typing (the document becomes modified); the
    // undo history starts again.
    void setInputText(const QString& text);

    // EditorView.
    QString inputText() const override;
    void replaceInputText(qsizetype start, qsizetype length, const QString& text) override;
    qsizetype selectionStart() const override;
    void setSelection(qsizetype start, qsizetype length) override;
    bool inputPaneVisible() const override;
    void showInputPane() override;
    void showOutputPane() override;
    void focusInputPane() override;
    void focusOutputPane() override;
    void repaintInputPane() override;
    void setActivityBarText(const QString& text) override;
    void message(const QString& text) override;
    std::optional<QString> inputBox(const QString& prompt, const QString& defaultAnswer) override;
    TagCheckResult checkTag() override;
    void formatToScreen() override;

  private:
    // Runs `run` (Print or an export of `settings`), then names the words it could not write
    // whole in one box, as Refresh does, instead of a box for each letter.
    void namingUnwrittenWordsOnce(const RunSettings& settings, const std::function<void()>& run);
    // DocumentHost.
    DocumentSettings documentSettings() const override;
    void documentLoaded(const DocumentSettings& settings) override;
    QString romanisableScriptOf(const QString& text) const override;
    std::optional<QString> romanised(const QString& text) override;
    // Selects the table of the script a document names, or says that it is not installed.
    void selectDocumentScript(const std::string& script);

    void connectCommands();
    bool closeRequested();
    // The save prompt of Exit and the close box: true when the program may end.
    bool mayEnd();
    void showPageParams();
    RunSettings runSettings() const;
    // Enables the Unicode commands when the selected script's font can be read back as Unicode;
    // otherwise they say why not.
    void updateUnicodeCommands();
    void schedulePreview();
    // A change of the settings shows in the live preview without a pause.
    void previewAtOnce();
    void previewDone(const RunResult& result, std::uint64_t generation);
    // Scrolls the output to the paragraph that holds the input pane's caret.
    void followCaret();
    // Says in the status bar what a run could not write and what it went on from, and `notes`.
    void showRunNotes(const RunResult& result, QStringList notes);
    // A file of the data folder.
    QString dataPath(const QString& name) const;

    const AppFolders folders_;
    Dialogs& dialogs_;
    StartupLog log_;
    std::optional<BundledFonts> fonts_;  // outlives the window that shows them
    std::unique_ptr<MainWindow> window_;
    InputPane input_;
    PageSetupDialog* pageSetup_ = nullptr;  // owned by the window, like the three below
    EditActions* editActions_ = nullptr;    // deleted before the window (see ~Editor)
    HelpWindow* help_ = nullptr;
    AboutBox* about_ = nullptr;
    std::vector<ScriptInfo> scripts_;
    EditorSettings settings_;
    SearchState search_;
    FormatterSession formatter_;
    AutosaveStore autosave_;
    DocumentSession documents_;
    OutputCommands output_;
    ClipboardCommands clipboard_;
    ExportCommands exports_;
    RomanisedPaste paste_;
    std::unique_ptr<EditorSuggestions> suggestions_;
    std::unique_ptr<DesktopCommands> desktop_;
    QString preferencesPath_;
    QTimer* previewTimer_ = nullptr;  // owned by the window
    QElapsedTimer previewClock_;      // since the last preview was asked for
    // Counts the changes of the text and the settings: a preview's result is shown only if it
    // was made from the latest.
    std::uint64_t textGeneration_ = 0;
    bool exiting_ = false;
};

}  // namespace tavilkora
