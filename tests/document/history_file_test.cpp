// The recent-file list as bytes: which lines a history file gives, and what a write puts there.
#include "document/history_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tavilkora::testing {
namespace {

using Lines = std::vector<std::string>;

struct LinesCase {
    const char* name;
    std::string bytes;
    Lines lines;
};

class HistoryFileLines : public ::testing::TestWithParam<LinesCase> {};

TEST_P(HistoryFileLines, SplitAtEveryKindOfLineEnd) {
    EXPECT_EQ(historyLines(GetParam().bytes), GetParam().lines);
}

INSTANTIATE_TEST_SUITE_P(
    Files, HistoryFileLines,
    ::testing::Values(LinesCase{"Empty", "", {}}, LinesCase{"NoFinalLineEnd", "/a.txt", {"/a.txt"}},
                      LinesCase{"CrLf", "/a\r\n/b\r\n", {"/a", "/b"}},
                      LinesCase{"LoneCrAndLoneLf", "/a\r/b\n/c", {"/a", "/b", "/c"}},
                      // LF CR is two line ends, not one; the CR after it ends an empty line.
                      LinesCase{"LfThenCr", "/a\n\r", {"/a", ""}},
                      LinesCase{"CrCrIsTwoLines", "\r\r", {"", ""}},
                      LinesCase{"EmptyLinesAreEmptyPaths", "\r\n\n/c\r\n", {"", "", "/c"}},
                      LinesCase{
                          "OnlyTheFirstFour", "a\r\nb\r\n\r\nd\r\ne\r\nf\r\n", {"a", "b", "", "d"}},
                      LinesCase{"FifthLineWithoutLineEnd", "1\n2\n3\n4\n5", {"1", "2", "3", "4"}},
                      LinesCase{"BytesKeptAsTheyAre",
                                std::string("  /caf\xe9 \x01/a\0b \r\n", 16),
                                {std::string("  /caf\xe9 \x01/a\0b ", 14)}}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(HistoryFileBytes, EachPathAsItIsWithCrLf) {
    EXPECT_EQ(historyBytes({}), "");
    EXPECT_EQ(historyBytes({"/x/a.txt", "", "/caf\xe9"}), "/x/a.txt\r\n\r\n/caf\xe9\r\n");
}

TEST(HistoryFileBytes, ReadBackGivesTheSamePathsUpToFour) {
    const Lines four = {"/a", "", " /b c ", "/\xe0\xaa\x95.txt"};
    EXPECT_EQ(historyLines(historyBytes(four)), four);
    Lines five = four;
    five.push_back("/e");
    EXPECT_EQ(historyLines(historyBytes(five)), four);
    EXPECT_EQ(historyLines(historyBytes({""})), Lines{""});
}

TEST(HistoryFileBytes, APathHoldingALineEndReadsBackAsTwoLines) {
    // Such a name is possible on this platform; the file has no way to quote it.
    EXPECT_EQ(historyLines(historyBytes({"/a\nb", "/c"})), (Lines{"/a", "b", "/c"}));
}

}  // namespace
}  // namespace tavilkora::testing
