/*
 * Ties the editor window to documents, dialogs and the formatter. Main() checks the files,
 * registers fonts, finds the scripts, loads a table and shows the window; after that the connected
 * actions drive everything. Commands that replace the text first pass maybeSave(), and they put
 * back a copy of `edit` when a load or save fails. Screen, HTML and print commands share
 * runFormatter(), which collects the settings from the window and lets the run report back through
 * this object. The state they share is `edit` for the document's name and flags, `fs` for page and
 * font, `recent` for the history and scriptIndex for the script.
 */
#include "shell/application.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPrinterInfo>
#include <QPushButton>
#include <QScreen>
#include <QStringDecoder>

#include "commands/markup.h"
#include "commands/refresh.h"
#include "dialogs/cp1252.h"
#include "dialogs/files.h"
#include "dialogs/about_box.h"
#include "dialogs/help_window.h"
#include "dialogs/page_setup_dialog.h"
#include "format/qt/qt_printer.h"
#include "shell/main_window.h"
#include "shell/print_job.h"

namespace tavilkora {

namespace {

const QString kTitle = QStringLiteral("Tavilkora");
// Stands in currentFile while the document has no name; writeHtml() compares with it, so both
// places must use this constant.
const QString kUnnamed = QStringLiteral("unnamed");
const QString kDocumentFilter = QStringLiteral("File (*.txt)");

// Checked in this order at startup, and the first one missing ends the start.
const char* const kRequiredFiles[] = {"gujg.txt", "gujc.bmp", "gujv.bmp",
                                      "gujs.bmp", "guje.txt", "gujarati1.fi"};

std::string rtrimBlanks(std::string s) {
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

// The first line of a file (up to CR or LF), or nothing when it cannot be read or is empty.
std::optional<std::string> firstLine(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
    // At most 4096 bytes are looked at, so a longer first line is cut there. A file that begins
    // with a line end gives an empty string, not "nothing".
    const QByteArray head = f.read(4096);
    if (head.isEmpty()) return std::nullopt;
    qsizetype end = 0;
    while (end < head.size() && head[end] != '\r' && head[end] != '\n') ++end;
    return std::string(head.constData(), static_cast<size_t>(end));
}

// In menu texts a single "&" marks the shortcut letter and is not shown; doubled it appears as
// itself. A file named "a&b.txt" needs this to be shown right.
QString escapeAmpersands(QString text) {
    return text.replace(QLatin1Char('&'), QLatin1String("&&"));
}

// A message the formatter wrote as bytes. File names in it are the file system's (UTF-8); the
// rest is one byte per character of the document's set.
QString messageText(std::string_view bytes) {
    const QByteArray raw(bytes.data(), static_cast<qsizetype>(bytes.size()));
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8.decode(raw);
    // UTF-8 is tried first because text in another set with bytes above 127 is rarely valid UTF-8:
    // a lone byte 0xE9 between plain letters is an error, and the whole message is then read as
    // Windows-1252. Plain ASCII is the same either way.
    return utf8.hasError() ? fromCp1252(raw) : text;
}

}  // namespace

// Opening with Truncate already empties the file; a failure is ignored, as in writeLog().
void StartupLog::clear() {
    QFile f(path_);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.close();
}

// Mode 1 starts the file anew with this line, other modes append. The file is opened and closed
// for each entry, so the lines so far are on disk if the program stops early.
void StartupLog::writeLog(int mode, std::string_view text) {
    QFile f(path_);
    const QIODevice::OpenMode how = mode == 1 ? (QIODevice::WriteOnly | QIODevice::Truncate)
                                              : (QIODevice::WriteOnly | QIODevice::Append);
    // The log is a record only: a folder without write access does not stop the program.
    if (!f.open(how)) return;
    f.write(text.data(), static_cast<qint64>(text.size()));
    // The line end is written by hand because the file is opened without text translation; the log
    // has CR LF on each platform.
    f.write("\r\n", 2);
}

// The log path is built from appDir because `dir` has been moved from by then, so appDir must be
// declared before `log` in the class. The window is made first in the body, since the dialog and
// the input pane need it.
Application::Application(QString dir, Dialogs& d)
    : appDir(std::move(dir)), dialogs(d), log(QDir(appDir).filePath(QStringLiteral("log.txt"))) {
    window = std::make_unique<MainWindow>();
    // Form_Load: the name is set again before the window shows.
    edit.currentFile.clear();
    param = new PageSetupDialog(window.get());
    in = std::make_unique<InputPane>(window->inputEdit);
    // The cast gives null for another kind of Dialogs, which then simply gets no parent window.
    if (auto* qt = dynamic_cast<QtDialogs*>(&dialogs)) qt->setParent(window.get());
    endSystem = [this] {
        // Set before close(), so that closeRequested() agrees at once and the user is not asked
        // about saving a second time.
        exiting = true;
        window->close();
    };
    // Kept as a replaceable function, like endSystem. The print job is named after the file
    // without its folder, or after the program when there is no name.
    makePrinter = [this](QString& error) {
        const QString name =
            edit.currentFile.isEmpty() ? kTitle : QFileInfo(edit.currentFile).fileName();
        return printerFor(QPrinterInfo::defaultPrinter(), name, error);
    };
    window->onCloseRequest = [this] { return closeRequested(); };
    // "Done" stores the fields; closing the dialog otherwise leaves them as they are.
    param->onDone = [this] { setPageFields(param->readFields()); };
    // Comes last because the handlers use the input pane and the dialog made above.
    connectCommands();
}

// The window goes before the fonts, so its widgets are gone when the fonts they may show are
// removed.
Application::~Application() {
    window.reset();
    for (int id : fontIds_) QFontDatabase::removeApplicationFont(id);
}

QString Application::appPath(const QString& name) const {
    return QDir(appDir).filePath(name);
}

// The window is the context of each connection, so the connections end with it and a handler
// cannot run after the window is destroyed. The handlers capture `this`, which outlives the
// window.
void Application::connectCommands() {
    MainWindow* w = window.get();
    QObject::connect(w->inputEdit, &QPlainTextEdit::textChanged, w, [this] { onInputChanged(); });
    QObject::connect(w->scriptSelector, &QComboBox::currentIndexChanged, w,
                     [this](int index) { onScriptSelected(index); });
    QObject::connect(w->newAction, &QAction::triggered, w, [this] { newDocument(); });
    QObject::connect(w->openAction, &QAction::triggered, w, [this] { open(); });
    QObject::connect(w->saveAction, &QAction::triggered, w, [this] { save(); });
    QObject::connect(w->saveAsAction, &QAction::triggered, w, [this] { saveAs(); });
    QObject::connect(w->exitAction, &QAction::triggered, w, [this] { exit(); });
    for (int i = 0; i < kHistorySize; ++i)
        QObject::connect(w->recentFileActions[i], &QAction::triggered, w, [this, i] { openRecentFile(i); });
    QObject::connect(w->printAction, &QAction::triggered, w, [this] { print(); });
    QObject::connect(w->writeHtmlButton, &QPushButton::clicked, w, [this] { writeHtml(); });
    QObject::connect(w->findAction, &QAction::triggered, w, [this] { findText(*this, search); });
    QObject::connect(w->findNextAction, &QAction::triggered, w, [this] { findNext(*this, search); });
    QObject::connect(w->lineBreakAction, &QAction::triggered, w, [this] { insertLineBreak(*this); });
    QObject::connect(w->newParaAction, &QAction::triggered, w, [this] { insertParagraph(*this); });
    QObject::connect(w->switchCaseAction, &QAction::triggered, w, [this] { switchCase(*this); });
    QObject::connect(w->refreshMenuAction, &QAction::triggered, w, [this] { refresh(); });
    QObject::connect(w->refreshBarAction, &QAction::triggered, w, [this] { refresh(); });
    QObject::connect(w->toggleMenuAction, &QAction::triggered, w, [this] { toggleView(); });
    QObject::connect(w->toggleBarAction, &QAction::triggered, w, [this] { toggleView(); });
    QObject::connect(w->parametersAction, &QAction::triggered, w, [this] { showPageSetup(); });
    QObject::connect(w->helpAction, &QAction::triggered, w, [this] { showHelp(); });
    QObject::connect(w->aboutAction, &QAction::triggered, w, [this] { toggleAbout(); });
    // "New Page" has no command.
}

// ---------------------------------------------------------------- startup

bool Application::fileExists(const QString& path) {
    // The namespace is needed: a plain fileExists() would find this method and call itself without
    // end. refresh(), toggleView() and checkTag() below are written this way too.
    return tavilkora::fileExists(path);
}

// The name is logged before the test, so when the start fails here the last log line tells which
// file was missing.
bool Application::requireFile(const QString& name) {
    log.writeLog(0, name.toStdString());
    if (fileExists(appPath(name))) return true;
    dialogs.message(QStringLiteral("Missing ") + name, QStringLiteral("Error"));
    return false;
}

// Takes the family name in front of the colon and cuts its trailing blanks, so "Gopika    :" asks
// for "Gopika". The name must match an installed family exactly, capitals included.
bool Application::fontInstalled(const QString& line) const {
    const qsizetype colon = line.indexOf(QLatin1Char(':'));
    // A line without a colon names no font.
    if (colon < 0) return false;
    QString wanted = line.left(colon);
    while (wanted.endsWith(QLatin1Char(' '))) wanted.chop(1);
    return QFontDatabase::families().contains(wanted, Qt::CaseSensitive);
}

// Has to run before the first fontInstalled() call, which would otherwise not see the fonts that
// come with the program. A missing folder gives an empty list and is no error.
void Application::registerFonts() {
    // Our fonts travel with the program in its fonts folder.
    QDir fonts(appPath(QStringLiteral("fonts")));
    const QStringList files = fonts.entryList(QDir::Files, QDir::Name);
    for (const QString& name : files) {
        const int id = QFontDatabase::addApplicationFont(fonts.filePath(name));
        // A negative id means the file could not be used as a font. The valid ones are kept so
        // that the destructor can remove them.
        if (id >= 0) fontIds_ << id;
    }
}

// Collects the ".fi" files whose first line names an installed font. An entry and its selector
// item are added together, so an index in the selector is also the index in scripts.entries. The
// name filter ignores case, as QDir does by default.
void Application::discoverScripts() {
    window->scriptSelector->clear();
    window->fontsLabel->resize(window->width(), window->fontsLabel->height());
    // The folder listing in name order, so the selector's order is the same on every file system.
    const QStringList files = QDir(appDir).entryList({QStringLiteral("*.FI")}, QDir::Files,
                                                     QDir::Name | QDir::IgnoreCase);
    int n = 0;
    // Filling an empty combo box selects its first item and would call onScriptSelected() halfway
    // through. The blocker lasts to the end of the function and so covers the reset to -1 as well.
    const QSignalBlocker block(window->scriptSelector);
    for (const QString& name : files) {
        if (n == kScriptCapacity) break;  // the list has room for eleven scripts
        const std::optional<std::string> line = firstLine(appPath(name));
        // Files that cannot be read or are empty are passed over without a message; n does not
        // move, so no gap arises in the list.
        if (!line) continue;
        const QString text = fromCp1252(QByteArray::fromStdString(*line));
        if (!fontInstalled(text)) continue;
        ScriptInfo& info = scripts.entries[n];
        info = *scriptInfoFromLine(*line, name.toStdString());  // has a ":": the font is installed
        window->scriptSelector->addItem(fromCp1252(QByteArray::fromStdString(rtrimBlanks(*line))));
        log.writeLog(0, "fon " + info.font);
        ++n;
    }
    window->scriptSelector->setCurrentIndex(-1);
    scripts.scriptCount = n;
}

// Runs the start in an order the steps depend on: fonts before scripts, scripts before the table,
// the table before the window. It returns false after telling the user why, and the window has not
// been shown then. The log lines between the steps show how far a start got.
bool Application::Main() {
    log.clear();
    for (const char* name : kRequiredFiles)
        if (!requireFile(QLatin1String(name))) return false;

    registerFonts();
    // The text has the form of a table's first line because fontInstalled() expects a colon after
    // the name.
    if (!fontInstalled(QStringLiteral("Gopika    :"))) {
        dialogs.message(QStringLiteral("Load Gopika fonts"), QStringLiteral("No fonts"));
        return false;
    }
    log.writeLog(0, "Gopika");

    discoverScripts();
    if (scripts.scriptCount == 0) {
        dialogs.message(QStringLiteral("Needs Gopika Fonts"), QStringLiteral("Error"));
        return false;
    }

    scriptIndex = 0;
    int selected = 0;
    for (int i = 0; i < scripts.scriptCount; ++i) {
        // The first six letters decide, so a font whose name goes on after "Gopika" is taken as
        // well; the first such entry wins.
        if (scripts.entries[i].font.substr(0, 6) == "Gopika") {
            selected = i;
            break;
        }
    }
    // Without a "Gopika" entry the first one is selected, so selector, index and table agree.
    window->scriptSelector->setCurrentIndex(selected);
    scriptIndex = selected;

    const TableLoadResult load = loadScriptTable(
        tables, appPath(QString::fromStdString(scripts.entries[selected].fileName)).toStdString(),
        &log);
    if (!load.ok) {
        dialogs.message(
            QStringLiteral("Cannot read the script table ") + QString::fromStdString(load.error),
            QStringLiteral("Error"));
        return false;
    }
    // Warnings do not stop the start; they go to the log, where the line numbers help whoever
    // edits the table.
    for (const std::string& warning : load.warnings) log.writeLog(0, warning);
    log.writeLog(0, "Params Read");

    window->sizeSelector->clear();
    for (int size = 10; size <= 20; size += 2)
        window->sizeSelector->addItem(QStringLiteral("%1").arg(size, 2, 10, QLatin1Char('0')));
    // The list holds 10, 12, 14, 16, 18 and 20, so index 3 is 16. It has to agree with the font
    // size given to `fs` below.
    window->sizeSelector->setCurrentIndex(3);

    // The menu is filled from `recent`, so the history must be read before the menu is brought
    // into line.
    readHistory(recent, historyPath());
    syncHistoryMenu();
    log.writeLog(0, "History read");

    fs.pageParams = PageParams{};
    fs.fontSize = 16;
    showPageParams();
    log.writeLog(0, "Page Params done");

    edit.workDir = appDir;
    edit.currentFile = kUnnamed;
    showCaption();
    log.writeLog(0, "Caption written");

    edit.fileUnnamed = true;
    // The flags are set before updateFileMenu(), which works out the enabled items from them.
    edit.textModified = false;
    updateFileMenu();

    window->show();
    window->inputEdit->setFocus();
    return true;
}

// ---------------------------------------------------------------- shell state

void Application::showCaption() {
    window->setWindowTitle(captionFor(edit.currentFile));
}

// New and Open are available at any time; Save and Save As follow from the state in `edit`. Needs
// a call after each change of the name or the flags.
void Application::updateFileMenu() {
    const FileMenuEnabling e = fileMenuEnabling(edit);
    window->newAction->setEnabled(true);
    window->openAction->setEnabled(true);
    window->saveAction->setEnabled(e.save);
    window->saveAsAction->setEnabled(e.saveAs);
}

// Copies captions, marks and visibility from `recent` to the menu. The menu has no state of its
// own, so each change of `recent`, including a restored copy, needs this call.
void Application::syncHistoryMenu() {
    for (int i = 0; i < kHistorySize; ++i) {
        const HistoryEntry& e = recent.entries[i];
        QAction* a = window->recentFileActions[i];
        a->setText(escapeAmpersands(e.caption));
        a->setChecked(e.checked);
        a->setVisible(e.visible);
    }
    window->exitSeparator->setVisible(recent.separatorVisible);
}

// The values are listed in the order of the indexes kWidth to kIndent that setPageFields() uses; a
// change in one method needs the same change in the other.
PageFields Application::pageFields() const {
    const PageParams& p = fs.pageParams;
    return {p.width, p.height, p.top, p.left, p.right, p.bottom, p.indent};
}

void Application::setPageFields(const PageFields& f) {
    fs.pageParams =
        PageParams{f[kWidth], f[kHeight], f[kTop], f[kLeft], f[kRight], f[kBottom], f[kIndent]};
}

void Application::showPageParams() {
    param->setFields(pageFields());
    const MainWindow& w = *window;
    const double outWidth = (static_cast<double>(fs.pageParams.width) + 0.2) * 1440.0;
    window->outputEdit->resize(w.px(outWidth), w.px(5760));
    window->inputEdit->resize(w.px(8640), w.px(5760));
}

// The values come from `fs`, not from the size selector or the justify box.
DocumentSettings Application::documentSettings() const {
    DocumentSettings s;
    s.page = pageFields();
    s.fontSize = fs.fontSize;
    s.rightJustify = fs.rightJustify;
    s.fontName = fromCp1252(QByteArray::fromStdString(fs.fontName));
    return s;
}

// ---------------------------------------------------------------- documents

void Application::setWait(bool visible) {
    window->waitIndicator->setVisible(visible);
    // Paints at once, because the command that follows keeps the event loop busy and an ordinary
    // update would come too late.
    window->waitIndicator->repaint();
}

// Writes the text under edit.currentFile, which the caller has to set first. It changes nothing in
// `edit`: flags, menu and the return to the old name after a failure are the caller's part.
bool Application::saveDocument() {
    qsizetype bad = -1;
    // Conversion comes before the file is touched, so text that does not fit leaves an existing
    // file as it was. `bad` stays -1 when each character has a code, else it is the position of
    // the first that has none.
    const QByteArray bytes = toCp1252(in->text(), &bad);
    if (bad >= 0) {
        // A lossy file would silently replace what the user typed.
        const QString text = in->text();
        const qsizetype line = text.left(bad).count(QLatin1String("\r\n")) + 1;
        dialogs.message(
            QStringLiteral("The text holds characters that cannot be saved in this file format "
                           "(the first is \"%1\" in line %2). The file was not written.")
                .arg(text.mid(bad, text[bad].isHighSurrogate() ? 2 : 1))
                .arg(line),
            kTitle);
        return false;
    }
    if (writeDocumentFile(edit.currentFile, documentSettings(), bytes) != SaveOutcome::Saved) {
        dialogs.message(QStringLiteral("No such directory"), kTitle);
        return false;
    }
    return true;
}

// True means the calling command may go on: nothing was modified, the user declined, or the text
// was saved. False covers both a cancelled dialog and a failed save; savePromptFailed_ tells them
// apart for exit() and closeRequested().
bool Application::maybeSave() {
    savePromptFailed_ = false;
    if (!edit.textModified) return true;
    if (!dialogs.askYesNo(QStringLiteral("Text modified. Want to save"), QStringLiteral("Save")))
        return true;
    FileDialogRequest request;
    request.kind = FileDialogRequest::Save;
    request.title = QStringLiteral("Save File");
    request.startDir = appDir;
    // "unnamed" is a placeholder, not a file, so it is not offered as a name.
    request.fileName = edit.fileUnnamed ? QString() : edit.currentFile;
    request.filter = kDocumentFilter;
    dialogFileName = request.fileName;
    const std::optional<QString> chosen = dialogs.chooseFile(request);
    if (!chosen) return false;
    dialogFileName = *chosen;
    // The name and folder change before the save because saveDocument() writes to
    // edit.currentFile; this copy undoes that if the save fails.
    const EditState before = edit;
    edit.currentFile = *chosen;
    edit.workDir = folderOf(edit.currentFile);
    if (!saveDocument()) {
        // The text was not saved: the command that asked must not discard it.
        edit = before;
        savePromptFailed_ = true;
        return false;
    }
    edit.fileUnnamed = false;
    updateFileMenu();
    return true;
}

// The title also picks the dialog: "FILE OPEN" opens, other titles save. A choice changes the
// name, the folder and the caption at once, so a caller that can fail afterwards needs its own
// copy of `edit`, as saveAs() has.
bool Application::chooseDocumentName(const QString& title) {
    FileDialogRequest request;
    request.kind =
        title == QLatin1String("FILE OPEN") ? FileDialogRequest::Open : FileDialogRequest::Save;
    request.title = title;
    request.startDir = edit.workDir;
    request.fileName = dialogFileName;
    request.filter = kDocumentFilter;
    const std::optional<QString> chosen = dialogs.chooseFile(request);
    if (!chosen) return false;
    dialogFileName = *chosen;
    edit.currentFile = *chosen;
    edit.workDir = folderOf(edit.currentFile);
    showCaption();
    return true;
}

// Reads and parses the whole file before it changes the pane, the page or the font size, so a
// false return leaves the old document in place. edit.currentFile must hold the path beforehand,
// and putting the old name back is the caller's part.
bool Application::loadDocument(QString* error) {
    QFile file(edit.currentFile);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error) *error = file.errorString();
        return false;
    }
    const QByteArray bytes = file.readAll();
    // readAll() returns whatever it got, so a read that broke off can be told from a short file
    // only by the error state.
    if (file.error() != QFileDevice::NoError) {
        if (error) *error = file.errorString();
        return false;
    }
    file.close();
    std::optional<LoadedDocument> doc = parseDocument(bytes);
    if (!doc) {
        if (error) *error = QStringLiteral("the font size in its first line is out of range");
        return false;
    }
    setPageFields(doc->settings.page);
    fs.fontSize = doc->settings.fontSize;
    fs.rightJustify = doc->settings.rightJustify;
    showPageParams();
    // Replacing the text counts as an input change and sets textModified, which is why the callers
    // clear the flag after this function and not before.
    in->setText(fromCp1252(doc->text));
    showInputPane();
    search.findPos = 1;
    search.findLen = 1;
    in->setSelection(1, 0);
    return true;
}

