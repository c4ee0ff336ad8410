#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "script/script_tables.h"

namespace tavilkora::charts {

// One cell of a chart: what to type (the spellings that give the same glyphs), and the glyph
// codes shown above it, in groups drawn apart (a vowel alone and as a sign on a consonant).
struct ChartEntry {
    std::vector<std::string> typed;
    std::vector<std::string> glyphs;
};

struct Chart {
    std::vector<ChartEntry> entries;
    // Spellings that the engine could not convert cleanly (an unmatched-vowel message); a chart
    // that shows them would teach something that does not work.
    std::vector<std::string> problems;
    // Cells of one size in a grid; otherwise each cell is as wide as its content.
    bool uniform = true;
};

// What each glyph code stands for in Unicode (UTF-8, from the font's manifest). It tells letters
// from clusters and punctuation that looks as typed; without it every unit is shown.
using CodeTexts = std::array<std::string, 256>;

// Runs one typed spelling through the engine, as a word. Messages the engine would show are
// added to `messages`.
std::string convertTyped(const ScriptTables& tables, std::string_view typed,
                         std::vector<std::string>* messages = nullptr);

// The consonant the charts write signs and marks on: "k" when the table has it, otherwise the
// first consonant unit's key.
std::string sampleConsonant(const ScriptTables& tables);

// The letters: every consonant unit (and consonant escape) typed with the vowel "a". With
// `texts`, clusters that merely have a key of their own (kk, tr, ...) are left out unless no
// shorter unit starts their key (x, GY), and the letters are put in Unicode order, the ones
// with a nukta and then the clusters last.
Chart consonantChart(const ScriptTables& tables, const CodeTexts* texts = nullptr);

// Every vowel unit typed with letters only, and every vowel escape: alone, and as a sign on the
// sample consonant. Cells follow `order` (spellings; unlisted ones after, in table order).
Chart vowelChart(const ScriptTables& tables, const std::vector<std::string>& order = {});

// The rest of what one types: how an r before and after a consonant is written, the marks
// typed after a vowel (on the sample consonant), the escapes that write glyphs (numbered runs
// such as &i1; to &i7; in one cell), the full stop and the character map (the digits in one
// cell, and with `texts` the punctuation that looks as typed in another). An escape that
// appears in one of `contexts` (such as "k&i1;a") is shown typed that way; the context of one
// member of a numbered run serves the whole run.
Chart specialChart(const ScriptTables& tables, const CodeTexts* texts = nullptr,
                   const std::vector<std::string>& contexts = {});

}  // namespace tavilkora::charts
