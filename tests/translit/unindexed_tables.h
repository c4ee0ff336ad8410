#pragma once

#include "script/script_tables.h"

namespace tavilkora::testing {

// `tables` with its by-first-byte indexes undone: every byte's group holds all the records, in
// the order a plain walk over them takes. Searching these is the straightforward search that the
// indexes must give the same results as.
inline ScriptTables unindexed(const ScriptTables& tables) {
    ScriptTables plain = tables;
    auto everything = [](std::vector<int> records) {
        RecordsByFirstByte index;
        for (std::size_t b = 0; b < 256; ++b) {
            index.start[b] = static_cast<std::uint32_t>(index.records.size());
            index.records.insert(index.records.end(), records.begin(), records.end());
        }
        index.start[256] = static_cast<std::uint32_t>(index.records.size());
        return index;
    };
    std::vector<int> specials;
    for (int r = 1; r <= tables.specialCount; ++r) specials.push_back(r);
    plain.specialsFrom = everything(specials);
    plain.wholeConsonantsFrom = everything(tables.wholeConsonants);
    plain.wholeVowelsFrom = everything(tables.wholeVowels);
    return plain;
}

}  // namespace tavilkora::testing