void Application::newDocument() {
    if (!maybeSave()) return;
    in->setText(QString());
    window->outputEdit->clear();
    edit.fileUnnamed = true;
    // Must follow setText() above: the change of the pane's text marks the document as modified.
    edit.textModified = false;
    edit.currentFile = kUnnamed;
    showInputPane();
    focusInputPane();
    showCaption();
    updateFileMenu();
}

void Application::open() {
    if (!maybeSave()) return;
    FileDialogRequest request;
    request.kind = FileDialogRequest::Open;
    request.title = QStringLiteral("Open File");
    request.startDir = edit.workDir;
    request.filter = kDocumentFilter;
    dialogFileName.clear();
    const std::optional<QString> chosen = dialogs.chooseFile(request);
    if (!chosen) return;
    dialogFileName = *chosen;
    const EditState before = edit;
    edit.currentFile = *chosen;
    // The folder moves with the name, so the next Open or Save As starts where this file lies.
    edit.workDir = folderOf(edit.currentFile);
    showCaption();
    QString error;
    if (!loadDocument(&error)) {
        // Keep naming the document that is still in the pane, so a later Save cannot write it
        // over the file that failed to load.
        edit = before;
        showCaption();
        updateFileMenu();
        dialogs.message(QStringLiteral("Cannot open %1: %2").arg(*chosen, error), kTitle);
        return;
    }
    // A file enters the history after it has loaded, so a failed one does not appear there.
    addToHistory(recent, edit.currentFile);
    syncHistoryMenu();
    writeHistory(recent, historyPath());  // an unwritable history does not stop the command
    edit.fileUnnamed = false;
    // Cleared after loading, since filling the pane has just set it.
    edit.textModified = false;
    updateFileMenu();
}

