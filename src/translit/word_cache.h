#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

namespace tavilkora {

// The glyph codes of words already converted in one run, so that a word met again is copied
// instead of converted again. Words whose conversion told the user something must not be put
// here: their messages quote the text around them. The cache holds words of the one table it
// was filled with.
//
// Each word has one place, chosen by its hash, and a new word takes the place over: text uses
// its common words again and again, and one look-up touches one small entry, so that a word the
// cache does not hold costs little. 16384 entries of 32 bytes held most of the words of a Zipf-
// distributed document and were faster than fewer large entries or more of them.
class WordCache {
  public:
    // A cache of `entries` places, a power of two.
    explicit WordCache(std::size_t entries = kEntries) : mask_(entries - 1) {}

    // The codes of `word`, valid until the next add(); none when the word is not held.
    std::optional<std::string_view> find(std::string_view word) const;

    // Holds `codes` as the conversion of `word`, in place of the word that had its place, unless
    // the two together do not fit an entry.
    void add(std::string_view word, std::string_view codes);

    // The most bytes of a word and its codes together that an entry holds.
    static constexpr std::size_t kEntryText = 30;
    static constexpr std::size_t kEntries = 16384;

  private:
    struct alignas(32) Entry {
        std::uint8_t wordLength = 0;
        std::uint8_t codesLength = 0;         // with wordLength 0: an empty entry
        std::array<char, kEntryText> text{};  // the word, then its codes
    };

    std::size_t placeOf(std::string_view word) const;

    std::size_t mask_;
    std::unique_ptr<Entry[]> entries_;  // made with the first word
};

}  // namespace tavilkora
