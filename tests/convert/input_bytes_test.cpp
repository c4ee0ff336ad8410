// The converter's reading of its input in place against the general decoder: the same text and
// the same unwritten characters for every kind of input.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "convert/input_file.h"

namespace tavilkora {
namespace {

void expectSameAsDecoder(const std::string& bytes, const std::string& name) {
    const DecodedInput expected = decodeInputText(bytes);
    const DecodedInput got = decodeInputBytes(bytes);
    EXPECT_EQ(got.text, expected.text) << name;
    ASSERT_EQ(got.unwritten.size(), expected.unwritten.size()) << name;
    for (std::size_t k = 0; k < expected.unwritten.size(); ++k) {
        EXPECT_EQ(got.unwritten[k].text, expected.unwritten[k].text) << name;
        EXPECT_EQ(got.unwritten[k].line, expected.unwritten[k].line) << name;
        EXPECT_EQ(got.unwritten[k].column, expected.unwritten[k].column) << name;
    }
}

TEST(DecodeInputBytes, GivesWhatTheDecoderGivesForEveryLineEndAndEncoding) {
    struct Case {
        const char* name;
        std::string bytes;
    };
    const Case cases[] = {
        {"empty", ""},
        {"no line end", "namaste"},
        {"CR LF", "ka\r\nga\r\n"},
        {"lone LF", "ka\nga\n"},
        {"lone CR", "ka\rga\r"},
        {"CR CR LF", "ka\r\r\nga"},
        {"LF CR", "ka\n\rga"},
        {"line ends only", "\n\r\n\r\r\n\n"},
        {"ends in CR", "ka\r"},
        {"starts with LF", "\nka"},
        {"UTF-8 Gujarati", "ka \xE0\xAA\x95\nga\r\n"},
        {"UTF-8 Latin", "caf\xC3\xA9\n"},
        {"8-bit", "caf\xE9\nna\r"},
    };
    for (const Case& c : cases) expectSameAsDecoder(c.bytes, c.name);

    // Random ASCII text rich in line ends, in and out of pairs.
    std::mt19937 random(99);
    const std::string alphabet = "ka \r\n\r\n";
    for (int n = 0; n < 200; ++n) {
        std::string bytes;
        const auto size = random() % 200;
        for (std::size_t k = 0; k < size; ++k) bytes += alphabet[random() % alphabet.size()];
        expectSameAsDecoder(bytes, "random " + std::to_string(n));
    }
}

// Text is looked at eight bytes at a time: a line end or a high byte is found wherever it falls,
// a CR LF split between two blocks among them.
TEST(DecodesToItself, OnlyAsciiWithEveryLineEndedByCrLf) {
    for (std::size_t at = 0; at <= 18; ++at) {
        const auto with = [&](std::string_view inserted) {
            std::string text(18, 'a');
            text.insert(at, inserted);
            return text;
        };
        EXPECT_TRUE(decodesToItself(with("\r\n"))) << at;
        EXPECT_TRUE(decodesToItself(with("\r\n\r\n"))) << at;
        EXPECT_FALSE(decodesToItself(with("\r"))) << at;
        EXPECT_FALSE(decodesToItself(with("\n"))) << at;
        EXPECT_FALSE(decodesToItself(with("\n\r"))) << at;
        EXPECT_FALSE(decodesToItself(with("\r\r\n"))) << at;
        EXPECT_FALSE(decodesToItself(with("\xE9"))) << at;
        EXPECT_FALSE(decodesToItself(with("\x80"))) << at;
    }
    EXPECT_TRUE(decodesToItself(""));
    EXPECT_TRUE(decodesToItself("\r\n"));
    EXPECT_FALSE(decodesToItself("\r"));
    EXPECT_FALSE(decodesToItself("\n"));
}

}  // namespace
}  // namespace tavilkora
