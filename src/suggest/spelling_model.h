#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "suggest/script_units.h"

namespace tavilkora::suggest {

// A word as a person typed it and the word they meant, from a list of such pairs.
struct TypedPair {
    UnitString units;
    std::string typed;  // lower-case a-z only
    double weight = 1;  // how many people typed it so
};

// Letters a person types for one unit: up to this many.
inline constexpr std::size_t kMaxTypedLength = 3;

// The neighbour of a word's first unit before it, and of its last after it.
inline constexpr int kWordEdge = kUnitCount;

// How people type each unit of a script: the probability of each Latin spelling (up to three
// letters, or none) given the unit, learned from typed pairs by expectation maximisation over
// all monotone alignments of a word's units with the letters typed for it.
//
// How a unit is typed also depends on its neighbours: the anusvara is mostly `m` before a
// labial and `n` before other consonants, a carried vowel dropped before some. So the model
// also holds how often each unit was typed so after a given unit, and between two given
// units (the expected counts of the alignments); a unit's letters weigh by the widest of these
// contexts, each smoothed towards the narrower one by how much it has seen.
class SpellingModel {
  public:
    struct Reading {
        unsigned char unit = 0;
        float logProbability = 0;
    };

    // `iterations` rounds on the units alone, then `contextIterations` rounds with their
    // neighbours.
    static SpellingModel learn(const std::vector<TypedPair>& pairs, int iterations,
                               int contextIterations = 0);

    // The shipped text form: "unit<TAB>letters<TAB>probability" lines, spellings below `floor`
    // left out, then "before<TAB>unit<TAB>after<TAB>letters<TAB>times" lines (`^` before a
    // word's first unit, `$` after its last, `*` after: whatever follows), those seen fewer
    // than `fewestTimes` left out; "#" comments. Parsing it back gives the same model.
    std::string toText(char32_t block, double floor, double fewestTimes = 1) const;
    static std::optional<SpellingModel> parse(std::string_view text, char32_t block,
                                              std::string& error);

    // The units that `letters` (1 to kMaxTypedLength of them) may be typed for.
    const std::vector<Reading>& readingsOf(std::string_view letters) const;
    // The units that are often not typed at all.
    const std::vector<Reading>& silentUnits() const { return silent_; }
    double probability(unsigned char unit, std::string_view letters) const;

    // log P(letters | unit, the unit before it; kWordEdge at a word's start): how a unit is
    // weighed before the unit after it is known.
    float logAfter(int before, unsigned char unit, std::string_view letters) const;
    // log P(letters | unit, the units before and after it), given what logAfter() gave.
    float logBetween(int before, unsigned char unit, int after, std::string_view letters,
                     float logAfterValue) const;
    bool hasContexts() const { return !contextCounts_.empty(); }
    // How far a context's counts lean away from the narrower context's probabilities: its
    // smoothing is this many times the kinds of letters it has seen (1 by default).
    void setContextSmoothing(double factor) { smoothing_ = factor; }

  private:
    void index();
    // The contexts' counts by key (see contextKey); each context's total and number of kinds
    // of spelling stand under the key of the code past the last letter code.
    struct Count {
        float times = 0;
        float kinds = 0;
    };
    static std::uint64_t contextKey(int before, unsigned char unit, int after, int code);
    const Count* findCount(std::uint64_t key) const;
    void indexContexts(const std::vector<std::pair<std::uint64_t, double>>& counts);
    double smoothed(double narrower, int before, unsigned char unit, int after, int code) const;
    std::vector<std::pair<std::uint64_t, double>> contextCounts_;  // sorted by key, as learned
    // Open addressing over the counts and the contexts' totals.
    std::vector<std::uint64_t> slotKeys_;
    std::vector<Count> slotCounts_;
    double smoothing_ = 1;

    // Per unit, each spelling with its probability.
    std::vector<std::unordered_map<std::string, double>> spellings_ =
        std::vector<std::unordered_map<std::string, double>>(kUnitCount);
    std::vector<std::vector<Reading>> readings_;  // by the code of their letters
    std::vector<Reading> silent_;
};

// The typed form of a word: lower case, letters a-z only; empty when anything else is in it.
std::string typedLetters(std::string_view word);

}  // namespace tavilkora::suggest
