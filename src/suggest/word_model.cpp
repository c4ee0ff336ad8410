#include "suggest/word_model.h"

#include <algorithm>
#include <cmath>
#include <thread>
#include <utility>

#include "suggest/radix_sort.h"

namespace tavilkora::suggest {
namespace {

// n-gram counts are kept in 24 bits, as a context's count is beside its kinds in 32.
constexpr std::uint64_t kCountMask = (1ull << 24) - 1;

std::size_t slotOf(std::uint64_t key, std::size_t mask) {
    return (key * 0x9E3779B97F4A7C15ull) >> 24 & mask;
}

}  // namespace

void WordModel::add(UnitString word, double count, bool known) {
    add(std::move(word), count, known, count);
}

void WordModel::add(UnitString word, double count, bool known, double textUses) {
    if (word.empty()) return;
    pending_.push_back({static_cast<std::uint32_t>(pendingUnits_.size()),
                        static_cast<std::uint32_t>(word.size()), count, textUses, known});
    pendingUnits_ += word;
}

void WordModel::reserve(std::size_t words, std::size_t units) {
    pending_.reserve(pending_.size() + words);
    pendingUnits_.reserve(pendingUnits_.size() + units);
}

void WordModel::finish(double power) {
    // The words in order: by their first eight units at once, the rest only where those tie;
    // the same word added again stays after the first, so that its counts add up in the order
    // they came.
    struct Order {
        std::uint64_t head;
        std::uint32_t entry;
    };
    std::vector<Order> sorted(pending_.size());
    for (std::size_t e = 0; e < pending_.size(); ++e) {
        const Entry& entry = pending_[e];
        std::uint64_t head = 0;
        for (std::uint32_t i = 0; i < 8; ++i)
            head = head << 8 |
                   (i < entry.length ? static_cast<unsigned char>(pendingUnits_[entry.start + i])
                                     : 0u);
        sorted[e] = {head, static_cast<std::uint32_t>(e)};
    }
    const auto tail = [&](const Entry& entry) {
        return entry.length > 8
                   ? std::string_view(pendingUnits_).substr(entry.start + 8, entry.length - 8)
                   : std::string_view();
    };
    const auto wordOf = [&](const Entry& entry) {
        return std::string_view(pendingUnits_).substr(entry.start, entry.length);
    };
    std::sort(sorted.begin(), sorted.end(), [&](const Order& a, const Order& b) {
        if (a.head != b.head) return a.head < b.head;
        const Entry& x = pending_[a.entry];
        const Entry& y = pending_[b.entry];
        if (x.length <= 8 || y.length <= 8) {
            const int c = wordOf(x).compare(wordOf(y));
            return c != 0 ? c < 0 : a.entry < b.entry;
        }
        const int c = tail(x).compare(tail(y));
        return c != 0 ? c < 0 : a.entry < b.entry;
    });

    units_.clear();
    units_.reserve(pendingUnits_.size());
    starts_.assign(1, 0);
    starts_.reserve(pending_.size() + 1);
    known_.clear();
    textUses_.clear();
    std::vector<double> weights;
    weights.reserve(pending_.size());
    for (const Order& o : sorted) {
        const Entry& entry = pending_[o.entry];
        const std::string_view word = wordOf(entry);
        if (starts_.size() > 1 && wordAt(starts_.size() - 2) == word) {
            weights.back() += entry.count;
            textUses_.back() += static_cast<float>(entry.textUses);
            if (entry.known) known_.back() = true;
            continue;
        }
        units_ += word;
        starts_.push_back(static_cast<std::uint32_t>(units_.size()));
        weights.push_back(entry.count);
        known_.push_back(entry.known);
        textUses_.push_back(static_cast<float>(entry.textUses));
    }
    units_.shrink_to_fit();
    starts_.shrink_to_fit();
    sorted = {};
    pending_ = {};
    pendingUnits_ = {};
    mostTextUses_ = 0;
    for (float uses : textUses_) mostTextUses_ = std::max<double>(mostTextUses_, uses);

    // The n-grams on a thread of their own while this one weighs the words and makes the
    // trie: they share nothing but the words.
    std::thread grams([this] { countGrams(); });
    cumulative_.assign(size() + 1, 0.0);
    // Most weights are small whole counts, whose powers are worked out once.
    constexpr std::size_t kCachedPowers = 4096;
    std::vector<double> powers(kCachedPowers, -1.0);
    for (std::size_t i = 0; i < size(); ++i) {
        const double weight = std::max(weights[i], 1e-3);
        double raised;
        if (weight < kCachedPowers && weight == std::floor(weight)) {
            double& cached = powers[static_cast<std::size_t>(weight)];
            if (cached < 0) cached = std::pow(weight, power);
            raised = cached;
        } else {
            raised = std::pow(weight, power);
        }
        cumulative_[i + 1] = cumulative_[i] + raised;
    }
    total_ = cumulative_.back();
    buildTrie();
    for (int u = 0; u < kUnitCount; ++u)
        firstUnits_[u] = child(root(), static_cast<unsigned char>(u));
    grams.join();
}

void WordModel::buildTrie() {
    nodeFirst_.assign(1, 0);
    nodeUnit_.assign(1, 0);
    childBegin_.clear();
    std::vector<std::uint32_t> nodeLast(1, static_cast<std::uint32_t>(size()));
    nodeFirst_.reserve(units_.size() / 2);
    nodeUnit_.reserve(units_.size() / 2);
    nodeLast.reserve(units_.size() / 2);
    childBegin_.reserve(units_.size() / 2);
    // Level by level, each node's words parted by their unit at the node's depth: the word
    // that is the node's prefix itself sorts first and has no unit there.
    std::size_t levelBegin = 0, levelEnd = 1;
    for (std::uint32_t depth = 0; levelBegin < levelEnd; ++depth) {
        for (std::size_t node = levelBegin; node < levelEnd; ++node) {
            childBegin_.push_back(static_cast<std::uint32_t>(nodeFirst_.size()));
            std::uint32_t i = nodeFirst_[node];
            const std::uint32_t last = nodeLast[node];
            if (i < last && starts_[i + 1] - starts_[i] == depth) ++i;
            while (i < last) {
                const char unit = units_[starts_[i] + depth];
                std::uint32_t j = i + 1;
                while (j < last && units_[starts_[j] + depth] == unit) ++j;
                nodeFirst_.push_back(i);
                nodeLast.push_back(j);
                nodeUnit_.push_back(static_cast<unsigned char>(unit));
                i = j;
            }
        }
        levelBegin = levelEnd;
        levelEnd = nodeFirst_.size();
    }
    childBegin_.push_back(static_cast<std::uint32_t>(nodeFirst_.size()));
    nodeFirst_.shrink_to_fit();
    nodeUnit_.shrink_to_fit();
    childBegin_.shrink_to_fit();
}

namespace {

// Adds up the counts of each key in `grams` (key << 24 | count, sorted), in place.
void addUpRuns(std::vector<std::uint64_t>& grams) {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < grams.size();) {
        const std::uint64_t key = grams[i] >> 24;
        std::uint64_t count = 0;
        for (; i < grams.size() && grams[i] >> 24 == key; ++i)
            count = (count + (grams[i] & kCountMask)) & kCountMask;
        grams[kept++] = key << 24 | count;
    }
    grams.resize(kept);
}

}  // namespace

