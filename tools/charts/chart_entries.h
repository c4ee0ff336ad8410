#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "script/script_tables.h"

namespace tavilkora::charts {

// One cell of a chart: the spellings that give the same glyphs, and the glyph codes shown
// beside them (one group, or for a vowel two: standing alone and as a sign on a consonant).
struct ChartEntry {
    std::vector<std::string> typed;
    std::vector<std::string> glyphs;
};

struct Chart {
    std::vector<ChartEntry> entries;
    // Spellings that the engine could not convert cleanly (an unmatched-vowel message); a chart
    // that shows them would teach something that does not work.
    std::vector<std::string> problems;
};

// What each glyph code stands for in Unicode (from the font's manifest), used only to put the
// entries into alphabet order; without it the table's order stands.
using CodeTexts = std::array<std::string, 256>;

// Runs one typed spelling through the engine, as a word. Messages the engine would show are
// added to `messages`.
std::string convertTyped(const ScriptTables& tables, std::string_view typed,
                         std::vector<std::string>* messages = nullptr);

// The consonant the vowel chart writes its signs on: "k" when the table has it, otherwise the
// first consonant unit's key.
std::string sampleConsonant(const ScriptTables& tables);

// Every consonant unit, typed with the vowel "a".
Chart consonantChart(const ScriptTables& tables, const CodeTexts* texts = nullptr);

// Every vowel unit that begins with a vowel letter: alone, and as a sign on the sample
// consonant.
Chart vowelChart(const ScriptTables& tables, const CodeTexts* texts = nullptr);

// Everything else one types: the full stop and the character map (digits, punctuation), the
// escapes, the special syllables, and how an r before or after a consonant is written.
Chart specialChart(const ScriptTables& tables);

}  // namespace tavilkora::charts
