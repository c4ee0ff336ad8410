#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <string_view>

#include "base/byte_scan.h"
#include "translit/word_cache.h"

namespace tavilkora {

// The words of one run with their glyph codes and the Unicode those codes read as, each kept
// from its first conversion on, for the Unicode outputs. Reading codes back as Unicode costs
// more than converting a word, so a word is read only once: the store keeps every word, of any
// shape, where a cache of fixed places (WordCache) lets the rare words pass through and leaves
// out the long ones. Its memory is taken as words come, up to a limit; a store that reaches it
// starts empty again, so that the words of the text from then on take their places.
//
// The words follow each other in one block of memory (their lengths, the word, its codes, its
// Unicode); an index of eight places to a line of the processor's cache holds, for each word,
// part of its hash and where it lies. A look-up reads a line of the index, which prefetch()
// asks for early, and the word itself. Words whose conversion told the user something must not
// be put here (their messages quote the text around them), nor words of another table.
class WordStore {
  public:
    using Place = WordPlace;

    // A store of at most `bytes` of words (their lengths, codes and Unicode included).
    explicit WordStore(std::size_t bytes = kLeastBytes);
    ~WordStore();
    WordStore(const WordStore&) = delete;
    WordStore& operator=(const WordStore&) = delete;

    // The limit worth giving a run over `inputBytes` of text: kLeastBytes, or a quarter of a
    // byte per input byte. 64 MB of real words drawn as often as text uses them hold 165,000
    // words, about 8 MB of them with their codes and Unicode.
    static std::size_t bytesFor(std::size_t inputBytes);

    // The word and its hash (in `set`).
    Place placeOf(std::string_view word) const { return {word, {}, hashOf(word)}; }

    // Has the processor fetch the word's line of the index, so that a findWord() of it a
    // little later need not wait for it.
    void prefetch(const Place& place) const {
        if (index_) __builtin_prefetch(&index_[(place.set & groupMask_) * kGroup]);
    }

    // Has the processor fetch the word itself, once its line of the index is there (a while
    // after prefetch()), so that findWord() waits for neither.
    void prefetchWord(const Place& place) const {
        if (const char* e = entryOf(place, false)) __builtin_prefetch(e);
    }

    // Calls use(codes, unicode) with the codes and Unicode of the word, valid until the next
    // add(); false when the word is not held. The views go to `use` as they are made: a copy of
    // them through memory costs a run more than the look-up.
    template <class Use>
    bool useWord(const Place& place, Use&& use) const {
        const char* e = entryOf(place, true);
        if (e == nullptr) return false;
        const auto wordLength = static_cast<unsigned char>(e[0]);
        const auto codesLength = static_cast<unsigned char>(e[1]);
        const auto unicodeLength = static_cast<unsigned char>(e[2]);
        const char* codes = e + kHeader + wordLength;
        use(std::string_view(codes, codesLength),
            std::string_view(codes + codesLength, unicodeLength));
        return true;
    }

    // The codes and Unicode of the word, valid until the next add(); none when it is not held.
    std::optional<CachedWord> findWord(const Place& place) const {
        std::optional<CachedWord> found;
        useWord(place, [&](std::string_view codes, std::string_view unicode) {
            found = CachedWord{codes, unicode};
        });
        return found;
    }
    std::optional<CachedWord> findWord(std::string_view word) const {
        return findWord(placeOf(word));
    }

    // Holds `codes` and `unicode` as the conversion of `word` from now on, unless one of the
    // three is longer than kLongest bytes or the word is empty.
    void add(std::string_view word, std::string_view codes, std::string_view unicode);

    // How many words are held.
    std::size_t size() const { return words_; }

    static constexpr std::size_t kLongest = 255;
    static constexpr std::size_t kLeastBytes = 1 << 20;
    // The index holds 32-bit offsets.
    static constexpr std::size_t kMostBytes = 1u << 30;

  private:
    static std::uint64_t hashOf(std::string_view word);

    static constexpr std::size_t kGroup = 8;   // index places in a line of 64 bytes
    static constexpr std::size_t kHeader = 3;  // an entry's lengths, before its word

