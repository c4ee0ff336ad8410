#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "script/script_tables.h"

namespace tavilkora {

// A backslash before one Latin letter writes that letter as Latin text, as ITRANS users escape
// a letter (\nara, na\ra); the rest of the word is converted as usual. A backslash that stands
// inside a key of the table typed there ({\m+}), or that the table makes a letter, belongs to
// the table.

// One stretch of a word: text to convert, or one escaped letter that passes as Latin text.
struct EscapedPiece {
    std::string_view text;
    bool latin = false;
};

// Whether `word` holds a backslash; a plain loop, as words are short.
bool holdsBackslash(std::string_view word);

// Whether the backslash at `at` of `word` escapes the letter after it.
bool escapesLetter(const ScriptTables& tables, std::string_view word, std::size_t at);

// The pieces of `word` in order, into `pieces` (cleared first): the stretches to convert (the
// backslashes of escapes dropped) and each escaped letter. A word without an escape is one piece.
void splitLatinEscapes(const ScriptTables& tables, std::string_view word,
                       std::vector<EscapedPiece>& pieces);

}  // namespace tavilkora