void Application::save() {
    setWait(true);
    if (saveDocument()) {
        // The flags change on success only; after a failed save the text still counts as modified
        // and later commands go on asking.
        edit.fileUnnamed = false;
        edit.textModified = false;
    }
    updateFileMenu();
    setWait(false);
}

void Application::saveAs() {
    // chooseDocumentName() already changes the name and the caption, so a failed save needs this
    // copy to bring back the old ones.
    const EditState before = edit;
    const QString beforeDialogName = dialogFileName;
    if (!chooseDocumentName(QStringLiteral("FOR SAVE"))) return;  // cancelled: nothing is saved
    setWait(true);
    if (saveDocument()) {
        addToHistory(recent, edit.currentFile);
        syncHistoryMenu();
        writeHistory(recent, historyPath());
        edit.fileUnnamed = false;
        edit.textModified = false;
    } else {
        edit = before;
        showCaption();
    }
    updateFileMenu();
    setWait(false);
}

void Application::exit() {
    // A failed save keeps the program running so the text is not lost; a cancelled dialog ends it.
    if (!maybeSave() && savePromptFailed_) return;
    endSystem();
}

// Answers the window's close button and also the close() from endSystem(). In the second case
// `exiting` is already set and the question has been dealt with.
bool Application::closeRequested() {
    if (exiting) return true;
    if (!maybeSave() && savePromptFailed_) return false;
    // Set here as well, so a further close request is answered without asking again.
    exiting = true;
    return true;
}

