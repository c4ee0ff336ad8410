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

TEST(WordCache, LeavesOutWordsThatDoNotFitAnEntry) {
    WordCache cache;
    // Word and codes together come to exactly kEntryText bytes, which still fits.
    const std::string fits(WordCache::kEntryText - 2, 'k');
    cache.add(fits, "KK");
    EXPECT_EQ(*cache.find(fits), "KK");
    const std::string longWord(WordCache::kEntryText, 'g');
    cache.add(longWord, "");
    EXPECT_FALSE(cache.find(longWord));
    // Two bytes of word and kEntryText - 1 of codes are one byte too many.
    cache.add("ga", std::string(WordCache::kEntryText - 1, 'G'));
    EXPECT_FALSE(cache.find("ga"));
    cache.add("", "nothing");
    EXPECT_FALSE(cache.find(""));
}

}  // namespace
}  // namespace tavilkora
