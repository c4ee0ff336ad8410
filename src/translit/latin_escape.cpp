#include "translit/latin_escape.h"

#include "translit/transliterate.h"

namespace tavilkora {

namespace {

inline bool latinLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// Whether the whole key `key`, which holds a backslash, is typed so that one of its backslashes
// stands at `at` of `word` (keys are compared with the word as the scanner folds it).
bool keyCovers(const ScriptTables& tables, std::string_view key, std::string_view word,
               std::size_t at) {
    for (std::size_t offset = key.find('\\'); offset != std::string_view::npos;
         offset = key.find('\\', offset + 1)) {
        if (offset > at || at - offset + key.size() > word.size()) continue;
        const std::size_t start = at - offset;
        bool same = true;
        for (std::size_t i = 0; i < key.size() && same; ++i) {
            char c = word[start + i];
            classifyChar(tables, c);
            same = c == key[i];
        }
        if (same) return true;
    }
    return false;
}

}  // namespace

bool holdsBackslash(std::string_view word) {
    for (char c : word)
        if (c == '\\') return true;
    return false;
}

bool escapesLetter(const ScriptTables& tables, std::string_view word, std::size_t at) {
    if (at + 1 >= word.size() || word[at] != '\\' || !latinLetter(word[at + 1])) return false;
    // A table that makes the backslash one of its letters reads it in its keys.
    const CharClass cls = tables.charClasses[static_cast<unsigned char>('\\')];
    if (cls == CharClass::ConsonantLetter || cls == CharClass::VowelLetter) return false;
    // Otherwise only keys read whole can hold one: the scanner reads no other key across it.
    if (!tables.joinDeclared || !tables.inWholeKeys[static_cast<unsigned char>('\\')]) return true;
    for (int r : tables.wholeVowels)
        if (keyCovers(tables, tables.vowel(r).key, word, at)) return false;
    for (int r : tables.wholeConsonants)
        if (keyCovers(tables, tables.consonant(r).key, word, at)) return false;
    return true;
}

void splitLatinEscapes(const ScriptTables& tables, std::string_view word,
                       std::vector<EscapedPiece>& pieces) {
    pieces.clear();
    std::size_t from = 0;
    for (std::size_t at = 0; at < word.size(); ++at) {
        if (word[at] != '\\' || !escapesLetter(tables, word, at)) continue;
        if (at > from) pieces.push_back({word.substr(from, at - from), false});
        pieces.push_back({word.substr(at + 1, 1), true});
        from = at + 2;
        ++at;
    }
    if (from < word.size() || pieces.empty()) pieces.push_back({word.substr(from), false});
}

}  // namespace tavilkora
