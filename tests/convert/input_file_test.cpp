// The converter's reading of its input in place against the general decoder: the same text and
// the same unwritten characters for every kind of input, from memory and from a file; and a
// mapped file that is cut short while it is read.
#include "convert/input_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <csignal>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <random>
#include <string>

#include "tests/format/format_fakes.h"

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

// Decoded in the bytes' own memory, a text with characters beyond ASCII and every kind of line
// end gives what the decoder gives, whatever its characters shrink to or its line ends grow to.
TEST(DecodeInputBytes, GivesWhatTheDecoderGivesForUtf8And8BitTextWithLoneLineEnds) {
    std::mt19937 random(17);
    const std::vector<std::string> utf8 = {
        "k", "a", " ", "\r", "\n", "\r\n", "\xC3\xA9", "\xE0\xAA\x95", "\xE2\x82\xAC"};
    const std::vector<std::string> eightBit = {"k", " ", "\r", "\n", "\xE9", "\x81"};
    for (int n = 0; n < 300; ++n) {
        const std::vector<std::string>& pieces = n % 2 ? utf8 : eightBit;
        std::string bytes = n % 2 ? "\xC3\xA9" : "\xE9";  // beyond ASCII, whatever follows
        const auto size = random() % 120;
        for (std::size_t k = 0; k < size; ++k) bytes += pieces[random() % pieces.size()];
        expectSameAsDecoder(bytes, "random " + std::to_string(n));
    }
}

TEST(InputFile, ReadsAFileAsTheDecoderReadsItsBytes) {
    const testing::TempAppDir dir;
    const std::string cases[] = {
        "ka ga\r\nki\r\n",                // as the editor writes it: read where it lies
        std::string(5000, 'k') + "\r\n",  // more than a page
        "ka\nga\n",                       // lone line ends
        "ka \xE0\xAA\x95\r\n",            // UTF-8 with a Gujarati letter
        "caf\xE9\r\n",                    // 8-bit
        "",
    };
    for (const std::string& bytes : cases) {
        dir.write("in.txt", bytes);
        InputFile file;
        std::string error;
        ASSERT_TRUE(file.open((dir.path / "in.txt").string(), error)) << error;
        const DecodedInput expected = decodeInputText(bytes);
        EXPECT_EQ(file.text(), expected.text) << bytes;
        EXPECT_EQ(file.unwritten().size(), expected.unwritten.size()) << bytes;
        EXPECT_FALSE(file.changedWhileRead());
    }
    InputFile missing;
    std::string error;
    EXPECT_FALSE(missing.open((dir.path / "none.txt").string(), error));
    EXPECT_NE(error.find("none.txt"), std::string::npos) << error;
}

// Another program cuts the file short while it is mapped: the pages it lost read as zeros, no
// bus error ends the program, and the loss is told.
TEST(InputFile, AFileCutShortWhileReadGivesZerosAndSaysSo) {
    const testing::TempAppDir dir;
    const long page = ::sysconf(_SC_PAGESIZE);
    const std::string line = std::string(62, 'k') + "\r\n";
    std::string bytes;
    while (bytes.size() < static_cast<std::size_t>(3 * page)) bytes += line;
    dir.write("in.txt", bytes);
    const std::string path = (dir.path / "in.txt").string();

    InputFile file;
    std::string error;
    ASSERT_TRUE(file.open(path, error)) << error;
    ASSERT_EQ(file.text(), bytes);
    ASSERT_EQ(::truncate(path.c_str(), page), 0);
    std::size_t zeros = 0;
    for (char c : file.text()) zeros += c == '\0';
    EXPECT_EQ(zeros, bytes.size() - static_cast<std::size_t>(page));
    EXPECT_EQ(file.text().substr(0, static_cast<std::size_t>(page)), bytes.substr(0, page));
    EXPECT_TRUE(file.changedWhileRead());

    // The next file starts afresh.
    dir.write("next.txt", "ka\r\n");
    InputFile next;
    ASSERT_TRUE(next.open((dir.path / "next.txt").string(), error)) << error;
    EXPECT_EQ(next.text(), "ka\r\n");
    EXPECT_FALSE(next.changedWhileRead());
}

