/*
 * Moves the one open document between the input pane, its file and the autosave store, and asks
 * the user before steps that could lose text. edit_ holds its name, folder and flags; commands
 * change it before the file is read or written, so they keep a copy to put back on failure.
 * Loading and writing both leave a stamp in onDisk_, against which later saves and checks look for
 * changes by other programs. textIsSaved sets the text that onInputChanged compares with, so it
 * must run once the pane holds what was loaded.
 */
#include "shell/document_session.h"

#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTextDocument>
#include <algorithm>

#include "base/qt/cp1252.h"
#include "dialogs/dialogs.h"
#include "document/input_text.h"
#include "shell/autosave.h"
#include "shell/input_pane.h"
#include "shell/main_window.h"

namespace tavilkora {

namespace {

const QString kTitle = QStringLiteral("Tavilkora");
const QString kUnnamed = QStringLiteral("unnamed");

// True when `result` says the file at `path` was written; otherwise the user is told why.
bool reportSave(const SaveResult& result, const QString& path, Dialogs& dialogs) {
    switch (result.outcome) {
        case SaveResult::Saved:
            return true;
        case SaveResult::NoSuchFolder:
            dialogs.message(
                QCoreApplication::translate("tavilkora::DocumentSession", "No such directory"),
                kTitle);
            return false;
        case SaveResult::WriteFailed:
            dialogs.message(
                QCoreApplication::translate("tavilkora::DocumentSession", "Cannot save %1: %2")
                    .arg(path, result.reason),
                kTitle);
            return false;
    }
    return false;
}

// The document file at `path`, read whatever its encoding and split; nothing, with the message
// for the user in `failure`, when it cannot be used. `stamp`, when given, records the file as it
// was read.
std::optional<ReadDocument> readDocumentFile(const QString& path, QString& failure,
                                             FileStamp* stamp = nullptr) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        failure = QCoreApplication::translate("tavilkora::DocumentSession", "Cannot open %1: %2")
                      .arg(path, file.errorString());
        return std::nullopt;
    }
    const QByteArray bytes = file.readAll();
    // readAll() returns whatever it got before an error, so without this check a half-read file
    // would open as if it were whole.
    if (file.error() != QFileDevice::NoError) {
        failure = QCoreApplication::translate("tavilkora::DocumentSession", "Cannot open %1: %2")
                      .arg(path, file.errorString());
        return std::nullopt;
    }
    file.close();
    // The stamp is filled before the content is judged, so it can be set even when the document is
    // refused; loadDocument takes it over only on success.
    if (stamp != nullptr) *stamp = stampOf(path, {bytes});
    ReadDocument read =
        readDocument(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    switch (read.document.problem) {
        case LoadedDocument::None:
            return read;
        case LoadedDocument::NotText:
            // A damaged Unicode file is refused where it breaks rather than shown garbled.
            if (read.unreadable && read.unreadable->kind != TextFileError::Kind::NotText) {
                failure =
                    QCoreApplication::translate("tavilkora::DocumentSession", "Cannot open %1: %2")
                        .arg(path, QString::fromStdString(describe(*read.unreadable)));
                return std::nullopt;
            }
            failure = QStringLiteral("%1 is not a text document").arg(path);
            return std::nullopt;
        case LoadedDocument::FontSizeOutOfRange:
            failure = QCoreApplication::translate(
                          "tavilkora::DocumentSession",
                          "Cannot open %1: the font size in its first line is out of "
                          "range")
                          .arg(path);
            return std::nullopt;
    }
    return std::nullopt;
}

// What a file that a save would change is, for the note and the question: "a UTF-8 file with
// LF line ends and no settings line".
QString describeForm(const ReadDocument& read) {
    const auto tr = [](const char* text) {
        return QCoreApplication::translate("tavilkora::DocumentSession", text);
    };
    QStringList traits;
    // Other kinds of line ends add no trait.
    if (read.lineEnds == LineEnds::Lf || read.lineEnds == LineEnds::Cr)
        traits << tr("%1 line ends").arg(QString::fromLatin1(lineEndsName(read.lineEnds).data()));
    else if (read.lineEnds == LineEnds::Mixed)
        traits << tr("mixed line ends");
    if (!read.document.hasSettingsLine) traits << tr("no settings line");
    // ASCII text reads the same in either encoding, so naming one would tell the user nothing.
    // all_of is true for an empty text, which therefore also counts as plain.
    const bool ascii = std::all_of(read.document.text.begin(), read.document.text.end(),
                                   [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    QString form =
        read.encoding == TextEncoding::Cp1252 && ascii
            ? tr("a plain text file")
            : tr("a %1 file").arg(QString::fromLatin1(encodingName(read.encoding).data()));
    // "a plain text file with LF line ends and no settings line"
    if (!traits.isEmpty()) form = tr("%1 with %2").arg(form, traits.join(tr(" and ")));
    return form;
}

// The first line of `text` that holds more than blanks, shortened for a question.
QString beginningOf(const QString& text) {
    // Splitting at CR and at LF leaves an empty part inside each CR LF, which SkipEmptyParts
    // drops.
    static const QRegularExpression lineEnd(QStringLiteral("[\\r\\n]"));
    for (const QString& line : text.split(lineEnd, Qt::SkipEmptyParts)) {
        const QString words = line.simplified();
        if (words.isEmpty()) continue;
        // 60 characters are shown whole; of 61, the first 60 are kept and "..." is added.
        constexpr qsizetype kShown = 60;
        return words.size() > kShown ? words.left(kShown) + QStringLiteral("...") : words;
    }
    return {};
}

// Sets a flag for as long as it lives.
class FlagWhile {
  public:
    // The former value is put back rather than false, so guards can nest: when save() calls
    // saveAs(), the inner guard ends with asking_ still true for the outer one.
    explicit FlagWhile(bool& flag) : flag_(flag), was_(flag) { flag_ = true; }
    ~FlagWhile() { flag_ = was_; }
    FlagWhile(const FlagWhile&) = delete;
    FlagWhile& operator=(const FlagWhile&) = delete;

  private:
    bool& flag_;
    bool was_;
};

// The hash is left out because the stamps kept in askedAbout_ are made without content. An unknown
// stamp equals nothing, so resetting askedAbout_ lets the next change be asked about.
bool sameStat(const FileStamp& a, const FileStamp& b) {
    return a.known && b.known && a.size == b.size && a.modifiedNs == b.modifiedNs &&
           a.inode == b.inode;
}

}  // namespace

DocumentSession::DocumentSession(QString startFolder, MainWindow& window, InputPane& input,
                                 Dialogs& dialogs, DocumentHost& host, AutosaveStore& autosave,
                                 QString dataFolder)
    : startFolder_(std::move(startFolder)),
      dataFolder_(std::move(dataFolder)),
      window_(window),
      input_(input),
      dialogs_(dialogs),
      host_(host),
      autosave_(autosave) {
    // onInputChanged restarts this timer at each change, so the autosave comes kAutosavePauseMs
    // after the last one, not at regular intervals.
    autosaveTimer_.setSingleShot(true);
    autosaveTimer_.setInterval(kAutosavePauseMs);
    QObject::connect(&autosaveTimer_, &QTimer::timeout, [this] { autosaveNow(); });
}

void DocumentSession::readRecentFiles(const QString& historyPath) {
    historyPath_ = historyPath;
    readHistory(recent_, historyPath_);
    syncHistoryMenu();
}

void DocumentSession::startUntitled() {
    edit_.workDir = startFolder_;
    edit_.currentFile = kUnnamed;
    showCaption();
    edit_.fileUnnamed = true;
    // Whatever the pane holds now becomes the text that later edits are compared with.
    textIsSaved();
    updateFileMenu();
}

void DocumentSession::showCaption() {
    // The unnamed document's name is shown in the user's language, kept as written inside.
    window_.setWindowTitle(
        captionFor(edit_.currentFile == kUnnamed
                       ? QCoreApplication::translate("tavilkora::DocumentSession", "unnamed")
                       : edit_.currentFile));
}

void DocumentSession::updateFileMenu() {
    window_.enableFileCommands(fileMenuEnabling(edit_));
}

void DocumentSession::syncHistoryMenu() {
    window_.showRecentFiles(recent_);
}

void DocumentSession::rememberInHistory() {
    addToHistory(recent_, edit_.currentFile);
    syncHistoryMenu();
    writeHistory(recent_, historyPath_);  // an unwritable history does not stop the command
}

// ---------------------------------------------------------------- reading and writing

std::optional<QByteArray> DocumentSession::encodedText() {
    EncodedText encoded = encodeDocumentText(input_.text());
    return std::move(encoded.bytes);
}

bool DocumentSession::writeDocument() {
    const std::optional<QByteArray> bytes = encodedText();
    if (!bytes) return false;
    const QByteArray head = documentHead(host_.documentSettings());
    if (!reportSave(writeFileWhole(edit_.currentFile, {head, *bytes}), edit_.currentFile, dialogs_))
        return false;
    // Without a new stamp the editor's own save would later look like a change by another program.
    // The same two parts are hashed as were written, so the hash fits the whole file.
    onDisk_ = stampOf(edit_.currentFile, {head, *bytes});
    askedAbout_ = {};
    setForeignForm({});  // the file is in the editor's form now
    return true;
}

// Serves an explicit Save of an untitled document, so a failed write is reported in a message box,
// while autosaveNow only leaves a note in the status bar. A store that refuses to work gets the
// note in both.
bool DocumentSession::autosave() {
    const std::optional<QByteArray> bytes = encodedText();
    if (!bytes) return false;
    const SaveResult result = autosave_.write(host_.documentSettings(), *bytes);
    if (result.outcome == SaveResult::Saved) {
        autosavePending_ = false;
        autosaveTimer_.stop();
        autosaveNote_.clear();
    } else if (!autosave_.refusal().isEmpty()) {
        noteAutosave(
            QCoreApplication::translate("tavilkora::DocumentSession", "Autosave is off: %1")
                .arg(autosave_.refusal()));
        return false;
    }
    // The message names the autosave file, or the folder while there is no file path yet.
    return reportSave(result, autosave_.path().isEmpty() ? autosave_.folder() : autosave_.path(),
                      dialogs_);
}

void DocumentSession::onInputChanged() {
    // Undo or typing that brings the text back to what was last read or saved leaves the
    // document unchanged; a text that is the only copy left stays changed whatever it holds.
    edit_.textModified = modifiedAnyway_ || !holdsSavedText();
    updateFileMenu();
    // This is set even when the text matches the saved one again; autosaveNow checks textModified
    // itself and then writes nothing.
    autosavePending_ = true;
    autosaveTimer_.start();
}

void DocumentSession::autosaveNow() {
    autosaveTimer_.stop();
    if (!autosavePending_ || !edit_.textModified) return;
    const QByteArray bytes = encodeDocumentText(input_.text()).bytes;
    // An empty path marks the document as untitled. Otherwise the name goes along, which lets
    // offerLeftAutosave bring a recovered text back under it.
    const SaveResult result = autosave_.write(host_.documentSettings(), bytes,
                                              edit_.fileUnnamed ? QString() : edit_.currentFile);
    if (result.outcome == SaveResult::Saved) {
        autosavePending_ = false;
        autosaveNote_.clear();
    } else if (!autosave_.refusal().isEmpty()) {
        noteAutosave(
            QCoreApplication::translate("tavilkora::DocumentSession", "Autosave is off: %1")
                .arg(autosave_.refusal()));
    } else {
        // autosavePending_ stays set after a failure, so the next call tries again; further typing
        // restarts the timer for that.
        noteAutosave(QCoreApplication::translate("tavilkora::DocumentSession", "Not autosaved: %1")
                         .arg(result.reason));
    }
}

void DocumentSession::noteAutosave(const QString& note) {
    // A failure that repeats at each pause would otherwise keep covering other status messages. A
    // successful autosave empties autosaveNote_, so the same trouble is shown again if it returns
    // later.
    if (note == autosaveNote_) return;
    autosaveNote_ = note;
    window_.statusBar()->showMessage(note);
}

// Expects edit_.currentFile to name the file already. On failure the pane, the stamp and the
// foreign form are untouched, and the caller has to restore edit_ and show `failure`. On success
// the caller still has to call textIsSaved.
bool DocumentSession::loadDocument(QString& failure) {
    const QString path = edit_.currentFile;
    FileStamp stamp;
    const std::optional<ReadDocument> read = readDocumentFile(path, failure, &stamp);
    if (!read) return false;
    onDisk_ = stamp;
    askedAbout_ = {};
    // The text must be in the pane before offerRomanised runs, since that reads it from there.
    showDocument(read->document);
    // A file another program wrote keeps its form until the user agrees to the editor's: the
    // note says what Save will write, and the first save asks.
    QString form = read->editorsForm ? QString() : describeForm(*read);
    if (offerRomanised()) {
        // Its Unicode letters are now romanised text: a save would change every word of the file.
        form = (form.isEmpty() ? QStringLiteral("a file") : form) +
               QStringLiteral(" in Unicode letters, opened as romanised text");
    }
    setForeignForm(form);
    return true;
}

// True only when the pane's text was replaced. With no matching script, the answer No or a failed
// conversion, the text stays as it was loaded.
bool DocumentSession::offerRomanised() {
    const QString text = input_.text();
    const QString script = host_.romanisableScriptOf(text);
    if (script.isEmpty()) return false;
    const bool yes = dialogs_.askYesNo(
        QCoreApplication::translate(
            "tavilkora::DocumentSession",
            "%1 is written in %2 letters.\r\n\r\nOpen it as romanised text, to edit and refresh "
            "it with the table of its script? No opens it as it is.")
            .arg(QFileInfo(edit_.currentFile).fileName(), script),
        QCoreApplication::translate("tavilkora::DocumentSession", "Open File"));
    if (!yes) return false;
    const std::optional<QString> romanised = host_.romanised(text);
    if (!romanised) return false;
    input_.setText(*romanised);
    input_.setSelection(1, 0);
    return true;
}

void DocumentSession::showDocument(const LoadedDocument& doc) {
    input_.setText(QString::fromStdString(readJoinersAsKeys(doc.text)));
    window_.showInputPane();
    host_.documentLoaded(doc.settings);
    input_.setSelection(1, 0);
}

// ---------------------------------------------------------------- autosaves left behind

void DocumentSession::offerLeftAutosaves() {
    bool taken = false;
    for (const LeftAutosave& left : autosave_.claimLeftAutosaves()) {
        QString failure;
        // No stamp is asked for: this is a copy from the autosave store, so it must not become the
        // state that onDisk_ compares the document with.
        const std::optional<ReadDocument> read = readDocumentFile(left.path, failure);
        // One this editor cannot read stays where it is, for the user to look at.
        if (!read) continue;
        const LoadedDocument* doc = &read->document;
        if (doc->text.empty())
            autosave_.discard(left.path);  // nothing to recover
        else if (!taken)  // one document at a time: the rest wait for a later start
            taken = offerLeftAutosave(left, *doc);
    }
    autosave_.releaseClaims();
    if (!autosave_.refusal().isEmpty())
        noteAutosave(
            QCoreApplication::translate("tavilkora::DocumentSession", "Autosave is off: %1")
                .arg(autosave_.refusal()));
}

bool DocumentSession::offerLeftAutosave(const LeftAutosave& left, const LoadedDocument& doc) {
    const QString text = QString::fromStdString(doc.text);
    const QString question =
        QStringLiteral(
            "Tavilkora did not close properly. Recover the unsaved document from "
            "%1?\n\nDocument: %2\nIt begins: %3\n\nNo deletes it.")
            .arg(QLocale().toString(left.savedAt, QLocale::ShortFormat),
                 left.documentPath.isEmpty() ? QStringLiteral("untitled")
                                             : QFileInfo(left.documentPath).fileName(),
                 beginningOf(text));
    // Declining deletes the autosaved file for good, so the question quotes its time, its document
    // and its first words.
    if (!dialogs_.askYesNo(question,
                           QCoreApplication::translate("tavilkora::DocumentSession", "Recover"))) {
        autosave_.discard(left.path);
        return false;
    }
    showDocument(doc);
    // Its text is saved nowhere the user chose: the save prompt guards it. A named document
    // comes back under its name, so that Save writes its file.
    edit_.fileUnnamed = left.documentPath.isEmpty();
    edit_.currentFile = edit_.fileUnnamed ? kUnnamed : left.documentPath;
    if (!edit_.fileUnnamed) edit_.workDir = folderOf(edit_.currentFile);
    // Both flags are set after showDocument, because onInputChanged works textModified out anew.
    // modifiedAnyway_ then keeps the document changed even if editing brings back the text in
    // savedText_.
    edit_.textModified = true;
    modifiedAnyway_ = true;
    autosave_.adopt(left.path);
    autosavePending_ = false;  // the adopted file holds this very text
    showCaption();
    updateFileMenu();
    window_.inputPane()->setFocus();
    return true;
}

// ---------------------------------------------------------------- commands

SavePromptResult DocumentSession::maybeSave() {
    // TextSafe tells the caller that it may discard the pane's text: it was unchanged, the user
    // let it go, or it has been dealt with. newDocument, open and openRecentFile stop at any other
    // result.
    if (!edit_.textModified) return SavePromptResult::TextSafe;
    const FlagWhile asking(asking_);
    switch (dialogs_.askYesNoCancel(
        QCoreApplication::translate("tavilkora::DocumentSession", "Text modified. Want to save"),
        QCoreApplication::translate("tavilkora::DocumentSession", "Save"))) {
        case YesNoCancel::Yes:
            break;
        case YesNoCancel::No:
            return SavePromptResult::TextSafe;
        case YesNoCancel::Cancel:
            return SavePromptResult::Cancelled;
    }
    FileDialogRequest request;
    request.kind = FileDialogRequest::Save;
    request.title = QCoreApplication::translate("tavilkora::DocumentSession", "Save File");
    request.startDir = startFolder_;
    // A named document is offered under its present name, but Yes still goes through the file
    // dialog, so the user can pick another one.
    request.fileName = edit_.fileUnnamed ? QString() : edit_.currentFile;
    request.filter = QCoreApplication::translate("tavilkora::DocumentSession", "File (*.txt)");
    dialogFileName_ = request.fileName;
    const std::optional<QString> chosen = dialogs_.chooseFile(request);
    if (!chosen) return SavePromptResult::NoNameChosen;
    dialogFileName_ = *chosen;
    // Writing back to the document's own file needs no replace question, only a check for changes
    // by another program. Any other target has to pass mayWriteOver.
    if (!edit_.fileUnnamed && sameFile(*chosen, edit_.currentFile)) {
        switch (resolveChangedFile(true)) {
            case OwnFileStep::Write:
                break;
            case OwnFileStep::Handled:
                // The file was reloaded or the text was saved under another name, so nothing
                // remains to be written here.
                return SavePromptResult::TextSafe;
            case OwnFileStep::Stop:
                return SavePromptResult::Cancelled;
        }
    } else if (!mayWriteOver(*chosen, request.title)) {
        return SavePromptResult::NoNameChosen;
    }
    const EditState before = edit_;
    edit_.currentFile = *chosen;
    edit_.workDir = folderOf(edit_.currentFile);
    if (!writeDocument()) {
        // The text was not saved: the command that asked must not discard it.
        edit_ = before;
        return SavePromptResult::SaveFailed;
    }
    edit_.fileUnnamed = false;
    autosave_.remove();  // the text is in the file the user chose
    updateFileMenu();
    return SavePromptResult::TextSafe;
}

// Cancelling leaves edit_ alone. A choice changes the name and folder before anything is written,
// which is why saveAs copies edit_ first.
bool DocumentSession::chooseDocumentName(const QString& title) {
    FileDialogRequest request;
    request.kind =
        title == QLatin1String("FILE OPEN") ? FileDialogRequest::Open : FileDialogRequest::Save;
    request.title = title;
    request.startDir = edit_.workDir;
    request.fileName = dialogFileName_;
    request.filter = QCoreApplication::translate("tavilkora::DocumentSession", "File (*.txt)");
    const std::optional<QString> chosen = dialogs_.chooseFile(request);
    if (!chosen) return false;
    dialogFileName_ = *chosen;
    edit_.currentFile = *chosen;
    edit_.workDir = folderOf(edit_.currentFile);
    showCaption();
    return true;
}

void DocumentSession::newDocument() {
    if (maybeSave() != SavePromptResult::TextSafe) return;
    autosave_.remove();  // the text was saved or the user chose to let it go
    input_.setText(QString());
    window_.outputPane()->clear();
    edit_.fileUnnamed = true;
    // This must follow the emptying of the pane, so that the empty text becomes the one edits are
    // compared with.
    textIsSaved();
    edit_.currentFile = kUnnamed;
    setForeignForm({});
    window_.showInputPane();
    window_.inputPane()->setFocus();
    showCaption();
    updateFileMenu();
}

void DocumentSession::setForeignForm(const QString& form) {
    foreignForm_ = form;
    // The note contains the current file's name, so edit_.currentFile has to be set before a form
    // is recorded.
    window_.showFileNote(form.isEmpty() ? QString()
                                        : QCoreApplication::translate(
                                              "tavilkora::DocumentSession",
                                              "%1 is %2. Save writes it in Tavilkora's form (a "
                                              "settings line, CR LF, Windows-1252 or UTF-8).")
                                              .arg(QFileInfo(edit_.currentFile).fileName(), form));
}

DocumentSession::OwnFileStep DocumentSession::agreeToEditorsForm() {
    // An empty form means that the file is already in the editor's own form. writeDocument empties
    // it after a successful write, so the question comes up only until then.
    if (foreignForm_.isEmpty()) return OwnFileStep::Write;
    const YesNoCancel answer = dialogs_.askYesNoCancel(
        QCoreApplication::translate(
            "tavilkora::DocumentSession",
            "%1 is %2.\r\n\r\nSaving writes it in Tavilkora's own form: a settings line first, "
            "CR LF line ends and Windows-1252 (UTF-8 where the text needs it). Other programs "
            "may read it differently afterwards.\r\n\r\nYes writes it in that form, No saves it "
            "under a new name instead, Cancel saves nothing.")
            .arg(edit_.currentFile, foreignForm_),
        QCoreApplication::translate("tavilkora::DocumentSession", "Save File"));
    switch (answer) {
        case YesNoCancel::Yes:
            // The form is not cleared here: if the write now fails, the next save has to ask
            // again.
            return OwnFileStep::Write;
        case YesNoCancel::No:
            return saveAs() ? OwnFileStep::Handled : OwnFileStep::Stop;
        case YesNoCancel::Cancel:
            break;
    }
    return OwnFileStep::Stop;
}

void DocumentSession::open() {
    // The present text is settled before the file dialog appears, and anything short of TextSafe
    // ends the command.
    if (maybeSave() != SavePromptResult::TextSafe) return;
    FileDialogRequest request;
    request.kind = FileDialogRequest::Open;
    request.title = QCoreApplication::translate("tavilkora::DocumentSession", "Open File");
    request.startDir = edit_.workDir;
    request.filter = QCoreApplication::translate("tavilkora::DocumentSession", "File (*.txt)");
    dialogFileName_.clear();
    const std::optional<QString> chosen = dialogs_.chooseFile(request);
    if (!chosen) return;
    openFile(*chosen);
}

// Replaces the pane's text without asking, so the caller must have settled the old text first, as
// open() does through maybeSave.
void DocumentSession::openFile(const QString& path) {
    dialogFileName_ = path;
    const EditState before = edit_;
    edit_.currentFile = path;
    edit_.workDir = folderOf(edit_.currentFile);
    showCaption();
    QString failure;
    if (!loadDocument(failure)) {
        // Keep naming the document that is still in the pane, so a later Save cannot write it
        // over the file that failed to load.
        edit_ = before;
        showCaption();
        updateFileMenu();
        dialogs_.message(failure, kTitle);
        return;
    }
    // Comes only after a successful load, so a file that cannot be opened does not enter the
    // history.
    rememberInHistory();
    edit_.fileUnnamed = false;
    // If the text was romanised on loading, the romanised form becomes the comparison text, so the
    // document counts as unchanged until it is edited.
    textIsSaved();
    autosave_.remove();  // the untitled text it replaced was saved or let go
    updateFileMenu();
}

bool DocumentSession::save() {
    // Keeps checkFileOnDisk from putting up a second question while one of the boxes below is
    // open.
    const FlagWhile asking(asking_);
    if (!edit_.fileUnnamed) {
        // A change by another program is settled first, since a reload or a Save As makes the
        // question about the file's form needless. Only Write carries on to the saving below.
        OwnFileStep step = resolveChangedFile(true);
        if (step == OwnFileStep::Write) step = agreeToEditorsForm();
        if (step == OwnFileStep::Handled) return true;
        if (step == OwnFileStep::Stop) return false;
    }
    window_.setWaitVisible(true);
    // An untitled document is only copied aside: the copy is no file the user chose.
    const bool saved = edit_.fileUnnamed ? autosave() : writeDocument();
    // For an untitled document textModified stays true even after a successful copy, so leaving it
    // still brings up the save prompt.
    if (saved && !edit_.fileUnnamed) {
        textIsSaved();
        autosave_.remove();  // the file holds the text now
    }
    updateFileMenu();
    window_.setWaitVisible(false);
    return saved;
}

bool DocumentSession::saveAs() {
    const FlagWhile asking(asking_);
    const EditState before = edit_;
    if (!chooseDocumentName(QStringLiteral("FOR SAVE"))) return false;  // cancelled
    // An untitled document has no file of its own, so its target always takes the replace check.
    if (!before.fileUnnamed && sameFile(edit_.currentFile, before.currentFile)) {
        switch (resolveChangedFile(true)) {
            case OwnFileStep::Write:
                break;
            case OwnFileStep::Handled:
                // The nested reload or Save As has already brought edit_ up to date, so the
                // earlier copy must not be put back.
                return true;
            case OwnFileStep::Stop:
                // Nothing was written, so the document gets its former name back; otherwise the
                // next save would go to the file just chosen.
                edit_ = before;
                showCaption();
                return false;
        }
    } else if (!mayWriteOver(
                   edit_.currentFile,
                   QCoreApplication::translate("tavilkora::DocumentSession", "Save File As"))) {
        edit_ = before;
        showCaption();
        return false;
    }
    window_.setWaitVisible(true);
    const bool saved = writeDocument();
    if (saved) {
        rememberInHistory();
        edit_.fileUnnamed = false;
        textIsSaved();
        autosave_.remove();
    } else {
        edit_ = before;
        showCaption();
    }
    updateFileMenu();
    window_.setWaitVisible(false);
    return saved;
}

bool DocumentSession::mayWriteOver(const QString& path, const QString& title) {
    // Checked before the replace question, so the user cannot agree to overwrite one of these
    // files.
    if (isProgramFile(path, dataFolder_)) {
        dialogs_.message(
            QCoreApplication::translate("tavilkora::DocumentSession",
                                        "Cannot save %1: it is one of Tavilkora's own files")
                .arg(path),
            kTitle);
        return false;
    }
    // A folder or a device is not replaced: writing there fails or goes into the device.
    if (!QFileInfo(path).isFile()) return true;
    return dialogs_.askReplace(
        QCoreApplication::translate("tavilkora::DocumentSession",
                                    "%1 already exists.\r\nDo you want to replace it?")
            .arg(QFileInfo(path).fileName()),
        title);
}

ChangedFileAnswer DocumentSession::askChangedFile(bool offerCancel) {
    return dialogs_.askChangedFile(
        QCoreApplication::translate(
            "tavilkora::DocumentSession",
            "%1 was changed by another program since Tavilkora opened or saved it.\r\n\r\n"
            "Reload shows the file as it is now and drops the changes made here. Overwrite "
            "saves the text here over the other program's changes. Save As keeps both.")
            .arg(edit_.currentFile),
        QCoreApplication::translate("tavilkora::DocumentSession", "File Changed"), offerCancel);
}

// Write lets the caller go on to save. Handled means that a reload or a Save As has settled the
// matter, so the caller must not write. Stop means that nothing was saved and the command ends.
DocumentSession::OwnFileStep DocumentSession::resolveChangedFile(bool offerCancel) {
    // A file deleted meanwhile is simply written again.
    if (diskChange(edit_.currentFile, onDisk_) != DiskChange::Changed) return OwnFileStep::Write;
    // The focus check that follows the box need not ask about this change again.
    askedAbout_ = stampOf(edit_.currentFile, {});
    switch (askChangedFile(offerCancel)) {
        case ChangedFileAnswer::Reload:
            return reload() ? OwnFileStep::Handled : OwnFileStep::Stop;
        case ChangedFileAnswer::Overwrite:
            return OwnFileStep::Write;
        case ChangedFileAnswer::SaveAs:
            return saveAs() ? OwnFileStep::Handled : OwnFileStep::Stop;
        case ChangedFileAnswer::Cancel:
            break;
    }
    return OwnFileStep::Stop;
}

bool DocumentSession::reload() {
    QString failure;
    // A failed load leaves the pane's text and its modified state alone, so the user's edits are
    // still there.
    if (!loadDocument(failure)) {
        dialogs_.message(failure, kTitle);
        return false;
    }
    textIsSaved();
    updateFileMenu();
    return true;
}

// Skipped while a question is open, and for an untitled document, which has no file to compare
// with. Its own guard keeps the check from starting again while its box is up.
void DocumentSession::checkFileOnDisk() {
    if (asking_ || edit_.fileUnnamed) return;
    const FlagWhile asking(asking_);
    switch (diskChange(edit_.currentFile, onDisk_)) {
        case DiskChange::Unchanged:
            return;
        case DiskChange::Missing:
            // The text here is the only copy left: leaving asks to save it.
            if (!edit_.textModified) setModified(true);
            return;
        case DiskChange::Changed:
            break;
    }
    // One question for each change: after "decide later" the next save asks again.
    const FileStamp now = stampOf(edit_.currentFile, {});
    // Equal metadata means that the user was already asked about this very state of the file.
    // Another write by the other program changes it and brings a new question.
    if (sameStat(now, askedAbout_)) return;
    askedAbout_ = now;
    switch (askChangedFile(false)) {
        case ChangedFileAnswer::Reload:
            reload();
            return;
        case ChangedFileAnswer::Overwrite:
            // A failed write leaves the document modified, so its text is still guarded by the
            // save prompt.
            if (writeDocument()) setModified(false);
            return;
        case ChangedFileAnswer::SaveAs:
            saveAs();
            return;
        case ChangedFileAnswer::Cancel:
            return;
    }
}

void DocumentSession::openRecentFile(int index) {
    // The range is tested first because the last condition indexes the entries.
    if (index < 0 || index >= kHistorySize || !recent_.entries[index].visible) return;
    if (maybeSave() != SavePromptResult::TextSafe) return;
    // Moving the entry reorders the list before the file is known to load, so both the list and
    // edit_ are copied for the way back.
    const RecentFiles recentBefore = recent_;
    const EditState before = edit_;
    moveHistoryToTop(recent_, index);
    syncHistoryMenu();
    // After the move the chosen file stands at position 0, whatever `index` was.
    edit_.currentFile = recent_.entries[0].caption;
    // A caption without a slash names no folder, so the working folder stays as it is.
    if (edit_.currentFile.contains(QLatin1Char('/'))) edit_.workDir = folderOf(edit_.currentFile);
    showCaption();
    QString failure;
    if (!loadDocument(failure)) {
        recent_ = recentBefore;
        syncHistoryMenu();
        edit_ = before;
        showCaption();
        updateFileMenu();
        dialogs_.message(failure, kTitle);
        return;
    }
    edit_.fileUnnamed = false;
    textIsSaved();
    autosave_.remove();
    updateFileMenu();
}

// True forces the changed state until the next textIsSaved, whatever the text holds. False takes
// the present text as the saved one.
void DocumentSession::setModified(bool modified) {
    if (modified) {
        edit_.textModified = true;
        modifiedAnyway_ = true;
    } else {
        textIsSaved();
    }
    updateFileMenu();
}

void DocumentSession::textIsSaved() {
    edit_.textModified = false;
    modifiedAnyway_ = false;
    // Taken from the widget rather than from input_.text(), because holdsSavedText compares with
    // the widget's text and both must have the same form.
    savedText_ = input_.widget()->toPlainText();
    savedCharacterCount_ = input_.widget()->document()->characterCount();
}

bool DocumentSession::holdsSavedText() const {
    // The count is at hand at once; the texts are compared only when it agrees.
    const QTextDocument* document = input_.widget()->document();
    // QTextDocument counts the closing paragraph separator too: "abc" is saved with a count of 4,
    // and typing one more letter gives 5, so the answer is false without building the text.
    // Replacing a letter keeps the count at 4, and then the comparison of the texts decides.
    return document->characterCount() == savedCharacterCount_ &&
           input_.widget()->toPlainText() == savedText_;
}

}  // namespace tavilkora