void WordModel::countGrams() {
    // Each five-gram of the words once per word that has it. The words are sorted, so a
    // position that a word shares with the one before it (the same units up to and including
    // the next one) is counted on, and each run is written once, as key << 24 | count, when the
    // words part; the runs are then sorted to add up those of one five-gram and to lie by
    // context.
    std::vector<std::uint64_t> grams;
    grams.reserve(units_.size() / 2 + size());
    std::vector<std::uint64_t> pending;
    const auto flush = [&](std::string_view word, std::size_t from) {
        for (std::size_t i = from; i <= word.size(); ++i) {
            const int next = i < word.size() ? static_cast<unsigned char>(word[i]) : kBoundary;
            grams.push_back(keyOf(word.substr(0, i), kLongest, next) << 24 |
                            (pending[i] & kCountMask));
        }
    };
    std::string_view previous;
    for (std::size_t w = 0; w < size(); ++w) {
        const std::string_view word = wordAt(w);
        std::size_t shared = 0;
        if (w > 0) {
            while (shared < word.size() && shared < previous.size() &&
                   word[shared] == previous[shared])
                ++shared;
            flush(previous, shared);
        }
        pending.resize(word.size() + 1);
        for (std::size_t i = 0; i < pending.size(); ++i)
            pending[i] = i < shared ? pending[i] + 1 : 1;
        previous = word;
    }
    if (size() > 0) flush(previous, 0);
    // A key of order n holds n units of a byte each, above the count's three bytes.
    radixSort(
        grams, [](std::uint64_t gram) { return gram; }, 3, 2 + kLongest);
    addUpRuns(grams);
    keepGrams(5, grams);
    // The four-grams are the five-grams without their first unit, and the trigrams the
    // four-grams without theirs.
    // With the discount the shorter orders count the kinds of unit seen before them
    // (Kneser-Ney's continuations): a four-gram that only ever follows one unit is likely
    // there and nowhere else. A five-gram that starts at the word's start has no unit before it
    // and keeps its count.
    const bool continuations = smoothing_ == UnitSmoothing::Discount;
    for (std::uint64_t& gram : grams) {
        const bool atStart = (gram >> (24 + 32) & 0xFF) == static_cast<std::uint64_t>(kBoundary);
        gram &= (1ull << (24 + 32)) - 1;
        if (continuations && !atStart) gram = (gram & ~kCountMask) | 1;
    }
    radixSort(
        grams, [](std::uint64_t gram) { return gram; }, 3, 2 + 4);
    addUpRuns(grams);
    keepGrams(4, grams);
    learnTrigrams(grams);
}