    // A place of the index: 0 when empty, else the high half of the word's hash with its
    // lowest bit set, over the word's offset in the block.
    using Slot = std::uint64_t;
    static Slot slotOf(std::uint64_t hash, std::size_t offset) {
        return (hash >> 32 | 1) << 32 | offset;
    }
    static bool sameTag(Slot slot, std::uint64_t hash) { return (slot ^ hash) >> 33 == 0; }

    const char* entryAt(std::uint32_t offset) const { return block_.get() + offset; }
    bool holds(std::uint32_t offset, std::string_view word) const {
        const char* e = entryAt(offset);
        return static_cast<unsigned char>(e[0]) == word.size() &&
               sameBytes(e + kHeader, word.data(), word.size());
    }
    // Whether the `n` bytes at `a` and `b` are the same: compared as numbers read from
    // overlapping stretches, as a library call costs more than a short word's compare.
    static bool sameBytes(const char* a, const char* b, std::size_t n) {
        using bytescan::load32;
        using bytescan::load64;
        if (n >= 8) {
            for (std::size_t at = 0; at + 8 < n; at += 8)
                if (load64(a + at) != load64(b + at)) return false;
            return load64(a + n - 8) == load64(b + n - 8);
        }
        if (n >= 4) return load32(a) == load32(b) && load32(a + n - 4) == load32(b + n - 4);
        for (std::size_t at = 0; at < n; ++at)
            if (a[at] != b[at]) return false;
        return true;
    }
    // The entry of the word, or of the first word of its hash's tag when not `compared`.
    const char* entryOf(const Place& place, bool compared) const {
        if (!index_ || place.word.empty()) return nullptr;
        const std::uint64_t hash = place.set;
        for (std::size_t group = hash & groupMask_;; group = (group + 1) & groupMask_) {
            const Slot* slots = &index_[group * kGroup];
            for (std::size_t i = 0; i < kGroup; ++i) {
                const Slot slot = slots[i];
                if (slot == 0) return nullptr;
                const auto offset = static_cast<std::uint32_t>(slot);
                if (sameTag(slot, hash) && (!compared || holds(offset, place.word)))
                    return entryAt(offset);
            }
        }
    }
    void insert(std::uint64_t hash, std::uint32_t offset);
    void grow();
    void clear();

    std::size_t limit_;
    std::unique_ptr<char[]> block_;  // made with the first word, of limit_ bytes
    std::size_t used_ = 0;
    std::unique_ptr<Slot[]> index_;
    std::size_t groupMask_ = 0;  // groups - 1
    std::size_t words_ = 0;
};

// The hash is worked out here, so that the loop that looks up every word compiles it in: from
// overlapping loads of the word's bytes, as words are short and a loop per byte costs more.
inline std::uint64_t WordStore::hashOf(std::string_view word) {
    using bytescan::load32;
    using bytescan::load64;
    const char* p = word.data();
    const std::size_t n = word.size();
    std::uint64_t a = 0;
    std::uint64_t b = 0;
    if (n >= 8) {
        a = load64(p);
        b = load64(p + n - 8);
        // The bytes between the first and the last eight.
        for (std::size_t at = 8; at + 8 < n; at += 8)
            a = (a ^ load64(p + at)) * 0x9E3779B97F4A7C15ull;
    } else if (n >= 4) {
        a = load32(p);
        b = load32(p + n - 4);
    } else if (n > 0) {
        a = std::uint64_t{static_cast<unsigned char>(p[0])} |
            std::uint64_t{static_cast<unsigned char>(p[n / 2])} << 8 |
            std::uint64_t{static_cast<unsigned char>(p[n - 1])} << 16;
    }
    std::uint64_t h = (a * 0x9E3779B97F4A7C15ull) ^ (b * 0xC2B2AE3D27D4EB4Full) ^ n;
    h ^= h >> 29;
    h *= 0xBF58476D1CE4E5B9ull;
    return h ^ (h >> 32);
}

}  // namespace tavilkora
