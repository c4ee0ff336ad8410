#include "translit/word_cache.h"

#include <sys/mman.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>

namespace tavilkora {

WordCache::WordCache(std::size_t entries) : setMask_(std::max<std::size_t>(entries / 2, 1) - 1) {}

std::size_t WordCache::entriesFor(std::size_t inputBytes) {
    std::size_t entries = kEntries;
    while ((entries * 2) * sizeof(Entry) <= inputBytes / 4) entries *= 2;
    return entries;
}

void WordCache::FreeSets::operator()(Set* sets) const {
    std::free(sets);
}

void WordCache::allocate() {
    // A large table in large pages where the system gives them: its look-ups land all over
    // it, and with small pages nearly each would first have to find its page.
    constexpr std::size_t kLargePage = std::size_t{2} << 20;
    const std::size_t bytes = (setMask_ + 1) * sizeof(Set);
    const bool large = bytes >= kLargePage;
    void* memory = std::aligned_alloc(large ? kLargePage : alignof(Set), bytes);
    if (memory == nullptr) throw std::bad_alloc();
#ifdef MADV_HUGEPAGE
    if (large) ::madvise(memory, bytes, MADV_HUGEPAGE);
#endif
    std::memset(memory, 0, bytes);  // empty entries are zero
    sets_.reset(static_cast<Set*>(memory));
}

bool WordCache::fits(std::string_view word, std::string_view codes) {
    return !word.empty() && word.size() < kEntryText &&
           overKey(word.size()) + codes.size() <= kRestBytes;
}

void WordCache::add(std::string_view word, std::string_view codes) {
    if (!fits(word, codes)) return;
    if (!sets_) allocate();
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
