/*
 * Checks that unsaved text outlives a killed editor, first with AutosaveStore alone on a scratch
 * folder, then with a whole Editor driven by keystrokes, menu entries and scripted dialog answers.
 * A slot is a text file with a lock beside it and, for a named document, a record of that
 * document's path. A write makes the slot, a later store claims it once its holder is gone, and
 * the claimed text is then adopted, discarded or released. Real crashes come from a helper process
 * that prints its slot and dies by SIGKILL. Answers must be queued before the action that asks,
 * and a clean end is checked only after the store or editor is destroyed.
 */
#include "shell/autosave.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QAction>
#include <QDateTime>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QSet>
#include <QStatusBar>
#include <QTest>

#include "dialogs/page_setup_dialog.h"
#include "shell/main_window.h"
#include "tests/shell/shell_test_support.h"
#include "tests/shell/window_parts.h"

namespace tavilkora::testing {
namespace {

// The settings line that the store puts before the text for a default DocumentSettings. The
// recovery test below shows some of its places: first the page width (7), then the height (9) and
// the left margin (0.75), seventh the indent (0.5) and eighth the font size (16).
const QByteArray kDefaultLine = "7,9,0.75,0.25,1,0.5,0.5,16,0,\r\n";
// What the editor writes for the fixture table, whose description begins "Gujarati".
const QByteArray kEditorsLine = "7,9,0.75,0.25,1,0.5,0.5,16,Gujarati,0,\r\n";

// Every file in `folder`, hidden ones included, sorted.
QStringList filesIn(const QString& folder) {
    // The Hidden filter matters because the temporary files of a write begin with a dot and would
    // otherwise go unnoticed. The result holds bare names in name order, so it can be compared
    // directly with a literal list.
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

// Lists the autosaved texts alone: a slot's lock and record end in .txt.lock and .txt.path and do
// not match the pattern, and temporary files are left out as hidden. Use filesIn to prove that a
// folder is really empty.
QStringList textsIn(const QString& folder) {
    return QDir(folder).entryList({QStringLiteral("*.txt")}, QDir::Files, QDir::Name);
}

// Writes `bytes` to `path` and dates the file `secondsAgo` back.
void writeDated(const QString& path, const QByteArray& bytes, int secondsAgo) {
    QFile f(path);
    // A failed ASSERT leaves only this helper. The failure is recorded, but the calling test goes
    // on with its next line.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    f.write(bytes);
    ASSERT_TRUE(f.flush());  // a write after the dating would date it now
    // The age is turned into a time in the past: 300 gives a file last modified five minutes ago.
    // Tests that plant several files give them different ages, so that newest first has one
    // definite answer.
    ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTime().addSecs(-secondsAgo),
                              QFileDevice::FileModificationTime));
}

// ---------------------------------------------------------------- the store alone

class AutosaveStoreTest : public ::testing::Test {
  protected:
    // Only names the folder and does not make it. Tests that plant files call mkpath first; the
    // others leave the making to the store's first write.
    QString folder() const { return QDir(root.path()).filePath(QStringLiteral("autosave")); }
    QString inFolder(const QString& name) const { return QDir(folder()).filePath(name); }
    // Removed with all it holds when the fixture is destroyed. Stores are locals of the test body
    // and so are destroyed earlier, while their folder still stands.
    QTemporaryDir root;
};

TEST_F(AutosaveStoreTest, EachStoreWritesADocumentFileOfItsOwnInAPrivateFolder) {
    AutosaveStore first(folder());
    AutosaveStore second(folder());
    EXPECT_EQ(first.path(), QString());  // no slot before the first write
    ASSERT_EQ(first.write(DocumentSettings{}, "ka\r\nki").outcome, SaveResult::Saved);
    ASSERT_EQ(second.write(DocumentSettings{}, "kha").outcome, SaveResult::Saved);
    ASSERT_NE(first.path(), second.path());
    EXPECT_EQ(QFileInfo(first.path()).absolutePath(), folder());
    // The text follows the settings line byte for byte, and no line end is added after the last
    // line: "ka\r\nki" ends in "ki" on disk.
    EXPECT_EQ(readFile(first.path()), kDefaultLine + "ka\r\nki");
    EXPECT_EQ(readFile(second.path()), kDefaultLine + "kha");
    // A second write replaces the first in the same file.
    ASSERT_EQ(first.write(DocumentSettings{}, "gi").outcome, SaveResult::Saved);
    EXPECT_EQ(readFile(first.path()), kDefaultLine + "gi");
    EXPECT_EQ(textsIn(folder()).size(), 2);
    // The mask picks out the read bits of group and others and expects neither. The exact modes of
    // the folder and its files are checked by AutosaveModes.
    EXPECT_EQ(QFile::permissions(folder()) & (QFile::ReadGroup | QFile::ReadOther),
              QFile::Permissions());
}

TEST_F(AutosaveStoreTest, AFolderThatCannotBeMadeIsAFailureWithItsReason) {
    // A plain file as the parent makes creating the folder fail for root too, which a read-only
    // parent would not do.
    writeFile(QDir(root.path()).filePath(QStringLiteral("plain")), "x");
    const QString blocked = QDir(root.path()).filePath(QStringLiteral("plain/autosave"));
    AutosaveStore store(blocked);
    const SaveResult result = store.write(DocumentSettings{}, "ka");
    EXPECT_EQ(result.outcome, SaveResult::WriteFailed);
    // The reason names the folder itself, so a caller can put its own words in front of it. The
    // editor tests below expect it after "Cannot save ...:" in a box and after "Not autosaved:" in
    // the status bar.
    EXPECT_EQ(result.reason, QStringLiteral("cannot create the folder ") + blocked);
}

TEST_F(AutosaveStoreTest, ARunningStoresFileIsNeverTakenForALeftOneHoweverOld) {
    AutosaveStore running(folder());
    ASSERT_EQ(running.write(DocumentSettings{}, "mine").outcome, SaveResult::Saved);
    // Hours without a write must not make the slot look abandoned.
    for (const QString& name : filesIn(folder()))
        writeDated(inFolder(name), readFile(inFolder(name)), 3 * 3600);
    // The loop above dated the lock as well as the text, both 10,800 seconds back and with their
    // own bytes put back. A claim that went by age would take the slot here.
    AutosaveStore starting(folder());
    EXPECT_TRUE(starting.claimLeftAutosaves().empty());
    // The other store's claim must also leave the slot usable: its owner can still write to the
    // same path afterwards.
    ASSERT_EQ(running.write(DocumentSettings{}, "still mine").outcome, SaveResult::Saved);
    EXPECT_EQ(readFile(running.path()), kDefaultLine + "still mine");
}

TEST_F(AutosaveStoreTest, LeftAutosavesComeNewestFirstAndAreHeldUntilLetGo) {
    QDir().mkpath(folder());
    // Neither planted file has a lock, which is enough for a claim to count it as left. The older
    // one is written first, so the order in which they were made is the reverse of the order
    // expected.
    writeDated(inFolder(QStringLiteral("untitled-old.txt")), kDefaultLine + "old", 300);
    writeDated(inFolder(QStringLiteral("untitled-new.txt")), kDefaultLine + "new", 10);
    AutosaveStore finder(folder());
    const std::vector<LeftAutosave> found = finder.claimLeftAutosaves();
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0].path, inFolder(QStringLiteral("untitled-new.txt")));
    EXPECT_EQ(found[1].path, inFolder(QStringLiteral("untitled-old.txt")));
    EXPECT_GT(found[0].savedAt, found[1].savedAt);

    // While held, an editor starting beside it is not offered them.
    AutosaveStore other(folder());
    EXPECT_TRUE(other.claimLeftAutosaves().empty());

    // The two ways to let go of a claim differ: discard deletes the file, while releaseClaims
    // gives up the hold and leaves the file for the next store. Of the two found, one is deleted
    // here, so the second claim by the other store finds exactly one.
    finder.discard(found[1].path);
    EXPECT_FALSE(QFile::exists(found[1].path));
    finder.releaseClaims();
    EXPECT_TRUE(QFile::exists(found[0].path));
    const std::vector<LeftAutosave> again = other.claimLeftAutosaves();
    ASSERT_EQ(again.size(), 1u);
    EXPECT_EQ(again[0].path, found[0].path);
}

