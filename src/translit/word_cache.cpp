#include "translit/word_cache.h"

#include <algorithm>
#include <cstring>

namespace tavilkora {

template <std::size_t B, bool U>
BasicWordCache<B, U>::BasicWordCache(std::size_t entries)
    : setMask_(std::max<std::size_t>(entries / 2, 1) - 1) {}

template <std::size_t B, bool U>
std::size_t BasicWordCache<B, U>::entriesFor(std::size_t inputBytes) {
    std::size_t entries = kEntries;
    while ((entries * 2) * sizeof(Entry) <= inputBytes / 4) entries *= 2;
    return entries;
}

template <std::size_t B, bool U>
bool BasicWordCache<B, U>::fits(std::string_view word, std::string_view codes,
                                std::string_view unicode) {
    if (!U && !unicode.empty()) return false;
    return !word.empty() && word.size() < kEntryText &&
           overKey(word.size()) + codes.size() + unicode.size() <= kRestBytes;
}

template <std::size_t B, bool U>
void BasicWordCache<B, U>::add(std::string_view word, std::string_view codes,
                               std::string_view unicode) {
    if (!fits(word, codes, unicode)) return;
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
    e->lengths[0] = static_cast<std::uint8_t>(word.size());
    e->lengths[1] = static_cast<std::uint8_t>(codes.size());
    const std::size_t over = overKey(word.size());
    if (over > 0) std::memcpy(e->rest.data(), word.data() + kKeyBytes, over);
    std::memcpy(e->rest.data() + over, codes.data(), codes.size());
    if constexpr (U) {
        e->lengths[2] = static_cast<std::uint8_t>(unicode.size());
        std::memcpy(e->rest.data() + over + codes.size(), unicode.data(), unicode.size());
    }
}

template class BasicWordCache<32, false>;
template class BasicWordCache<64, true>;

}  // namespace tavilkora
