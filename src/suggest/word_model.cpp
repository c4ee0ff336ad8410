#include "suggest/word_model.h"

#include <algorithm>
#include <cmath>
#include <thread>

namespace tavilkora::suggest {

void WordModel::add(UnitString word, double count, bool known) {
    add(std::move(word), count, known, count);
}

void WordModel::add(UnitString word, double count, bool known, double textUses) {
    if (!word.empty()) pending_.push_back({std::move(word), count, known, textUses});
}

void WordModel::finish(double power) {
    std::sort(pending_.begin(), pending_.end(),
              [](const Entry& a, const Entry& b) { return a.word < b.word; });
    words_.clear();
    known_.clear();
    textUses_.clear();
    std::vector<double> weights;
    for (Entry& entry : pending_) {
        if (!words_.empty() && words_.back() == entry.word) {
            weights.back() += entry.count;
            textUses_.back() += static_cast<float>(entry.textUses);
            if (entry.known) known_.back() = true;
            continue;
        }
        words_.push_back(std::move(entry.word));
        weights.push_back(entry.count);
        known_.push_back(entry.known);
        textUses_.push_back(static_cast<float>(entry.textUses));
    }
    mostTextUses_ = 0;
    for (float uses : textUses_) mostTextUses_ = std::max<double>(mostTextUses_, uses);
    pending_.clear();
    pending_.shrink_to_fit();
    cumulative_.assign(words_.size() + 1, 0.0);
    for (std::size_t i = 0; i < words_.size(); ++i)
        cumulative_[i + 1] = cumulative_[i] + std::pow(std::max(weights[i], 1e-3), power);
    total_ = cumulative_.back();
    for (int u = 0; u < kUnitCount; ++u)
        firstUnits_[u] = child(root(), static_cast<unsigned char>(u));

    const auto countOrder = [this](int order) {
        auto& grams = grams_[order - 4];
        auto& contexts = contexts_[order - 4];
        grams.reserve(1 << 19);
        contexts.reserve(1 << 17);
        // The words are sorted, so a position that a word shares with the one before it (the
        // same units up to and including the next one) is counted on, and each run is added
        // once when the words part.
        std::vector<std::uint64_t> pending;
        const auto flush = [&](const UnitString& word, std::size_t from) {
            for (std::size_t i = from; i <= word.size(); ++i) {
                const std::string_view history(word.data(), i);
                const int next = i < word.size() ? static_cast<unsigned char>(word[i]) : kBoundary;
                const bool firstKind = grams.add(keyOf(history, order, next), pending[i]) == 0;
                contexts.add(keyOf(history, order, -1), pending[i] + (firstKind ? 1ull << 24 : 0));
            }
        };
        const UnitString* previous = nullptr;
        for (const UnitString& word : words_) {
            std::size_t shared = 0;
            if (previous) {
                while (shared < word.size() && shared < previous->size() &&
                       word[shared] == (*previous)[shared])
                    ++shared;
                flush(*previous, shared);
            }
            pending.resize(word.size() + 1);
            for (std::size_t i = 0; i < pending.size(); ++i)
                pending[i] = i < shared ? pending[i] + 1 : 1;
            previous = &word;
        }
        if (previous) flush(*previous, 0);
    };
    // The orders from 4 on threads of their own while this one makes the trigrams: they
    // share nothing but the words.
    std::vector<std::thread> threads;
    for (int order = 4; order <= kLongest; ++order) threads.emplace_back(countOrder, order);
    // Witten-Bell smoothed trigrams over the kinds of words (each word once), so that names and
    // rare forms shape the model as much as the common words do.
    const std::size_t k = kSymbols;
    std::vector<std::uint32_t> c3(k * k * k, 0), c2(k * k, 0), c1(k, 0);
    for (const UnitString& word : words_) {
        int a = kBoundary, b = kBoundary;
        for (std::size_t i = 0; i <= word.size(); ++i) {
            const int c = i < word.size() ? static_cast<unsigned char>(word[i]) : kBoundary;
            ++c3[(a * k + b) * k + c];
            ++c2[b * k + c];
            ++c1[c];
            a = b;
            b = c;
        }
    }
    double n1 = 0;
    for (std::uint32_t c : c1) n1 += c;
    std::vector<double> p1(k);
    for (std::size_t c = 0; c < k; ++c) p1[c] = (c1[c] + 0.01) / (n1 + 0.01 * k);
    std::vector<double> p2(k * k);
    for (std::size_t b = 0; b < k; ++b) {
        double total = 0, types = 0;
        for (std::size_t c = 0; c < k; ++c) {
            total += c2[b * k + c];
            types += c2[b * k + c] > 0;
        }
        for (std::size_t c = 0; c < k; ++c)
            p2[b * k + c] = total > 0 ? (c2[b * k + c] + types * p1[c]) / (total + types) : p1[c];
    }
    logTrigram_.assign(k * k * k, 0.0f);
    for (std::size_t a = 0; a < k; ++a)
        for (std::size_t b = 0; b < k; ++b) {
            const std::size_t context = (a * k + b) * k;
            double total = 0, types = 0;
            for (std::size_t c = 0; c < k; ++c) {
                total += c3[context + c];
                types += c3[context + c] > 0;
            }
            for (std::size_t c = 0; c < k; ++c) {
                const double p = total > 0
                                     ? (c3[context + c] + types * p2[b * k + c]) / (total + types)
                                     : p2[b * k + c];
                logTrigram_[context + c] = static_cast<float>(std::log(p));
            }
        }

    // The longer n-grams, and for each context how often and after how many kinds of it.
    for (std::thread& t : threads) t.join();
}

template <int ValueBits>
void WordModel::CountTable<ValueBits>::reserve(std::size_t slots) {
    std::size_t size = 1024;
    while (size < slots) size *= 2;
    slots_.assign(size, 0);
    used_ = 0;
}

template <int ValueBits>
std::size_t WordModel::CountTable<ValueBits>::find(std::uint64_t key) const {
    const std::size_t mask = slots_.size() - 1;
    std::size_t i = (key * 0x9E3779B97F4A7C15ull) >> 24 & mask;
    while (slots_[i] != 0 && slots_[i] >> ValueBits != key) i = (i + 1) & mask;
    return i;
}

template <int ValueBits>
std::uint64_t WordModel::CountTable<ValueBits>::get(std::uint64_t key) const {
    if (slots_.empty()) return 0;
    return slots_[find(key)] & kValueMask;
}

template <int ValueBits>
std::uint64_t WordModel::CountTable<ValueBits>::add(std::uint64_t key, std::uint64_t amount) {
    if (slots_.empty() || (used_ + 1) * 10 > slots_.size() * 7) grow();
    std::uint64_t& slot = slots_[find(key)];
    if (slot == 0) {
        slot = key << ValueBits;
        ++used_;
    }
    const std::uint64_t before = slot & kValueMask;
    slot = (slot & ~kValueMask) | ((before + amount) & kValueMask);
    return before;
}

template <int ValueBits>
void WordModel::CountTable<ValueBits>::grow() {
    std::vector<std::uint64_t> old = std::move(slots_);
    reserve(std::max<std::size_t>(old.size() * 2, 1024));
    for (std::uint64_t slot : old)
        if (slot != 0) {
            slots_[find(slot >> ValueBits)] = slot;
            ++used_;
        }
}

// A key is the units of the context (the boundary before the word's start), and with
// next >= 0 the next unit after them.
std::uint64_t WordModel::keyOf(std::string_view history, int order, int next) const {
    std::uint64_t key = 0;
    for (int back = order - 1; back >= 1; --back) {
        const std::size_t n = history.size();
        const int unit = n >= static_cast<std::size_t>(back)
                             ? static_cast<unsigned char>(history[n - back])
                             : kBoundary;
        key = key << 8 | static_cast<std::uint64_t>(unit);
    }
    return next < 0 ? key : key << 8 | static_cast<std::uint64_t>(next);
}

WordModel::History WordModel::historyOf(std::string_view history) const {
    History h;
    h.units = history;
    for (int order = 4; order <= kLongest; ++order) {
        h.keys[order - 4] = keyOf(history, order, -1);
        h.contexts[order - 4] = contexts_[order - 4].get(h.keys[order - 4]);
        if (h.contexts[order - 4] == 0) break;  // a longer context is unseen too
    }
    return h;
}

float WordModel::nextUnit(std::string_view history, int next) const {
    return nextUnit(historyOf(history), next);
}

float WordModel::nextUnit(const History& h, int next) const {
    const std::string_view history = h.units;
    const auto symbolBack = [&](std::size_t back) {
        return history.size() >= back ? static_cast<unsigned char>(history[history.size() - back])
                                      : kBoundary;
    };
    const float shorter = trigram(symbolBack(2), symbolBack(1), next);
    double p = 0;
    bool seenShorter = true;
    for (int order = 4; order <= kLongest; ++order) {
        const std::uint64_t context = h.contexts[order - 4];
        if (context == 0) break;
        if (order == 4) p = std::exp(shorter);
        const double seen = static_cast<double>(context & 0xFFFFFF);
        const double kinds = static_cast<double>(context >> 24);
        // An n-gram whose last n-1 units were never seen was never seen either.
        const std::uint64_t count =
            seenShorter
                ? grams_[order - 4].get(h.keys[order - 4] << 8 | static_cast<std::uint64_t>(next))
                : 0;
        seenShorter = count > 0;
        p = (static_cast<double>(count) + kinds * p) / (seen + kinds);
    }
    return p > 0 ? static_cast<float>(std::log(p)) : shorter;
}

WordModel::Prefix WordModel::child(const Prefix& prefix, unsigned char unit) const {
    if (prefix.depth == 0 && prefix.first == 0 && prefix.last == words_.size() &&
        firstUnits_[unit].depth == 1)
        return firstUnits_[unit];
    const std::size_t d = prefix.depth;
    const auto begin = words_.begin() + prefix.first, end = words_.begin() + prefix.last;
    // Within a prefix the word that is the prefix itself sorts first, then by the next unit.
    const auto unitAt = [d](const UnitString& w) {
        return w.size() > d ? static_cast<int>(static_cast<unsigned char>(w[d])) : -1;
    };
    const auto lo =
        std::partition_point(begin, end, [&](const UnitString& w) { return unitAt(w) < unit; });
    const auto hi =
        std::partition_point(lo, end, [&](const UnitString& w) { return unitAt(w) == unit; });
    return {static_cast<std::uint32_t>(lo - words_.begin()),
            static_cast<std::uint32_t>(hi - words_.begin()), prefix.depth + 1};
}

double WordModel::weightOf(const Prefix& prefix) const {
    return prefix.empty() ? 0.0 : cumulative_[prefix.last] - cumulative_[prefix.first];
}

double WordModel::wordWeight(const Prefix& prefix) const {
    if (prefix.empty() || words_[prefix.first].size() != prefix.depth) return 0.0;
    return cumulative_[prefix.first + 1] - cumulative_[prefix.first];
}

bool WordModel::contains(const UnitString& word) const {
    return std::binary_search(words_.begin(), words_.end(), word);
}

double WordModel::textUses(const UnitString& word) const {
    const auto it = std::lower_bound(words_.begin(), words_.end(), word);
    if (it == words_.end() || *it != word) return 0;
    return textUses_[static_cast<std::size_t>(it - words_.begin())];
}

bool WordModel::isKnown(const UnitString& word) const {
    const auto it = std::lower_bound(words_.begin(), words_.end(), word);
    return it != words_.end() && *it == word &&
           known_[static_cast<std::size_t>(it - words_.begin())];
}

}  // namespace tavilkora::suggest