void WordModel::keepGrams(int order, const std::vector<std::uint64_t>& sorted) {
    Grams& grams = grams_[order - 4];
    grams.units.clear();
    grams.counts.clear();
    grams.units.reserve(sorted.size());
    grams.counts.reserve(sorted.size());
    std::vector<Grams::Slot> contexts;
    double once = 0, twice = 0;
    for (const std::uint64_t gram : sorted) {
        once += (gram & kCountMask) == 1;
        twice += (gram & kCountMask) == 2;
        const std::uint64_t key = gram >> 24;
        const auto context = static_cast<std::uint32_t>(key >> 8);
        if (contexts.empty() || contexts.back().key != context)
            contexts.push_back({context, 0, static_cast<std::uint32_t>(grams.units.size())});
        // The context's count in the low 24 bits, the kinds of unit after it above.
        contexts.back().seen =
            static_cast<std::uint32_t>(contexts.back().seen + (gram & kCountMask) + (1u << 24));
        grams.units.push_back(static_cast<unsigned char>(key & 0xFF));
        grams.counts.push_back(static_cast<std::uint32_t>(gram & kCountMask));
    }
    discounts_[order - 4] = once > 0 ? std::clamp(once / (once + 2 * twice), 0.1, 0.9) : 0.5;
    std::size_t tableSize = 1024;
    while (tableSize * 7 < contexts.size() * 10) tableSize *= 2;
    grams.table.assign(tableSize, Grams::Slot{});
    for (const Grams::Slot& context : contexts) {
        std::size_t s = slotOf(context.key, tableSize - 1);
        while (grams.table[s].key != Grams::kEmpty) s = (s + 1) & (tableSize - 1);
        grams.table[s] = context;
    }
}

void WordModel::learnTrigrams(const std::vector<std::uint64_t>& grams4) {
    // Witten-Bell smoothed trigrams over the kinds of words (each word once), so that names and
    // rare forms shape the model as much as the common words do: each four-gram's count adds to
    // the trigram of its last three units.
    const std::size_t k = kSymbols;
    std::vector<std::uint32_t> c3(k * k * k, 0), c2(k * k, 0), c1(k, 0);
    for (const std::uint64_t gram : grams4) {
        const auto count = static_cast<std::uint32_t>(gram & kCountMask);
        const std::size_t a = gram >> 40 & 0xFF, b = gram >> 32 & 0xFF, c = gram >> 24 & 0xFF;
        c3[(a * k + b) * k + c] += count;
        c2[b * k + c] += count;
        c1[c] += count;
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
    // A context never seen takes the shorter model's logarithms, the same for every first
    // unit: worked out once.
    std::vector<float> logP2(k * k);
    for (std::size_t i = 0; i < k * k; ++i) logP2[i] = static_cast<float>(std::log(p2[i]));
    logTrigram_.resize(k * k * k);
    for (std::size_t a = 0; a < k; ++a)
        for (std::size_t b = 0; b < k; ++b) {
            const std::size_t context = (a * k + b) * k;
            double total = 0, types = 0;
            for (std::size_t c = 0; c < k; ++c) {
                total += c3[context + c];
                types += c3[context + c] > 0;
            }
            if (total == 0) {
                std::copy_n(logP2.begin() + static_cast<std::ptrdiff_t>(b * k), k,
                            logTrigram_.begin() + static_cast<std::ptrdiff_t>(context));
                continue;
            }
            for (std::size_t c = 0; c < k; ++c) {
                const double p = (c3[context + c] + types * p2[b * k + c]) / (total + types);
                logTrigram_[context + c] = static_cast<float>(std::log(p));
            }
        }
}

const WordModel::Grams::Slot* WordModel::Grams::find(std::uint32_t key) const {
    if (table.empty()) return nullptr;
    const std::size_t mask = table.size() - 1;
    for (std::size_t s = slotOf(key, mask);; s = (s + 1) & mask) {
        if (table[s].key == key) return &table[s];
        if (table[s].key == kEmpty) return nullptr;
    }
}

std::uint32_t WordModel::Grams::countAfter(std::uint32_t followers, std::uint32_t kinds,
                                           unsigned char unit) const {
    const unsigned char* begin = units.data() + followers;
    const unsigned char* end = begin + kinds;
    const unsigned char* at = std::lower_bound(begin, end, unit);
    return at != end && *at == unit ? counts[followers + static_cast<std::size_t>(at - begin)] : 0;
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
        const Grams::Slot* context =
            grams_[order - 4].find(static_cast<std::uint32_t>(h.keys[order - 4]));
        if (context == nullptr) break;  // a longer context is unseen too
        h.contexts[order - 4] = context->seen;
        h.followers[order - 4] = context->followers;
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
        const auto kinds = static_cast<std::uint32_t>(context >> 24);
        // An n-gram whose last n-1 units were never seen was never seen either.
        const std::uint32_t count =
            seenShorter && next >= 0 && next < 256
                ? grams_[order - 4].countAfter(h.followers[order - 4], kinds,
                                               static_cast<unsigned char>(next))
                : 0;
        seenShorter = count > 0;
        if (smoothing_ == UnitSmoothing::Discount) {
            const double d = discounts_[order - 4];
            p = (std::max(static_cast<double>(count) - d, 0.0) + d * kinds * p) / seen;
        } else {
            p = (static_cast<double>(count) + kinds * p) / (seen + kinds);
        }
    }
    return p > 0 ? static_cast<float>(std::log(p)) : shorter;
}

