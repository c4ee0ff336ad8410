/*
 * Learns from pairs of typed and meant words how likely each Latin spelling is for each script
 * unit, and looks those likelihoods up. learn() runs expectation maximisation first on units
 * alone, then on units with their neighbours; parse() fills the same two stores, spellings_ and
 * contextCounts_, from the text form that toText() writes. Both finish with index(), which derives
 * the reading lists and the hash table from the stores, so a change to either store needs another
 * index() before readingsOf(), logAfter() and logBetween() see it.
 */
#include "suggest/spelling_model.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <unordered_map>

namespace tavilkora::suggest {
namespace {

constexpr int kLetterCodes = 27 * 27 * 27;   // spellings of up to three letters, and none
constexpr int kContextTotal = kLetterCodes;  // the code under which a context's total stands
// One past kWordEdge, so it differs from each unit and from a word's end, and at 0x83 it still
// fits the eight bits contextKey() gives a neighbour.
constexpr int kAnyUnit = kUnitCount + 1;     // a context that does not look at this side
// logAfter() raises smaller probabilities to this, which keeps its logarithm finite: log(1e-4) is
// about -9.21.
constexpr double kFloor = 1e-4;              // what a spelling never seen for a unit weighs

// Reads the letters as base 27 digits with a as 1 and z as 26: no letters give 0, "ab" gives 1 *
// 27 + 2 = 29 and "zzz" gives 19682, the last index below kLetterCodes. Nothing is checked here,
// so callers must pass at most three letters of a-z.
int codeOf(std::string_view letters) {
    int code = 0;
    for (char c : letters) code = code * 27 + (c - 'a' + 1);
    return code;
}

// Undoes codeOf() from the last letter backwards, hence the insertion at the front: 29 % 27 = 2
// gives b, then 29 / 27 = 1 gives a. It needs a code that validCode() accepts.
std::string lettersOf(int code) {
    std::string out;
    while (code > 0) {
        out.insert(out.begin(), static_cast<char>('a' + code % 27 - 1));
        code /= 27;
    }
    return out;
}

bool validCode(int code) {
    // No letter code 0 ("no letter") inside a spelling.
    while (code > 0) {
        // 27 has the digits 1 and 0, an a followed by nothing, so it is no spelling, while 28 is
        // "aa".
        if (code % 27 == 0) return false;
        code /= 27;
    }
    return true;
}

// The units beside unit `i` of a word, or kWordEdge at its ends.
int unitBefore(const UnitString& units, std::size_t i) {
    // char may be signed; without the cast a carried vowel such as 0x80 could turn negative and
    // spoil the context key.
    return i == 0 ? kWordEdge : static_cast<unsigned char>(units[i - 1]);
}
int unitAfter(const UnitString& units, std::size_t i) {
    return i + 1 >= units.size() ? kWordEdge : static_cast<unsigned char>(units[i + 1]);
}

}  // namespace

// One foreign character empties the whole result instead of being skipped, so parse() can compare
// the result with its input to test for lower-case a-z.
std::string typedLetters(std::string_view word) {
    std::string out;
    out.reserve(word.size());
    for (char c : word) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c < 'a' || c > 'z') return {};
        out += c;
    }
    return out;
}

