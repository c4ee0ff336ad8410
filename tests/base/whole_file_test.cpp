// Files written whole: what a failure, a write never committed and a killed program leave.
#include "base/whole_file.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

namespace tavilkora {
namespace {

namespace fs = std::filesystem;

// Gives each test a scratch folder of its own, so that names() shows any file a writer leaves
// beside its target.
class WholeFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id and the test's name keep tests that run at the same time apart. A
        // parameterised test's name has a slash in it, so the path can be two folders deep, which
        // create_directories() allows for.
        folder_ = fs::temp_directory_path() /
                  ("whole-file-" + std::to_string(::getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    void TearDown() override {
        // A test may have taken away the right to write the folder, and without it remove_all()
        // could not delete what lies inside.
        fs::permissions(folder_, fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(folder_);
    }
    std::string path(const std::string& name) const { return (folder_ / name).string(); }
    static std::string read(const std::string& file) {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    static void write(const std::string& file, const std::string& bytes) {
        // The stream is a temporary, closed at the end of the statement, so the bytes are in the
        // file before the test goes on.
        std::ofstream(file, std::ios::binary) << bytes;
    }
    std::set<std::string> names() const {
        std::set<std::string> out;
        for (const auto& entry : fs::directory_iterator(folder_))
            out.insert(entry.path().filename().string());
        return out;
    }

    fs::path folder_;
};

// The old file gets mode 0640, which a new file seldom has by default, so the mode must have been
// carried over.
TEST_F(WholeFileTest, ACommitReplacesTheOldFileAndKeepsItsMode) {
    const std::string page = path("page.htm");
    write(page, "old page");
    ::chmod(page.c_str(), 0640);
    std::string error;
    WholeFileWriter writer(page);
    ASSERT_TRUE(writer.open(error)) << error;
    writer.write("new ");
    // Until the commit the old page is what a reader sees.
    EXPECT_EQ(read(page), "old page");
    writer.write("page");
    ASSERT_TRUE(writer.commit(error)) << error;
    EXPECT_EQ(read(page), "new page");
    struct stat st {};
    ASSERT_EQ(::stat(page.c_str(), &st), 0);
    // The mask drops the file type bits, which st_mode holds as well.
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    // The page alone is left: no temporary file outlives the commit.
    EXPECT_EQ(names(), std::set<std::string>{"page.htm"});
}

TEST_F(WholeFileTest, AWriteNeverCommittedLeavesTheOldFileAndNoTemporaryOne) {
    const std::string page = path("page.htm");
    write(page, "old page");
    {
        // The block ends the writer's life without a commit, so its destructor has run before the
        // checks.
        std::string error;
        WholeFileWriter writer(page);
        ASSERT_TRUE(writer.open(error)) << error;
        writer.write("half a new pa");
    }
    EXPECT_EQ(read(page), "old page");
    EXPECT_EQ(names(), std::set<std::string>{"page.htm"});
}

TEST_F(WholeFileTest, ALinkStaysAndTheFileItNamesIsReplaced) {
    const std::string real = path("real.htm");
    const std::string link = path("link.htm");
    write(real, "old");
    fs::create_symlink(real, link);
    std::string error;
    ASSERT_TRUE(replaceFileWith(link, "new", error)) << error;
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(read(real), "new");
}

// The last argument asks for a private file. The old mode 0644 must not be carried over here,
// unlike in an ordinary commit.
TEST_F(WholeFileTest, APrivateFileIsTheOwnersAlone) {
    const std::string file = path("autosave");
    write(file, "old");
    ::chmod(file.c_str(), 0644);
    std::string error;
    ASSERT_TRUE(replaceFileWith(file, "new", error, true)) << error;
    struct stat st {};
    ASSERT_EQ(::stat(file.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0600u);
}

// The opposite of the rule for ordinary files: following the link would put private bytes into a
// file of another name, so the link itself gives way.
TEST_F(WholeFileTest, APrivateFilesLinkIsReplacedNotFollowed) {
    const std::string other = path("other.txt");
    const std::string file = path("autosave");
    write(other, "someone else's");
    fs::create_symlink(other, file);
    std::string error;
    ASSERT_TRUE(replaceFileWith(file, "mine", error, true)) << error;
    EXPECT_FALSE(fs::is_symlink(file));
    EXPECT_EQ(read(file), "mine");
    EXPECT_EQ(read(other), "someone else's");
}

// For a user who may write /dev, a rename would turn the device into a plain file; the type check
// would show that.
TEST_F(WholeFileTest, ADeviceIsWrittenInPlaceNotReplaced) {
    std::string error;
    ASSERT_TRUE(replaceFileWith("/dev/null", "bytes", error)) << error;
    struct stat st {};
    ASSERT_EQ(::stat("/dev/null", &st), 0);
    EXPECT_TRUE(S_ISCHR(st.st_mode));
}

struct RefusedCase {
    const char* name;
    const char* target;  // in the scratch folder
    const char* reason;
};

// WholeFileTest is a plain fixture, so the parameter comes in through WithParamInterface.
class RefusedTarget : public WholeFileTest, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedTarget, SaysWhichFileAndWhyAndWritesNothing) {
    fs::create_directory(path("folder.htm"));
    const std::string target = path(GetParam().target);
    // Taken after folder.htm is made, so that any difference later comes from open(): neither a
    // temporary file nor the missing folder "gone" may appear.
    const std::set<std::string> before = names();
    std::string error;
    WholeFileWriter writer(target);
    EXPECT_FALSE(writer.open(error));
    // The reason is the system's own text for the error, after the full path of the target.
    EXPECT_EQ(error, "Cannot write " + target + ": " + GetParam().reason);
    EXPECT_EQ(names(), before);
}

INSTANTIATE_TEST_SUITE_P(Cases, RefusedTarget,
                         ::testing::Values(RefusedCase{"MissingFolder", "gone/page.htm",
                                                       "No such file or directory"},
                                           RefusedCase{"AFolder", "folder.htm", "Is a directory"}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(WholeFileTest, AReadOnlyFolderKeepsTheOldFile) {
    const std::string page = path("page.htm");
    write(page, "old page");
    // Replaces the whole mode, leaving no write bit on the folder. The page itself stays writable,
    // so the test also shows that the writer does not fall back to writing it in place.
    fs::permissions(folder_, fs::perms::owner_read | fs::perms::owner_exec);
    // The superuser passes this check whatever the mode says, and the write would then succeed.
    if (::access(folder_.c_str(), W_OK) == 0) GTEST_SKIP() << "this user writes any folder";
    std::string error;
    EXPECT_FALSE(replaceFileWith(page, "new page", error));
    EXPECT_EQ(error, "Cannot write " + page + ": Permission denied");
    EXPECT_EQ(read(page), "old page");
}

// The child's exit status: 0 when the write failed with the file size limit's error and said so.
int writeBeyondTheSizeLimit(const std::string& page) {
    // By default this signal ends the process; ignored, it lets the write fail with an error that
    // the writer can report.
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{4096, RLIM_INFINITY};
    if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) return 2;
    std::string error;
    WholeFileWriter writer(page);
    if (!writer.open(error)) return 3;
    // 100 writes of 1000 bytes make 100,000, well beyond the limit of 4096. No result is looked at
    // here, so a failure on the way must still be known at the commit.
    for (int i = 0; i < 100; ++i) writer.write(std::string(1000, 'x'));
    if (writer.commit(error)) return 4;
    // Each way to go wrong has its own exit status, as the parent learns nothing else from the
    // child.
    return error == "Cannot write " + page + ": File too large" ? 0 : 5;
}

// A disk that fills up: the system refuses the write beyond the process's file size limit, as
// it refuses one beyond the free space.
TEST_F(WholeFileTest, AFullDiskFailsTheCommitAndLeavesTheOldFile) {
    const std::string page = path("page.htm");
    write(page, "old page");
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // The limit and the ignored signal stay in the child. _exit() ends it without the rest of the
    // test or TearDown(), which would remove the folder the parent still checks.
    if (child == 0) ::_exit(writeBeyondTheSizeLimit(page));
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // Tells a child that ended by itself from one killed by a signal, for which the exit status
    // means nothing.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(read(page), "old page");
    EXPECT_EQ(names(), std::set<std::string>{"page.htm"});
}

TEST_F(WholeFileTest, AProgramKilledHalfwayLeavesTheOldFile) {
    const std::string page = path("page.htm");
    write(page, "old page");
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        std::string error;
        WholeFileWriter writer(page);
        if (!writer.open(error)) ::_exit(1);
        // Nothing is committed, and SIGKILL cannot be caught, so no destructor gets to tidy up:
        // the old page must be whole without any help from the dying process.
        writer.write(std::string(100000, 'x'));
        ::raise(SIGKILL);
        ::_exit(2);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // An exit with 1, when open() failed, stops the test here, so the check below counts only
    // after a real kill.
    ASSERT_TRUE(WIFSIGNALED(status));
    // The folder's names are not compared, as a killed writer has no chance to remove a temporary
    // file.
    EXPECT_EQ(read(page), "old page");
}

}  // namespace
}  // namespace tavilkora
