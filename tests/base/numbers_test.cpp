/*
 * Checks two number helpers: one reads the number a text starts with, the other rounds a double to
 * a whole number. The reading cases run as one table through a single parameterised test, and the
 * rounding cases stand as direct checks.
 */
#include "base/numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace tavilkora {
namespace {

struct NumberCase {
    const char* name;
    const char* text;
    double value;
};

// GoogleTest finds this by argument-dependent look-up and shows a failing case by its text, not as
// raw bytes.
void PrintTo(const NumberCase& c, std::ostream* os) {
    *os << '"' << c.text << '"';
}

class ParseLeadingNumber : public ::testing::TestWithParam<NumberCase> {};

TEST_P(ParseLeadingNumber, readsTheLeadingNumber) {
    EXPECT_DOUBLE_EQ(parseLeadingNumber(GetParam().text), GetParam().value);
}

// Blanks are skipped even between digits, so "1 2" reads as 12, while a comma ends the number. An
// "e" without digits after it is left out, and a text without a number gives 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, ParseLeadingNumber,
    ::testing::Values(NumberCase{"empty", "", 0}, NumberCase{"blanksOnly", "   ", 0},
                      NumberCase{"plain", "65", 65}, NumberCase{"fraction", "0.75", 0.75},
                      NumberCase{"leadingPoint", ".5", 0.5}, NumberCase{"trailingText", "7in", 7},
                      NumberCase{"leadingBlanks", "  12", 12},
                      NumberCase{"blanksInside", "1 2", 12}, NumberCase{"negative", "-3", -3},
                      NumberCase{"notANumber", "abc", 0}, NumberCase{"signOnly", "-", 0},
                      NumberCase{"exponent", "1e2", 100},
                      NumberCase{"exponentWithoutDigits", "5e", 5},
                      NumberCase{"commaStops", "7,9", 7}),
    [](const auto& row) { return std::string(row.param.name); });

// 1.5 and 2.5 both give 2, which rounding halves up or away from zero would not; the last two
// checks show that only an exact half is treated so.
TEST(RoundHalfEven, halvesGoToTheEvenNeighbour) {
    EXPECT_EQ(roundHalfEven(0.5), 0);
    EXPECT_EQ(roundHalfEven(1.5), 2);
    EXPECT_EQ(roundHalfEven(2.5), 2);
    EXPECT_EQ(roundHalfEven(-2.5), -2);
    EXPECT_EQ(roundHalfEven(-1.5), -2);
    EXPECT_EQ(roundHalfEven(2.4999), 2);
    EXPECT_EQ(roundHalfEven(2.5001), 3);
}

TEST(RoundHalfEven, outOfRangeValuesAreClamped) {
    EXPECT_EQ(roundHalfEven(std::numeric_limits<double>::quiet_NaN()), 0);
    // Only the sign is checked, so the bounds themselves may change.
    EXPECT_GT(roundHalfEven(std::numeric_limits<double>::infinity()), 0);
    EXPECT_LT(roundHalfEven(-1e300), 0);
}

}  // namespace
}  // namespace tavilkora