void Application::openRecentFile(int index) {
    // A hidden entry holds no file to open, so it is turned away along with indexes outside the
    // list.
    if (index < 0 || index >= kHistorySize || !recent.entries[index].visible) return;
    if (!maybeSave()) return;
    // Both the list and `edit` change before the load, so both are copied. If the file cannot be
    // read, the menu order and the document's name return together.
    const RecentFiles recentBefore = recent;
    const EditState before = edit;
    moveHistoryToTop(recent, index);
    syncHistoryMenu();
    // After the move the chosen file stands first, so it is read from entry 0 and no longer from
    // `index`.
    edit.currentFile = recent.entries[0].caption;
    // A history entry that is a bare name says nothing about its folder, so the working folder is
    // then kept.
    if (edit.currentFile.contains(QLatin1Char('/'))) edit.workDir = folderOf(edit.currentFile);
    showCaption();
    QString error;
    if (!loadDocument(&error)) {
        // Copied before `edit` is restored; afterwards the message would name the old document
        // instead of the file that failed.
        const QString failed = edit.currentFile;
        recent = recentBefore;
        syncHistoryMenu();
        edit = before;
        showCaption();
        updateFileMenu();
        dialogs.message(QStringLiteral("Cannot open %1: %2").arg(failed, error), kTitle);
        return;
    }
    edit.fileUnnamed = false;
    edit.textModified = false;
    updateFileMenu();
}

