#include "suggest/suggester.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <bitset>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <thread>
#include <unordered_map>

#ifdef __linux__
#include <sched.h>
#endif

using tavilkora::unicode_text::fromUtf8;
using tavilkora::unicode_text::toNfc;

namespace tavilkora::suggest {
namespace {

constexpr double kNever = -std::numeric_limits<double>::infinity();
constexpr std::size_t kYieldReadings = 5;

double logAdd(double a, double b) {
    if (a == kNever) return b;
    if (b == kNever) return a;
    const double high = std::max(a, b);
    return high + std::log1p(std::exp(std::min(a, b) - high));
}

struct Hypothesis {
    UnitString units;
    double spelling = 0;       // log P(letters | units)
    double wordsBefore = 0;    // log P of the listed words this one is made of, before the last
    double unlisted = 0;       // log P(units) by the n-gram model of the script
    WordModel::Prefix prefix;  // of the last listed word; empty when the units are in no list
    std::uint32_t lastFrom = 0, lastLength = 0;  // the letters typed for the last unit
    float lastSpelling = 0;  // what they weigh before the unit after it is known
    int silentRun = 0;       // units in a row that took no letter
    double score = 0;
};

UnitClass lastClass(const UnitString& units) {
    return units.empty() ? UnitClass::Start : classOf(static_cast<unsigned char>(units.back()));
}

// The unit `back` places before the end of a hypothesis (1: the last), or the word's edge.
int unitBefore(const UnitString& units, std::size_t back) {
    return units.size() < back ? kWordEdge : static_cast<unsigned char>(units[units.size() - back]);
}

bool isWordLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// Up to three typed letters as one number, for the memo's keys.
std::uint64_t lettersKey(std::string_view letters) {
    std::uint64_t key = 0;
    for (char c : letters) key = key << 8 | static_cast<unsigned char>(c);
    return key;
}

// The cores this process may run on: fewer than the machine's when it is pinned to some, and
// more threads than that would only share them, each with a memo of its own to fill.
std::size_t coresToRunOn() {
#ifdef __linux__
    cpu_set_t cores;
    CPU_ZERO(&cores);
    if (sched_getaffinity(0, sizeof cores, &cores) == 0) return std::max(1, CPU_COUNT(&cores));
#endif
    return std::max(1u, std::thread::hardware_concurrency());
}

}  // namespace

// The models' answers the searches ask for again and again: how a unit is typed after the unit
// before it and between its neighbours, and the n-gram weight of a unit after the four before
// it. Each is a function of its key alone, so what is remembered is the very value the model
// gives. One slot for each hash of a key; a key that meets another takes its slot.
struct Suggester::SearchMemo {
    explicit SearchMemo(std::size_t slots)
        : bits(static_cast<unsigned>(std::bit_width(std::max<std::size_t>(slots, 1)) - 1)),
          spelledAfter(std::size_t{1} << bits),
          spelledBetween(std::size_t{1} << bits),
          nextUnits(std::size_t{1} << bits) {}

    struct Slot {
        std::uint64_t key = 0;  // 0 for none: every key has its top bit set
        float value = 0;
    };
    struct BetweenSlot {
        std::uint64_t key = 0;
        std::uint32_t given = 0;  // the bits of what logAfter() gave
        float value = 0;
    };
    unsigned bits;
    std::vector<Slot> spelledAfter;
    std::vector<BetweenSlot> spelledBetween;
    std::vector<Slot> nextUnits;
    // log of the weight of the listed words that start with a unit, when it has any.
    std::bitset<kUnitCount> firstKnown;
    std::array<double, kUnitCount> firstLog{};

    static constexpr std::uint64_t kUsed = std::uint64_t{1} << 63;
    std::size_t slotOf(std::uint64_t key) const {
        return bits == 0 ? 0
                         : static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> (64 - bits));
    }
};

Suggester::Suggester(const SuggestModels& models, const ScriptTables& tables,
                     const GlyphDecoder& decoder, const RememberedWords* remembered,
                     SuggestOptions options)
    : models_(models), remembered_(remembered), romaniser_(tables, decoder), options_(options) {}

