#include "translit/transliterate.h"

#include <vector>

namespace tavilkora {

namespace {

bool contains(const std::string& set, char c) { return set.find(c) != std::string::npos; }

// The grouped search shared by the consonant and vowel tables: visit group heads only, then take
// the first key of the matching group that starts the text.
template <typename Entry, std::size_t N>
int groupedSearch(const std::array<Entry, N>& table, int count, std::string_view text) {
    if (text.empty()) return 0;
    const char f = text.front();
    auto startsWithF = [&](int r) {
        const std::string& key = table[r - 1].key;
        return !key.empty() && key.front() == f;
    };
    int r = 1;
    while (r <= count && !startsWithF(r)) {
        // A group step that does not move forward would loop for ever: step to the next record.
        int next = table[r - 1].nextGroup;
        r = next > r ? next : r + 1;
    }
    for (; r <= count && startsWithF(r); ++r) {
        if (text.starts_with(table[r - 1].key)) return r;
    }
    return 0;
}

}  // namespace

int classifyChar(const ScriptTables& tables, char& c) {
    if (contains("KCJZPFBMYVHW", c)) c = static_cast<char>(c - 'A' + 'a');
    if (c == 'w') c = 'v';
    if (contains(tables.classString(kConsonantLetters), c)) return kConsonantLetter;
    if (contains(tables.classString(kVowelLetters), c)) return kVowelLetter;
    if (contains(tables.classString(kMapKeys), c)) return kMapped;
    if (c == '^') return kCloser;
    if (c == '&') return kEscapeStart;
    return kOther;
}

int findEscape(const ScriptTables& tables, std::string_view text) {
    for (int n = 1; n <= tables.esccount; ++n) {
        if (tables.escape(n).key == text) return n;
    }
    return -1;
}

void appendEscape(TranslitEnv& env, std::string_view text) {
    int n = findEscape(env.tables, text);
    if (n > 0) env.convertedWord += env.tables.escape(n).value;
}

void emitOther(TranslitEnv& env, char c) {
    if (c == '.') {
        env.convertedWord += env.tables.periodCode;
        return;
    }
    const std::string& keys = env.tables.classString(kMapKeys);
    const std::string& codes = env.tables.classString(kMapCodes);
    std::size_t p = keys.find(c);
    // A malformed map can have fewer codes than keys; such a key writes nothing.
    if (p != std::string::npos && p < codes.size()) env.convertedWord += codes[p];
}

int matchConso(const ScriptTables& tables, std::string_view text) {
    return groupedSearch(tables.consTable, tables.conscount, text);
}

int matchVowel(const ScriptTables& tables, std::string_view text) {
    return groupedSearch(tables.vowelTable, tables.vowelCcount, text);
}

std::string unmatchedVowelMessage(std::string_view vowelText, std::string_view inputText,
                                  std::int64_t readPos) {
    std::size_t start = readPos > 10 ? static_cast<std::size_t>(readPos - 11) : 0;
    std::string_view context = start < inputText.size() ? inputText.substr(start, 20) : "";
    std::string text = "string ";
    text += vowelText;
    text += "   ";
    text += context;
    text += " not found";
    return text;
}

void composeSyllable(TranslitEnv& env, std::string consText, std::string vowelText) {
    const ScriptTables& t = env.tables;
    bool afterConsonant = true;
    std::string out;

    if (consText.empty()) {
        afterConsonant = false;
    } else {
        bool special = false;
        const std::string joined = consText + vowelText;
        for (int r = 1; r <= t.spCount; ++r) {
            const SpecialEntry& e = t.special(r);
            // An empty key would match every syllable; the loader warns about it and it never
            // matches here.
            if (e.key.empty() || !joined.starts_with(e.key)) continue;
            out = e.codes;
            consText.clear();
            auto drop = static_cast<std::size_t>(e.keyLength - 1);
            vowelText = drop < vowelText.size() ? vowelText.substr(drop) : std::string();
            if (vowelText.empty()) {
                env.convertedWord += out;
                return;
            }
            afterConsonant = false;
            special = true;
            break;
        }

        if (!special) {
            // The cluster's units; no fixed limit, so a long run of consonants keeps all of them.
            std::vector<int> consUnits;
            std::string_view rest = consText;
            while (!rest.empty()) {
                int k = matchConso(t, rest);
                if (k > 0) {
                    consUnits.push_back(k);
                    rest.remove_prefix(static_cast<std::size_t>(t.consonant(k).keyLength));
                } else {
                    rest.remove_prefix(1);
                }
            }
            if (consUnits.size() > 1 && t.consonant(consUnits.front()).key == "r") {
                consUnits.erase(consUnits.begin());
                vowelText.insert(0, "r");
            }
            for (std::size_t s = 0; s < consUnits.size(); ++s) {
                const ConsonantEntry& e = t.consonant(consUnits[s]);
                out += s + 1 == consUnits.size() ? e.fullForm : e.halfForm;
            }
        }
    }

    std::string_view rest = vowelText;
    while (!rest.empty()) {
        int m = matchVowel(t, rest);
        if (m > 0) {
            const VowelEntry& e = t.vowel(m);
            if (afterConsonant) {
                const std::string& sign = e.signForm;
                switch (e.placement) {
                    case 0:
                        out += sign;
                        break;
                    case 1:
                        out.insert(0, sign);
                        break;
                    case 2:
                        if (!sign.empty()) out = sign.front() + out + sign.substr(1);
                        break;
                    default:
                        break;
                }
            } else {
                out += e.independentForm;
            }
            afterConsonant = false;
            rest.remove_prefix(static_cast<std::size_t>(e.keyLength));
        } else {
            if (env.messages)
                env.messages->showMessage(unmatchedVowelMessage(rest, env.inputText, env.readPos));
            rest.remove_prefix(1);
        }
    }
    env.convertedWord += out;
}

void transliterateWord(TranslitEnv& env, std::string_view word) {
    enum { kStart = 0, kConsonant = 1, kVowel = 2 } state = kStart;
    std::string consText;
    std::string vowelText;
    auto compose = [&] {
        composeSyllable(env, consText, vowelText);
        consText.clear();
        vowelText.clear();
    };

    const std::size_t length = word.size();
    for (std::size_t i = 0; i < length; ++i) {
        char c = word[i];
        int cls = classifyChar(env.tables, c);

        std::size_t semicolon = std::string_view::npos;
        if (cls == kEscapeStart) {
            semicolon = word.find(';', i);
            // An "&" that no ";" closes is an ordinary character, written through the map.
            if (semicolon == std::string_view::npos) cls = kOther;
        }

        if (cls == kEscapeStart) {
            std::string_view text = word.substr(i, semicolon - i + 1);
            i = semicolon;
            if (state == kVowel) {
                appendEscape(env, text);
                state = kStart;
                continue;
            }
            int n = findEscape(env.tables, text);
            const EscapeEntry* e = n > 0 ? &env.tables.escape(n) : nullptr;
            // An escape without a record writes nothing, as after a vowel.
            int kind = e ? e->kind : 0;
            if (kind == 1) {
                consText += e->value;
                state = kConsonant;
            } else if (kind == 2) {
                vowelText += e->value;
                state = kVowel;
            } else {
                if (e) env.convertedWord += e->value;
                state = kStart;
            }
            continue;
        }

        switch (state) {
            case kStart:
                if (cls == kConsonantLetter) {
                    consText += c;
                    state = kConsonant;
                } else if (cls == kVowelLetter) {
                    vowelText += c;
                    state = kVowel;
                } else {
                    emitOther(env, c);
                }
                break;
            case kConsonant:
                if (cls == kConsonantLetter) {
                    consText += c;
                    if (i + 1 == length) {
                        vowelText += 'a';
                        compose();
                        return;
                    }
                } else if (cls == kVowelLetter) {
                    vowelText += c;
                    state = kVowel;
                } else {
                    vowelText += 'a';
                    compose();
                    emitOther(env, c);
                    state = kStart;
                }
                break;
            case kVowel:
                if (cls == kConsonantLetter) {
                    compose();
                    consText += c;
                    state = kConsonant;
                } else if (cls == kVowelLetter) {
                    vowelText += c;
                } else if (cls == kCloser) {
                    vowelText += c;
                    compose();
                    state = kStart;
                } else {
                    compose();
                    emitOther(env, c);
                    state = kStart;
                }
                break;
        }
    }
    if (!consText.empty() || !vowelText.empty()) compose();
}

}  // namespace tavilkora
