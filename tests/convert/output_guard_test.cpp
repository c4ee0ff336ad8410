// Which paths name one file for the converter's refusal to write over what a run reads: files
// that exist, and files that a run would create.
#include "convert/output_guard.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "tests/format/format_fakes.h"

namespace tavilkora::testing {
namespace {

// Both paths are relative to the fixture's temporary folder. The name becomes the end of the
// generated test's name, so it has to be unique and made of letters and digits.
struct IdentityCase {
    const char* name;
    const char* a;
    const char* b;
    bool same;
};

class FileIdentities : public ::testing::TestWithParam<IdentityCase> {
  protected:
    // Runs afresh before each row. The folder and the file come first because the hard link needs
    // an existing file and a folder to lie in; a symbolic link may point at nothing.
    void SetUp() override {
        std::filesystem::create_directory(app.path / "sub");
        app.write("file.txt", "bytes");
        std::filesystem::create_symlink("file.txt", app.path / "link.txt");
        std::filesystem::create_hard_link(app.path / "file.txt", app.path / "sub" / "hard.txt");
        // A relative target is resolved from the folder that holds the link, so this leads to
        // new.txt inside sub. No step creates that file: the row that uses it compares two paths
        // to a file not yet there.
        std::filesystem::create_symlink("sub/new.txt", app.path / "dangling.txt");
        std::filesystem::create_directory_symlink("sub", app.path / "sublink");
    }
    TempAppDir app;
};

TEST_P(FileIdentities, NameOneFileOrTwo) {
    const IdentityCase& c = GetParam();
    const std::optional<FileIdentity> a = identityOf((app.path / c.a).string());
    const std::optional<FileIdentity> b = identityOf((app.path / c.b).string());
    // Stops here if either path has no identity, since the next line dereferences both.
    ASSERT_TRUE(a && b);
    EXPECT_EQ(*a == *b, c.same);
}

INSTANTIATE_TEST_SUITE_P(
    Paths, FileIdentities,
    ::testing::Values(
        IdentityCase{"ThroughALink", "link.txt", "file.txt", true},
        IdentityCase{"AHardLink", "sub/hard.txt", "file.txt", true},
        IdentityCase{"TwoFiles", "file.txt", "sub", false},
        IdentityCase{"ANewFileSpelledTwoWays", "sub/new.txt", "sub/../sub/./new.txt", true},
        IdentityCase{"ANewFileThroughALinkedFolder", "sublink/new.txt", "sub/new.txt", true},
        IdentityCase{"ADanglingLinkAndTheFileItWouldCreate", "dangling.txt", "sub/new.txt", true},
        IdentityCase{"TwoNewFilesOfOneFolder", "sub/new.txt", "sub/other.txt", false}),
    [](const auto& row) { return std::string(row.param.name); });

// A file still to be created can have an identity, but only if its folder exists.
TEST(FileIdentity, APathWhoseFolderIsMissingHasNone) {
    TempAppDir app;
    EXPECT_FALSE(identityOf((app.path / "nowhere" / "new.txt").string()));
}

TEST(OutputClashes, NameTheFileReadAndTheOutput) {
    TempAppDir app;
    app.write("in.txt", "ka");
    const std::string in = (app.path / "in.txt").string();
    const std::string table = (app.path / "fixture.fi").string();
    const std::string fresh = (app.path / "new.txt").string();
    // Clashes come in the order of the outputs, not of the files read: the first output matches
    // the third file read. An output given twice is told twice, here as 0 and 3. Neither the table
    // nor new.txt exists, so equal paths clash even before a file is made.
    const std::vector<OutputClash> clashes = outputClashes(
        {fresh, table, in, fresh}, {{"input", in}, {"table", table}, {"input", fresh}});
    ASSERT_EQ(clashes.size(), 4u);
    EXPECT_EQ(clashes[0].output, 0u);
    EXPECT_EQ(clashes[0].message,
              "the input " + fresh + " and the output " + fresh + " are the same file");
    EXPECT_EQ(clashes[1].output, 1u);
    EXPECT_EQ(clashes[1].message,
              "the table " + table + " and the output " + table + " are the same file");
    EXPECT_EQ(clashes[2].output, 2u);
    EXPECT_EQ(clashes[3].output, 3u);
    EXPECT_TRUE(outputClashes({(app.path / "out.txt").string()}, {{"input", in}}).empty());
}

}  // namespace
}  // namespace tavilkora::testing
