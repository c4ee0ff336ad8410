// tavilkora-convert never destroys a file and never drops a character in silence: the same file
// as input and output, failing outputs, unusable tables, and what a table cannot write.
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "script/script_tables.h"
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

// Letters a shipped table has only longer keys for wrote nothing, unsaid, and passed --strict.
TEST_F(ConvertSafety, LettersOfTheShippedTableThatWriteNothingAreWarnedAndFailStrict) {
    std::filesystem::copy_file(std::filesystem::path(TAVILKORA_APP_DIR) / "gujarati1.fi",
                               app.path / "gujarati1.fi");
    app.write("state.txt", "Gujarat\r\nkaSa");
    const Outcome o = run({"--table", "gujarati1.fi", "--html", "out.htm", "state.txt"});
    EXPECT_EQ(o.status, 0);
    EXPECT_EQ(o.err,
              "line 1, column 1: 'G' has no key in gujarati1.fi\n"
              "line 2, column 3: 'S' has no key in gujarati1.fi\n");
    const Outcome strict =
        run({"--strict", "--table", "gujarati1.fi", "--html", "out.htm", "state.txt"});
    EXPECT_EQ(strict.status, 1);
}

// A table with more consonant records than fit loses those after the first 400; the words
// here need none of them, and still the table is not what its file says.
TEST_F(ConvertSafety, ATableThatLostRecordsFailsStrict) {
    std::string table = fixtureTable();
    const std::size_t consonants = table.find("' vowels");
    std::string filler;
    for (int n = 0; n < kConsonantCapacity; ++n) filler += "5   zz   1    90        122\r\n";
    table.insert(consonants, filler);
    app.write("full.fi", table);
    const Outcome o = run({"--table", "full.fi", "--html", "out.htm", "in.txt"});
    EXPECT_EQ(o.status, 0) << o.err;
    EXPECT_NE(o.err.find("more than 400 consonant records; the rest of the section is ignored"),
              std::string::npos)
        << o.err;
    EXPECT_EQ(o.err.find("has no key"), std::string::npos) << o.err;
    const Outcome strict = run({"--strict", "--table", "full.fi", "--html", "out.htm", "in.txt"});
    EXPECT_EQ(strict.status, 1) << strict.err;
}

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

}  // namespace
}  // namespace tavilkora::testing