WordModel::Prefix WordModel::child(const Prefix& prefix, unsigned char unit) const {
    if (prefix.empty()) return {prefix.first, prefix.first, prefix.depth + 1, kNoNode};
    if (prefix.node >= nodeUnit_.size()) return childBySearch(prefix, unit);
    const std::uint32_t begin = childBegin_[prefix.node], end = childBegin_[prefix.node + 1];
    std::uint32_t c = begin;
    while (c < end && nodeUnit_[c] < unit) ++c;
    if (c == end || nodeUnit_[c] != unit) {
        const std::uint32_t at = c < end ? nodeFirst_[c] : prefix.last;
        return {at, at, prefix.depth + 1, kNoNode};
    }
    return {nodeFirst_[c], c + 1 < end ? nodeFirst_[c + 1] : prefix.last, prefix.depth + 1, c};
}

WordModel::Prefix WordModel::childBySearch(const Prefix& prefix, unsigned char unit) const {
    const std::size_t d = prefix.depth;
    // Within a prefix the word that is the prefix itself sorts first, then by the next unit.
    const auto unitAt = [&](std::uint32_t i) {
        const std::string_view w = wordAt(i);
        return w.size() > d ? static_cast<int>(static_cast<unsigned char>(w[d])) : -1;
    };
    std::uint32_t lo = prefix.first, hi = prefix.last;
    while (lo < hi) {
        const std::uint32_t mid = lo + (hi - lo) / 2;
        if (unitAt(mid) < unit)
            lo = mid + 1;
        else
            hi = mid;
    }
    std::uint32_t end = lo;
    hi = prefix.last;
    while (end < hi) {
        const std::uint32_t mid = end + (hi - end) / 2;
        if (unitAt(mid) == unit)
            end = mid + 1;
        else
            hi = mid;
    }
    return {lo, end, prefix.depth + 1, kNoNode};
}

double WordModel::weightOf(const Prefix& prefix) const {
    return prefix.empty() ? 0.0 : cumulative_[prefix.last] - cumulative_[prefix.first];
}

double WordModel::wordWeight(const Prefix& prefix) const {
    if (prefix.empty() || starts_[prefix.first + 1] - starts_[prefix.first] != prefix.depth)
        return 0.0;
    return cumulative_[prefix.first + 1] - cumulative_[prefix.first];
}

std::size_t WordModel::indexOf(std::string_view word) const {
    std::size_t lo = 0, hi = size();
    while (lo < hi) {
        const std::size_t mid = lo + (hi - lo) / 2;
        if (wordAt(mid) < word)
            lo = mid + 1;
        else
            hi = mid;
    }
    return lo < size() && wordAt(lo) == word ? lo : size();
}

bool WordModel::contains(const UnitString& word) const {
    return indexOf(word) < size();
}

double WordModel::textUses(const UnitString& word) const {
    const std::size_t i = indexOf(word);
    return i < size() ? textUses_[i] : 0.0;
}

bool WordModel::isKnown(const UnitString& word) const {
    const std::size_t i = indexOf(word);
    return i < size() && known_[i];
}

}  // namespace tavilkora::suggest
