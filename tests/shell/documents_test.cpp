/*
 * Drives a started editor through its actions, typed keys and close box, and checks what becomes
 * of the text, the document state, the window and the files on disk. A test queues the answers to
 * dialogs before it triggers the command that asks, then reads back the recorded questions,
 * messages and file requests. Documents go in the work folder and the history in hist.txt in the
 * editor's own folder, so an empty listing of the work folder proves that no document was written
 * there. Parameterised suites cover a cancelled save prompt, files in foreign forms, characters
 * beyond the 8-bit set and saves that fail.
 */
#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTest>

#include "shell/main_window.h"
#include "tests/shell/shell_test_support.h"
#include "tests/shell/window_parts.h"

namespace tavilkora::testing {
namespace {

// What the editor writes for the fixture table, whose description begins "Gujarati".
const QByteArray kDefaultLine = "7,9,0.75,0.25,1,0.5,0.5,16,Gujarati,0,\r\n";

// Each test begins with a started editor that holds an unnamed document. Tests that need a history
// at startup write hist.txt, then reset the editor and start it again.
class DocumentsTest : public EditorTest {
  protected:
    void SetUp() override {
        EditorTest::SetUp();
        ASSERT_TRUE(start());
    }
    // Sends key events to the input pane, so the text arrives as a user's typing does: it marks
    // the document modified and can be undone.
    void type(const QString& text) { QTest::keyClicks(app->window().inputPane(), text); }
    bool saveEnabled() const { return part<QAction>(app->window(), "saveAction")->isEnabled(); }
    bool saveAsEnabled() const { return part<QAction>(app->window(), "saveAsAction")->isEnabled(); }
    QString docPath(const QString& name) const { return workPath(name); }
};

TEST_F(DocumentsTest, EditStateFollowsTypingSavingAndNew) {
    type(QStringLiteral("k"));
    EXPECT_TRUE(app->documents().state().textModified);
    // Save needs both a name and a change. Here there is a change but no name, so only Save As is
    // offered.
    EXPECT_FALSE(saveEnabled());
    EXPECT_TRUE(saveAsEnabled());

    dialogs.files.push_back(docPath(QStringLiteral("one.txt")));
    part<QAction>(app->window(), "saveAsAction")->trigger();
    EXPECT_FALSE(app->documents().state().fileUnnamed);
    EXPECT_FALSE(app->documents().state().textModified);
    // Now there is a name but no change, so Save stays off until the next key.
    EXPECT_FALSE(saveEnabled());
    EXPECT_TRUE(saveAsEnabled());
    EXPECT_EQ(app->window().windowTitle(), captionFor(docPath(QStringLiteral("one.txt"))));

    type(QStringLiteral("a"));
    EXPECT_TRUE(saveEnabled());
    part<QAction>(app->window(), "saveAction")->trigger();
    EXPECT_FALSE(saveEnabled());
    // The second save replaces the whole file: "k" from Save As and "a" typed after it, with no
    // line end added.
    EXPECT_EQ(readFile(docPath(QStringLiteral("one.txt"))), kDefaultLine + "ka");

    part<QAction>(app->window(), "newAction")->trigger();  // clean: no question
    EXPECT_TRUE(dialogs.questions.empty());
    EXPECT_EQ(app->documents().state().currentFile, QStringLiteral("unnamed"));
    EXPECT_TRUE(app->documents().state().fileUnnamed);
    EXPECT_FALSE(app->documents().state().textModified);
    EXPECT_TRUE(app->inputText().isEmpty());
    // With the pane empty and the document unnamed, Save As goes off as well.
    EXPECT_FALSE(saveAsEnabled());
    EXPECT_EQ(app->documents().state().workDir, work.path());  // New leaves the folder alone
}

// New clears the pane and sets up a fresh document, and neither step may count as an edit.
TEST_F(DocumentsTest, NewOnAnEmptyPaneStaysClean) {
    part<QAction>(app->window(), "newAction")->trigger();
    EXPECT_FALSE(app->documents().state().textModified);
}

TEST_F(DocumentsTest, NewPageDoesNothing) {
    // Some text is needed here, so that a page break put in or a pane cleared by the action would
    // show.
    type(QStringLiteral("abc"));
    const QString before = app->inputText();
    part<QAction>(app->window(), "newPageAction")->trigger();
    EXPECT_EQ(app->inputText(), before);
    EXPECT_TRUE(dialogs.messages.empty());
}

// The save prompt before New.
TEST_F(DocumentsTest, SavePromptNoDiscardsWithoutWriting) {
    type(QStringLiteral("text"));
    dialogs.yesNoCancel.push_back(YesNoCancel::No);
    part<QAction>(app->window(), "newAction")->trigger();
    ASSERT_EQ(dialogs.questions.size(), 1u);
    EXPECT_EQ(dialogs.questions[0].text, QStringLiteral("Text modified. Want to save"));
    EXPECT_EQ(dialogs.questions[0].title, QStringLiteral("Save"));
    // No drops the text at once, without a detour through the name dialog.
    EXPECT_TRUE(dialogs.fileRequests.empty());
    EXPECT_TRUE(app->inputText().isEmpty());
    EXPECT_EQ(QDir(work.path()).entryList(QDir::Files), QStringList{});
}

TEST_F(DocumentsTest, SavePromptCancelledKeepsTheText) {
    type(QStringLiteral("text"));
    dialogs.yesNoCancel.push_back(YesNoCancel::Yes);
    // An empty optional stands for a file dialog closed without a choice.
    dialogs.files.push_back(std::nullopt);
    part<QAction>(app->window(), "newAction")->trigger();
    ASSERT_EQ(dialogs.fileRequests.size(), 1u);
    const FileDialogRequest& r = dialogs.fileRequests[0];
    EXPECT_EQ(r.kind, FileDialogRequest::Save);
    EXPECT_EQ(r.title, QStringLiteral("Save File"));
    // Nothing has been opened or saved yet, so the dialog starts in the editor's own folder and
    // not in the work folder.
    EXPECT_EQ(r.startDir, folder.root());
    EXPECT_EQ(r.fileName, QString());  // unnamed: empty
    EXPECT_EQ(r.filter, QStringLiteral("File (*.txt)"));
    // Yes was a request to keep the text, so giving up on the name has to end New before the pane
    // is cleared.
    EXPECT_EQ(app->inputText(), QStringLiteral("text"));
    EXPECT_TRUE(app->documents().state().textModified);
}

TEST_F(DocumentsTest, SavePromptYesSavesUnderTheChosenName) {
    type(QStringLiteral("text"));
    dialogs.yesNoCancel.push_back(YesNoCancel::Yes);
    dialogs.files.push_back(docPath(QStringLiteral("kept.txt")));
    part<QAction>(app->window(), "newAction")->trigger();
    EXPECT_EQ(readFile(docPath(QStringLiteral("kept.txt"))), kDefaultLine + "text");
    EXPECT_TRUE(app->inputText().isEmpty());
    // New goes on once the save has succeeded, so the chosen name belongs to the written file only
    // and the fresh document is unnamed again.
    EXPECT_EQ(app->documents().state().currentFile, QStringLiteral("unnamed"));
}

TEST_F(DocumentsTest, SavePromptWhoseSaveFailsKeepsTheText) {
    type(QStringLiteral("text"));
    dialogs.yesNoCancel.push_back(YesNoCancel::Yes);
    // The folder "gone" is never created, so the save fails after a name has been chosen.
    dialogs.files.push_back(docPath(QStringLiteral("gone/kept.txt")));
    part<QAction>(app->window(), "newAction")->trigger();
    EXPECT_EQ(dialogs.messageTexts(), QStringList{"No such directory"});
    EXPECT_EQ(app->inputText(), QStringLiteral("text"));
    // A name that could not be written is not taken over. The document stays unnamed and modified,
    // as it was before the prompt.
    EXPECT_EQ(app->documents().state().currentFile, QStringLiteral("unnamed"));
    EXPECT_TRUE(app->documents().state().textModified);
}

TEST_F(DocumentsTest, ExitOrCloseWithTheNameDialogCancelledAfterYesKeepsTheText) {
    // The user asked for the text to be kept: giving up on its name must not lose it.
    type(QStringLiteral("text"));
    // The first round leaves by Exit, the second by the close box. One editor serves both, so the
    // second round also shows that the first left the document modified and the window usable.
    // Each round queues its own two answers.
    for (int closeBox = 0; closeBox < 2; ++closeBox) {
        dialogs.yesNoCancel.push_back(YesNoCancel::Yes);
        dialogs.files.push_back(std::nullopt);
        if (closeBox)
            EXPECT_FALSE(app->window().close());
        else
            part<QAction>(app->window(), "exitAction")->trigger();
        EXPECT_FALSE(ended);
        EXPECT_EQ(app->inputText(), QStringLiteral("text"));
        EXPECT_TRUE(app->documents().state().textModified);
    }
    EXPECT_EQ(QDir(work.path()).entryList(QDir::Files), QStringList{});
}

TEST_F(DocumentsTest, ExitOfACleanDocumentAsksNothing) {
    part<QAction>(app->window(), "exitAction")->trigger();
    EXPECT_TRUE(ended);
    EXPECT_TRUE(dialogs.questions.empty());
}

TEST_F(DocumentsTest, CloseBoxAsksTheSavePromptToo) {
    type(QStringLiteral("text"));
    dialogs.yesNoCancel.push_back(YesNoCancel::Yes);
    dialogs.files.push_back(docPath(QStringLiteral("closing.txt")));
    // close() returns whether the window accepted the close, so true here means that the prompt
    // was answered and the save went through.
    EXPECT_TRUE(app->window().close());
    EXPECT_EQ(dialogs.questions.size(), 1u);
    EXPECT_EQ(readFile(docPath(QStringLiteral("closing.txt"))), kDefaultLine + "text");
}

TEST_F(DocumentsTest, CloseBoxStaysOpenWhenTheSaveFails) {
    type(QStringLiteral("text"));
    dialogs.yesNoCancel.push_back(YesNoCancel::Yes);
    dialogs.files.push_back(docPath(QStringLiteral("gone/closing.txt")));
    // The window must refuse to close, since the text now exists nowhere but in the pane.
    EXPECT_FALSE(app->window().close());
    EXPECT_EQ(app->inputText(), QStringLiteral("text"));
}

// Cancel at the save prompt ends the command with nothing changed, whichever command asked.
enum class PromptPath { New, Open, RecentFile, Exit, CloseBox };

// Supplies the test name suffix as well as the failure printout. A new enumerator needs a case
// here and a value in the instantiation below; without the case its name would be empty, which
// GoogleTest does not accept as a parameter name.
const char* pathName(PromptPath path) {
    switch (path) {
        case PromptPath::New:
            return "New";
        case PromptPath::Open:
            return "Open";
        case PromptPath::RecentFile:
            return "RecentFile";
        case PromptPath::Exit:
            return "Exit";
        case PromptPath::CloseBox:
            return "CloseBox";
    }
    return "";
}
// GoogleTest finds this overload through the argument's namespace and prints the name in failure
// messages in place of the raw value.
void PrintTo(PromptPath path, std::ostream* os) {
    *os << pathName(path);
}

class SavePromptCancel : public DocumentsTest, public ::testing::WithParamInterface<PromptPath> {};

// Sets up one state that all five commands would disturb, cancels at the prompt, then compares
// everything a command could have touched: text, name, title, menu, history, file and window.
TEST_P(SavePromptCancel, EndsTheCommandWithNothingChanged) {
    // A named document, modified, with another file in the recent files.
    const QString other = docPath(QStringLiteral("other.txt"));
    const QString doc = docPath(QStringLiteral("doc.txt"));
    writeFile(other, kDefaultLine + "other");
    writeFile(doc, kDefaultLine + "old ");
    // The order matters: doc is opened last, so it is the current document and heads the recent
    // files, with other behind it at index 1.
    for (const QString& path : {other, doc}) {
        dialogs.files.push_back(path);
        part<QAction>(app->window(), "openAction")->trigger();
    }
    // Places the caret after the four characters of "old " with nothing selected, so that "new"
    // lands in front of the CR LF that Open added to the unfinished line.
    app->setSelection(4, 0);
    type(QStringLiteral("new"));
    ASSERT_EQ(app->inputText(), QStringLiteral("old new\r\n"));
    const QString caption = app->window().windowTitle();
    // Taken after both Opens have written their entries, so a later difference can only come from
    // the cancelled command.
    const QByteArray history = readFile(folder.path(QStringLiteral("hist.txt")));

    dialogs.yesNoCancel.push_back(YesNoCancel::Cancel);
    switch (GetParam()) {
        case PromptPath::New:
            part<QAction>(app->window(), "newAction")->trigger();
            break;
        case PromptPath::Open:
            // No path is queued for this Open: the save prompt comes before the file dialog, and
            // Cancel has to stop the command there.
            part<QAction>(app->window(), "openAction")->trigger();
            break;
        case PromptPath::RecentFile:
            // Index 1 is other. Index 0 is the document already open and would not show a switch.
            recentFileActions(app->window())[1]->trigger();
            break;
        case PromptPath::Exit:
            part<QAction>(app->window(), "exitAction")->trigger();
            break;
        case PromptPath::CloseBox:
            EXPECT_FALSE(app->window().close());
            break;
    }
    ASSERT_EQ(dialogs.questions.size(), 1u);
    EXPECT_EQ(dialogs.questions[0].text, QStringLiteral("Text modified. Want to save"));
    EXPECT_EQ(dialogs.questions[0].title, QStringLiteral("Save"));
    EXPECT_EQ(dialogs.fileRequests.size(), 2u);  // the two Opens above, no more
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_EQ(app->inputText(), QStringLiteral("old new\r\n"));
    EXPECT_EQ(app->documents().state().currentFile, doc);
    EXPECT_TRUE(app->documents().state().textModified);
    EXPECT_TRUE(saveEnabled());
    EXPECT_EQ(app->window().windowTitle(), caption);
    EXPECT_EQ(recentFileActions(app->window())[0]->text(), doc);
    EXPECT_EQ(recentFileActions(app->window())[1]->text(), other);
    EXPECT_EQ(readFile(folder.path(QStringLiteral("hist.txt"))), history);
    // The file still holds its four characters without a line end: neither the Open nor the
    // cancelled command wrote to it.
    EXPECT_EQ(readFile(doc), kDefaultLine + "old ");
    EXPECT_FALSE(ended);
    EXPECT_TRUE(app->window().isVisible());
    // The typing is still there to undo.
    part<QAction>(app->window(), "undoAction")->trigger();
    // One undo takes back all three letters and leaves the text as opened, which is the file's
    // "old " with the added CR LF.
    EXPECT_EQ(app->inputText(), QStringLiteral("old \r\n"));
}

// The last argument turns each value into a readable suffix, so a run can be filtered by a name
// such as Paths/SavePromptCancel.EndsTheCommandWithNothingChanged/RecentFile.
INSTANTIATE_TEST_SUITE_P(Paths, SavePromptCancel,
                         ::testing::Values(PromptPath::New, PromptPath::Open,
                                           PromptPath::RecentFile, PromptPath::Exit,
                                           PromptPath::CloseBox),
                         [](const auto& row) { return std::string(pathName(row.param)); });

TEST_F(DocumentsTest, CloseBoxWithNoClosesWithoutWriting) {
    type(QStringLiteral("text"));
    dialogs.yesNoCancel.push_back(YesNoCancel::No);
    EXPECT_TRUE(app->window().close());
    EXPECT_TRUE(dialogs.fileRequests.empty());
    EXPECT_EQ(QDir(work.path()).entryList(QDir::Files), QStringList{});
}

TEST_F(DocumentsTest, ExitWithNoEndsWithoutWriting) {
    type(QStringLiteral("text"));
    dialogs.yesNoCancel.push_back(YesNoCancel::No);
    part<QAction>(app->window(), "exitAction")->trigger();
    EXPECT_TRUE(ended);
    EXPECT_TRUE(dialogs.fileRequests.empty());
    EXPECT_EQ(QDir(work.path()).entryList(QDir::Files), QStringList{});
}

TEST_F(DocumentsTest, OpenLoadsTheDocumentAndRecordsIt) {
    const QString path = docPath(QStringLiteral("doc.txt"));
    // Every value differs from the default settings line, so a check below cannot pass on settings
    // left from before: the width is 8.5 and not 7, the top margin 2 and not 1, the font size 12
    // and not 16, and the last field 1 and not 0.
    writeFile(path, "8.5,11,1,0.5,2,0.25,0,12,English,1,\r\nab\r\ncd");
    dialogs.files.push_back(path);
    part<QAction>(app->window(), "openAction")->trigger();
    ASSERT_EQ(dialogs.fileRequests.size(), 1u);
    EXPECT_EQ(dialogs.fileRequests[0].title, QStringLiteral("Open File"));
    EXPECT_EQ(dialogs.fileRequests[0].kind, FileDialogRequest::Open);
    EXPECT_EQ(dialogs.fileRequests[0].startDir, folder.root());
    // The file stops after "cd" without a line end, and Open completes that line with CR LF.
    EXPECT_EQ(app->inputText(), QStringLiteral("ab\r\ncd\r\n"));
    EXPECT_EQ(app->documents().state().currentFile, path);
    EXPECT_EQ(app->documents().state().workDir, work.path());
    EXPECT_FALSE(app->documents().state().fileUnnamed);
    EXPECT_FALSE(app->documents().state().textModified);
    EXPECT_EQ(app->window().windowTitle(), captionFor(path));
    // Open puts the selection start and the search position at 1, not 0, whatever the length of
    // the text.
    EXPECT_EQ(app->selectionStart(), 1);
    EXPECT_EQ(app->search().findPos, 1);
    EXPECT_EQ(app->search().findLen, 1);
    EXPECT_EQ(app->formatter().state().pageParams.width, 8.5f);
    EXPECT_EQ(app->formatter().state().pageParams.top, 2.0f);
    EXPECT_EQ(app->formatter().state().fontSize, 12);
    EXPECT_TRUE(app->formatter().state().rightJustify);
    // The pane is 0.2 wider than the page of 8.5 set in the file. 8.7 times 1440 gives 12528,
    // which px() then converts just as the window does.
    EXPECT_EQ(app->window().outputPageWidth(), app->window().px(8.7 * 1440));
    // The controls stay as they were.
    EXPECT_FALSE(part<QCheckBox>(app->window(), "justifyCheck")->isChecked());
    // Open writes the history file at once, and it holds this one path because there was no
    // history before.
    EXPECT_EQ(readLines(folder.path(QStringLiteral("hist.txt"))), QStringList{path});
    EXPECT_TRUE(recentFileActions(app->window())[0]->isChecked());
    EXPECT_EQ(recentFileActions(app->window())[0]->text(), path);
}

TEST_F(DocumentsTest, OpenThatFailsRollsBackAndSaysSo) {
    type(QStringLiteral("mine"));
    dialogs.yesNoCancel.push_back(YesNoCancel::No);
    dialogs.files.push_back(docPath(QStringLiteral("missing.txt")));
    part<QAction>(app->window(), "openAction")->trigger();
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_TRUE(dialogs.messages[0].text.startsWith(QStringLiteral("Cannot open ")));
    EXPECT_EQ(app->documents().state().currentFile, QStringLiteral("unnamed"));
    // The missing file's path lies in the work folder, so a working folder still set to the
    // editor's own shows that the attempted path left no trace there.
    EXPECT_EQ(app->documents().state().workDir, folder.root());
    EXPECT_EQ(app->window().windowTitle(), captionFor(QStringLiteral("unnamed")));
    // The No answered only whether to save. The text may go once another document takes its place,
    // and a failed Open brings none.
    EXPECT_EQ(app->inputText(), QStringLiteral("mine"));
    EXPECT_TRUE(app->documents().state().textModified);
    EXPECT_FALSE(QFile::exists(folder.path(QStringLiteral("hist.txt"))));
}

TEST_F(DocumentsTest, SettingsLineRoundTripsThroughSaveAndOpen) {
    type(QStringLiteral("no line end"));
    const QString path = docPath(QStringLiteral("rt.txt"));
    dialogs.files.push_back(path);
    part<QAction>(app->window(), "saveAsAction")->trigger();
    const QByteArray first = readFile(path);
    EXPECT_EQ(first, kDefaultLine + "no line end");
    dialogs.files.push_back(path);
    part<QAction>(app->window(), "openAction")->trigger();
    // Open leaves the document unmodified, which turns the Save action off, so the save is called
    // directly.
    app->save();  // Save itself, as Refresh runs it
    const QByteArray second = readFile(path);
    EXPECT_EQ(second, kDefaultLine + "no line end\r\n");  // gains one line end
    dialogs.files.push_back(path);
    part<QAction>(app->window(), "openAction")->trigger();
    app->save();                        // Save itself, as Refresh runs it
    EXPECT_EQ(readFile(path), second);  // and then stays as it is
}

TEST_F(DocumentsTest, LfInsideALineSurvivesOpenAndSave) {
    const QString path = docPath(QStringLiteral("lf.txt"));
    // The other lines end in CR LF, so the file counts as being in the editor's form and its
    // single LF as a character of the text. A file with LF line ends throughout is converted
    // instead, as the LfOnly row below shows.
    writeFile(path, kDefaultLine + "ab\ncd\r\nef\r\n");
    dialogs.files.push_back(path);
    part<QAction>(app->window(), "openAction")->trigger();
    EXPECT_EQ(app->inputText(), QStringLiteral("ab\ncd\r\nef\r\n"));
    // The three blocks are "ab" and "cd" joined by the LF, then "ef", then the empty block after
    // the last CR LF.
    EXPECT_EQ(app->window().inputPane()->document()->blockCount(), 3);  // the LF is no line break
    app->save();  // Save itself, as Refresh runs it
    EXPECT_EQ(readFile(path), kDefaultLine + "ab\ncd\r\nef\r\n");
}

// A UTF-16 file with its byte order mark, as other programs write it.
QByteArray utf16File(const QString& text, bool littleEndian) {
    // The byte order mark is U+FEFF, which is stored as FF FE with the low byte first and as FE FF
    // with the high byte first.
    QByteArray out = littleEndian ? QByteArray("\xFF\xFE", 2) : QByteArray("\xFE\xFF", 2);
    // QString already holds UTF-16 units, so each one only needs splitting: U+0928 becomes 28 09
    // in little-endian order and 09 28 in big-endian. A character above U+FFFF would pass through
    // as its two surrogates.
    for (QChar c : text) {
        const char lo = static_cast<char>(c.unicode() & 0xFF);
        const char hi = static_cast<char>(c.unicode() >> 8);
        // The bytes go in one at a time, so the zero high byte of a Latin letter is kept and does
        // not end the string.
        out += littleEndian ? lo : hi;
        out += littleEndian ? hi : lo;
    }
    return out;
}

// One file in a form the editor does not write itself. The test opens the rewritten file again and
// expects the same text, so a row's written bytes must read back as its shown text.
struct ForeignDocumentCase {
    const char* name;
    // A QByteArray made from a plain literal stops at the first zero byte, which is why the UTF-16
    // rows build theirs with utf16File.
    QByteArray file;
    QString shown;       // the input pane after Open
    QByteArray written;  // the file after Refresh, which saves once the user agrees
    const char* form;    // what the note says the file is
    bool indic = false;  // in letters the fixture table writes: Open offers romanised text
};

class ForeignDocument : public DocumentsTest,
                        public ::testing::WithParamInterface<ForeignDocumentCase> {};

// Runs one file through three stages: open it and cancel the save, save it with consent, then open
// and refresh the result to see that it has settled.
TEST_P(ForeignDocument, KeepsEveryCharacterAndIsRewrittenOnlyOnceTheUserAgrees) {
    const QString path = docPath(QStringLiteral("foreign.txt"));
    writeFile(path, GetParam().file);
    dialogs.files.push_back(path);
    // The answer is queued only where Open asks. The Hindi row has no such offer, because the
    // fixture table is a Gujarati one.
    if (GetParam().indic) dialogs.yesNo.push_back(false);  // open it as it is
    part<QAction>(app->window(), "openAction")->trigger();
    EXPECT_EQ(app->inputText(), GetParam().shown);
    // No box on opening: a note in the window says what Save will write.
    EXPECT_TRUE(dialogs.messages.empty()) << dialogs.messageTexts().join('\n').toStdString();
    EXPECT_TRUE(app->window().fileNote().contains(QLatin1String(GetParam().form)))
        << app->window().fileNote().toStdString();

    // Refresh saves: the first save asks, and Cancel leaves the file as it was.
    dialogs.yesNoCancel.push_back(YesNoCancel::Cancel);
    part<QAction>(app->window(), "refreshBarAction")->trigger();
    EXPECT_EQ(readFile(path), GetParam().file);
    // Questions from Open and from the save land in one list, so an Indic row has the offer of
    // romanised text in front of the save question.
    ASSERT_EQ(dialogs.questions.size(), GetParam().indic ? 2u : 1u);
    EXPECT_TRUE(dialogs.questions.back().text.contains(QLatin1String(GetParam().form)));

    dialogs.yesNoCancel.push_back(YesNoCancel::Yes);
    part<QAction>(app->window(), "refreshBarAction")->trigger();
    EXPECT_EQ(readFile(path), GetParam().written);
    EXPECT_TRUE(app->window().fileNote().isEmpty());
    // And once more: the file now has the editor's own form, asks nothing and stays as it is.
    dialogs.files.push_back(path);
    if (GetParam().indic) dialogs.yesNo.push_back(false);
    part<QAction>(app->window(), "openAction")->trigger();
    EXPECT_EQ(app->inputText(), GetParam().shown);
    part<QAction>(app->window(), "refreshBarAction")->trigger();
    EXPECT_EQ(readFile(path), GetParam().written);
    // An Indic row has asked four times: the offer, the cancelled save, the agreed save and the
    // offer at the second Open. The others have asked only the two save questions. Either way the
    // last Refresh added none.
    EXPECT_EQ(dialogs.questions.size(), GetParam().indic ? 4u : 2u);
}

// Text that fits in 8 bits is saved with one byte per letter, so U+00E9 read from the marked UTF-8
// file is written as E9. One character beyond that, such as U+20B9 in Utf8Latin, turns the whole
// text to UTF-8, and there U+00E9 stays C3 A9. "ek, be" has a comma yet is kept as text and not
// read as settings. The literal in Utf8WithMark is split after the mark because the c of "caf" is
// a hex digit and would be drawn into the escape.
INSTANTIATE_TEST_SUITE_P(
    Files, ForeignDocument,
    ::testing::Values(
        ForeignDocumentCase{"LfOnly", "7,9,0.75,0.25,1,0.5,0.5,16,0,Gujarati\nline one namaste\n",
                            QStringLiteral("line one namaste\r\n"),
                            kDefaultLine + "line one namaste\r\n",
                            "a plain text file with LF line ends"},
        ForeignDocumentCase{"NoSettingsLine", "namaste\r\nkem chho\r\n",
                            QStringLiteral("namaste\r\nkem chho\r\n"),
                            kDefaultLine + "namaste\r\nkem chho\r\n", "no settings line"},
        ForeignDocumentCase{
            "NoSettingsLineLfOnly", "ek, be\ntraN\n", QStringLiteral("ek, be\r\ntraN\r\n"),
            kDefaultLine + "ek, be\r\ntraN\r\n", "LF line ends and no settings line"},
        ForeignDocumentCase{"CrOnly", "ek\rbe\r", QStringLiteral("ek\r\nbe\r\n"),
                            kDefaultLine + "ek\r\nbe\r\n", "CR line ends"},
        ForeignDocumentCase{
            "Utf8Latin", "caf\xC3\xA9 \xE2\x82\xB9 5 \xE2\x80\x94 \xF0\x9F\x98\x80\n",
            QStringLiteral("caf\u00e9 \u20b9 5 \u2014 \U0001F600\r\n"),
            kDefaultLine + "caf\xC3\xA9 \xE2\x82\xB9 5 \xE2\x80\x94 \xF0\x9F\x98\x80\r\n",
            "a UTF-8 file"},
        ForeignDocumentCase{"Utf8WithMark",
                            "\xEF\xBB\xBF"
                            "caf\xC3\xA9\r\n",
                            QStringLiteral("caf\u00e9\r\n"), kDefaultLine + "caf\xE9\r\n",
                            "UTF-8 with a byte order mark"},
        ForeignDocumentCase{"Utf8Gujarati", "\xE0\xAA\x86 \xE0\xAA\x97\xE0\xAA\xBE\xE0\xAA\xAE\n",
                            QStringLiteral("\u0a86 \u0a97\u0abe\u0aae\r\n"),
                            kDefaultLine + "\xE0\xAA\x86 \xE0\xAA\x97\xE0\xAA\xBE\xE0\xAA\xAE\r\n",
                            "a UTF-8 file", true},
        ForeignDocumentCase{
            "Utf16LeHindi",
            utf16File(QStringLiteral("\u0928\u092e\u0938\u094d\u0924\u0947\r\n"), true),
            QStringLiteral("\u0928\u092e\u0938\u094d\u0924\u0947\r\n"),
            kDefaultLine + QStringLiteral("\u0928\u092e\u0938\u094d\u0924\u0947\r\n").toUtf8(),
            "UTF-16 LE"},
        ForeignDocumentCase{"Utf16BeLatin", utf16File(QStringLiteral("na\u00efve\n"), false),
                            QStringLiteral("na\u00efve\r\n"), kDefaultLine + "na\xEFve\r\n",
                            "UTF-16 BE"}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(DocumentsTest, ADamagedUtf8FileIsRefusedWithWhereItBreaks) {
    const QString path = docPath(QStringLiteral("damaged.txt"));
    writeFile(path, "\xE0\xAA\x86\xE0\xAA\x97\r\nab \xE0\xAA\r\n");
    dialogs.files.push_back(path);
    part<QAction>(app->window(), "openAction")->trigger();
    EXPECT_EQ(
        dialogs.messageTexts(),
        QStringList{
            QStringLiteral("Cannot open %1: line 2, column 4: a broken UTF-8 sequence").arg(path)});
    EXPECT_EQ(app->documents().state().currentFile, QStringLiteral("unnamed"));
}

TEST_F(DocumentsTest, NoAnswersSaveAsAndLeavesTheForeignFileAsItWas) {
    const QString path = docPath(QStringLiteral("theirs.txt"));
    // LF line ends and no settings line make this a foreign file, so the first save will ask
    // before it rewrites it.
    writeFile(path, "ka\nki\n");
    dialogs.files.push_back(path);
    part<QAction>(app->window(), "openAction")->trigger();
    const QString copy = docPath(QStringLiteral("mine.txt"));
    // At this question No means to save under another name, so a path must follow. At the prompt
    // before New, No discards the text.
    dialogs.yesNoCancel.push_back(YesNoCancel::No);
    dialogs.files.push_back(copy);
    app->save();
    EXPECT_EQ(readFile(path), QByteArray("ka\nki\n"));
    EXPECT_EQ(readFile(copy), kDefaultLine + "ka\r\nki\r\n");
    // The editor carries on with the copy, so later saves go there. The note disappears because
    // the copy is in the editor's own form.
    EXPECT_EQ(app->documents().state().currentFile, copy);
    EXPECT_TRUE(app->window().fileNote().isEmpty());
}

TEST_F(DocumentsTest, AFileThatIsNotTextIsRefusedAndNothingChanges) {
    type(QStringLiteral("mine"));
    const QString path = docPath(QStringLiteral("program"));
    // The literal is split so that the E of "ELF" is not read as part of the hex escape. The
    // length of 17 (four bytes, three, three zeros and seven letters) is given because the string
    // would otherwise end at its first zero.
    writeFile(path, QByteArray("\x7f"
                               "ELF\x02\x01\x01\0\0\0namaste",
                               17));
    const QByteArray before = readFile(path);
    // Answers the save prompt for the typed text, which comes before the file is looked at.
    dialogs.yesNoCancel.push_back(YesNoCancel::No);
    dialogs.files.push_back(path);
    part<QAction>(app->window(), "openAction")->trigger();
    EXPECT_EQ(dialogs.messageTexts(),
              QStringList{path + QStringLiteral(" is not a text document")});
    EXPECT_EQ(app->inputText(), QStringLiteral("mine"));
    EXPECT_EQ(app->documents().state().currentFile, QStringLiteral("unnamed"));
    // Saves the unnamed document, not the program.
    part<QAction>(app->window(), "refreshBarAction")->trigger();
    EXPECT_EQ(readFile(path), before);
}

TEST_F(DocumentsTest, EightBitTextRoundTripsExactly) {
    QByteArray text;
    // Covers the 224 byte values from 20 to FF hex, and so leaves out CR and LF, which would break
    // the line. The run is not valid UTF-8, since 80 follows 7F without a lead byte, so it is read
    // as 8-bit text.
    for (int b = 0x20; b < 256; ++b) text += static_cast<char>(b);
    text += "\r\n";
    const QString path = docPath(QStringLiteral("bytes.txt"));
    writeFile(path, kDefaultLine + text);
    dialogs.files.push_back(path);
    part<QAction>(app->window(), "openAction")->trigger();
    app->save();  // Save itself, as Refresh runs it
    EXPECT_EQ(readFile(path), kDefaultLine + text);
}

struct BeyondEightBitCase {
    const char* name;
    QString typed;
};

class TextBeyondTheEightBitSet : public DocumentsTest,
                                 public ::testing::WithParamInterface<BeyondEightBitCase> {};

TEST_P(TextBeyondTheEightBitSet, IsSavedAsUtf8AndComesBackWhole) {
    const QString path = docPath(QStringLiteral("keep.txt"));
    // The file starts in the editor's own form, so a question or note later on could only come
    // from the inserted characters.
    writeFile(path, kDefaultLine + "old\r\n");
    dialogs.files.push_back(path);
    part<QAction>(app->window(), "openAction")->trigger();
    app->window().inputPane()->insertPlainText(GetParam().typed);
    // Read from the pane and not spelled out, so the comparison includes the old text wherever the
    // insertion landed.
    const QString text = app->inputText();
    part<QAction>(app->window(), "saveAction")->trigger();
    EXPECT_TRUE(dialogs.messages.empty()) << dialogs.messageTexts().join('\n').toStdString();
    EXPECT_EQ(readFile(path), kDefaultLine + text.toUtf8());
    EXPECT_FALSE(app->documents().state().textModified);
    dialogs.files.push_back(path);
    // Of the rows below only PastedGujarati contains U+0A95, and only there does Open make its
    // offer.
    if (text.contains(QChar(0x0a95))) dialogs.yesNo.push_back(false);  // open it as it is
    part<QAction>(app->window(), "openAction")->trigger();
    EXPECT_EQ(app->inputText(), text);
    EXPECT_TRUE(app->window().fileNote().isEmpty());  // the editor's own form: nothing to ask
}

// In the last row both letters fit in 8 bits, but written as the bytes C3 A9 they would be read
// back as the single letter U+00E9. The text therefore goes out as UTF-8, C3 83 C2 A9, and returns
// as two letters.
INSTANTIATE_TEST_SUITE_P(
    Characters, TextBeyondTheEightBitSet,
    ::testing::Values(
        BeyondEightBitCase{"PastedGujarati", QStringLiteral("\u0a95\u0a96")},
        BeyondEightBitCase{"RupeeDashEmoji", QStringLiteral("\u20b9 5 \u2014 \U0001F600")},
        // 8-bit letters that spell UTF-8 would read back as other letters.
        BeyondEightBitCase{"EightBitThatSpellsUtf8", QStringLiteral("caf\u00c3\u00a9")}),
    [](const auto& row) { return std::string(row.param.name); });

// One place that refuses the save, with the message it must produce. WORK is replaced in both
// strings when the test runs, because the scratch folder's path is not known before.
struct FailingSaveCase {
    const char* name;
    const char* target;   // WORK stands for the test's scratch folder
    const char* message;  // what the user is told
};

class FailingSave : public DocumentsTest, public ::testing::WithParamInterface<FailingSaveCase> {};

TEST_P(FailingSave, SaysWhyAndLeavesTheOldFile) {
    // The device is needed by one row as a target, and by every row for the check at the end.
    if (!isCharDevice("/dev/full")) GTEST_SKIP() << "no /dev/full here";
    const QString path = docPath(QStringLiteral("old.txt"));
    writeFile(path, kDefaultLine + "old\r\n");
    dialogs.files.push_back(path);
    part<QAction>(app->window(), "openAction")->trigger();
    // Makes the document modified, so that there is something to save and the flag can be seen to
    // survive the failure.
    type(QStringLiteral("new"));
    // The document is renamed to a place that cannot be written.
    app->documents().state().currentFile =
        QString::fromLatin1(GetParam().target).replace(QStringLiteral("WORK"), work.path());
    part<QAction>(app->window(), "saveAction")->trigger();
    EXPECT_EQ(
        dialogs.messageTexts(),
        QStringList{
            QString::fromLatin1(GetParam().message).replace(QStringLiteral("WORK"), work.path())});
    EXPECT_EQ(dialogs.messages[0].title, QStringLiteral("Tavilkora"));
    // The document was read from this file, which must keep its old text when the save to the new
    // place fails.
    EXPECT_EQ(readFile(path), kDefaultLine + "old\r\n");
    EXPECT_TRUE(app->documents().state().textModified);
    EXPECT_TRUE(isCharDevice("/dev/full"));
}

// A missing folder has a fixed message without a path. The other two name the target and add the
// reason, which is the system's own text for the full device.
INSTANTIATE_TEST_SUITE_P(
    Targets, FailingSave,
    ::testing::Values(FailingSaveCase{"MissingFolder", "WORK/gone/old.txt", "No such directory"},
                      FailingSaveCase{"FullDevice", "/dev/full",
                                      "Cannot save /dev/full: No space left on device"},
                      FailingSaveCase{"AFolder", "WORK", "Cannot save WORK: it is a folder"}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(DocumentsTest, CancelledSaveAsSavesNothing) {
    type(QStringLiteral("abc"));
    dialogs.files.push_back(std::nullopt);
    part<QAction>(app->window(), "saveAsAction")->trigger();
    EXPECT_EQ(QDir(work.path()).entryList(QDir::Files), QStringList{});
    EXPECT_TRUE(app->documents().state().fileUnnamed);
    EXPECT_TRUE(app->documents().state().textModified);
    // A name dialog that is cancelled adds nothing to the history, and the file is not even
    // created.
    EXPECT_FALSE(QFile::exists(folder.path(QStringLiteral("hist.txt"))));
}

TEST_F(DocumentsTest, SaveAsDialogStartsWithTheNameOfItsLastUse) {
    const QString path = docPath(QStringLiteral("opened.txt"));
    writeFile(path, kDefaultLine);
    dialogs.files.push_back(path);
    part<QAction>(app->window(), "openAction")->trigger();
    dialogs.files.push_back(docPath(QStringLiteral("copy.txt")));
    part<QAction>(app->window(), "saveAsAction")->trigger();
    ASSERT_EQ(dialogs.fileRequests.size(), 2u);
    EXPECT_EQ(dialogs.fileRequests[1].title, QStringLiteral("FOR SAVE"));
    EXPECT_EQ(dialogs.fileRequests[1].kind, FileDialogRequest::Save);
    // The last path chosen came from Open, so Save As offers the full path of the opened file and
    // starts in its folder.
    EXPECT_EQ(dialogs.fileRequests[1].fileName, path);
    EXPECT_EQ(dialogs.fileRequests[1].startDir, work.path());
    // Save As puts its file in front of the one opened before. The check mark in the menu moves
    // with it to the first entry.
    EXPECT_EQ(readLines(folder.path(QStringLiteral("hist.txt"))),
              (QStringList{docPath(QStringLiteral("copy.txt")), path}));
    EXPECT_TRUE(recentFileActions(app->window())[0]->isChecked());
    EXPECT_FALSE(recentFileActions(app->window())[1]->isChecked());
}

TEST_F(DocumentsTest, RecentFileMovesToTheTopWithoutWritingTheHistory) {
    QStringList paths;
    for (int i = 0; i < 4; ++i) {
        paths << docPath(QStringLiteral("f%1.txt").arg(i));
        writeFile(paths.last(), kDefaultLine + QByteArray::number(i) + "\r\n");
    }
    const QByteArray hist =
        (paths[0] + "\r\n" + paths[1] + "\r\n" + paths[2] + "\r\n" + paths[3] + "\r\n").toLatin1();
    writeFile(folder.path(QStringLiteral("hist.txt")), hist);
    // The history was put in place behind the running editor's back. The old editor is dropped
    // first and a new one started, which fills its menu from the file.
    app.reset();
    ASSERT_TRUE(start());
    recentFileActions(app->window())[2]->trigger();
    EXPECT_EQ(app->inputText(), QStringLiteral("2\r\n"));
    EXPECT_EQ(app->documents().state().currentFile, paths[2]);
    QStringList menu;
    for (QAction* a : recentFileActions(app->window())) menu << a->text();
    // The third entry moves to the front and the others keep their order, so f0, f1, f2, f3
    // becomes f2, f0, f1, f3.
    EXPECT_EQ(menu, (QStringList{paths[2], paths[0], paths[1], paths[3]}));
    EXPECT_TRUE(recentFileActions(app->window())[0]->isChecked());
    // Unlike Open and Save As, choosing a recent file changes the menu only. The file on disk
    // still begins with f0.
    EXPECT_EQ(readFile(folder.path(QStringLiteral("hist.txt"))), hist);
}

TEST_F(DocumentsTest, RecentFileThatIsGoneRollsBack) {
    const QString gone = docPath(QStringLiteral("gone.txt"));
    // The missing file stands second, so that a wrong move to the top would show in the menu. The
    // first entry is never opened and need not exist.
    writeFile(folder.path(QStringLiteral("hist.txt")),
              (QStringLiteral("/x/a.txt\r\n") + gone + "\r\n").toLatin1());
    app.reset();
    ASSERT_TRUE(start());
    recentFileActions(app->window())[1]->trigger();
    EXPECT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(app->documents().state().currentFile, QStringLiteral("unnamed"));
    EXPECT_EQ(app->documents().state().workDir, folder.root());
    EXPECT_EQ(recentFileActions(app->window())[0]->text(), QStringLiteral("/x/a.txt"));
}

TEST_F(DocumentsTest, AFiveMegabyteDocumentOpensRefreshesAndSaves) {
    QByteArray text;
    const QByteArray line = "ka ki kha gi <br> shu tu sai ro hi yo va rT ka ki kha gi shu tu\r\n";
    while (text.size() < 5 * 1024 * 1024) text += line;
    const QString path = docPath(QStringLiteral("big.txt"));
    writeFile(path, kDefaultLine + text);
    dialogs.files.push_back(path);
    part<QAction>(app->window(), "openAction")->trigger();
    ASSERT_TRUE(dialogs.messages.empty());
    // The text is plain ASCII and ends in CR LF, so each byte becomes one character and Open has
    // no line end to add.
    EXPECT_EQ(app->inputText().size(), text.size());
    part<QAction>(app->window(), "refreshBarAction")->trigger();
    EXPECT_TRUE(dialogs.messages.empty()) << dialogs.messageTexts().join('\n').toStdString();
    EXPECT_TRUE(app->window().outputPane()->isVisible());
    // Each line is 65 bytes long and holds 19 items, of which "<br>" is not counted as a word,
    // leaving 18. The loop stops after 80660 whole lines, so the division is exact and the box
    // shows 1451880.
    EXPECT_EQ(part<QLineEdit>(app->window(), "wordCountBox")->text(),
              QStringLiteral(" %1").arg((text.size() / line.size()) * 18));
    // The refresh has saved the document, and a file already in the editor's form comes out with
    // the same bytes.
    EXPECT_EQ(readFile(path), kDefaultLine + text);
}

}  // namespace
}  // namespace tavilkora::testing
