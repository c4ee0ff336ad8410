// Text that passes unconverted is set in the Latin font at the size whose capitals stand as tall
// as the display font's letters, in the layout and in print alike.
#include "format/latin_size.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "tests/format/format_fakes.h"

namespace tavilkora::testing {
namespace {

struct SizeCase {
    const char* name;
    double scriptTop;  // twips a point, as measured
    double latinTop;
    int size;
    int expected;
};

class MatchedLatinSize : public ::testing::TestWithParam<SizeCase> {};

TEST_P(MatchedLatinSize, MatchesTheLatinCapitalsToTheLettersOfTheScript) {
    const SizeCase& c = GetParam();
    FixedAdvanceSurface measure(144, 288);
    if (c.scriptTop > 0) measure.inkTopPerPoint["Script"] = c.scriptTop;
    if (c.latinTop > 0) measure.inkTopPerPoint["Latin"] = c.latinTop;
    EXPECT_EQ(matchedLatinSize(measure, "Script", "Latin", c.size), c.expected);
    // The surface is left on the display font, as the run expects it.
    EXPECT_EQ(measure.fonts.back(), "Script " + std::to_string(c.size));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MatchedLatinSize,
    ::testing::Values(
        // Letters 0.603 of an em against Latin capitals of 0.729: 16 points become 13.
        SizeCase{"LatinCapitalsTallerThanTheLetters", 12.06, 14.58, 16, 13},
        SizeCase{"LatinCapitalsShorter", 14.58, 12.06, 10, 12},
        SizeCase{"AsTall", 12.0, 12.0, 16, 16}, SizeCase{"NeverBelowOnePoint", 1.0, 14.58, 1, 1},
        SizeCase{"ScriptInkUnknown", 0, 14.58, 16, 16},
        SizeCase{"LatinInkUnknown", 12.06, 0, 16, 16}),
    [](const auto& row) { return std::string(row.param.name); });

struct LatinRig : RunRig {
    LatinRig() {
        useFixture();
        settings.latinFont = "Latin";
        measure.fontAdvance["Latin"] = 100;
        measure.inkTopPerPoint["Test"] = 12.06;
        measure.inkTopPerPoint["Latin"] = 14.58;
    }
};

TEST(MatchedLatinSizeRun, PrintsAndMeasuresTheLatinStretchAtTheMatchedSize) {
    LatinRig rig;
    rig.run(OutputMode::Printer, "ka ##ab## ga");
    const std::vector<std::string>& calls = rig.printer.calls;
    const auto latin = std::find(calls.begin(), calls.end(), "print 'ab'");
    ASSERT_NE(latin, calls.end());
    EXPECT_EQ(*(latin - 2), "font Latin 13");
    EXPECT_EQ(*(latin + 1), "font Test 16");  // back in the display font for " %"
    EXPECT_NE(std::find(rig.measure.fonts.begin(), rig.measure.fonts.end(), "Latin 13"),
              rig.measure.fonts.end());
}

}  // namespace
}  // namespace tavilkora::testing
