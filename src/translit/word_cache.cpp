/*
 * Stores words with their codes in sets of two places. An add that does not fit is dropped without
 * notice, and the table is allocated by the first one that does.
 */
#include "translit/word_cache.h"

#include <algorithm>
#include <cstring>

namespace tavilkora {

// The mask is the set count less one: 8 entries give 4 sets and mask 3, and 0 or 1 still give one
// set.
template <std::size_t B>
BasicWordCache<B>::BasicWordCache(std::size_t entries)
    : setMask_(std::max<std::size_t>(entries / 2, 1) - 1) {}

template <std::size_t B>
std::size_t BasicWordCache<B>::entriesFor(std::size_t inputBytes) {
    std::size_t entries = kEntries;
    while ((entries * 2) * sizeof(Entry) <= inputBytes / 4) entries *= 2;
    return entries;
}

template <std::size_t B>
bool BasicWordCache<B>::fits(std::string_view word, std::string_view codes) {
    return !word.empty() && word.size() < kEntryText &&
           overKey(word.size()) + codes.size() <= kRestBytes;
}

template <std::size_t B>
void BasicWordCache<B>::add(std::string_view word, std::string_view codes) {
    if (!fits(word, codes)) return;
    if (!sets_) sets_ = std::make_unique<Set[]>(setMask_ + 1);
    const Place place = placeOf(word);
    std::array<Entry, 2>& places = sets_[place.set].places;
    Entry* e = &places[0];
    // A word already held is overwritten where it stands, so it never fills both places.
    if (holds(places[1], place)) {
        e = &places[1];
    } else if (!holds(places[0], place)) {
        // The earlier newcomer moves down, dropping the older entry.
        places[1] = places[0];
    }
    e->key = place.key;
    e->lengths[0] = static_cast<std::uint8_t>(word.size());
    e->lengths[1] = static_cast<std::uint8_t>(codes.size());
    const std::size_t over = overKey(word.size());
    if (over > 0) std::memcpy(e->rest.data(), word.data() + kKeyBytes, over);
    // Codes follow the word's overflow directly, so reading them back needs both lengths.
    std::memcpy(e->rest.data() + over, codes.data(), codes.size());
}

template class BasicWordCache<32>;

}  // namespace tavilkora
