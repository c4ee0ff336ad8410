#include "shell/editor.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QPrinterInfo>
#include <QScreen>
#include <QStatusBar>
#include <QTextBlock>
#include <QTimer>
#include <algorithm>

#include "base/numbers.h"
#include "base/qt/cp1252.h"
#include "base/unwritten.h"
#include "commands/markup.h"
#include "commands/refresh.h"
#include "dialogs/about_box.h"
#include "dialogs/dialogs.h"
#include "dialogs/help_window.h"
#include "dialogs/page_setup_dialog.h"
#include "shell/help_examples.h"
#include "shell/main_window.h"
#include "shell/print_job.h"

namespace tavilkora {

namespace {

// Caption of the message and input boxes, and the name of a print job whose document has no file
// yet.
const QString kTitle = QStringLiteral("Tavilkora");

}  // namespace

Editor::Editor(const AppFolders& folders, Dialogs& dialogs, QString autosaveFolder)
    : folders_(folders),
      dialogs_(dialogs),
      log_(folders_.logFile()),
      window_(std::make_unique<MainWindow>()),
      input_(window_->inputPane()),
      formatter_(*window_, input_, dialogs_, log_, dataPath(QStringLiteral("fonts"))),
      autosave_(autosaveFolder.isEmpty() ? folders_.userDataDir + QStringLiteral("/autosave")
                                         : std::move(autosaveFolder)),
      documents_(folders_.documentsDir, *window_, input_, dialogs_, *this, autosave_,
                 folders_.dataDir),
      output_(*window_, dialogs_, formatter_, folders_.dataDir),
      clipboard_(*window_, formatter_),
      exports_(*window_, dialogs_, formatter_),
      paste_(*window_, formatter_, scripts_, folders_.dataDir),
      preferencesPath_(QDir(folders_.configDir).filePath(QStringLiteral("window.ini"))) {
    pageSetup_ = new PageSetupDialog(window_.get());
    previewTimer_ = new QTimer(window_.get());
    previewTimer_->setSingleShot(true);
    previewTimer_->setInterval(0);  // until a preview shows how long the runs take
    QObject::connect(previewTimer_, &QTimer::timeout, window_.get(), [this] { previewNow(); });
    editActions_ = new EditActions(*window_);
    if (auto* qt = dynamic_cast<QtDialogs*>(&dialogs_)) qt->setParent(window_.get());
    endSystem = [this] { window_->close(); };
    output_.makePrinter = [this](QString& error) {
        const QString current = documents_.state().currentFile;
        const QString name = current.isEmpty() ? kTitle : QFileInfo(current).fileName();
        return printerFor(QPrinterInfo::defaultPrinter(), name, error);
    };
    window_->onCloseRequest = [this] { return closeRequested(); };
    // Another program may have changed the document while the window was in the background. Asked
    // once the activation is over, and never over another box.
    window_->onActivated = [this] {
        QTimer::singleShot(0, window_.get(), [this] {
            if (QApplication::activeModalWidget() == nullptr) documents_.checkFileOnDisk();
        });
    };
    window_->outputPane()->mimeDataForSelection = [this](const QString& selection,
                                                         const std::vector<bool>& latin) {
        return clipboard_.outputCopyData(selection, latin);
    };
    window_->inputPane()->textForPaste = [this](const QString& text) {
        return paste_.textFor(text);
    };
    suggestions_ = std::make_unique<EditorSuggestions>(*window_, folders_, dialogs_, formatter_);
    desktop_ = std::make_unique<DesktopCommands>(
        DesktopCommands::Parts{*window_, *this, search_, formatter_, paste_, clipboard_, output_,
                               [this] { return runSettings(); }});
    desktop_->zoom().onChanged = [this] { rememberWindow(); };
    connectCommands();
}

Editor::~Editor() {
    // The window's destructor hides its panes, and the Edit commands would answer those events
    // by reading a window that is no longer whole: they go first.
    delete editActions_;
    editActions_ = nullptr;
    suggestions_.reset();
    window_.reset();
}

QString Editor::dataPath(const QString& name) const {
    return QDir(folders_.dataDir).filePath(name);
}

void Editor::connectCommands() {
    MainWindow* w = window_.get();
    QObject::connect(w->inputPane(), &QPlainTextEdit::textChanged, w, [this] {
        ++textGeneration_;  // a run of the text before is stale now
        documents_.onInputChanged();
        schedulePreview();
    });
    QObject::connect(w->inputPane(), &QPlainTextEdit::cursorPositionChanged, w,
                     [this] { followCaret(); });
    WindowCommands c;
    c.sideBySide = [this](bool on) {
        setPaneLayout(on ? PaneLayout::SideBySide : PaneLayout::Single);
    };
    c.livePreview = [this](bool on) {
        rememberWindow();
        if (on) schedulePreview();
    };
    // The controls keep the settings of the next run.
    c.selectScript = [this](int index) {
        if (index < 0) return;
        settings_.scriptIndex = index;
        updateUnicodeCommands();
        // The suggestions follow the selector, from its first entry at startup on.
        if (static_cast<std::size_t>(index) < scripts_.size())
            suggestions_->selectScript(scripts_[static_cast<std::size_t>(index)],
                                       dataPath(QString::fromStdString(
                                           scripts_[static_cast<std::size_t>(index)].fileName)));
        previewAtOnce();
    };
    c.chooseSize = [this](const QString& text) {
        settings_.fontSize = static_cast<int>(std::clamp<std::int64_t>(
            roundHalfEven(parseLeadingNumber(text.toStdString())), -32768, 32767));
        previewAtOnce();
    };
    c.rightJustify = [this](bool on) {
        settings_.rightJustify = on;
        previewAtOnce();
    };
    pageSetup_->onFieldsChanged = [this](const PageParams& page) {
        settings_.page = page;
        previewAtOnce();
    };
    // "Done" stores the fields; closing the dialog otherwise leaves them as they are.
    pageSetup_->onDone = [this] {
        ++textGeneration_;  // a preview under way must not bring the page before back
        formatter_.state().pageParams = pageSetup_->readFields();
    };

    c.newDocument = [this] { newDocument(); };
    c.open = [this] { open(); };
    c.save = [this] { save(); };
    c.saveAs = [this] { saveAs(); };
    c.openRecentFile = [this](int i) { openRecentFile(i); };
    c.exit = [this] { exit(); };
    c.print = [this] { print(); };
    c.writeHtml = [this] { writeHtml(); };
    c.exportUnicodeText = [this] { exportUnicodeText(); };
    c.exportUnicodeWebPage = [this] { exportUnicodeWebPage(); };
    c.exportPdf = [this] { exportPdf(); };
    // Undo to Select All act on the pane in use.
    c.undo = [this] { editActions_->undo(); };
    c.redo = [this] { editActions_->redo(); };
    c.cut = [this] { editActions_->cut(); };
    c.copy = [this] { editActions_->copy(); };
    c.paste = [this] { editActions_->paste(); };
    c.pasteRomanised = [this] { editActions_->pasteRomanised(); };
    c.selectAll = [this] { editActions_->selectAll(); };
    c.copyAllAsUnicode = [this] { copyAllAsUnicode(); };
    // Find and Find Next search the pane in use.
    c.find = [this] { desktop_->find().find(); };
    c.findNext = [this] { desktop_->find().findNext(); };
    c.lineBreak = [this] { insertLineBreak(*this); };
    c.newParagraph = [this] { insertParagraph(*this); };
    c.switchCase = [this] { switchCase(*this); };
    c.refresh = [this] { refresh(); };
    c.toggleView = [this] { toggleView(); };
    c.pageSetup = [this] { showPageSetup(); };
    c.help = [this] { showHelp(); };
    c.about = [this] { toggleAbout(); };
    w->connectCommands(c);
}

// ---------------------------------------------------------------- startup

bool Editor::start() {
    // A first start makes the folders of the log and the recent files; without them the editor
    // runs on, unrecorded.
    if (!checkInstallation(folders_, log_, dialogs_, fonts_)) return false;

    scripts_ = discoverScripts(folders_.dataDir, log_);
    window_->setScriptChoices(scripts_);
    if (scripts_.empty()) {
        dialogs_.message(QCoreApplication::translate("tavilkora::Editor", "Needs Gopika Fonts"),
                         QCoreApplication::translate("tavilkora::Editor", "Error"));
        return false;
    }

    // The first "Gopika" table is the default; without one the first table is, so that the
    // selector, the settings and the loaded table agree.
    const int selected = static_cast<int>(defaultScriptIndex(scripts_));
    window_->selectScript(selected);
    settings_.scriptIndex = selected;
    updateUnicodeCommands();

    if (!loadDefaultTable(
            formatter_.startupTable(),
            dataPath(QString::fromStdString(scripts_[static_cast<std::size_t>(selected)].fileName))
                .toStdString(),
            log_, dialogs_))
        return false;
    log_.add("Params Read");

    window_->resetSizeChoices();

    documents_.readRecentFiles(folders_.historyFile());
    log_.add("History read");

    formatter_.state().pageParams = PageParams{};
    formatter_.state().fontSize = 16;
    showPageParams();
    log_.add("Page Params done");

    documents_.startUntitled();
    log_.add("Caption written");

    const WindowPreferences prefs = readWindowPreferences(preferencesPath_);
    window_->setLivePreviewChecked(prefs.livePreview);
    window_->setPaneLayout(prefs.layout);
    if (!prefs.windowGeometry.isEmpty()) window_->restoreGeometry(prefs.windowGeometry);
    if (!prefs.splitterState.isEmpty()) window_->restorePaneSplitterState(prefs.splitterState);
    window_->show();
    desktop_->zoom().apply({prefs.outputZoom, prefs.fitPageWidth});
    window_->inputPane()->setFocus();
    documents_.offerLeftAutosaves();
    return true;
}

void Editor::openAtStart(const QString& path) {
    // A text recovered a moment ago is guarded like any other changed text.
    if (documents_.maybeSave() != SavePromptResult::TextSafe) return;
    documents_.openFile(QDir::cleanPath(QDir::current().absoluteFilePath(path)));
}

// ---------------------------------------------------------------- settings

void Editor::showPageParams() {
    pageSetup_->setFields(formatter_.state().pageParams);
    // The output page is made 0.2 wider than the page width before scaling: a width of 7 gives 7.2
    // * 1440 = 10368, which px() turns into the window's pixels.
    const double outWidth =
        (static_cast<double>(formatter_.state().pageParams.width) + 0.2) * 1440.0;
    window_->setOutputPageWidth(window_->px(outWidth));
}

DocumentSettings Editor::documentSettings() const {
    const RunRecord& fs = formatter_.state();
    DocumentSettings s;
    s.page = fs.pageParams;
    s.fontSize = fs.fontSize;
    s.rightJustify = fs.rightJustify;
    s.fontName = fs.fontName;
    if (settings_.scriptIndex >= 0 &&
        static_cast<std::size_t>(settings_.scriptIndex) < scripts_.size())
        s.script =
            languageWordOf(scripts_[static_cast<std::size_t>(settings_.scriptIndex)].description);
    return s;
}

void Editor::documentLoaded(const DocumentSettings& settings) {
    // A preview under way was made with the settings before: its result must not bring them back.
    ++textGeneration_;
    RunRecord& fs = formatter_.state();
    fs.pageParams = settings.page;
    fs.fontSize = settings.fontSize;
    fs.rightJustify = settings.rightJustify;
    showPageParams();
    selectDocumentScript(settings.script);
    search_.findPos = 1;
    search_.findLen = 1;
}

QString Editor::romanisableScriptOf(const QString& text) const {
    const std::u32string codes = text.toStdU32String();
    const std::string_view script = indicScriptOfText(codes);
    if (script.empty()) return {};
    for (const ScriptInfo& entry : scripts_)
        if (unicodeScriptOf(entry) == script)
            return QString::fromLatin1(script.data(), static_cast<qsizetype>(script.size()));
    return {};
}

std::optional<QString> Editor::romanised(const QString& text) {
    return paste_.textFor(text);
}

void Editor::selectDocumentScript(const std::string& script) {
    if (script.empty()) return;  // an older document: the script stays as the user chose it
    if (const std::optional<std::size_t> index = findScriptByLanguage(scripts_, script)) {
        window_->selectScript(static_cast<int>(*index));
        return;
    }
    window_->statusBar()->showMessage(
        QCoreApplication::translate("tavilkora::Editor",
                                    "This document is written in %1, which is not installed: it "
                                    "shows in %2.")
            .arg(QString::fromStdString(script),
                 QString::fromStdString(languageWordOf(
                     scripts_[static_cast<std::size_t>(settings_.scriptIndex)].description))));
}

// Builds a fresh copy of everything a run needs, so later changes to the controls do not reach a
// run already started. scriptIndex must be a valid index into scripts_. The text is converted to
// code page 1252 here, and the Latin font is replaced only if the script list names one.
RunSettings Editor::runSettings() const {
    RunSettings s;
    s.script = scripts_[static_cast<std::size_t>(settings_.scriptIndex)];
    s.tablePath = dataPath(QString::fromStdString(s.script.fileName)).toStdString();
    s.fontSize = settings_.fontSize;
    s.rightJustify = settings_.rightJustify;
    s.page = settings_.page;
    s.inputText = toCp1252(input_.text()).toStdString();
    if (std::optional<std::string> latin = latinFontOf(scripts_)) s.latinFont = *latin;
    return s;
}

// ---------------------------------------------------------------- commands

bool Editor::mayEnd() {
    // Only a text that is safe lets the program end: Cancel, a failed save and a file dialog
    // cancelled after "Yes" (the user wanted the text kept) all keep it running as it was.
    return documents_.maybeSave() == SavePromptResult::TextSafe;
}

void Editor::exit() {
    if (!mayEnd()) return;
    // Set before endSystem(), which by default closes the window and so comes back through
    // closeRequested(). The layout is saved while the window is still open.
    exiting_ = true;
    rememberWindow();
    endSystem();
}

bool Editor::closeRequested() {
    // The user has already answered the save prompt and the layout is stored, so neither is
    // repeated.
    if (exiting_) return true;
    if (!mayEnd()) return false;
    exiting_ = true;
    rememberWindow();
    return true;
}

void Editor::refresh() {
    // A Refresh waiting for its run lets the window take keys: F5 again is the same Refresh.
    if (formatter_.refreshing()) return;
    previewTimer_->stop();  // this run does all the preview would
    tavilkora::refresh(*this);
}

void Editor::toggleView() {
    if (window_->paneLayout() == PaneLayout::Single) {
        tavilkora::toggleView(*this);
        return;
    }
    // Side by side, F6 moves between the panes.
    if (window_->inputPane()->hasFocus())
        focusOutputPane();
    else
        focusInputPane();
}

void Editor::setPaneLayout(PaneLayout layout) {
    // The window changes first, since both calls below read the layout back from it.
    window_->setPaneLayout(layout);
    rememberWindow();
    schedulePreview();
}

void Editor::rememberWindow() {
    WindowPreferences prefs;
    prefs.layout = window_->paneLayout();
    prefs.livePreview = window_->isLivePreviewChecked();
    prefs.splitterState = window_->paneSplitterState();
    prefs.windowGeometry = window_->saveGeometry();
    prefs.outputZoom = desktop_->zoom().setting().factor;
    prefs.fitPageWidth = desktop_->zoom().setting().fitPageWidth;
    writeWindowPreferences(prefs, preferencesPath_);
}

void Editor::schedulePreview() {
    if (window_->paneLayout() != PaneLayout::SideBySide || !window_->isLivePreviewChecked() ||
        !window_->isVisible())
        return;
    previewTimer_->start();
}

void Editor::previewAtOnce() {
    ++textGeneration_;  // the output of the settings before is stale now
    if (window_->paneLayout() != PaneLayout::SideBySide || !window_->isLivePreviewChecked() ||
        !window_->isVisible())
        return;
    previewTimer_->stop();
    previewNow();
}

void Editor::previewNow() {
    if (scripts_.empty() || window_->paneLayout() != PaneLayout::SideBySide ||
        !window_->isLivePreviewChecked())
        return;
    // Never while Refresh waits for its run or a box waits for an answer: try again after the
    // pause. A preview under way gives way to this one.
    if (formatter_.refreshing() || formatter_.runsOnUsersThread() ||
        QApplication::activeModalWidget() != nullptr) {
        previewTimer_->start(kPreviewPauseMs);
        return;
    }
    previewClock_.start();
    formatter_.preview(
        runSettings(), textGeneration_,
        [this](RunResult result, std::uint64_t generation) { previewDone(result, generation); });
}

void Editor::previewDone(const RunResult& result, std::uint64_t generation) {
    // Made from a text or settings that have changed since: never shown; the change has asked
    // for a preview of its own.
    if (generation != textGeneration_ || result.status == RunStatus::Cancelled) return;
    // A preview only shows: what the document saves is what Refresh, Print and the exports ran
    // with, as before there was a preview.
    formatter_.keepLayout(result);
    // A quick run follows the typing at once; a slow one waits for a pause in the typing as
    // long as the run took (at most kPreviewPauseMs), so that typing does not start a run for
    // every key.
    const qint64 took = previewClock_.elapsed();
    previewTimer_->setInterval(
        took < kQuickPreviewMs ? 0 : static_cast<int>(std::min<qint64>(took, kPreviewPauseMs)));
    window_->statusBar()->clearMessage();
    formatter_.presenter().showScreenText(result);
    updateUnicodeCommands();
    showRunNotes(result, RunPresenter::noteTexts(result));
    followCaret();
}

void Editor::followCaret() {
    if (!window_->outputPane()->isVisible()) return;
    const int line =
        formatter_.outputLineOfInputLine(window_->inputPane()->textCursor().block().blockNumber());
    if (line >= 0) window_->scrollOutputToLine(line);
}

void Editor::formatToScreen() {
    window_->statusBar()->clearMessage();
    const RunSettings settings = runSettings();
    QStringList heldLetters;
    formatter_.presenter().heldLetterMessages = &heldLetters;
    const RunResult result = formatter_.refresh(settings);
    formatter_.presenter().heldLetterMessages = nullptr;
    // A table whose description names no script writes the script of the run before.
    updateUnicodeCommands();
    if (result.status == RunStatus::Cancelled) {
        window_->statusBar()->showMessage(QCoreApplication::translate(
            "tavilkora::Editor", "Refresh stopped: the output ends where Esc stopped it"));
        return;
    }
    if (result.status != RunStatus::Complete && result.status != RunStatus::IncompleteTag) {
        showInputPane();
        focusInputPane();
    }
    formatter_.reportError(result);
    suggestions_->reportUnmatchedWords(heldLetters, settings.inputText, formatter_.tables());
    showRunNotes(result, {});
    followCaret();
}

void Editor::showRunNotes(const RunResult& result, QStringList notes) {
    // What the table could not write is said once, in the status bar, not per occurrence.
    UnwrittenLog unwritten;
    unwritten.merge(charactersOutsideCp1252(input_.text()));
    unwritten.merge(result.unwritten);
    // And what the run went on from, such as a "##" left open.
    QStringList warnings = notes;
    for (const std::string& warning : result.warnings) warnings << messageText(warning);
    // A paste's note outlasts the run that follows it, which cleared the status bar.
    const PasteNote paste = paste_.takeNote();
    if (unwritten.empty() && warnings.isEmpty() && paste.empty()) {
        window_->statusBar()->setToolTip(QString());
        return;
    }
    const std::vector<std::string> lines = describeUnwritten(
        unwritten.characters(), scripts_[static_cast<std::size_t>(settings_.scriptIndex)].fileName);
    QStringList shown;
    for (const std::string& line : lines) shown << messageText(line);
    QStringList said = warnings;
    if (!paste.empty()) said.prepend(paste.message);
    if (!shown.isEmpty())
        said << QCoreApplication::translate("tavilkora::Editor", "Not written: ") +
                    shown.join(QCoreApplication::translate("tavilkora::Editor", "; "));
    window_->statusBar()->showMessage(said.join(QStringLiteral(". ")));
    window_->statusBar()->setToolTip((paste.lines + warnings + shown).join(QLatin1Char('\n')));
}

void Editor::namingUnwrittenWordsOnce(const RunSettings& settings,
                                      const std::function<void()>& run) {
    QStringList held;
    formatter_.presenter().heldLetterMessages = &held;
    run();
    formatter_.presenter().heldLetterMessages = nullptr;
    suggestions_->reportUnmatchedWords(held, settings.inputText, formatter_.tables());
}

void Editor::print() {
    const RunSettings settings = runSettings();
    namingUnwrittenWordsOnce(settings, [&] { output_.print(settings); });
}

void Editor::writeHtml() {
    const std::optional<QString> path = output_.chooseHtmlFile(documents_.state());
    if (!path) return;  // cancelled: nothing is written and nothing said
    const RunSettings settings = runSettings();
    namingUnwrittenWordsOnce(settings, [&] { output_.writeHtml(*path, settings); });
}

void Editor::copyAllAsUnicode() {
    const RunSettings settings = runSettings();
    namingUnwrittenWordsOnce(settings, [&] { clipboard_.copyAllAsUnicode(settings); });
}

void Editor::exportUnicodeText() {
    const RunSettings settings = runSettings();
    namingUnwrittenWordsOnce(settings,
                             [&] { exports_.exportUnicodeText(documents_.state(), settings); });
}

void Editor::exportUnicodeWebPage() {
    const RunSettings settings = runSettings();
    namingUnwrittenWordsOnce(settings,
                             [&] { exports_.exportUnicodeWebPage(documents_.state(), settings); });
}

void Editor::exportPdf() {
    const RunSettings settings = runSettings();
    namingUnwrittenWordsOnce(settings, [&] { exports_.exportPdf(documents_.state(), settings); });
}

void Editor::updateUnicodeCommands() {
    if (settings_.scriptIndex < 0 ||
        static_cast<std::size_t>(settings_.scriptIndex) >= scripts_.size())
        return;
    QString problem;
    const bool available =
        formatter_.decoders().decoderFor(scripts_[static_cast<std::size_t>(settings_.scriptIndex)],
                                         formatter_.state().script, &problem) != nullptr;
    window_->setUnicodeCommandsAvailable(available, problem);
}

void Editor::showPageSetup() {
    // A reference, so the 7 and 9 put in for a zero width or height stay in the formatter's state
    // even if the dialog is closed without "Done".
    PageParams& page = formatter_.state().pageParams;
    if (page.width == 0) page.width = 7;
    if (page.height == 0) page.height = 9;
    pageSetup_->setFields(page);
    pageSetup_->show();
    pageSetup_->raise();
}

void Editor::showHelp() {
    // Made on first use and then kept, with the window as owner.
    if (help_ == nullptr) help_ = new HelpWindow(folders_.dataDir, dialogs_, window_.get());
    const int index = settings_.scriptIndex;
    // Without a valid selection, help opens with an empty description and no example renderer.
    if (index < 0 || index >= static_cast<int>(scripts_.size())) {
        help_->openHelp(std::string(), window_->pos());
        return;
    }
    const ScriptInfo& entry = scripts_[static_cast<std::size_t>(index)];
    // The examples are written with the table selected now, as the next run would write them.
    RunSettings examples;
    examples.script = entry;
    examples.tablePath = dataPath(QString::fromStdString(entry.fileName)).toStdString();
    if (std::optional<std::string> latin = latinFontOf(scripts_)) examples.latinFont = *latin;
    help_->openHelp(entry.description, window_->pos(),
                    unicodeExampleRenderer(std::move(examples), formatter_.decoders(),
                                           formatter_.state().script));
}

void Editor::toggleAbout() {
    if (about_ == nullptr) about_ = new AboutBox(window_.get());
    const QScreen* screen = window_->screen();
    // The box is placed by the window's vertical position and the left edge of its screen, or 0 if
    // no screen is known.
    about_->toggle(window_->pos().y(), screen != nullptr ? screen->geometry().left() : 0);
}

// ---------------------------------------------------------------- EditorView

QString Editor::inputText() const {
    return input_.text();
}
void Editor::setInputText(const QString& text) {
    input_.setText(text);
}
void Editor::replaceInputText(qsizetype start, qsizetype length, const QString& text) {
    input_.replace(start, length, text);
}
qsizetype Editor::selectionStart() const {
    return input_.selectionStart();
}
void Editor::setSelection(qsizetype start, qsizetype length) {
    input_.setSelection(start, length);
}
bool Editor::inputPaneVisible() const {
    return window_->inputPane()->isVisibleTo(window_.get());
}
void Editor::showInputPane() {
    window_->showInputPane();
}
void Editor::showOutputPane() {
    window_->showOutputPane();
}
void Editor::focusInputPane() {
    window_->inputPane()->setFocus();
}
void Editor::focusOutputPane() {
    window_->outputPane()->setFocus();
}
void Editor::repaintInputPane() {
    window_->inputPane()->repaint();
}
void Editor::setActivityBarText(const QString& text) {
    window_->setActivityBarText(text);
}
void Editor::message(const QString& text) {
    dialogs_.message(text, kTitle);
}
std::optional<QString> Editor::inputBox(const QString& prompt, const QString& answer) {
    return dialogs_.inputBox(prompt, kTitle, answer);
}
TagCheckResult Editor::checkTag() {
    return formatter_.checkTag(input_.text());
}

}  // namespace tavilkora
