/*
 * Builds a compact table of word pairs and scores how much more often two words met than chance
 * would have it. Words and pairs are first collected in plain arrays; finish() then sorts the
 * pairs by key, drops the words no pair needs and builds a hash table over the rest. After that,
 * lift() turns both words into vocabulary indices through idOf() and finds their pair by binary
 * search. The indices in the keys stay those of the full vocabulary, which is why uses_ is never
 * compacted.
 */
#include "suggest/pair_model.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "suggest/radix_sort.h"

namespace tavilkora::suggest {
namespace {

// Open addressing over words by their text: each slot holds a word's place plus one.
class WordSlots {
  public:
    // The size is a power of two and at least twice the number of words: 100 words get 256 slots,
    // as 128 is less than 200. With half the slots or more empty, a probe always meets an empty
    // one and ends.
    explicit WordSlots(std::size_t words) {
        std::size_t size = 64;
        while (size < words * 2) size *= 2;
        slots_.assign(size, 0);
    }
    // The slot of `word`: empty, or the one whose place's word it is.
    template <typename WordAt>
    std::uint32_t& slotOf(std::string_view word, const WordAt& wordAt) {
        const std::size_t mask = slots_.size() - 1;
        std::size_t s = std::hash<std::string_view>{}(word)&mask;
        while (slots_[s] != 0 && wordAt(slots_[s] - 1) != word) s = (s + 1) & mask;
        return slots_[s];
    }
    std::vector<std::uint32_t> take() { return std::move(slots_); }

  private:
    std::vector<std::uint32_t> slots_;
};

}  // namespace

void PairModel::addWord(std::string_view word, double uses) {
    uses_.push_back(static_cast<float>(uses));
    totalUses_ += uses;
    text_ += word;
    // Each entry is the end of one word and the start of the next, after an initial 0: "ab" and
    // "cde" give 0, 2, 5.
    starts_.push_back(static_cast<std::uint32_t>(text_.size()));
}

void PairModel::addPair(std::uint32_t first, std::uint32_t second, double count) {
    if (first >= uses_.size() || second >= uses_.size() || count <= 0) return;
    // The first word fills the high half, so sorting by key groups pairs by first word and then by
    // second.
    keys_.push_back(static_cast<std::uint64_t>(first) << 32 | second);
    counts_.push_back(static_cast<float>(count));
}

void PairModel::reserve(std::size_t words, std::size_t bytes, std::size_t pairs) {
    uses_.reserve(uses_.size() + words);
    starts_.reserve(starts_.size() + words);
    text_.reserve(text_.size() + bytes);
    keys_.reserve(keys_.size() + pairs);
    counts_.reserve(counts_.size() + pairs);
}

void PairModel::finish() {
    // By key; the same pair given twice keeps its first count first.
    struct Pair {
        std::uint64_t key;
        float count;
    };
    std::vector<Pair> pairs(keys_.size());
    for (std::size_t i = 0; i < keys_.size(); ++i) pairs[i] = {keys_[i], counts_[i]};
    radixSort(pairs, [](const Pair& p) { return p.key; });
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        keys_[i] = pairs[i].key;
        counts_[i] = pairs[i].count;
    }
    keys_.shrink_to_fit();
    counts_.shrink_to_fit();
    pairs = {};

    // A word stands for the first of its lines; words in no pair need no id, as a pair with
    // them is never found anyway.
    std::vector<bool> paired(uses_.size(), false);
    for (const std::uint64_t key : keys_) {
        paired[key >> 32] = true;
        paired[key & 0xffffffffu] = true;
    }
    const std::size_t count = uses_.size();
    std::string text;
    std::vector<std::uint32_t> starts(1, 0);
    std::vector<std::uint32_t> ids;
    {
        // Every word takes a slot here, even one in no pair, so that a later duplicate cannot pass
        // for the first. The new text is built aside because wordAt() still reads the old text_
        // and starts_ for the comparisons.
        WordSlots first(count);
        const auto wordAt = [this](std::uint32_t i) { return this->wordAt(i); };
        for (std::uint32_t i = 0; i < count; ++i) {
            std::uint32_t& slot = first.slotOf(wordAt(i), wordAt);
            if (slot != 0) continue;
            slot = i + 1;
            if (!paired[i]) continue;
            text += wordAt(i);
            starts.push_back(static_cast<std::uint32_t>(text.size()));
            ids.push_back(i);
        }
    }
    // From here wordAt() counts places among the kept words, no longer vocabulary indices, so
    // finish() cannot run again and no word may be added.
    text_ = std::move(text);
    starts_ = std::move(starts);
    wordIds_ = std::move(ids);
    WordSlots kept(wordIds_.size());
    const auto wordAt = [this](std::uint32_t i) { return this->wordAt(i); };
    for (std::uint32_t i = 0; i < wordIds_.size(); ++i) kept.slotOf(wordAt(i), wordAt) = i + 1;
    slots_ = kept.take();
}

std::uint32_t PairModel::idOf(std::string_view word) const {
    // Before finish() there are no slots, and every word counts as unknown.
    if (slots_.empty()) return kNone;
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t s = std::hash<std::string_view>{}(word)&mask; slots_[s] != 0;
         s = (s + 1) & mask)
        if (wordAt(slots_[s] - 1) == word) return wordIds_[slots_[s] - 1];
    return kNone;
}

double PairModel::lift(std::string_view first, std::string_view second) const {
    if (keys_.empty()) return 0;
    const std::uint32_t a = idOf(first);
    if (a == kNone) return 0;
    const std::uint32_t b = idOf(second);
    if (b == kNone) return 0;
    const std::uint64_t key = static_cast<std::uint64_t>(a) << 32 | b;
    // Of equal keys this finds the first, which after the stable sort is the count given first.
    const auto it = std::lower_bound(keys_.begin(), keys_.end(), key);
    if (it == keys_.end() || *it != key) return 0;
    const double seen = counts_[static_cast<std::size_t>(it - keys_.begin())];
    const double expected =
        totalUses_ > 0 ? static_cast<double>(uses_[a]) * uses_[b] / totalUses_ : 0.0;
    // With uses of 10 and 20 in a total of 1000, 0.2 pairs are expected; 5 seen give log(6 / 1.2),
    // about 1.61.
    return std::max(0.0, std::log((seen + 1) / (expected + 1)));
}

}  // namespace tavilkora::suggest