TEST_F(AutosaveStoreTest, AnAdoptedAutosaveIsTheStoresOwnFileAndGoesAtTheCleanEnd) {
    QDir().mkpath(folder());
    const QString left = inFolder(QStringLiteral("untitled-left.txt"));
    writeFile(left, kDefaultLine + "left");
    {
        AutosaveStore store(folder());
        // The store needs a slot of its own before it adopts another, to show that adopting moves
        // it: the earlier file goes and path() names the adopted one.
        ASSERT_EQ(store.write(DocumentSettings{}, "before").outcome, SaveResult::Saved);
        const QString before = store.path();
        // The claim comes first because it takes hold of the left file; adopt then turns that held
        // file into the store's own slot.
        ASSERT_EQ(store.claimLeftAutosaves().size(), 1u);
        store.adopt(left);
        EXPECT_EQ(store.path(), left);
        EXPECT_FALSE(QFile::exists(before));  // one autosave per editor
        ASSERT_EQ(store.write(DocumentSettings{}, "recovered").outcome, SaveResult::Saved);
        EXPECT_EQ(readFile(left), kDefaultLine + "recovered");
        // A temporary store that looks for left autosaves and is destroyed at the end of this
        // statement. It finds nothing, because the adopted slot is held like one the store made
        // itself, and its own end leaves that slot alone.
        EXPECT_TRUE(AutosaveStore(folder()).claimLeftAutosaves().empty());
    }
    // The closing brace above destroyed the store, which is its clean end. The listing takes in
    // hidden files and locks, so the adopted text and its lock must both be gone.
    EXPECT_EQ(filesIn(folder()), QStringList());
}

// Runs the crash helper with `arguments` under `env` until it is killed; its output, or empty
// after a failure.
QString runUntilKilled(const QStringList& arguments,
                       const QProcessEnvironment& env = QProcessEnvironment::systemEnvironment(),
                       const QString& workingFolder = QString()) {
    // The helper's output is its only report, and it flushes that before the signal, since SIGKILL
    // leaves no chance to write out buffers. The callers treat an empty result as failure and stop
    // there.
    QProcess helper;
    helper.setProcessEnvironment(env);
    if (!workingFolder.isEmpty()) helper.setWorkingDirectory(workingFolder);
    helper.start(QStringLiteral(AUTOSAVE_CRASH_HELPER), arguments);
    // The limit is a minute, well above the 20 seconds after which the helper's typing mode gives
    // up by itself with exit code 6. A missing autosave therefore shows up below as an exit code
    // and not as a timeout here. A helper that could not be started ends in this branch too.
    if (!helper.waitForFinished(60000)) {
        // ADD_FAILURE is used because googletest's ASSERT macros return without a value and cannot
        // stand in a function that returns a string.
        ADD_FAILURE() << "the helper did not end: " << helper.errorString().toStdString();
        return {};
    }
    // On Unix, QProcess reports CrashExit when a signal ended the process. A normal exit means the
    // helper stopped before its SIGKILL, and its code tells where: 3 for a failed start or write,
    // 4 for a box that was shown.
    if (helper.exitStatus() != QProcess::CrashExit) {
        ADD_FAILURE() << "the helper was not killed but exited with " << helper.exitCode() << ": "
                      << helper.readAllStandardError().toStdString();
        return {};
    }
    // Trimming takes off the last line end only where the output is a single path. The typing mode
    // prints two lines, and the line end between them stays for the caller to split at.
    return QString::fromLocal8Bit(helper.readAllStandardOutput()).trimmed();
}

TEST_F(AutosaveStoreTest, TheLockOfAKilledEditorWithNoTextLeftIsClearedAway) {
    // In this mode the helper writes a text, removes it and dies with its store still holding the
    // slot, so the path it prints names a file that no longer exists.
    const QString slot = runUntilKilled({QStringLiteral("--text-removed"), folder()});
    ASSERT_FALSE(slot.isEmpty());
    // Only the lock is left: for a slot x.txt that is x.txt.lock. With no text there is nothing to
    // offer, yet the claim below must clear the lock away, or such locks would pile up.
    ASSERT_EQ(filesIn(folder()), QStringList{QFileInfo(slot).fileName() + ".lock"});
    AutosaveStore starting(folder());
    EXPECT_TRUE(starting.claimLeftAutosaves().empty());
    EXPECT_EQ(filesIn(folder()), QStringList());
}

TEST_F(AutosaveStoreTest, NamedDocumentsHaveAutosavesOfTheirOwnKeyedByTheirPath) {
    // Neither document is ever created. The store uses the path as a key and as the content of the
    // record, which is why the scratch root can be expected to hold no files further down.
    const QString letter = QDir(root.path()).filePath(QStringLiteral("letter.txt"));
    const QString notes = QDir(root.path()).filePath(QStringLiteral("notes.txt"));
    QString letterSlot;
    {
        AutosaveStore first(folder());
        AutosaveStore second(folder());
        AutosaveStore sameDocument(folder());  // another editor with the letter open too
        ASSERT_EQ(first.write(DocumentSettings{}, "ka", letter).outcome, SaveResult::Saved);
        ASSERT_EQ(second.write(DocumentSettings{}, "kha", notes).outcome, SaveResult::Saved);
        ASSERT_EQ(sameDocument.write(DocumentSettings{}, "ga", letter).outcome, SaveResult::Saved);
        // Taken from the first store to write for the letter. The order counts: the second store
        // on the same document found that slot in use and had to take another, and the last check
        // expects a lone store to come back to this one.
        letterSlot = first.path();
        const QStringList taken{first.path(), second.path(), sameDocument.path()};
        // A set drops duplicates, so three entries mean that the two editors with the same letter
        // open do not share a slot.
        EXPECT_EQ(QSet<QString>(taken.begin(), taken.end()).size(), 3);
        for (const QString& name : taken) {
            EXPECT_EQ(QFileInfo(name).absolutePath(), folder()) << name.toStdString();
            // The slot's name must not show the document's name; the link back to the document is
            // the record alone.
            EXPECT_FALSE(name.contains(QStringLiteral("letter"))) << name.toStdString();
        }
        EXPECT_EQ(readFile(first.path()), kDefaultLine + "ka");
        EXPECT_EQ(readFile(second.path()), kDefaultLine + "kha");
        EXPECT_EQ(readFile(sameDocument.path()), kDefaultLine + "ga");
        // Each records the document it copies beside it.
        EXPECT_EQ(readFile(first.path() + ".path"), letter.toUtf8());
        EXPECT_EQ(readFile(second.path() + ".path"), notes.toUtf8());
        EXPECT_EQ(readFile(sameDocument.path() + ".path"), letter.toUtf8());
        // Nothing is written beside the documents.
        EXPECT_EQ(filesIn(root.path()), QStringList());

        // A store that moves to another document gives up the slot of the first.
        ASSERT_EQ(second.write(DocumentSettings{}, "gha").outcome, SaveResult::Saved);
        // The write without a document path moved this store from the notes to an untitled text.
        // The old path comes from the list made before the move, since path() now names the new
        // slot.
        EXPECT_FALSE(QFile::exists(taken[1] + ".path"));
        EXPECT_FALSE(QFile::exists(taken[1]));
        EXPECT_EQ(readFile(second.path()), kDefaultLine + "gha");
    }
    EXPECT_EQ(filesIn(folder()), QStringList());  // clean ends leave nothing
    // The same document later finds the same slot name again.
    AutosaveStore later(folder());
    ASSERT_EQ(later.write(DocumentSettings{}, "ka", letter).outcome, SaveResult::Saved);
    EXPECT_EQ(later.path(), letterSlot);
}

TEST_F(AutosaveStoreTest, ALeftAutosaveNamesTheDocumentItCopies) {
    QDir().mkpath(folder());
    // The planted names have the shape of the store's own slots, doc- for a named document and
    // untitled- for one without a name. The ages of 10 and 20 seconds put the named one first in
    // the result.
    writeDated(inFolder(QStringLiteral("doc-0123456789abcdef.txt")), kDefaultLine + "named", 10);
    writeFile(inFolder(QStringLiteral("doc-0123456789abcdef.txt.path")),
              QStringLiteral("/home/u/patro \u00e0.txt").toUtf8());
    writeDated(inFolder(QStringLiteral("untitled-9-1.txt")), kDefaultLine + "untitled", 20);
    AutosaveStore finder(folder());
    const std::vector<LeftAutosave> found = finder.claimLeftAutosaves();
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0].documentPath, QStringLiteral("/home/u/patro \u00e0.txt"));
    // No record beside the text means an untitled document, reported as an empty path.
    EXPECT_EQ(found[1].documentPath, QString());
    // Discarding one takes its record along.
    finder.discard(found[0].path);
    // The finder still holds the untitled text, so its lock is expected in the list. Of the
    // discarded slot nothing may be left: text, record and lock all go.
    EXPECT_EQ(filesIn(folder()), (QStringList{QStringLiteral("untitled-9-1.txt"),
                                              QStringLiteral("untitled-9-1.txt.lock")}));
}