// ---------------------------------------------------------------- events

void Application::onInputChanged() {
    // Runs for text set by the program too, not just for typing, which is why loading and New
    // clear the flag afterwards.
    edit.textModified = true;
    updateFileMenu();
}

void Application::onScriptSelected(int index) {
    // The selector reports -1 when nothing is selected. Ignoring it keeps the last script, so
    // scriptIndex stays usable as an index into the entries.
    if (index >= 0) scriptIndex = index;
}

// ---------------------------------------------------------------- refresh and the run

void Application::refresh() {
    tavilkora::refresh(*this);
}

void Application::toggleView() {
    tavilkora::toggleView(*this);
}

int Application::checkTag() {
    const QByteArray bytes = toCp1252(in->text());
    // The view points into `bytes`, which therefore has to be a local that lives through the call.
    return tavilkora::checkTag(std::string_view(bytes.constData(), bytes.size()), this);
}

// Gathers what one run needs from the window and hands it over with the services. This object
// itself serves as the run's interface, output pane and message sink, so the run calls back into
// the methods at the end of the class. htmlPath is empty and `printer` null for the modes that do
// not use them.
RunResult Application::runFormatter(OutputMode mode, const std::string& htmlPath,
                                    PrinterDevice* printer) {
    RunSettings settings;
    settings.script = scripts.entries[scriptIndex];
    settings.tablePath = appPath(QString::fromStdString(settings.script.fileName)).toStdString();
    settings.sizeText = window->sizeSelector->currentText().toStdString();
    settings.rightJustify = window->justifyCheck->isChecked();
    // The page fields are passed as typed. The run interprets them and returns BadPageParams when
    // it cannot use them, so no check is made here.
    for (int i = 0; i < 7; ++i)
        settings.pageParamTexts[i] = toCp1252(param->fields[i]->text()).toStdString();
    settings.inputText = toCp1252(in->text()).toStdString();
    settings.htmlPath = htmlPath;
    RunServices services{tables, measure_};
    services.ui = this;
    services.outputPane = this;
    services.printer = printer;
    services.messages = this;
    services.log = &log;
    // `fs` is handed over by reference and lives on between runs, so what one run stores there is
    // seen by the next run and by documentSettings().
    return dispFile2(fs, mode, settings, services);
}

