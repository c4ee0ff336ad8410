#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "decode/glyph_decoder.h"
#include "script/script_tables.h"

namespace tavilkora {

// Why part of the input is noted; that part is kept between "##" marks.
enum class RomaniseNoteReason {
    NoKey,         // a cluster of the table's own script that no key sequence writes
    CannotFollow,  // a cluster that keys write, but not after the letters before it (a vowel
                   // after a virama, which reads back with a ZWNJ between them)
    OtherScript,   // letters of another Indic script than the table's
    Markup,        // "<" or "#", kept too, though romanised text may read them as a tag or a mark
};

// One part of the input that no key sequence writes. Lines and columns count from 1; a column
// counts the characters (code points) of its line after NFC.
struct RomaniseNote {
    std::int64_t line = 0;
    std::int64_t column = 0;
    std::string text;  // the part, UTF-8
    RomaniseNoteReason reason = RomaniseNoteReason::NoKey;
};

// The text of a note as a user reads it: "line 2, column 5: 'ઌ' has no key in the table".
std::string describeNote(const RomaniseNote& note);

struct RomaniseResult {
    std::string romanised;
    std::vector<RomaniseNote> notes;
};

// Turns Unicode text of a table's script back into romanised text that the table converts into
// exactly that text. Everything it knows comes from converting the table's own keys and reading
// their codes back through the font's decoder, so any table gets one. Every word it writes is
// converted back and compared before it is given out.
//
// The tables and the decoder must outlive the romaniser.
class Romaniser {
  public:
    Romaniser(const ScriptTables& tables, const GlyphDecoder& decoder);

    // Romanises text (UTF-8, or code points), line by line: line ends and blanks are kept as
    // they are, every word is romanised, and what no key writes stands between "##" marks.
    RomaniseResult romaniseText(std::string_view utf8) const;
    RomaniseResult romaniseText(std::u32string_view text) const;

    // The romanised text of one word (no blanks) in NFC, when the table writes all of it.
    std::optional<std::string> romaniseWord(std::u32string_view word) const;

    // What romanised text converts to as Unicode (UTF-8, NFC): each word through the table and
    // the decoder, text between "##" marks as it is, blanks and line ends kept.
    std::string convertBack(std::string_view romanised) const;

    // The first code point of the Unicode block of the table's script (0x0A80 for Gujarati).
    char32_t scriptBlock() const { return block_; }

  private:
    // A way to type some Unicode text: the keys and what they cost (less is plainer).
    struct Spelling {
        std::string keys;
        int cost = 0;
    };
    using SpellingMap = std::unordered_map<std::u32string, std::vector<Spelling>>;

    struct Candidate {
        std::string keys;
        std::size_t length = 0;  // code points of the word it writes
        int cost = 0;
    };

    struct WordPiece {
        std::string text;
        bool passThrough = false;
    };

    void learn(SpellingMap& map, std::u32string unicode, std::string keys, int cost);
    // The cost of typing `key`, which writes `alone` on its own: less is plainer.
    int plainness(const std::string& key, std::u32string_view alone, bool manyConsonants,
                  bool vowelText) const;
    std::string decodeKeys(std::string_view keys) const;
    std::u32string decodeKeys32(std::string_view keys) const;
    std::vector<Candidate> candidatesAt(std::u32string_view word, std::size_t at) const;
    void clusterCandidates(std::u32string_view word, std::size_t at, std::size_t from,
                           const std::string& keys, const std::string& separated, int cost,
                           std::vector<Candidate>& out) const;
    std::size_t clusterEnd(std::u32string_view word, std::size_t at) const;
    bool isDependent(char32_t c) const;
    std::vector<WordPiece> romaniseWordPieces(std::u32string_view word, std::int64_t line,
                                              std::int64_t column,
                                              std::vector<RomaniseNote>& notes) const;
    std::size_t searchSegment(std::u32string_view word, std::string& keys) const;

    const ScriptTables& tables_;
    const GlyphDecoder& decoder_;
    char32_t block_ = 0;
    char32_t virama_ = 0;
    std::string vowelCloser_;     // ends vowel text: the next vowel starts afresh
    std::string consonantBreak_;  // keeps two consonant keys from reading as one
    SpellingMap consonants_;      // consonant units, as the last (or only) consonant of a cluster
    SpellingMap signs_;           // what follows a consonant: vowel signs, the inherent vowel
    SpellingMap standalone_;      // independent vowels, marks, punctuation, digits, escapes
    std::size_t longestConsonant_ = 0;
    std::size_t longestSign_ = 0;
    std::size_t longestStandalone_ = 0;
};

}  // namespace tavilkora
