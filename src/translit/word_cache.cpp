#include "translit/word_cache.h"

#include <algorithm>
#include <cstring>

namespace tavilkora {

WordCache::WordCache(std::size_t entries) : setMask_(std::max<std::size_t>(entries / 2, 1) - 1) {}

std::size_t WordCache::entriesFor(std::size_t inputBytes) {
    std::size_t entries = kEntries;
    while ((entries * 2) * sizeof(Entry) <= inputBytes / 4) entries *= 2;
    return entries;
}

bool WordCache::fits(std::string_view word, std::string_view codes) {
    return !word.empty() && word.size() < kEntryText &&
           overKey(word.size()) + codes.size() <= kRestBytes;
}

void WordCache::add(std::string_view word, std::string_view codes) {
    if (!fits(word, codes)) return;
    if (!sets_) sets_ = std::make_unique<Set[]>(setMask_ + 1);
    const Place place = placeOf(word);
    std::array<Entry, 2>& places = sets_[place.set].places;
    Entry* e = &places[0];
    if (holds(places[1], place)) {
        e = &places[1];
    } else if (!holds(places[0], place)) {
        places[1] = places[0];
    }
    e->key = place.key;
    e->wordLength = static_cast<std::uint8_t>(word.size());
    e->codesLength = static_cast<std::uint8_t>(codes.size());
    const std::size_t over = overKey(word.size());
    if (over > 0) std::memcpy(e->rest.data(), word.data() + kKeyBytes, over);
    std::memcpy(e->rest.data() + over, codes.data(), codes.size());
}

}  // namespace tavilkora
