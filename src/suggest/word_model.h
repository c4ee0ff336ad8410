#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "suggest/script_units.h"

namespace tavilkora::suggest {

// The words of one script and how often each is used, as a sorted list that answers for any
// prefix how much of the use it holds (a trie without nodes), and a character trigram model of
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
    // Sorts the list and learns the trigram model. A word's weight is count^power, so that a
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

    // log P(next | two units before it); kBoundary stands before the first unit and for the end.
    static constexpr int kBoundary = kUnitCount;
    float trigram(int first, int second, int next) const {
        return logTrigram_[(static_cast<std::size_t>(first) * kSymbols + second) * kSymbols + next];
    }

    // log P(next | the units before it), by Witten-Bell smoothed five-grams over the trigrams;
    // `history` is the word so far.
    float nextUnit(std::string_view history, int next) const;

  private:
    static constexpr int kSymbols = kUnitCount + 1;

    // Counts of longer n-grams, by key: an open-addressing table of 64-bit keys.
    class CountTable {
      public:
        void reserve(std::size_t slots);
        void add(std::uint64_t key, std::uint32_t amount);
        std::uint32_t get(std::uint64_t key) const;
        std::uint32_t& at(std::uint64_t key);  // inserts
        std::size_t size() const { return used_; }
        template <typename Each>
        void forEach(Each each) const {
            for (std::size_t i = 0; i < keys_.size(); ++i)
                if (keys_[i] != 0) each(keys_[i], values_[i]);
        }

      private:
        void grow();
        std::vector<std::uint64_t> keys_;
        std::vector<std::uint32_t> values_;
        std::size_t used_ = 0;
    };
    static constexpr int kLongest = 5;
    std::uint64_t keyOf(std::string_view history, int order, int next) const;
    CountTable grams_;     // n-grams of order 4 and 5, and their contexts' counts
    CountTable contexts_;  // kinds of units seen after each context of order 4 and 5

    struct Entry {
        UnitString word;
        double count = 0;
        bool known = true;
    };
    std::vector<Entry> pending_;
    std::vector<UnitString> words_;
    std::vector<bool> known_;
    std::vector<Prefix> firstUnits_ = std::vector<Prefix>(kUnitCount);
    std::vector<double> cumulative_;  // weight of words_[0..i), size()+1 entries
    double total_ = 0;
    std::vector<float> logTrigram_;
};

}  // namespace tavilkora::suggest