bool Suggester::isKnown(std::string_view word) const {
    if (remembered_ && remembered_->contains(word)) return true;
    const auto units = toUnits(word, models_.block, FinalVowel::Plain);
    return units && models_.words.isKnown(*units);
}

bool Suggester::isListed(std::string_view word) const {
    if (remembered_ && remembered_->contains(word)) return true;
    const auto units = toUnits(word, models_.block, FinalVowel::Plain);
    return units && models_.words.contains(*units);
}

ExactSpelling Suggester::exactSpelling(std::string_view typed) const {
    ExactSpelling exact;
    exact.word = romaniser_.convertBack(typed);
    exact.known = !exact.word.empty() && isKnown(exact.word);
    return exact;
}

double Suggester::textUses(std::string_view word) const {
    const auto units = toUnits(word, models_.block, FinalVowel::Plain);
    return units ? models_.words.textUses(*units) : 0.0;
}

bool Suggester::exactMayYield(const ExactSpelling& exact) const {
    if (!exact.known || (remembered_ && remembered_->contains(exact.word))) return false;
    const double uses = textUses(exact.word);
    return uses < models_.knownUses &&
           options_.exactYieldRatio * (uses + 1) <= models_.words.mostTextUses() + 1;
}

bool Suggester::exactYieldsTo(const ExactSpelling& exact, double exactScore,
                              const Suggestion& casual) const {
    if (!exactMayYield(exact) || !casual.known || casual.word == exact.word) return false;
    return casual.score >= exactScore - options_.exactYieldMargin &&
           textUses(casual.word) + 1 >= options_.exactYieldRatio * (textUses(exact.word) + 1);
}

std::vector<Suggestion> Suggester::suggest(std::string_view typed, std::size_t count) const {
    SearchMemo memo(std::min<std::size_t>(options_.memoSlots, 1024));
    return suggestWithin(typed, count,
                         {options_.beamWidth, options_.rarestSpelling, options_.scoreMargin}, memo);
}

std::vector<Suggestion> Suggester::suggestWithin(std::string_view typed, std::size_t count,
                                                 const SearchLimits& limits,
                                                 SearchMemo& memo) const {
    std::vector<Suggestion> out;
    if (count == 0 || typed.empty() || typed.size() > options_.longestWord * 4) return out;
    const ExactSpelling exact = exactSpelling(typed);
    if (exact.known) out.push_back({exact.word, std::string(typed), 0.0, true});
    const std::string letters = typedLetters(typed);
    // How the search itself weighs the exact word as a casual reading; not found, it is far
    // behind any reading found.
    double exactScore = -std::numeric_limits<double>::infinity();
    if (!letters.empty() && letters.size() <= options_.longestWord)
        for (Suggestion& s : search(letters, count + 1, limits, memo)) {
            if (exact.known && s.word == exact.word) exactScore = s.score;
            if (out.empty() || s.word != out.front().word) out.push_back(std::move(s));
        }
    // A listed reading far more used than the exact word, which the search weighs about as
    // likely, takes its place.
    if (exactMayYield(exact)) {
        const auto casual = std::find_if(out.begin() + 1, out.end(), [&](const Suggestion& s) {
            return exactYieldsTo(exact, exactScore, s);
        });
        if (casual != out.end()) {
            out.front().score = casual->score;
            std::rotate(out.begin(), casual, casual + 1);
        }
    }
    // Remembered words go first, in the order the search found them.
    if (remembered_)
        std::stable_partition(out.begin(), out.end(),
                              [&](const Suggestion& s) { return remembered_->contains(s.word); });
    if (out.size() > count) out.resize(count);
    if (!limits.keysForAll && !out.empty() && out.front().keys.empty())
        if (auto keys = romaniser_.romaniseWord(toNfc(fromUtf8(out.front().word))))
            out.front().keys = std::move(*keys);
    return out;
}

