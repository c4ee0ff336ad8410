// The cache of converted words: what it holds, what it refuses, and its budget.
#include "translit/word_cache.h"

#include <gtest/gtest.h>

#include <string>

namespace tavilkora {
namespace {

std::string codesOf(int n) {
    return "#" + std::to_string(n * 7) + "#";
}

TEST(WordCache, FindsEveryWordAddedWithItsOwnCodes) {
    WordCache cache;
    EXPECT_FALSE(cache.find("ka"));
    // Enough words to grow the slots several times and make hashes meet.
    for (int n = 0; n < 20000; ++n) cache.add("w" + std::to_string(n), codesOf(n));
    EXPECT_EQ(cache.size(), 20000u);
    for (int n = 0; n < 20000; ++n) {
        const auto codes = cache.find("w" + std::to_string(n));
        ASSERT_TRUE(codes) << n;
        EXPECT_EQ(*codes, codesOf(n));
    }
    EXPECT_FALSE(cache.find("w20000"));
    EXPECT_FALSE(cache.find("w1x"));
    EXPECT_FALSE(cache.find(""));
}

TEST(WordCache, KeepsTheFirstCodesEmptyCodesAndBytesOfAnyValue) {
    WordCache cache;
    cache.add("ka", "K");
    cache.add("ka", "other");
    cache.add("^", "");
    const std::string binary("a\0b\xFF", 4);
    cache.add(binary, std::string("\0\x01", 2));
    EXPECT_EQ(*cache.find("ka"), "K");
    ASSERT_TRUE(cache.find("^"));
    EXPECT_EQ(*cache.find("^"), "");
    EXPECT_EQ(*cache.find(binary), std::string("\0\x01", 2));
    EXPECT_FALSE(cache.find(std::string("a\0b", 3)));
    EXPECT_EQ(cache.size(), 3u);
}

TEST(WordCache, LeavesOutLongWordsAndStopsTakingWordsOnceItsBudgetIsSpent) {
    WordCache cache(4096);
    const std::string longWord(WordCache::kLongestWord + 1, 'k');
    cache.add(longWord, "K");
    EXPECT_FALSE(cache.find(longWord));
    const std::string longest(WordCache::kLongestWord, 'k');
    cache.add(longest, "K");
    EXPECT_TRUE(cache.find(longest));

    int n = 0;
    while (cache.size() < 10000 && n < 10000) cache.add("word" + std::to_string(n++), "codes");
    EXPECT_LT(cache.size(), 200u) << "the budget of 4096 bytes was not kept";
    EXPECT_TRUE(cache.find(longest)) << "words taken before the budget was spent stay";
    EXPECT_EQ(*cache.find("word0"), "codes");
}

}  // namespace
}  // namespace tavilkora