TEST_F(AutosaveStoreTest, AWriteCutShortByACrashLeavesNoTemporaryFileOnceItsEditorIsGone) {
    AutosaveStore running(folder());
    ASSERT_EQ(running.write(DocumentSettings{}, "ka", QStringLiteral("/tmp/letter.txt")).outcome,
              SaveResult::Saved);
    // A temporary file is a dot, the name of the file being written, another dot and six
    // characters. For a slot x.txt these are .x.txt.Ab12Cd for the text and .x.txt.path.Ef34Gh for
    // the record.
    const QString runningName = QFileInfo(running.path()).fileName();
    // The running editor may be halfway through its next write; the dead one's never ends.
    const QStringList halfway{"." + runningName + ".Ab12Cd", "." + runningName + ".path.Ef34Gh"};
    // These two belong to slots with no text and no lock, so no running editor can still finish
    // them.
    const QStringList cutShort{QStringLiteral(".untitled-1-2.txt.Ij56Kl"),
                               QStringLiteral(".doc-0123456789abcdef.txt.path.Mn78Op")};
    for (const QString& name : halfway + cutShort) writeFile(inFolder(name), "half");
    AutosaveStore starting(folder());
    // The sweep is part of the claim: nothing is offered, but the call removes the dead temporary
    // files. Those of the running slot must stay, for removing one would spoil a write in
    // progress.
    EXPECT_TRUE(starting.claimLeftAutosaves().empty());
    const QStringList left = filesIn(folder());
    for (const QString& name : halfway) EXPECT_TRUE(left.contains(name)) << name.toStdString();
    for (const QString& name : cutShort) EXPECT_FALSE(left.contains(name)) << name.toStdString();
}

// The modes of the folder and of every file in it, whatever the umask and the folder's mode
// before.
struct ModeCase {
    // Becomes part of the test's name through the lambda at the instantiation, so it has to be
    // unique and made of letters and digits. The other case structs below use their names the same
    // way.
    const char* name;
    mode_t umask;
    int folderModeBefore;  // -1: no folder yet
};

class AutosaveModes : public AutosaveStoreTest, public ::testing::WithParamInterface<ModeCase> {
  protected:
    // The umask belongs to the whole process. Without this, later tests would make their files
    // under the case's mask; googletest calls TearDown even when an ASSERT has ended the body
    // early.
    void TearDown() override { ::umask(oldUmask_); }
    // umask sets the new mask and returns the old one, so this initializer does both: it keeps the
    // mask to restore and starts the test from 022.
    mode_t oldUmask_ = ::umask(022);
};

// Uses lstat, so a link is reported as itself and not as its target; tests with a linked folder
// pass the target. The file type bits are masked off. A path that cannot be read gives 07777,
// which equals none of the modes the tests expect.
mode_t modeOf(const QString& path) {
    struct stat st {};
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0) return 07777;
    return st.st_mode & 07777;
}

TEST_P(AutosaveModes, AreThoseOfAPrivateFolder) {
    if (GetParam().folderModeBefore >= 0) {
        ASSERT_TRUE(QDir().mkpath(folder()));
        // The mode is set by chmod because the mode mkpath gives depends on the umask. Only after
        // this does the test switch to the case's own umask, which then governs what the store
        // creates.
        ASSERT_EQ(::chmod(QFile::encodeName(folder()).constData(),
                          static_cast<mode_t>(GetParam().folderModeBefore)),
                  0);
    }
    ::umask(GetParam().umask);
    AutosaveStore untitled(folder());
    AutosaveStore named(folder());
    ASSERT_EQ(untitled.write(DocumentSettings{}, "ka").outcome, SaveResult::Saved);
    ASSERT_EQ(named.write(DocumentSettings{}, "kha", QStringLiteral("/tmp/letter.txt")).outcome,
              SaveResult::Saved);
    ASSERT_EQ(named.write(DocumentSettings{}, "kha ga", QStringLiteral("/tmp/letter.txt")).outcome,
              SaveResult::Saved);  // a rewrite keeps the mode
    // The mode is compared whole, so a folder that was 0755 or 0777 before the first write must
    // have lost all its bits for group and others.
    EXPECT_EQ(modeOf(folder()), 0700u);
    const QStringList files = filesIn(folder());
    ASSERT_EQ(files.size(), 5) << files.join(' ').toStdString();  // two texts, two locks, a record
    for (const QString& name : files)
        EXPECT_EQ(modeOf(inFolder(name)), 0600u) << name.toStdString();
}

// By default a new file gets 0644 under umask 022 and 0666 under umask 0, and a new folder 0755 or
// 0777. The expected 0600 and 0700 therefore cannot come from the umask; the store has to set them
// itself.
INSTANTIATE_TEST_SUITE_P(Umasks, AutosaveModes,
                         ::testing::Values(ModeCase{"Umask022NewFolder", 022, -1},
                                           ModeCase{"Umask000NewFolder", 0, -1},
                                           ModeCase{"Umask022OpenFolderIsNarrowed", 022, 0755},
                                           ModeCase{"Umask000SharedFolderIsNarrowed", 0, 0777}),
                         [](const auto& row) { return std::string(row.param.name); });

// A user other than this process's one, for folders that are not ours; root alone can make them.
constexpr uid_t kOtherUser = 65534;

// Where the autosave folder is something the user must not write into.
struct RefusedCase {
    const char* name;
    enum { LinkToOtherUsersFolder, OtherUsersFolder, LinkToNothing } kind;
    const char* reason;  // after the folder's path
};

class RefusedAutosaveFolder : public AutosaveStoreTest,
                              public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedAutosaveFolder, TurnsTheAutosaveOffAndWritesNothing) {
    const QString target = QDir(root.path()).filePath(QStringLiteral("shared"));
    ASSERT_TRUE(QDir().mkpath(target));
    // Open to everybody, so that writing into the folder would succeed. A refusal must then come
    // from the store's look at the owner or the link, not from missing permissions.
    ASSERT_EQ(::chmod(QFile::encodeName(target).constData(), 0777), 0);
    // A link to nothing needs no second user, so that case runs under any account. The other two
    // are skipped unless the process is root.
    const bool needsOtherUser = GetParam().kind != RefusedCase::LinkToNothing;
    if (needsOtherUser) {
        if (::geteuid() != 0) GTEST_SKIP() << "only root can make a folder of another user";
        ASSERT_EQ(::chown(QFile::encodeName(target).constData(), kOtherUser, kOtherUser), 0);
    }
    switch (GetParam().kind) {
        case RefusedCase::LinkToOtherUsersFolder:
            ASSERT_TRUE(QFile::link(target, folder()));
            break;
        case RefusedCase::OtherUsersFolder:
            // Here the other user's folder itself is moved into place, with no link involved, so
            // it is found under folder() afterwards and no longer under its first name.
            ASSERT_TRUE(QFile::rename(target, folder()));
            break;
        case RefusedCase::LinkToNothing:
            ASSERT_TRUE(QFile::link(QDir(root.path()).filePath(QStringLiteral("gone")), folder()));
            break;
    }
    AutosaveStore store(folder());
    // Making a store does not look at the folder. The refusal is found at the first write and is
    // then kept, with the same words as that write's reason.
    EXPECT_EQ(store.refusal(), QString());
    // Tried for an untitled text and for a named one, so that neither kind of slot gets round the
    // refusal. The second round also shows that the store keeps refusing.
    for (const QString& document : {QString(), QStringLiteral("/tmp/letter.txt")}) {
        const SaveResult result = store.write(DocumentSettings{}, "private", document);
        EXPECT_EQ(result.outcome, SaveResult::WriteFailed);
        EXPECT_EQ(result.reason, folder() + QLatin1String(GetParam().reason));
        EXPECT_EQ(store.refusal(), result.reason);
    }
    EXPECT_EQ(store.path(), QString());
    EXPECT_TRUE(store.claimLeftAutosaves().empty());
    // Looks at the real folder and not at the link, for both the listing and the mode. In the case
    // of a link to nothing, the target is a bystander that must stay empty.
    const QString written = GetParam().kind == RefusedCase::OtherUsersFolder ? folder() : target;
    EXPECT_EQ(filesIn(written), QStringList());
    if (needsOtherUser) {
        EXPECT_EQ(modeOf(written), 0777u);  // not ours to change
    }
}

