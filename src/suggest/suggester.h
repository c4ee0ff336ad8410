#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "decode/glyph_decoder.h"
#include "romanise/romaniser.h"
#include "script/script_tables.h"
#include "suggest/remembered_words.h"
#include "suggest/word_sources.h"

namespace tavilkora::suggest {

struct Suggestion {
    std::string word;    // the word of the script, UTF-8
    std::string keys;    // how to type it exactly in the table's scheme; empty if no key writes it
    double score = 0;    // log-probability, higher is likelier
    bool known = false;  // in a word list or remembered
};

// What the table makes of a word typed in its own scheme.
struct ExactSpelling {
    std::string word;    // its conversion, UTF-8
    bool known = false;  // a word of the lists or remembered: never to be changed
};

// One word of a text and what the whole-text choice did with it.
struct WordChoice {
    std::size_t offset = 0;  // where its keys stand in the chosen text, bytes
    std::size_t length = 0;
    std::string word;  // the chosen word of the script
    std::string keys;  // what stands in its place in the chosen text
    bool changed = false;
};

struct TextChoice {
    std::string text;  // the text with each word in the table's own scheme
    std::vector<WordChoice> words;
};

struct SuggestOptions {
    // The limits were chosen on words of the train split held out of the data (suggestlearn
    // --hold-out), within the time a word and a text may take.
    std::size_t beamWidth = 30;
    std::size_t textBeamWidth = 12;  // for the whole-text choice, which needs the best word only
    double rarestSpelling = 0.002;   // spellings less likely than this are not tried
    double textRarestSpelling = 0.003;
    double scoreMargin = 14;  // readings this far (in log-probability) behind the best are dropped
    double textScoreMargin = 9;
    // A unit's neighbours raise how its letters weigh, mostly by less than this much
    // (log-probability): spellings too far behind even so are not tried.
    double contextSlack = 1;
    double dictionaryShare = 0.9;  // of the words' prior, the rest for words in no list
    double spellingWeight = 1.0;
    double joinedWords = 0.1;      // what it costs to read a word as two listed words joined
    std::size_t longestWord = 48;  // letters; longer words get no suggestions
    // The whole-text choice weighs this many readings of each casual word, those at most
    // textPairMargin behind its best, by how often each follows the word before in real text:
    // pairWeight times the pair's lift (see PairModel) adds to their scores.
    std::size_t textReadings = 4;
    double textPairMargin = 6;
    double pairWeight = 2.0;
    // A word typed exactly as a known word stays when the user remembered it or it is in real
    // use (seen in text as often as a word must be to count as known). One known from a
    // dictionary only gives way to the likeliest listed casual reading that was seen in text
    // this many times as often (each count plus one): `cho` is ચો to the table, a word of the
    // dictionary seen once, but છો to those who type it.
    double exactYieldRatio = 4;
    // ... and only to a reading the search weighs at most this much (log-probability) below
    // the exact word's own reading.
    double exactYieldMargin = 2;
    // The searches remember what the models gave for a unit in a context in this many slots
    // (rounded down to a power of two), a table for each thread of the whole-text choice; a
    // word's suggestions keep at most 1,024. Only the time depends on it, never a result.
    std::size_t memoSlots = std::size_t{1} << 14;
};

// Suggestions for romanised words as people type them: the likeliest words of the script by a
// beam search over the learned spellings of each unit, weighed by the word lists and, for words
// in none, by the script's five-gram model. The models, tables, decoder and remembered words must
// outlive it.
class Suggester {
  public:
    Suggester(const SuggestModels& models, const ScriptTables& tables, const GlyphDecoder& decoder,
              const RememberedWords* remembered = nullptr, SuggestOptions options = {});

    // At most `count` words for `typed`, best first. A word the table converts exactly into a
    // known word comes first as typed.
    std::vector<Suggestion> suggest(std::string_view typed, std::size_t count) const;

    ExactSpelling exactSpelling(std::string_view typed) const;

    // Each word's best choice; text between "##" marks, tags, escapes, digits and what is not
    // a word stay as they are, and so does a word whose exact conversion is known. Of words
    // with only blanks between them, the readings are chosen together by the word pairs.
    TextChoice chooseText(std::string_view text) const;

    bool isKnown(std::string_view word) const;
    // Whether the word is in any list (or remembered), however seldom the text used it: what
    // the spell check asks.
    bool isListed(std::string_view word) const;

    // How often a word of the script was seen in the real text the word lists count.
    double textUses(std::string_view word) const;

  private:
    // Walks a text's words: `casual` gives the word and keys of a word typed casually; with
    // `out` the chosen text is written there.
    void scanText(
        std::string_view text, TextChoice* out,
        const std::function<std::pair<std::string, std::string>(const std::string&)>& casual) const;
    // How far a search looks: the readings it keeps, the rarest spelling it tries and how far
    // behind the best a reading may fall.
    struct SearchLimits {
        std::size_t beamWidth;
        double rarestSpelling;
        double scoreMargin;
        bool keysForAll = true;  // else only the first suggestion gets its keys
    };
    // What the models gave for a unit in a context, kept for the searches that ask again.
    struct SearchMemo;
    std::vector<Suggestion> search(const std::string& letters, std::size_t count,
                                   const SearchLimits& limits, SearchMemo& memo) const;
    // Whether any listed word is used often enough for the exact word to give way to it, and
    // whether this reading does (`exactScore`: the search's score of the exact word).
    bool exactMayYield(const ExactSpelling& exact) const;
    bool exactYieldsTo(const ExactSpelling& exact, double exactScore,
                       const Suggestion& casual) const;
    std::vector<Suggestion> suggestWithin(std::string_view typed, std::size_t count,
                                          const SearchLimits& limits, SearchMemo& memo) const;

    const SuggestModels& models_;
    const RememberedWords* remembered_;
    Romaniser romaniser_;
    SuggestOptions options_;
};

}  // namespace tavilkora::suggest
