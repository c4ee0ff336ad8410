#pragma once

#include <QString>
#include <QTimer>
#include <optional>

#include "dialogs/dialogs.h"
#include "shell/document_file.h"
#include "shell/shell_state.h"

namespace tavilkora {

class AutosaveStore;
class Dialogs;
class InputPane;
class MainWindow;
struct LeftAutosave;

// What the document commands need of the editor around them.
class DocumentHost {
  public:
    virtual ~DocumentHost() = default;
    // The settings line a save writes.
    virtual DocumentSettings documentSettings() const = 0;
    // A document was loaded: its settings take effect (its text is in the input pane already).
    virtual void documentLoaded(const DocumentSettings& settings) = 0;
    // The Indic script ("Gujarati", "Devanagari", ...) most of `text` is written in, when a table
    // can turn it into romanised text; empty otherwise.
    virtual QString romanisableScriptOf(const QString& /*text*/) const { return {}; }
    // `text` as the romanised text of a table of its script, which becomes the selected table;
    // none when it cannot be romanised.
    virtual std::optional<QString> romanised(const QString& /*text*/) { return std::nullopt; }
};

// What became of the text at the save prompt.
enum class SavePromptResult {
    TextSafe,      // not modified, saved, or given up at the user's word: the command goes on
    Cancelled,     // the user cancelled the question: the command ends with nothing changed
    NoNameChosen,  // Yes, then the file dialog was cancelled: nothing was saved
    SaveFailed,    // the save failed and the user has been told why: nothing changed
};

// The open document: New, Open, Save, Save As, the recent files of the File menu and the save
// prompt before a modified text is discarded. Keeps the window's caption and the File menu in
// step with it. A document without a name is saved to `autosave` instead, never to the current
// folder. The document dialogs first open in `startFolder`; the program's own files in
// `dataFolder` are never written over. A save onto the document's file that another program
// changed since asks first whether to reload, overwrite or save under another name.
class DocumentSession {
  public:
    DocumentSession(QString startFolder, MainWindow& window, InputPane& input, Dialogs& dialogs,
                    DocumentHost& host, AutosaveStore& autosave, QString dataFolder);

    // Startup: the recent files kept in `historyPath`, then an unnamed, unmodified document in
    // the application folder.
    void readRecentFiles(const QString& historyPath);
    void startUntitled();
    // Startup, once the window shows: offers the autosaves of editors that did not end cleanly,
    // newest first, until the user takes one; it opens untitled and modified. One declined is
    // deleted; the others wait for a later start.
    void offerLeftAutosaves();

    void newDocument();
    void open();
    // Opens the document at `path` as Open does once a file is chosen; a file that cannot be
    // loaded is reported and leaves the document as it was.
    void openFile(const QString& path);
    // Saves under the current name; false, with the user told why, when it was not saved. A
    // document without a name goes to its autosave file and stays unnamed and modified.
    bool save();
    // Asks for a name and saves there, asking before replacing another file; false when it was
    // not saved.
    bool saveAs();
    void openRecentFile(int index);

    // Asks whether to save a modified text (Yes, No, Cancel) and saves it when the user says so.
    SavePromptResult maybeSave();

    // The window got the focus back: when another program changed the document's file, asks
    // whether to reload it, overwrite it or save under another name, once for each change. A
    // file deleted meanwhile is not asked about; the text becomes modified, so that leaving
    // asks to save it.
    void checkFileOnDisk();

    // The input pane's text changed: the autosave follows after a pause in the typing.
    void onInputChanged();
    // Copies a changed document, named or not, to its autosave when it changed since the last
    // copy; what stops it is said once in the status bar, never in a box that interrupts typing.
    void autosaveNow();
    // The pause after the last change before autosaveNow() runs.
    QTimer& autosaveTimer() { return autosaveTimer_; }
    static constexpr int kAutosavePauseMs = 2500;
    // Marks the text as changed since the last save, or not, with the File menu to match.
    void setModified(bool modified);

    const EditState& state() const { return edit_; }
    EditState& state() { return edit_; }
    const RecentFiles& recentFiles() const { return recent_; }
    // The name the document dialogs propose next.
    const QString& dialogFileName() const { return dialogFileName_; }

  private:
    // What a save onto the document's own file does after the changed-file question.
    enum class OwnFileStep {
        Write,    // the file is as it was read or written, or the user said overwrite
        Handled,  // reloaded, or saved under another name: nothing is left to write
        Stop,     // cancelled, or the other way failed: nothing was saved
    };
    OwnFileStep resolveChangedFile(bool offerCancel);
    ChangedFileAnswer askChangedFile(bool offerCancel);
    // Before writing to `path`, a file other than the document's own: false, with the user told
    // why, when it is one of the program's files, or when it exists and the user would not
    // replace it.
    bool mayWriteOver(const QString& path, const QString& title);
    // Reads the document's file again into the pane; false, with the user told why, when it
    // could not be read.
    bool reload();
    // The open file is not in the editor's own form: `form` says what it is ("a UTF-8 file with
    // LF line ends"), and the window's note what Save will write; empty when it is.
    void setForeignForm(const QString& form);
    // Before the first save onto a file in another form: asks whether to write it in the
    // editor's form (Write), under another name (Handled by Save As), or not at all (Stop).
    OwnFileStep agreeToEditorsForm();
    bool writeDocument();
    bool autosave();
    // Says `note` in the status bar unless it was the last thing the autosave said there.
    void noteAutosave(const QString& note);
    // The input text in the document files' 8-bit set; nothing, with the user told why, when a
    // character has no place in it.
    std::optional<QByteArray> encodedText();
    // Reads the document named by the current file into the pane; false, with the message for
    // the user in `failure`, when nothing was loaded.
    bool loadDocument(QString& failure);
    void showDocument(const LoadedDocument& doc);
    // The opened text is in Unicode letters of a script a table writes: asks whether to open it
    // as that table's romanised text instead, and does so; true when it did.
    bool offerRomanised();
    // Asks whether to take the left autosave `left` (whose file holds `doc`); true when it was
    // taken.
    bool offerLeftAutosave(const LeftAutosave& left, const LoadedDocument& doc);
    // The text in the input pane is the one last read or written: it is unchanged from here.
    void textIsSaved();
    // Whether the input pane holds that text again.
    bool holdsSavedText() const;
    bool chooseDocumentName(const QString& title);
    void showCaption();
    void updateFileMenu();
    void syncHistoryMenu();
    void rememberInHistory();

    const QString startFolder_;
    const QString dataFolder_;
    // The input pane's text when it was last read or written, to know when edits undo back to
    // it; and whether the document counts as changed whatever the text holds (a recovered text,
    // a file deleted meanwhile).
    QString savedText_;
    int savedCharacterCount_ = 1;
    bool modifiedAnyway_ = false;
    MainWindow& window_;
    InputPane& input_;
    Dialogs& dialogs_;
    DocumentHost& host_;
    AutosaveStore& autosave_;
    QString historyPath_;
    EditState edit_;
    RecentFiles recent_;
    QString dialogFileName_;  // the document dialogs keep the name of their last use
    QTimer autosaveTimer_;
    bool autosavePending_ = false;  // the text changed since its last copy
    QString autosaveNote_;          // what the autosave last said in the status bar
    FileStamp onDisk_;              // the document's file as last read or written here
    FileStamp askedAbout_;          // the changed file the focus check last asked about
    bool asking_ = false;           // a save or the focus check is under way
    QString foreignForm_;           // what the open file is, when not in the editor's form
};

}  // namespace tavilkora
