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
    // The words sharing the first `depth` units: a run of the sorted list.
    struct Prefix {
        std::uint32_t first = 0;
        std::uint32_t last = 0;  // one past
        std::uint32_t depth = 0;
        bool empty() const { return first >= last; }
    };

    // Adds a word; the same word added again adds to its count. A known word (of a dictionary,
    // or used often enough) is one that a user who types it exactly means: it is never changed.
    // Call finish() after the last.
    void add(UnitString word, double count, bool known = true);
    // The same, with `textUses` apart: how often the word was seen in real text (a dictionary's
    // word may count without having been seen).
    void add(UnitString word, double count, bool known, double textUses);
    // Sorts the list and learns the n-gram model. A word's weight is count^power, so that a
    // few very common words do not outweigh the many.
    void finish(double power);

    std::size_t size() const { return words_.size(); }
    Prefix root() const { return {0, static_cast<std::uint32_t>(words_.size()), 0}; }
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
        std::array<std::uint64_t, 2> contexts{};  // for the orders 4 and 5; 0 when unseen
        std::array<std::uint64_t, 2> keys{};      // of those contexts
    };
    History historyOf(std::string_view history) const;
    float nextUnit(const History& history, int next) const;

  private:
    static constexpr int kSymbols = kUnitCount + 1;

    // Counts of longer n-grams: an open-addressing table whose slots hold a key (up to 64 -
    // ValueBits bits, never 0) and its value together.
    template <int ValueBits>
    class CountTable {
      public:
        static constexpr std::uint64_t kValueMask = (1ull << ValueBits) - 1;
        void reserve(std::size_t slots);
        std::uint64_t get(std::uint64_t key) const;
        // Adds to the value of a key (inserting it) and gives the value it had.
        std::uint64_t add(std::uint64_t key, std::uint64_t amount);
        std::size_t size() const { return used_; }

      private:
        std::size_t find(std::uint64_t key) const;
        void grow();
        std::vector<std::uint64_t> slots_;
        std::size_t used_ = 0;
    };
    static constexpr int kLongest = 5;
    std::uint64_t keyOf(std::string_view history, int order, int next) const;
    // Per order from 4: the n-grams' counts, and for each context how often it was seen (the
    // low 24 bits) and how many kinds of unit followed it (the 8 above).
    std::array<CountTable<24>, kLongest - 3> grams_;
    std::array<CountTable<32>, kLongest - 3> contexts_;

    struct Entry {
        UnitString word;
        double count = 0;
        bool known = true;
        double textUses = 0;
    };
    std::vector<Entry> pending_;
    std::vector<UnitString> words_;
    std::vector<bool> known_;
    std::vector<float> textUses_;
    double mostTextUses_ = 0;
    std::vector<Prefix> firstUnits_ = std::vector<Prefix>(kUnitCount);
    std::vector<double> cumulative_;  // weight of words_[0..i), size()+1 entries
    double total_ = 0;
    std::vector<float> logTrigram_;
};

}  // namespace tavilkora::suggest
