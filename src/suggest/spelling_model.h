#pragma once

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

// How people type each unit of a script: the probability of each Latin spelling (up to three
// letters, or none) given the unit, learned from typed pairs by expectation maximisation over
// all monotone alignments of a word's units with the letters typed for it.
class SpellingModel {
  public:
    struct Reading {
        unsigned char unit = 0;
        float logProbability = 0;
    };

    static SpellingModel learn(const std::vector<TypedPair>& pairs, int iterations);

    // The shipped text form: "unit<TAB>letters<TAB>probability" lines, "#" comments, spellings
    // below `floor` left out. Parsing it back gives the same model.
    std::string toText(char32_t block, double floor) const;
    static std::optional<SpellingModel> parse(std::string_view text, char32_t block,
                                              std::string& error);

    // The units that `letters` (1 to kMaxTypedLength of them) may be typed for.
    const std::vector<Reading>& readingsOf(std::string_view letters) const;
    // The units that are often not typed at all.
    const std::vector<Reading>& silentUnits() const { return silent_; }
    double probability(unsigned char unit, std::string_view letters) const;

  private:
    void index();

    // Per unit, each spelling with its probability.
    std::vector<std::unordered_map<std::string, double>> spellings_ =
        std::vector<std::unordered_map<std::string, double>>(kUnitCount);
    std::vector<std::vector<Reading>> readings_;  // by the code of their letters
    std::vector<Reading> silent_;
};

// The typed form of a word: lower case, letters a-z only; empty when anything else is in it.
std::string typedLetters(std::string_view word);

}  // namespace tavilkora::suggest