// Each round spreads a pair's weight over the ways to cut its typed letters into one piece of zero
// to three letters per unit, in proportion to the current probabilities, and turns the expected
// counts into new ones. Two different units typed "k" can be cut as k and nothing, or nothing and
// k; at the start both ways weigh 1.0 * 0.1, so each gets a share of 0.5.
SpellingModel SpellingModel::learn(const std::vector<TypedPair>& pairs, int iterations,
                                   int contextIterations) {
    // A dense table with a row per unit: 130 * 19683 = 2558790 doubles, and counts takes as much
    // again.
    std::vector<double> prob(static_cast<std::size_t>(kUnitCount) * kLetterCodes, 0.0);
    auto at = [&](std::vector<double>& table, unsigned char unit, int code) -> double& {
        return table[static_cast<std::size_t>(unit) * kLetterCodes + code];
    };
    // Start from every spelling alike, not typing a unit less likely than typing it.
    for (int u = 0; u < kUnitCount; ++u)
        for (int code = 0; code < kLetterCodes; ++code)
            if (validCode(code))
                at(prob, static_cast<unsigned char>(u), code) = code == 0 ? 0.1 : 1.0;

    std::vector<double> counts(prob.size());
    std::vector<double> forward, backward;
    for (int iteration = 0; iteration < iterations; ++iteration) {
        std::fill(counts.begin(), counts.end(), 0.0);
        for (const TypedPair& pair : pairs) {
            const std::size_t n = pair.units.size(), m = pair.typed.size();
            const std::size_t width = m + 1;
            // forward at (i, j) sums the weight of the ways in which the first i units take the
            // first j letters; backward does so for the units from i on and the letters from j on.
            // Row and column 0 mean nothing used yet, hence the extra one in each direction.
            forward.assign((n + 1) * width, 0.0);
            backward.assign((n + 1) * width, 0.0);
            forward[0] = 1;
            for (std::size_t i = 0; i < n; ++i) {
                const auto unit = static_cast<unsigned char>(pair.units[i]);
                for (std::size_t j = 0; j <= m; ++j) {
                    const double f = forward[i * width + j];
                    if (f == 0) continue;
                    for (std::size_t k = 0; k <= kMaxTypedLength && j + k <= m; ++k)
                        forward[(i + 1) * width + j + k] +=
                            f * at(prob, unit, codeOf(std::string_view(pair.typed).substr(j, k)));
                }
            }
            const double total = forward[n * width + m];
            // The total is 0 when no cut exists, as with one unit and four letters, or when the
            // spellings it needs have fallen to 0. Such a pair is left out of this round, which
            // also keeps the division by total below valid.
            if (total <= 0 || !std::isfinite(total)) continue;
            // Only cuts that use up all units and all letters count, so the other cells of the
            // last row stay 0.
            backward[n * width + m] = 1;
            // The index is unsigned, so it is tested before it is lowered; a plain i >= 0 would
            // never end.
            for (std::size_t i = n; i-- > 0;) {
                const auto unit = static_cast<unsigned char>(pair.units[i]);
                for (std::size_t j = 0; j <= m; ++j) {
                    double b = 0;
                    for (std::size_t k = 0; k <= kMaxTypedLength && j + k <= m; ++k)
                        b += at(prob, unit, codeOf(std::string_view(pair.typed).substr(j, k))) *
                             backward[(i + 1) * width + j + k];
                    backward[i * width + j] = b;
                }
            }
            for (std::size_t i = 0; i < n; ++i) {
                const auto unit = static_cast<unsigned char>(pair.units[i]);
                for (std::size_t j = 0; j <= m; ++j) {
                    const double f = forward[i * width + j];
                    if (f == 0) continue;
                    for (std::size_t k = 0; k <= kMaxTypedLength && j + k <= m; ++k) {
                        const int code = codeOf(std::string_view(pair.typed).substr(j, k));
                        // The part of the pair's cuts that give this unit exactly these letters:
                        // the ways up to here, times this step, times the ways onward, over all
                        // ways. For one unit the shares over j and k add up to 1, up to rounding.
                        const double share =
                            f * at(prob, unit, code) * backward[(i + 1) * width + j + k] / total;
                        at(counts, unit, code) += share * pair.weight;
                    }
                }
            }
        }
        for (int u = 0; u < kUnitCount; ++u) {
            // Dividing by the sum makes a unit's row add up to 1. A unit that got no counts is set
            // to zeros and so has no spellings in the model.
            double sum = 0;
            for (int code = 0; code < kLetterCodes; ++code)
                sum += at(counts, static_cast<unsigned char>(u), code);
            for (int code = 0; code < kLetterCodes; ++code)
                at(prob, static_cast<unsigned char>(u), code) =
                    sum > 0 ? at(counts, static_cast<unsigned char>(u), code) / sum : 0.0;
        }
    }
    SpellingModel model;
    for (int u = 0; u < kUnitCount; ++u)
        for (int code = 0; code < kLetterCodes; ++code) {
            const double p = at(prob, static_cast<unsigned char>(u), code);
            // A spelling dropped here cannot return later, since the context rounds weigh only
            // spellings the model still holds. What is kept may add up to slightly less than 1.
            if (p > 1e-5 && validCode(code)) model.spellings_[u][lettersOf(code)] = p;
        }
    // The context rounds read the probabilities through findCount(), so the table must exist
    // before they start.
    model.index();

    // The same rounds with each unit's neighbours: the letters of a unit weigh by its contexts
    // as they stand, and the alignments' expected counts give the contexts' new counts.
    std::vector<double> emission;
    for (int iteration = 0; iteration < contextIterations; ++iteration) {
        std::unordered_map<std::uint64_t, double> between;  // by key with both neighbours
        for (const TypedPair& pair : pairs) {
            const std::size_t n = pair.units.size(), m = pair.typed.size();
            const std::size_t width = m + 1;
            const std::string_view typed(pair.typed);
            // Per unit, start and length of its letters: what they weigh in its context.
            emission.assign(n * width * (kMaxTypedLength + 1), 0.0);
            // Cells are grouped by unit, then start, then length. Those left at 0 are letters the
            // unit cannot take here.
            const auto emitted = [&](std::size_t i, std::size_t j, std::size_t k) -> double& {
                return emission[(i * width + j) * (kMaxTypedLength + 1) + k];
            };
            for (std::size_t i = 0; i < n; ++i) {
                const auto unit = static_cast<unsigned char>(pair.units[i]);
                const int before = unitBefore(pair.units, i);
                const int after = unitAfter(pair.units, i);
                for (std::size_t j = 0; j <= m; ++j)
                    for (std::size_t k = 0; k <= kMaxTypedLength && j + k <= m; ++k) {
                        const std::string_view letters = typed.substr(j, k);
                        const int code = codeOf(letters);
                        // Without this test logAfter() would lift a spelling the unit does not
                        // have to kFloor, and the alignments could then use any letters for any
                        // unit.
                        if (!model.findCount(contextKey(kAnyUnit, unit, kAnyUnit, code))) continue;
                        // In the first of these rounds there are no contexts yet, so both calls
                        // come down to the unit's own probability, floored at kFloor.
                        const float first = model.logAfter(before, unit, letters);
                        emitted(i, j, k) =
                            std::exp(model.logBetween(before, unit, after, letters, first));
                    }
            }
            forward.assign((n + 1) * width, 0.0);
            backward.assign((n + 1) * width, 0.0);
            forward[0] = 1;
            for (std::size_t i = 0; i < n; ++i)
                for (std::size_t j = 0; j <= m; ++j) {
                    const double f = forward[i * width + j];
                    if (f == 0) continue;
                    for (std::size_t k = 0; k <= kMaxTypedLength && j + k <= m; ++k)
                        forward[(i + 1) * width + j + k] += f * emitted(i, j, k);
                }
            const double total = forward[n * width + m];
            // As in the rounds above, a pair that cannot be aligned adds nothing.
            if (total <= 0 || !std::isfinite(total)) continue;
            backward[n * width + m] = 1;
            for (std::size_t i = n; i-- > 0;)
                for (std::size_t j = 0; j <= m; ++j) {
                    double b = 0;
                    for (std::size_t k = 0; k <= kMaxTypedLength && j + k <= m; ++k)
                        b += emitted(i, j, k) * backward[(i + 1) * width + j + k];
                    backward[i * width + j] = b;
                }
            for (std::size_t i = 0; i < n; ++i) {
                const auto unit = static_cast<unsigned char>(pair.units[i]);
                const int before = unitBefore(pair.units, i);
                const int after = unitAfter(pair.units, i);
                for (std::size_t j = 0; j <= m; ++j) {
                    const double f = forward[i * width + j];
                    if (f == 0) continue;
                    for (std::size_t k = 0; k <= kMaxTypedLength && j + k <= m; ++k) {
                        const double share =
                            f * emitted(i, j, k) * backward[(i + 1) * width + j + k] / total;
                        // A zero share must not create an entry: each key counts as one more kind
                        // of spelling in its context and would strengthen the smoothing there.
                        if (share > 0)
                            between[contextKey(before, unit, after, codeOf(typed.substr(j, k)))] +=
                                share * pair.weight;
                    }
                }
            }
        }
        // The unit alone and the unit after its neighbour before are the sums of the counts.
        std::unordered_map<std::uint64_t, double> after;
        std::vector<std::unordered_map<int, double>> alone(kUnitCount);
        for (const auto& [key, times] : between) {
            // contextKey() adds 1 to the packed fields, so it is taken off before they are cut out
            // again.
            const int code = static_cast<int>((key - 1) & 0xffff);
            const auto unit = static_cast<unsigned char>((key - 1) >> 24 & 0xff);
            const int before = static_cast<int>((key - 1) >> 32 & 0xff);
            after[contextKey(before, unit, kAnyUnit, code)] += times;
            alone[unit][code] += times;
        }
        // The new model is built apart because this round's weights all come from the old one,
        // which is replaced only at the end.
        SpellingModel next;
        for (int u = 0; u < kUnitCount; ++u) {
            double sum = 0;
            for (const auto& entry : alone[u]) sum += entry.second;
            for (const auto& [code, times] : alone[u])
                if (times / sum > 1e-5) next.spellings_[u][lettersOf(code)] = times / sum;
        }
        // The two maps share no key, as the entries of after hold kAnyUnit on the right, which no
        // real neighbour equals. Sorting makes the order independent of the hash maps.
        std::vector<std::pair<std::uint64_t, double>> contexts(between.begin(), between.end());
        contexts.insert(contexts.end(), after.begin(), after.end());
        std::sort(contexts.begin(), contexts.end());
        next.contextCounts_ = std::move(contexts);
        next.smoothing_ = model.smoothing_;
        // This has to come after the counts are in place, because the table the next round reads
        // is built from them.
        next.index();
        model = std::move(next);
    }
    return model;
}