INSTANTIATE_TEST_SUITE_P(
    Folders, RefusedAutosaveFolder,
    ::testing::Values(RefusedCase{"LinkToAnotherUsersFolder", RefusedCase::LinkToOtherUsersFolder,
                                  " is a link to a folder of another user"},
                      RefusedCase{"AnotherUsersFolder", RefusedCase::OtherUsersFolder,
                                  " belongs to another user"},
                      RefusedCase{"LinkToNoFolder", RefusedCase::LinkToNothing,
                                  " is a link to no folder"}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(AutosaveStoreTest, ALinkToAFolderOfTheUsersOwnIsFollowedAndMadePrivate) {
    const QString target = QDir(root.path()).filePath(QStringLiteral("elsewhere"));
    ASSERT_TRUE(QDir().mkpath(target));
    ASSERT_EQ(::chmod(QFile::encodeName(target).constData(), 0755), 0);
    ASSERT_TRUE(QFile::link(target, folder()));
    AutosaveStore store(folder());
    ASSERT_EQ(store.write(DocumentSettings{}, "ka").outcome, SaveResult::Saved);
    EXPECT_EQ(store.refusal(), QString());
    // Read through the target's own path, which proves that the text went where the link leads and
    // that the link was not replaced by a new folder.
    EXPECT_EQ(readFile(QDir(target).filePath(QFileInfo(store.path()).fileName())),
              kDefaultLine + "ka");
    EXPECT_EQ(modeOf(target), 0700u);
}

TEST_F(AutosaveStoreTest, AFolderSwappedForALinkAfterTheFirstWriteIsNotWrittenAgain) {
    if (::geteuid() != 0) GTEST_SKIP() << "only root can make a folder of another user";
    AutosaveStore store(folder());
    ASSERT_EQ(store.write(DocumentSettings{}, "ka").outcome, SaveResult::Saved);
    const QString moved = QDir(root.path()).filePath(QStringLiteral("moved"));
    const QString shared = QDir(root.path()).filePath(QStringLiteral("shared"));
    // The folder is moved away with the store's slot inside, and a link takes its place. The store
    // has already written once under this path, so the test passes only if the folder is looked at
    // again at each write.
    ASSERT_TRUE(QFile::rename(folder(), moved));
    ASSERT_TRUE(QDir().mkpath(shared));
    ASSERT_EQ(::chown(QFile::encodeName(shared).constData(), kOtherUser, kOtherUser), 0);
    ASSERT_TRUE(QFile::link(shared, folder()));
    EXPECT_EQ(store.write(DocumentSettings{}, "secret").outcome, SaveResult::WriteFailed);
    EXPECT_FALSE(store.refusal().isEmpty());
    EXPECT_EQ(filesIn(shared), QStringList());
}

// ---------------------------------------------------------------- the editor

class AutosaveTest : public EditorTest {
  protected:
    // The folder is made in advance so that a test can plant left autosaves in it before the
    // editor starts.
    void SetUp() override {
        EditorTest::SetUp();
        QDir().mkpath(autosaveFolder());
    }
    // Questions about left autosaves come up inside start(), so their answers must be queued
    // before this call. The window is then made active before a test sends it keys.
    void startEditor() {
        ASSERT_TRUE(start());
        app->window().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&app->window()));
    }
    void type(const QString& text) { QTest::keyClicks(app->window().inputPane(), text); }
    void refresh() { QTest::keyClick(app->window().inputPane(), Qt::Key_F5); }
    QString autosavePath(const QString& name) const {
        return QDir(autosaveFolder()).filePath(name);
    }
    // Refers to the state of the current editor, so it must not be used after app has been reset.
    const EditState& state() { return app->documents().state(); }
};

TEST_F(AutosaveTest, RefreshKeepsAnUntitledTextInTheAutosaveFolderAndNowhereElse) {
    startEditor();
    type(QStringLiteral("ka ki"));
    refresh();
    ASSERT_TRUE(dialogs.messages.empty()) << dialogs.messageTexts().join('\n').toStdString();
    const QString path = app->autosave().path();
    EXPECT_EQ(QFileInfo(path).absolutePath(), autosaveFolder());
    // The editor's line carries the description of its table, unlike the store's default line,
    // because the editor fills in the settings from the table it has loaded.
    EXPECT_EQ(readFile(path), kEditorsLine + "ka ki");
    EXPECT_TRUE(QDir(work.path()).isEmpty());  // the current folder
    // "unnamed" is what currentFile holds for an untitled document. A Refresh that took it for a
    // real file name would leave a file of that name here or in the current folder.
    EXPECT_FALSE(QFile::exists(folder.path(QStringLiteral("unnamed"))));
    // The document is as untitled and as unsaved as before.
    EXPECT_EQ(state().currentFile, QStringLiteral("unnamed"));
    EXPECT_TRUE(state().fileUnnamed);
    EXPECT_TRUE(state().textModified);
    EXPECT_EQ(app->window().windowTitle(), captionFor(QStringLiteral("unnamed")));
    EXPECT_FALSE(part<QAction>(app->window(), "saveAction")->isEnabled());
    EXPECT_TRUE(part<QAction>(app->window(), "saveAsAction")->isEnabled());
}

TEST_F(AutosaveTest, FileDialogsAfterAnAutosaveProposeNothingInTheAutosaveFolder) {
    startEditor();
    type(QStringLiteral("ka"));
    refresh();
    ASSERT_FALSE(app->autosave().path().isEmpty());
    // One cancelled answer for each of the three commands that follow, used up in that order.
    // Nothing is written, so only the proposals in the requests matter.
    dialogs.files = {std::nullopt, std::nullopt, std::nullopt};
    part<QPushButton>(app->window(), "writeHtmlButton")->click();
    app->exportUnicodeText();
    part<QAction>(app->window(), "saveAsAction")->trigger();
    ASSERT_EQ(dialogs.fileRequests.size(), 3u);
    EXPECT_EQ(dialogs.fileRequests[0].fileName, QString());  // Write HTM: its last name
    EXPECT_EQ(dialogs.fileRequests[1].fileName, folder.path(QStringLiteral("untitled.txt")));
    EXPECT_EQ(dialogs.fileRequests[2].fileName, QString());  // Save As: a name to choose
    for (const FileDialogRequest& r : dialogs.fileRequests) {
        // The fixture's program folder carries the portable marker, and a portable copy uses that
        // folder for documents too. That is why the dialogs start in it and not in HOME.
        EXPECT_EQ(r.startDir, folder.root()) << r.title.toStdString();
        EXPECT_FALSE(r.fileName.startsWith(autosaveFolder())) << r.title.toStdString();
    }
    EXPECT_TRUE(QFile::exists(app->autosave().path()));  // nothing was chosen
}

TEST_F(AutosaveTest, TwoEditorsWithUntitledDocumentsKeepTheirOwnAutosaves) {
    startEditor();
    FakeDialogs otherDialogs;
    // Built on the same program folder and the same autosave folder as the first editor, so only
    // the locks keep the two apart.
    auto other =
        std::make_unique<Editor>(appFoldersFor(folder.root()), otherDialogs, autosaveFolder());
    other->endSystem = [] {};
    type(QStringLiteral("ka"));
    refresh();
    // The first editor's autosave is no left one: the second starts without asking.
    ASSERT_TRUE(other->start());
    EXPECT_TRUE(otherDialogs.questions.empty());
    QTest::keyClicks(other->window().inputPane(), QStringLiteral("kha"));
    other->refresh();
    type(QStringLiteral(" ki"));
    refresh();
    ASSERT_NE(app->autosave().path(), other->autosave().path());
    EXPECT_EQ(readFile(app->autosave().path()), kEditorsLine + "ka ki");
    EXPECT_EQ(readFile(other->autosave().path()), kEditorsLine + "kha");
    EXPECT_TRUE(QDir(work.path()).isEmpty());

    // One ending leaves the other's text alone.
    const QString otherPath = other->autosave().path();
    otherDialogs.yesNoCancel.push_back(YesNoCancel::No);  // "Text modified. Want to save": no
    other->exit();
    other.reset();
    EXPECT_FALSE(QFile::exists(otherPath));
    EXPECT_EQ(readFile(app->autosave().path()), kEditorsLine + "ka ki");
}

