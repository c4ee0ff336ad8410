// tavilkora-convert never destroys a file and never drops a character in silence: the same file
// as input and output, failing outputs, unusable tables, and what a table cannot write.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <string>
#include <thread>

#include "document/document_format.h"
#include "script/script_tables.h"
#include "tests/convert/convert_runner.h"
#include "tests/format/format_fakes.h"

namespace tavilkora::testing {
namespace {

// Gives each test its own folder with a small input of two CR LF lines. Tests compare these exact
// bytes after a run to see that the input survived, so changing the text here means changing those
// comparisons too.
class ConvertSafety : public ::testing::Test {
  protected:
    void SetUp() override { app.write("in.txt", "ka ga\r\nki\r\n"); }
    Outcome run(const std::vector<std::string>& args) { return convert(app.path, args); }
    TempAppDir app;
};

// stat follows links, and a path it cannot read counts as no device. A system without the device
// therefore skips the check instead of failing it.
bool isCharDevice(const char* path) {
    struct stat st {};
    return ::stat(path, &st) == 0 && S_ISCHR(st.st_mode);
}

TEST_F(ConvertSafety, RefusesToWriteOverItsOwnInputEvenThroughALink) {
    std::filesystem::create_symlink(app.path / "in.txt", app.path / "link.txt");
    for (const char* mode : {"--html", "--screen", "--pdf"}) {
        // The same file under its plain name, through a symbolic link and with a leading "./".
        // Comparing the two names as text would catch only the first.
        for (const char* output : {"in.txt", "link.txt", "./in.txt"}) {
            const Outcome o = run({"--table", "fixture.fi", mode, output, "in.txt"});
            EXPECT_EQ(o.status, 2) << mode << ' ' << output;
            EXPECT_NE(o.err.find("are the same file"), std::string::npos) << o.err;
            EXPECT_EQ(app.read("in.txt"), "ka ga\r\nki\r\n");
        }
    }
    // The table is read by the run as well, so naming it as the output must be refused like the
    // input, with its bytes unchanged.
    const Outcome table = run({"--table", "fixture.fi", "--html", "fixture.fi", "in.txt"});
    EXPECT_EQ(table.status, 2);
    EXPECT_EQ(app.read("fixture.fi"), fixtureTable());
}

TEST_F(ConvertSafety, AFullDeviceFailsEveryModeAndStaysADevice) {
    if (!isCharDevice("/dev/full")) GTEST_SKIP() << "no /dev/full here";
    for (const char* mode : {"--html", "--screen", "--pdf"}) {
        // Opening /dev/full succeeds, but writing to it fails for want of space. The run can
        // therefore learn of the failure only when it writes or flushes, and must still report it
        // with status 2 and the output's name.
        const Outcome o = run({"--table", "fixture.fi", mode, "/dev/full", "in.txt"});
        EXPECT_EQ(o.status, 2) << mode;
        EXPECT_NE(o.err.find("/dev/full"), std::string::npos) << o.err;
        // A run that renamed a finished temporary file over its output would turn the device into
        // a plain file, which root is allowed to do.
        EXPECT_TRUE(isCharDevice("/dev/full"));
    }
}

TEST_F(ConvertSafety, AFailingRunLeavesTheOldOutputAsItWas) {
    for (const char* mode : {"--html", "--screen", "--pdf"}) {
        // Written anew for each mode, because the --html pass succeeds and replaces it; without
        // this the later modes would compare against HTML.
        app.write("out", "old output");
        // The margins leave no room for text: the run stops before any page.
        const Outcome o =
            run({"--table", "fixture.fi", "--page", "7,9,1,4,3.5,0.5,0.5", mode, "out", "in.txt"});
        // HTML has no pages, so the impossible margins do not stop it. The pass ends here, before
        // the checks that expect a failure and an untouched output.
        if (std::string(mode) == "--html") {
            EXPECT_EQ(o.status, 0);  // the page does not matter to HTML
            continue;
        }
        EXPECT_EQ(o.status, 2) << mode;
        EXPECT_EQ(o.err,
                  "tavilkora-convert: The page leaves no room for text: the left and right "
                  "margins are as wide as the page or wider\n");
        EXPECT_TRUE(app.read("out") == "old output") << mode;
    }
    // Nothing is left behind beside it.
    std::size_t files = 0;
    // A temporary file is named after its output, with a dot before and after: ".out." and
    // something more. The runner's own ".out" lacks the second dot, so it is not counted.
    for (const auto& entry : std::filesystem::directory_iterator(app.path))
        files += entry.path().filename().string().starts_with(".out.") ? 1 : 0;
    EXPECT_EQ(files, 0u);
}

TEST_F(ConvertSafety, AFullDiskLeavesTheOldOutputAsItWas) {
    if (geteuid() != 0) GTEST_SKIP() << "mounting a small file system needs root";
    const std::filesystem::path small = app.path / "small";
    std::filesystem::create_directory(small);
    // A file system of 64 KB in memory fills up quickly without touching the real disk. Where
    // mounting is forbidden even to root, as in some containers, the test is skipped.
    if (::mount("tmpfs", small.c_str(), "tmpfs", 0, "size=64k") != 0)
        GTEST_SKIP() << "this system does not let the test mount a small file system";
    std::string text;
    // 20000 lines of 14 bytes make 280000 bytes, over four times the 65536 the small file system
    // holds. The input itself lies outside it, in the test folder.
    for (int i = 0; i < 20000; ++i) text += "ka ga ki kha\r\n";  // far more than 64 KB out
    app.write("big.txt", text);
    for (const char* mode : {"--html", "--screen", "--pdf"}) {
        // The old output takes its place in the small file system before the run fills the rest.
        // Writing it again for the next mode also relies on the failed run having given its space
        // back.
        app.write("small/out", "old output");
        const Outcome o = run({"--table", "fixture.fi", mode, "small/out", "big.txt"});
        EXPECT_EQ(o.status, 2) << mode << ": " << o.err;
        EXPECT_NE(o.err.find("small/out"), std::string::npos) << o.err;
        EXPECT_TRUE(app.read("small/out") == "old output") << mode;
        // Only "out" itself may remain in the mounted folder. A partly written temporary file
        // would make the count two, and would also keep the disk full for the next mode.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(small),
                                std::filesystem::directory_iterator()),
                  1)
            << mode << ": a temporary file was left behind";
    }
    ::umount(small.c_str());
}