// Packs before, unit and after into eight bits each above sixteen bits of code. A word's first
// unit 0x15 followed by 0x80 and typed "k", code 11, packs to 0x821580000B, and the key is
// 0x821580000C.
std::uint64_t SpellingModel::contextKey(int before, unsigned char unit, int after, int code) {
    // Never 0, the empty slot.
    return ((static_cast<std::uint64_t>(before) << 32) | (static_cast<std::uint64_t>(unit) << 24) |
            (static_cast<std::uint64_t>(after) << 16) | static_cast<std::uint64_t>(code)) +
           1;
}

// Probes from the hashed slot onwards until it meets the key or an empty slot, which means the key
// is absent. The loop ends because indexContexts() leaves at least half the slots empty. A model
// that was never indexed has no slots and finds nothing.
const SpellingModel::Count* SpellingModel::findCount(std::uint64_t key) const {
    if (slotKeys_.empty()) return nullptr;
    const std::size_t mask = slotKeys_.size() - 1;
    for (std::size_t slot = (key * 0x9E3779B97F4A7C15ull) >> 20 & mask;; slot = (slot + 1) & mask) {
        if (slotKeys_[slot] == key) return &slotCounts_[slot];
        if (slotKeys_[slot] == 0) return nullptr;
    }
}

void SpellingModel::indexContexts(const std::vector<std::pair<std::uint64_t, double>>& counts) {
    // At most a context for each count, and the units' own probabilities too, so that a search
    // needs one table only.
    std::size_t entries = counts.size() * 2;
    // The bound assumes a separate total for each count. Five counts and three spellings make 13
    // entries, so the size doubles from 16 to 32, the first power of two that is at least 26;
    // findCount() needs a power of two for its mask.
    for (const auto& spellings : spellings_) entries += spellings.size();
    std::size_t size = 16;
    while (size < entries * 2) size *= 2;
    slotKeys_.assign(size, 0);
    slotCounts_.assign(size, {});
    const std::size_t mask = size - 1;
    // Claims an empty slot when the key is new. The table does not grow while it is filled, so the
    // references handed out stay valid.
    const auto slotOf = [&](std::uint64_t key) -> Count& {
        std::size_t slot = (key * 0x9E3779B97F4A7C15ull) >> 20 & mask;
        while (slotKeys_[slot] != 0 && slotKeys_[slot] != key) slot = (slot + 1) & mask;
        slotKeys_[slot] = key;
        return slotCounts_[slot];
    };
    for (const auto& [key, times] : counts) {
        slotOf(key).times += static_cast<float>(times);
        // The context's total and kinds: the key with the total's code.
        Count& context = slotOf(((key - 1) & ~std::uint64_t{0xffff}) + kContextTotal + 1);
        context.times += static_cast<float>(times);
        // Each count is one spelling seen in this context, so this ends as the number of different
        // spellings when no key is listed twice.
        context.kinds += 1;
    }
    // These entries hold probabilities, not counts, under keys with kAnyUnit on both sides. The
    // learned or parsed counts name a unit or the word's edge before, so the two cannot collide.
    for (int u = 0; u < kUnitCount; ++u)
        for (const auto& [letters, p] : spellings_[u])
            slotOf(contextKey(kAnyUnit, static_cast<unsigned char>(u), kAnyUnit, codeOf(letters)))
                .times = static_cast<float>(p);
}