TEST_F(AutosaveTest, ACleanEndRemovesTheAutosaveAndItsLock) {
    startEditor();
    type(QStringLiteral("ka"));
    refresh();
    ASSERT_EQ(textsIn(autosaveFolder()).size(), 1);
    dialogs.yesNoCancel.push_back(YesNoCancel::No);
    app->exit();
    ASSERT_TRUE(ended);
    ASSERT_EQ(dialogs.questions.size(), 1u);  // the save prompt still guards the text
    EXPECT_EQ(dialogs.questions[0].text, QStringLiteral("Text modified. Want to save"));
    // The folder is checked after the editor is destroyed, because the slot's lock is part of what
    // must be gone.
    app.reset();
    EXPECT_EQ(filesIn(autosaveFolder()), QStringList());
}

TEST_F(AutosaveTest, AnAutosaveFolderThatCannotBeMadeIsReportedAndTheRunGoesOn) {
    const QString plain = QDir(userData.path()).filePath(QStringLiteral("plain"));
    writeFile(plain, "x");
    const QString blocked = plain + QStringLiteral("/autosave");
    app = std::make_unique<Editor>(appFoldersFor(folder.root()), dialogs, blocked);
    app->endSystem = [] {};
    ASSERT_TRUE(app->start());
    type(QStringLiteral("ka"));
    app->refresh();
    // arg replaces both places marked %1 with the one folder. Refresh is the user's own command
    // and reports the failure in a box; the autosave after a typing pause uses the status bar, as
    // QuietAutosaveFailure checks.
    EXPECT_EQ(
        dialogs.messageTexts(),
        QStringList{QStringLiteral("Cannot save %1: cannot create the folder %1").arg(blocked)});
    EXPECT_TRUE(app->window().outputPane()->isVisible());
    EXPECT_TRUE(QDir(work.path()).isEmpty());
    EXPECT_TRUE(state().textModified);
}

// What becomes of the autosave when the untitled document gets a name or is let go.
struct LeavingCase {
    const char* name;
    const char* command;      // the menu entry's object name
    // true answers Yes, which saves, and false answers No, which lets the text go. The list is
    // empty where the command does not ask.
    std::vector<bool> yesNo;  // the save prompt's answers
    bool fileDialog;          // a file dialog comes up
    const char* chosen;       // its answer, in the current folder; null: cancelled
    bool removed;
};

class LeavingTheUntitledDocument : public AutosaveTest,
                                   public ::testing::WithParamInterface<LeavingCase> {};

TEST_P(LeavingTheUntitledDocument, RemovesItsAutosaveOnlyOnceTheTextIsSavedOrLetGo) {
    startEditor();
    writeFile(workPath(QStringLiteral("other.txt")), kDefaultLine + "other");
    type(QStringLiteral("ka"));
    refresh();
    // Kept now, because the command may give the slot up, and the check below is about this very
    // file.
    const QString path = app->autosave().path();
    ASSERT_TRUE(QFile::exists(path));
    for (bool answer : GetParam().yesNo)
        dialogs.yesNoCancel.push_back(answer ? YesNoCancel::Yes : YesNoCancel::No);
    if (GetParam().fileDialog)
        dialogs.files.push_back(GetParam().chosen == nullptr
                                    ? std::nullopt
                                    : std::optional(workPath(QLatin1String(GetParam().chosen))));
    part<QAction>(app->window(), QLatin1String(GetParam().command))->trigger();
    // Both queues must be used up. An answer left over would mean that a box the case expects did
    // not come.
    EXPECT_TRUE(dialogs.yesNoCancel.empty());
    EXPECT_TRUE(dialogs.files.empty());
    EXPECT_EQ(QFile::exists(path), !GetParam().removed);
    if (!GetParam().removed) {
        EXPECT_EQ(readFile(path), kEditorsLine + "ka");
    }
}

// The copy may go only once the text is safely elsewhere or given up for good. SaveAsFailing
// chooses a folder that does not exist, so nothing was saved and the copy stays. OpenFailing
// answers No at the prompt, but missing.txt cannot be opened, so the old text is still in the
// editor and its copy stays too. OpenDiscarding differs only in that its file exists, and there
// the copy goes.
INSTANTIATE_TEST_SUITE_P(
    Commands, LeavingTheUntitledDocument,
    ::testing::Values(
        LeavingCase{"SaveAs", "saveAsAction", {}, true, "named.txt", true},
        LeavingCase{"SaveAsCancelled", "saveAsAction", {}, true, nullptr, false},
        LeavingCase{"SaveAsFailing", "saveAsAction", {}, true, "no/such/dir.txt", false},
        LeavingCase{"NewSavingAtThePrompt", "newAction", {true}, true, "named.txt", true},
        LeavingCase{
            "NewWhenThePromptsFileDialogIsCancelled", "newAction", {true}, true, nullptr, false},
        LeavingCase{"NewDiscarding", "newAction", {false}, false, nullptr, true},
        LeavingCase{"OpenDiscarding", "openAction", {false}, true, "other.txt", true},
        LeavingCase{"OpenCancelled", "openAction", {false}, true, nullptr, false},
        LeavingCase{"OpenFailing", "openAction", {false}, true, "missing.txt", false}),
    [](const auto& row) { return std::string(row.param.name); });

// ---------------------------------------------------------------- offered back at startup

TEST_F(AutosaveTest, ALeftAutosaveComesBackUntitledModifiedAndWithItsSettings) {
    const QString left = autosavePath(QStringLiteral("untitled-1-left.txt"));
    // Every page value checked below differs from the default, so a recovery that brought back the
    // text but not the settings would show. The line has no table description, which the reader
    // must accept.
    writeFile(left, "8.5,11,1.25,0.5,1,0.5,0.25,12,0,\r\nnamaste\r\nkem chho\r\n");
    dialogs.yesNo.push_back(true);
    startEditor();
    ASSERT_EQ(dialogs.questions.size(), 1u);
    EXPECT_EQ(dialogs.questions[0].title, QStringLiteral("Recover"));
    EXPECT_TRUE(dialogs.questions[0].text.startsWith(
        QStringLiteral("Tavilkora did not close properly. Recover the unsaved document from ")))
        << dialogs.questions[0].text.toStdString();
    // The preview stops at the first line: "kem chho", the second line of the text, is not part of
    // it.
    EXPECT_TRUE(dialogs.questions[0].text.contains(QStringLiteral("It begins: namaste\n")));
    EXPECT_TRUE(dialogs.questions[0].text.endsWith(QStringLiteral("No deletes it.")));

    EXPECT_EQ(app->inputText(), QStringLiteral("namaste\r\nkem chho\r\n"));
    const PageParams& page = app->formatter().state().pageParams;
    // Exact comparison works here because 8.5, 11, 1.25 and 0.25 are all represented exactly in a
    // float.
    EXPECT_EQ(page.width, 8.5f);
    EXPECT_EQ(page.height, 11.0f);
    EXPECT_EQ(page.left, 1.25f);
    EXPECT_EQ(page.indent, 0.25f);
    EXPECT_EQ(app->formatter().state().fontSize, 12);
    EXPECT_EQ(app->pageSetup().fields[0]->text(), QStringLiteral("8.5"));
    EXPECT_EQ(state().currentFile, QStringLiteral("unnamed"));
    EXPECT_TRUE(state().fileUnnamed);
    EXPECT_TRUE(state().textModified);
    EXPECT_EQ(app->window().windowTitle(), captionFor(QStringLiteral("unnamed")));
    EXPECT_TRUE(part<QAction>(app->window(), "saveAsAction")->isEnabled());

    // The recovered file is this editor's autosave now: the next Refresh replaces it.
    EXPECT_EQ(app->autosave().path(), left);
    type(QStringLiteral("ka"));
    refresh();
    EXPECT_EQ(textsIn(autosaveFolder()), QStringList{QStringLiteral("untitled-1-left.txt")});
    // The rewrite keeps the recovered page values and the size 12, and adds the description of the
    // loaded table before the last 0.
    EXPECT_EQ(readFile(left),
              "8.5,11,1.25,0.5,1,0.5,0.25,12,Gujarati,0,\r\n" + app->inputText().toLatin1());
    EXPECT_TRUE(app->inputText().contains(QStringLiteral("ka")));

    // And the save prompt guards it.
    dialogs.yesNoCancel.push_back(YesNoCancel::No);
    part<QAction>(app->window(), "newAction")->trigger();
    EXPECT_EQ(dialogs.questions.back().text, QStringLiteral("Text modified. Want to save"));
    // New was answered with No, so the user let the text go. The adopted file is treated like a
    // slot the editor made itself and is removed.
    EXPECT_FALSE(QFile::exists(left));
}

