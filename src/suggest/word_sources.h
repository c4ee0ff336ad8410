#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "script/script_catalogue.h"
#include "suggest/pair_model.h"
#include "suggest/spelling_model.h"
#include "suggest/word_model.h"

namespace tavilkora::suggest {

// The language code of a script list entry's suggestion data ("gu", "hi", "mr", "bn"); empty
// for a script without suggestions.
std::string languageCodeOf(const ScriptInfo& script);

// The first code point of the Unicode block of a language's script ("gu", "hi", "mr", "bn");
// 0 for a language without suggestions.
char32_t blockOfLanguage(std::string_view language);

// The words of the dictionary that Debian installs for a language (hunspell's word list, or
// aspell's expanded list for Marathi), UTF-8; none when it is not installed.
std::vector<std::string> installedDictionaryWords(std::string_view language);

// toUnits(word, block, FinalVowel::Plain) for many words one after the other: the same units,
// with the word's characters read into a buffer it keeps rather than into new strings. One
// for each thread.
class WordUnitReader {
  public:
    explicit WordUnitReader(char32_t block) : block_(block) {}
    std::optional<UnitString> operator()(std::string_view utf8Word);

  private:
    char32_t block_;
    std::u32string characters_;
};

// How the models weigh their sources.
struct WordWeights {
    double dictionaryCount = 1.0;  // what a dictionary word counts, besides its uses in text
    double power = 0.75;           // a word weighs (uses + dictionary count)^power
    bool dictionaryKnown = true;   // a dictionary's words are known, however seldom used
    double knownUses = 10;         // a word in no dictionary is known from this many uses
    // How the unit model of words in no list smooths its longest contexts (the discount raised
    // the held-out first suggestions by 0.1 to 0.3 points over Witten-Bell).
    WordModel::UnitSmoothing unitSmoothing = WordModel::UnitSmoothing::Discount;
};

struct SuggestModels {
    char32_t block = 0;
    double knownUses = 10;  // from the weights: a word seen this often in text is in real use
    SpellingModel spelling;
    WordModel words;
    PairModel pairs;  // empty without a pair file
};

// The spelling model and word list of `language` from `folder` (LANG.spelling.tsv and
// LANG.words.tsv, "word<TAB>uses" lines), with the extra words (a dictionary's) added, and the
// word pairs of LANG.pairs.tsv ("first<TAB>second<TAB>count" by the words' line in the word
// list, from 0) when the folder has them.
std::optional<SuggestModels> loadSuggestModels(const std::filesystem::path& folder,
                                               std::string_view language,
                                               const std::vector<std::string>& extraWords,
                                               const WordWeights& weights, std::string& error);

}  // namespace tavilkora::suggest