// Mixes a context's counts with the narrower estimate, which weighs as much as smoothing_ times
// the kinds of spelling seen. With 10 typings of 2 kinds, 6 of them these letters, and a narrower
// value of 0.3, the result is (6 + 2 * 0.3) / (10 + 2) = 0.55; letters unseen there get 0.6 / 12 =
// 0.05. A context without counts returns the narrower value unchanged.
double SpellingModel::smoothed(double narrower, int before, unsigned char unit, int after,
                               int code) const {
    const Count* context = findCount(contextKey(before, unit, after, kContextTotal));
    if (!context) return narrower;
    const Count* seen = findCount(contextKey(before, unit, after, code));
    const double weight = smoothing_ * context->kinds;
    return ((seen ? seen->times : 0.0) + weight * narrower) / (context->times + weight);
}

// Starts from the unit's own probability, raised to kFloor if lower, and smooths the counts seen
// after the unit before towards it. Letters may have at most kMaxTypedLength characters of a-z, as
// codeOf() does not check.
float SpellingModel::logAfter(int before, unsigned char unit, std::string_view letters) const {
    const int code = codeOf(letters);
    const Count* own = findCount(contextKey(kAnyUnit, unit, kAnyUnit, code));
    const double alone = std::max(own ? static_cast<double>(own->times) : 0.0, kFloor);
    return static_cast<float>(std::log(smoothed(alone, before, unit, kAnyUnit, code)));
}

