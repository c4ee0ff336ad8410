// The look-ups that every load derives from the tables, so that the scanner classifies a
// character and the grouped search finds its first group head without walking the tables.
#include "script/script_tables.h"

namespace tavilkora {

namespace {

// The first group head that the grouped search visits whose key begins with f; a group step
// that does not move forward steps to the next record, so the walk always ends.
template <typename Entry, std::size_t N>
short firstGroupHead(const std::array<Entry, N>& table, int count, char f) {
    for (int r = 1; r <= count;) {
        const std::string& key = table[r - 1].key;
        if (!key.empty() && key.front() == f) return static_cast<short>(r);
        int next = table[r - 1].nextGroup;
        r = next > r ? next : r + 1;
    }
    return 0;
}

}  // namespace

void indexScriptTables(ScriptTables& t) {
    for (int b = 0; b < 256; ++b) {
        const char c = static_cast<char>(b);
        auto in = [&](int slot) { return t.classStrings[slot].find(c) != std::string::npos; };
        CharClass cls = CharClass::Other;
        if (in(kConsonantLetters))
            cls = CharClass::ConsonantLetter;
        else if (in(kVowelLetters))
            cls = CharClass::VowelLetter;
        else if (in(kMapKeys))
            cls = CharClass::Mapped;
        else if (c == '^')
            cls = CharClass::Closer;
        else if (c == '&')
            cls = CharClass::EscapeStart;
        const auto i = static_cast<std::size_t>(b);
        t.charClasses[i] = cls;
        t.consonantGroupHeads[i] = firstGroupHead(t.consonants, t.consonantCount, c);
        t.vowelGroupHeads[i] = firstGroupHead(t.vowels, t.vowelCount, c);
    }
}

}  // namespace tavilkora
