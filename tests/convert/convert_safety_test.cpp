// tavilkora-convert never destroys a file and never drops a character in silence: the same file
// as input and output, failing outputs, unusable tables, and what a table cannot write.
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <random>
#include <string>

#include "document/document_format.h"
#include "tests/convert/convert_runner.h"
#include "tests/format/format_fakes.h"

namespace tavilkora::testing {
namespace {

class ConvertSafety : public ::testing::Test {
  protected:
    void SetUp() override { app.write("in.txt", "ka ga\r\nki\r\n"); }
    Outcome run(const std::vector<std::string>& args) { return convert(app.path, args); }
    TempAppDir app;
};

bool isCharDevice(const char* path) {
    struct stat st {};
    return ::stat(path, &st) == 0 && S_ISCHR(st.st_mode);
}

TEST_F(ConvertSafety, RefusesToWriteOverItsOwnInputEvenThroughALink) {
    std::filesystem::create_symlink(app.path / "in.txt", app.path / "link.txt");
    for (const char* mode : {"--html", "--screen", "--pdf"}) {
        for (const char* output : {"in.txt", "link.txt", "./in.txt"}) {
            const Outcome o = run({"--table", "fixture.fi", mode, output, "in.txt"});
            EXPECT_EQ(o.status, 2) << mode << ' ' << output;
            EXPECT_NE(o.err.find("are the same file"), std::string::npos) << o.err;
            EXPECT_EQ(app.read("in.txt"), "ka ga\r\nki\r\n");
        }
    }
    const Outcome table = run({"--table", "fixture.fi", "--html", "fixture.fi", "in.txt"});
    EXPECT_EQ(table.status, 2);
    EXPECT_EQ(app.read("fixture.fi"), fixtureTable());
}

TEST_F(ConvertSafety, AFullDeviceFailsEveryModeAndStaysADevice) {
    if (!isCharDevice("/dev/full")) GTEST_SKIP() << "no /dev/full here";
    for (const char* mode : {"--html", "--screen", "--pdf"}) {
        const Outcome o = run({"--table", "fixture.fi", mode, "/dev/full", "in.txt"});
        EXPECT_EQ(o.status, 2) << mode;
        EXPECT_NE(o.err.find("/dev/full"), std::string::npos) << o.err;
        EXPECT_TRUE(isCharDevice("/dev/full"));
    }
}

TEST_F(ConvertSafety, AFailingRunLeavesTheOldOutputAsItWas) {
    for (const char* mode : {"--html", "--screen", "--pdf"}) {
        app.write("out", "old output");
        // The margins leave no room for text: the run stops before any page.
        const Outcome o = run({"--table", "fixture.fi", "--page", "7,9,1,4,3.5,0.5,0.5", mode,
                               "out", "in.txt"});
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
    for (const auto& entry : std::filesystem::directory_iterator(app.path))
        files += entry.path().filename().string().starts_with(".out.") ? 1 : 0;
    EXPECT_EQ(files, 0u);
}

TEST_F(ConvertSafety, AFullDiskLeavesTheOldOutputAsItWas) {
    if (geteuid() != 0) GTEST_SKIP() << "mounting a small file system needs root";
    const std::filesystem::path small = app.path / "small";
    std::filesystem::create_directory(small);
    if (::mount("tmpfs", small.c_str(), "tmpfs", 0, "size=64k") != 0)
        GTEST_SKIP() << "this system does not let the test mount a small file system";
    std::string text;
    for (int i = 0; i < 20000; ++i) text += "ka ga ki kha\r\n";  // far more than 64 KB out
    app.write("big.txt", text);
    for (const char* mode : {"--html", "--screen", "--pdf"}) {
        app.write("small/out", "old output");
        const Outcome o = run({"--table", "fixture.fi", mode, "small/out", "big.txt"});
        EXPECT_EQ(o.status, 2) << mode << ": " << o.err;
        EXPECT_NE(o.err.find("small/out"), std::string::npos) << o.err;
        EXPECT_TRUE(app.read("small/out") == "old output") << mode;
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(small),
                                std::filesystem::directory_iterator()),
                  1)
            << mode << ": a temporary file was left behind";
    }
    ::umount(small.c_str());
}

struct TableCase {
    const char* name;
    std::string bytes;
    const char* error;
};

class UnusableTable : public ConvertSafety, public ::testing::WithParamInterface<TableCase> {};

TEST_P(UnusableTable, IsRefusedBeforeAnyOutput) {
    app.write("bad.fi", GetParam().bytes);
    app.write("out.htm", "old output");
    const Outcome o = run({"--table", "bad.fi", "--html", "out.htm", "in.txt"});
    EXPECT_EQ(o.status, 2);
    EXPECT_NE(o.err.find(GetParam().error), std::string::npos) << o.err;
    EXPECT_EQ(app.read("out.htm"), "old output");
}

INSTANTIATE_TEST_SUITE_P(
    Tables, UnusableTable,
    ::testing::Values(
        TableCase{"Empty", "", "bad.fi is no script table: it gives no letters"},
        TableCase{"Binary", std::string("\x7f" "ELF\x02\x01\x01\0\0\0\x03\0>\0\x01\0", 16),
                  "bad.fi is no script table: it gives no letters"},
        TableCase{"LettersButNoRecords", "Test :Gujarati\r\n#    #\r\n1    kg\r\n     a\r\n",
                  "bad.fi is no script table: it has no consonant or no vowel records"}),
    [](const auto& row) { return std::string(row.param.name); });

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

class DroppedCharacters : public ConvertSafety, public ::testing::WithParamInterface<DroppedCase> {
};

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

TEST_F(ConvertSafety, AWrittenTextGivesNoWarning) {
    const Outcome o =
        run({"--strict", "--table", "fixture.fi", "--html", "out.htm", "in.txt"});
    EXPECT_EQ(o.status, 0);
    EXPECT_EQ(o.err, "");
}

TEST_F(ConvertSafety, Utf8LatinLettersPassAsThemselvesInEnglish) {
    app.write("latin.txt", "caf\xc3\xa9 na\xc3\xafve");
    const Outcome o = run({"--table", "english.fi", "--screen", "out.txt", "latin.txt"});
    EXPECT_EQ(o.status, 0);
    EXPECT_EQ(o.err, "");
    EXPECT_NE(app.read("out.txt").find("caf\xe9 na\xefve"), std::string::npos);
}

TEST_F(ConvertSafety, AMessageQuotingTheTextShowsControlBytes) {
    // "q" is a vowel letter no vowel record matches: the message quotes the text around it.
    app.write("vowel.txt", "kq \x1b]0;TITLE\x07");
    const Outcome o = run({"--table", "fixture.fi", "--html", "out.htm", "vowel.txt"});
    EXPECT_EQ(o.err.find('\x1b'), std::string::npos) << o.err;
    EXPECT_EQ(o.err.find('\x07'), std::string::npos) << o.err;
    EXPECT_NE(o.err.find("\\x1B]0;TITLE\\x07 not found"), std::string::npos) << o.err;
}

// A megabyte of random bytes without "<", as a stray binary file is.
std::string randomBytes() {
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
    EXPECT_EQ(parseDocument(bytes).problem, LoadedDocument::NotText);
    app.write("in.dat", bytes);
    app.write("Test.manifest.tsv", "code\trole\tunicode\n32\tspace\t \n");
    for (const char* mode : {"--html", "--unicode", "--screen", "--pdf"}) {
        const Outcome o = run({"--table", "fixture.fi", mode, "out", "in.dat"});
        EXPECT_EQ(o.status, 2) << mode;
        EXPECT_EQ(o.err, "tavilkora-convert: in.dat is not a text document\n") << mode;
        EXPECT_FALSE(std::filesystem::exists(app.path / "out")) << mode;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Files, NotTextInput,
    ::testing::Values(
        NotTextCase{"RandomBytes", randomBytes()},
        NotTextCase{"Utf16LittleEndian",
                    "\xff\xfe" + repeated(std::string("k\0a\0 \0g\0a\0\r\0\n\0", 14), 100)},
        NotTextCase{"Utf16BigEndian",
                    "\xfe\xff" + repeated(std::string("\0k\0a\0 \0g\0a\0\r\0\n", 14), 100)},
        // Read where it lies in the file, as the editor's own documents are.
        NotTextCase{"CrLfLinesWithANul",
                    repeated("ka ga\r\n", 200000) + std::string("\0", 1) + "ki\r\n"},
        NotTextCase{"MostlyControlBytes", repeated("\x01\x02\x03\x04\x05ka\r\n", 1000)}),
    [](const auto& row) { return std::string(row.param.name); });

// A device may never end: it is refused unread, and the output stays as it was.
TEST_F(ConvertSafety, ADeviceIsRefusedUnread) {
    app.write("out", "old output");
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
    const std::string writer = "printf 'ka ga' > '" + fifo.string() + "' &";
    ASSERT_EQ(std::system(writer.c_str()), 0);
    const Outcome o = run({"--table", "fixture.fi", "--html", "out.htm", "in.fifo"});
    EXPECT_EQ(o.status, 0) << o.err;
    EXPECT_NE(app.read("out.htm").find(" K %"), std::string::npos) << app.read("out.htm");
}

// Running out of memory ends the conversion with a message, the old output kept and no
// temporary file left behind.
TEST_F(ConvertSafety, OutOfMemoryKeepsTheOldOutputAndSaysSo) {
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
