#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "suggest/script_units.h"

namespace tavilkora::suggest {

// The words of one script and how often each is used, as a sorted list that answers for any
// prefix how much of the use it holds (a trie without nodes), and a five-gram model of
// the script's words for the words in no list.
class WordModel {
  public:
    static constexpr std::uint32_t kNoNode = 0xffffffffu;
    // The words sharing the first `depth` units: a run of the sorted list.
    struct Prefix {
        std::uint32_t first = 0;
        std::uint32_t last = 0;  // one past
        std::uint32_t depth = 0;
        std::uint32_t node = kNoNode;  // its node in the model's trie; kNoNode when made by hand
        bool empty() const { return first >= last; }
    };

    // Adds a word; the same word added again adds to its count. A known word (of a dictionary,
    // or used often enough) is one that a user who types it exactly means: it is never changed.
    // Call finish() after the last.
    void add(UnitString word, double count, bool known = true);
    // The same, with `textUses` apart: how often the word was seen in real text (a dictionary's
    // word may count without having been seen).
    void add(UnitString word, double count, bool known, double textUses);
    // Room for this many words of this many units in all, before they are added.
    void reserve(std::size_t words, std::size_t units);
    // Sorts the list and learns the n-gram model. A word's weight is count^power, so that a
    // few very common words do not outweigh the many.
    void finish(double power);

    std::size_t size() const { return starts_.size() - 1; }
    Prefix root() const { return {0, static_cast<std::uint32_t>(size()), 0, 0}; }
    Prefix child(const Prefix& prefix, unsigned char unit) const;
    // The words that start with `unit` (asked for at every word a search may join).
    const Prefix& first(unsigned char unit) const { return firstUnits_[unit]; }
    // The weight of all words of a prefix, and of the word that is the prefix itself.
    double weightOf(const Prefix& prefix) const;
    double wordWeight(const Prefix& prefix) const;
    double totalWeight() const { return total_; }
    bool contains(const UnitString& word) const;
    bool isKnown(const UnitString& word) const;
    bool isKnown(const Prefix& prefix) const {
        return wordWeight(prefix) > 0 && known_[prefix.first];
    }
    // How often a word was seen in real text; 0 for a word in no list.
    double textUses(const UnitString& word) const;
    double mostTextUses() const { return mostTextUses_; }

    // How the orders 4 and 5 lean on the shorter context: Witten-Bell gives it the share of the
    // kinds of unit seen after the context; the discount takes a fixed part of every count seen
    // (n1 / (n1 + 2 n2) of the order's counts seen once and twice, as Kneser-Ney does) and gives
    // it to the shorter context, which suits counts over word types, where most are small.
    enum class UnitSmoothing { WittenBell, Discount };
    void setUnitSmoothing(UnitSmoothing smoothing) { smoothing_ = smoothing; }
    UnitSmoothing unitSmoothing() const { return smoothing_; }
    // The discount of an order (4 or 5), learned by finish().
    double discountOf(int order) const { return discounts_[order - 4]; }

    // log P(next | two units before it); kBoundary stands before the first unit and for the end.
    static constexpr int kBoundary = kUnitCount;
    float trigram(int first, int second, int next) const {
        return logTrigram_[(static_cast<std::size_t>(first) * kSymbols + second) * kSymbols + next];
    }

    // log P(next | the units before it), by Witten-Bell smoothed five-grams over the trigrams;
    // `history` is the word so far.
    float nextUnit(std::string_view history, int next) const;
    // The same in two steps, for many units after one history: what the history alone gives
    // (its contexts' counts), then each next unit.
    struct History {
        std::string_view units;
        std::array<std::uint64_t, 2> contexts{};   // for the orders 4 and 5; 0 when unseen
        std::array<std::uint64_t, 2> keys{};       // of those contexts
        std::array<std::uint32_t, 2> followers{};  // where the units seen after them start
    };
    History historyOf(std::string_view history) const;
    float nextUnit(const History& history, int next) const;

  private:
    static constexpr int kSymbols = kUnitCount + 1;
    static constexpr int kLongest = 5;

    std::string_view wordAt(std::size_t i) const {
        return std::string_view(units_).substr(starts_[i], starts_[i + 1] - starts_[i]);
    }
    // The index of `word` in the list, or size() when it is not there.
    std::size_t indexOf(std::string_view word) const;
    // child() by a search of the sorted words, for a prefix that names no node.
    Prefix childBySearch(const Prefix& prefix, unsigned char unit) const;
    std::uint64_t keyOf(std::string_view history, int order, int next) const;
    void buildTrie();
    // The n-grams of the orders 4 and 5 and the trigrams, from the words.
    void countGrams();
    // One order's tables from its n-grams, sorted, each as key << 24 | count.
    void keepGrams(int order, const std::vector<std::uint64_t>& grams);
    void learnTrigrams(const std::vector<std::uint64_t>& grams4);

    // The contexts of one order that were seen (their last order-1 units) with how often
    // (the low 24 bits of `seen`), how many kinds of unit followed them (the 8 above) and
    // where those units start in `units` and `counts`, which hold each context's followers
    // in the order of their units: the followers of one context lie together, so that the
    // many units asked for after one history cost one look-up of the context.
    struct Grams {
        struct Slot {
            std::uint32_t key = kEmpty;
            std::uint32_t seen = 0;
            std::uint32_t followers = 0;
        };
        static constexpr std::uint32_t kEmpty = 0xffffffffu;  // no context has it: units < 0x83
        std::vector<Slot> table;                              // open addressing, a power of two
        std::vector<unsigned char> units;
        std::vector<std::uint32_t> counts;
        const Slot* find(std::uint32_t key) const;
        std::uint32_t countAfter(std::uint32_t followers, std::uint32_t kinds,
                                 unsigned char unit) const;
    };
    std::array<Grams, kLongest - 3> grams_;  // per order from 4
    std::array<double, kLongest - 3> discounts_{0.5, 0.5};
    UnitSmoothing smoothing_ = UnitSmoothing::WittenBell;

    // The words added so far, their units one after the other.
    struct Entry {
        std::uint32_t start = 0;
        std::uint32_t length = 0;
        double count = 0;
        double textUses = 0;
        bool known = true;
    };
    std::vector<Entry> pending_;
    std::string pendingUnits_;

    // The sorted words, their units one after the other, each starting at starts_[i].
    std::string units_;
    std::vector<std::uint32_t> starts_ = std::vector<std::uint32_t>(1, 0);
    std::vector<bool> known_;
    std::vector<float> textUses_;
    double mostTextUses_ = 0;
    // The trie of the sorted words, level by level: node 0 is the root, node n holds the
    // words from nodeFirst_[n], its children are the nodes childBegin_[n] to
    // childBegin_[n + 1] in the order of their units, each reached by nodeUnit_.
    std::vector<std::uint32_t> nodeFirst_;
    std::vector<std::uint32_t> childBegin_;
    std::vector<unsigned char> nodeUnit_;
    std::vector<Prefix> firstUnits_ = std::vector<Prefix>(kUnitCount);
    std::vector<double> cumulative_;  // weight of words [0..i), size()+1 entries
    double total_ = 0;
    std::vector<float> logTrigram_;
};

}  // namespace tavilkora::suggest
