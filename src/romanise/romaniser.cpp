// The romaniser: what it learns from a table's keys and the search that uses it. One piece, since
// the search reads the spelling maps, the separators and the plainness costs the learning builds.
#include "romanise/romaniser.h"

#include <algorithm>
#include <map>

#include "base/line_ends.h"
#include "translit/transliterate.h"

namespace tavilkora {

namespace {

constexpr char32_t kZeroWidthNonJoiner = 0x200C;
constexpr char32_t kZeroWidthJoiner = 0x200D;
constexpr std::string_view kPassMark = "##";
// The scanner's inherent vowel: consonant text that ends a word is read with it.
constexpr std::string_view kInherentVowel = "a";
// What makes a spelling less plain: a character that is no letter (.n, R^i, &om;) or a capital
// that its small letter would do for, and a key of its own for a consonant cluster that its
// consonants' keys write too.
constexpr int kUnplainCost = 1000;
constexpr int kConjunctKeyCost = 300;
// What a separator costs beyond its letters: a spelling without one is plainer.
constexpr int kSeparatorCost = 1;
// Spellings tried per unit of a cluster, and the conversions one word may spend on its search.
constexpr std::size_t kSpellingsPerUnit = 3;
constexpr std::size_t kMaxClusterCandidates = 48;
constexpr int kSearchBudget = 600;
constexpr int kSearchBudgetPerLetter = 8;
// Words up to this many code points are read back whole at each step; in longer ones each new
// piece is read back with the pieces before it.
constexpr std::size_t kWholeCheck = 48;
constexpr std::size_t kContextPieces = 3;

bool isJoiner(char32_t c) {
    return c == kZeroWidthNonJoiner || c == kZeroWidthJoiner;
}

// The Indic blocks from Devanagari to Malayalam, 128 code points each.
bool inIndicBlocks(char32_t c) {
    return c >= 0x0900 && c < 0x0D80;
}
char32_t blockOf(char32_t c) {
    return c & ~char32_t{0x7F};
}

std::string utf8(std::u32string_view text) {
    std::string out;
    unicode_text::appendUtf8(text, out);
    return out;
}

bool allDecoded(std::u32string_view text) {
    return !text.empty() && text.find(U'\uFFFD') == std::u32string_view::npos;
}

}  // namespace

std::string describeNote(const RomaniseNote& note) {
    std::string text = "line " + std::to_string(note.line) + ", column " +
                       std::to_string(note.column) + ": '" + note.text + "' ";
    switch (note.reason) {
        case RomaniseNoteReason::NoKey:
            text += "has no key in the table";
            break;
        case RomaniseNoteReason::CannotFollow:
            text += "cannot follow the letters before it";
            break;
        case RomaniseNoteReason::OtherScript:
            text += "is in another script than the table";
            break;
        case RomaniseNoteReason::Markup:
            text += "may be read as markup in romanised text";
            break;
    }
    return text;
}

std::string Romaniser::decodeKeys(std::string_view keys) const {
    std::string codes;
    TranslitEnv env{tables_, codes};
    transliterateWord(env, keys);
    return decoder_.decode(codes);
}

std::u32string Romaniser::decodeKeys32(std::string_view keys) const {
    return unicode_text::fromUtf8(decodeKeys(keys));
}

void Romaniser::learn(SpellingMap& map, std::u32string unicode, std::string keys, int cost) {
    std::vector<Spelling>& spellings = map[std::move(unicode)];
    for (const Spelling& s : spellings)
        if (s.keys == keys) return;
    spellings.push_back({std::move(keys), cost});
}

int Romaniser::plainness(const std::string& key, std::u32string_view alone, bool manyConsonants,
                         bool vowelText) const {
    int nonLetters = 0, capitals = 0, needlessCapitals = 0;
    for (std::size_t i = 0; i < key.size(); ++i) {
        const CharClass cls = tables_.charClasses[static_cast<unsigned char>(key[i])];
        if (cls != CharClass::ConsonantLetter && cls != CharClass::VowelLetter) ++nonLetters;
        if (key[i] < 'A' || key[i] > 'Z') continue;
        ++capitals;
        // A capital that writes the same as its small letter (C for c) is a spelling of habit.
        std::string lowered = key;
        lowered[i] = static_cast<char>(key[i] - 'A' + 'a');
        if (decodeKeys32(lowered) == alone) ++needlessCapitals;
    }
    // A lone capital that abbreviates the same key with an h (C for Ch, S for Sh) is a
    // shorthand: the full key is the one writers read.
    const bool shorthand = key.size() == 1 && capitals == 1 && decodeKeys32(key + "h") == alone;
    // Keys of letters alone come first, then keys of one consonant each (kSh as k and Sh rather
    // than x), then the fewest letters. A capital counts for half a letter more in a consonant
    // key, where it is a letter of its own (Sh, T), and for a whole one in vowel text, where it
    // stands for a doubled vowel (A for aa), so that the doubled spelling listed first wins.
    return (nonLetters + needlessCapitals) * kUnplainCost +
           (manyConsonants ? kConjunctKeyCost : 0) + 2 * static_cast<int>(key.size()) +
           capitals * (vowelText ? 2 : 1) + (shorthand ? 3 : 0);
}

Romaniser::Romaniser(const ScriptTables& tables, const GlyphDecoder& decoder)
    : tables_(tables), decoder_(decoder) {
    auto classOf = [&](char c) { return tables_.charClasses[static_cast<unsigned char>(c)]; };

    // Consonant units: every consonant record, read with the inherent vowel.
    std::map<char32_t, int> blockVotes;
    std::string reference;  // a consonant key that writes one letter, for reading vowel signs
    std::u32string referenceText;
    std::vector<std::pair<std::string, std::u32string>> units;
    for (int r = 1; r <= tables_.consonantCount; ++r) {
        const std::string& key = tables_.consonant(r).key;
        if (key.empty()) continue;
        std::u32string text = decodeKeys32(key);
        if (!allDecoded(text)) continue;
        ++blockVotes[blockOf(text.front())];
        if (reference.empty() && text.size() == 1 && inIndicBlocks(text.front())) {
            reference = key;
            referenceText = text;
        }
        units.emplace_back(key, std::move(text));
    }
    for (const auto& [block, votes] : blockVotes)
        if (block_ == 0 || votes > blockVotes[block_]) block_ = block;
    // Every Indic block has its virama at the same place; a table of other letters has none.
    virama_ = inIndicBlocks(block_) ? block_ + 0x4D : 0;
    for (auto& [key, text] : units) {
        const int cost = plainness(key, text, text.find(virama_) != std::u32string::npos, false);
        learn(consonants_, std::move(text), key, cost);
    }

    auto learnVowelText = [&](const std::string& key) {
        const std::u32string alone = decodeKeys32(key);
        if (!allDecoded(alone)) return;  // writes nothing on its own (the closer)
        const int cost = plainness(key, alone, false, true);
        learn(standalone_, alone, key, cost);
        if (reference.empty()) return;
        const std::u32string after = decodeKeys32(reference + key);
        if (after.size() < referenceText.size() ||
            after.compare(0, referenceText.size(), referenceText) != 0)
            return;
        std::u32string sign = after.substr(referenceText.size());
        // A mark written the same after a consonant as alone (anusvara, visarga) follows the
        // inherent vowel there: ka + M, not k + M. The virama is the one sign that is a mark.
        if (sign == alone && sign != std::u32string(1, virama_)) return;
        if (sign.find(U'\uFFFD') != std::u32string::npos) return;
        learn(signs_, std::move(sign), key, cost);
    };
    // The inherent vowel first: the sign that writes nothing.
    learnVowelText(std::string(kInherentVowel));
    for (int r = 1; r <= tables_.vowelCount; ++r) {
        const std::string& key = tables_.vowel(r).key;
        // A key that starts with a consonant letter is never read as vowel text where typed
        // (the r-forms are reached through the cluster they start).
        if (key.empty() || classOf(key.front()) == CharClass::ConsonantLetter) continue;
        learnVowelText(key);
    }
    // Punctuation, digits and the full stop.
    for (char c : tables_.classString(kMapKeys)) {
        const std::string key(1, c);
        std::u32string text = decodeKeys32(key);
        if (allDecoded(text)) learn(standalone_, text, key, plainness(key, text, false, false));
    }
    if (tables_.periodCode != '\0') {
        std::u32string text = decodeKeys32(".");
        if (allDecoded(text)) learn(standalone_, text, ".", plainness(".", text, false, false));
    }
    for (int e = 1; e <= tables_.escapeCount; ++e) {
        const EscapeEntry& escape = tables_.escape(e);
        if (escape.key.size() < 2) continue;
        if (escape.kind == EscapeKind::VowelText) {
            learnVowelText(escape.key);
        } else {
            std::u32string text = decodeKeys32(escape.key);
            if (allDecoded(text))
                learn(standalone_, text, escape.key, plainness(escape.key, text, false, false));
        }
    }
    for (auto* map : {&consonants_, &signs_, &standalone_})
        for (auto& [text, spellings] : *map)
            std::stable_sort(spellings.begin(), spellings.end(),
                             [](const Spelling& a, const Spelling& b) { return a.cost < b.cost; });
    for (const auto& [text, s] : consonants_)
        longestConsonant_ = std::max(longestConsonant_, text.size());
    for (const auto& [text, s] : signs_) longestSign_ = std::max(longestSign_, text.size());
    for (const auto& [text, s] : standalone_)
        longestStandalone_ = std::max(longestStandalone_, text.size());

    // The separators: the closer ends vowel text; a consonant letter that starts no unit keeps
    // two consonant keys apart.
    for (int c = 1; c < 256; ++c) {
        const char ch = static_cast<char>(c);
        if (tables_.charClasses[static_cast<unsigned char>(c)] == CharClass::Closer &&
            vowelCloser_.empty())
            vowelCloser_ = std::string(1, ch);
    }
    for (char c : tables_.classString(kConsonantLetters)) {
        if (findConsonant(tables_, std::string_view(&c, 1)) != 0) continue;
        // A letter that stands in some key is no separator: typed, it may be read as part of it.
        bool inAKey = false;
        for (int r = 1; r <= tables_.consonantCount && !inAKey; ++r)
            inAKey = tables_.consonant(r).key.find(c) != std::string::npos;
        if (!inAKey && consonantBreak_.size() < 2) consonantBreak_ += c;
    }
}

bool Romaniser::isDependent(char32_t c) const {
    if (isJoiner(c)) return true;
    if (blockOf(c) != block_) return false;
    const char32_t at = c - block_;
    return (at >= 0x01 && at <= 0x03) || at == 0x3C || (at >= 0x3E && at <= 0x4D) ||
           (at >= 0x55 && at <= 0x57) || at == 0x62 || at == 0x63;
}

std::size_t Romaniser::clusterEnd(std::u32string_view word, std::size_t at) const {
    std::size_t j = at + 1;
    while (j < word.size()) {
        if (isDependent(word[j])) {
            ++j;
            continue;
        }
        // After a virama (and a joiner) the next letter belongs to the same cluster.
        std::size_t k = j;
        while (k > at && isJoiner(word[k - 1])) --k;
        // A cluster that starts with joiners has no virama before them.
        if (k > at && word[k - 1] == virama_ && blockOf(word[j]) == block_) {
            ++j;
            continue;
        }
        break;
    }
    return j;
}

void Romaniser::clusterCandidates(std::u32string_view word, std::size_t at, std::size_t from,
                                  const std::string& keys, const std::string& separated, int cost,
                                  std::vector<Candidate>& out) const {
    // Long clusters have ever more ways to split them; the deepest come first and suffice.
    if (out.size() >= kMaxClusterCandidates) return;
    const std::size_t rest = word.size() - from;
    for (std::size_t len = std::min(longestConsonant_, rest); len >= 1; --len) {
        const auto it = consonants_.find(std::u32string(word.substr(from, len)));
        if (it == consonants_.end()) continue;
        const std::size_t next = from + len;
        const std::size_t tried = std::min(it->second.size(), kSpellingsPerUnit);
        for (std::size_t s = 0; s < tried; ++s) {
            const Spelling& unit = it->second[s];
            const std::string plain = keys + unit.keys;
            const std::string apart = keys.empty() || consonantBreak_.empty()
                                          ? plain
                                          : separated + consonantBreak_ + unit.keys;
            const int unitCost = cost + unit.cost;
            // More consonants of the same cluster.
            if (next + 1 < word.size() && word[next] == virama_)
                clusterCandidates(word, at, next + 1, plain, apart, unitCost, out);
            // Consonants typed apart that the font would join, read back with a ZWJ after the
            // virama between them (क्‍ष): the consonant break keeps their keys apart.
            if (next + 2 < word.size() && word[next] == virama_ &&
                word[next + 1] == kZeroWidthJoiner && !consonantBreak_.empty()) {
                const std::string broken = plain + consonantBreak_;
                clusterCandidates(
                    word, at, next + 2, broken, broken,
                    unitCost + static_cast<int>(consonantBreak_.size()) + kSeparatorCost, out);
            }
            // The cluster ends here: a vowel sign, or the inherent vowel.
            const std::size_t signRoom = std::min(longestSign_, word.size() - next);
            for (std::size_t sl = signRoom + 1; sl-- > 0;) {
                const auto sign = signs_.find(std::u32string(word.substr(next, sl)));
                if (sign == signs_.end()) continue;
                const Spelling& v = sign->second.front();
                out.push_back({plain + v.keys, next + sl - at, unitCost + v.cost});
                if (apart != plain)
                    out.push_back({apart + v.keys, next + sl - at,
                                   unitCost + v.cost + static_cast<int>(consonantBreak_.size()) +
                                       kSeparatorCost});
                for (std::size_t o = 1; o < std::min(sign->second.size(), kSpellingsPerUnit); ++o)
                    out.push_back({plain + sign->second[o].keys, next + sl - at,
                                   unitCost + sign->second[o].cost});
            }
        }
    }
}

std::vector<Romaniser::Candidate> Romaniser::candidatesAt(std::u32string_view word,
                                                          std::size_t at) const {
    std::vector<Candidate> out;
    clusterCandidates(word, at, at, "", "", 0, out);
    const std::size_t rest = word.size() - at;
    for (std::size_t len = std::min(longestStandalone_, rest); len >= 1; --len) {
        const auto it = standalone_.find(std::u32string(word.substr(at, len)));
        if (it == standalone_.end()) continue;
        for (std::size_t s = 0; s < std::min(it->second.size(), kSpellingsPerUnit); ++s)
            out.push_back({it->second[s].keys, len, it->second[s].cost});
    }
    // A joiner the decoder writes itself (after a virama drawn before a consonant) comes with
    // what follows it.
    if (isJoiner(word[at]) && at + 1 < word.size() && !isJoiner(word[at + 1])) {
        for (Candidate c : candidatesAt(word, at + 1)) {
            if (c.length == 0) continue;
            ++c.length;
            out.push_back(std::move(c));
        }
    }
    std::stable_sort(out.begin(), out.end(), [](const Candidate& a, const Candidate& b) {
        return a.length != b.length ? a.length > b.length : a.cost < b.cost;
    });
    std::vector<Candidate> unique;
    for (Candidate& c : out) {
        if (c.length == 0) continue;
        const bool seen = std::any_of(unique.begin(), unique.end(), [&](const Candidate& u) {
            return u.keys == c.keys && u.length == c.length;
        });
        if (!seen) unique.push_back(std::move(c));
    }
    return unique;
}

std::size_t Romaniser::searchSegment(std::u32string_view word, std::string& keys) const {
    // Where each code point's UTF-8 starts, so a prefix is compared without encoding it again.
    std::string whole;
    std::vector<std::size_t> offsets;
    offsets.reserve(word.size() + 1);
    for (char32_t c : word) {
        offsets.push_back(whole.size());
        unicode_text::appendUtf8(std::u32string_view(&c, 1), whole);
    }
    offsets.push_back(whole.size());

    // A depth-first search over the pieces, cheapest first. The keys of the path being tried
    // are one string that each frame holds a prefix of.
    struct Frame {
        std::size_t pos = 0;     // code points of the word written so far
        std::size_t keyEnd = 0;  // bytes of `path` that write them
        std::vector<Candidate> candidates;
        std::size_t next = 0;  // candidate being tried
        int variant = 0;       // 0 as it is, 1 after the closer, 2 after the consonant break
    };
    std::string path;
    std::vector<Frame> stack;
    stack.push_back({0, 0, candidatesAt(word, 0)});
    std::size_t bestPos = 0;
    std::size_t bestKeyEnd = 0;
    bool bestSaved = true;
    keys.clear();
    int budget = kSearchBudget + kSearchBudgetPerLetter * static_cast<int>(word.size());
    while (!stack.empty()) {
        Frame& f = stack.back();
        if (f.pos == word.size()) {
            keys = path.substr(0, f.keyEnd);
            return f.pos;
        }
        if (f.next >= f.candidates.size() || budget <= 0) {
            stack.pop_back();
            if (budget <= 0) break;
            continue;
        }
        const Candidate& c = f.candidates[f.next];
        const int variant = f.variant;
        if (++f.variant > 2 || f.keyEnd == 0) {
            f.variant = 0;
            ++f.next;
        }
        const std::string_view separator = variant == 1   ? std::string_view(vowelCloser_)
                                           : variant == 2 ? std::string_view(consonantBreak_)
                                                          : std::string_view();
        if (variant != 0 && separator.empty()) continue;
        // The furthest path is kept before a step back overwrites it.
        if (f.keyEnd < bestKeyEnd && !bestSaved) {
            keys = path.substr(0, bestKeyEnd);
            bestSaved = true;
        }
        path.resize(f.keyEnd);
        path += separator;
        path += c.keys;
        --budget;
        const std::size_t end = f.pos + c.length;
        // The conversion is read back from a few pieces before the new one: a piece changes
        // only how the one before it reads (ka and i read as kai). A short word is read whole.
        std::size_t from = 0;
        if (f.pos > kWholeCheck && stack.size() > kContextPieces)
            from = stack.size() - 1 - kContextPieces;
        const Frame& context = stack[from];
        const std::string_view expected = std::string_view(whole).substr(
            offsets[context.pos], offsets[end] - offsets[context.pos]);
        if (decodeKeys(std::string_view(path).substr(context.keyEnd)) != expected) continue;
        if (end > bestPos) {
            bestPos = end;
            bestKeyEnd = path.size();
            bestSaved = false;
        }
        const std::size_t keyEnd = path.size();
        std::vector<Candidate> next =
            end < word.size() ? candidatesAt(word, end) : std::vector<Candidate>{};
        stack.push_back({end, keyEnd, std::move(next)});
    }
    if (!bestSaved) keys = path.substr(0, bestKeyEnd);
    return bestPos;
}

std::vector<Romaniser::WordPiece> Romaniser::romaniseWordPieces(
    std::u32string_view word, std::int64_t line, std::int64_t column,
    std::vector<RomaniseNote>& notes) const {
    std::vector<WordPiece> pieces;
    std::size_t pos = 0;
    auto pass = [&](std::u32string_view text) {
        if (!pieces.empty() && pieces.back().passThrough)
            pieces.back().text += utf8(text);
        else
            pieces.push_back({utf8(text), true});
    };
    while (pos < word.size()) {
        // Right after converted text, what it could not go on with is not tried alone: two
        // converted pieces side by side are read as one.
        const bool afterKeys = !pieces.empty() && !pieces.back().passThrough;
        std::string keys;
        const std::size_t reached = afterKeys ? 0 : searchSegment(word.substr(pos), keys);
        if (reached > 0) {
            pieces.push_back({std::move(keys), false});
            pos += reached;
            continue;
        }
        const char32_t c = word[pos];
        std::size_t end = pos + 1;
        // The dandas stand in the Devanagari block but belong to every script here.
        const bool danda = c == 0x0964 || c == 0x0965;
        if (blockOf(c) == block_ || isJoiner(c) || danda) {
            end = clusterEnd(word, pos);
            // Whether keys write it on its own, only not after what comes before it.
            std::string alone;
            const bool writable =
                afterKeys && searchSegment(word.substr(pos, end - pos), alone) == end - pos;
            notes.push_back(
                {line, column + static_cast<std::int64_t>(pos), utf8(word.substr(pos, end - pos)),
                 writable ? RomaniseNoteReason::CannotFollow : RomaniseNoteReason::NoKey});
        } else if (inIndicBlocks(c)) {
            while (end < word.size() && (blockOf(word[end]) == blockOf(c) || isJoiner(word[end])))
                ++end;
            notes.push_back({line, column + static_cast<std::int64_t>(pos),
                             utf8(word.substr(pos, end - pos)), RomaniseNoteReason::OtherScript});
        } else {
            // Latin letters, digits and symbols no key writes pass as they are, silently; "<"
            // and "#" too, but they may be read as markup or as a mark, and are noted.
            while (end < word.size() && !inIndicBlocks(word[end]) && !isJoiner(word[end]) &&
                   candidatesAt(word, end).empty())
                ++end;
            for (std::size_t m = pos; m < end; ++m)
                if (word[m] == U'<' || word[m] == U'#')
                    notes.push_back({line, column + static_cast<std::int64_t>(m),
                                     utf8(word.substr(m, 1)), RomaniseNoteReason::Markup});
        }
        pass(word.substr(pos, end - pos));
        pos = end;
    }
    return pieces;
}

std::optional<std::string> Romaniser::romaniseWord(std::u32string_view word) const {
    const std::u32string nfc = unicode_text::toNfc(std::u32string(word));
    std::vector<RomaniseNote> notes;
    std::vector<WordPiece> pieces = romaniseWordPieces(nfc, 1, 1, notes);
    if (pieces.empty()) return std::string();
    if (pieces.size() != 1 || pieces.front().passThrough) return std::nullopt;
    if (decodeKeys(pieces.front().text) != utf8(nfc)) return std::nullopt;
    return std::move(pieces.front().text);
}

RomaniseResult Romaniser::romaniseText(std::string_view utf8Text) const {
    return romaniseText(unicode_text::fromUtf8(utf8Text));
}

RomaniseResult Romaniser::romaniseText(std::u32string_view text) const {
    RomaniseResult result;
    std::int64_t lineNumber = 0;
    std::size_t start = 0;
    while (start < text.size()) {
        const auto [end, lineEnd] = lineFrom(text, start);
        ++lineNumber;
        const std::u32string line =
            unicode_text::toNfc(std::u32string(text.substr(start, end - start)));
        std::size_t i = 0;
        while (i < line.size()) {
            if (line[i] == U' ') {
                result.romanised += ' ';
                ++i;
                continue;
            }
            std::size_t w = i;
            while (w < line.size() && line[w] != U' ') ++w;
            const std::u32string_view word = std::u32string_view(line).substr(i, w - i);
            const std::size_t firstNote = result.notes.size();
            std::vector<WordPiece> pieces = romaniseWordPieces(
                word, lineNumber, static_cast<std::int64_t>(i) + 1, result.notes);
            std::string written;
            for (const WordPiece& p : pieces) {
                if (p.passThrough) {
                    written += kPassMark;
                    written += p.text;
                    written += kPassMark;
                } else {
                    written += p.text;
                }
            }
            // The word as a whole, read back: pieces that join across a mark would show here.
            if (convertBack(written) != utf8(word)) {
                result.notes.resize(firstNote);
                written = std::string(kPassMark) + utf8(word) + std::string(kPassMark);
                result.notes.push_back({lineNumber, static_cast<std::int64_t>(i) + 1, utf8(word),
                                        RomaniseNoteReason::NoKey});
            }
            result.romanised += written;
            i = w;
        }
        unicode_text::appendUtf8(text.substr(end, lineEnd - end), result.romanised);
        start = lineEnd;
    }
    return result;
}

std::string Romaniser::convertBack(std::string_view romanised) const {
    std::string out;
    bool passing = false;
    std::size_t i = 0;
    while (i < romanised.size()) {
        const char c = romanised[i];
        if (c == '\n' || c == '\r') {
            passing = false;  // text that passes unconverted never runs past its line
            out += c;
            ++i;
            continue;
        }
        if (c == ' ') {
            out += c;
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end < romanised.size() && romanised[end] != ' ' && romanised[end] != '\n' &&
               romanised[end] != '\r')
            ++end;
        const std::string_view word = romanised.substr(i, end - i);
        std::size_t from = 0;
        for (;;) {
            const std::size_t mark = word.find(kPassMark, from);
            const std::size_t stop = mark == std::string_view::npos ? word.size() : mark;
            if (stop > from) {
                const std::string_view piece = word.substr(from, stop - from);
                if (passing)
                    out += piece;
                else
                    out += decodeKeys(piece);
            }
            if (mark == std::string_view::npos) break;
            passing = !passing;
            from = mark + kPassMark.size();
        }
        i = end;
    }
    return out;
}

}  // namespace tavilkora