// The value passed in must come from logAfter() for the same before, unit and letters, as it
// serves as the narrower estimate. Without context counts it is returned as it is, which saves the
// lookups.
float SpellingModel::logBetween(int before, unsigned char unit, int after, std::string_view letters,
                                float logAfterValue) const {
    if (contextCounts_.empty()) return logAfterValue;
    return static_cast<float>(std::log(smoothed(std::exp(static_cast<double>(logAfterValue)),
                                                before, unit, after, codeOf(letters))));
}

std::string SpellingModel::toText(char32_t block, double floor, double fewestTimes) const {
    std::string out;
    for (int u = 0; u < kUnitCount; ++u) {
        std::vector<std::pair<double, std::string>> sorted;
        for (const auto& [letters, p] : spellings_[u])
            if (p >= floor) sorted.emplace_back(p, letters);
        // spellings_ is unordered, so ties are broken by the letters to give the same text for the
        // same model.
        std::sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) {
            return a.first != b.first ? a.first > b.first : a.second < b.second;
        });
        for (const auto& [p, letters] : sorted) {
            char number[32];
            // Four significant digits are written, so 0.123456 becomes 0.1235.
            std::snprintf(number, sizeof number, "%.4g", p);
            out += unitName(static_cast<unsigned char>(u), block) + '\t' +
                   (letters.empty() ? std::string("-") : letters) + '\t' + number + '\n';
        }
    }
    if (contextCounts_.empty()) return out;
    out +=
        "# before<TAB>unit<TAB>after<TAB>letters<TAB>times typed so (^ a word's start, $ its end, "
        "* whatever follows)\n";
    for (const auto& [key, times] : contextCounts_) {
        // Only the line is left out; the model itself keeps the count.
        if (times < fewestTimes) continue;
        const int code = static_cast<int>((key - 1) & 0xffff);
        const int after = static_cast<int>((key - 1) >> 16 & 0xff);
        const auto unit = static_cast<unsigned char>((key - 1) >> 24 & 0xff);
        const int before = static_cast<int>((key - 1) >> 32 & 0xff);
        char number[32];
        std::snprintf(number, sizeof number, "%.4g", times);
        const std::string letters = lettersOf(code);
        out += (before == kWordEdge ? std::string("^")
                                    : unitName(static_cast<unsigned char>(before), block)) +
               '\t' + unitName(unit, block) + '\t' +
               (after == kWordEdge  ? std::string("$")
                : after == kAnyUnit ? std::string("*")
                                    : unitName(static_cast<unsigned char>(after), block)) +
               '\t' + (letters.empty() ? std::string("-") : letters) + '\t' + number + '\n';
    }
    return out;
}

