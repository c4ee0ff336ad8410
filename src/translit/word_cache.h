#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <string_view>

#include "base/byte_scan.h"

namespace tavilkora {

// A word read as at most two numbers (its first 16 bytes, zero-padded), which with its length
// tell it apart from any other word of up to 16 bytes.
struct WordKey {
    std::uint64_t low = 0;
    std::uint64_t high = 0;
};

// Where a word is held in a word cache if it is, worked out once for a prefetch() and a find().
struct WordPlace {
    std::string_view word;
    WordKey key;
    std::size_t set = 0;  // in a WordStore (which needs no key): the word's whole hash
};

// A word's glyph codes and the Unicode they read as, as a WordStore gives them back.
struct CachedWord {
    std::string_view codes;
    std::string_view unicode;
};

// The glyph codes of words already converted in one run, so that a word met again is copied
// instead of converted again (the Unicode outputs keep each word's Unicode in a WordStore of
// their own, which holds every word of a run rather than the common ones). Words whose
// conversion told the user something must not be put here: their messages quote the text around
// them. The cache holds words of the one table it was filled with.
//
// Each word has one set of two places, chosen by its hash; a new word takes the first place and
// moves the word there to the second. Text uses a few words again and again and most seldom
// (word frequencies fall off as 1/rank), so the common words stay while the rare ones pass
// through, and a look-up reads one set of memory, which prefetch() asks for early. An entry of
// `EntryBytes` holds the word and its codes together.
template <std::size_t EntryBytes>
class BasicWordCache {
  public:
    using Key = WordKey;
    using Place = WordPlace;

    // A cache of `entries` places, a power of two of at least 2.
    explicit BasicWordCache(std::size_t entries = kEntries);

    // The places worth giving the word cache of a run over `inputBytes` of text: kEntries, or
    // as many as a quarter of a byte per input byte pays for. The more words a long text
    // keeps, the fewer it converts again: 8 MB of codes found 95% of the words of 64 MB of
    // real words drawn as often as text uses them.
    static std::size_t entriesFor(std::size_t inputBytes);

    Place placeOf(std::string_view word) const;

    // Has the processor fetch the word's place from memory, so that a find() of it a little
    // later need not wait.
    void prefetch(const Place& place) const;

    // The codes of the word, valid until the next add(); none when the word is not held.
    std::optional<std::string_view> find(const Place& place) const {
        if (const Entry* e = entryOf(place)) return codesOf(*e);
        return std::nullopt;
    }
    std::optional<std::string_view> find(std::string_view word) const {
        return find(placeOf(word));
    }

    // Holds `codes` as the conversion of `word`, in place of what it held for the word, unless
    // they do not fit an entry.
    void add(std::string_view word, std::string_view codes);

    // Whether an entry holds `word` with `codes`: a word shorter than kEntryText whose bytes
    // past the 16th and codes together take at most kEntryText - 16 bytes.
    static bool fits(std::string_view word, std::string_view codes);

  private:
    // The word's first 16 bytes are its key; the rest of it, then its codes, follow.
    static constexpr std::size_t kKeyBytes = 16;
    static constexpr std::size_t kLengths = 2;  // word, codes
    static constexpr std::size_t kRestBytes = EntryBytes - sizeof(Key) - kLengths;

  public:
    // No longer word, nor a word and codes of more bytes together, is held.
    static constexpr std::size_t kEntryText = kKeyBytes + kRestBytes;
    static constexpr std::size_t kEntries = 16384;

  private:
    struct alignas(EntryBytes) Entry {
        Key key;
        std::array<std::uint8_t, kLengths> lengths{};  // a word length of 0: an empty entry
        std::array<char, kRestBytes> rest{};
    };
    static_assert(sizeof(Entry) == EntryBytes);
    struct Set {
        std::array<Entry, 2> places;  // the newer word first
    };

    static Key keyOf(const char* word, std::size_t length);
    static bool holds(const Entry& e, const Place& place);
    const Entry* entryOf(const Place& place) const;

    static std::size_t overKey(std::size_t length) {
        return length > kKeyBytes ? length - kKeyBytes : 0;
    }
    static std::string_view codesOf(const Entry& e) {
        return {e.rest.data() + overKey(e.lengths[0]), e.lengths[1]};
    }

    std::size_t setMask_;          // sets - 1
    std::unique_ptr<Set[]> sets_;  // made with the first word
};

// The cache of the runs that write glyph codes: two words in a line of the processor's cache.
using WordCache = BasicWordCache<32>;

// The look-up is defined here, so that the loops that look up every word compile it in.

template <std::size_t B>
inline WordKey BasicWordCache<B>::keyOf(const char* word, std::size_t n) {
    // Overlapping loads, the bytes they share shifted out or laid over themselves.
    using bytescan::load32;
    using bytescan::load64;
    if (n >= 16) return {load64(word), load64(word + 8)};
    if (n > 8) return {load64(word), load64(word + n - 8) >> (8 * (16 - n))};
    if (n == 8) return {load64(word), 0};
    if (n >= 4) return {load32(word) | load32(word + n - 4) << (8 * (n - 4)), 0};
    if (n == 0) return {};
    const auto byte = [&](std::size_t i) {
        return std::uint64_t{static_cast<unsigned char>(word[i])} << (8 * i);
    };
    return {byte(0) | byte(n / 2) | byte(n - 1), 0};
}

template <std::size_t B>
inline WordPlace BasicWordCache<B>::placeOf(std::string_view word) const {
    const Key key = keyOf(word.data(), word.size());
    const std::uint64_t h =
        (key.low * 0x9E3779B97F4A7C15ull) ^ (key.high * 0xC2B2AE3D27D4EB4Full) ^ word.size();
    return {word, key, static_cast<std::size_t>(h ^ (h >> 29) ^ (h >> 41)) & setMask_};
}

template <std::size_t B>
inline bool BasicWordCache<B>::holds(const Entry& e, const Place& place) {
    const std::string_view word = place.word;
    return e.lengths[0] == word.size() && e.key.low == place.key.low &&
           e.key.high == place.key.high &&
           (word.size() <= kKeyBytes ||
            std::string_view(e.rest.data(), word.size() - kKeyBytes) == word.substr(kKeyBytes));
}

template <std::size_t B>
inline void BasicWordCache<B>::prefetch(const Place& place) const {
    if (!sets_) return;
    const char* set = reinterpret_cast<const char*>(&sets_[place.set]);
    for (std::size_t at = 0; at < sizeof(Set); at += 64) __builtin_prefetch(set + at);
}

template <std::size_t B>
inline auto BasicWordCache<B>::entryOf(const Place& place) const -> const Entry* {
    if (!sets_ || place.word.empty()) return nullptr;
    for (const Entry& e : sets_[place.set].places) {
        if (holds(e, place)) return &e;
    }
    return nullptr;
}

extern template class BasicWordCache<32>;

}  // namespace tavilkora