TEST_F(AutosaveTest, AFileNamedAtStartDoesNotSilentlyReplaceARecoveredText) {
    const QString left = autosavePath(QStringLiteral("untitled-1-left.txt"));
    writeFile(left, kDefaultLine + "recovered\r\n");
    writeFile(workPath(QStringLiteral("other.txt")), kDefaultLine + "other\r\n");
    dialogs.yesNo.push_back(true);
    startEditor();
    ASSERT_EQ(app->inputText(), QStringLiteral("recovered\r\n"));
    // Cancel keeps the recovered text in the editor and its copy on disk. The recovered text
    // counts as modified, and that is what brings up this prompt at all.
    dialogs.yesNoCancel.push_back(YesNoCancel::Cancel);
    app->openAtStart(QStringLiteral("other.txt"));
    EXPECT_EQ(dialogs.questions.back().text, QStringLiteral("Text modified. Want to save"));
    EXPECT_EQ(app->inputText(), QStringLiteral("recovered\r\n"));
    EXPECT_EQ(readFile(left), kDefaultLine + "recovered\r\n");
    // Let go at the prompt, the file opens.
    dialogs.yesNoCancel.push_back(YesNoCancel::No);
    app->openAtStart(QStringLiteral("other.txt"));
    EXPECT_EQ(app->inputText(), QStringLiteral("other\r\n"));
    EXPECT_FALSE(QFile::exists(left));
}

// Several left autosaves: the newest "third", an empty one, the oldest "first", and one that is
// no document at all.
struct OfferCase {
    const char* name;
    // Given in the order of the questions; true takes the offered text and ends the asking, false
    // deletes it and goes on to the next.
    std::vector<bool> answers;
    QStringList asked;  // the beginnings the questions showed
    QString text;       // the input pane afterwards
    QStringList kept;   // the autosave files afterwards
};

class SeveralLeftAutosaves : public AutosaveTest,
                             public ::testing::WithParamInterface<OfferCase> {};

TEST_P(SeveralLeftAutosaves, AreOfferedNewestFirstUntilOneIsTaken) {
    // The length is given because the bytes begin with zeros, and a QByteArray made from the
    // literal alone would stop at the first one. This file is the newest of the four, yet it is
    // not offered and not deleted.
    writeDated(autosavePath(QStringLiteral("a-binary.txt")), QByteArray("\0\0\0\0ka", 6), 5);
    writeDated(autosavePath(QStringLiteral("b-third.txt")), kDefaultLine + "third\r\n", 10);
    // Holds a settings line and no text. It is not asked about, and it is absent from what each
    // case expects to be kept: an empty copy is cleared away silently.
    writeDated(autosavePath(QStringLiteral("c-empty.txt")), kDefaultLine, 20);
    // Starts with a blank line and has spaces around its word. The question shows just "first",
    // while taking it must bring back the text with its blank line and spaces.
    writeDated(autosavePath(QStringLiteral("d-first.txt")), kDefaultLine + "\r\n  first  \r\n", 30);
    for (bool answer : GetParam().answers) dialogs.yesNo.push_back(answer);
    startEditor();
    QStringList asked;
    // Cuts the preview out of each question: what follows "It begins: ", up to the next line end.
    // "It begins: third\n..." gives "third".
    for (const FakeDialogs::Shown& q : dialogs.questions)
        asked << q.text.section(QStringLiteral("It begins: "), 1).section('\n', 0, 0);
    EXPECT_EQ(asked, GetParam().asked);
    EXPECT_TRUE(dialogs.yesNo.empty());
    EXPECT_EQ(app->inputText(), GetParam().text);
    // A recovered text is unsaved and so modified. When all offers are declined the editor starts
    // on an empty document with nothing to save.
    EXPECT_EQ(state().textModified, !GetParam().text.isEmpty());
    // Once the questions are over only the taken text is held: no other lock stays behind.
    EXPECT_EQ(filesIn(autosaveFolder()), GetParam().kept);
}

