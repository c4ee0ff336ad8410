// Where the editor and the converter find their tables, help files and fonts.
#include "script/data_folder.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace tavilkora {
namespace {

struct LayoutCase {
    const char* name;
    std::vector<std::string> folders;  // made under a scratch root
    std::vector<std::string> files;    // made under the root, their folders too
    std::string programFolder;
    std::string expected;  // the data folder, under the root
};

class DataFolderLayout : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "tavilkora-datafolder-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root = std::filesystem::canonical(pattern);
    }
    void TearDown() override {
        std::error_code ignored;
        std::filesystem::remove_all(root, ignored);
    }
    std::filesystem::path root;
};

class DataFolderLookup : public DataFolderLayout,
                         public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(DataFolderLookup, FindsTheFolderThatHoldsTheData) {
    const LayoutCase& c = GetParam();
    for (const std::string& folder : c.folders) std::filesystem::create_directories(root / folder);
    for (const std::string& file : c.files) {
        std::filesystem::create_directories((root / file).parent_path());
        std::ofstream(root / file) << "Gopika    :Gujarati\r\n";
    }
    // The result names the folder itself, without "..", as messages and logs show it.
    EXPECT_EQ(dataFolderFor(root / c.programFolder), root / c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, DataFolderLookup,
    ::testing::Values(
        // The build's application folder and a portable copy: everything beside the program,
        // even where an installed copy lies beside it.
        LayoutCase{"BesideTheProgramWhenItHoldsTheGujaratiTable",
                   {"usr/share/tavilkora"},
                   {"usr/bin/gujarati1.fi"},
                   "usr/bin",
                   "usr/bin"},
        LayoutCase{"InstalledUnderShareBesideBin",
                   {"usr/bin", "usr/share/tavilkora"},
                   {"usr/share/tavilkora/gujarati1.fi"},
                   "usr/bin",
                   "usr/share/tavilkora"},
        // An installed copy whose table went missing still reads from share, which then
        // reports the table as missing.
        LayoutCase{"InstalledEvenWithoutItsTable",
                   {"opt/t/bin", "opt/t/share/tavilkora"},
                   {},
                   "opt/t/bin",
                   "opt/t/share/tavilkora"},
        LayoutCase{"TheProgramsFolderWhenNeitherHoldsData",
                   {"usr/bin", "usr/share"},
                   {},
                   "usr/bin",
                   "usr/bin"},
        LayoutCase{"NotAFileNamedLikeTheDataFolder",
                   {"usr/bin"},
                   {"usr/share/tavilkora"},
                   "usr/bin",
                   "usr/bin"},
        // A table of another name does not make the program's folder a data folder.
        LayoutCase{"OnlyTheGujaratiTableMarksTheProgramsFolder",
                   {"usr/share/tavilkora"},
                   {"usr/bin/english.fi"},
                   "usr/bin",
                   "usr/share/tavilkora"}),
    [](const auto& row) { return std::string(row.param.name); });

// A bin folder reached through a link: ".." is the file system's parent of the real folder.
TEST_F(DataFolderLayout, ALinkedProgramFolderFindsTheDataBesideItsRealFolder) {
    std::filesystem::create_directories(root / "usr/bin");
    std::filesystem::create_directories(root / "usr/share/tavilkora");
    std::filesystem::create_directory_symlink(root / "usr/bin", root / "bin");
    EXPECT_EQ(dataFolderFor(root / "bin"), root / "usr/share/tavilkora");
}

}  // namespace
}  // namespace tavilkora