std::vector<Suggestion> Suggester::search(const std::string& letters, std::size_t count,
                                          const SearchLimits& limits, SearchMemo& answers) const {
    const float rarest = static_cast<float>(std::log(limits.rarestSpelling));
    const std::size_t beamWidth = limits.beamWidth;
    const WordModel& words = models_.words;
    const SpellingModel& spelling = models_.spelling;
    const double listShare = std::log(options_.dictionaryShare);
    const double unlistedShare = std::log1p(-options_.dictionaryShare);
    const double joinCost = std::log(options_.joinedWords);
    const double logTotal = std::log(std::max(words.totalWeight(), 1e-300));
    const auto listedOf = [&](double before, double weight) {
        return weight > 0 ? before + std::log(weight) - logTotal : kNever;
    };
    const auto scoreOf = [&](double spelled, double listed, double unlisted) {
        return options_.spellingWeight * spelled +
               logAdd(listed == kNever ? kNever : listShare + listed, unlistedShare + unlisted);
    };
    const auto logAfter = [&](int before, unsigned char unit, std::string_view typed) {
        const std::uint64_t key = SearchMemo::kUsed | std::uint64_t(before) << 32 |
                                  std::uint64_t{unit} << 24 | lettersKey(typed);
        SearchMemo::Slot& slot = answers.spelledAfter[answers.slotOf(key)];
        if (slot.key != key) slot = {key, spelling.logAfter(before, unit, typed)};
        return slot.value;
    };
    const auto logBetween = [&](int before, unsigned char unit, int after, std::string_view typed,
                                float given) {
        const std::uint64_t key = SearchMemo::kUsed | std::uint64_t(after) << 40 |
                                  std::uint64_t(before) << 32 | std::uint64_t{unit} << 24 |
                                  lettersKey(typed);
        const auto givenBits = std::bit_cast<std::uint32_t>(given);
        SearchMemo::BetweenSlot& slot = answers.spelledBetween[answers.slotOf(key)];
        if (slot.key != key || slot.given != givenBits)
            slot = {key, givenBits, spelling.logBetween(before, unit, after, typed, given)};
        return slot.value;
    };
    // The n-gram weight of a unit after a reading's units: what the last four of them give.
    // `history`, when given, is theirs, worked out once for many units after them.
    const auto nextUnit = [&](const UnitString& units, int next, auto&& history) {
        std::uint64_t key = 0;
        for (std::size_t back = 4; back >= 1; --back)
            key = key << 8 | static_cast<std::uint64_t>(unitBefore(units, back));
        key = (key << 8 | static_cast<std::uint64_t>(next)) | SearchMemo::kUsed;
        SearchMemo::Slot& slot = answers.nextUnits[answers.slotOf(key)];
        if (slot.key != key) slot = {key, words.nextUnit(history(), next)};
        return slot.value;
    };
    const auto firstLog = [&](unsigned char unit) {
        if (!answers.firstKnown[unit]) {
            answers.firstKnown[unit] = true;
            const double weight = words.weightOf(words.first(unit));
            answers.firstLog[unit] = weight > 0 ? std::log(weight) : kNever;
        }
        return answers.firstLog[unit];
    };
    const std::size_t m = letters.size();
    std::vector<std::vector<Hypothesis>> beams(m + 1);
    Hypothesis start;
    start.prefix = words.root();
    beams[0].push_back(start);

    // What a hypothesis followed by a unit gives besides its spelling: the same whichever
    // span of one, two or three letters the unit is read from, so worked out once.
    struct Step {
        float unlisted = 0;
        WordModel::Prefix prefix;
        double prior = kNever;  // of the words so far, listed or not
        bool joins = false;     // the unit may start a second listed word
        double joinedBefore = 0, joinedPrior = kNever;
    };
    const auto stepOf = [&](const Hypothesis& h, float unlistedStep, unsigned char unit,
                            UnitClass cls) {
        Step step;
        step.unlisted = unlistedStep;
        if (!h.prefix.empty()) step.prefix = words.child(h.prefix, unit);
        const double unlisted = h.unlisted + step.unlisted;
        const auto prior = [&](double listed) {
            return logAdd(listed == kNever ? kNever : listShare + listed, unlistedShare + unlisted);
        };
        step.prior = prior(listedOf(h.wordsBefore, words.weightOf(step.prefix)));
        // A listed word may be followed by another one (a stem and its ending, a compound): a
        // hypothesis of its own, as the longer listed word may still come to nothing.
        const double whole = words.wordWeight(h.prefix);
        if (whole > 0 && h.prefix.depth >= 2 &&
            (cls == UnitClass::Consonant || cls == UnitClass::Vowel)) {
            step.joinedBefore = listedOf(h.wordsBefore, whole) + joinCost;
            const double logFirst = firstLog(unit);
            const double joinedListed =
                logFirst == kNever ? kNever : step.joinedBefore + logFirst - logTotal;
            if (joinedListed != kNever) {
                step.joins = true;
                step.joinedPrior = prior(joinedListed);
            }
        }
        return step;
    };
    struct Following {
        bool haveHistory = false;
        WordModel::History history;
        std::bitset<kUnitCount> known;
        std::array<Step, kUnitCount> steps;
        std::bitset<kUnitCount> fixKnown;
        std::array<float, kUnitCount> fixes;
    };
    Following following;
    // How the last unit's letters weigh once the unit after it is known, against what they
    // weighed before.
    const auto fixOf = [&](const Hypothesis& h, int after) -> float {
        if (h.units.empty()) return 0.0f;
        const std::string_view typed = std::string_view(letters).substr(h.lastFrom, h.lastLength);
        return logBetween(unitBefore(h.units, 2), static_cast<unsigned char>(h.units.back()), after,
                          typed, h.lastSpelling) -
               h.lastSpelling;
    };
    const auto memoFixOf = [&](const Hypothesis& h, unsigned char unit, Following& memo) {
        if (!memo.fixKnown[unit]) {
            memo.fixKnown[unit] = true;
            memo.fixes[unit] = fixOf(h, unit);
        }
        return memo.fixes[unit];
    };
    const auto extend = [&](const Hypothesis& h, unsigned char unit, float logSpelling,
                            float ownSpelling, std::size_t from, std::size_t length,
                            std::vector<Hypothesis>& into, Following* memo) -> double {
        const UnitClass cls = classOf(unit);
        if (unit == kInherentFinal || !mayFollow(lastClass(h.units), cls)) return kNever;
        Step computed;
        if (memo && !memo->known[unit]) {
            memo->known[unit] = true;
            const auto history = [&]() -> const WordModel::History& {
                if (!memo->haveHistory) {
                    memo->history = words.historyOf(h.units);
                    memo->haveHistory = true;
                }
                return memo->history;
            };
            memo->steps[unit] = stepOf(h, nextUnit(h.units, unit, history), unit, cls);
        } else if (!memo) {
            WordModel::History own;
            const auto history = [&]() -> const WordModel::History& {
                own = words.historyOf(h.units);
                return own;
            };
            computed = stepOf(h, nextUnit(h.units, unit, history), unit, cls);
        }
        const Step& step = memo ? memo->steps[unit] : computed;
        Hypothesis next;
        next.units.reserve(h.units.size() + 2);
        next.units = h.units;
        next.units += static_cast<char>(unit);
        next.spelling = h.spelling + logSpelling;
        next.unlisted = h.unlisted + step.unlisted;
        next.lastFrom = static_cast<std::uint32_t>(from);
        next.lastLength = static_cast<std::uint32_t>(length);
        next.lastSpelling = ownSpelling;
        next.wordsBefore = h.wordsBefore;
        next.prefix = step.prefix;
        const double spelled = options_.spellingWeight * next.spelling;
        double best = kNever;
        if (step.joins) {
            Hypothesis joined = next;
            joined.prefix = words.first(unit);
            joined.wordsBefore = step.joinedBefore;
            joined.score = spelled + step.joinedPrior;
            best = joined.score;
            into.push_back(std::move(joined));
        }
        next.score = spelled + step.prior;
        best = std::max(best, next.score);
        into.push_back(std::move(next));
        return best;
    };
    const auto prune = [&](std::vector<Hypothesis>& beam, std::size_t width) {
        // Far behind the best is out, however wide the beam.
        double best = kNever;
        for (const Hypothesis& h : beam) best = std::max(best, h.score);
        std::erase_if(beam,
                      [&](const Hypothesis& h) { return h.score < best - limits.scoreMargin; });
        if (beam.size() <= width) return;
        std::nth_element(
            beam.begin(), beam.begin() + static_cast<std::ptrdiff_t>(width), beam.end(),
            [](const Hypothesis& a, const Hypothesis& b) { return a.score > b.score; });
        beam.resize(width);
    };

    // The best score each position has seen. A unit adds its spelling to a reading's score and
    // never raises the rest (the words so far only get less likely), so a reading whose score
    // with the spelling alone is already too far behind that best would be dropped where it
    // goes: it is not made.
    std::vector<double> bestAt(m + 1, kNever);
    bestAt[0] = start.score;
    const bool bounded = options_.spellingWeight >= 0;
    const auto contextSlack = static_cast<float>(options_.contextSlack);
    const auto hopeless = [&](const Hypothesis& h, float logSpelling, std::size_t to) {
        return bounded &&
               h.score + options_.spellingWeight * logSpelling < bestAt[to] - limits.scoreMargin;
    };
    for (std::size_t at = 0; at <= m; ++at) {
        std::vector<Hypothesis>& beam = beams[at];
        prune(beam, beamWidth);
        // Units typed with no letter (a virama, a dropped vowel) stay at this position.
        for (std::size_t i = 0; i < beam.size(); ++i) {
            if (beam[i].silentRun >= 2) continue;
            const Hypothesis h = beam[i];
            const std::size_t before = beam.size();
            const int unitBeforeIt = unitBefore(h.units, 1);
            for (const SpellingModel::Reading& r : spelling.silentUnits()) {
                if (r.logProbability < rarest || hopeless(h, r.logProbability + contextSlack, at))
                    break;
                if (!mayFollow(lastClass(h.units), classOf(r.unit))) continue;
                const float own = logAfter(unitBeforeIt, r.unit, {});
                const float logSpelling = own + fixOf(h, r.unit);
                if (hopeless(h, logSpelling, at)) continue;
                bestAt[at] =
                    std::max(bestAt[at], extend(h, r.unit, logSpelling, own, at, 0, beam, nullptr));
            }
            for (std::size_t j = before; j < beam.size(); ++j) beam[j].silentRun = h.silentRun + 1;
        }
        prune(beam, beamWidth * 2);
        if (at == m) break;
        for (const Hypothesis& h : beam) {
            following.known.reset();
            following.fixKnown.reset();
            following.haveHistory = false;
            const int before = unitBefore(h.units, 1);
            const UnitClass last = lastClass(h.units);
            for (std::size_t k = 1; k <= kMaxTypedLength && at + k <= m; ++k) {
                const std::string_view typed = std::string_view(letters).substr(at, k);
                for (const SpellingModel::Reading& r : spelling.readingsOf(typed)) {
                    // The readings are sorted by how the unit alone is typed, which its
                    // neighbours seldom raise by more than the slack.
                    if (r.logProbability < rarest ||
                        hopeless(h, r.logProbability + contextSlack, at + k))
                        break;
                    if (r.unit == kInherentFinal || !mayFollow(last, classOf(r.unit))) continue;
                    const float own = logAfter(before, r.unit, typed);
                    const float logSpelling = own + memoFixOf(h, r.unit, following);
                    if (hopeless(h, logSpelling, at + k)) continue;
                    bestAt[at + k] = std::max(
                        bestAt[at + k],
                        extend(h, r.unit, logSpelling, own, at, k, beams[at + k], &following));
                    if (beams[at + k].size() > beamWidth * 8) prune(beams[at + k], beamWidth * 2);
                }
            }
        }
        beam.clear();
        beam.shrink_to_fit();
    }

    std::vector<Suggestion> found;
    std::unordered_map<std::string, std::size_t> seen;
    for (const Hypothesis& h : beams[m]) {
        if (h.units.empty() || !mayEnd(lastClass(h.units))) continue;
        // The last unit's letters weigh as at the end of a word; the vowel of a last consonant
        // is typed as there, mostly not at all.
        const auto lastUnit = static_cast<unsigned char>(h.units.back());
        const unsigned char endUnit = lastUnit == kInherent ? kInherentFinal : lastUnit;
        const std::string_view typed = std::string_view(letters).substr(h.lastFrom, h.lastLength);
        const int before = unitBefore(h.units, 2);
        const double spelled =
            h.spelling - h.lastSpelling +
            logBetween(before, endUnit, kWordEdge, typed, logAfter(before, endUnit, typed));
        WordModel::History own;
        const auto history = [&]() -> const WordModel::History& {
            own = words.historyOf(h.units);
            return own;
        };
        const double unlisted = h.unlisted + nextUnit(h.units, WordModel::kBoundary, history);
        const double listed = listedOf(h.wordsBefore, words.wordWeight(h.prefix));
        Suggestion s;
        s.word = toUtf8(h.units, models_.block);
        s.score = scoreOf(spelled, listed, unlisted);
        s.known = (h.wordsBefore == 0 && words.isKnown(h.prefix)) ||
                  (remembered_ && remembered_->contains(s.word));
        const auto it = seen.find(s.word);
        if (it != seen.end()) {
            if (found[it->second].score < s.score) found[it->second] = std::move(s);
            continue;
        }
        seen.emplace(s.word, found.size());
        found.push_back(std::move(s));
    }
    std::sort(found.begin(), found.end(),
              [](const Suggestion& a, const Suggestion& b) { return a.score > b.score; });
    if (found.size() > count) found.resize(count);
    if (limits.keysForAll)
        for (Suggestion& s : found)
            if (auto keys = romaniser_.romaniseWord(toNfc(fromUtf8(s.word))))
                s.keys = std::move(*keys);
    return found;
}

