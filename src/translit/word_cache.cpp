#include "translit/word_cache.h"

#include <cstring>

namespace tavilkora {

std::size_t WordCache::placeOf(std::string_view word) const {
    // The word's first and last eight bytes (or all of it) multiplied in: words are short, and
    // a hash that reads bytes one at a time would cost more than the look-up saves.
    std::uint64_t a = 0;
    std::uint64_t b = 0;
    const std::size_t n = word.size();
    if (n >= 8) {
        std::memcpy(&a, word.data(), 8);
        std::memcpy(&b, word.data() + n - 8, 8);
    } else {
        // A loop: a copy of a length known only now is a library call.
        for (std::size_t i = 0; i < n; ++i)
            a |= std::uint64_t{static_cast<unsigned char>(word[i])} << (8 * i);
    }
    const std::uint64_t h = (a * 0x9E3779B97F4A7C15ull) ^ (b * 0xC2B2AE3D27D4EB4Full) ^ n;
    return static_cast<std::size_t>((h ^ (h >> 29)) >> 20) & mask_;
}

std::optional<std::string_view> WordCache::find(std::string_view word) const {
    if (!entries_ || word.empty() || word.size() >= kEntryText) return std::nullopt;
    const Entry& e = entries_[placeOf(word)];
    if (e.wordLength != word.size() || std::memcmp(e.text.data(), word.data(), word.size()) != 0)
        return std::nullopt;
    return std::string_view(e.text.data() + e.wordLength, e.codesLength);
}

void WordCache::add(std::string_view word, std::string_view codes) {
    if (word.empty() || word.size() + codes.size() > kEntryText) return;
    if (!entries_) entries_ = std::make_unique<Entry[]>(mask_ + 1);
    Entry& e = entries_[placeOf(word)];
    e.wordLength = static_cast<std::uint8_t>(word.size());
    e.codesLength = static_cast<std::uint8_t>(codes.size());
    std::memcpy(e.text.data(), word.data(), word.size());
    std::memcpy(e.text.data() + word.size(), codes.data(), codes.size());
}

}  // namespace tavilkora
