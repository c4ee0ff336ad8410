/*
 * Checks three parts of the suggestions on small Gujarati fixtures: splitting words into units,
 * the model of how each unit is typed, and the model of which words and unit sequences occur. The
 * parts build on each other: toUnits turns a word into one unit per char, SpellingModel::learn
 * takes such unit strings paired with typed letters, and WordModel is filled with them by add and
 * then closed by finish before it is asked anything. The learned models are compared by order or
 * by loose bounds, while parser messages and word weights must match exactly.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "suggest/script_units.h"
#include "suggest/spelling_model.h"
#include "suggest/word_model.h"

namespace tavilkora::suggest {
namespace {

// First code point of the Gujarati block in Unicode. The same units are named, parsed and turned
// back into text relative to this base.
constexpr char32_t kGujarati = 0x0A80;

// Joins the unit names with blanks, so that a wrong split reads as text in a failure. The cast
// keeps units above 127 from turning negative where plain char is signed.
std::string names(const UnitString& units) {
    std::string out;
    for (char u : units) {
        if (!out.empty()) out += ' ';
        out += unitName(static_cast<unsigned char>(u), kGujarati);
    }
    return out;
}

// One word and the split expected of it. Only a word that loses something on the way, such as a
// dropped joiner, needs its own `back`.
struct UnitsCase {
    const char* name;
    const char* word;
    const char* units;           // nullptr: not a word of the script
    const char* back = nullptr;  // the word made of the units, when not `word`
};

class WordUnits : public ::testing::TestWithParam<UnitsCase> {};

TEST_P(WordUnits, SplitsWordsIntoUnits) {
    const auto units = toUnits(std::string_view(GetParam().word), kGujarati);
    if (GetParam().units == nullptr) {
        // The streamed names are evaluated only when the expectation fails, that is when units
        // holds a value, so the dereference never meets an empty optional.
        EXPECT_FALSE(units) << names(*units);
        return;
    }
    // Must be an ASSERT: the lines below dereference units.
    ASSERT_TRUE(units);
    EXPECT_EQ(names(*units), GetParam().units);
    // Back to the word, without the carried vowels.
    EXPECT_EQ(toUtf8(*units, kGujarati), GetParam().back ? GetParam().back : GetParam().word);
}

// The carried vowel is a unit of its own, (a) inside a word and (a$) at its end. So કમલ, three
// letters, gives six units, while ગુજરાતી has (a) only after જ, its one consonant without a sign.
// A virama and the consonant after it form a single unit, as in સ ◌્વ. With the joiner U+200D
// dropped, ક and ષ stand as two plain consonants, and the word made back is કષ.
INSTANTIATE_TEST_SUITE_P(
    Gujarati, WordUnits,
    ::testing::Values(UnitsCase{"CarriedVowelInsideAndAtTheEnd", "કમલ", "ક (a) મ (a) લ (a$)"},
                      UnitsCase{"SignsCarryNoVowel", "ગુજરાતી", "ગ ◌ુ જ (a) ર ◌ા ત ◌ી"},
                      UnitsCase{"ViramaJoinsConsonants", "સ્વ", "સ ◌્ વ (a$)"},
                      UnitsCase{"AnusvaraAfterTheCarriedVowel", "કંપની", "ક (a) ◌ં પ (a) ન ◌ી"},
                      UnitsCase{"IndependentVowelFirst", "આજ", "આ જ (a$)"},
                      UnitsCase{"JoinersAreDropped", "ક\u200Dષ", "ક (a) ષ (a$)", "કષ"},
                      UnitsCase{"LatinIsNoWord", "abc", nullptr},
                      UnitsCase{"DigitsAreNoWord", "૧૨", nullptr},
                      UnitsCase{"AnotherScriptIsNoWord", "कमल", nullptr},
                      UnitsCase{"MixedScriptsAreNoWord", "કમલa", nullptr},
                      UnitsCase{"ASignAloneIsNoWord", "\u0ABE", nullptr},
                      UnitsCase{"TwoViramasAreNoWord", "ક\u0ACD\u0ACD", nullptr},
                      UnitsCase{"EmptyIsNoWord", "", nullptr}),
    [](const auto& row) { return std::string(row.param.name); });

// Naming and reading a name must be inverse for each unit from 1 up, since the spelling data
// refers to units by name. Unit 0 is left out. A Latin letter, two letters at once and a letter of
// another script name no unit.
TEST(UnitNames, ReadBackAsTheSameUnits) {
    for (int u = 1; u < kUnitCount; ++u) {
        const auto unit = static_cast<unsigned char>(u);
        EXPECT_EQ(unitFromName(unitName(unit, kGujarati), kGujarati), unit) << u;
    }
    EXPECT_FALSE(unitFromName("k", kGujarati));
    EXPECT_FALSE(unitFromName("કમ", kGujarati));
    EXPECT_FALSE(unitFromName("क", kGujarati));
}

// A few typed pairs where ક is typed k, the carried vowel a inside a word and nothing at its
// end, ી both i and ee.
std::vector<TypedPair> fixturePairs() {
    // Dereferences toUnits unchecked, so each word in the list must be a valid word of the script.
    const auto pair = [](const char* word, const char* typed, double weight) {
        return TypedPair{*toUnits(std::string_view(word), kGujarati), typed, weight};
    };
    // The weights decide the bounds in the test below. ી is typed ee with weight 2 + 1 and i with
    // weight 2 + 1, an even split. The final vowel is typed only in kamala, weight 1 of 13 in all,
    // and is silent in the other 12.
    return {pair("કમલ", "kamal", 3), pair("કમલ", "kamala", 1), pair("મીલ", "meel", 2),
            pair("મીલ", "mil", 2),   pair("કલમ", "kalam", 3),  pair("લીમ", "lim", 1),
            pair("લીમ", "leem", 1)};
}

TEST(SpellingModelLearning, LearnsHowEachUnitIsTyped) {
    const SpellingModel model = SpellingModel::learn(fixturePairs(), 10);
    const auto ka = *unitFromName("ક", kGujarati);
    const auto ii = *unitFromName("◌ી", kGujarati);
    // ક is typed k in each pair that has it, so nearly all its probability goes there. The two
    // spellings of ી should each come near 0.5, and the bound of 0.3 leaves room for what learning
    // spreads elsewhere. Empty letters mean that the unit is not typed at all.
    EXPECT_GT(model.probability(ka, "k"), 0.9);
    EXPECT_GT(model.probability(kInherent, "a"), 0.9);
    EXPECT_GT(model.probability(kInherentFinal, ""), 0.6);
    EXPECT_GT(model.probability(ii, "ee"), 0.3);
    EXPECT_GT(model.probability(ii, "i"), 0.3);
    // k is read as ક, first.
    ASSERT_FALSE(model.readingsOf("k").empty());
    EXPECT_EQ(model.readingsOf("k").front().unit, ka);
    // Not typed at all: the final vowel leads.
    ASSERT_FALSE(model.silentUnits().empty());
    EXPECT_EQ(model.silentUnits().front().unit, kInherentFinal);
}

TEST(SpellingModelText, ReadsBackWhatItWrites) {
    const SpellingModel model = SpellingModel::learn(fixturePairs(), 10);
    const std::string text = model.toText(kGujarati, 0.01);
    std::string error;
    const auto parsed = SpellingModel::parse(text, kGujarati, error);
    ASSERT_TRUE(parsed) << error;
    // Writing the parsed model again must give the same text, so nothing is lost or reordered
    // between the two forms. Probabilities are compared with a tolerance instead, because the text
    // need not hold all their digits.
    EXPECT_EQ(parsed->toText(kGujarati, 0.01), text);
    const auto ka = *unitFromName("ક", kGujarati);
    EXPECT_NEAR(parsed->probability(ka, "k"), model.probability(ka, "k"), 1e-3);
}

// A text that parse must refuse, with the complete message it must give.
struct BadLine {
    const char* name;
    const char* text;
    const char* error;
};

class SpellingModelErrors : public ::testing::TestWithParam<BadLine> {};

// The message is compared whole, line number included, so rewording it in the parser means
// changing these rows too.
TEST_P(SpellingModelErrors, NamesTheLine) {
    std::string error;
    EXPECT_FALSE(SpellingModel::parse(GetParam().text, kGujarati, error));
    EXPECT_EQ(error, GetParam().error);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, SpellingModelErrors,
    ::testing::Values(
        BadLine{"MissingField", "# c\nક\tk\n", "line 2: expected unit, letters and probability"},
        BadLine{"LatinUnit", "k\tk\t0.5\n", "line 1: not a letter of the script"},
        BadLine{"TooManyLetters", "ક\tkkkk\t0.5\n",
                "line 1: letters must be one to three of a-z, or -"},
        BadLine{"UpperCase", "ક\tK\t0.5\n", "line 1: letters must be one to three of a-z, or -"},
        BadLine{"ZeroProbability", "ક\tk\t0\n",
                "line 1: probability must be above 0 and at most 1"},
        BadLine{"NotANumber", "ક\tk\tx\n", "line 1: probability must be above 0 and at most 1"},
        BadLine{"AboveOne", "ક\tk\t1.5\n", "line 1: probability must be above 0 and at most 1"}),
    [](const auto& row) { return std::string(row.param.name); });

// A context line has five fields and ends in a count instead of a probability, so 2 is a valid
// value there. Four or six fields get the message for context lines, not the one for plain lines.
// ^ stands for the word's start and fits only the first field; $ stands for its end, and is
// refused as the neighbour before.
INSTANTIATE_TEST_SUITE_P(
    ContextLines, SpellingModelErrors,
    ::testing::Values(
        BadLine{"FourFields", "ક\tk\t0.5\tx\n",
                "line 1: expected before, unit, after, letters and times"},
        BadLine{"SixFields", "^\tક\t$\tk\t2\tx\n",
                "line 1: expected before, unit, after, letters and times"},
        BadLine{"LatinNeighbour", "k\tક\t$\tk\t2\n", "line 1: not a letter of the script"},
        BadLine{"WordEndBefore", "$\tક\t$\tk\t2\n", "line 1: not a letter of the script"},
        BadLine{"TooManyLetters", "^\tક\t$\tkkkk\t2\n",
                "line 1: letters must be one to three of a-z, or -"},
        BadLine{"ZeroTimes", "^\tક\t$\tk\t0\n", "line 1: times must be above 0"},
        BadLine{"NotANumber", "^\tક\t*\tk\tmany\n", "line 1: times must be above 0"}),
    [](const auto& row) { return std::string(row.param.name); });

// How a unit is typed by its neighbours: ી is `i` at a word's end but `ee` inside one, and the
// anusvara `m` before પ but `n` before ક. Alone, each unit has both spellings about as often.
std::vector<TypedPair> contextPairs() {
    const auto pair = [](const char* word, const char* typed, double weight) {
        return TypedPair{*toUnits(std::string_view(word), kGujarati), typed, weight};
    };
    // The weights are balanced: ી is ee in મીલ and કીલ (3 + 3) and i in કમી and લમી (3 + 3); the
    // anusvara is m in કંપ and લંપ (6) and n in કંક and મંક (6). Changing one weight alone shifts
    // the shares that the test below expects to stay above 0.25.
    return {pair("મીલ", "meel", 3), pair("કીલ", "keel", 3), pair("કમી", "kami", 3),
            pair("લમી", "lami", 3), pair("કંપ", "kamp", 3),  pair("લંપ", "lamp", 3),
            pair("કંક", "kank", 3),  pair("મંક", "mank", 3),  pair("કમલ", "kamal", 2),
            pair("પલ", "pal", 3),   pair("મક", "mak", 3)};
}

// Compares as std::string because == on two char pointers would compare addresses. Any other name
// must be a real unit name, as the lookup is dereferenced unchecked.
unsigned char unit(const char* name) {
    return name == std::string("^") || name == std::string("$")
               ? static_cast<unsigned char>(kWordEdge)
               : *unitFromName(name, kGujarati);
}

// A unit between two neighbours, with two spellings of it. The neighbours are unit names, or ^ and
// $ for the word's edges.
struct ContextCase {
    const char* name;
    const char* before;
    const char* unit;
    const char* after;
    const char* likelier;  // letters
    const char* rarer;
};

class SpellingContexts : public ::testing::TestWithParam<ContextCase> {
  protected:
    // Weighs the letters in two steps: logAfter looks at the unit before, and its result is handed
    // to logBetween, which also takes the unit after into account. The neighbours are held as int,
    // the edge value being passed on without a cast to unsigned char.
    static float weight(const SpellingModel& model, const ContextCase& c, const char* letters) {
        const int before = c.before[0] == '^' ? kWordEdge : unit(c.before);
        const int after = c.after[0] == '$' ? kWordEdge : unit(c.after);
        return model.logBetween(before, unit(c.unit), after, letters,
                                model.logAfter(before, unit(c.unit), letters));
    }
};

TEST_P(SpellingContexts, NeighboursChangeHowAUnitIsTyped) {
    const ContextCase& c = GetParam();
    // The third argument makes learn keep neighbours; the call without it further down gives a
    // model whose hasContexts is false.
    const SpellingModel model = SpellingModel::learn(contextPairs(), 10, 3);
    ASSERT_TRUE(model.hasContexts());
    // The weights are natural logarithms, so a lead of 1.0 means the likelier letters weigh more
    // than e, about 2.7, times as much as the rarer ones.
    EXPECT_GT(weight(model, c, c.likelier), weight(model, c, c.rarer) + 1.0f)
        << c.likelier << " against " << c.rarer;
    // The unit alone does not tell: both spellings are common.
    EXPECT_GT(model.probability(unit(c.unit), c.likelier), 0.25);
    EXPECT_GT(model.probability(unit(c.unit), c.rarer), 0.25);
    // Learned without neighbours, the model weighs the letters the same wherever they stand.
    const SpellingModel alone = SpellingModel::learn(contextPairs(), 10);
    EXPECT_FALSE(alone.hasContexts());
    // With no contexts both steps must fall back to the unit's own probability. It is cast to
    // float before the logarithm to match the precision of the weights.
    EXPECT_FLOAT_EQ(weight(alone, c, c.likelier),
                    std::log(static_cast<float>(alone.probability(unit(c.unit), c.likelier))));
}

// The two rows for each unit share the unit before and differ only in the one after, so logAfter
// alone cannot tell them apart and the answer has to come from logBetween. For example, મ ◌ી is i
// before the word's end, as in કમી, but ee before લ, as in મીલ.
INSTANTIATE_TEST_SUITE_P(
    Gujarati, SpellingContexts,
    ::testing::Values(ContextCase{"LongIAtTheEnd", "મ", "◌ી", "$", "i", "ee"},
                      ContextCase{"LongIInside", "મ", "◌ી", "લ", "ee", "i"},
                      ContextCase{"AnusvaraBeforeALabial", "(a)", "◌ં", "પ", "m", "n"},
                      ContextCase{"AnusvaraBeforeAVelar", "(a)", "◌ં", "ક", "n", "m"}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(SpellingContextText, ReadsBackTheSameWeights) {
    const SpellingModel model = SpellingModel::learn(contextPairs(), 10, 3);
    const std::string text = model.toText(kGujarati, 1e-9, 1e-9);
    // The fields are before, unit, after and letters; the search text stops at the tab ahead of
    // the count, so the number itself is left open.
    EXPECT_NE(text.find("મ\t◌ી\t$\ti\t"), std::string::npos) << text;
    std::string error;
    const auto parsed = SpellingModel::parse(text, kGujarati, error);
    ASSERT_TRUE(parsed) << error;
    EXPECT_EQ(parsed->toText(kGujarati, 1e-9, 1e-9), text);
    const auto ii = unit("◌ી");
    const auto ma = unit("મ");
    for (const char* letters : {"i", "ee"})
        for (const int after : {kWordEdge, static_cast<int>(unit("લ"))}) {
            // Both logBetween calls start from this one value of the original model, so a
            // difference between them comes from that step and not from logAfter, which is
            // compared separately.
            const float first = model.logAfter(ma, ii, letters);
            EXPECT_NEAR(parsed->logAfter(ma, ii, letters), first, 1e-3);
            EXPECT_NEAR(parsed->logBetween(ma, ii, after, letters, first),
                        model.logBetween(ma, ii, after, letters, first), 1e-3);
        }
    // Contexts seen less often than asked are left out; the units' own lines stay.
    const std::string fewer = model.toText(kGujarati, 1e-9, 1e9);
    // The limit of 1e9 is far above the total weight of the pairs, 32, so no context can reach it.
    // A lone $ between tabs occurs only as the neighbour after; the unit name (a$) does not match
    // this search.
    EXPECT_EQ(fewer.find("\t$\t"), std::string::npos);
    ASSERT_TRUE(SpellingModel::parse(fewer, kGujarati, error)) << error;
    EXPECT_FALSE(SpellingModel::parse(fewer, kGujarati, error)->hasContexts());
}

// Capitals are lowered, but one character that is no letter empties the whole result: sa.Dak gives
// nothing rather than sadak.
TEST(TypedLetters, LowerCaseLettersOnly) {
    EXPECT_EQ(typedLetters("Gujarati"), "gujarati");
    EXPECT_EQ(typedLetters("sa.Dak"), "");
    EXPECT_EQ(typedLetters("2026"), "");
    EXPECT_EQ(typedLetters(""), "");
}

// Four words with easy weights. finish(0.5) takes the square root of each word's summed uses: 4, 9
// + 7, 16 and 1 become 2, 4, 4 and 1. The sum has to be complete first, since the roots of 9 and 7
// taken apart would add up to about 5.6 instead of 4.
class SmallWordModel : public ::testing::Test {
  protected:
    void SetUp() override {
        for (const auto& [word, uses] : std::vector<std::pair<const char*, double>>{
                 {"કમ", 4}, {"કમલ", 9}, {"કલમ", 16}, {"મલ", 1}, {"કમલ", 7}})
            model_.add(*toUnits(std::string_view(word), kGujarati), uses);
        model_.finish(0.5);
    }
    // Follows the word unit by unit from the root. The final (a$) is one of the steps, so the
    // prefix returned is that of the whole word and not of its last consonant.
    WordModel::Prefix walk(const char* word) const {
        WordModel::Prefix p = model_.root();
        const UnitString units = *toUnits(std::string_view(word), kGujarati);
        for (char u : units) p = model_.child(p, static_cast<unsigned char>(u));
        return p;
    }
    WordModel model_;
};

TEST_F(SmallWordModel, PrefixesHoldTheWeightOfTheirWords) {
    EXPECT_EQ(model_.size(), 4u);  // the same word added twice is one word
    EXPECT_DOUBLE_EQ(model_.totalWeight(), 2 + 4 + 4 + 1);
    EXPECT_DOUBLE_EQ(model_.wordWeight(walk("કમલ")), 4);  // (9 + 7)^0.5
    EXPECT_DOUBLE_EQ(model_.wordWeight(walk("કમ")), 2);
    // Both કમ and કમલ start ક (a) મ; they part at the vowel after મ.
    WordModel::Prefix kama = model_.root();
    for (const char* unit : {"ક", "(a)", "મ"})
        kama = model_.child(kama, *unitFromName(unit, kGujarati));
    // 6 is the 2 of કમ plus the 4 of કમલ. The prefix has no word weight of its own, because a word
    // ending in a consonant letter still has its final vowel to come.
    EXPECT_DOUBLE_EQ(model_.weightOf(kama), 6);
    EXPECT_DOUBLE_EQ(model_.wordWeight(kama), 0);
    EXPECT_DOUBLE_EQ(model_.weightOf(model_.child(kama, kInherentFinal)), 2);
    EXPECT_DOUBLE_EQ(model_.weightOf(model_.child(kama, kInherent)), 4);
    EXPECT_TRUE(model_.child(kama, *unitFromName("ર", kGujarati)).empty());
    EXPECT_TRUE(model_.contains(*toUnits(std::string_view("કલમ"), kGujarati)));
    // લમ is the tail of કલમ, but only paths from the root count as words.
    EXPECT_FALSE(model_.contains(*toUnits(std::string_view("લમ"), kGujarati)));
}

// The third argument of add says whether the source vouches for the word. It is joined over all
// adds, so કલમ becomes known by its second add although the first passed false. કમ shows the
// difference between the two questions: it is in the model, yet not known.
TEST(WordModelKnown, AWordIsKnownWhenAnySourceKnowsIt) {
    WordModel model;
    const auto word = [](const char* w) { return *toUnits(std::string_view(w), kGujarati); };
    model.add(word("કમ"), 2, false);
    model.add(word("કલમ"), 1, false);
    model.add(word("કલમ"), 1, true);
    model.add(word("મલ"), 5, true);
    model.finish(1.0);
    EXPECT_FALSE(model.isKnown(word("કમ")));
    EXPECT_TRUE(model.contains(word("કમ")));
    EXPECT_TRUE(model.isKnown(word("કલમ")));
    EXPECT_TRUE(model.isKnown(word("મલ")));
    EXPECT_FALSE(model.isKnown(word("લમ")));
}

// The models return logarithms, so the sum over exp must be 1. The loop includes kBoundary, which
// as the next unit means the word's end; leaving it out would lose that share. As a history unit
// it means the place before the word.
TEST_F(SmallWordModel, TrigramsAreDistributions) {
    for (const char* context : {"ક", "મ", "લ"}) {
        const int a = WordModel::kBoundary;
        const int b = *unitFromName(context, kGujarati);
        double sum = 0;
        for (int next = 0; next <= WordModel::kBoundary; ++next)
            sum += std::exp(model_.trigram(a, b, next));
        EXPECT_NEAR(sum, 1.0, 1e-3) << context;
    }
    // The longer n-grams over them too, after seen and unseen histories alike.
    for (const char* history : {"", "ક", "કમલ", "કલમ", "મલ", "ગગગ"}) {
        // The empty history is built by hand because toUnits gives no value for an empty string.
        const UnitString units =
            history[0] ? *toUnits(std::string_view(history), kGujarati) : UnitString();
        // Tries the whole history and the one without its last unit, which for કમલ drops the final
        // vowel and leaves a history inside a word. The check on the size keeps 0 - 1 from
        // wrapping round to a huge length.
        for (std::size_t keep : {units.size(), units.size() > 0 ? units.size() - 1 : 0}) {
            const std::string_view h(units.data(), keep);
            double sum = 0;
            for (int next = 0; next <= WordModel::kBoundary; ++next)
                sum += std::exp(model_.nextUnit(h, next));
            EXPECT_NEAR(sum, 1.0, 1e-3) << history << " " << keep;
        }
    }
    // After "ક (a) લ" the longer model has seen only "(a)" follow.
    const UnitString kala = toUnits(std::string_view("કલમ"), kGujarati)->substr(0, 3);
    EXPECT_GT(model_.nextUnit(kala, kInherent),
              model_.nextUnit(kala, *unitFromName("◌ા", kGujarati)));
    // Seen continuations are likelier than unseen ones.
    const int ka = *unitFromName("ક", kGujarati);
    EXPECT_GT(
        model_.trigram(WordModel::kBoundary, WordModel::kBoundary, ka),
        model_.trigram(WordModel::kBoundary, WordModel::kBoundary, *unitFromName("ગ", kGujarati)));
}

// The unit model for words in no list, by each way of smoothing it: every history's next units
// (the word's end among them) make a distribution, and what the words show stays likelier
// than what they never do.
struct UnitSmoothingCase {
    const char* name;
    WordModel::UnitSmoothing smoothing;
};

// Every word gets the same uses, so any difference in likelihood comes from how the words share
// their units and not from their frequency.
class UnitModelSmoothing : public ::testing::TestWithParam<UnitSmoothingCase> {
  protected:
    void SetUp() override {
        model_.setUnitSmoothing(GetParam().smoothing);
        for (const char* word : {"કમલ", "કલમ", "કમલા", "કમળ", "મલમ", "ગમ", "કામ", "કમાલ"})
            model_.add(*toUnits(std::string_view(word), kGujarati), 3);
        model_.finish(0.75);
    }
    static UnitString units(const char* word) {
        return word[0] ? *toUnits(std::string_view(word), kGujarati) : UnitString();
    }
    WordModel model_;
};

TEST_P(UnitModelSmoothing, NextUnitsAreADistribution) {
    // ગગગ has a sequence that no word shows, and કમલાકમ is longer in units than any word added, so
    // both make the model fall back to shorter histories.
    for (const char* history : {"", "ક", "કમ", "કમલ", "કલમ", "મલમ", "ગગગ", "કમલાકમ"}) {
        const UnitString h = units(history);
        // Runs from the empty history up to and including the whole one, so each length in between
        // must give a distribution too.
        for (std::size_t keep = 0; keep <= h.size(); ++keep) {
            double sum = 0;
            const std::string_view part(h.data(), keep);
            for (int next = 0; next <= WordModel::kBoundary; ++next)
                sum += std::exp(model_.nextUnit(part, next));
            EXPECT_NEAR(sum, 1.0, 1e-3) << history << " " << keep;
        }
    }
}

TEST_P(UnitModelSmoothing, SeenUnitsAndEndsAreLikelier) {
    // After "ક (a) મ" the words go on with (a) or ◌ા, never with ◌ી.
    const UnitString kam = units("કમલ").substr(0, 3);
    const int aa = *unitFromName("◌ા", kGujarati);
    const int ii = *unitFromName("◌ી", kGujarati);
    // Of the words starting ક (a) મ, three go on with (a): કમલ, કમલા and કમળ. One goes on with ◌ા,
    // કમાલ, and none with ◌ી.
    EXPECT_GT(model_.nextUnit(kam, kInherent), model_.nextUnit(kam, ii));
    EXPECT_GT(model_.nextUnit(kam, aa), model_.nextUnit(kam, ii));
    // કમલ is a whole word: it ends there far likelier than it goes on with ગ.
    const UnitString kamal = units("કમલ");
    // The history ends in the final vowel (a$), after which the words have nothing but their end.
    // કમલા does not compete here, since it parts from કમલ right after લ.
    EXPECT_GT(model_.nextUnit(kamal, WordModel::kBoundary),
              model_.nextUnit(kamal, *unitFromName("ગ", kGujarati)));
}

INSTANTIATE_TEST_SUITE_P(
    Smoothings, UnitModelSmoothing,
    ::testing::Values(UnitSmoothingCase{"WittenBell", WordModel::UnitSmoothing::WittenBell},
                      UnitSmoothingCase{"Discount", WordModel::UnitSmoothing::Discount}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(UnitModelDiscount, IsLearnedFromTheCountsSeenOnceAndTwice) {
    // Each four- and five-gram of distinct words seen once: the discount is as large as it may be.
    WordModel once;
    once.setUnitSmoothing(WordModel::UnitSmoothing::Discount);
    for (const char* word : {"કમલ", "ગરબ"})
        once.add(*toUnits(std::string_view(word), kGujarati), 1);
    once.finish(1.0);
    // No five-gram is seen twice here, so the estimate runs into its upper bound.
    EXPECT_DOUBLE_EQ(once.discountOf(5), 0.9);
    // Many words sharing their starts: counts of two and more, a smaller discount.
    WordModel shared;
    shared.setUnitSmoothing(WordModel::UnitSmoothing::Discount);
    for (const char* word : {"કમલ", "કમળ", "કમલા", "કમાલ", "કમર", "કમરો", "કલમ", "કલમો"})
        shared.add(*toUnits(std::string_view(word), kGujarati), 1);
    shared.finish(1.0);
    // કમલ and કમલા share their first five units, as do કમર and કમરો, and કલમ and કલમો, so some
    // five-grams are counted twice or more. The discount must then drop below the upper bound of
    // 0.9 but not under the lower one of 0.1.
    EXPECT_LT(shared.discountOf(5), 0.9);
    EXPECT_GE(shared.discountOf(5), 0.1);
}

}  // namespace
}  // namespace tavilkora::suggest