TextChoice Suggester::chooseText(std::string_view text) const {
    // Each casual word's readings, best first; one only when the word stays as typed or the
    // choice between its exact word and a casual one is made on its own.
    struct Reading {
        std::string word, keys;
        double score = 0;
    };
    using Readings = std::vector<Reading>;
    const bool pairs = !models_.pairs.empty() && options_.pairWeight > 0;
    const auto readingsOf = [&](const std::string& word, SearchMemo& memo) {
        const ExactSpelling exact = exactSpelling(word);
        Readings readings{{exact.word, word, 0.0}};
        if (exact.known && !exactMayYield(exact)) return readings;
        // A word typed exactly is weighed against a few of its readings.
        const std::size_t wanted = exact.known ? kYieldReadings : pairs ? options_.textReadings : 1;
        const auto found = suggestWithin(word, wanted,
                                         {options_.textBeamWidth, options_.textRarestSpelling,
                                          options_.textScoreMargin, !exact.known && wanted > 1},
                                         memo);
        if (found.empty() || found.front().keys.empty()) return readings;
        readings.clear();
        // A remembered word is the user's choice: no pair changes it.
        const bool alone = exact.known || (remembered_ && remembered_->contains(found[0].word));
        for (std::size_t k = 0; k < found.size() && (k == 0 || !alone); ++k)
            if (!found[k].keys.empty() &&
                found[k].score >= found[0].score - options_.textPairMargin)
                readings.push_back({found[k].word, found[k].keys, found[k].score});
        return readings;
    };
    // A first pass finds the casual words, each once; their readings are found side by side on
    // the machine's cores; a second pass writes the text with each word's best reading, and
    // the pairs then choose among the readings of words that follow each other.
    std::unordered_map<std::string, std::size_t> index;
    std::vector<std::string> casual;
    scanText(text, nullptr, [&](const std::string& word) {
        if (index.emplace(word, casual.size()).second) casual.push_back(word);
        return std::pair<std::string, std::string>();
    });
    std::vector<Readings> readings(casual.size());
    const std::size_t workers = std::min<std::size_t>({coresToRunOn(), 8, casual.size() / 64 + 1});
    std::atomic<std::size_t> next{0};
    const auto work = [&] {
        SearchMemo memo(options_.memoSlots);
        for (std::size_t k = next++; k < casual.size(); k = next++)
            readings[k] = readingsOf(casual[k], memo);
    };
    std::vector<std::thread> threads;
    for (std::size_t t = 1; t < workers; ++t) threads.emplace_back(work);
    work();
    for (std::thread& t : threads) t.join();
    TextChoice choice;
    choice.text.reserve(text.size());
    // Of each word of the choice, null for one typed in the scheme.
    std::vector<const Readings*> readingsAt;
    std::vector<const std::string*> typedAt;
    scanText(text, &choice, [&](const std::string& word) {
        const std::size_t at = index.at(word);
        const Readings& r = readings[at];
        readingsAt.resize(choice.words.size() + 1, nullptr);
        readingsAt[choice.words.size()] = &r;
        typedAt.resize(choice.words.size() + 1, nullptr);
        typedAt[choice.words.size()] = &casual[at];
        return std::pair<std::string, std::string>(r.front().word, r.front().keys);
    });
    readingsAt.resize(choice.words.size(), nullptr);
    if (!pairs) return choice;

    // Words with only blanks between them follow each other; over each such run a Viterbi
    // finds the readings whose scores and pair lifts together are best.
    const auto follows = [&](std::size_t k) {
        const WordChoice& before = choice.words[k - 1];
        const std::size_t from = before.offset + before.length, to = choice.words[k].offset;
        return to > from && choice.text.find_first_not_of(" \t", from) >= to;
    };
    const auto wordOf = [&](std::size_t k, std::size_t r) -> const std::string& {
        return readingsAt[k] ? (*readingsAt[k])[r].word : choice.words[k].word;
    };
    const auto countAt = [&](std::size_t k) { return readingsAt[k] ? readingsAt[k]->size() : 1; };
    std::vector<std::size_t> picked(choice.words.size(), 0);
    bool anyChanged = false;
    for (std::size_t first = 0; first < choice.words.size();) {
        std::size_t last = first + 1;
        while (last < choice.words.size() && follows(last)) ++last;
        bool choosing = false;
        for (std::size_t k = first; k < last; ++k) choosing |= countAt(k) > 1;
        if (choosing && last - first > 1) {
            std::vector<std::vector<double>> best(last - first);
            std::vector<std::vector<std::size_t>> from(last - first);
            for (std::size_t k = first; k < last; ++k) {
                const std::size_t n = countAt(k);
                auto& here = best[k - first];
                here.assign(n, kNever);
                from[k - first].assign(n, 0);
                for (std::size_t r = 0; r < n; ++r) {
                    const double own = readingsAt[k] ? (*readingsAt[k])[r].score : 0.0;
                    if (k == first) {
                        here[r] = own;
                        continue;
                    }
                    const auto& before = best[k - first - 1];
                    for (std::size_t p = 0; p < before.size(); ++p) {
                        const double total = before[p] + own +
                                             options_.pairWeight *
                                                 models_.pairs.lift(wordOf(k - 1, p), wordOf(k, r));
                        if (total > here[r]) {
                            here[r] = total;
                            from[k - first][r] = p;
                        }
                    }
                }
            }
            const auto& end = best.back();
            std::size_t r =
                static_cast<std::size_t>(std::max_element(end.begin(), end.end()) - end.begin());
            for (std::size_t k = last; k-- > first;) {
                picked[k] = r;
                anyChanged |= r != 0;
                r = from[k - first][r];
            }
        }
        first = last;
    }
    if (!anyChanged) return choice;
    // The text again, with the readings the pairs chose.
    std::string rewritten;
    rewritten.reserve(choice.text.size());
    std::size_t copied = 0;
    for (std::size_t k = 0; k < choice.words.size(); ++k) {
        WordChoice& w = choice.words[k];
        rewritten.append(choice.text, copied, w.offset - copied);
        copied = w.offset + w.length;
        if (readingsAt[k] && picked[k] != 0) {
            const Reading& chosen = (*readingsAt[k])[picked[k]];
            w.word = chosen.word;
            w.keys = chosen.keys;
            w.changed = w.keys != *typedAt[k];
        }
        w.offset = rewritten.size();
        w.length = w.keys.size();
        rewritten += w.keys;
    }
    rewritten.append(choice.text, copied, std::string::npos);
    choice.text = std::move(rewritten);
    return choice;
}

