#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/unwritten.h"
#include "script/script_tables.h"
#include "translit/user_messages.h"
#include "translit/word_cache.h"

namespace tavilkora {

// What one word conversion works with: the loaded tables, the string that receives the glyph
// codes (only ever appended to) and, for the unmatched-vowel message, where the user is told and
// the text and 1-based read position of the run that asked.
struct TranslitEnv {
    const ScriptTables& tables;
    std::string& convertedWord;
    UserMessages* messages = nullptr;
    std::string_view inputText = {};
    std::int64_t readPos = 1;
    // Where characters the table cannot write are recorded (may be null), with the line and
    // the column of the word's first character.
    UnwrittenLog* unwritten = nullptr;
    std::int64_t line = 0;
    std::int64_t column = 0;
    // The word as typed and where in it the syllable being composed starts (transliterateWord
    // sets both), so that a character of the syllable that writes nothing is recorded as typed
    // and at its own column.
    std::string_view word = {};
    std::size_t syllableAt = 0;
    // Syllables composed before, by their consonant and vowel text (may be null): a syllable's
    // codes depend on nothing else, so one met again is copied instead of composed.
    WordCache* syllables = nullptr;
    // Set when the conversion told the user something (a message, an unwritten character):
    // such a word's conversion depends on where it stands and cannot be reused elsewhere.
    bool reported = false;
};

// Appends the glyph codes of one romanised word (no blanks in it) to env.convertedWord.
void transliterateWord(TranslitEnv& env, std::string_view word);

// The class of `c`; folds it in place first: by the table's fold line when it has one, else K C
// J Z P F B M Y V H to lower case and W, w to v.
CharClass classifyChar(const ScriptTables& tables, char& c);

// Number (from 1) of the first escape record whose key equals `text`, or -1.
int findEscape(const ScriptTables& tables, std::string_view text);

// Appends the value of the escape record whose key equals `text`; false, with nothing written,
// when there is none.
bool appendEscape(TranslitEnv& env, std::string_view text);

// Appends the glyph of a non-letter: the full stop's code or a character-map code; false, with
// nothing written, when the table has neither for `c`.
bool appendNonLetter(TranslitEnv& env, char c);

// Appends the glyph codes of one syllable given as romanised consonant and vowel text. What
// writes nothing is recorded in env.unwritten: a character of the consonant text that starts no
// consonant unit (unless it is no letter or digit and stands between two units, which it
// separates, as in k{}h), vowel text no vowel record matches, and a syllable that writes no
// codes at all. The texts stand at env.syllableAt in env.word, the vowel text right after the
// consonant text.
void composeSyllable(TranslitEnv& env, std::string_view consonantText, std::string_view vowelText);

// Number (from 1) of the consonant or vowel record whose key starts `text` in the grouped
// search, or 0.
int findConsonant(const ScriptTables& tables, std::string_view text);
int findVowel(const ScriptTables& tables, std::string_view text);

// Vowel text longer than this is quoted cut short in the unmatched-vowel message, followed by
// "...": quoted whole, a word of many unmatched vowels would make messages quadratic in its
// length.
inline constexpr std::size_t kQuotedVowelText = 40;

// The text of the message about vowel text that no vowel record matches.
std::string unmatchedVowelMessage(std::string_view vowelText, std::string_view inputText,
                                  std::int64_t readPos);

}  // namespace tavilkora
