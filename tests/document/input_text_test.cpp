// Reading input text for a run: the 8-bit set, UTF-8, and line ends from any system.
#include "document/input_text.h"

#include <gtest/gtest.h>

#include <string>

#include "base/charset.h"

namespace tavilkora::testing {
namespace {

struct DecodeCase {
    const char* name;
    std::string bytes;
    std::string text;
};

class DecodeInput : public ::testing::TestWithParam<DecodeCase> {};

// The result is in the 8-bit set, not UTF-8: the bytes C3 A9 become the one byte E9. The choice is
// made for the whole text, so one broken sequence at the end leaves an earlier good one as its two
// raw bytes.
TEST_P(DecodeInput, GivesTheRunOneBytePerCharacter) {
    const DecodedInput in = decodeInputText(GetParam().bytes);
    EXPECT_EQ(in.text, GetParam().text);
    EXPECT_TRUE(in.unwritten.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, DecodeInput,
    ::testing::Values(DecodeCase{"Ascii", "namaste", "namaste"},
                      DecodeCase{"EightBitStaysAsItIs", "caf\xe9 \x93q\x94", "caf\xe9 \x93q\x94"},
                      DecodeCase{"Utf8LatinBecomesItsByte", "caf\xc3\xa9 \xe2\x80\x9cq\xe2\x80\x9d",
                                 "caf\xe9 \x93q\x94"},
                      // A lone 0xC3 is no UTF-8: the whole text is taken byte for byte.
                      DecodeCase{"InvalidUtf8IsEightBit", "caf\xc3\xa9 \xc3", "caf\xc3\xa9 \xc3"},
                      DecodeCase{"OverlongIsNoUtf8", "\xc0\xaf", "\xc0\xaf"},
                      DecodeCase{"LfBecomesCrLf", "ek\nbe\n\ntraN", "ek\r\nbe\r\n\r\ntraN"},
                      DecodeCase{"LoneCrBecomesCrLf", "ek\rbe", "ek\r\nbe"},
                      DecodeCase{"CrLfStays", "ek\r\nbe\r\n", "ek\r\nbe\r\n"}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(DecodeInput, IndicLettersAreLeftOutAndReportedOncePerScript) {
    // "નમસ્તે ગુજરાતી namaste" on line 2.
    const DecodedInput in = decodeInputText(
        "ek\n\xe0\xaa\xa8\xe0\xaa\xae\xe0\xaa\xb8\xe0\xab\x8d\xe0\xaa\xa4\xe0\xab\x87 "
        "\xe0\xaa\x97\xe0\xab\x81 namaste \xe0\xa4\x95");
    EXPECT_EQ(in.text, "ek\r\n  namaste ");
    ASSERT_EQ(in.unwritten.size(), 2u);
    EXPECT_EQ(in.unwritten[0].reason, UnwrittenReason::IndicLetter);
    EXPECT_EQ(in.unwritten[0].scriptName, "Gujarati");
    EXPECT_EQ(in.unwritten[0].line, 2);
    EXPECT_EQ(in.unwritten[0].column, 1);
    EXPECT_EQ(in.unwritten[0].count, 8);
    EXPECT_EQ(in.unwritten[1].scriptName, "Devanagari");
    EXPECT_EQ(in.unwritten[1].column, 19);
}

// Outside the Indic scripts, entries are kept per character: the face at column 4 is counted again
// at its second place and gets no second entry.
TEST(DecodeInput, OtherCharactersTheSetCannotHoldAreReportedEach) {
    const DecodedInput in = decodeInputText("ka \xf0\x9f\x99\x82 ki \xe4\xb8\xad\xf0\x9f\x99\x82");
    EXPECT_EQ(in.text, "ka  ki ");
    ASSERT_EQ(in.unwritten.size(), 2u);
    EXPECT_EQ(in.unwritten[0].text, "\xf0\x9f\x99\x82");
    EXPECT_EQ(in.unwritten[0].reason, UnwrittenReason::NotInCharset);
    EXPECT_EQ(in.unwritten[0].column, 4);
    EXPECT_EQ(in.unwritten[0].count, 2);
    EXPECT_EQ(in.unwritten[1].text, "\xe4\xb8\xad");
}

// The range includes the bytes that code page 1252 leaves unassigned, so they need distinct
// characters too. U+0100 guards against cutting a code point down to its low byte, which would
// give 0.
TEST(Charset, EveryByteRoundTrips) {
    for (int b = 0; b < 256; ++b)
        EXPECT_EQ(unicodeToCp1252(cp1252ToUnicode(static_cast<unsigned char>(b))), b) << b;
    EXPECT_EQ(cp1252ToUnicode(0x80), u'\u20ac');
    EXPECT_EQ(unicodeToCp1252(U'\u0a95'), -1);
    EXPECT_EQ(unicodeToCp1252(U'\u0100'), -1);
}

}  // namespace
}  // namespace tavilkora::testing