void Suggester::scanText(
    std::string_view text, TextChoice* out,
    const std::function<std::pair<std::string, std::string>(const std::string&)>& casual) const {
    TextChoice ignored;
    TextChoice& choice = out ? *out : ignored;
    std::size_t i = 0;
    const std::size_t n = text.size();
    while (i < n) {
        const char c = text[i];
        // "##" text, tags and escapes pass as they are.
        if (c == '#' && i + 1 < n && text[i + 1] == '#') {
            const std::size_t close = text.find("##", i + 2);
            const std::size_t end = close == std::string_view::npos ? n : close + 2;
            choice.text.append(text.substr(i, end - i));
            i = end;
            continue;
        }
        if (c == '<' || c == '&') {
            const char closer = c == '<' ? '>' : ';';
            const std::size_t close = text.find(closer, i + 1);
            if (close != std::string_view::npos && close - i <= 64 &&
                text.substr(i, close - i).find_first_of(" \t\r\n") == std::string_view::npos) {
                choice.text.append(text.substr(i, close + 1 - i));
                i = close + 1;
                continue;
            }
        }
        if (!isWordLetter(c)) {
            choice.text += c;
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end < n && isWordLetter(text[end])) ++end;
        // A word that runs into other key characters ("sa.Dak", "chaa~~da", digits) or has
        // capitals after its first letter ("kSh", "baaLa") is typed in the table's scheme.
        const auto isKeyMark = [](char k) {
            return k == '~' || k == '^' || k == '_' || k == '{' || k == '}' || k == '|' ||
                   (k >= '0' && k <= '9');
        };
        const auto joinsAfter = [&](std::size_t at) {
            if (at >= n) return false;
            if (isKeyMark(text[at])) return true;
            // ".D", ":" inside a word; a full stop or colon before a blank ends the word.
            return (text[at] == '.' || text[at] == ':') && at + 1 < n &&
                   (isWordLetter(text[at + 1]) || isKeyMark(text[at + 1]));
        };
        bool capitalsInside = false;
        for (std::size_t k = i + 1; k < end; ++k)
            capitalsInside |= text[k] >= 'A' && text[k] <= 'Z';
        const bool schemeTyped =
            capitalsInside || joinsAfter(end) ||
            (i > 0 && (isKeyMark(text[i - 1]) || text[i - 1] == '.' || text[i - 1] == ':'));
        const std::string word(text.substr(i, end - i));
        WordChoice w{choice.text.size(), word.size(), {}, word, false};
        if (schemeTyped) {
            if (out) w.word = romaniser_.convertBack(word);
        } else {
            auto [chosenWord, keys] = casual(word);
            if (!out) {
                i = end;
                continue;
            }
            w.word = std::move(chosenWord);
            w.keys = std::move(keys);
            w.changed = w.keys != word;
        }
        w.length = w.keys.size();
        choice.text += w.keys;
        choice.words.push_back(std::move(w));
        i = end;
    }
}

}  // namespace tavilkora::suggest
