#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "script/script_tables.h"

namespace tavilkora::suggest {

class Suggester;

// A word of a text that the table cannot write whole: some of its letters write nothing.
struct UnmatchedWord {
    std::int64_t line = 0;  // from 1
    std::string typed;      // as typed, in the documents' 8-bit set
};

// The words of `text` (lines ended by CR LF or LF) whose letters the table does not all write,
// each time they occur, in the order of the text. Text between "##" marks and tags ("<...>")
// are left alone, as a run leaves them. `firstLine` is the number of the text's first line.
std::vector<UnmatchedWord> findUnmatchedWords(const ScriptTables& tables, std::string_view text,
                                              std::int64_t firstLine = 1);

// One line for the user per word: "line 3: kRRiShNa; perhaps કૃષ્ણ (kRiShNa), ..." with up to
// `count` suggestions of `suggester` (none without one) that the table writes whole.
std::string describeUnmatchedWord(const UnmatchedWord& word, const Suggester* suggester,
                                  std::size_t count = 3);

}  // namespace tavilkora::suggest
