// Saving never loses a file: Save As and Write HTM ask before replacing one and refuse the
// program's own files, Write HTM refuses the open document, and a document whose file another
// program changed is not saved over it without asking.
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextCursor>

#include "shell/main_window.h"
#include "tests/shell/shell_test_support.h"
#include "tests/shell/window_parts.h"

namespace tavilkora::testing {
namespace {

// What the editor writes for the fixture table, whose description begins "Gujarati".
const QByteArray kDefaultLine = "7,9,0.75,0.25,1,0.5,0.5,16,Gujarati,0,\r\n";

// Starts one editor per test on the fixture's folders and drives it through its actions. Dialog
// answers come from queues in `dialogs`, so a test must push them before the action that asks.
// Afterwards it checks which questions were asked, the bytes on disk and the document's state.
// `folder` is the application folder and `work` holds the user's documents.
class SavingOverFilesTest : public EditorTest {
  protected:
    void SetUp() override {
        EditorTest::SetUp();
        ASSERT_TRUE(start());
    }
    // Types `text` at the start of the input.
    void type(const QString& text) {
        // The caret goes back to the start on each call, so later text lands before earlier text:
        // "ki" typed into "ka" gives "kika".
        app->window().inputPane()->moveCursor(QTextCursor::Start);
        QTest::keyClicks(app->window().inputPane(), text);
    }
    // Opens `name` in the scratch folder, written with `text` after the settings line.
    QString openDocument(const QString& name, const QByteArray& text) {
        // The settings line is part of the file but not of the text in the pane, so tests compare
        // the pane with `text` and the file with kDefaultLine + `text`.
        const QString path = workPath(name);
        writeFile(path, kDefaultLine + text);
        // The Open dialog takes its answer from this queue, so the path has to be there before the
        // action is triggered.
        dialogs.files.push_back(path);
        part<QAction>(app->window(), "openAction")->trigger();
        return path;
    }
    // The path is the file dialog's answer. If the file exists, the test must also queue an answer
    // in `dialogs.replace`, unless it expects a refusal.
    void writeHtm(const QString& path) {
        dialogs.files.push_back(path);
        part<QPushButton>(app->window(), "writeHtmlButton")->click();
    }
    // Used in failure output, so that an unexpected question can be read there.
    QStringList questionTexts() const {
        QStringList out;
        for (const FakeDialogs::Shown& q : dialogs.questions) out << q.text;
        return out;
    }
};

// ---------------------------------------------------------------- replacing a file

struct ReplaceCase {
    const char* name;
    bool writeHtml;  // Write HTM, else Save As
    // True replaces the file, false leaves it.
    bool answer;     // the answer to "already exists"
};

class ReplacingAFile : public SavingOverFilesTest,
                       public ::testing::WithParamInterface<ReplaceCase> {};

// Both commands ask the same question, but what follows differs. Save As makes the chosen file the
// current document and clears the modified flag, while Write HTM puts out a page that begins with
// "<HTML>".
TEST_P(ReplacingAFile, AsksFirstAndNoLeavesItAsItWas) {
    const ReplaceCase& c = GetParam();
    const QString other = workPath(QStringLiteral("other.htm"));
    writeFile(other, "someone else's file");
    type(QStringLiteral("ka"));
    // Queued before the command runs, because the question comes up while it is running.
    dialogs.replace.push_back(c.answer);
    if (c.writeHtml) {
        writeHtm(other);
    } else {
        dialogs.files.push_back(other);
        part<QAction>(app->window(), "saveAsAction")->trigger();
    }
    // Exactly one question, checked before questions[0] is read.
    ASSERT_EQ(dialogs.questions.size(), 1u);
    EXPECT_EQ(dialogs.questions[0].text,
              QStringLiteral("other.htm already exists.\r\nDo you want to replace it?"));
    EXPECT_EQ(dialogs.questions[0].title,
              c.writeHtml ? QStringLiteral("Write HTM") : QStringLiteral("Save File As"));
    const QByteArray after = readFile(other);
    // After No the command must have done nothing at all: the file has its old bytes, no message
    // appears, and the document is still unnamed and modified, with the same caption.
    if (!c.answer) {
        EXPECT_EQ(after, QByteArray("someone else's file"));
        EXPECT_TRUE(dialogs.messages.empty());
        EXPECT_TRUE(app->documents().state().fileUnnamed);
        EXPECT_TRUE(app->documents().state().textModified);
        EXPECT_EQ(app->window().windowTitle(), captionFor(QStringLiteral("unnamed")));
    } else if (c.writeHtml) {
        EXPECT_TRUE(after.startsWith("<HTML>")) << after.toStdString();
    } else {
        // The typed text is saved behind the settings line, and the old content is gone
        // completely.
        EXPECT_EQ(after, kDefaultLine + "ka");
        EXPECT_EQ(app->documents().state().currentFile, other);
        EXPECT_FALSE(app->documents().state().textModified);
    }
}

// Two commands by two answers.
INSTANTIATE_TEST_SUITE_P(Commands, ReplacingAFile,
                         ::testing::Values(ReplaceCase{"SaveAsYes", false, true},
                                           ReplaceCase{"SaveAsNo", false, false},
                                           ReplaceCase{"WriteHtmYes", true, true},
                                           ReplaceCase{"WriteHtmNo", true, false}),
                         [](const auto& row) { return std::string(row.param.name); });

// A chain of three answers: Yes to saving, a file that already exists, and No to replacing it. The
// last answer has to stop New as well, or the text would be lost although it was not saved.
TEST_F(SavingOverFilesTest, TheSavePromptAsksBeforeReplacingAnotherFile) {
    const QString other = workPath(QStringLiteral("kept.txt"));
    writeFile(other, "kept");
    type(QStringLiteral("ka"));
    dialogs.yesNoCancel.push_back(YesNoCancel::Yes);
    dialogs.files.push_back(other);
    dialogs.replace.push_back(false);
    part<QAction>(app->window(), "newAction")->trigger();
    EXPECT_EQ(readFile(other), QByteArray("kept"));
    // Nothing was saved: New did not throw the text away.
    EXPECT_EQ(app->inputText(), QStringLiteral("ka"));
    EXPECT_TRUE(app->documents().state().textModified);
    // The first question is whether to save, the second whether to replace. The second has the
    // title "Save File" here, where Save As uses "Save File As".
    ASSERT_EQ(dialogs.questions.size(), 2u);
    EXPECT_EQ(dialogs.questions[1].title, QStringLiteral("Save File"));
}

// No answer is queued for a replace question because none may come: the chosen path is the
// document's own. "ki" typed before "ka" is saved as "kika".
TEST_F(SavingOverFilesTest, SaveAsOntoItsOwnFileIsASaveAndAsksNothing) {
    const QString path = openDocument(QStringLiteral("own.txt"), "ka\r\n");
    type(QStringLiteral("ki"));
    dialogs.files.push_back(path);
    part<QAction>(app->window(), "saveAsAction")->trigger();
    EXPECT_TRUE(dialogs.questions.empty()) << questionTexts().join('\n').toStdString();
    EXPECT_EQ(readFile(path), kDefaultLine + "kika\r\n");
}

// ---------------------------------------------------------------- files that are never targets

struct RefusedCase {
    const char* name;
    bool writeHtml;
    const char* dataFile;  // in the application folder; empty: the open document
    // The real path is known only while the test runs, so FILE is replaced there.
    const char* message;   // FILE stands for the target's path
};

class RefusedTarget : public SavingOverFilesTest,
                      public ::testing::WithParamInterface<RefusedCase> {};

// A refused target keeps its bytes, and the user gets one message in place of the question about
// replacing.
TEST_P(RefusedTarget, IsNotWrittenAndTheUserIsToldWhy) {
    const RefusedCase& c = GetParam();
    // An empty `dataFile` selects the case in which the target is the document that is open.
    const bool ownDocument = c.dataFile[0] == '\0';
    const QString target = ownDocument ? openDocument(QStringLiteral("letter.txt"), "ka")
                                       : folder.path(QLatin1String(c.dataFile));
    // Read after openDocument has written the file, so it includes the settings line.
    const QByteArray before = readFile(target);
    // Without an existing target the comparison of its bytes would prove nothing.
    ASSERT_TRUE(QFile::exists(target));
    // The open document is left untouched, so that its modified flag can be checked below; in the
    // other cases there has to be some text to write.
    if (!ownDocument) type(QStringLiteral("ka"));
    if (c.writeHtml) {
        writeHtm(target);
    } else {
        dialogs.files.push_back(target);
        part<QAction>(app->window(), "saveAsAction")->trigger();
    }
    EXPECT_EQ(readFile(target), before);
    // Compares the whole list, so a second message would fail the test too.
    EXPECT_EQ(dialogs.messageTexts(),
              QStringList{QString::fromLatin1(c.message).replace(QStringLiteral("FILE"), target)});
    // The refusal must come before the question about replacing: a user who says Yes and is then
    // refused would have been asked for nothing.
    EXPECT_TRUE(dialogs.questions.empty()) << questionTexts().join('\n').toStdString();
    if (ownDocument) {
        // The document is as it was, so leaving has nothing to ask and loses nothing.
        EXPECT_FALSE(app->documents().state().textModified);
        EXPECT_EQ(app->documents().state().currentFile, target);
    } else {
        EXPECT_TRUE(app->documents().state().fileUnnamed);
    }
}

// The files of the program are a script table, a help text, a font in a subfolder, a chart and the
// portable marker. The open document appears only with Write HTM, because Save As onto its own
// file is an ordinary save.
INSTANTIATE_TEST_SUITE_P(
    Targets, RefusedTarget,
    ::testing::Values(
        RefusedCase{"HtmOntoTheOpenDocument", true, "",
                    "Cannot write the HTML page to FILE: it is the open document's own file"},
        RefusedCase{"HtmOntoTheScriptTable", true, "gujarati1.fi",
                    "Cannot write the HTML page to FILE: it is one of Tavilkora's own files"},
        RefusedCase{"HtmOntoAHelpText", true, "gujg.txt",
                    "Cannot write the HTML page to FILE: it is one of Tavilkora's own files"},
        RefusedCase{"HtmOntoAFont", true, "fonts/Gopika.ttf",
                    "Cannot write the HTML page to FILE: it is one of Tavilkora's own files"},
        RefusedCase{"SaveAsOntoTheScriptTable", false, "gujarati1.fi",
                    "Cannot save FILE: it is one of Tavilkora's own files"},
        RefusedCase{"SaveAsOntoAChart", false, "gujc.bmp",
                    "Cannot save FILE: it is one of Tavilkora's own files"},
        RefusedCase{"SaveAsOntoThePortableMarker", false, "portable",
                    "Cannot save FILE: it is one of Tavilkora's own files"}),
    [](const auto& row) { return std::string(row.param.name); });

// The link has another path than the document but leads to the same file, so comparing the two
// names would not notice it. Writing through it would replace the document with a page.
TEST_F(SavingOverFilesTest, HtmOntoTheOpenDocumentThroughAnotherNameIsRefused) {
    const QString path = openDocument(QStringLiteral("letter.txt"), "ka");
    const QString link = workPath(QStringLiteral("link.htm"));
    ASSERT_TRUE(QFile::link(path, link));
    writeHtm(link);
    EXPECT_EQ(readFile(path), kDefaultLine + "ka");
    ASSERT_EQ(dialogs.messages.size(), 1u);
    // Only the end is compared, so the test does not depend on which of the two names the message
    // gives.
    EXPECT_TRUE(dialogs.messages[0].text.endsWith(QStringLiteral("the open document's own file")));
}

// A new file in the application folder, or a document kept there by a portable copy, harms
// nothing the program reads.
TEST_F(SavingOverFilesTest, OtherFilesOfTheApplicationFolderMayBeWritten) {
    // This page does not exist yet, so no question is expected and no answer is queued for it.
    const QString page = folder.path(QStringLiteral("letter.htm"));
    type(QStringLiteral("ka"));
    writeHtm(page);
    EXPECT_TRUE(readFile(page).startsWith("<HTML>"));
    const QString document = folder.path(QStringLiteral("letter.txt"));
    writeFile(document, kDefaultLine + "old");
    dialogs.files.push_back(document);
    // The document does exist, so the usual question comes. Lying in the application folder is no
    // reason to refuse it.
    dialogs.replace.push_back(true);
    part<QAction>(app->window(), "saveAsAction")->trigger();
    EXPECT_EQ(readFile(document), kDefaultLine + "ka");
}

// The folder's name has a dot in it. Cutting the path at its first dot would propose "my.htm",
// whereas the page belongs at "my.docs/letter.htm". A file called my.htm exists, to show that it
// is left alone.
TEST_F(SavingOverFilesTest, WriteHtmProposesThePageBesideTheDocument) {
    ASSERT_TRUE(QDir(work.path()).mkdir(QStringLiteral("my.docs")));
    const QString unrelated = workPath(QStringLiteral("my.htm"));
    writeFile(unrelated, "unrelated");
    openDocument(QStringLiteral("my.docs/letter.txt"), "ka");
    // An empty answer stands for a cancelled dialog; the test needs only the name that was
    // proposed.
    dialogs.files.push_back(std::nullopt);
    part<QPushButton>(app->window(), "writeHtmlButton")->click();
    // The first request came from opening the document, the second from Write HTM.
    ASSERT_EQ(dialogs.fileRequests.size(), 2u);
    EXPECT_EQ(dialogs.fileRequests[1].fileName, workPath(QStringLiteral("my.docs/letter.htm")));
    EXPECT_EQ(readFile(unrelated), QByteArray("unrelated"));
}

// ---------------------------------------------------------------- changed by another program

struct ChangedCase {
    // The expected state after one answer. `pane` and `file` differ where the text here and the
    // text on disk remain apart, as after Cancel.
    const char* name;
    ChangedFileAnswer answer;
    const char* pane;  // the text in the pane afterwards
    const char* file;  // the document's file afterwards, after the settings line
    bool modified;     // the document afterwards
};

class ChangedOnDisk : public SavingOverFilesTest,
                      public ::testing::WithParamInterface<ChangedCase> {};

// The editor holds "kika" while the file has come to hold "kha". After the answer the test checks
// the pane, the file, the modified flag and the current file, and then saves again to see whether
// the question returns.
TEST_P(ChangedOnDisk, SaveAsksWhatToDo) {
    const ChangedCase& c = GetParam();
    const QString path = openDocument(QStringLiteral("shared.txt"), "ka\r\n");
    type(QStringLiteral("ki"));                 // typed at the start: the text here is now "kika"
    // Written behind the editor's back, after it opened the file and before it saves.
    writeFile(path, kDefaultLine + "kha\r\n");  // another editor saves
    const QString copy = workPath(QStringLiteral("copy.txt"));
    dialogs.changedFile.push_back(c.answer);
    // Save As goes on to ask for a path; the other answers do not, and a queued path would be left
    // over.
    if (c.answer == ChangedFileAnswer::SaveAs) dialogs.files.push_back(copy);
    part<QAction>(app->window(), "saveAction")->trigger();
    ASSERT_EQ(dialogs.questions.size(), 1u);
    EXPECT_EQ(dialogs.questions[0].title, QStringLiteral("File Changed"));
    EXPECT_TRUE(dialogs.questions[0].text.startsWith(
        path +
        QStringLiteral(" was changed by another program since Tavilkora opened or saved it")))
        << dialogs.questions[0].text.toStdString();
    // A save offers Cancel, since the user can still give it up. The check on getting the focus
    // does not, as TheFocusCheckAsksOnceForEachChangeWithoutCancel shows.
    EXPECT_EQ(dialogs.changedFileOfferedCancel, std::vector<bool>{true});
    EXPECT_EQ(app->inputText(), QLatin1String(c.pane));
    EXPECT_EQ(readFile(path), kDefaultLine + c.file);
    EXPECT_EQ(app->documents().state().textModified, c.modified);
    // The copy gets the text of this editor, and the shared file keeps what the other program
    // wrote.
    if (c.answer == ChangedFileAnswer::SaveAs) {
        EXPECT_EQ(readFile(copy), kDefaultLine + "kika\r\n");
        EXPECT_EQ(app->documents().state().currentFile, copy);
    } else {
        EXPECT_EQ(app->documents().state().currentFile, path);
        EXPECT_FALSE(QFile::exists(copy));
    }
    // The change was dealt with, so the next save asks nothing; after Cancel it asks again.
    const bool cancelled = c.answer == ChangedFileAnswer::Cancel;
    if (cancelled) dialogs.changedFile.push_back(ChangedFileAnswer::Cancel);
    type(QStringLiteral("ga"));
    part<QAction>(app->window(), "saveAction")->trigger();
    // After Cancel the count is 2, one question for each save. After the other answers it stays 1,
    // because the editor now knows the state of the file it saves to.
    EXPECT_EQ(dialogs.questions.size(), cancelled ? 2u : 1u)
        << questionTexts().join('\n').toStdString();
}

// Reload drops the typed "ki" and takes the file's text. Overwrite puts the pane's text into the
// file. Save As leaves the two apart but has its own file, so the document is clean. Cancel
// changes nothing, and the document stays modified.
INSTANTIATE_TEST_SUITE_P(
    Answers, ChangedOnDisk,
    ::testing::Values(
        ChangedCase{"Reload", ChangedFileAnswer::Reload, "kha\r\n", "kha\r\n", false},
        ChangedCase{"Overwrite", ChangedFileAnswer::Overwrite, "kika\r\n", "kika\r\n", false},
        ChangedCase{"SaveAs", ChangedFileAnswer::SaveAs, "kika\r\n", "kha\r\n", false},
        ChangedCase{"Cancel", ChangedFileAnswer::Cancel, "kika\r\n", "kha\r\n", true}),
    [](const auto& row) { return std::string(row.param.name); });

// The later save must not undo the earlier one without asking: both editors opened "ka", and the
// second saved "khaka" while the first had typed "kika".
TEST_F(SavingOverFilesTest, TwoEditorsOnOneFileTheLaterSaveAsks) {
    const QString path = openDocument(QStringLiteral("shared.txt"), "ka\r\n");
    FakeDialogs otherDialogs;
    // The second editor shares the application folder but has its own autosave folder and its own
    // dialogs, so the questions of the two can be told apart.
    Editor other(appFoldersFor(folder.root()), otherDialogs,
                 QDir(userData.path()).filePath(QStringLiteral("other-autosave")));
    other.endSystem = [] {};
    ASSERT_TRUE(other.start());
    other.openAtStart(path);
    other.window().inputPane()->moveCursor(QTextCursor::Start);
    QTest::keyClicks(other.window().inputPane(), QStringLiteral("kha"));
    part<QAction>(other.window(), "saveAction")->trigger();
    ASSERT_EQ(readFile(path), kDefaultLine + "khaka\r\n");

    type(QStringLiteral("ki"));
    dialogs.changedFile.push_back(ChangedFileAnswer::Cancel);
    part<QAction>(app->window(), "saveAction")->trigger();
    EXPECT_EQ(readFile(path), kDefaultLine + "khaka\r\n");  // the first editor's change is kept
    EXPECT_EQ(dialogs.questions.size(), 1u);
    EXPECT_TRUE(otherDialogs.questions.empty());
}

// Refresh saves a modified document along the way, so it has to ask the same question as Save.
// After Cancel the other program's text is still in the file and the typed text is still unsaved.
TEST_F(SavingOverFilesTest, RefreshSavesOnlyAfterAsking) {
    const QString path = openDocument(QStringLiteral("shared.txt"), "ka\r\n");
    type(QStringLiteral("ki"));
    writeFile(path, kDefaultLine + "kha\r\n");
    dialogs.changedFile.push_back(ChangedFileAnswer::Cancel);
    app->refresh();
    EXPECT_EQ(dialogs.questions.size(), 1u);
    EXPECT_EQ(readFile(path), kDefaultLine + "kha\r\n");
    EXPECT_TRUE(app->documents().state().textModified);
}

// The editor's own saves, and a file written again with the same bytes, are no change.
TEST_F(SavingOverFilesTest, OwnSavesAndAnUnchangedRewriteAskNothing) {
    const QString path = openDocument(QStringLiteral("mine.txt"), "ka\r\n");
    // Each round saves, refreshes and checks the disk, so a save that failed to record the file's
    // new state would raise a question at the next step.
    for (const char* typed : {"ki", "kha", "ga"}) {
        type(QLatin1String(typed));
        part<QAction>(app->window(), "saveAction")->trigger();
        app->refresh();
        app->documents().checkFileOnDisk();
    }
    const QByteArray saved = readFile(path);
    // Removing the file first makes the rewrite a new file with the same bytes, so a check that
    // went by the time alone would take it for a change.
    QFile::remove(path);
    writeFile(path, saved);  // a new file, a new time, the same text
    type(QStringLiteral("ka"));
    part<QAction>(app->window(), "saveAction")->trigger();
    app->documents().checkFileOnDisk();
    EXPECT_TRUE(dialogs.questions.empty()) << questionTexts().join('\n').toStdString();
    // Each text was typed at the start, so they stand in reverse order: "ka", "ga", "kha", "ki"
    // and then the original "ka".
    EXPECT_EQ(readFile(path), kDefaultLine + "kagakhakika\r\n");
}

// "ka" and "ga" have the same length, so comparing sizes would miss the change.
TEST_F(SavingOverFilesTest, AChangeOfTheSameSizeIsNoticed) {
    const QString path = openDocument(QStringLiteral("shared.txt"), "ka\r\n");
    writeFile(path, kDefaultLine + "ga\r\n");
    dialogs.changedFile.push_back(ChangedFileAnswer::Reload);
    // Called directly, so the test does not depend on the window getting the focus.
    app->documents().checkFileOnDisk();
    EXPECT_EQ(dialogs.questions.size(), 1u);
    EXPECT_EQ(app->inputText(), QStringLiteral("ga\r\n"));
}

// There is no other text on disk to lose, so the save writes the file again without a question.
TEST_F(SavingOverFilesTest, SavingAFileDeletedMeanwhileWritesItAgain) {
    const QString path = openDocument(QStringLiteral("gone.txt"), "ka\r\n");
    type(QStringLiteral("ki"));
    ASSERT_TRUE(QFile::remove(path));
    part<QAction>(app->window(), "saveAction")->trigger();
    EXPECT_TRUE(dialogs.questions.empty()) << questionTexts().join('\n').toStdString();
    EXPECT_EQ(readFile(path), kDefaultLine + "kika\r\n");
}

// ---------------------------------------------------------------- when the window gets the focus

TEST_F(SavingOverFilesTest, TheFocusCheckAsksOnceForEachChangeWithoutCancel) {
    const QString path = openDocument(QStringLiteral("shared.txt"), "ka\r\n");
    writeFile(path, kDefaultLine + "kha\r\n");
    dialogs.changedFile.push_back(ChangedFileAnswer::Cancel);  // the box closed: decide later
    // Called twice for one change: the first call asks, the second stays silent, so coming back to
    // the window does not repeat the question. The list of offers below therefore has a single
    // entry.
    app->documents().checkFileOnDisk();
    app->documents().checkFileOnDisk();
    EXPECT_EQ(dialogs.changedFileOfferedCancel, std::vector<bool>{false});
    EXPECT_EQ(app->inputText(), QStringLiteral("ka\r\n"));
    // A save still asks: the change was not dealt with.
    type(QStringLiteral("ki"));
    dialogs.changedFile.push_back(ChangedFileAnswer::Cancel);
    part<QAction>(app->window(), "saveAction")->trigger();
    EXPECT_EQ(dialogs.questions.size(), 2u);
    EXPECT_EQ(dialogs.changedFileOfferedCancel, (std::vector<bool>{false, true}));
    // Another change is asked about again.
    writeFile(path, kDefaultLine + "khaga\r\n");
    dialogs.changedFile.push_back(ChangedFileAnswer::Overwrite);
    app->documents().checkFileOnDisk();
    EXPECT_EQ(dialogs.questions.size(), 3u);
    EXPECT_EQ(readFile(path), kDefaultLine + "kika\r\n");
    EXPECT_FALSE(app->documents().state().textModified);
}

// Nothing is typed in this test, so it is the check itself that marks the document as modified
// when it finds the file gone.
TEST_F(SavingOverFilesTest, TheFocusCheckSaysNothingOfADeletedFileButKeepsTheText) {
    const QString path = openDocument(QStringLiteral("gone.txt"), "ka\r\n");
    ASSERT_TRUE(QFile::remove(path));
    app->documents().checkFileOnDisk();
    EXPECT_TRUE(dialogs.questions.empty());
    EXPECT_TRUE(dialogs.messages.empty());
    // The text here is the only copy: leaving asks to save it, and Yes writes the file again.
    EXPECT_TRUE(app->documents().state().textModified);
    // Yes answers the prompt on leaving, and the path is queued for a file dialog.
    dialogs.yesNoCancel.push_back(YesNoCancel::Yes);
    dialogs.files.push_back(path);
    app->exit();
    // Shows that the exit went through after the save and was not held up by it.
    EXPECT_TRUE(ended);
    EXPECT_EQ(readFile(path), kDefaultLine + "ka\r\n");
}

// Tests the connection between the window's activation and the check, which the tests above call
// directly.
TEST_F(SavingOverFilesTest, TheWindowGettingTheFocusChecksTheFile) {
    const QString path = openDocument(QStringLiteral("shared.txt"), "ka\r\n");
    // Another window has to be active first; otherwise activating the editor would change nothing
    // and no check would follow.
    QWidget elsewhere;
    elsewhere.show();
    elsewhere.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&elsewhere));
    writeFile(path, kDefaultLine + "kha\r\n");
    dialogs.changedFile.push_back(ChangedFileAnswer::Reload);
    app->window().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&app->window()));
    // Waits for the text, because the check may run a little after the window has become active.
    QTRY_COMPARE(app->inputText(), QStringLiteral("kha\r\n"));
    EXPECT_EQ(dialogs.questions.size(), 1u);
}

// ---------------------------------------------------------------- the recent-file list

TEST_F(SavingOverFilesTest, AGiantRecentFileEntryNeverReachesTheMenu) {
    // 8 * 1024 * 1024 is 8,388,608 characters, far longer than any usable path.
    const QByteArray giant(8 * 1024 * 1024, 'x');
    // The list is written when the fixture's editor is already running, so a second editor is
    // started to read it. The ordinary entry after the giant one must still appear.
    writeFile(folder.path(QStringLiteral("hist.txt")), "/" + giant + "\r\n/a.txt\r\n");
    FakeDialogs otherDialogs;
    Editor other(appFoldersFor(folder.root()), otherDialogs,
                 QDir(userData.path()).filePath(QStringLiteral("other-autosave")));
    other.endSystem = [] {};
    ASSERT_TRUE(other.start());
    QStringList shown;
    // The menu's list can include hidden actions, so only visible ones are collected.
    for (QAction* a : recentFileActions(other.window()))
        if (a->isVisible()) shown << a->text();
    EXPECT_EQ(shown, QStringList{QStringLiteral("/a.txt")});
}

}  // namespace
}  // namespace tavilkora::testing
