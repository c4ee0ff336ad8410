#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace tavilkora {

// Why a character of the input produced no glyph.
enum class UnwrittenReason {
    NoKey,          // the table has no key for it
    UnknownEscape,  // an "&...;" escape the table does not list
    NotInCharset,   // a character the input's 8-bit set cannot hold (emoji, CJK, ...)
    IndicLetter,    // a letter of an Indic script typed as itself instead of romanised
    NoCodes,        // its key matched, but the syllable it starts writes no codes
    // Vowel text no vowel record matches, where the run's own message ("string ... not found")
    // has told the user with the text around it: counted, but not described again.
    UnmatchedVowel,
};

// One distinct input character (or escape) that was not written: where it first occurs and how
// often. Lines and columns count from 1; a column counts characters of its line.
struct UnwrittenCharacter {
    std::string text;  // as typed: one byte of the input, an escape, or UTF-8 for the others
    UnwrittenReason reason = UnwrittenReason::NoKey;
    std::int64_t line = 0;
    std::int64_t column = 0;
    std::int64_t count = 0;
    std::string scriptName;  // IndicLetter: the script, e.g. "Gujarati"
};

// The unwritten characters of one run, one entry per distinct text in the order first met.
class UnwrittenLog {
  public:
    void add(std::string_view text, UnwrittenReason reason, std::int64_t line, std::int64_t column,
             std::string_view scriptName = {}, std::int64_t times = 1);
    // Adds every entry of `other` as if its occurrences had been met here.
    void merge(const std::vector<UnwrittenCharacter>& other);
    const std::vector<UnwrittenCharacter>& characters() const { return characters_; }
    bool empty() const { return characters_.empty(); }

  private:
    std::vector<UnwrittenCharacter> characters_;
    std::unordered_map<std::string, std::size_t> index_;
};

// `text` with every control byte (below 0x20, and 0x7F) shown as a visible escape such as
// "\x1B", so that a message cannot act on the terminal or the screen that shows it. Tabs are
// escaped too; a backslash stays as it is.
std::string visibleText(std::string_view text);

// One line for the user per entry, e.g. "line 3, column 7: 'X' has no key in gujarati1.fi
// (4 times)"; Indic letters give one line per script: "line 1: Gujarati letters in the input;
// type the romanised spelling". `tableName` names the script table.
std::vector<std::string> describeUnwritten(const std::vector<UnwrittenCharacter>& characters,
                                           std::string_view tableName);

}  // namespace tavilkora
