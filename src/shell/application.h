#pragma once

#include <QPrinter>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <memory>
#include <string>

#include "commands/editor_view.h"
#include "commands/find.h"
#include "dialogs/dialogs.h"
#include "format/format_run.h"
#include "format/formatter_state.h"
#include "format/qt/qt_measure.h"
#include "script/log_sink.h"
#include "script/script_tables.h"
#include "shell/document_file.h"
#include "shell/input_pane.h"
#include "shell/shell_state.h"

namespace tavilkora {

class AboutBox;
class HelpWindow;
class MainWindow;
class PageSetupDialog;
class PrinterDevice;

inline constexpr int kScriptCapacity = 11;

// The startup log "log.txt": one line per entry with CR LF, the file opened and closed for every
// call.
class StartupLog : public LogSink {
  public:
    explicit StartupLog(QString path) : path_(std::move(path)) {}
    void clear();
    void writeLog(int mode, std::string_view text) override;
    const QString& path() const { return path_; }

  private:
    QString path_;
};

// The script list: one entry per table file whose font is installed, in discovery order.
struct ScriptList {
    std::array<ScriptInfo, kScriptCapacity> entries;
    int scriptCount = 0;
};

// The editor: owns the state records and the windows, and runs the commands. Everything it shows
// the user goes through `dialogs`.
class Application : public EditorView, private RunUi, private OutputPane, private UserMessages {
  public:
    Application(QString appDir, Dialogs& dialogs);
    ~Application() override;

    // Startup. False when the system has to end (the user has been told why); the window is shown
    // otherwise.
    bool Main();

    // Called to end the system (Exit, or the close box); by default closes the main window.
    std::function<void()> endSystem;

    // Where "&Print" prints: the default printer unless replaced (tests print to a PDF file).
    // Null, with `error` for the user, when there is no printer to print on.
    std::function<std::unique_ptr<QPrinter>(QString& error)> makePrinter;

    // Startup helpers.
    bool requireFile(const QString& name);
    bool fontInstalled(const QString& line) const;
    static bool fileExists(const QString& path);

    // Shell state.
    void showCaption();
    void updateFileMenu();
    void showPageParams();
    void syncHistoryMenu();

    // Documents.
    bool maybeSave();
    bool chooseDocumentName(const QString& title);
    bool saveDocument();
    bool loadDocument(QString* error);
    void newDocument();
    void open();
    void save() override;
    void saveAs();
    void exit();
    void openRecentFile(int index);
    bool closeRequested();

    // Events.
    void onInputChanged();
    void onScriptSelected(int index);

    // Commands.
    void refresh();
    void toggleView();
    void print();
    void writeHtml();
    void showPageSetup();
    void showHelp();
    void toggleAbout();

    // EditorView.
    QString inputText() const override;
    void setInputText(const QString& text) override;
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
    int checkTag() override;
    void formatToScreen() override;

    // Page parameters as the formatter state holds them, in the dialog's field order.
    PageFields pageFields() const;
    void setPageFields(const PageFields& page);
    DocumentSettings documentSettings() const;

    const QString appDir;
    Dialogs& dialogs;
    StartupLog log;
    EditState edit;
    RecentFiles recent;
    ScriptList scripts;
    int scriptIndex = 0;
    ScriptTables tables;
    FormatterState fs;
    SearchState search;
    QString dialogFileName;      // the document dialog keeps the name of its last use
    QString htmlDialogFileName;  // so does the HTML export's dialog
    bool exiting = false;
    bool ended = false;

    std::unique_ptr<MainWindow> window;
    PageSetupDialog* param = nullptr;
    HelpWindow* help = nullptr;    // created by the first Help command
    AboutBox* about = nullptr;  // created by the first About command
    std::unique_ptr<InputPane> in;

    QString appPath(const QString& name) const;
    QString historyPath() const { return appPath(QStringLiteral("hist.txt")); }

  private:
    // RunUi.
    void setWaitVisible(bool visible) override;
    void setWordCountText(std::string_view text) override;
    std::string activityBarText() const override;
    void setActivityBarText(std::string_view text) override;
    void setInputPaneVisible(bool visible) override;
    void setOutputPaneVisible(bool visible) override;
    void selectInput(std::int64_t start, std::int64_t length) override;
    void setOutputPaneSize(double widthTwips, double heightTwips) override;
    void setOutputPaneFont(std::string_view fontName, int pointSize) override;
    void showTitledMessage(std::string_view text, std::string_view title) override;
    // OutputPane.
    void setText(std::string_view text) override;
    // UserMessages.
    void showMessage(std::string_view text) override;

    void connectCommands();
    void registerFonts();
    void discoverScripts();
    void setWait(bool visible);
    RunResult runFormatter(OutputMode mode, const std::string& htmlPath, PrinterDevice* printer);
    void reportRunError(const RunResult& result);

    QtMeasureSurface measure_;
    QList<int> fontIds_;
    bool savePromptFailed_ = false;
    bool settingText_ = false;
};

}  // namespace tavilkora
