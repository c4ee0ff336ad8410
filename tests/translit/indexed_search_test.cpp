// The fast word conversion (look-ups by first byte, syllable texts as views into the word, the
// syllable cache)
// against the plain walk over all records and against the straightforward conversion that
// builds every text as a string: the same glyph codes, messages and unwritten characters for
// every word.
#include <gtest/gtest.h>

#include <random>

#include "tests/support/fixture_tables.h"
#include "tests/translit/plain_transliterate.h"
#include "tests/translit/unindexed_tables.h"
#include "translit/transliterate.h"

namespace tavilkora::testing {
namespace {

class Recorded : public UserMessages {
  public:
    void showMessage(std::string_view text) override { lines += std::string(text) + "\n"; }
    std::string lines;
};

using Converter = void (*)(TranslitEnv&, std::string_view);

// Everything a word's conversion produces, as one text to compare.
std::string convertWord(const ScriptTables& tables, const std::string& word,
                        Converter convert = transliterateWord, WordCache* syllables = nullptr) {
    std::string converted;
    Recorded messages;
    UnwrittenLog unwritten;
    TranslitEnv env{tables, converted, &messages, word, 3, &unwritten, 1, 1};
    env.syllables = syllables;
    convert(env, word);
    if (convert == transliterateWord &&
        env.reported != (!messages.lines.empty() || !unwritten.empty()))
        return "reported wrongly: " + word;
    std::string all = converted + "|" + messages.lines;
    for (const UnwrittenCharacter& u : unwritten.characters())
        all += "|" + u.text + "@" + std::to_string(u.column);
    return all;
}

// Words of the table's own keys (specials, whole keys, consonants, vowels) run together, with
// now and then a byte of the join set, a capital or any byte at all.
std::vector<std::string> wordsFor(const ScriptTables& t, int count) {
    std::mt19937 random(1234);
    auto pick = [&](int n) { return std::uniform_int_distribution<int>(1, n)(random); };
    std::vector<std::string> keys;
    for (int r = 1; r <= t.specialCount; ++r) keys.push_back(t.special(r).key);
    for (int r = 1; r <= t.consonantCount; ++r) keys.push_back(t.consonant(r).key);
    for (int r = 1; r <= t.vowelCount; ++r) keys.push_back(t.vowel(r).key);
    const std::string extra = t.joinChars + "AEIOUKNRLH^.~&;" + std::string(1, '\xE9');
    std::vector<std::string> words;
    for (int w = 0; w < count; ++w) {
        std::string word;
        const int parts = pick(6);
        for (int p = 0; p < parts; ++p) {
            const int kind = pick(10);
            if (kind == 1) {
                word += extra[static_cast<std::size_t>(pick(static_cast<int>(extra.size())) - 1)];
            } else if (kind == 2) {
                word += static_cast<char>(pick(255));
            } else {
                word += keys[static_cast<std::size_t>(pick(static_cast<int>(keys.size())) - 1)];
            }
        }
        words.push_back(word);
    }
    // Words longer than the stack buffer the fast conversion folds short words in.
    for (std::size_t w = 0; w + 40 <= words.size(); w += 400) {
        std::string joined;
        for (std::size_t k = w; k < w + 40; ++k) joined += words[k];
        words.push_back(joined);
    }
    return words;
}

struct TableCase {
    const char* name;
    std::string path;  // empty: the test fixture
};

class IndexedSearch : public ::testing::TestWithParam<TableCase> {};

TEST_P(IndexedSearch, ConvertsEveryWordAsThePlainWalkDoes) {
    ScriptTables tables;
    if (GetParam().path.empty()) {
        loadScriptTableText(tables, fixtureTable(), nullptr);
    } else {
        ASSERT_TRUE(loadScriptTable(tables, GetParam().path, nullptr).ok);
    }
    const ScriptTables plain = unindexed(tables);
    // Small, so that syllables take each other's places too.
    WordCache syllables(64);
    std::size_t differentFromWord = 0;
    for (const std::string& word : wordsFor(tables, 20000)) {
        const std::string expected = convertWord(plain, word, plainTransliterateWord);
        ASSERT_EQ(convertWord(plain, word), expected) << "word: " << word;
        ASSERT_EQ(convertWord(tables, word), expected) << "word: " << word;
        ASSERT_EQ(convertWord(tables, word, transliterateWord, &syllables), expected)
            << "word, syllables cached: " << word;
        if (expected.substr(0, expected.find('|')) != word) ++differentFromWord;
    }
    EXPECT_GT(differentFromWord, 10000u) << "the words hardly convert: the test shows nothing";
}

INSTANTIATE_TEST_SUITE_P(Tables, IndexedSearch,
                         ::testing::Values(TableCase{"Fixture", ""},
                                           TableCase{"Gujarati",
                                                     TAVILKORA_DATA_DIR "/gujarati1.fi"},
                                           TableCase{"Hindi", TAVILKORA_DATA_DIR "/hindi.fi"},
                                           TableCase{"Marathi", TAVILKORA_DATA_DIR "/marathi.fi"}),
                         [](const auto& row) { return std::string(row.param.name); });

// The indexes hold every record that can match, and only those.
TEST(IndexedSearch, GroupsTheSpecialRecordsOfTheGujaratiTableByFirstByte) {
    ScriptTables t;
    ASSERT_TRUE(loadScriptTable(t, TAVILKORA_DATA_DIR "/gujarati1.fi", nullptr).ok);
    ASSERT_GT(t.specialCount, 0);
    std::size_t grouped = 0;
    for (int b = 0; b < 256; ++b) {
        int last = 0;
        for (int r : t.specialsFrom.from(static_cast<char>(b))) {
            EXPECT_EQ(static_cast<unsigned char>(t.special(r).key.front()), b);
            EXPECT_GT(r, last) << "file order";
            last = r;
            ++grouped;
        }
    }
    EXPECT_EQ(grouped, static_cast<std::size_t>(t.specialCount));
}

}  // namespace
}  // namespace tavilkora::testing
