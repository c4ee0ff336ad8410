// The one rule of line ends: CR LF, a lone CR and a lone LF each end one line.
#include "base/line_ends.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tavilkora {
namespace {

struct SplitCase {
    const char* name;
    std::string text;
    std::vector<std::string> lines;
};

class SplitLines : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SplitLines, EndsALineAtEachKindOfLineEndOnce) {
    const std::vector<std::string_view> got = splitLines(GetParam().text);
    EXPECT_EQ(std::vector<std::string>(got.begin(), got.end()), GetParam().lines);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SplitLines,
    ::testing::Values(SplitCase{"Empty", "", {}}, SplitCase{"NoLineEnd", "ab", {"ab"}},
                      SplitCase{"FinalLineEndAddsNoLine", "ab\r\n", {"ab"}},
                      SplitCase{"EachKind", "a\r\nb\rc\nd", {"a", "b", "c", "d"}},
                      SplitCase{"LfCrIsTwoLineEnds", "a\n\rb", {"a", "", "b"}},
                      SplitCase{"CrCrLfIsTwoLineEnds", "a\r\r\nb", {"a", "", "b"}},
                      SplitCase{"EmptyLinesStay", "\r\n\r\na", {"", "", "a"}},
                      SplitCase{"LoneCrAtTheEnd", "a\r", {"a"}}),
    [](const auto& row) { return std::string(row.param.name); });

// Qt's UTF-16 and the romaniser's UTF-32 text read their lines by the same rule.
TEST(LineFrom, WideTextEndsItsLinesLikeBytes) {
    const std::u16string units = u"ab\r\ncd\ref\n";
    const std::u32string points = U"ab\r\ncd\ref\n";
    const std::string bytes = "ab\r\ncd\ref\n";
    std::vector<std::size_t> fromUnits, fromPoints, fromBytes;
    for (std::size_t at = 0; at < bytes.size();) {
        const LineSpan b = lineFrom(std::string_view(bytes), at);
        const LineSpan u = lineFrom(std::u16string_view(units), at);
        const LineSpan p = lineFrom(std::u32string_view(points), at);
        fromBytes.insert(fromBytes.end(), {b.end, b.next});
        fromUnits.insert(fromUnits.end(), {u.end, u.next});
        fromPoints.insert(fromPoints.end(), {p.end, p.next});
        at = b.next;
    }
    EXPECT_EQ(fromBytes, (std::vector<std::size_t>{2, 4, 6, 7, 9, 10}));
    EXPECT_EQ(fromUnits, fromBytes);
    EXPECT_EQ(fromPoints, fromBytes);
}

TEST(LineEndLength, IsZeroInsideALineAndPastTheText) {
    const std::string_view text = "a\r\n";
    EXPECT_EQ(lineEndLength(text, 0), 0u);
    EXPECT_EQ(lineEndLength(text, 1), 2u);
    EXPECT_EQ(lineEndLength(text, 2), 1u);  // the LF of a CR LF, read on its own
    EXPECT_EQ(lineEndLength(text, 3), 0u);
}

}  // namespace
}  // namespace tavilkora