// Kilobytes of the mapping that holds `at` that are in this program's memory.
long residentKilobytes(const void* at) {
    std::ifstream maps("/proc/self/smaps");
    const auto address = reinterpret_cast<std::uintptr_t>(at);
    bool inside = false;
    for (std::string line; std::getline(maps, line);) {
        std::uintptr_t low = 0;
        std::uintptr_t high = 0;
        if (std::sscanf(line.c_str(), "%lx-%lx ", &low, &high) == 2 && line.find(' ') < 30) {
            inside = address >= low && address < high;
        } else if (inside && line.rfind("Rss:", 0) == 0) {
            return std::stol(line.substr(4));
        }
    }
    return -1;
}

// A large mapped input is never held whole: looking for a mark, and a run reading on, give back
// what lies behind; the text reads the same wherever it is read again.
TEST(InputFile, AMappedFileIsGivenBackAsItIsReadAndReadsTheSameAgain) {
    const testing::TempAppDir dir;
    const std::string line = std::string(61, 'k') + "\r\n";  // no line starts at 4 MB
    std::string bytes;
    while (bytes.size() < (std::size_t{12} << 20)) bytes += line;
    // A mark across the first boundary between the stretches that are looked at in turn.
    const std::size_t boundary = std::size_t{4} << 20;
    bytes[boundary - 1] = '#';
    bytes[boundary] = '#';
    dir.write("in.txt", bytes);

    InputFile file;
    std::string error;
    ASSERT_TRUE(file.open((dir.path / "in.txt").string(), error)) << error;
    ASSERT_EQ(file.text().size(), bytes.size());
    const char* data = file.text().data();
    EXPECT_LT(residentKilobytes(data), 6 * 1024) << "checking it held it whole";
    EXPECT_TRUE(file.contains("##"));
    EXPECT_FALSE(file.contains("#k#"));
    EXPECT_LT(residentKilobytes(data), 6 * 1024) << "looking for the mark held it whole";

    std::size_t sum = 0;
    for (std::size_t at = 0; at < bytes.size(); at += line.size()) {
        const std::string_view read = file.text().substr(at, line.size());
        sum += static_cast<std::size_t>(read == std::string_view(bytes).substr(at, line.size()));
        file.passed(at + line.size());
    }
    EXPECT_EQ(sum, (bytes.size() + line.size() - 1) / line.size()) << "lines read back changed";
    EXPECT_LT(residentKilobytes(data), 6 * 1024) << "the run's reading held it whole";
    EXPECT_EQ(file.text(), bytes) << "read again from the start";
    EXPECT_FALSE(file.changedWhileRead());

    // A file that is read and decoded is looked through as it is.
    dir.write("lf.txt", "ka\nga ##b\n");
    InputFile decoded;
    ASSERT_TRUE(decoded.open((dir.path / "lf.txt").string(), error)) << error;
    EXPECT_TRUE(decoded.contains("##"));
    EXPECT_FALSE(decoded.contains("\n\n"));
}

// Only the input's pages are mended: any other bus error still ends the program.
TEST(InputFileDeathTest, ABusErrorElsewhereStillEndsTheProgram) {
    const testing::TempAppDir dir;
    dir.write("kept.txt", "ka\r\n");
    InputFile kept;  // its guard is in place
    std::string error;
    ASSERT_TRUE(kept.open((dir.path / "kept.txt").string(), error)) << error;
    const std::string other = (dir.path / "other.txt").string();
    dir.write("other.txt", std::string(100, 'g'));
    EXPECT_EXIT(
        {
            const int fd = ::open(other.c_str(), O_RDONLY);
            auto* bytes = static_cast<volatile const char*>(
                ::mmap(nullptr, 100, PROT_READ, MAP_PRIVATE, fd, 0));
            if (::truncate(other.c_str(), 0) != 0) std::_Exit(3);
            std::_Exit(bytes[10] == 'g' ? 0 : 1);
        },
        ::testing::KilledBySignal(SIGBUS), "");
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
