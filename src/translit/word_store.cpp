/*
 * Writes the entries and index slots that the look-ups in the header read. add() puts an entry at
 * the end of the block and its offset in the index, grow() doubles the index and places the
 * offsets again through insert(), and clear() empties the store when the next entry does not fit.
 * add() and insert() must probe in the order entryOf() does, from the hash's group onwards to the
 * first empty slot, or a held word is not found.
 */
#include "translit/word_store.h"

#include <algorithm>

namespace tavilkora {

WordStore::WordStore(std::size_t bytes)
    : limit_(std::clamp(bytes, kLeastBytes, std::size_t{kMostBytes})) {}

WordStore::~WordStore() = default;

std::size_t WordStore::bytesFor(std::size_t inputBytes) {
    return std::max(kLeastBytes, inputBytes / 4);
}

void WordStore::add(std::string_view word, std::string_view codes, std::string_view unicode) {
    if (word.empty() || word.size() > kLongest || codes.size() > kLongest ||
        unicode.size() > kLongest)
        return;
    const std::size_t bytes = kHeader + word.size() + codes.size() + unicode.size();
    if (!block_) {
        block_.reset(new char[limit_]);  // not cleared: its pages are taken as words fill them
        groupMask_ = 1024 - 1;
        index_ = std::make_unique<Slot[]>((groupMask_ + 1) * kGroup);
    }
    // An entry takes at most 3 + 3 * 255 = 768 bytes, far below the least limit_, so it fits after
    // a clear().
    if (used_ + bytes > limit_) clear();
    char* e = block_.get() + used_;
    e[0] = static_cast<char>(word.size());
    e[1] = static_cast<char>(codes.size());
    e[2] = static_cast<char>(unicode.size());
    std::memcpy(e + kHeader, word.data(), word.size());
    std::memcpy(e + kHeader + word.size(), codes.data(), codes.size());
    std::memcpy(e + kHeader + word.size() + codes.size(), unicode.data(), unicode.size());
    const auto offset = static_cast<std::uint32_t>(used_);
    used_ += bytes;
    const std::uint64_t hash = placeOf(word).set;
    // A word held already takes its new entry in its old place.
    for (std::size_t group = hash & groupMask_;; group = (group + 1) & groupMask_) {
        Slot* slots = &index_[group * kGroup];
        for (std::size_t i = 0; i < kGroup; ++i) {
            // Slots are never emptied one by one, so an empty one proves that the word is not
            // held.
            if (slots[i] == 0) {
                slots[i] = slotOf(hash, offset);
                ++words_;
                // At most half the places taken, so that a look-up seldom reads a second line.
                if (words_ * 2 > (groupMask_ + 1) * kGroup) grow();
                return;
            }
            if (sameTag(slots[i], hash) && holds(static_cast<std::uint32_t>(slots[i]), word)) {
                // The old entry's bytes stay in the block, unreachable and still counted in used_,
                // until clear().
                slots[i] = slotOf(hash, offset);
                return;
            }
        }
    }
}

// Compares no words: grow() passes each held word once, into an index with room.
void WordStore::insert(std::uint64_t hash, std::uint32_t offset) {
    for (std::size_t group = hash & groupMask_;; group = (group + 1) & groupMask_) {
        Slot* slots = &index_[group * kGroup];
        for (std::size_t i = 0; i < kGroup; ++i) {
            if (slots[i] == 0) {
                slots[i] = slotOf(hash, offset);
                return;
            }
        }
    }
}

void WordStore::grow() {
    const std::size_t places = (groupMask_ + 1) * kGroup;
    std::unique_ptr<Slot[]> old = std::move(index_);
    groupMask_ = (groupMask_ + 1) * 2 - 1;
    index_ = std::make_unique<Slot[]>((groupMask_ + 1) * kGroup);
    for (std::size_t i = 0; i < places; ++i) {
        if (old[i] == 0) continue;
        const auto offset = static_cast<std::uint32_t>(old[i]);
        const char* e = entryAt(offset);
        // A slot keeps only the high half of the hash, but the group comes from the low bits, so
        // the hash is worked out again from the word.
        insert(placeOf({e + kHeader, static_cast<unsigned char>(e[0])}).set, offset);
    }
}

void WordStore::clear() {
    std::fill_n(index_.get(), (groupMask_ + 1) * kGroup, Slot{0});
    used_ = 0;
    words_ = 0;
}

}  // namespace tavilkora
