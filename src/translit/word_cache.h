#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tavilkora {

// The glyph codes of words already converted in one run, so that a word met again is copied
// instead of converted again. Words whose conversion told the user something must not be put
// here: their messages quote the text around them. The cache holds words of the one table it
// was filled with; it never forgets a word, and stops taking new ones once its memory budget is
// spent.
class WordCache {
  public:
    // `budgetBytes` bounds the words and codes held plus the slots that find them.
    explicit WordCache(std::size_t budgetBytes = kDefaultBudget);

    // The codes of `word`, valid until the next add(); none when the word is not held.
    std::optional<std::string_view> find(std::string_view word) const;

    // Holds `codes` as the conversion of `word`, unless the word is too long or the budget is
    // spent. A word already held keeps its codes.
    void add(std::string_view word, std::string_view codes);

    std::size_t size() const { return count_; }

    // Words longer than this are converted each time: long words seldom come again.
    static constexpr std::size_t kLongestWord = 48;
    static constexpr std::size_t kDefaultBudget = 16u << 20;

  private:
    struct Slot {
        std::uint32_t hash = 0;
        std::uint32_t at = 0;  // where the word starts in text_; the codes follow it
        std::uint16_t wordLength = 0;
        std::uint16_t codesLength = 0;  // 0xFFFF: an empty slot
    };
    static constexpr std::uint16_t kEmpty = 0xFFFF;

    static std::uint32_t hashOf(std::string_view word);
    std::size_t slotOf(std::string_view word, std::uint32_t hash) const;
    void grow();

    std::vector<Slot> slots_;
    std::string text_;  // each word followed by its codes
    std::size_t count_ = 0;
    std::size_t budget_;
    bool full_ = false;
};

}  // namespace tavilkora