// A complete run needs no message, and an incomplete tag has already been reported to the user.
// The three other results end in a message box.
void Application::reportRunError(const RunResult& result) {
    switch (result.status) {
        case RunStatus::Complete:
        case RunStatus::IncompleteTag:
            return;
        case RunStatus::TableError:
        case RunStatus::BadPageParams:
        case RunStatus::OutputError:
            break;
    }
    // The run has shown nothing about these: say what went wrong.
    setWait(false);
    dialogs.message(messageText(result.error), kTitle);
}

void Application::formatToScreen() {
    const RunResult result = runFormatter(OutputMode::Screen, {}, nullptr);
    // After a failed run the user gets the text back, with the cursor in it, before the message
    // appears. An incomplete tag leaves the panes as the run set them.
    if (result.status != RunStatus::Complete && result.status != RunStatus::IncompleteTag) {
        showInputPane();
        focusInputPane();
    }
    reportRunError(result);
}

// Works in two stages. The run draws into a recorder, and the finished job is then played to the
// printer, so a run that stops halfway sends no pages. The pane size and word count are put back
// on failure because the run changes them.
void Application::print() {
    QString error;
    std::unique_ptr<QPrinter> printer = makePrinter(error);
    if (!printer) {
        dialogs.message(error, kTitle);
        return;
    }
    // Nothing was printed: the window goes back to how it was before the command.
    const QSize outputSize = window->outputEdit->size();
    const QString wordCount = window->wordCountBox->text();
    const auto restore = [&] {
        window->outputEdit->resize(outputSize);
        window->wordCountBox->setText(wordCount);
    };
    // The run lays the pages out first; they go to the printer once the whole text is done.
    PrintJobRecorder job;
    const RunResult result = runFormatter(OutputMode::Printer, {}, &job);
    if (result.status == RunStatus::IncompleteTag) return;  // told; the job is discarded
    if (result.status != RunStatus::Complete || !job.complete()) {
        restore();
        reportRunError(result);
        return;
    }
    // The device works on the printer held above, which must exist until replay() has returned.
    QtPrinterDevice device(*printer);
    std::string why;
    // Here the run itself was fine but the printer failed. The message names the file instead when
    // the output goes to a file and no printer name is set.
    if (!job.replay(device, why)) {
        restore();
        dialogs.message(QStringLiteral("Cannot print on %1: %2")
                            .arg(printer->printerName().isEmpty() ? printer->outputFileName()
                                                                  : printer->printerName(),
                                 messageText(why)),
                        kTitle);
    }
}

