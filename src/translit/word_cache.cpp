#include "translit/word_cache.h"

#include <cstring>

namespace tavilkora {

namespace {

constexpr std::size_t kFirstSlots = 1024;

}  // namespace

WordCache::WordCache(std::size_t budgetBytes) : budget_(budgetBytes) {}

std::uint32_t WordCache::hashOf(std::string_view word) {
    // FNV-1a: words are short, and any spread over the slots will do.
    std::uint32_t h = 2166136261u;
    for (char c : word) {
        h ^= static_cast<unsigned char>(c);
        h *= 16777619u;
    }
    return h;
}

// The slot that holds `word`, or the empty slot where it would go (open addressing, linear
// probing; the table is never more than half full, so an empty slot is always reached).
std::size_t WordCache::slotOf(std::string_view word, std::uint32_t hash) const {
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t s = hash & mask;; s = (s + 1) & mask) {
        const Slot& slot = slots_[s];
        if (slot.codesLength == kEmpty) return s;
        if (slot.hash == hash && slot.wordLength == word.size() &&
            std::memcmp(text_.data() + slot.at, word.data(), word.size()) == 0)
            return s;
    }
}

std::optional<std::string_view> WordCache::find(std::string_view word) const {
    if (slots_.empty() || word.size() > kLongestWord) return std::nullopt;
    const Slot& slot = slots_[slotOf(word, hashOf(word))];
    if (slot.codesLength == kEmpty) return std::nullopt;
    return std::string_view(text_).substr(slot.at + slot.wordLength, slot.codesLength);
}

void WordCache::add(std::string_view word, std::string_view codes) {
    if (full_ || word.size() > kLongestWord || codes.size() >= kEmpty) return;
    const std::size_t slotBytes = (count_ + 1) * 2 * sizeof(Slot);
    if (text_.size() + word.size() + codes.size() + slotBytes > budget_) {
        full_ = true;
        return;
    }
    if (slots_.empty()) {
        slots_.assign(kFirstSlots, Slot{0, 0, 0, kEmpty});
        // Memory is only taken as it is written; reserved, the text is never copied to grow.
        text_.reserve(budget_);
    }
    if (2 * (count_ + 1) > slots_.size()) grow();
    const std::uint32_t hash = hashOf(word);
    Slot& slot = slots_[slotOf(word, hash)];
    if (slot.codesLength != kEmpty) return;
    slot = {hash, static_cast<std::uint32_t>(text_.size()),
            static_cast<std::uint16_t>(word.size()), static_cast<std::uint16_t>(codes.size())};
    text_ += word;
    text_ += codes;
    ++count_;
}

void WordCache::grow() {
    std::vector<Slot> old(slots_.size() * 2, Slot{0, 0, 0, kEmpty});
    old.swap(slots_);
    const std::size_t mask = slots_.size() - 1;
    for (const Slot& slot : old) {
        if (slot.codesLength == kEmpty) continue;
        std::size_t s = slot.hash & mask;
        while (slots_[s].codesLength != kEmpty) s = (s + 1) & mask;
        slots_[s] = slot;
    }
}

}  // namespace tavilkora