// The number of tabs decides what a line is: two make a unit line, four a context line, and any
// other number is an error. The first bad line ends the parse with its number and reason in error,
// and nothing of the model is returned.
std::optional<SpellingModel> SpellingModel::parse(std::string_view text, char32_t block,
                                                  std::string& error) {
    SpellingModel model;
    // The context lines name many units: their names looked up once.
    std::unordered_map<std::string, int> units;
    for (int u = 0; u < kUnitCount; ++u)
        units.emplace(unitName(static_cast<unsigned char>(u), block), u);
    // The table holds names as unitName() writes them; the fallback also accepts a sign without
    // its dotted circle.
    const auto named = [&](std::string_view name) -> std::optional<int> {
        const auto it = units.find(std::string(name));
        if (it != units.end()) return it->second;
        const auto unit = unitFromName(name, block);
        return unit ? std::optional<int>(*unit) : std::nullopt;
    };
    std::size_t lineNumber = 0;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        // Blank and comment lines are counted too, so the number in an error matches the line in
        // the text.
        ++lineNumber;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty() || line.front() == '#') continue;
        const std::size_t tab1 = line.find('\t');
        // npos is passed on as it is, because npos + 1 wraps to 0 and would restart the search at
        // the line's beginning.
        const std::size_t tab2 = tab1 == std::string_view::npos ? tab1 : line.find('\t', tab1 + 1);
        const auto fail = [&](const char* what) {
            error = "line " + std::to_string(lineNumber) + ": " + what;
            return std::nullopt;
        };
        if (tab2 == std::string_view::npos) return fail("expected unit, letters and probability");
        const std::size_t tab3 = line.find('\t', tab2 + 1);
        if (tab3 != std::string_view::npos) {
            const std::size_t tab4 = line.find('\t', tab3 + 1);
            if (tab4 == std::string_view::npos ||
                line.find('\t', tab4 + 1) != std::string_view::npos)
                return fail("expected before, unit, after, letters and times");
            const std::string_view beforeName = line.substr(0, tab1);
            const std::string_view afterName = line.substr(tab2 + 1, tab3 - tab2 - 1);
            const auto before =
                beforeName == "^" ? std::optional<int>(kWordEdge) : named(beforeName);
            const auto unit = named(line.substr(tab1 + 1, tab2 - tab1 - 1));
            const auto after = afterName == "$"   ? std::optional<int>(kWordEdge)
                               : afterName == "*" ? std::optional<int>(kAnyUnit)
                                                  : named(afterName);
            if (!before || !unit || !after) return fail("not a letter of the script");
            std::string_view letters = line.substr(tab3 + 1, tab4 - tab3 - 1);
            if (letters == "-") letters = {};
            // The length test keeps codeOf() within its range. Upper-case letters fail as well,
            // since typedLetters() lowers them and the comparison then differs.
            if (letters.size() > kMaxTypedLength ||
                (!letters.empty() && typedLetters(letters) != letters))
                return fail("letters must be one to three of a-z, or -");
            const std::string_view number = line.substr(tab4 + 1);
            double times = 0;
            const auto [stop, failed] =
                std::from_chars(number.data(), number.data() + number.size(), times);
            // The whole field must be a number. Writing the test as !(times > 0) also turns away
            // NaN, and the last one turns away infinity.
            if (number.empty() || failed != std::errc() || stop != number.data() + number.size() ||
                !(times > 0) || !std::isfinite(times))
                return fail("times must be above 0");
            model.contextCounts_.emplace_back(
                contextKey(*before, static_cast<unsigned char>(*unit), *after, codeOf(letters)),
                times);
            continue;
        }
        const auto unit = unitFromName(line.substr(0, tab1), block);
        if (!unit) return fail("not a letter of the script");
        std::string letters(line.substr(tab1 + 1, tab2 - tab1 - 1));
        if (letters == "-") letters.clear();
        if (letters.size() > kMaxTypedLength ||
            (!letters.empty() && typedLetters(letters) != letters))
            return fail("letters must be one to three of a-z, or -");
        // strtod needs a terminated string, which a view into the text does not offer.
        const std::string number(line.substr(tab2 + 1));
        char* stop = nullptr;
        const double p = std::strtod(number.c_str(), &stop);
        // index() takes the logarithm of p, so 0 is not allowed, and the upper bound keeps the
        // logarithms at or below 0. NaN fails !(p > 0).
        if (number.empty() || *stop != '\0' || !(p > 0) || p > 1)
            return fail("probability must be above 0 and at most 1");
        // A repeated unit and spelling replaces the earlier probability. The probabilities of a
        // unit are not checked to add up to 1.
        model.spellings_[*unit][letters] = p;
    }
    // Restores the key order that learn() gives, whatever order the lines had.
    std::sort(model.contextCounts_.begin(), model.contextCounts_.end());
    model.index();
    return model;
}