// In the first case Yes to "third" ends the questions, and "first" stays on disk without a lock.
// In the second, No deletes "third" and Yes takes "first", which then has the lock. In the third
// both are deleted, and only the file that is no document remains.
INSTANTIATE_TEST_SUITE_P(
    Answers, SeveralLeftAutosaves,
    ::testing::Values(OfferCase{"TakingTheNewestKeepsTheOthersForLater",
                                {true},
                                {"third"},
                                QStringLiteral("third\r\n"),
                                {"a-binary.txt", "b-third.txt", "b-third.txt.lock", "d-first.txt"}},
                      OfferCase{"DecliningDeletesAndAsksAboutTheNext",
                                {false, true},
                                {"third", "first"},
                                QStringLiteral("\r\n  first  \r\n"),
                                {"a-binary.txt", "d-first.txt", "d-first.txt.lock"}},
                      OfferCase{"DecliningAllLeavesOnlyWhatCannotBeRead",
                                {false, false},
                                {"third", "first"},
                                QString(),
                                {"a-binary.txt"}}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(AutosaveTest, WhatWasNotTakenIsOfferedAgainAtTheNextStart) {
    writeDated(autosavePath(QStringLiteral("newer.txt")), kDefaultLine + "newer", 10);
    writeDated(autosavePath(QStringLiteral("older.txt")), kDefaultLine + "older", 20);
    dialogs.yesNo.push_back(true);
    startEditor();
    // The planted text has no line end after "newer"; the editor adds one when it loads the text.
    ASSERT_EQ(app->inputText(), QStringLiteral("newer\r\n"));
    dialogs.yesNoCancel.push_back(
        YesNoCancel::No);  // the save prompt at the end: the user lets it go
    app->exit();
    app.reset();
    // Ending the first editor removes the slot it had taken and nothing else. The text it did not
    // offer must still be there for the next start.
    EXPECT_EQ(textsIn(autosaveFolder()), QStringList{QStringLiteral("older.txt")});

    FakeDialogs next;
    next.yesNo.push_back(true);
    Editor again(appFoldersFor(folder.root()), next, autosaveFolder());
    again.endSystem = [] {};
    ASSERT_TRUE(again.start());
    ASSERT_EQ(next.questions.size(), 1u);
    EXPECT_EQ(again.inputText(), QStringLiteral("older\r\n"));
}

// The environment of an editor process that lives in a home of its own, with no display.
QProcessEnvironment editorEnvironment(const QString& home, const QString& dataHome) {
    // Starts from the system's environment, so that the helper finds its libraries as this process
    // does, and then replaces only what decides the home, the data folder and the display.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home);
    env.insert(QStringLiteral("XDG_DATA_HOME"), dataHome);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    return env;
}

// ---------------------------------------------------------------- a real crash

TEST_F(AutosaveTest, AKilledEditorsAutosaveIsOfferedAtTheNextStart) {
    // A real editor process under a home of its own autosaves an untitled text, then is killed.
    const QTemporaryDir home;
    // Lies inside the scratch home but is not the default .local/share, so finding the autosave
    // here shows that the variable was followed.
    const QString dataHome = QDir(home.path()).filePath(QStringLiteral("data"));
    const QProcessEnvironment env = editorEnvironment(home.path(), dataHome);
    // Installed, not a portable copy: the editor keeps its files in the user's folders.
    ASSERT_TRUE(QFile::remove(folder.path(QLatin1String(kPortableMarker))));
    const QString written = runUntilKilled({folder.root()}, env, work.path());
    ASSERT_FALSE(written.isEmpty());

    // It wrote where the user's data folder is, and nowhere else.
    const QString leftFolder = dataHome + QStringLiteral("/tavilkora/autosave");
    EXPECT_EQ(QFileInfo(written).absolutePath(), leftFolder);
    // Each value comes from the helper: it sets the width to 8.5 and picks the first entry of the
    // size list, here 10. Its first Refresh makes the run take that size, and the second writes
    // the copy that records it, with the longer text.
    EXPECT_EQ(readFile(written),
              QByteArray("8.5,9,0.75,0.25,1,0.5,0.5,10,Gujarati,0,\r\nnamaste\r\nkem chho"));
    EXPECT_TRUE(QFile::exists(written + QStringLiteral(".lock")));  // its lock went down with it
    EXPECT_TRUE(QDir(work.path()).isEmpty());

    dialogs.yesNo.push_back(true);
    // The folder is passed in because XDG_DATA_HOME was set for the helper's process only; by
    // itself this editor would look in another place.
    app = std::make_unique<Editor>(appFoldersFor(folder.root()), dialogs, leftFolder);
    app->endSystem = [] {};
    ASSERT_TRUE(app->start());
    ASSERT_EQ(dialogs.questions.size(), 1u);
    EXPECT_TRUE(dialogs.questions[0].text.contains(QStringLiteral("It begins: namaste\n")));
    EXPECT_EQ(app->inputText(), QStringLiteral("namaste\r\nkem chho\r\n"));
    EXPECT_EQ(app->formatter().state().pageParams.width, 8.5f);
    EXPECT_EQ(app->formatter().state().fontSize, 10);
    EXPECT_TRUE(state().textModified);
    EXPECT_TRUE(state().fileUnnamed);
    EXPECT_EQ(app->autosave().path(), written);  // the dead editor's slot is this one's now

    // Another editor starting now sees a running editor's autosave, not a leftFolder one.
    FakeDialogs otherDialogs;
    Editor other(appFoldersFor(folder.root()), otherDialogs, leftFolder);
    other.endSystem = [] {};
    ASSERT_TRUE(other.start());
    EXPECT_TRUE(otherDialogs.questions.empty());

    // The taken-over slot goes with a clean end like any other.
    dialogs.yesNoCancel.push_back(YesNoCancel::No);
    app->exit();
    app.reset();
    // The second editor is still running here, but it has written nothing and so has no slot. The
    // list must be empty all the same.
    EXPECT_EQ(filesIn(leftFolder), QStringList());
}

// ---------------------------------------------------------------- the pause after typing

// An untitled document, or one opened from a file, that the user types into without Refresh.
struct TypingCase {
    const char* name;
    bool named;
};

class TypingWithoutRefresh : public AutosaveTest, public ::testing::WithParamInterface<TypingCase> {
  protected:
    // Starts the editor on the case's document; the letter is in the current folder.
    void startOnDocument() {
        // The letter has to exist before the editor is asked to open it. It is named without a
        // folder, which works because the test runs with the scratch work folder as its current
        // one.
        if (GetParam().named)
            writeFile(workPath(QStringLiteral("letter.txt")), kDefaultLine + "namaste\r\n");
        startEditor();
        if (GetParam().named) app->openAtStart(QStringLiteral("letter.txt"));
        // Typing must go after the existing text, since the tests check that the input ends with
        // the typed letters.
        app->window().inputPane()->moveCursor(QTextCursor::End);
    }
    // What the current folder may hold afterwards: the letter itself in the named case, nothing in
    // the untitled one.
    QStringList documentsBeside() const {
        return GetParam().named ? QStringList{QStringLiteral("letter.txt")} : QStringList();
    }
};

TEST_P(TypingWithoutRefresh, IsAutosavedAfterAPauseIntoTheAutosaveFolderOnly) {
    startOnDocument();
    type(QStringLiteral("ka"));
    // A few seconds after the last keystroke, not at each one.
    EXPECT_TRUE(app->documents().autosaveTimer().isActive());
    EXPECT_GE(app->documents().autosaveTimer().interval(), 2000);
    EXPECT_LE(app->documents().autosaveTimer().interval(), 3000);
    // Checked at once after the typing, while the pause of at least two seconds is still running.
    EXPECT_EQ(textsIn(autosaveFolder()), QStringList());
    // Runs the event loop while it waits, without which the timer could not fire. Six seconds is
    // twice the longest interval allowed above, which leaves room for a slow machine.
    QTRY_VERIFY_WITH_TIMEOUT(!textsIn(autosaveFolder()).isEmpty(), 6000);
    ASSERT_TRUE(dialogs.messages.empty()) << dialogs.messageTexts().join('\n').toStdString();
    const QString path = app->autosave().path();
    EXPECT_EQ(QFileInfo(path).absolutePath(), autosaveFolder());
    EXPECT_EQ(readFile(path), kEditorsLine + app->inputText().toLatin1());
    EXPECT_TRUE(app->inputText().endsWith(QStringLiteral("ka")));
    // Only a named document has a record, so that a recovery can tell the two kinds apart.
    EXPECT_EQ(QFile::exists(path + ".path"), GetParam().named);
    // Nothing beside the document, which is as it was on disk, still modified in the editor.
    EXPECT_EQ(filesIn(work.path()), documentsBeside());
    if (GetParam().named) {
        EXPECT_EQ(readFile(workPath(QStringLiteral("letter.txt"))), kDefaultLine + "namaste\r\n");
    }
    EXPECT_TRUE(state().textModified);

    // An unchanged text is not written again.
    ASSERT_TRUE(QFile::remove(path));
    app->documents().autosaveNow();
    EXPECT_FALSE(QFile::exists(path));
    type(QStringLiteral(" ki"));
    app->documents().autosaveNow();
    EXPECT_EQ(readFile(path), kEditorsLine + app->inputText().toLatin1());
    EXPECT_TRUE(app->inputText().endsWith(QStringLiteral("ka ki")));
}

TEST_P(TypingWithoutRefresh, LeavesNoAutosaveOnceTheTextIsSavedOrUnchanged) {
    startOnDocument();
    // Opening or starting is no change to copy.
    app->documents().autosaveNow();
    EXPECT_EQ(textsIn(autosaveFolder()), QStringList());
    type(QStringLiteral("ka"));
    app->documents().autosaveNow();
    ASSERT_EQ(textsIn(autosaveFolder()).size(), 1);
    if (GetParam().named) {
        // For a named document Refresh writes the document itself, so the copy is no longer
        // needed. For an untitled one it would only autosave again, which is why the other branch
        // goes through Save As.
        refresh();  // saves the letter: the copy has done its work
        ASSERT_TRUE(dialogs.messages.empty()) << dialogs.messageTexts().join('\n').toStdString();
        EXPECT_FALSE(state().textModified);
    } else {
        dialogs.files.push_back(workPath(QStringLiteral("named.txt")));
        part<QAction>(app->window(), "saveAsAction")->trigger();
    }
    EXPECT_EQ(textsIn(autosaveFolder()), QStringList());
    EXPECT_EQ(filesIn(autosaveFolder()).filter(QStringLiteral(".path")), QStringList());
    // Once saved, the text counts as unchanged, so a further try must not make a new copy.
    app->documents().autosaveNow();
    EXPECT_EQ(textsIn(autosaveFolder()), QStringList());
}

INSTANTIATE_TEST_SUITE_P(Documents, TypingWithoutRefresh,
                         ::testing::Values(TypingCase{"Untitled", false},
                                           TypingCase{"Named", true}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(AutosaveTest, AnAutosaveFolderOfAnotherUserTurnsTheAutosaveOffAndTheStatusBarSaysSoOnce) {
    if (::geteuid() != 0) GTEST_SKIP() << "only root can make a folder of another user";
    const QString shared = QDir(userData.path()).filePath(QStringLiteral("shared"));
    ASSERT_TRUE(QDir().mkpath(shared));
    ASSERT_EQ(::chown(QFile::encodeName(shared).constData(), kOtherUser, kOtherUser), 0);
    const QString linked = QDir(userData.path()).filePath(QStringLiteral("linked"));
    ASSERT_TRUE(QFile::link(shared, linked));
    app = std::make_unique<Editor>(appFoldersFor(folder.root()), dialogs, linked);
    app->endSystem = [] {};
    ASSERT_TRUE(app->start());
    const QString said =
        QStringLiteral("Autosave is off: %1 is a link to a folder of another user").arg(linked);
    // The refusal is already told at startup, before a word is typed, so the user knows in time
    // that no copies are kept.
    EXPECT_EQ(app->window().statusBar()->currentMessage(), said);
    // Cleared so that a repeat of the message would be seen below. Typing between the tries gives
    // both calls of autosaveNow a changed text to write.
    app->window().statusBar()->clearMessage();
    type(QStringLiteral("ka"));
    app->documents().autosaveNow();
    refresh();
    type(QStringLiteral(" ki"));
    app->documents().autosaveNow();
    EXPECT_NE(app->window().statusBar()->currentMessage(), said);  // said once, not at each try
    // Here even Refresh shows no box, unlike with a folder that cannot be made: a refusal turns
    // the autosave off and has already been told.
    EXPECT_TRUE(dialogs.messages.empty()) << dialogs.messageTexts().join('\n').toStdString();
    EXPECT_EQ(filesIn(shared), QStringList());
    EXPECT_TRUE(QDir(work.path()).isEmpty());
}

// A copy after the pause that cannot be written: the status bar says why, and no box interrupts
// the typing.
struct QuietFailureCase {
    const char* name;
    bool blockedFolder;  // the autosave folder cannot be made
    const char* typed;
    const char* said;  // %1: the autosave folder
};

class QuietAutosaveFailure : public AutosaveTest,
                             public ::testing::WithParamInterface<QuietFailureCase> {};

TEST_P(QuietAutosaveFailure, IsSaidInTheStatusBarOnly) {
    QString autosaveAt = autosaveFolder();
    if (GetParam().blockedFolder) {
        writeFile(QDir(userData.path()).filePath(QStringLiteral("plain")), "x");
        autosaveAt = QDir(userData.path()).filePath(QStringLiteral("plain/autosave"));
    }
    app = std::make_unique<Editor>(appFoldersFor(folder.root()), dialogs, autosaveAt);
    app->endSystem = [] {};
    ASSERT_TRUE(app->start());
    // Put in directly and followed by autosaveNow, so the case needs neither an active window nor
    // the wait for the typing pause.
    app->window().inputPane()->insertPlainText(QString::fromUtf8(GetParam().typed));
    app->documents().autosaveNow();
    QString said = QString::fromUtf8(GetParam().said);
    // arg is called only when there is a place to fill, since Qt prints a warning when the text
    // has none.
    if (said.contains(QStringLiteral("%1"))) said = said.arg(autosaveAt);
    EXPECT_EQ(app->window().statusBar()->currentMessage(), said);
    EXPECT_TRUE(dialogs.messages.empty()) << dialogs.messageTexts().join('\n').toStdString();
    EXPECT_EQ(textsIn(autosaveFolder()), QStringList());
    EXPECT_TRUE(state().textModified);
}

INSTANTIATE_TEST_SUITE_P(Failures, QuietAutosaveFailure,
                         ::testing::Values(QuietFailureCase{
                             "FolderCannotBeMade", true, "ka",
                             "Not autosaved: cannot create the folder %1"}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(AutosaveTest, TextBeyondTheEightBitSetIsAutosavedAsUtf8) {
    ASSERT_TRUE(start());
    // A Gujarati letter and the rupee sign, neither of which exists in Latin-1. The other tests
    // compare with toLatin1; here the text must be in UTF-8, while the settings line is plain
    // ASCII and the same in both.
    app->window().inputPane()->insertPlainText(QStringLiteral("ka \u0a95 \u20b9"));
    app->documents().autosaveNow();
    EXPECT_TRUE(dialogs.messages.empty()) << dialogs.messageTexts().join('\n').toStdString();
    EXPECT_EQ(readFile(app->autosave().path()), kEditorsLine + app->inputText().toUtf8());
}

// ---------------------------------------------------------------- a real crash after typing

class KilledAfterTyping : public AutosaveTest, public ::testing::WithParamInterface<TypingCase> {};

TEST_P(KilledAfterTyping, LosesNothingButThePauseAndIsOfferedBackUnderItsName) {
    const QTemporaryDir home;
    const QString dataHome = QDir(home.path()).filePath(QStringLiteral("data"));
    const QProcessEnvironment env = editorEnvironment(home.path(), dataHome);
    // Without the marker the helper's editor counts as installed and uses the user's data folder,
    // which the environment above points into the scratch home.
    ASSERT_TRUE(QFile::remove(folder.path(QLatin1String(kPortableMarker))));
    const QString letter = workPath(QStringLiteral("letter.txt"));
    QStringList arguments{QStringLiteral("--typed"), folder.root()};
    if (GetParam().named) {
        writeFile(letter, kDefaultLine + "namaste\r\n");
        arguments << letter;
    }
    // The typing mode prints the slot's path and then the milliseconds it waited, one on each
    // line.
    const QStringList output = runUntilKilled(arguments, env, work.path()).split('\n');
    ASSERT_EQ(output.size(), 2) << output.join('\n').toStdString();
    const QString written = output[0];
    // It was written a pause after the typing, by no Refresh.
    EXPECT_GE(output[1].toInt(), 2000);
    EXPECT_LE(output[1].toInt(), 6000);

    const QString leftFolder = dataHome + QStringLiteral("/tavilkora/autosave");
    EXPECT_EQ(QFileInfo(written).absolutePath(), leftFolder);
    // The helper moves the cursor to the end before it types, so the letter's own line comes
    // first. On disk the text has no line end after "kem chho".
    const QByteArray typed = GetParam().named ? "namaste\r\nkem chho" : "kem chho";
    EXPECT_EQ(readFile(written), kEditorsLine + typed);
    EXPECT_EQ(modeOf(written), 0600u);
    EXPECT_EQ(modeOf(leftFolder), 0700u);
    EXPECT_EQ(filesIn(work.path()),
              GetParam().named ? QStringList{QStringLiteral("letter.txt")} : QStringList());

    dialogs.yesNo.push_back(true);
    app = std::make_unique<Editor>(appFoldersFor(folder.root()), dialogs, leftFolder);
    app->endSystem = [] {};
    ASSERT_TRUE(app->start());
    ASSERT_EQ(dialogs.questions.size(), 1u);
    // The question shows the bare file name, while the recovered document gets its full path back
    // as its current file, as checked below.
    const QString document =
        GetParam().named ? QStringLiteral("letter.txt") : QStringLiteral("untitled");
    EXPECT_TRUE(dialogs.questions[0].text.contains(
        QStringLiteral("\n\nDocument: %1\nIt begins: %2\n")
            .arg(document,
                 GetParam().named ? QStringLiteral("namaste") : QStringLiteral("kem chho"))))
        << dialogs.questions[0].text.toStdString();
    // Compares the beginning only, because the editor adds a line end to a recovered text that has
    // none.
    EXPECT_TRUE(app->inputText().startsWith(QString::fromLatin1(typed)));
    EXPECT_TRUE(state().textModified);
    EXPECT_EQ(state().fileUnnamed, !GetParam().named);
    EXPECT_EQ(state().currentFile, GetParam().named ? letter : QStringLiteral("unnamed"));
    EXPECT_EQ(app->window().windowTitle(),
              captionFor(GetParam().named ? letter : QStringLiteral("unnamed")));
    EXPECT_EQ(app->autosave().path(), written);
    // An editor starting beside it now takes it for a running editor's.
    {
        FakeDialogs otherDialogs;
        Editor other(appFoldersFor(folder.root()), otherDialogs, leftFolder);
        other.endSystem = [] {};
        ASSERT_TRUE(other.start());
        EXPECT_TRUE(otherDialogs.questions.empty());
    }
    // The other editor has ended with the block above, and its clean end must not have touched a
    // slot it did not hold.
    EXPECT_EQ(readFile(written), kEditorsLine + typed);

    if (GetParam().named) {
        // Save writes the recovered text into the document and the copy goes.
        app->save();
        // The letter began with the default line; saving gives it the editor's line with the table
        // description, followed by the recovered text. The beginning alone is compared because of
        // the line end that may follow.
        EXPECT_TRUE(readFile(letter).startsWith(kEditorsLine + typed));
        EXPECT_FALSE(QFile::exists(written));
        EXPECT_FALSE(QFile::exists(written + ".path"));
    }
}

INSTANTIATE_TEST_SUITE_P(Documents, KilledAfterTyping,
                         ::testing::Values(TypingCase{"Untitled", false},
                                           TypingCase{"Named", true}),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace tavilkora::testing
