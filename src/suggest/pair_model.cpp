#include "suggest/pair_model.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace tavilkora::suggest {

void PairModel::addWord(std::string word, double uses) {
    const auto id = static_cast<std::uint32_t>(uses_.size());
    uses_.push_back(static_cast<float>(uses));
    totalUses_ += uses;
    ids_.emplace(std::move(word), id);
}

void PairModel::addPair(std::uint32_t first, std::uint32_t second, double count) {
    if (first >= uses_.size() || second >= uses_.size() || count <= 0) return;
    keys_.push_back(static_cast<std::uint64_t>(first) << 32 | second);
    counts_.push_back(static_cast<float>(count));
}

void PairModel::finish() {
    std::vector<std::size_t> order(keys_.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::sort(order.begin(), order.end(),
              [&](std::size_t a, std::size_t b) { return keys_[a] < keys_[b]; });
    std::vector<std::uint64_t> keys(keys_.size());
    std::vector<float> counts(keys_.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        keys[i] = keys_[order[i]];
        counts[i] = counts_[order[i]];
    }
    keys_ = std::move(keys);
    counts_ = std::move(counts);
    // Words in no pair need no id: a pair with them is never found anyway.
    std::vector<bool> paired(uses_.size(), false);
    for (const std::uint64_t key : keys_) {
        paired[key >> 32] = true;
        paired[key & 0xffffffffu] = true;
    }
    std::erase_if(ids_, [&](const auto& entry) { return !paired[entry.second]; });
}

std::uint32_t PairModel::idOf(std::string_view word) const {
    const auto it = ids_.find(std::string(word));
    return it == ids_.end() ? kNone : it->second;
}

double PairModel::lift(std::string_view first, std::string_view second) const {
    if (keys_.empty()) return 0;
    const std::uint32_t a = idOf(first);
    if (a == kNone) return 0;
    const std::uint32_t b = idOf(second);
    if (b == kNone) return 0;
    const std::uint64_t key = static_cast<std::uint64_t>(a) << 32 | b;
    const auto it = std::lower_bound(keys_.begin(), keys_.end(), key);
    if (it == keys_.end() || *it != key) return 0;
    const double seen = counts_[static_cast<std::size_t>(it - keys_.begin())];
    const double expected =
        totalUses_ > 0 ? static_cast<double>(uses_[a]) * uses_[b] / totalUses_ : 0.0;
    return std::max(0.0, std::log((seen + 1) / (expected + 1)));
}

}  // namespace tavilkora::suggest
