/*
 * Checks how decodeTextFile turns the raw bytes of a file into UTF-8 and reports the encoding and
 * line ends it found, or refuses them with a kind, a line and a column. One table holds inputs
 * that must decode, another holds inputs that must be refused and leave no text behind. Without a
 * byte order mark, plain ASCII and stray high bytes are read as the 8-bit set, while a break among
 * good UTF-8 sequences is an error. The closing tests cover random bytes, the 8-bit range and the
 * wording of an error.
 */
#include "document/text_file.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "tests/support/utf16_bytes.h"

namespace tavilkora {
namespace {

struct ReadCase {
    const char* name;
    std::string bytes;
    TextEncoding encoding;
    LineEnds lineEnds;
    std::string utf8;
};

class ReadsEveryTextFileRight : public ::testing::TestWithParam<ReadCase> {};

// Line ends are reported but not changed, so the expected text keeps its CR, LF or mixture. The
// error is read for the message only when the assertion fails, which is when there is one.
TEST_P(ReadsEveryTextFileRight, AsItsOwnCharacters) {
    const ReadCase& c = GetParam();
    const DecodedTextFile file = decodeTextFile(c.bytes);
    ASSERT_FALSE(file.error) << describe(*file.error);
    EXPECT_EQ(file.encoding, c.encoding);
    EXPECT_EQ(file.lineEnds, c.lineEnds);
    EXPECT_EQ(file.utf8, c.utf8);
}

INSTANTIATE_TEST_SUITE_P(
    Files, ReadsEveryTextFileRight,
    ::testing::Values(
        // The editor's own documents: one byte per character, CR LF.
        ReadCase{"EditorsOwnDocument", "7,9,0.75,0.25,1,0.5,0.5,16,Gujarati,0,\r\nkem cho\r\n",
                 TextEncoding::Cp1252, LineEnds::CrLf,
                 "7,9,0.75,0.25,1,0.5,0.5,16,Gujarati,0,\r\nkem cho\r\n"},
        ReadCase{"Cp1252Letters", "caf\xE9 \x80 na\xEFve", TextEncoding::Cp1252, LineEnds::None,
                 "caf\u00e9 \u20ac na\u00efve"},
        ReadCase{"Utf8WithLf", "caf\u00e9 \u20b9\nkem\n", TextEncoding::Utf8, LineEnds::Lf,
                 "caf\u00e9 \u20b9\nkem\n"},
        ReadCase{"Utf8Gujarati", "\u0a86 \u0a97\u0ac1\u0a9c\u0ab0\u0abe\u0aa4\r",
                 TextEncoding::Utf8, LineEnds::Cr, "\u0a86 \u0a97\u0ac1\u0a9c\u0ab0\u0abe\u0aa4\r"},
        ReadCase{"Utf8WithMark", "\xEF\xBB\xBFnamaste \U0001F600\r\n", TextEncoding::Utf8WithBom,
                 LineEnds::CrLf, "namaste \U0001F600\r\n"},
        ReadCase{"Utf16LittleEndian", testing::utf16Bytes(u"a\u2014\u0928\r\nb", true),
                 TextEncoding::Utf16Le, LineEnds::CrLf, "a\u2014\u0928\r\nb"},
        ReadCase{"Utf16BigEndianWithAPair", testing::utf16Bytes(u"x\U0001F600\ny", false),
                 TextEncoding::Utf16Be, LineEnds::Lf, "x\U0001F600\ny"},
        ReadCase{"MixedLineEnds", "a\r\nb\nc\rd", TextEncoding::Cp1252, LineEnds::Mixed,
                 "a\r\nb\nc\rd"},
        // One stray 8-bit letter beside nothing that reads as UTF-8 is an 8-bit file.
        ReadCase{"StrayByteIsCp1252", "r\xE9sum\xE9", TextEncoding::Cp1252, LineEnds::None,
                 "r\u00e9sum\u00e9"},
        ReadCase{"Empty", "", TextEncoding::Cp1252, LineEnds::None, ""}),
    [](const auto& row) { return std::string(row.param.name); });

// Line and column count from 1, and columns count characters, not bytes.
struct RefusedCase {
    const char* name;
    std::string bytes;
    TextFileError::Kind kind;
    std::int64_t line, column;
};

class RefusesWhatItCannotReadWhole : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(RefusesWhatItCannotReadWhole, SayingWhere) {
    const RefusedCase& c = GetParam();
    const DecodedTextFile file = decodeTextFile(c.bytes);
    ASSERT_TRUE(file.error);
    EXPECT_EQ(file.error->kind, c.kind);
    EXPECT_EQ(file.error->line, c.line);
    EXPECT_EQ(file.error->column, c.column);
    EXPECT_TRUE(file.utf8.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Files, RefusesWhatItCannotReadWhole,
    ::testing::Values(
        RefusedCase{"BrokenUtf8AfterGoodUtf8", "\u0a86\u0a97\r\nab\u0a9c \xE0\xAA",
                    TextFileError::Kind::InvalidUtf8, 2, 5},
        // A cut-off sequence counts once, however many of its bytes are left.
        RefusedCase{"CutOffSequenceBesideTwoGoodOnes", "\u0a86\u0a97\r\nab \xE0\xAA\r\n",
                    TextFileError::Kind::InvalidUtf8, 2, 4},
        RefusedCase{"BrokenUtf8WithMark",
                    "\xEF\xBB\xBF"
                    "ok\n\xFF",
                    TextFileError::Kind::InvalidUtf8, 2, 1},
        RefusedCase{"LoneHighSurrogate", testing::utf16Bytes(u"ab\nc\xD800z", true),
                    TextFileError::Kind::InvalidUtf16, 2, 2},
        RefusedCase{"LoneLowSurrogate", testing::utf16Bytes(u"\xDC00", false),
                    TextFileError::Kind::InvalidUtf16, 1, 1},
        RefusedCase{"CutOffLastUnit", testing::utf16Bytes(u"ab", true) + "c",
                    TextFileError::Kind::InvalidUtf16, 1, 3},
        RefusedCase{"NulByte", std::string("line\r\nx\0y", 9), TextFileError::Kind::NotText, 2, 2},
        // UTF-16 without its mark has a NUL in every ASCII character.
        RefusedCase{"Utf16WithoutMark", testing::utf16Bytes(u"abc", true, false),
                    TextFileError::Kind::NotText, 1, 2},
        RefusedCase{"MostlyControls", "a\x01\x02\x03", TextFileError::Kind::NotText, 1, 2}),
    [](const auto& row) { return std::string(row.param.name); });

// The fixed seed gives the same bytes on each run. Among 4096 random bytes about 16 are expected
// to be NUL, and one is enough to refuse them, so the kind of error is left unchecked.
TEST(DecodeTextFile, RandomBytesAreNeverTakenForText) {
    std::mt19937 random(7);
    for (int round = 0; round < 20; ++round) {
        std::string bytes(4096, '\0');
        for (char& b : bytes) b = static_cast<char>(random());
        EXPECT_TRUE(decodeTextFile(bytes).error) << "round " << round;
    }
}

TEST(DecodeTextFile, EveryCp1252ByteComesBackAsOneCharacter) {
    // Rising order matters here: the bytes 80 to BF all come before the lead bytes, so no lead
    // byte is followed by a continuation byte and nothing reads as UTF-8. That leaves 223 bytes,
    // 20 to FF without 7F.
    std::string bytes;
    for (int b = 0x20; b < 0x100; ++b)
        if (b != 0x7F) bytes += static_cast<char>(b);
    const DecodedTextFile file = decodeTextFile(bytes);
    ASSERT_FALSE(file.error);
    ASSERT_EQ(file.encoding, TextEncoding::Cp1252);
    std::size_t characters = 0;
    // Each step moves on by the length of the character found, so a byte that was dropped or
    // became two characters would make the count differ from 223.
    for (std::size_t at = 0; at < file.utf8.size(); at += utf8At(file.utf8, at)->length)
        ++characters;
    EXPECT_EQ(characters, bytes.size());
}

TEST(DecodeTextFile, DescribesWhereItStopped) {
    EXPECT_EQ(describe({TextFileError::Kind::InvalidUtf8, 3, 7}),
              "line 3, column 7: a broken UTF-8 sequence");
}

}  // namespace
}  // namespace tavilkora
