// The romaniser over the shipped tables: real dictionary words (read from the installed word
// lists at test time, a fixed spread of each) and random words the table itself writes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "romanise/romaniser.h"
#include "translit/transliterate.h"

namespace tavilkora {
namespace {

struct ScriptCase {
    const char* name;
    const char* table;     // in data/
    const char* fontMap;   // in tools/font/
    const char* wordList;  // a hunspell .dic, or "aspell:LANG"
};

const ScriptCase kScripts[] = {
    {"Gujarati", "gujarati1.fi", "gopika-map.tsv", "/usr/share/hunspell/gu_IN.dic"},
    {"Hindi", "hindi.fi", "tanvika-map.tsv", "/usr/share/hunspell/hi_IN.dic"},
    {"Marathi", "marathi.fi", "tanvika-map.tsv", "aspell:mr"},
    {"Bengali", "bengali.fi", "barnika-map.tsv", "/usr/share/hunspell/bn_BD.dic"},
};

std::vector<std::string> blankSeparated(const std::string& text) {
    std::vector<std::string> words;
    std::istringstream in(text);
    std::string w;
    while (in >> w) words.push_back(w);
    return words;
}

// The words of an installed list, or none when it is not installed.
std::vector<std::string> readWordList(const std::string& list) {
    if (list.rfind("aspell:", 0) == 0) {
        const std::string lang = list.substr(7);
        const std::string command = "aspell -d " + lang + " dump master 2>/dev/null | aspell -l " +
                                    lang + " expand 2>/dev/null";
        std::string out;
        FILE* pipe = popen(command.c_str(), "r");
        if (pipe == nullptr) return {};
        char buffer[65536];
        std::size_t n;
        while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, n);
        if (pclose(pipe) != 0) return {};
        std::vector<std::string> words = blankSeparated(out);
        // aspell lists words in no fixed order; sorted, the spread is the same on every run.
        std::sort(words.begin(), words.end());
        words.erase(std::unique(words.begin(), words.end()), words.end());
        return words;
    }
    std::ifstream in(list, std::ios::binary);
    std::vector<std::string> words;
    std::string line;
    bool first = true;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const bool count =
            first && !line.empty() && line.find_first_not_of("0123456789") == std::string::npos;
        first = false;
        if (count) continue;
        line = line.substr(0, line.find('/'));
        if (!line.empty()) words.push_back(line);
    }
    return words;
}

class ShippedTable : public ::testing::TestWithParam<ScriptCase> {
  protected:
    void SetUp() override {
        const std::string table = std::string(TAVILKORA_DATA_DIR) + "/" + GetParam().table;
        const TableLoadResult load = loadScriptTable(tables_, table, nullptr);
        ASSERT_TRUE(load.ok) << load.error;
        std::string error;
        auto decoder = GlyphDecoder::fromManifest(
            std::string(TAVILKORA_FONT_MAPS) + "/" + GetParam().fontMap, error);
        ASSERT_TRUE(decoder) << error;
        decoder_ = std::move(*decoder);
    }

    std::string convert(std::string_view keys) const {
        std::string codes;
        TranslitEnv env{tables_, codes};
        transliterateWord(env, keys);
        return decoder_.decode(codes);
    }

    ScriptTables tables_;
    GlyphDecoder decoder_;
};

static std::string nfc(const std::string& text) {
    std::string out;
    unicode_text::appendUtf8(unicode_text::toNfc(unicode_text::fromUtf8(text)), out);
    return out;
}

TEST_P(ShippedTable, DictionaryWordsComeBackThroughTheirRomanisation) {
    const std::vector<std::string> words = readWordList(GetParam().wordList);
    if (words.empty()) GTEST_SKIP() << GetParam().wordList << " is not installed";
    const Romaniser romaniser(tables_, decoder_);
    constexpr std::size_t kSample = 3000;
    const std::size_t sample = std::min(kSample, words.size());
    std::size_t failed = 0;
    std::string failures;
    for (std::size_t i = 0; i < sample; ++i) {
        const std::string& word = words[i * words.size() / sample];
        const std::optional<std::string> keys =
            romaniser.romaniseWord(unicode_text::fromUtf8(word));
        if (keys && convert(*keys) == nfc(word)) continue;
        ++failed;
        failures += "\n  " + word + " -> " + (keys ? *keys : std::string("(no keys)"));
    }
    // The few words that fail are misspellings of the lists (a vowel sign after a virama, a
    // sign with no letter) or letters the table has no key for; at most one in a thousand.
    EXPECT_LE(failed * 1000, sample) << failed << " of " << sample << " words:" << failures;
}