// Rebuilds everything derived from spellings_ and contextCounts_ from scratch, so it can be run
// again after they change. References that readingsOf() gave out before do not survive it.
void SpellingModel::index() {
    readings_.assign(kLetterCodes, {});
    silent_.clear();
    for (int u = 0; u < kUnitCount; ++u)
        for (const auto& [letters, p] : spellings_[u]) {
            const Reading reading{static_cast<unsigned char>(u), static_cast<float>(std::log(p))};
            // Spellings without letters go to their own list, so readings_[0] stays empty.
            if (letters.empty())
                silent_.push_back(reading);
            else
                readings_[codeOf(letters)].push_back(reading);
        }
    const auto byProbability = [](const Reading& a, const Reading& b) {
        return a.logProbability > b.logProbability;
    };
    for (auto& list : readings_) std::sort(list.begin(), list.end(), byProbability);
    std::sort(silent_.begin(), silent_.end(), byProbability);
    indexContexts(contextCounts_);
}

// Length and letters are checked before codeOf(), which keeps the index inside readings_. Anything
// else gets the shared empty list, so the returned reference is valid even then; otherwise it
// points into this model.
const std::vector<SpellingModel::Reading>& SpellingModel::readingsOf(
    std::string_view letters) const {
    static const std::vector<Reading> none;
    if (letters.empty() || letters.size() > kMaxTypedLength) return none;
    for (char c : letters)
        if (c < 'a' || c > 'z') return none;
    return readings_[codeOf(letters)];
}

// The unit's own probability, without neighbours and without kFloor, so an unknown spelling gives
// 0. The unit must be below kUnitCount.
double SpellingModel::probability(unsigned char unit, std::string_view letters) const {
    const auto it = spellings_[unit].find(std::string(letters));
    return it == spellings_[unit].end() ? 0.0 : it->second;
}

}  // namespace tavilkora::suggest
