#include "translit/transliterate.h"

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

namespace tavilkora {

namespace {

// Keys are a few characters long: a plain loop beats a library call per comparison.
inline bool hasPrefix(std::string_view text, std::string_view key) {
    if (key.size() > text.size()) return false;
    for (std::size_t i = 0; i < key.size(); ++i)
        if (text[i] != key[i]) return false;
    return true;
}

// The grouped search shared by the consonant and vowel tables: the group head comes from the
// loader's index (the walk over group heads is done once per table and character), then the
// first key of that group that starts the text wins. Keys of up to eight bytes are compared as
// numbers (`keyBytes`), longer ones byte by byte.
template <typename Entry, std::size_t N>
int groupedSearch(const std::array<Entry, N>& table, const std::array<std::uint64_t, N>& keyBytes,
                  int count, const std::array<short, 256>& heads, std::string_view text) {
    if (text.empty()) return 0;
    const char f = text.front();
    const std::uint64_t textBytes = ScriptTables::firstBytes(text);
    for (int r = heads[static_cast<unsigned char>(f)]; r >= 1 && r <= count; ++r) {
        const auto at = static_cast<std::size_t>(r - 1);
        const std::size_t size = table[at].key.size();
        const std::uint64_t key = keyBytes[at];
        if (size == 0 || static_cast<char>(key & 0xFF) != f) break;
        if (size > text.size()) continue;
        if (size <= 8) {
            const std::uint64_t mask =
                size == 8 ? ~std::uint64_t{0} : (std::uint64_t{1} << (8 * size)) - 1;
            if (((textBytes ^ key) & mask) == 0) return r;
        } else if (hasPrefix(text, table[at].key)) {
            return r;
        }
    }
    return 0;
}

// Whether consonant text followed by vowel text begins with `key`, without joining them.
bool startsJoined(std::string_view cons, std::string_view vowel, std::string_view key) {
    if (key.size() > cons.size() + vowel.size()) return false;
    if (key.size() <= cons.size()) return hasPrefix(cons, key);
    return hasPrefix(key, cons) && hasPrefix(vowel, key.substr(cons.size()));
}

}  // namespace

CharClass classifyChar(const ScriptTables& tables, char& c) {
    c = tables.foldDeclared ? tables.foldTo[static_cast<unsigned char>(c)] : defaultFold(c);
    return tables.charClasses[static_cast<unsigned char>(c)];
}

namespace {

// The record of the longest whole key (see ScriptTables) typed at folded[i], `folded` being the
// word with every byte folded: a consonant record as a positive number, a vowel record as a
// negative one, 0 for none. A consonant key wins after a vowel too, as ITRANS reads it
// (prasa~Nga is the letter nga; the anusvara before n is typed M or ~^).
int wholeKeyAt(const ScriptTables& t, std::string_view folded, std::size_t i) {
    const std::string_view rest = folded.substr(i);
    // Only keys that start with the typed character can be typed there.
    const char first = rest.front();
    std::size_t best = 0;
    int found = 0;
    for (int r : t.wholeConsonantsFrom.from(first)) {
        const std::string& key = t.consonant(r).key;
        if (key.size() > best && hasPrefix(rest, key)) {
            best = key.size();
            found = r;
            break;  // longest first
        }
    }
    for (int r : t.wholeVowelsFrom.from(first)) {
        const std::string& key = t.vowel(r).key;
        if (key.size() <= best) break;
        if (hasPrefix(rest, key)) {
            found = -r;
            break;
        }
    }
    return found;
}

}  // namespace

int findEscape(const ScriptTables& tables, std::string_view text) {
    for (int n = 1; n <= tables.escapeCount; ++n) {
        if (tables.escape(n).key == text) return n;
    }
    return -1;
}

bool appendEscape(TranslitEnv& env, std::string_view text) {
    int n = findEscape(env.tables, text);
    if (n <= 0) return false;
    env.convertedWord += env.tables.escape(n).value;
    return true;
}

bool appendNonLetter(TranslitEnv& env, char c) {
    if (c == '.') {
        env.convertedWord += env.tables.periodCode;
        return true;
    }
    const std::string& keys = env.tables.classString(kMapKeys);
    const std::string& codes = env.tables.classString(kMapCodes);
    std::size_t p = keys.find(c);
    // A malformed map can have fewer codes than keys; such a key writes nothing.
    if (p == std::string::npos || p >= codes.size()) return false;
    env.convertedWord += codes[p];
    return true;
}

int findConsonant(const ScriptTables& tables, std::string_view text) {
    return groupedSearch(tables.consonants, tables.consonantKeyBytes, tables.consonantCount,
                         tables.consonantGroupHeads, text);
}

int findVowel(const ScriptTables& tables, std::string_view text) {
    return groupedSearch(tables.vowels, tables.vowelKeyBytes, tables.vowelCount,
                         tables.vowelGroupHeads, text);
}

std::string unmatchedVowelMessage(std::string_view vowelText, std::string_view inputText,
                                  std::int64_t readPos) {
    std::size_t start = readPos > 10 ? static_cast<std::size_t>(readPos - 11) : 0;
    std::string_view context = start < inputText.size() ? inputText.substr(start, 20) : "";
    std::string text = "string ";
    if (vowelText.size() > kQuotedVowelText) {
        text += vowelText.substr(0, kQuotedVowelText);
        text += "...";
    } else {
        text += vowelText;
    }
    text += "   ";
    text += context;
    text += " not found";
    return text;
}

namespace {

// Records `seen`, the character at `offset` of the syllable's text (its consonant text, then its
// vowel text), as unwritten. It is named as typed when the word holds it there; text that came
// from an escape's value is named as it is and placed within the word.
void recordInSyllable(TranslitEnv& env, std::size_t offset, char seen, UnwrittenReason reason) {
    if (env.unwritten == nullptr) return;
    env.reported = true;
    std::size_t at = env.syllableAt + offset;
    if (!env.word.empty() && at >= env.word.size()) at = env.word.size() - 1;
    std::string_view text(&seen, 1);
    if (at < env.word.size()) {
        char typed = env.word[at];
        classifyChar(env.tables, typed);
        if (typed == seen) text = env.word.substr(at, 1);
    }
    env.unwritten->add(text, reason, env.line, env.column + static_cast<std::int64_t>(at));
}

// A sign drawn before its cluster, in the width the table gives for that cluster.
char signForCluster(const ScriptTables& t, char sign, std::string_view cluster) {
    if (t.signWidths.empty()) return sign;
    const auto it = t.signWidths.find(ScriptTables::signWidthKey(sign, cluster));
    return it == t.signWidths.end() ? sign : it->second;
}

// What the table writes after `cluster` beside the sized sign before it (empty for nothing).
std::string_view trailForCluster(const ScriptTables& t, char sign, std::string_view cluster) {
    if (t.signTrails.empty()) return {};
    const auto it = t.signTrails.find(ScriptTables::signWidthKey(sign, cluster));
    return it == t.signTrails.end() ? std::string_view() : std::string_view(it->second);
}

// Appends `codes`; when they follow the cluster's codes directly (the anusvara of ka~), the
// first takes the width (the position) the table gives it over that cluster.
void appendOverCluster(const ScriptTables& t, std::string& out, std::size_t base,
                       std::size_t clusterEnd, std::string_view codes) {
    const bool overCluster = out.size() == clusterEnd && clusterEnd > base && !codes.empty();
    out += codes;
    if (overCluster)
        out[clusterEnd] =
            signForCluster(t, codes.front(), std::string_view(out).substr(base, clusterEnd - base));
}

inline bool letterOrDigit(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

}  // namespace

void composeSyllable(TranslitEnv& env, std::string_view consonantText, std::string_view vowelText) {
    const ScriptTables& t = env.tables;
    // The syllable is built in place at the end of convertedWord: `base` is where it starts, so a
    // sign placed before the consonants is inserted there.
    std::string& out = env.convertedWord;
    const std::size_t base = out.size();
    bool afterConsonant = true;
    std::string vowelWithR;  // the vowel text with a cluster's leading "r" moved in front
    // Where the vowel text left to match stands in the syllable's text, and whether anything of
    // this syllable was recorded as unwritten.
    std::ptrdiff_t vowelAt = static_cast<std::ptrdiff_t>(consonantText.size());
    bool recorded = false;
    const auto unwritten = [&](std::ptrdiff_t offset, char seen, UnwrittenReason reason) {
        recordInSyllable(env, static_cast<std::size_t>(std::max<std::ptrdiff_t>(offset, 0)), seen,
                         reason);
        recorded = true;
    };
    const char first = !consonantText.empty() ? consonantText.front()
                                              : (!vowelText.empty() ? vowelText.front() : '\0');
    // Where the cluster's codes end, while nothing follows them yet (a vowel without a sign
    // leaves the cluster last): a mark written there sits on the cluster.
    std::size_t clusterEnd = std::string::npos;

    if (consonantText.empty()) {
        afterConsonant = false;
    } else {
        bool special = false;
        // Only records whose key starts as the consonant text does can match; an empty key
        // would match every syllable (the loader warns about it), and it never matches here.
        for (int r : t.specialsFrom.from(consonantText.front())) {
            const SpecialEntry& e = t.special(r);
            if (e.key.empty() || !startsJoined(consonantText, vowelText, e.key)) continue;
            out += e.codes;
            // The key covers the consonant text and this much of the vowel text; what follows
            // it (a danda, a sign) is read on.
            const auto keySize = static_cast<std::size_t>(e.keyLength);
            const std::size_t drop =
                keySize > consonantText.size() ? keySize - consonantText.size() : 0;
            vowelText = drop < vowelText.size() ? vowelText.substr(drop) : std::string_view();
            vowelAt += static_cast<std::ptrdiff_t>(drop);
            if (vowelText.empty()) {
                if (out.size() == base) unwritten(0, first, UnwrittenReason::NoCodes);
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
            // A character that starts no unit is recorded at once when it is a letter or digit or
            // no unit stands before it; any other separates units, unless no unit follows it.
            std::size_t afterLastUnit = 0;
            std::string_view rest = consonantText;
            while (!rest.empty()) {
                int k = findConsonant(t, rest);
                // An aspirate is read whole, as ITRANS reads it: a key of two or more letters
                // that would take the first letter of one (lp + h of lpha) gives way to the
                // shorter key before it (l + ph).
                if (k > 0) {
                    const auto size = static_cast<std::size_t>(t.consonant(k).keyLength);
                    if (size >= 2 && size < rest.size() && rest[size] == 'h') {
                        const int aspirate = findConsonant(t, rest.substr(size - 1, 2));
                        const int shorter = findConsonant(t, rest.substr(0, size - 1));
                        if (aspirate > 0 && t.consonant(aspirate).keyLength == 2 && shorter > 0)
                            k = shorter;
                    }
                }
                if (k > 0) {
                    if (n < inlineUnits.size())
                        inlineUnits[n] = k;
                    else
                        moreUnits.push_back(k);
                    ++n;
                    rest.remove_prefix(static_cast<std::size_t>(t.consonant(k).keyLength));
                    afterLastUnit = consonantText.size() - rest.size();
                } else {
                    if (n == 0 || letterOrDigit(rest.front()))
                        unwritten(static_cast<std::ptrdiff_t>(consonantText.size() - rest.size()),
                                  rest.front(), UnwrittenReason::NoKey);
                    rest.remove_prefix(1);
                }
            }
            if (n > 0) {
                for (std::size_t at = afterLastUnit; at < consonantText.size(); ++at)
                    if (!letterOrDigit(consonantText[at]))
                        unwritten(static_cast<std::ptrdiff_t>(at), consonantText[at],
                                  UnwrittenReason::NoKey);
            }
            // Where unit s starts in the consonant text, read again: only a unit whose form is
            // empty needs it.
            auto unitStart = [&](std::size_t s) {
                std::string_view again = consonantText;
                for (std::size_t found = 0; !again.empty();) {
                    const int k = findConsonant(t, again);
                    if (k > 0 && found++ == s) break;
                    again.remove_prefix(k > 0 ? static_cast<std::size_t>(t.consonant(k).keyLength)
                                              : 1);
                }
                return consonantText.size() - again.size();
            };
            std::size_t firstUnit = 0;
            // A cluster of one unit or none (consonant text the table has no key for) has no
            // leading "r" to move.
            if (n > 1 && t.consonant(unit(0)).key == "r") {
                firstUnit = 1;
                vowelWithR.reserve(vowelText.size() + 1);
                vowelWithR += 'r';
                vowelWithR += vowelText;
                vowelText = vowelWithR;
                vowelAt -= 1;
            }
            for (std::size_t s = firstUnit; s < n; ++s) {
                const ConsonantEntry& e = t.consonant(unit(s));
                const std::string& form = s + 1 == n ? e.fullForm : e.halfForm;
                if (form.empty())
                    unwritten(static_cast<std::ptrdiff_t>(unitStart(s)), e.key.front(),
                              UnwrittenReason::NoCodes);
                out += form;
            }
            clusterEnd = out.size();
        }
    }

    while (!vowelText.empty()) {
        int m = findVowel(t, vowelText);
        if (m > 0) {
            const VowelEntry& e = t.vowel(m);
            if (afterConsonant) {
                const std::string& sign = e.signForm;
                switch (e.placement) {
                    case SignPlacement::After:
                        out += sign;
                        if (!sign.empty())
                            out[out.size() - sign.size()] =
                                signForCluster(t, sign.front(),
                                               std::string_view(out).substr(
                                                   base, out.size() - sign.size() - base));
                        break;
                    case SignPlacement::Before:
                        out.insert(base, sign);
                        if (!sign.empty()) {
                            const std::string_view cluster =
                                std::string_view(out).substr(base + sign.size());
                            const std::string_view trail =
                                trailForCluster(t, sign.front(), cluster);
                            out[base] = signForCluster(t, sign.front(), cluster);
                            out += trail;
                        }
                        break;
                    case SignPlacement::Split:
                        if (!sign.empty()) {
                            const char front =
                                signForCluster(t, sign.front(), std::string_view(out).substr(base));
                            out += std::string_view(sign).substr(1);
                            out.insert(out.begin() + static_cast<std::ptrdiff_t>(base), front);
                        }
                        break;
                    case SignPlacement::NotWritten:
                        break;
                }
            } else {
                appendOverCluster(t, out, base, clusterEnd, e.independentForm);
            }
            afterConsonant = false;
            vowelText.remove_prefix(static_cast<std::size_t>(e.keyLength));
            vowelAt += e.keyLength;
        } else {
            if (env.messages) {
                env.reported = true;
                env.messages->showMessage(
                    unmatchedVowelMessage(vowelText, env.inputText, env.readPos));
            }
            unwritten(vowelAt, vowelText.front(),
                      env.messages ? UnwrittenReason::UnmatchedVowel : UnwrittenReason::NoKey);
            vowelText.remove_prefix(1);
            ++vowelAt;
        }
    }
    // A key that matched but whose records write no codes: the syllable vanishes, unless said.
    if (out.size() == base && !recorded && first != '\0')
        unwritten(0, first, UnwrittenReason::NoCodes);
}

namespace {

// Consonant or vowel text gathered for the syllable being read. Nearly always it is a stretch of
// the folded word, or a value of the tables, so it is kept as a view; only text put together
// from pieces that do not follow each other is copied.
class GatheredText {
  public:
    bool empty() const { return owned_ ? copy_.empty() : view_.empty(); }
    std::string_view text() const { return owned_ ? std::string_view(copy_) : view_; }

    // Appends `piece`: a stretch of the folded word when `fromWord`, else a value of the tables
    // or static text, which outlive the word.
    void add(std::string_view piece, bool fromWord) {
        if (!owned_) {
            if (view_.empty()) {
                view_ = piece;
                viewFromWord_ = fromWord;
                return;
            }
            if (fromWord && viewFromWord_ && view_.data() + view_.size() == piece.data()) {
                view_ = std::string_view(view_.data(), view_.size() + piece.size());
                return;
            }
            copy_.assign(view_);
            owned_ = true;
        }
        copy_ += piece;
    }

    void clear() {
        view_ = {};
        copy_.clear();
        owned_ = false;
    }

  private:
    std::string_view view_;
    bool viewFromWord_ = false;
    std::string copy_;
    bool owned_ = false;
};

constexpr std::string_view kInherentVowel = "a";

// composeSyllable through env.syllables. The key is the consonant text's length, then both
// texts; a syllable that told the user something is composed every time, as its message quotes
// the text around it.
void composeCached(TranslitEnv& env, std::string_view consonantText, std::string_view vowelText) {
    WordCache* cache = env.syllables;
    const std::size_t keySize = 1 + consonantText.size() + vowelText.size();
    if (cache == nullptr || keySize > WordCache::kEntryText) {
        composeSyllable(env, consonantText, vowelText);
        return;
    }
    // Byte loops: the texts are a few bytes, and a copy of a length known only now is a library
    // call.
    std::array<char, WordCache::kEntryText> keyBytes;
    std::size_t k = 0;
    keyBytes[k++] = static_cast<char>(consonantText.size());
    for (char c : consonantText) keyBytes[k++] = c;
    for (char c : vowelText) keyBytes[k++] = c;
    const std::string_view key(keyBytes.data(), keySize);
    if (const std::optional<std::string_view> codes = cache->find(key)) {
        env.convertedWord += *codes;
        return;
    }
    const bool reportedBefore = env.reported;
    env.reported = false;
    const std::size_t start = env.convertedWord.size();
    composeSyllable(env, consonantText, vowelText);
    if (!env.reported) cache->add(key, std::string_view(env.convertedWord).substr(start));
    env.reported = env.reported || reportedBefore;
}

// Words up to this long are folded on the stack.
constexpr std::size_t kShortWord = 128;

}  // namespace

void transliterateWord(TranslitEnv& env, std::string_view word) {
    const ScriptTables& t = env.tables;
    const std::size_t length = word.size();

    // The word as the scanner reads it: every byte folded once, up front. Syllable texts are
    // views into it.
    std::array<char, kShortWord> shortFolded;
    std::string longFolded;
    char* foldedData = shortFolded.data();
    if (length > kShortWord) {
        longFolded.resize(length);
        foldedData = longFolded.data();
    }
    bool mayTypeWholeKeys = false;
    for (std::size_t i = 0; i < length; ++i) {
        char c = word[i];
        classifyChar(t, c);
        foldedData[i] = c;
        mayTypeWholeKeys |= t.inWholeKeys[static_cast<unsigned char>(c)];
    }
    const std::string_view folded(foldedData, length);
    mayTypeWholeKeys = mayTypeWholeKeys && t.joinDeclared;

    // What the scanner is gathering: nothing yet, consonant text, or vowel text.
    enum class Gathering { Nothing, Consonants, Vowels } state = Gathering::Nothing;
    GatheredText consonantText;
    GatheredText vowelText;
    env.word = word;
    // Where the syllable being gathered starts in the word: at the first text added to it.
    std::size_t syllableAt = 0;
    auto startsAt = [&](std::size_t i) {
        if (consonantText.empty() && vowelText.empty()) syllableAt = i;
    };
    auto compose = [&] {
        env.syllableAt = syllableAt;
        composeCached(env, consonantText.text(), vowelText.text());
        consonantText.clear();
        vowelText.clear();
    };

    // Characters that write nothing are recorded with where they stand.
    auto unwritten = [&](std::string_view text, UnwrittenReason reason, std::size_t at) {
        if (env.unwritten != nullptr) {
            env.reported = true;
            env.unwritten->add(text, reason, env.line, env.column + static_cast<std::int64_t>(at));
        }
    };
    // A colon that no letter follows is punctuation (the visarga there is typed H), written as
    // the table's &colon; escape where it has one.
    auto endsLetters = [&](std::size_t at) {
        for (std::size_t k = at + 1; k < length; ++k) {
            const CharClass next = t.charClasses[static_cast<unsigned char>(foldedData[k])];
            if (next == CharClass::ConsonantLetter || next == CharClass::VowelLetter) return false;
        }
        return true;
    };
    auto nonLetter = [&](char c, std::size_t at) {
        if (c == ':' && endsLetters(at) && appendEscape(env, "&colon;")) return;
        if (!appendNonLetter(env, c)) unwritten(word.substr(at, 1), UnwrittenReason::NoKey, at);
    };

    // The first ";" at or after the "&" being read; found again only once the scan has passed
    // it, so that a word of many "&" is read in one pass.
    std::size_t nextSemicolon = 0;
    bool semicolonKnown = false;

    for (std::size_t i = 0; i < length; ++i) {
        const char c = foldedData[i];
        CharClass cls = t.charClasses[static_cast<unsigned char>(c)];

        std::size_t semicolon = std::string_view::npos;
        if (cls == CharClass::EscapeStart) {
            if (!semicolonKnown || (nextSemicolon != std::string_view::npos && nextSemicolon < i)) {
                nextSemicolon = word.find(';', i);
                semicolonKnown = true;
            }
            semicolon = nextSemicolon;
            // An "&" that no ";" closes is an ordinary character, written through the map.
            if (semicolon == std::string_view::npos) cls = CharClass::Other;
        }

        if (cls == CharClass::EscapeStart) {
            std::string_view text = word.substr(i, semicolon - i + 1);
            const std::size_t at = i;
            i = semicolon;
            int n = findEscape(t, text);
            // An escape that writes after the open syllable closes it first, as a non-letter does.
            if (n > 0 && t.escape(n).kind == EscapeKind::GlyphCodesAfter) {
                if (state == Gathering::Consonants) vowelText.add(kInherentVowel, false);
                if (state != Gathering::Nothing) compose();
                env.convertedWord += t.escape(n).value;
                state = Gathering::Nothing;
                continue;
            }
            if (state == Gathering::Vowels) {
                if (!appendEscape(env, text)) unwritten(text, UnwrittenReason::UnknownEscape, at);
                state = Gathering::Nothing;
                continue;
            }
            if (n <= 0) unwritten(text, UnwrittenReason::UnknownEscape, at);
            const EscapeEntry* e = n > 0 ? &t.escape(n) : nullptr;
            // An escape without a record writes nothing, as after a vowel.
            const EscapeKind kind = e ? e->kind : EscapeKind::GlyphCodes;
            if (kind == EscapeKind::ConsonantText) {
                startsAt(at);
                consonantText.add(e->value, false);
                state = Gathering::Consonants;
            } else if (kind == EscapeKind::VowelText) {
                startsAt(at);
                vowelText.add(e->value, false);
                state = Gathering::Vowels;
            } else {
                if (e) env.convertedWord += e->value;
                state = Gathering::Nothing;
            }
            continue;
        }

        if (mayTypeWholeKeys && t.wholeKeysFrom[static_cast<unsigned char>(c)]) {
            // A key the letter classes would split (.h, ~n, N^, L^i) is taken as it is typed.
            const int w = wholeKeyAt(t, folded, i);
            if (w > 0) {
                if (state == Gathering::Vowels) compose();
                const std::size_t size = t.consonant(w).key.size();
                startsAt(i);
                consonantText.add(folded.substr(i, size), true);
                i += size - 1;
                state = Gathering::Consonants;
                continue;
            }
            if (w < 0) {
                const std::size_t size = t.vowel(-w).key.size();
                startsAt(i);
                vowelText.add(folded.substr(i, size), true);
                i += size - 1;
                state = Gathering::Vowels;
                continue;
            }
        }

        const std::string_view letter = folded.substr(i, 1);
        switch (state) {
            case Gathering::Nothing:
                if (cls == CharClass::ConsonantLetter) {
                    startsAt(i);
                    consonantText.add(letter, true);
                    state = Gathering::Consonants;
                } else if (cls == CharClass::VowelLetter) {
                    startsAt(i);
                    vowelText.add(letter, true);
                    state = Gathering::Vowels;
                } else {
                    nonLetter(c, i);
                }
                break;
            case Gathering::Consonants:
                if (cls == CharClass::ConsonantLetter) {
                    consonantText.add(letter, true);
                    if (i + 1 == length) {
                        vowelText.add(kInherentVowel, false);
                        compose();
                        return;
                    }
                } else if (cls == CharClass::VowelLetter) {
                    vowelText.add(letter, true);
                    state = Gathering::Vowels;
                } else {
                    vowelText.add(kInherentVowel, false);
                    compose();
                    nonLetter(c, i);
                    state = Gathering::Nothing;
                }
                break;
            case Gathering::Vowels:
                if (cls == CharClass::ConsonantLetter) {
                    compose();
                    startsAt(i);
                    consonantText.add(letter, true);
                    state = Gathering::Consonants;
                } else if (cls == CharClass::VowelLetter) {
                    vowelText.add(letter, true);
                } else if (cls == CharClass::Closer) {
                    vowelText.add(letter, true);
                    compose();
                    state = Gathering::Nothing;
                } else {
                    compose();
                    // After a vowel "_" only separates, as in ITRANS (bara_u); after a
                    // consonant it is the virama.
                    if (c != '_') nonLetter(c, i);
                    state = Gathering::Nothing;
                }
                break;
        }
    }
    if (!consonantText.empty() || !vowelText.empty()) compose();
}

}  // namespace tavilkora
