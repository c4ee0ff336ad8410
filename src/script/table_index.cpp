// The look-ups that every load derives from the tables, so that the scanner classifies a
// character and the grouped search finds its first group head without walking the tables.
#include <algorithm>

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

// Whether a key holds a join character that is not one of `own` letters: the scanner would split
// such a key, so under a join line it is read whole. A key of one character never is: the
// scanner's class of that character already decides it ("^" stays the closer).
bool readWhole(const std::string& key, const std::string& own, const std::string& join) {
    if (key.size() < 2) return false;
    for (char c : key)
        if (join.find(c) != std::string::npos && own.find(c) == std::string::npos) return true;
    return false;
}

template <typename Entry, std::size_t N>
std::vector<int> wholeKeys(const std::array<Entry, N>& table, int count, const std::string& own,
                           const std::string& join, bool vowels) {
    std::vector<int> records;
    for (int r = 1; r <= count; ++r) {
        const std::string& key = table[r - 1].key;
        // Vowel keys starting with r are the r-forms that composition makes of a cluster's
        // leading r; typed, that r is a consonant.
        if (vowels && key.starts_with('r')) continue;
        if (readWhole(key, own, join)) records.push_back(r);
    }
    // Longest first, so that the first match is the longest; file order among equals.
    std::stable_sort(records.begin(), records.end(), [&](int a, int b) {
        return table[a - 1].key.size() > table[b - 1].key.size();
    });
    return records;
}

// Groups `records` by the first byte of their keys, keeping their order within each byte.
template <typename KeyOf>
RecordsByFirstByte byFirstByte(const std::vector<int>& records, KeyOf keyOf) {
    RecordsByFirstByte index;
    std::array<std::uint32_t, 256> counts{};
    for (int r : records) ++counts[static_cast<unsigned char>(keyOf(r).front())];
    for (std::size_t b = 0; b < 256; ++b) index.start[b + 1] = index.start[b] + counts[b];
    index.records.resize(records.size());
    std::array<std::uint32_t, 256> next{};
    std::copy(index.start.begin(), index.start.end() - 1, next.begin());
    for (int r : records) index.records[next[static_cast<unsigned char>(keyOf(r).front())]++] = r;
    return index;
}

}  // namespace

void indexScriptTables(ScriptTables& t) {
    for (int b = 0; b < 256; ++b) {
        const char c = static_cast<char>(b);
        char f = defaultFold(c);
        if (t.foldDeclared) {
            f = c;
            if (t.foldLetters.find(c) != std::string::npos)
                f = (c == 'W' || c == 'w') ? 'v' : static_cast<char>(c - 'A' + 'a');
        }
        t.foldTo[static_cast<std::size_t>(b)] = f;
    }
    t.wholeConsonants.clear();
    t.wholeVowels.clear();
    t.wholeKeysFrom.fill(false);
    t.inWholeKeys.fill(false);
    if (t.joinDeclared) {
        t.wholeConsonants = wholeKeys(t.consonants, t.consonantCount,
                                      t.classStrings[kConsonantLetters], t.joinChars, false);
        t.wholeVowels =
            wholeKeys(t.vowels, t.vowelCount, t.classStrings[kVowelLetters], t.joinChars, true);
        for (int r : t.wholeConsonants)
            t.wholeKeysFrom[static_cast<unsigned char>(t.consonant(r).key.front())] = true;
        for (int r : t.wholeVowels)
            t.wholeKeysFrom[static_cast<unsigned char>(t.vowel(r).key.front())] = true;
        const auto markJoins = [&](const std::string& key) {
            for (char c : key)
                if (t.joinChars.find(c) != std::string::npos)
                    t.inWholeKeys[static_cast<unsigned char>(c)] = true;
        };
        for (int r : t.wholeConsonants) markJoins(t.consonant(r).key);
        for (int r : t.wholeVowels) markJoins(t.vowel(r).key);
    }
    const auto consonantKey = [&](int r) -> const std::string& { return t.consonant(r).key; };
    const auto vowelKey = [&](int r) -> const std::string& { return t.vowel(r).key; };
    const auto specialKey = [&](int r) -> const std::string& { return t.special(r).key; };
    t.wholeConsonantsFrom = byFirstByte(t.wholeConsonants, consonantKey);
    t.wholeVowelsFrom = byFirstByte(t.wholeVowels, vowelKey);
    std::vector<int> specials;
    for (int r = 1; r <= t.specialCount; ++r)
        if (!t.special(r).key.empty()) specials.push_back(r);
    t.specialsFrom = byFirstByte(specials, specialKey);

    for (int r = 1; r <= t.consonantCount; ++r)
        t.consonantKeyBytes[static_cast<std::size_t>(r - 1)] =
            ScriptTables::firstBytes(t.consonant(r).key);
    for (int r = 1; r <= t.vowelCount; ++r)
        t.vowelKeyBytes[static_cast<std::size_t>(r - 1)] = ScriptTables::firstBytes(t.vowel(r).key);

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
