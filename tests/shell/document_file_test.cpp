/*
 * Checks writeDocumentFile on real files: the exact bytes of a successful save, and what is
 * reported and left behind when a save fails. The tests call it directly with default settings and
 * no editor running, then compare the outcome, and in some cases the system's reason, with the
 * state of the target. Two of them change folder permissions or the process's file size limit, and
 * put these back before their expectations run.
 */
#include "shell/document_file.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <QTemporaryDir>
#include <csignal>

#include "tests/shell/shell_test_support.h"

namespace tavilkora::testing {
namespace {

class AtomicSave : public ::testing::Test {
  protected:
    QString path() const { return dir.filePath(QStringLiteral("doc.txt")); }
    QTemporaryDir dir;
};

TEST_F(AtomicSave, WritesSettingsLineCrLfAndText) {
    ASSERT_EQ(writeDocumentFile(path(), DocumentSettings{}, "ka ki\r\nno").outcome,
              SaveResult::Saved);
    // Default settings carry no script word, so 16 is followed directly by 0. The text comes after
    // the CR LF byte for byte, with no line end added after "no".
    EXPECT_EQ(readFile(path()), QByteArray("7,9,0.75,0.25,1,0.5,0.5,16,0,\r\nka ki\r\nno"));
}

TEST_F(AtomicSave, IntoAMissingFolderSaysTheFolderIsMissing) {
    EXPECT_EQ(
        writeDocumentFile(dir.filePath(QStringLiteral("gone/doc.txt")), DocumentSettings{}, "x")
            .outcome,
        SaveResult::NoSuchFolder);
}

TEST_F(AtomicSave, OntoAFullDeviceFailsWithTheSystemsReasonAndLeavesTheDevice) {
    if (!isCharDevice("/dev/full")) GTEST_SKIP() << "no /dev/full here";
    const SaveResult result =
        writeDocumentFile(QStringLiteral("/dev/full"), DocumentSettings{}, "x");
    EXPECT_EQ(result.outcome, SaveResult::WriteFailed);
    EXPECT_EQ(result.reason, QStringLiteral("No space left on device"));
    // A save that renamed a new file over its target would leave a regular file here.
    EXPECT_TRUE(isCharDevice("/dev/full"));
}

TEST_F(AtomicSave, OntoAReadOnlyFileFailsWithTheSystemsReasonAndLeavesIt) {
    if (geteuid() == 0) GTEST_SKIP() << "root may write any file: run as another user to check";
    writeFile(path(), "7,9,0.75,0.25,1,0.5,0.5,16,0,\r\nold text");
    ASSERT_TRUE(QFile::setPermissions(path(), QFileDevice::ReadOwner));
    // The folder loses its write permission too, so that no replacement file can be created in it
    // or renamed over the old one.
    ASSERT_TRUE(QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    const SaveResult result = writeDocumentFile(path(), DocumentSettings{}, "new text");
    // Restored before the expectations, because QTemporaryDir cannot delete the file from a folder
    // it may not write.
    QFile::setPermissions(dir.path(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_EQ(result.outcome, SaveResult::WriteFailed);
    EXPECT_TRUE(result.reason.contains(QStringLiteral("not writable")) ||
                result.reason.contains(QStringLiteral("ermission")))
        << result.reason.toStdString();
    EXPECT_EQ(readFile(path()), QByteArray("7,9,0.75,0.25,1,0.5,0.5,16,0,\r\nold text"));
}

TEST_F(AtomicSave, AWriteThatRunsOutOfSpaceLeavesTheOldFileIntact) {
    writeFile(path(), "7,9,0.75,0.25,1,0.5,0.5,16,0,\r\nold text");
    const QByteArray before = readFile(path());
    // A file size limit makes writes fail like a full disk does.
    rlimit old{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
    // Passing the limit raises SIGXFSZ, which by default ends the process. With the signal ignored
    // the write fails with EFBIG, the "File too large" expected below.
    void (*oldHandler)(int) = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = old;
    // Only the soft limit drops, since an ordinary process could not raise a lowered hard limit
    // again.
    small.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const SaveResult result =
        writeDocumentFile(path(), DocumentSettings{}, QByteArray(100000, 'a'));
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_EQ(result.outcome, SaveResult::WriteFailed);
    EXPECT_EQ(result.reason, QStringLiteral("File too large"));
    EXPECT_EQ(readFile(path()), before);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"doc.txt"});  // no leftovers
}

}  // namespace
}  // namespace tavilkora::testing