void Application::writeHtml() {
    FileDialogRequest request;
    request.kind = FileDialogRequest::Save;
    request.startDir = edit.workDir;
    request.filter = QStringLiteral("*.htm (*.htm)");
    // The proposal cuts the document's name at its first ".", folders included; an unnamed
    // document gets the name the dialog was last given.
    if (edit.currentFile != kUnnamed) {
        const qsizetype dot = edit.currentFile.indexOf(QLatin1Char('.'));
        // The cut keeps the dot: "letter.txt" gives "letter." and then "letter.htm".
        htmlDialogFileName =
            (dot < 0 ? QString() : edit.currentFile.left(dot + 1)) + QStringLiteral("htm");
    }
    request.fileName = htmlDialogFileName;
    const std::optional<QString> chosen = dialogs.chooseFile(request);
    if (!chosen) return;  // cancelled: nothing is written and nothing said
    // Remembered as the proposal for the next time the document is unnamed; a cancelled dialog
    // leaves the earlier name.
    htmlDialogFileName = *chosen;
    // The settings are taken afresh: the script from the selector here, the size, the justify
    // box and the page fields by the run itself, which also reloads the table for a new font.
    if (window->scriptSelector->currentIndex() >= 0) scriptIndex = window->scriptSelector->currentIndex();
    // A file that cannot be created or written is reported with its path and the reason; the
    // run has closed the file and hidden the wait indicator by then.
    reportRunError(
        runFormatter(OutputMode::Html, QFile::encodeName(*chosen).toStdString(), nullptr));
}

// A width or height of zero is replaced by 7 and 9. The values are also stored in `fs`, so they
// hold even when the dialog is closed without "Done".
void Application::showPageSetup() {
    PageFields page = pageFields();
    if (page[kWidth] == 0) page[kWidth] = 7;
    if (page[kHeight] == 0) page[kHeight] = 9;
    setPageFields(page);
    param->setFields(page);
    param->show();
    param->raise();
}

void Application::showHelp() {
    // Made on first use and then kept, so later calls reach the same window; the about box below
    // works the same way.
    if (help == nullptr) help = new HelpWindow(appDir, dialogs, window.get());
    // An index outside the list gives an empty description, so help can be opened before any
    // script is chosen.
    const std::string description =
        scriptIndex >= 0 && scriptIndex < scripts.scriptCount
            ? scripts.entries[static_cast<std::size_t>(scriptIndex)].description
            : std::string();
    help->openHelp(description, window->pos());
}

