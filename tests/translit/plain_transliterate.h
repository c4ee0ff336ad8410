// The straightforward word conversion that the fast one in src/translit must match byte for
// byte: syllable texts built as strings, every special record and every key read whole walked in
// file order, no look-up by first byte. Tests and the fuzz target compare the two.
#pragma once

#include <array>
#include <cctype>
#include <string>
#include <string_view>
#include <vector>

#include "translit/transliterate.h"

namespace tavilkora::testing {

namespace plain {

// The width a table gives a sign before `cluster`, found by walking every width entry.
inline char sizedSign(const ScriptTables& t, char sign, std::string_view cluster) {
    for (const auto& [key, variant] : t.signWidths)
        if (!key.empty() && key[0] == sign && std::string_view(key).substr(1) == cluster)
            return variant;
    return sign;
}

// What a table writes after `cluster` beside the sized sign before it, walking every entry.
inline std::string signTrail(const ScriptTables& t, char sign, std::string_view cluster) {
    for (const auto& [key, trail] : t.signTrails)
        if (!key.empty() && key[0] == sign && std::string_view(key).substr(1) == cluster)
            return trail;
    return "";
}

inline bool startsJoined(std::string_view cons, std::string_view vowel, std::string_view key) {
    return (std::string(cons) + std::string(vowel)).starts_with(key);
}

// The record of the longest whole key (see ScriptTables) typed at word[i]: a consonant record
// as a positive number, a vowel record as a negative one, 0 for none. A consonant key wins
// after a vowel too (maa~nu is maa + ~n).
inline int wholeKeyAt(const ScriptTables& t, std::string_view word, std::size_t i) {
    auto typed = [&](const std::string& key) {
        if (key.size() > word.size() - i) return false;
        for (std::size_t k = 0; k < key.size(); ++k) {
            char c = word[i + k];
            classifyChar(t, c);
            if (c != key[k]) return false;
        }
        return true;
    };
    // Only keys that start with the typed (folded) character can be typed there.
    char first = word[i];
    classifyChar(t, first);
    std::size_t best = 0;
    int found = 0;
    for (int r : t.wholeConsonants) {
        const std::string& key = t.consonant(r).key;
        if (key.size() > best && typed(key)) {
            best = key.size();
            found = r;
            break;  // longest first
        }
    }
    for (int r : t.wholeVowels) {
        const std::string& key = t.vowel(r).key;
        if (key.size() <= best) break;
        if (typed(key)) {
            found = -r;
            break;
        }
    }
    return found;
}

// The grouped search walked from the first record: over group heads to the first whose key
// starts as the text does, then down that group to the first key that starts the text.
template <typename Entry, std::size_t N>
int groupedSearch(const std::array<Entry, N>& table, int count, std::string_view text) {
    if (text.empty()) return 0;
    const char f = text.front();
    int r = 1;
    while (r <= count && (table[r - 1].key.empty() || table[r - 1].key.front() != f)) {
        const int next = table[r - 1].nextGroup;
        r = next > r ? next : r + 1;
    }
    for (; r >= 1 && r <= count; ++r) {
        const std::string& key = table[r - 1].key;
        if (key.empty() || key.front() != f) break;
        if (text.starts_with(key)) return r;
    }
    return 0;
}

inline int findConsonant(const ScriptTables& t, std::string_view text) {
    return groupedSearch(t.consonants, t.consonantCount, text);
}

inline int findVowel(const ScriptTables& t, std::string_view text) {
    return groupedSearch(t.vowels, t.vowelCount, text);
}

}  // namespace plain

using plain::startsJoined;
using plain::wholeKeyAt;

inline void plainComposeSyllable(TranslitEnv& env, std::string_view consonantText,
                                 std::string_view vowelText) {
    const ScriptTables& t = env.tables;
    // The syllable is built in place at the end of convertedWord: `base` is where it starts, so a
    // sign placed before the consonants is inserted there.
    std::string& out = env.convertedWord;
    const std::size_t base = out.size();
    bool afterConsonant = true;
    std::string vowelWithR;  // the vowel text with a cluster's leading "r" moved in front
    std::size_t clusterEnd = std::string::npos;  // where the cluster's codes end
    // What writes nothing is recorded at its place in the word: the syllable's text is its
    // consonant text, then its vowel text, from env.syllableAt on.
    const std::string syllable = std::string(consonantText) + std::string(vowelText);
    long vowelAt = static_cast<long>(consonantText.size());
    bool recorded = false;
    auto unwritten = [&](long offset, char seen, UnwrittenReason reason) {
        recorded = true;
        if (env.unwritten == nullptr) return;
        std::size_t at = env.syllableAt + static_cast<std::size_t>(offset < 0 ? 0 : offset);
        if (!env.word.empty() && at >= env.word.size()) at = env.word.size() - 1;
        std::string text(1, seen);
        if (at < env.word.size()) {
            char typed = env.word[at];
            classifyChar(t, typed);
            if (typed == seen) text = std::string(1, env.word[at]);
        }
        env.unwritten->add(text, reason, env.line, env.column + static_cast<std::int64_t>(at));
    };

    if (consonantText.empty()) {
        afterConsonant = false;
    } else {
        bool special = false;
        // Only records whose key starts as the consonant text does can match; an empty key
        // would match every syllable (the loader warns about it), and it never matches here.
        for (int r = 1; r <= t.specialCount; ++r) {
            const SpecialEntry& e = t.special(r);
            if (e.key.empty() || !startsJoined(consonantText, vowelText, e.key)) continue;
            out += e.codes;
            // The key covers the consonant text and this much of the vowel text.
            const auto keySize = static_cast<std::size_t>(e.keyLength);
            const std::size_t drop =
                keySize > consonantText.size() ? keySize - consonantText.size() : 0;
            vowelText = drop < vowelText.size() ? vowelText.substr(drop) : std::string_view();
            vowelAt += static_cast<long>(drop);
            if (vowelText.empty()) {
                if (out.size() == base) unwritten(0, syllable[0], UnwrittenReason::NoCodes);
                return;
            }
            afterConsonant = false;
            special = true;
            break;
        }

        if (!special) {
            // The cluster's units; no fixed limit, so a long run of consonants keeps all of them.
            std::array<int, 8> inlineUnits{};
            std::vector<int> moreUnits;
            std::size_t n = 0;
            auto unit = [&](std::size_t s) {
                return s < inlineUnits.size() ? inlineUnits[s] : moreUnits[s - inlineUnits.size()];
            };
            // Which characters start no unit, and which units there are, in text order; a
            // character that is no letter or digit between two units separates them.
            std::vector<std::size_t> skipped;
            std::vector<std::size_t> unitStarts;
            std::string_view rest = consonantText;
            while (!rest.empty()) {
                int k = plain::findConsonant(t, rest);
                // An aspirate is read whole: lp + h gives way to l + ph.
                if (k > 0) {
                    const std::string& key = t.consonant(k).key;
                    if (key.size() >= 2 && rest.size() > key.size() && rest[key.size()] == 'h') {
                        const std::string aspirate{key.back(), 'h'};
                        const int a = plain::findConsonant(t, aspirate);
                        const int shorter = plain::findConsonant(t, rest.substr(0, key.size() - 1));
                        if (a > 0 && t.consonant(a).key == aspirate && shorter > 0) k = shorter;
                    }
                }
                if (k > 0) {
                    if (n < inlineUnits.size())
                        inlineUnits[n] = k;
                    else
                        moreUnits.push_back(k);
                    ++n;
                    unitStarts.push_back(consonantText.size() - rest.size());
                    rest.remove_prefix(static_cast<std::size_t>(t.consonant(k).keyLength));
                } else {
                    skipped.push_back(consonantText.size() - rest.size());
                    rest.remove_prefix(1);
                }
            }
            // Letters, and what stands before every unit, first; then separators after the last
            // unit.
            for (int pass = 0; pass < 2; ++pass) {
                for (std::size_t at : skipped) {
                    const char c = consonantText[at];
                    const bool letter = std::isalnum(static_cast<unsigned char>(c)) != 0;
                    const bool before = !unitStarts.empty() && unitStarts.front() < at;
                    const bool after = !unitStarts.empty() && unitStarts.back() > at;
                    if (pass == 0 ? letter || !before : !letter && before && !after)
                        unwritten(static_cast<long>(at), c, UnwrittenReason::NoKey);
                }
            }
            std::size_t first = 0;
            if (n > 1 && t.consonant(unit(0)).key == "r") {
                first = 1;
                vowelWithR.reserve(vowelText.size() + 1);
                vowelWithR += 'r';
                vowelWithR += vowelText;
                vowelText = vowelWithR;
                vowelAt -= 1;
            }
            for (std::size_t s = first; s < n; ++s) {
                const ConsonantEntry& e = t.consonant(unit(s));
                const std::string& form = s + 1 == n ? e.fullForm : e.halfForm;
                if (form.empty())
                    unwritten(static_cast<long>(unitStarts[s]), e.key.front(),
                              UnwrittenReason::NoCodes);
                out += form;
            }
            clusterEnd = out.size();
        }
    }

    while (!vowelText.empty()) {
        int m = plain::findVowel(t, vowelText);
        if (m > 0) {
            const VowelEntry& e = t.vowel(m);
            if (afterConsonant) {
                const std::string& sign = e.signForm;
                switch (e.placement) {
                    case SignPlacement::After: {
                        std::string sized = sign;
                        if (!sized.empty())
                            sized[0] =
                                plain::sizedSign(t, sized[0], std::string_view(out).substr(base));
                        out += sized;
                        break;
                    }
                    case SignPlacement::Before: {
                        std::string sized = sign;
                        std::string trail;
                        if (!sized.empty()) {
                            const std::string cluster = out.substr(base);
                            sized[0] = plain::sizedSign(t, sized[0], cluster);
                            trail = plain::signTrail(t, sign[0], cluster);
                        }
                        out.insert(base, sized);
                        out += trail;
                        break;
                    }
                    case SignPlacement::Split:
                        if (!sign.empty()) {
                            const char front = plain::sizedSign(t, sign.front(),
                                                                std::string_view(out).substr(base));
                            out += std::string_view(sign).substr(1);
                            out.insert(out.begin() + static_cast<std::ptrdiff_t>(base), front);
                        }
                        break;
                    case SignPlacement::NotWritten:
                        break;
                }
            } else {
                // A mark right after the cluster's codes is placed over the cluster.
                std::string placed = e.independentForm;
                if (out.size() == clusterEnd && clusterEnd > base && !placed.empty())
                    placed[0] = plain::sizedSign(t, placed[0], out.substr(base));
                out += placed;
            }
            afterConsonant = false;
            vowelText.remove_prefix(static_cast<std::size_t>(e.keyLength));
            vowelAt += e.keyLength;
        } else {
            if (env.messages)
                env.messages->showMessage(
                    unmatchedVowelMessage(vowelText, env.inputText, env.readPos));
            unwritten(vowelAt, vowelText.front(),
                      env.messages ? UnwrittenReason::UnmatchedVowel : UnwrittenReason::NoKey);
            vowelText.remove_prefix(1);
            ++vowelAt;
        }
    }
    if (out.size() == base && !recorded && !syllable.empty())
        unwritten(0, syllable[0], UnwrittenReason::NoCodes);
}

inline void plainTransliterateWord(TranslitEnv& env, std::string_view word) {
    // What the scanner is gathering: nothing yet, consonant text, or vowel text.
    enum class Gathering { Nothing, Consonants, Vowels } state = Gathering::Nothing;
    std::string consonantText;
    std::string vowelText;
    env.word = word;
    std::size_t syllableAt = 0;
    auto startsAt = [&](std::size_t i) {
        if (consonantText.empty() && vowelText.empty()) syllableAt = i;
    };
    auto compose = [&] {
        env.syllableAt = syllableAt;
        plainComposeSyllable(env, consonantText, vowelText);
        consonantText.clear();
        vowelText.clear();
    };

    // Characters that write nothing are recorded with where they stand.
    auto unwritten = [&](std::string_view text, UnwrittenReason reason, std::size_t at) {
        if (env.unwritten != nullptr)
            env.unwritten->add(text, reason, env.line, env.column + static_cast<std::int64_t>(at));
    };
    const std::size_t length = word.size();
    // A colon with no letter after it in the word is the colon, not the visarga.
    auto nonLetter = [&](char c, std::size_t at) {
        bool letterAfter = false;
        for (std::size_t k = at + 1; k < length; ++k) {
            char d = word[k];
            const CharClass next = classifyChar(env.tables, d);
            letterAfter |= next == CharClass::ConsonantLetter || next == CharClass::VowelLetter;
        }
        if (c == ':' && !letterAfter && appendEscape(env, "&colon;")) return;
        if (!appendNonLetter(env, c)) unwritten(word.substr(at, 1), UnwrittenReason::NoKey, at);
    };

    for (std::size_t i = 0; i < length; ++i) {
        char c = word[i];
        CharClass cls = classifyChar(env.tables, c);

        std::size_t semicolon = std::string_view::npos;
        if (cls == CharClass::EscapeStart) {
            semicolon = word.find(';', i);
            // An "&" that no ";" closes is an ordinary character, written through the map.
            if (semicolon == std::string_view::npos) cls = CharClass::Other;
        }

        if (cls == CharClass::EscapeStart) {
            std::string_view text = word.substr(i, semicolon - i + 1);
            const std::size_t at = i;
            i = semicolon;
            int n = findEscape(env.tables, text);
            // An escape that writes after the open syllable closes it first, as a non-letter does.
            if (n > 0 && env.tables.escape(n).kind == EscapeKind::GlyphCodesAfter) {
                if (state == Gathering::Consonants) vowelText += 'a';
                if (state != Gathering::Nothing) compose();
                env.convertedWord += env.tables.escape(n).value;
                state = Gathering::Nothing;
                continue;
            }
            if (state == Gathering::Vowels) {
                if (!appendEscape(env, text)) unwritten(text, UnwrittenReason::UnknownEscape, at);
                state = Gathering::Nothing;
                continue;
            }
            if (n <= 0) unwritten(text, UnwrittenReason::UnknownEscape, at);
            const EscapeEntry* e = n > 0 ? &env.tables.escape(n) : nullptr;
            // An escape without a record writes nothing, as after a vowel.
            const EscapeKind kind = e ? e->kind : EscapeKind::GlyphCodes;
            if (kind == EscapeKind::ConsonantText) {
                startsAt(at);
                consonantText += e->value;
                state = Gathering::Consonants;
            } else if (kind == EscapeKind::VowelText) {
                startsAt(at);
                vowelText += e->value;
                state = Gathering::Vowels;
            } else {
                if (e) env.convertedWord += e->value;
                state = Gathering::Nothing;
            }
            continue;
        }

        if (env.tables.joinDeclared && env.tables.wholeKeysFrom[static_cast<unsigned char>(c)]) {
            // A key the letter classes would split (.h, ~n, N^, L^i) is taken as it is typed.
            const int w = wholeKeyAt(env.tables, word, i);
            if (w > 0) {
                if (state == Gathering::Vowels) compose();
                const std::string& key = env.tables.consonant(w).key;
                startsAt(i);
                consonantText += key;
                i += key.size() - 1;
                state = Gathering::Consonants;
                continue;
            }
            if (w < 0) {
                const std::string& key = env.tables.vowel(-w).key;
                startsAt(i);
                vowelText += key;
                i += key.size() - 1;
                state = Gathering::Vowels;
                continue;
            }
        }

        switch (state) {
            case Gathering::Nothing:
                if (cls == CharClass::ConsonantLetter) {
                    startsAt(i);
                    consonantText += c;
                    state = Gathering::Consonants;
                } else if (cls == CharClass::VowelLetter) {
                    startsAt(i);
                    vowelText += c;
                    state = Gathering::Vowels;
                } else {
                    nonLetter(c, i);
                }
                break;
            case Gathering::Consonants:
                if (cls == CharClass::ConsonantLetter) {
                    consonantText += c;
                    if (i + 1 == length) {
                        vowelText += 'a';
                        compose();
                        return;
                    }
                } else if (cls == CharClass::VowelLetter) {
                    vowelText += c;
                    state = Gathering::Vowels;
                } else {
                    vowelText += 'a';
                    compose();
                    nonLetter(c, i);
                    state = Gathering::Nothing;
                }
                break;
            case Gathering::Vowels:
                if (cls == CharClass::ConsonantLetter) {
                    compose();
                    startsAt(i);
                    consonantText += c;
                    state = Gathering::Consonants;
                } else if (cls == CharClass::VowelLetter) {
                    vowelText += c;
                } else if (cls == CharClass::Closer) {
                    vowelText += c;
                    compose();
                    state = Gathering::Nothing;
                } else {
                    compose();
                    if (c != '_') nonLetter(c, i);  // after a vowel "_" only separates
                    state = Gathering::Nothing;
                }
                break;
        }
    }
    if (!consonantText.empty() || !vowelText.empty()) compose();
}

}  // namespace tavilkora::testing
