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
    ::testing::Values(
        LinesCase{"Empty", "", {}}, LinesCase{"NoFinalLineEnd", "/a.txt", {"/a.txt"}},
        LinesCase{"CrLf", "/a\r\n/b\r\n", {"/a", "/b"}},
        LinesCase{"LoneCrAndLoneLf", "/a\r/b\n/c", {"/a", "/b", "/c"}},
        // LF CR is two line ends, not one; the CR after it ends an empty line.
        LinesCase{"LfThenCr", "/a\n\r", {"/a", ""}}, LinesCase{"CrCrIsTwoLines", "\r\r", {"", ""}},
        LinesCase{"EmptyLinesAreEmptyPaths", "\r\n\n/c\r\n", {"", "", "/c"}},
        LinesCase{"OnlyTheFirstFour", "a\r\nb\r\n\r\nd\r\ne\r\nf\r\n", {"a", "b", "", "d"}},
        LinesCase{"FifthLineWithoutLineEnd", "1\n2\n3\n4\n5", {"1", "2", "3", "4"}},
        LinesCase{"BytesKeptAsTheyAre",
                  std::string("  /caf\xe9 \x01/a\0b \r\n", 16),
                  {std::string("  /caf\xe9 \x01/a\0b ", 14)}},
        // No path is longer than PATH_MAX: a longer line is dropped, and the lines
        // after it still count.
        LinesCase{"TheLongestPathIsKept",
                  std::string(kHistoryPathMaxBytes, 'x') + "\r\n/b",
                  {std::string(kHistoryPathMaxBytes, 'x'), "/b"}},
        LinesCase{"ALongerLineIsDropped",
                  "/a\r\n" + std::string(kHistoryPathMaxBytes + 1, 'x') + "\r\n/b\r\n",
                  {"/a", "/b"}},
        LinesCase{"ALongLastLineWithoutLineEndIsDropped",
                  "/a\n" + std::string(kHistoryPathMaxBytes + 1, 'x'),
                  {"/a"}},
        LinesCase{"DroppedLinesTakeNoPlace",
                  std::string(kHistoryPathMaxBytes + 1, 'x') + "\r" +
                      std::string(3 * kHistoryPathMaxBytes, 'y') + "\n1\r\n2\r\n3\r\n4\r\n5\r\n",
                  {"1", "2", "3", "4"}}),
    [](const auto& row) { return std::string(row.param.name); });

// The file is read a piece at a time; where the pieces end must not matter, even between the CR
// and the LF of one line end.
TEST_P(HistoryFileLines, ReadInPiecesGiveTheSameLines) {
    const std::string& bytes = GetParam().bytes;
    for (const std::size_t piece :
         {std::size_t{1}, std::size_t{2}, std::size_t{3}, std::size_t{4097}}) {
        HistoryLineReader reader;
        for (std::size_t at = 0; at < bytes.size() && !reader.done(); at += piece)
            reader.feed(std::string_view(bytes).substr(at, piece));
        reader.finish();
        EXPECT_EQ(reader.lines(), GetParam().lines) << "pieces of " << piece;
    }
}

TEST(HistoryLineReader, ACrAtTheEndOfAPieceAndAnLfAfterItAreOneLineEnd) {
    HistoryLineReader reader;
    for (const char* piece : {"/a\r", "", "\n/b\r", "\r", "\n"}) reader.feed(piece);
    reader.finish();
    EXPECT_EQ(reader.lines(), (Lines{"/a", "/b", ""}));
}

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
