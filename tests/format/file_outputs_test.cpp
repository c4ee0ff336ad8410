// The HTML and Unicode outputs write source lines as they came, so the converter writes them
// without any font to measure with: what they write must not depend on the widths.
#include <gtest/gtest.h>

#include "tests/format/format_fakes.h"

namespace tavilkora::testing {
namespace {

// Long lines that a laid-out output would break, a paragraph (indent blanks), runs of blanks,
// text that passes unconverted, and a line break tag.
const std::string kText =
    "ka ga kha  gha\r\n<p>ki ##Plain & <i>## kha " + std::string(300, 'k') +
    "\r\n   three blanks first<br>then more words than a narrow line holds at all\r\n<p>\r\n";

struct ModeCase {
    const char* name;
    OutputMode mode;
};

class FileOutputTest : public ::testing::TestWithParam<ModeCase> {};

TEST_P(FileOutputTest, IsTheSameWhateverTheWidths) {
    const GlyphDecoder decoder = GlyphDecoder::windows1252();
    auto output = [&](RunRig& rig) {
        rig.useFixture();
        rig.useSmallPage();
        rig.settings.rightJustify = true;
        rig.decoder = &decoder;
        const RunResult result = rig.run(GetParam().mode, kText);
        EXPECT_EQ(result.status, RunStatus::Complete) << result.error;
        return rig.html.bytes;
    };
    RunRig wide(144, 288);
    RunRig narrow(3, 1000);
    narrow.measure.own[' '] = 977;  // a blank much wider than a letter
    RunRig notAdditive(50, 20);
    notAdditive.measure = FixedAdvanceSurface(50, 20, false);
    const std::string expected = output(wide);
    EXPECT_NE(expected.find("Plain"), std::string::npos) << expected;
    EXPECT_EQ(output(narrow), expected);
    EXPECT_EQ(output(notAdditive), expected);
}

INSTANTIATE_TEST_SUITE_P(Modes, FileOutputTest,
                         ::testing::Values(ModeCase{"Html", OutputMode::Html},
                                           ModeCase{"UnicodeText", OutputMode::UnicodeText},
                                           ModeCase{"UnicodeHtml", OutputMode::UnicodeHtml}),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace tavilkora::testing