TEST_P(ShippedTable, AnythingTheTableWritesSurvivesRomanisingAndConvertingBack) {
    // Words made of the table's own keys: a few syllables of consonant and vowel keys.
    std::vector<std::string> consonants, vowels;
    for (int r = 1; r <= tables_.consonantCount; ++r)
        if (!tables_.consonant(r).key.empty()) consonants.push_back(tables_.consonant(r).key);
    for (int r = 1; r <= tables_.vowelCount; ++r) {
        const std::string& key = tables_.vowel(r).key;
        // Vowel keys that start as a consonant does are read as consonants where typed.
        if (!key.empty() && key.front() != 'r' && key != "^") vowels.push_back(key);
    }
    ASSERT_FALSE(consonants.empty());
    ASSERT_FALSE(vowels.empty());
    const Romaniser romaniser(tables_, decoder_);
    std::mt19937 random(20270103);
    auto pick = [&](const std::vector<std::string>& from) {
        return from[std::uniform_int_distribution<std::size_t>(0, from.size() - 1)(random)];
    };
    int tried = 0, lost = 0;
    std::string losses;
    for (int n = 0; n < 2000; ++n) {
        std::string keys;
        const int syllables = std::uniform_int_distribution<int>(1, 4)(random);
        for (int s = 0; s < syllables; ++s) keys += pick(consonants) + pick(vowels);
        const std::string unicode = convert(keys);
        // Only text that reads back as itself, so that it is text the table can write.
        if (unicode.empty() || unicode.find("\uFFFD") != std::string::npos) continue;
        ++tried;
        const std::optional<std::string> again =
            romaniser.romaniseWord(unicode_text::fromUtf8(unicode));
        if (again && convert(*again) == unicode) continue;
        ++lost;
        if (lost <= 20)
            losses += "\n  " + keys + " -> " + unicode + " -> " + (again ? *again : "(none)");
    }
    EXPECT_GT(tried, 1000);
    EXPECT_EQ(lost, 0) << losses;
}

TEST(HindiRomaniser, ReadsPrecomposedAndDecomposedTextAlikeAndKeepsAsciiDigitsAscii) {
    ScriptTables tables;
    ASSERT_TRUE(loadScriptTable(tables, std::string(TAVILKORA_DATA_DIR) + "/hindi.fi", nullptr).ok);
    std::string error;
    auto decoder =
        GlyphDecoder::fromManifest(std::string(TAVILKORA_FONT_MAPS) + "/tanvika-map.tsv", error);
    ASSERT_TRUE(decoder) << error;
    const Romaniser romaniser(tables, *decoder);
    // U+0958 and ka + nukta are the same letter; the way back writes it as NFC does.
    EXPECT_EQ(romaniser.romaniseText(std::string("\u0958\u0932\u092E")).romanised, "qalama");
    EXPECT_EQ(romaniser.romaniseText(std::string("\u0915\u093C\u0932\u092E")).romanised, "qalama");
    const RomaniseResult digits =
        romaniser.romaniseText(std::string("\u0968\u0966\u0968\u096C 2026\u0964"));
    EXPECT_EQ(digits.romanised, "2026 ##2026##|");
    EXPECT_TRUE(digits.notes.empty());
}

TEST_P(ShippedTable, NothingOfAnyTextIsLost) {
    // Random text of the script's block, joiners, Latin letters, digits, blanks and line ends:
    // what no key writes is kept between marks, so the way back gives the text again.
    const Romaniser romaniser(tables_, decoder_);
    const char32_t block = romaniser.scriptBlock();
    std::mt19937 random(11);
    for (int n = 0; n < 300; ++n) {
        std::u32string text;
        const int length = std::uniform_int_distribution<int>(1, 40)(random);
        for (int i = 0; i < length; ++i) {
            switch (random() % 8) {
                case 0:
                    text += U"aZ09.,"[random() % 6];
                    break;
                case 1:
                    text += U" \n\u200C\u200D"[random() % 4];
                    break;
                case 2:
                    text += static_cast<char32_t>(0x0900 + random() % 0x180);
                    break;
                default:
                    text += static_cast<char32_t>(block + random() % 0x80);
                    break;
            }
        }
        std::string utf8;
        unicode_text::appendUtf8(text, utf8);
        const RomaniseResult result = romaniser.romaniseText(text);
        EXPECT_EQ(romaniser.convertBack(result.romanised), nfc(utf8))
            << utf8 << " -> " << result.romanised;
    }
}

TEST_P(ShippedTable, LongWordsComeBackWhole) {
    // Long enough that each piece is read back with the few before it, not the whole word.
    const Romaniser romaniser(tables_, decoder_);
    std::mt19937 random(5);
    const char* vowels[] = {"a", "aa", "i", "ii", "u", "e", "o"};
    std::vector<std::string> consonants;
    for (int r = 1; r <= tables_.consonantCount; ++r) {
        const std::string& key = tables_.consonant(r).key;
        if (key.size() == 1 && key[0] >= 'a' && key[0] <= 'z' && key[0] != 'r')
            consonants.push_back(key);
    }
    ASSERT_FALSE(consonants.empty());
    for (int n = 0; n < 5; ++n) {
        std::string keys;
        for (int s = 0; s < 400; ++s)
            keys += consonants[random() % consonants.size()] + vowels[random() % 7];
        const std::string unicode = convert(keys);
        const std::optional<std::string> again =
            romaniser.romaniseWord(unicode_text::fromUtf8(unicode));
        ASSERT_TRUE(again) << keys;
        EXPECT_EQ(convert(*again), unicode);
    }
}

INSTANTIATE_TEST_SUITE_P(Scripts, ShippedTable, ::testing::ValuesIn(kScripts),
                         [](const ::testing::TestParamInfo<ScriptCase>& row) {
                             return row.param.name;
                         });

}  // namespace
}  // namespace tavilkora
