// The store of the Unicode outputs' words: every word kept with its codes and Unicode, told
// apart from every other, until its memory is used up.
#include "translit/word_store.h"

#include <gtest/gtest.h>

#include <string>

namespace tavilkora {
namespace {

std::string codesOf(std::size_t n) {
    return "#" + std::to_string(n * 7) + "#";
}
std::string unicodeOf(std::size_t n) {
    return "\u0A95" + std::to_string(n) + "\u0ABE";
}

struct Entry {
    const char* name;
    std::string word;
    std::string codes;
    std::string unicode;
};

class WordStoreEntry : public ::testing::TestWithParam<Entry> {};

// Any word, of any length up to the longest, comes back with its own codes and Unicode, among
// others of its length and its neighbours'.
TEST_P(WordStoreEntry, ComesBackAsItWasAdded) {
    const Entry& e = GetParam();
    WordStore store;
    store.add("k", "K", "\u0A95");
    store.add(e.word, e.codes, e.unicode);
    store.add(e.word + "x", "other", "other");
    const std::optional<CachedWord> found = store.findWord(e.word);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->codes, e.codes);
    EXPECT_EQ(found->unicode, e.unicode);
    EXPECT_FALSE(store.findWord(e.word.substr(1)));
    EXPECT_FALSE(store.findWord(e.word + "y"));
    EXPECT_EQ(store.findWord("k")->unicode, "\u0A95");
}

INSTANTIATE_TEST_SUITE_P(
    Words, WordStoreEntry,
    ::testing::Values(
        Entry{"OneByte", "a", "A", "\u0A85"}, Entry{"EmptyCodesAndUnicode", "^", "", ""},
        Entry{"ThreeBytes", "kaa", "Kl", "\u0A95\u0ABE"},
        Entry{"SevenBytes", "namaste", "nmA;", "\u0AA8\u0AAE\u0AB8\u0ACD\u0AA4\u0AC7"},
        Entry{"SixteenBytes", std::string(16, 'k'), std::string(16, 'K'), std::string(48, 'u')},
        Entry{"LongerThanAnyFixedPlace", std::string(40, 'k'), std::string(60, 'K'),
              std::string(180, 'u')},
        Entry{"TheLongest", std::string(254, 'k'), std::string(255, 'K'), std::string(255, 'u')},
        Entry{"BytesOfAnyValue", std::string("a\0b\xFF", 4), std::string("\0\x01", 2),
              std::string("\xE0\0", 2)}),
    [](const auto& row) { return std::string(row.param.name); });

// The hash and the compare read words as numbers from overlapping stretches of their bytes;
// every length reads them differently, so each length is tried with every byte changed.
TEST(WordStore, TellsApartWordsOfEveryLengthThatDifferInAnyOneByte) {
    for (std::size_t length = 1; length <= 40; ++length) {
        WordStore store;
        const std::string word(length, 'a');
        store.add(word, "A", "u");
        for (std::size_t at = 0; at < length; ++at) {
            for (char other : {'b', '\0', '\xFF'}) {
                std::string changed = word;
                changed[at] = other;
                EXPECT_FALSE(store.findWord(changed)) << "length " << length << ", byte " << at;
            }
        }
        ASSERT_TRUE(store.findWord(word)) << length;
        EXPECT_EQ(store.findWord(word)->codes, "A") << length;
    }
}

// Far more words than any fixed cache of its size holds, and more than its index starts with:
// every one is still there, with its own codes, after the index has grown many times.
TEST(WordStore, KeepsEveryWordAddedThroughTheIndexGrowing) {
    WordStore store(WordStore::bytesFor(64 << 20));
    constexpr std::size_t kWords = 300000;
    for (std::size_t n = 0; n < kWords; ++n)
        store.add("w" + std::to_string(n), codesOf(n), unicodeOf(n));
    EXPECT_EQ(store.size(), kWords);
    std::size_t wrong = 0;
    for (std::size_t n = 0; n < kWords; ++n) {
        const std::optional<CachedWord> found = store.findWord("w" + std::to_string(n));
        if (!found || found->codes != codesOf(n) || found->unicode != unicodeOf(n)) ++wrong;
    }
    EXPECT_EQ(wrong, 0u);
    EXPECT_FALSE(store.findWord("w" + std::to_string(kWords)));
}

// A word added again takes its latest codes and Unicode, and counts once.
TEST(WordStore, AWordAddedAgainGivesItsLatestConversion) {
    WordStore store;
    store.add("ki", "iK", "old");
    store.add("kha", "X", "\u0A96");
    store.add("ki", "iK", "\u0A95\u0ABF");
    EXPECT_EQ(store.size(), 2u);
    EXPECT_EQ(store.findWord("ki")->unicode, "\u0A95\u0ABF");
    EXPECT_EQ(store.findWord("kha")->unicode, "\u0A96");
}

TEST(WordStore, LeavesOutTheEmptyWordAndWhatIsLongerThanTheLongest) {
    struct Case {
        std::size_t word;
        std::size_t codes;
        std::size_t unicode;
        bool held;
    };
    const Case cases[] = {{255, 0, 0, true},  {256, 0, 0, false},  {1, 256, 0, false},
                          {1, 0, 256, false}, {1, 255, 255, true}, {0, 1, 1, false}};
    for (const Case& c : cases) {
        WordStore store;
        const std::string word(c.word, 'k');
        store.add(word, std::string(c.codes, 'K'), std::string(c.unicode, 'u'));
        EXPECT_EQ(store.findWord(word).has_value(), c.held)
            << c.word << " " << c.codes << " " << c.unicode;
        EXPECT_EQ(store.size(), c.held ? 1u : 0u);
    }
}

// Once its memory is used up the store starts empty again: the words added since are found,
// the ones before are not, and no word ever gives another's codes.
TEST(WordStore, StartsAgainWhenItsMemoryIsUsedUp) {
    WordStore store(WordStore::kLeastBytes);
    const std::string unicode(200, 'u');
    // Each entry takes some 210 bytes: 8,000 of them take more than the store's megabyte.
    constexpr std::size_t kWords = 8000;
    for (std::size_t n = 0; n < kWords; ++n)
        store.add("w" + std::to_string(n), codesOf(n), unicode);
    EXPECT_LT(store.size(), kWords);
    EXPECT_GT(store.size(), 0u);
    EXPECT_FALSE(store.findWord("w0"));
    std::size_t held = 0;
    for (std::size_t n = 0; n < kWords; ++n) {
        if (const std::optional<CachedWord> found = store.findWord("w" + std::to_string(n))) {
            EXPECT_EQ(found->codes, codesOf(n));
            ++held;
        }
    }
    EXPECT_EQ(held, store.size());
    EXPECT_TRUE(store.findWord("w" + std::to_string(kWords - 1)));
}

}  // namespace
}  // namespace tavilkora