void Application::toggleAbout() {
    if (about == nullptr) about = new AboutBox(window.get());
    const QScreen* screen = window->screen();
    // Without a screen the left edge counts as 0.
    about->toggle(window->pos().y(), screen != nullptr ? screen->geometry().left() : 0);
}

// ---------------------------------------------------------------- EditorView

QString Application::inputText() const {
    return in->text();
}
void Application::setInputText(const QString& text) {
    in->setText(text);
}
qsizetype Application::selectionStart() const {
    return in->selectionStart();
}
void Application::setSelection(qsizetype start, qsizetype length) {
    in->setSelection(start, length);
}
bool Application::inputPaneVisible() const {
    // Asks whether the pane would show inside the window, so the answer is right even while the
    // window itself is hidden; isVisible() would then say no.
    return window->inputEdit->isVisibleTo(window.get());
}

// Swaps the two panes, hiding one before showing the other. setInputPaneVisible() and
// setOutputPaneVisible() change a single pane and leave the other alone.
void Application::showInputPane() {
    window->outputEdit->hide();
    window->inputEdit->show();
}

void Application::showOutputPane() {
    window->inputEdit->hide();
    window->outputEdit->show();
}

void Application::focusInputPane() {
    window->inputEdit->setFocus();
}
void Application::focusOutputPane() {
    window->outputEdit->setFocus();
}
void Application::repaintInputPane() {
    window->inputEdit->repaint();
}

void Application::setActivityBarText(const QString& text) {
    window->activityBar->setText(text);
    window->activityBar->setCursorPosition(0);  // the bar is read from the left
    window->activityBar->repaint();
}

void Application::message(const QString& text) {
    dialogs.message(text, kTitle);
}

std::optional<QString> Application::inputBox(const QString& prompt, const QString& answer) {
    return dialogs.inputBox(prompt, kTitle, answer);
}

// ---------------------------------------------------------------- RunUi, OutputPane, messages

void Application::setWaitVisible(bool visible) {
    setWait(visible);
}

void Application::setWordCountText(std::string_view text) {
    // Latin-1 turns each byte into the character of the same number, so no byte can fail to
    // convert. The repaint shows the count while the run is still busy.
    window->wordCountBox->setText(QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())));
    window->wordCountBox->repaint();
}

std::string Application::activityBarText() const {
    return window->activityBar->text().toStdString();
}

void Application::setActivityBarText(std::string_view text) {
    // Converts the run's bytes and passes them to the overload for QString, which also moves the
    // cursor and repaints.
    setActivityBarText(QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())));
}

void Application::setInputPaneVisible(bool visible) {
    window->inputEdit->setVisible(visible);
    if (visible) window->inputEdit->repaint();
}

void Application::setOutputPaneVisible(bool visible) {
    window->outputEdit->setVisible(visible);
    // A pane just shown is painted at once, since a run does not return to the event loop before
    // it ends; a hidden one needs no painting.
    if (visible) window->outputEdit->repaint();
}

void Application::selectInput(std::int64_t start, std::int64_t length) {
    in->setSelection(static_cast<qsizetype>(start), static_cast<qsizetype>(length));
    window->inputEdit->repaint();
}

void Application::setOutputPaneSize(double widthTwips, double heightTwips) {
    // The run measures in twips; px() converts them, as in showPageParams().
    window->outputEdit->resize(window->px(widthTwips), window->px(heightTwips));
}

void Application::setOutputPaneFont(std::string_view, int) {
    // The pane shows the codes in exactly the font the run measured with.
    QFont font = measure_.font();
    // Without this Qt would take glyphs missing from the font out of other fonts, and the line
    // widths would no longer match those the run measured.
    font.setStyleStrategy(QFont::NoFontMerging);
    window->outputEdit->setFont(font);
}

// Text and title may both contain file names, so both go through messageText() and not straight
// through the document's set.
void Application::showTitledMessage(std::string_view text, std::string_view title) {
    dialogs.message(messageText(text), messageText(title));
}

// The bytes here are glyph codes of the script font, not readable text. Latin-1 keeps each code's
// number, 0x95 staying 0x95, where Windows-1252 would turn it into another character and so
// another glyph.
void Application::setText(std::string_view text) {
    window->outputEdit->setPlainText(
        QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())));
    window->outputEdit->repaint();
}

void Application::showMessage(std::string_view text) {
    // The engine's messages quote the typed text, which is in the document's set.
    dialogs.message(fromCp1252(QByteArray(text.data(), static_cast<qsizetype>(text.size()))),
                    kTitle);
}

}  // namespace tavilkora
