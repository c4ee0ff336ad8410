// The cache of converted words: what it holds, what it gives back, and what it refuses.
#include "translit/word_cache.h"

#include <gtest/gtest.h>

#include <string>

namespace tavilkora {
namespace {

// A different text for each n, such as #21# for 3, so that codes handed out for the wrong word
// show up.
std::string codesOf(int n) {
    return "#" + std::to_string(n * 7) + "#";
}

TEST(WordCache, GivesBackTheCodesOfTheWordAskedForOrNothing) {
    WordCache cache;
    EXPECT_FALSE(cache.find("ka"));
    // More words than entries, so that words meet at one place and take it over.
    constexpr int kWords = 3 * static_cast<int>(WordCache::kEntries);
    for (int n = 0; n < kWords; ++n) cache.add("w" + std::to_string(n), codesOf(n));
    int held = 0;
    for (int n = 0; n < kWords; ++n) {
        if (const auto codes = cache.find("w" + std::to_string(n))) {
            EXPECT_EQ(*codes, codesOf(n)) << "the codes of another word";
            ++held;
        }
    }
    // With three words for each entry many are pushed out, but more than half of the entries must
    // end up in use.
    EXPECT_GT(held, static_cast<int>(WordCache::kEntries) / 2);
    EXPECT_TRUE(cache.find("w" + std::to_string(kWords - 1))) << "the last word added";
    // One extends the added word w1, the other is the start of every added word; a partial match
    // must not count.
    EXPECT_FALSE(cache.find("w1x"));
    EXPECT_FALSE(cache.find("w"));
}

TEST(WordCache, TheLatestCodesEmptyCodesAndBytesOfAnyValue) {
    WordCache cache;
    cache.add("ka", "old");
    cache.add("ka", "K");
    cache.add("^", "");
    const std::string binary("a\0b\xFF", 4);
    cache.add(binary, std::string("\0\x01", 2));
    EXPECT_EQ(*cache.find("ka"), "K");
    // Empty codes are an answer, not a miss, so the result itself must test true.
    ASSERT_TRUE(cache.find("^"));
    EXPECT_EQ(*cache.find("^"), "");
    EXPECT_EQ(*cache.find(binary), std::string("\0\x01", 2));
    EXPECT_FALSE(cache.find(std::string("a\0b", 3)));
}

// Words are compared as numbers read from overlapping stretches of their bytes; every length
// reads them differently, so each length is tried with every byte changed in turn.
TEST(WordCache, TellsApartWordsOfEveryLengthThatDifferInAnyOneByte) {
    for (std::size_t length = 1; length < WordCache::kEntryText; ++length) {
        WordCache cache(2);  // one set: every word meets the others
        const std::string word(length, 'a');
        cache.add(word, "A");
        for (std::size_t at = 0; at < length; ++at) {
            for (char other : {'b', '\0', '\xFF'}) {
                std::string changed = word;
                changed[at] = other;
                EXPECT_FALSE(cache.find(changed)) << "length " << length << ", byte " << at;
            }
        }
        EXPECT_FALSE(cache.find(word + "a")) << length;
        EXPECT_FALSE(cache.find(word.substr(1))) << length;
        ASSERT_TRUE(cache.find(word)) << length;
        EXPECT_EQ(*cache.find(word), "A") << length;
    }
}

TEST(WordCache, ASetKeepsTheTwoWordsAddedLast) {
    WordCache cache(2);
    cache.add("ka", "K");
    cache.add("kha", "KH");
    cache.add("ka", "K2");  // held already: changed in its place, the other word stays
    EXPECT_EQ(cache.find("ka"), "K2");
    EXPECT_EQ(cache.find("kha"), "KH");
    cache.add("ga", "G");  // the word added first goes
    EXPECT_EQ(cache.find("ga"), "G");
    EXPECT_EQ(cache.find("kha"), "KH");
    EXPECT_FALSE(cache.find("ka"));
}

TEST(WordCache, LeavesOutWordsThatDoNotFitAnEntry) {
    struct Case {
        std::size_t wordLength;
        std::size_t codesLength;
        bool held;
    };
    // A word's first 16 bytes have a place of their own; the rest of it and its codes share 14.
    const Case cases[] = {
        {1, 14, true}, {16, 14, true}, {16, 15, false}, {17, 13, true}, {17, 14, false},
        {28, 2, true}, {29, 1, true},  {29, 2, false},  {30, 0, false}, {2, 29, false},
    };
    for (const Case& c : cases) {
        WordCache cache;
        const std::string word(c.wordLength, 'k');
        const std::string codes(c.codesLength, 'K');
        cache.add(word, codes);
        EXPECT_EQ(cache.find(word).has_value(), c.held) << c.wordLength << " " << c.codesLength;
        EXPECT_EQ(WordCache::fits(word, codes), c.held) << c.wordLength << " " << c.codesLength;
        if (c.held) {
            EXPECT_EQ(*cache.find(word), codes);
        }
    }
    WordCache cache;
    cache.add("", "nothing");
    EXPECT_FALSE(cache.find(""));
}

}  // namespace
}  // namespace tavilkora