// The names in `folder`, hidden ones too.
std::set<std::string> namesIn(const std::filesystem::path& folder) {
    // A set makes comparisons independent of the order in which the folder is listed. A subfolder
    // counts by its name alone; what lies in it is not looked at.
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

// Takes a full path, for files the tests reach by path instead of by a name in the test folder. A
// file that cannot be opened reads as empty, so compare the result with known, non-empty contents.
std::string readBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A copy of the converter with the shipped Gujarati table and font beside it, as in an
// application folder, so that a run without --table uses data the test may see destroyed.
class ConvertOwnData : public ConvertSafety {
  protected:
    // The base SetUp comes first because it writes in.txt, which these tests convert as well.
    // Creating "prog/fonts" creates "prog" on the way, so the copies below have their folders.
    void SetUp() override {
        ConvertSafety::SetUp();
        const std::filesystem::path shipped = TAVILKORA_APP_DIR;
        std::filesystem::create_directories(program / "fonts");
        // copy_file carries the permissions over with the contents, so the copied program can
        // still be executed.
        std::filesystem::copy_file(TAVILKORA_CONVERT, program / "tavilkora-convert");
        std::filesystem::copy_file(TAVILKORA_CONVERT_LAYOUT, program / "tavilkora-convert-layout");
        // The names copied here are listed again in the folder checks of OutputOverData. A file
        // added here must be added there too, or those checks fail.
        for (const char* file : {"gujarati1.fi", "fonts/Gopika.ttf", "fonts/Gopika.manifest.tsv"})
            std::filesystem::copy_file(shipped / file, program / file);
    }
    // Starts the copy in "prog", not the built converter. A run that wrongly overwrote its own
    // data would then harm only the copies made for this test.
    Outcome runOwn(const std::vector<std::string>& args) {
        return convert(app.path, args, (program / "tavilkora-convert").string());
    }
    // Built from `app`, which belongs to the base class and is therefore constructed before this
    // member.
    std::filesystem::path program = app.path / "prog";
};

// One file of the program's data and a way to name it as the output. `output` is what the command
// line gets, while `readFile` is relative to "prog"; both must lead to the same file. `role` is
// the word the message uses for it.
struct DataFileCase {
    const char* name;
    const char* mode;
    const char* output;    // relative to the test folder
    const char* readFile;  // the file of the program's data it is
    const char* role;
};

class OutputOverData : public ConvertOwnData, public ::testing::WithParamInterface<DataFileCase> {};

TEST_P(OutputOverData, IsRefusedNamingBothAndNothingIsWritten) {
    const DataFileCase& c = GetParam();
    // Made in all cases, though only the link case names it. The target is relative to the link's
    // own folder, so it leads into this test's "prog".
    std::filesystem::create_symlink("prog/gujarati1.fi", app.path / "table-link.fi");
    const std::filesystem::path data = program / c.readFile;
    const std::string before = readBytes(data);
    // Without --table the run falls back on the table beside the program, so the clash is with a
    // file the user never named on the command line.
    const Outcome o = runOwn({c.mode, c.output, "in.txt"});
    EXPECT_EQ(o.status, 2) << o.err;
    // The data file is told by its full path and the output as it was typed, so the two names
    // differ in the message even though they are one file.
    EXPECT_EQ(o.err, "tavilkora-convert: the " + std::string(c.role) + " " + data.string() +
                         " and the output " + c.output + " are the same file\n");
    EXPECT_TRUE(readBytes(data) == before) << data;
    // Exact lists of both folders show two things at once: no data file was lost, and no temporary
    // file was left beside the refused output.
    EXPECT_EQ(namesIn(program / "fonts"),
              (std::set<std::string>{"Gopika.ttf", "Gopika.manifest.tsv"}));
    EXPECT_EQ(namesIn(program), (std::set<std::string>{"fonts", "gujarati1.fi", "tavilkora-convert",
                                                       "tavilkora-convert-layout"}));
}

// The table is tried in two modes and also through a link; the manifest and the font are each
// tried once. The last word of each row must match the message exactly, since the test compares
// the whole of standard error.
INSTANTIATE_TEST_SUITE_P(
    Outputs, OutputOverData,
    ::testing::Values(
        DataFileCase{"DefaultTableAsUnicode", "--unicode", "prog/gujarati1.fi", "gujarati1.fi",
                     "table"},
        DataFileCase{"DefaultTableAsHtml", "--html", "prog/gujarati1.fi", "gujarati1.fi", "table"},
        DataFileCase{"DefaultTableThroughALink", "--unicode", "table-link.fi", "gujarati1.fi",
                     "table"},
        DataFileCase{"Manifest", "--unicode-html", "prog/fonts/Gopika.manifest.tsv",
                     "fonts/Gopika.manifest.tsv", "manifest"},
        DataFileCase{"FontAsPdf", "--pdf", "prog/fonts/Gopika.ttf", "fonts/Gopika.ttf", "font"}),
    [](const auto& row) { return std::string(row.param.name); });

// The table is renamed to mine.fi while the manifest keeps its font's name, so the two belong
// together by the font and not by the table's file name. The table was given by a relative path,
// and the message shows the manifest relative as well.
TEST_F(ConvertOwnData, AGivenTablesOwnManifestBesideItIsKeptToo) {
    std::filesystem::create_directory(app.path / "mine");
    std::filesystem::copy_file(program / "gujarati1.fi", app.path / "mine" / "mine.fi");
    std::filesystem::copy_file(program / "fonts" / "Gopika.manifest.tsv",
                               app.path / "mine" / "Gopika.manifest.tsv");
    const Outcome o =
        runOwn({"--table", "mine/mine.fi", "--unicode", "mine/Gopika.manifest.tsv", "in.txt"});
    EXPECT_EQ(o.status, 2) << o.err;
    EXPECT_NE(o.err.find("the manifest mine/Gopika.manifest.tsv and the output "
                         "mine/Gopika.manifest.tsv are the same file"),
              std::string::npos)
        << o.err;
    // The copy under "prog" was not named in this run, so it serves as the reference for what the
    // manifest held before.
    EXPECT_EQ(readBytes(app.path / "mine" / "Gopika.manifest.tsv"),
              readBytes(program / "fonts" / "Gopika.manifest.tsv"));
}

// A big input converted by a real run that is ended by a signal while it writes.
struct SignalCase {
    // One signal sent during one kind of output. The output's name matters beyond the command
    // line: the test recognises the temporary file by it.
    const char* name;
    int signal;
    const char* mode;
    const char* output;
};

class EndedBySignal : public ConvertSafety, public ::testing::WithParamInterface<SignalCase> {
  protected:
    // Starts the converter in the test folder with `args`, the signals at their default
    // actions whatever the test was started with, and the temporary folder "tmp".
    pid_t start(const std::vector<std::string>& args) {
        // The program is started directly and not through convert(), because the test needs the
        // converter's own process id while it runs; a shell in between would receive the signal
        // instead. The argument list is built before the fork, so the child need only point into
        // it.
        std::vector<std::string> argv{TAVILKORA_CONVERT};
        argv.insert(argv.end(), args.begin(), args.end());
        const pid_t pid = ::fork();
        // The parent returns here, with the child's id or with -1 if the fork failed, which the
        // caller checks. The child must never return from this method, or two processes would go
        // on running the test.
        if (pid != 0) return pid;
        // An ignored signal stays ignored across exec, and blocked signals stay blocked. A test
        // started by nohup, for example, would hand down an ignored SIGHUP, and the converter
        // would then not end when it is sent.
        for (const int s : {SIGTERM, SIGINT, SIGHUP}) ::signal(s, SIG_DFL);
        sigset_t none;
        sigemptyset(&none);
        ::sigprocmask(SIG_SETMASK, &none, nullptr);
        // _exit leaves at once, without the destructors and exit handlers the child shares with
        // the parent. 120 means the folder could not be entered and 127 that the program could not
        // be started; either shows up as an exit status in the test's messages.
        if (::chdir(app.path.c_str()) != 0) ::_exit(120);
        ::setenv("TMPDIR", (app.path / "tmp").c_str(), 1);
        // As in a desktop session; else Qt keeps its runtime folder in the temporary folder.
        ::setenv("XDG_RUNTIME_DIR", (app.path / "runtime").c_str(), 1);
        // The run's messages are of no interest here, and files for them in the test folder would
        // upset the comparison of its names before and after.
        const int null = ::open("/dev/null", O_WRONLY);
        ::dup2(null, STDOUT_FILENO);
        ::dup2(null, STDERR_FILENO);
        // execv wants an array of char pointers ended by a null one. The pointers lead into the
        // strings of `argv`, so that vector must not change between here and the exec.
        std::vector<char*> pointers;
        for (std::string& a : argv) pointers.push_back(a.data());
        pointers.push_back(nullptr);
        ::execv(pointers[0], pointers.data());
        ::_exit(127);
    }
};

TEST_P(EndedBySignal, LeavesNoTemporaryFileAndTheOldOutputAsItWas) {
    const SignalCase& c = GetParam();
    std::filesystem::create_directory(app.path / "tmp");
    std::filesystem::create_directory(app.path / "runtime");
    ::chmod((app.path / "runtime").c_str(), 0700);
    {
        // The block closes the file, and so flushes it, before the converter starts. At 16 MiB the
        // conversion lasts long enough for the test to catch it in the act of writing; a much
        // smaller input could be finished between two looks at the folder.
        std::ofstream big(app.path / "big.txt", std::ios::binary);
        const std::string line =
            "namaste gujaraatii kaagaLa chhe, kem chho? maaru~ naama ##Tavilkora## chhe.\r\n";
        for (std::size_t written = 0; written < (16u << 20); written += line.size()) big << line;
    }
    app.write(c.output, "old output");
    // Taken once all the test's own files and folders exist and before the run starts, so any
    // difference afterwards is the run's doing.
    const std::set<std::string> before = namesIn(app.path);
    const std::string gujarati = std::string(TAVILKORA_APP_DIR) + "/gujarati1.fi";
    const pid_t pid = start({"--table", gujarati, c.mode, c.output, "big.txt"});
    ASSERT_GT(pid, 0);

    // Once its temporary file is there, the run is writing.
    const std::string temporary = "." + std::string(c.output) + ".";
    // The loop ends in one of three ways: the temporary file was seen, the run ended by itself, or
    // a minute passed. Only the first lets the test succeed; the flags tell the code below which
    // it was.
    bool writing = false;
    bool ended = false;
    int status = 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!writing && !ended && std::chrono::steady_clock::now() < deadline) {
        for (const std::string& name : namesIn(app.path))
            writing = writing || name.starts_with(temporary);
        // Leaves before waitpid, so a run seen writing has not been collected yet and its id is
        // still valid for the signal.
        if (writing) break;
        // With WNOHANG waitpid returns 0 at once while the run goes on, and its id when it has
        // ended. In that case `status` is filled and the process is gone for good.
        ended = ::waitpid(pid, &status, WNOHANG) == pid;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // A collected process must not be signalled or waited for again, since its id may already
    // belong to another. After a timeout the run is still alive, so it is ended here too and does
    // not outlive the test.
    if (!ended) {
        ::kill(pid, c.signal);
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    }
    ASSERT_TRUE(writing) << "the run ended before it was seen writing, exit status " << status;
    // The run must die of the signal itself. Cleaning up and then leaving with an ordinary exit
    // status would fail here, because whoever started the run could no longer tell that it was
    // interrupted.
    ASSERT_TRUE(WIFSIGNALED(status)) << "exit status " << status;
    EXPECT_EQ(WTERMSIG(status), c.signal);
    // The same names as before means the temporary file seen in the loop is gone and nothing else
    // was added.
    EXPECT_EQ(namesIn(app.path), before);
    const std::set<std::string> left = namesIn(app.path / "tmp");
    // The message is only evaluated when the expectation fails, and then the set has a first name
    // to show; begin() of an empty set must not be dereferenced.
    EXPECT_TRUE(left.empty()) << *left.begin();
    EXPECT_EQ(app.read(c.output), "old output");
}

INSTANTIATE_TEST_SUITE_P(
    Signals, EndedBySignal,
    ::testing::Values(SignalCase{"TermDuringPdf", SIGTERM, "--pdf", "out.pdf"},
                      SignalCase{"IntDuringPdf", SIGINT, "--pdf", "out.pdf"},
                      SignalCase{"HupDuringPdf", SIGHUP, "--pdf", "out.pdf"},
                      SignalCase{"TermDuringUnicode", SIGTERM, "--unicode", "out.txt"},
                      SignalCase{"IntDuringUnicode", SIGINT, "--unicode", "out.txt"},
                      SignalCase{"HupDuringUnicode", SIGHUP, "--unicode", "out.txt"}),
    [](const auto& row) { return std::string(row.param.name); });

// Outputs through symbolic links: a victim file in one folder, links to it in another.
class OutputLinks : public ConvertSafety {
  protected:
    // The victim's mode, 0640, differs from what a new file usually gets. A run that replaced the
    // file without carrying its permissions over would therefore be noticed.
    void SetUp() override {
        ConvertSafety::SetUp();
        std::filesystem::create_directory(elsewhere);
        std::ofstream(victim, std::ios::binary) << "victim";
        std::filesystem::permissions(victim, std::filesystem::perms(0640));
    }
    // A folder such as /tmp: every user writes in it, none removes another's files.
    std::filesystem::path sharedFolder() {
        // The mode is set by a separate chmod because the process's umask would take bits away at
        // creation. The leading 1 of 01777 is the sticky bit, which lets only a file's owner, the
        // folder's owner or root remove or rename it.
        const std::filesystem::path shared = app.path / "shared";
        std::filesystem::create_directory(shared);
        ::chmod(shared.c_str(), 01777);
        return shared;
    }
    // Declared before `victim`, whose initial value is built from it; members are initialised in
    // the order they are declared.
    std::filesystem::path elsewhere = app.path / "elsewhere";
    std::filesystem::path victim = elsewhere / "victim.txt";
};

// A numeric user id other than root's, which is who runs the test that uses it. lchown takes the
// number as it is, so no account with it has to exist.
constexpr uid_t kNobody = 65534;

TEST_F(OutputLinks, ALinkAnotherUserOwnsInASharedFolderIsNeverFollowed) {
    if (geteuid() != 0) GTEST_SKIP() << "giving a link to another user needs root";
    const std::filesystem::path shared = sharedFolder();
    const std::filesystem::path planted = shared / "out.txt";
    std::filesystem::create_symlink(victim, planted);
    // lchown changes the link itself; chown would follow it and give the victim away instead. The
    // link must really have changed hands, or the runs below would test an ordinary link of one's
    // own, hence the ASSERT.
    ASSERT_EQ(::lchown(planted.c_str(), kNobody, kNobody), 0);
    // A link of one's own that leads to the planted one is no way round it.
    std::filesystem::create_symlink(planted, app.path / "mine.txt");
    for (const char* mode : {"--html", "--unicode", "--pdf"}) {
        // The planted link is reached directly and through mine.txt. The second way shows that
        // each link on the path has to be checked, not just the one named on the command line.
        for (const char* output : {"shared/out.txt", "mine.txt"}) {
            const std::string table = std::string(mode) == "--html"
                                          ? std::string("fixture.fi")
                                          : std::string(TAVILKORA_APP_DIR) + "/gujarati1.fi";
            const Outcome o = run({"--table", table, mode, output, "in.txt"});
            EXPECT_EQ(o.status, 2) << mode << ' ' << output << ": " << o.err;
            // The message names the link at fault, not the one typed. Reached through mine.txt it
            // appears by its full path, because that is the target mine.txt holds; named directly
            // it appears as typed.
            const std::string named =
                std::string(output) == "mine.txt" ? planted.string() : "shared/out.txt";
            EXPECT_EQ(o.err, "tavilkora-convert: Cannot write " + std::string(output) +
                                 ": the link " + named +
                                 " belongs to another user in a folder shared by all users; "
                                 "it is not followed\n")
                << mode;
            // Neither the victim nor the link was touched, and neither folder gained a temporary
            // file. The unchanged link also leaves the next pass with the same starting point.
            EXPECT_EQ(readBytes(victim), "victim") << mode;
            EXPECT_TRUE(std::filesystem::is_symlink(planted));
            EXPECT_EQ(namesIn(shared), std::set<std::string>{"out.txt"});
            EXPECT_EQ(namesIn(elsewhere), std::set<std::string>{"victim.txt"});
        }
    }
}

struct OwnLinkCase {
    const char* name;
    bool shared;  // the link lies in a shared folder
};

class OwnLink : public OutputLinks, public ::testing::WithParamInterface<OwnLinkCase> {};

TEST_P(OwnLink, ReplacesTheFileItNamesWholeAndKeepsTheLink) {
    // sharedFolder() creates its folder itself, so the create_directories that follows has work to
    // do only for "links" and does nothing for a folder that exists.
    const std::filesystem::path folder = GetParam().shared ? sharedFolder() : app.path / "links";
    std::filesystem::create_directories(folder);
    const std::filesystem::path link = folder / "out.txt";
    // The stored target is relative, such as "../elsewhere/victim.txt". It has to be resolved from
    // the link's folder: taken from the folder the run starts in, it would lead out of the test
    // folder.
    std::filesystem::create_symlink(std::filesystem::relative(victim, folder), link);
    const std::string output = std::filesystem::relative(link, app.path).string();
    // The second mode writes over what the first one wrote, so the link and the file's mode have
    // to survive two replacements in a row.
    for (const char* mode : {"--unicode", "--pdf"}) {
        const Outcome o = run(
            {"--table", std::string(TAVILKORA_APP_DIR) + "/gujarati1.fi", mode, output, "in.txt"});
        EXPECT_EQ(o.status, 0) << mode << ": " << o.err;
        EXPECT_TRUE(std::filesystem::is_symlink(link));
        const std::string written = readBytes(victim);
        // rfind from position 0 tests for a beginning. A PDF starts with "%PDF"; the Unicode text
        // starts with the letter for "ka", U+0A95, whose UTF-8 form is E0 AA 95. Either shows that
        // the new contents replaced "victim" from the first byte.
        EXPECT_EQ(written.rfind(std::string(mode) == "--pdf" ? "%PDF" : "\xe0\xaa", 0), 0u) << mode;
        EXPECT_EQ(std::filesystem::status(victim).permissions(), std::filesystem::perms(0640));
        // The new contents must not leave a temporary file beside the link or beside the file it
        // leads to.
        EXPECT_EQ(namesIn(folder), std::set<std::string>{"out.txt"});
        EXPECT_EQ(namesIn(elsewhere), std::set<std::string>{"victim.txt"});
    }
}

INSTANTIATE_TEST_SUITE_P(Folders, OwnLink,
                         ::testing::Values(OwnLinkCase{"InOwnFolder", false},
                                           OwnLinkCase{"InSharedFolder", true}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(OutputLinks, ADanglingLinkIsRefusedAndCreatesNothing) {
    // The target's folder exists and only the file is missing, so a run that simply opened the
    // output for writing would create new.txt through the link.
    std::filesystem::create_symlink("elsewhere/new.txt", app.path / "dangling.txt");
    for (const char* mode : {"--html", "--pdf"}) {
        const Outcome o = run({"--table", "fixture.fi", mode, "dangling.txt", "in.txt"});
        EXPECT_EQ(o.status, 2) << mode << ": " << o.err;
        EXPECT_EQ(o.err,
                  "tavilkora-convert: Cannot write dangling.txt: it is a link to "
                  "elsewhere/new.txt, which names no file\n");
        EXPECT_EQ(namesIn(elsewhere), std::set<std::string>{"victim.txt"});
        // The link still holds the same target, so it was neither removed nor replaced by a plain
        // file.
        EXPECT_EQ(std::filesystem::read_symlink(app.path / "dangling.txt"), "elsewhere/new.txt");
    }
}

struct TableCase {
    const char* name;
    std::string bytes;
    const char* error;
};

class UnusableTable : public ConvertSafety, public ::testing::WithParamInterface<TableCase> {};

// The old output is there before the run, so the last check shows that the table is judged before
// the output is touched. Only part of the message is compared.
TEST_P(UnusableTable, IsRefusedBeforeAnyOutput) {
    app.write("bad.fi", GetParam().bytes);
    app.write("out.htm", "old output");
    const Outcome o = run({"--table", "bad.fi", "--html", "out.htm", "in.txt"});
    EXPECT_EQ(o.status, 2);
    EXPECT_NE(o.err.find(GetParam().error), std::string::npos) << o.err;
    EXPECT_EQ(app.read("out.htm"), "old output");
}

// The rows fail at two different stages: the first two give no letters at all, while the last
// gives letters but no records to write them with. The binary row states its length, 16, because
// its bytes include NULs, at which a plain C string would end.
INSTANTIATE_TEST_SUITE_P(
    Tables, UnusableTable,
    ::testing::Values(
        TableCase{"Empty", "", "bad.fi is no script table: it gives no letters"},
        TableCase{"Binary",
                  std::string("\x7f"
                              "ELF\x02\x01\x01\0\0\0\x03\0>\0\x01\0",
                              16),
                  "bad.fi is no script table: it gives no letters"},
        TableCase{"LettersButNoRecords", "Test :Gujarati\r\n#    #\r\n1    kg\r\n     a\r\n",
                  "bad.fi is no script table: it has no consonant or no vowel records"}),
    [](const auto& row) { return std::string(row.param.name); });

// Unlike the tables above, one with a single bad record still serves: the run succeeds and the
// loader's complaint goes to standard error with the table's name and a line number.
TEST_F(ConvertSafety, TheLoadersWarningsAreTold) {
    std::string table = fixtureTable();
    table += "6    zz   0    300  0    0\r\n";  // a vowel record with a code out of range
    app.write("warned.fi", table);
    const Outcome o = run({"--table", "warned.fi", "--html", "out.htm", "in.txt"});
    EXPECT_EQ(o.status, 0);
    EXPECT_NE(o.err.find("tavilkora-convert: warned.fi: line "), std::string::npos) << o.err;
}

struct DroppedCase {
    const char* name;
    std::string input;
    std::string warnings;  // standard error, line by line
};

class DroppedCharacters : public ConvertSafety,
                          public ::testing::WithParamInterface<DroppedCase> {};

// The same text is run twice. Standard error is compared whole, so a warning too many fails as
// surely as one too few. With --strict the status becomes 1, which is kept apart from the 2 of a
// run that could not be done.
TEST_P(DroppedCharacters, GiveOneWarningEachAndStrictMakesThemAnError) {
    app.write("text.txt", GetParam().input);
    const Outcome o = run({"--table", "fixture.fi", "--html", "out.htm", "text.txt"});
    EXPECT_EQ(o.status, 0);
    EXPECT_EQ(o.err, GetParam().warnings);
    const Outcome strict =
        run({"--strict", "--table", "fixture.fi", "--html", "out.htm", "text.txt"});
    EXPECT_EQ(strict.status, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, DroppedCharacters,
    ::testing::Values(
        DroppedCase{"NoKey", "ka X\r\nkaX*ka\r\n\r\nX",
                    "line 1, column 4: 'X' has no key in fixture.fi (3 times)\n"
                    "line 2, column 4: '*' has no key in fixture.fi\n"},
        DroppedCase{"UnknownEscape", "ka&zz; &zz;",
                    "line 1, column 3: '&zz;' is no escape of fixture.fi (2 times)\n"},
        DroppedCase{"GujaratiTypedAsItself",
                    "\xe0\xaa\xa8\xe0\xaa\xae\xe0\xaa\xb8\xe0\xab\x8d\xe0\xaa\xa4\xe0\xab\x87 "
                    "ka",
                    "line 1: Gujarati letters in the input; type the romanised spelling\n"},
        DroppedCase{"InvalidUtf8IsTakenByteForByte", "ka \x81 ki",
                    "line 1, column 4: '\x81' has no key in fixture.fi\n"},
        DroppedCase{"ControlBytesAreShownNotSent", "ka \x1b]0;TITLE\x07",
                    "line 1, column 4: '\\x1B' has no key in fixture.fi\n"
                    "line 1, column 5: ']' has no key in fixture.fi\n"
                    "line 1, column 6: '0' has no key in fixture.fi\n"
                    "line 1, column 7: ';' has no key in fixture.fi\n"
                    "line 1, column 9: 'I' has no key in fixture.fi\n"
                    "line 1, column 11: 'L' has no key in fixture.fi\n"
                    "line 1, column 12: 'E' has no key in fixture.fi\n"
                    "line 1, column 13: '\\x07' has no key in fixture.fi\n"}),
    [](const auto& row) { return std::string(row.param.name); });

// Letters a shipped table has only longer keys for wrote nothing, unsaid, and passed --strict.
TEST_F(ConvertSafety, LettersOfTheShippedTableThatWriteNothingAreWarnedAndFailStrict) {
    std::filesystem::copy_file(std::filesystem::path(TAVILKORA_APP_DIR) / "gujarati1.fi",
                               app.path / "gujarati1.fi");
    app.write("state.txt", "Gujarat\r\nkaGa");
    const Outcome o = run({"--table", "gujarati1.fi", "--html", "out.htm", "state.txt"});
    EXPECT_EQ(o.status, 0);
    EXPECT_EQ(o.err, "line 1, column 1: 'G' has no key in gujarati1.fi (2 times)\n");
    const Outcome strict =
        run({"--strict", "--table", "gujarati1.fi", "--html", "out.htm", "state.txt"});
    EXPECT_EQ(strict.status, 1);
}

// A table with more consonant records than fit loses those after the first 400; the words
// here need none of them, and still the table is not what its file says.
TEST_F(ConvertSafety, ATableThatLostRecordsFailsStrict) {
    std::string table = fixtureTable();
    // The filler goes in just before the heading of the vowel section, so it ends the consonant
    // section. The fixture's own consonants are read first and keep their places; with as many
    // filler records as the capacity, the section overflows by the number of the fixture's own.
    const std::size_t consonants = table.find("' vowels");
    std::string filler;
    for (int n = 0; n < kConsonantCapacity; ++n) filler += "5   zz   1    90        122\r\n";
    table.insert(consonants, filler);
    app.write("full.fi", table);
    const Outcome o = run({"--table", "full.fi", "--html", "out.htm", "in.txt"});
    EXPECT_EQ(o.status, 0) << o.err;
    EXPECT_NE(o.err.find("more than " + std::to_string(kConsonantCapacity) +
                         " consonant records; the rest of the section is ignored"),
              std::string::npos)
        << o.err;
    // The words of in.txt still find their keys, so the failure under --strict below comes from
    // the lost records alone and not from a dropped character.
    EXPECT_EQ(o.err.find("has no key"), std::string::npos) << o.err;
    const Outcome strict = run({"--strict", "--table", "full.fi", "--html", "out.htm", "in.txt"});
    EXPECT_EQ(strict.status, 1) << strict.err;
}

// The counterpart of the warning tests: with nothing dropped and a sound table, --strict succeeds
// and standard error stays empty.
TEST_F(ConvertSafety, AWrittenTextGivesNoWarning) {
    const Outcome o = run({"--strict", "--table", "fixture.fi", "--html", "out.htm", "in.txt"});
    EXPECT_EQ(o.status, 0);
    EXPECT_EQ(o.err, "");
}

TEST_F(ConvertSafety, Utf8LatinLettersPassAsThemselvesInEnglish) {
    app.write("latin.txt", "caf\xc3\xa9 na\xc3\xafve");
    const Outcome o = run({"--table", "english.fi", "--screen", "out.txt", "latin.txt"});
    EXPECT_EQ(o.status, 0);
    EXPECT_EQ(o.err, "");
    // The input is UTF-8, with two bytes for each accented letter, while the screen text has one
    // byte per character: C3 A9 becomes E9 and C3 AF becomes EF.
    EXPECT_NE(app.read("out.txt").find("caf\xe9 na\xefve"), std::string::npos);
}

TEST_F(ConvertSafety, AMessageQuotingTheTextShowsControlBytes) {
    // "q" is a vowel letter no vowel record matches: the message quotes the text around it.
    app.write("vowel.txt", "kq \x1b]0;TITLE\x07");
    const Outcome o = run({"--table", "fixture.fi", "--html", "out.htm", "vowel.txt"});
    // Sent to a terminal, ESC ] 0 ; up to the \x07 byte would set the window's title. The message
    // must spell such bytes out, as in the four characters \x1B, and leave the printable text
    // between them as it is.
    EXPECT_EQ(o.err.find('\x1b'), std::string::npos) << o.err;
    EXPECT_EQ(o.err.find('\x07'), std::string::npos) << o.err;
    EXPECT_NE(o.err.find("\\x1B]0;TITLE\\x07 not found"), std::string::npos) << o.err;
}

// A megabyte of random bytes without "<", as a stray binary file is.
std::string randomBytes() {
    // The seed is fixed and the standard defines this generator's sequence, so the test gets the
    // same bytes on each run and platform.
    std::mt19937 random(7);
    std::string bytes;
    while (bytes.size() < (std::size_t{1} << 20)) {
        const char c = static_cast<char>(random() & 0xFF);
        if (c != '<') bytes += c;
    }
    return bytes;
}

std::string repeated(const std::string& text, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += text;
    return out;
}

struct NotTextCase {
    const char* name;
    std::string bytes;
};

class NotTextInput : public ConvertSafety, public ::testing::WithParamInterface<NotTextCase> {};

// The files the editor refuses to open: every output refuses them too, naming the file, and
// writes nothing.
TEST_P(NotTextInput, IsRefusedAsTheEditorRefusesItAndNothingIsWritten) {
    const std::string& bytes = GetParam().bytes;
    // Ties the converter to the editor's own parser: should the parser start to accept one of
    // these inputs, this line fails and shows that the two no longer agree.
    EXPECT_EQ(parseDocument(bytes).problem, LoadedDocument::NotText);
    app.write("in.dat", bytes);
    // Gives the fixture table's font its Unicode data, so that the --unicode run has what it needs
    // and the only thing left to refuse is the input.
    app.write("Test.manifest.tsv", "code\trole\tunicode\n32\tspace\t \n");
    for (const char* mode : {"--html", "--unicode", "--screen", "--pdf"}) {
        const Outcome o = run({"--table", "fixture.fi", mode, "out", "in.dat"});
        EXPECT_EQ(o.status, 2) << mode;
        EXPECT_EQ(o.err, "tavilkora-convert: in.dat is not a text document\n") << mode;
        EXPECT_FALSE(std::filesystem::exists(app.path / "out")) << mode;
    }
}

// The NUL in the second row comes after 200000 lines of 7 bytes, 1400000 bytes in, so looking only
// at the start of the file would miss it. In the third row 5 of each 9 bytes are control bytes
// other than the line end, and there is no NUL.
INSTANTIATE_TEST_SUITE_P(
    Files, NotTextInput,
    ::testing::Values(NotTextCase{"RandomBytes", randomBytes()},
                      // Read where it lies in the file, as the editor's own documents are.
                      NotTextCase{"CrLfLinesWithANul",
                                  repeated("ka ga\r\n", 200000) + std::string("\0", 1) + "ki\r\n"},
                      NotTextCase{"MostlyControlBytes",
                                  repeated("\x01\x02\x03\x04\x05ka\r\n", 1000)}),
    [](const auto& row) { return std::string(row.param.name); });

// A device may never end: it is refused unread, and the output stays as it was.
TEST_F(ConvertSafety, ADeviceIsRefusedUnread) {
    app.write("out", "old output");
    // /dev/zero gives bytes without end, while /dev/null ends at once. Refusing both with the same
    // message shows that the kind of file decides, not what reading it would give.
    for (const char* device : {"/dev/zero", "/dev/null"}) {
        if (!isCharDevice(device)) continue;
        const Outcome o = run({"--table", "fixture.fi", "--html", "out", device});
        EXPECT_EQ(o.status, 2) << device;
        EXPECT_EQ(o.err, "tavilkora-convert: Cannot read " + std::string(device) +
                             ": it is a device, not a document\n");
        EXPECT_EQ(app.read("out"), "old output");
    }
}

// A pipe ends when its writer does: it is read.
TEST_F(ConvertSafety, APipeIsReadToItsEnd) {
    const std::filesystem::path fifo = app.path / "in.fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // The "&" is needed: opening a pipe for writing waits until someone opens it for reading, so
    // without it std::system would not return and the converter would never start. The text has no
    // line end, so the last line must count without one.
    const std::string writer = "printf 'ka ga' > '" + fifo.string() + "' &";
    ASSERT_EQ(std::system(writer.c_str()), 0);
    const Outcome o = run({"--table", "fixture.fi", "--html", "out.htm", "in.fifo"});
    EXPECT_EQ(o.status, 0) << o.err;
    EXPECT_NE(app.read("out.htm").find(" K %"), std::string::npos) << app.read("out.htm");
}

// Running out of memory ends the conversion with a message, the old output kept and no
// temporary file left behind.
TEST_F(ConvertSafety, OutOfMemoryKeepsTheOldOutputAndSaysSo) {
    // A small shell script stands in front of the converter and lowers the limit on address space,
    // 24000 KB, before it replaces itself with the program. The limit then holds for the converter
    // and not for the test.
    const std::filesystem::path limited = app.path / "limited-convert";
    app.write("limited-convert", "#!/bin/sh\nulimit -v 24000 || exit 99\nexec '" +
                                     std::string(TAVILKORA_CONVERT) + "' \"$@\"\n");
    std::filesystem::permissions(limited, std::filesystem::perms::owner_all);
    // A small input converts within the limit (not so where a sanitizer reserves its memory).
    if (convert(app.path, {"--table", "fixture.fi", "--html", "small.htm", "in.txt"},
                limited.string())
            .status != 0)
        GTEST_SKIP() << "the converter does not start within the limit here";
    // Lines ended by LF alone are read into memory, not mapped: 24 MB of them.
    app.write("big.txt", repeated("ka ga\n", 4 << 20));
    // big.txt has 4194304 lines of 6 bytes, which is 24576 KB. Held in memory, the text alone
    // exceeds the 24000 KB limit, before the program's own needs are counted.
    for (const char* mode : {"--html", "--unicode"}) {
        app.write("out", "old output");
        const std::string table = std::string(mode) == "--html" ? "fixture.fi" : "english.fi";
        const Outcome o =
            convert(app.path, {"--table", table, mode, "out", "big.txt"}, limited.string());
        EXPECT_EQ(o.status, 2) << mode;
        EXPECT_EQ(o.err,
                  "tavilkora-convert: out of memory converting big.txt; out was not written\n")
            << mode;
        EXPECT_EQ(app.read("out"), "old output") << mode;
        for (const auto& entry : std::filesystem::directory_iterator(app.path))
            EXPECT_FALSE(entry.path().filename().string().starts_with(".out.")) << entry.path();
    }
}

}  // namespace
}  // namespace tavilkora::testing
