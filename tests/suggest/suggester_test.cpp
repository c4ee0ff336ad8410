#include "suggest/suggester.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "suggest/word_sources.h"

namespace tavilkora::suggest {
namespace {

// The shipped Gujarati table, font mapping and suggestion data, with a few dictionary words of
// the fixture's own (the installed dictionary is not needed).
class GujaratiSuggestions : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        shared_ = new Shared;
        ASSERT_TRUE(loadScriptTable(shared_->tables,
                                    std::string(TAVILKORA_DATA_DIR) + "/gujarati1.fi", nullptr)
                        .ok);
        std::string error;
        auto decoder =
            GlyphDecoder::fromManifest(std::string(TAVILKORA_FONT_MAPS) + "/gopika-map.tsv", error);
        ASSERT_TRUE(decoder) << error;
        shared_->decoder = std::move(*decoder);
        auto models = loadSuggestModels(std::string(TAVILKORA_DATA_DIR) + "/suggest", "gu",
                                        {"ગુજરાતી", "અમદાવાદ", "વિખ્યાત", "મદદથી", "શહેર"}, {}, error);
        ASSERT_TRUE(models) << error;
        shared_->models = std::move(*models);
    }
    static void TearDownTestSuite() {
        delete shared_;
        shared_ = nullptr;
    }
    void SetUp() override {
        ASSERT_NE(shared_, nullptr);
        suggester_ = std::make_unique<Suggester>(shared_->models, shared_->tables, shared_->decoder,
                                                 &remembered_);
    }

    struct Shared {
        ScriptTables tables;
        GlyphDecoder decoder;
        SuggestModels models;
    };
    static Shared* shared_;
    RememberedWords remembered_;
    std::unique_ptr<Suggester> suggester_;
};

GujaratiSuggestions::Shared* GujaratiSuggestions::shared_ = nullptr;

struct TypedCase {
    const char* name;
    const char* typed;
    const char* first;  // the first suggestion
};

class CasualSpellings : public GujaratiSuggestions,
                        public ::testing::WithParamInterface<TypedCase> {};

// Casual spellings of listed words: long vowels typed short or doubled, the carried vowel
// dropped, the anusvara as n.
TEST_P(CasualSpellings, GiveTheWordFirst) {
    const auto found = suggester_->suggest(GetParam().typed, 5);
    ASSERT_FALSE(found.empty());
    EXPECT_EQ(found.front().word, GetParam().first);
    EXPECT_TRUE(found.front().known);
    EXPECT_LE(found.size(), 5u);
}

INSTANTIATE_TEST_SUITE_P(Gujarati, CasualSpellings,
                         ::testing::Values(TypedCase{"ShortLongVowels", "gujrati", "ગુજરાતી"},
                                           TypedCase{"DoubledLongVowel", "gujraatee", "ગુજરાતી"},
                                           TypedCase{"DroppedVowels", "vikhyat", "વિખ્યાત"},
                                           TypedCase{"DroppedInnerVowel", "madadthi", "મદદથી"},
                                           TypedCase{"ExactAndCasualAlike", "shaher", "શહેર"},
                                           TypedCase{"CapitalLetters", "Gujrati", "ગુજરાતી"}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(GujaratiSuggestions, EverySuggestionHasItsExactKeys) {
    for (const char* typed : {"gujrati", "tavilkora", "ahmedabad", "kshatriya", "xyzzy"}) {
        const auto found = suggester_->suggest(typed, 5);
        ASSERT_FALSE(found.empty()) << typed;
        for (const Suggestion& s : found) {
            ASSERT_FALSE(s.keys.empty()) << typed << " " << s.word;
            // The keys are the table's: they convert into exactly the word.
            EXPECT_EQ(suggester_->exactSpelling(s.keys).word, s.word) << typed;
        }
        for (std::size_t i = 1; i < found.size(); ++i) {
            EXPECT_NE(found[i].word, found[i - 1].word);
            EXPECT_LE(found[i].score, found[i - 1].score);
        }
    }
}

TEST_F(GujaratiSuggestions, WordsInNoListStillGetCandidates) {
    // Names and forms no list holds come from the learned spellings, joined listed words and
    // the n-gram model of the script's words.
    for (const auto& [typed, word] : std::vector<std::pair<const char*, const char*>>{
             {"kamalbhai", "કમલભાઈ"}, {"suratma", "સુરતમાં"}, {"vikhyatni", "વિખ્યાતની"}}) {
        const auto found = suggester_->suggest(typed, 5);
        ASSERT_FALSE(found.empty()) << typed;
        EXPECT_FALSE(suggester_->isKnown(word)) << word;
        bool among = false;
        for (const Suggestion& s : found) among |= s.word == word;
        EXPECT_TRUE(among) << typed << " first " << found.front().word;
    }
}

TEST_F(GujaratiSuggestions, ExactKnownWordsComeFirstAsTyped) {
    // "chhe" is the table's own spelling of છે, a listed word: it stays as typed.
    const ExactSpelling exact = suggester_->exactSpelling("chhe");
    EXPECT_EQ(exact.word, "છે");
    EXPECT_TRUE(exact.known);
    const auto found = suggester_->suggest("chhe", 3);
    ASSERT_FALSE(found.empty());
    EXPECT_EQ(found.front().word, "છે");
    EXPECT_EQ(found.front().keys, "chhe");
    // Keys of the scheme that are no casual letters are exact too.
    EXPECT_TRUE(suggester_->exactSpelling("gujaraatii").known);
    EXPECT_FALSE(suggester_->exactSpelling("gujrati").known);  // ગુજ્રતિ is no word
}

TEST_F(GujaratiSuggestions, RememberedWordsRankFirstAndCountAsKnown) {
    const auto before = suggester_->suggest("bharat", 5);
    ASSERT_GE(before.size(), 2u);
    const std::string second = before[1].word;
    remembered_.add(second);
    const auto after = suggester_->suggest("bharat", 5);
    ASSERT_FALSE(after.empty());
    EXPECT_EQ(after.front().word, second);
    EXPECT_TRUE(suggester_->isKnown(second));
    remembered_.clear();
    EXPECT_EQ(suggester_->suggest("bharat", 5).front().word, before.front().word);
    // A word typed exactly that no list holds is known once remembered.
    EXPECT_FALSE(suggester_->exactSpelling("tavilakoraanii").known);
    remembered_.add(suggester_->exactSpelling("tavilakoraanii").word);
    EXPECT_TRUE(suggester_->exactSpelling("tavilakoraanii").known);
}

// A data folder of its own: the shipped spellings, and a word list where ગય is used twice and
// ગયા often.
class RarelyUsedWords : public ::testing::Test {
  protected:
    void SetUp() override {
        // A folder of its own: tests of this fixture run side by side in other processes.
        std::string pattern = (std::filesystem::temp_directory_path() / "suggest-data-XXXXXX");
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
        std::filesystem::copy_file(std::string(TAVILKORA_DATA_DIR) + "/suggest/gu.spelling.tsv",
                                   folder_ / "gu.spelling.tsv",
                                   std::filesystem::copy_options::overwrite_existing);
        std::ofstream(folder_ / "gu.words.tsv", std::ios::binary) << "# fixture\nગય\t2\nગયા\t500\n";
        ASSERT_TRUE(
            loadScriptTable(tables_, std::string(TAVILKORA_DATA_DIR) + "/gujarati1.fi", nullptr)
                .ok);
        std::string error;
        auto decoder =
            GlyphDecoder::fromManifest(std::string(TAVILKORA_FONT_MAPS) + "/gopika-map.tsv", error);
        ASSERT_TRUE(decoder) << error;
        decoder_ = std::move(*decoder);
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    std::string chosen(double knownUses, std::string_view text) {
        std::string error;
        WordWeights weights;
        weights.knownUses = knownUses;
        auto models = loadSuggestModels(folder_, "gu", {}, weights, error);
        EXPECT_TRUE(models) << error;
        if (!models) return {};
        const Suggester suggester(*models, tables_, decoder_);
        return suggester.chooseText(text).text;
    }

    std::filesystem::path folder_;
    ScriptTables tables_;
    GlyphDecoder decoder_;
};

TEST_F(RarelyUsedWords, AreNotKeptAsTyped) {
    // "gaya" is the table's spelling of ગય; used twice, it is no known word and ગયા wins.
    EXPECT_EQ(chosen(10, "gaya"), "gayaa");
    // Used often enough, it is known and stays.
    EXPECT_EQ(chosen(2, "gaya"), "gaya");
}

struct YieldCase {
    const char* name;
    const char* words;       // the word list: "word<TAB>uses" lines
    const char* remembered;  // "" for none
    const char* chosen;      // what "cho" becomes
};

class ExactAgainstCasual : public RarelyUsedWords,
                           public ::testing::WithParamInterface<YieldCase> {};

// "cho" is the table's spelling of ચો; છો is read from it casually; both are dictionary words.
// The exact word gives way only when it is in no real use (seen in text less often than a word
// must be to count as known) and the other was seen at least four times as often (each count
// plus one); never when the user remembered it.
TEST_P(ExactAgainstCasual, ExactWordGivesWayOnlyToAFarMoreUsedOne) {
    const YieldCase& c = GetParam();
    std::ofstream(folder_ / "gu.words.tsv", std::ios::binary) << "# fixture\n" << c.words;
    std::string error;
    const auto models = loadSuggestModels(folder_, "gu", {"ચો", "છો"}, {}, error);
    ASSERT_TRUE(models) << error;
    RememberedWords remembered;
    if (*c.remembered) remembered.add(c.remembered);
    const Suggester suggester(*models, tables_, decoder_, &remembered);
    ASSERT_TRUE(suggester.exactSpelling("cho").known);
    EXPECT_EQ(suggester.chooseText("cho").text, c.chosen);
    // The list agrees, and keeps the other word second with its exact keys.
    const auto found = suggester.suggest("cho", 5);
    ASSERT_GE(found.size(), 2u);
    EXPECT_EQ(found[0].keys, c.chosen);
    EXPECT_TRUE(found[1].keys == "cho" || found[1].keys == "Cho") << found[1].keys;
    EXPECT_LE(found[1].score, found[0].score);
}

INSTANTIATE_TEST_SUITE_P(
    Uses, ExactAgainstCasual,
    ::testing::Values(YieldCase{"FarMoreUsed", "ચો\t1\nછો\t12\n", "", "Cho"},
                      YieldCase{"JustFourTimes", "ચો\t2\nછો\t11\n", "", "Cho"},
                      YieldCase{"NotQuiteFourTimes", "ચો\t2\nછો\t10\n", "", "cho"},
                      YieldCase{"NeverSeenAgainstSeenThrice", "છો\t3\n", "", "Cho"},
                      YieldCase{"NeverSeenAgainstSeenTwice", "છો\t2\n", "", "cho"},
                      YieldCase{"ExactInRealUse", "ચો\t10\nછો\t5000\n", "", "cho"},
                      YieldCase{"RememberedStays", "ચો\t1\nછો\t500\n", "ચો", "cho"}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(RarelyUsedWords, MissingDataIsAnError) {
    std::filesystem::remove(folder_ / "gu.words.tsv");
    std::string error;
    EXPECT_FALSE(loadSuggestModels(folder_, "gu", {}, {}, error));
    EXPECT_NE(error.find("gu.words.tsv"), std::string::npos) << error;
    EXPECT_FALSE(loadSuggestModels(folder_, "xx", {}, {}, error));
    EXPECT_EQ(error, "no suggestions for language xx");
    std::ofstream(folder_ / "gu.spelling.tsv", std::ios::binary) << "ક\tk\n";
    EXPECT_FALSE(loadSuggestModels(folder_, "gu", {}, {}, error));
    EXPECT_NE(error.find("line 1: expected unit, letters and probability"), std::string::npos)
        << error;
}

struct ContextSearchCase {
    const char* name;
    bool contexts;  // the spelling data holds how ી and િ are typed at a word's end
    const char* typed;
    const char* first;
};

class SpellingContextSearch : public RarelyUsedWords,
                              public ::testing::WithParamInterface<ContextSearchCase> {};

// Alone, `y` is mostly િ; at the end of a word after મ, the data says it is ી and that િ is
// typed `e` there. The search weighs a unit's letters by the unit after it once that is
// known, and the last unit's by the word's end; inside a word the units alone decide.
TEST_P(SpellingContextSearch, TheSameLettersReadByWhereTheyStand) {
    const ContextSearchCase& c = GetParam();
    std::ofstream spelling(folder_ / "gu.spelling.tsv", std::ios::binary);
    spelling << "# fixture\nક\tk\t1\nમ\tm\t1\n(a)\ta\t0.8\n(a)\t-\t0.2\n(a$)\t-\t1\n"
                "◌િ\ty\t0.9\n◌િ\te\t0.1\n"
                "◌ી\ty\t0.4\n◌ી\tie\t0.6\n";
    if (c.contexts) spelling << "મ\t◌ી\t$\ty\t50\nમ\t◌િ\t$\te\t50\nમ\t◌િ\t$\ty\t1\n";
    spelling.close();
    std::ofstream(folder_ / "gu.words.tsv", std::ios::binary)
        << "# fixture\nકમી\t20\nકમિ\t20\nકમિક\t20\nકમીક\t20\n";
    std::string error;
    const auto models = loadSuggestModels(folder_, "gu", {}, {}, error);
    ASSERT_TRUE(models) << error;
    EXPECT_EQ(models->spelling.hasContexts(), c.contexts);
    const Suggester suggester(*models, tables_, decoder_);
    ASSERT_FALSE(suggester.exactSpelling(c.typed).known);
    const auto found = suggester.suggest(c.typed, 2);
    ASSERT_FALSE(found.empty());
    EXPECT_EQ(found[0].word, c.first);
    if (found.size() > 1) {
        EXPECT_GT(found[0].score, found[1].score);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Fixture, SpellingContextSearch,
    ::testing::Values(ContextSearchCase{"EndOfAWordByItsContext", true, "kamy", "કમી"},
                      ContextSearchCase{"EndOfAWordWithoutContexts", false, "kamy", "કમિ"},
                      ContextSearchCase{"InsideAWordByTheUnitsAlone", true, "kamyk", "કમિક"},
                      ContextSearchCase{"ContextTypedOtherwise", true, "kame", "કમિ"}),
    [](const auto& row) { return std::string(row.param.name); });

struct ReadingCase {
    const char* name;
    const char* text;
    const char* words;  // the words chosen, blank-separated
};

class ExactOrCasual : public GujaratiSuggestions,
                      public ::testing::WithParamInterface<ReadingCase> {};

// A frequent word read casually beats a rare word typed exactly; an exact spelling of a word of
// real use stays, and so does the first suggestion agree with the whole-text choice.
TEST_P(ExactOrCasual, ChooseTheWordMeant) {
    const TextChoice choice = suggester_->chooseText(GetParam().text);
    std::string chosen, first;
    std::istringstream typed(GetParam().text);
    for (std::string word; typed >> word;) {
        const auto found = suggester_->suggest(word, 5);
        first += (first.empty() ? "" : " ") + (found.empty() ? "-" : found.front().word);
    }
    for (const WordChoice& w : choice.words) chosen += (chosen.empty() ? "" : " ") + w.word;
    EXPECT_EQ(chosen, GetParam().words) << choice.text;
    EXPECT_EQ(first, GetParam().words);
}

INSTANTIATE_TEST_SUITE_P(
    Gujarati, ExactOrCasual,
    ::testing::Values(ReadingCase{"KemCho", "kem cho", "કેમ છો"},
                      ReadingCase{"MaruNaam", "maru naam", "મારું નામ"},
                      ReadingCase{"CasualLanguageName", "gujarati", "ગુજરાતી"},
                      ReadingCase{"CasualSibilant", "abhyash", "અભ્યાસ"},
                      ReadingCase{"ExactCommonWordsStay", "aa shaher chhe ane", "આ શહેર છે અને"},
                      ReadingCase{"ExactLongVowelsStay", "gujaraatii", "ગુજરાતી"}),
    [](const auto& row) { return std::string(row.param.name); });

struct InstalledCase {
    const char* name;
    const char* language;
    const char* table;
    const char* fontMap;
    const char* text;
    const char* words;  // the words chosen, blank-separated
};

class WithInstalledDictionary : public ::testing::TestWithParam<InstalledCase> {};

// With the whole dictionary Debian installs, where ચો, મરુ and अहे are words as well: the words
// people mean win, and exact spellings of words in real use stay.
TEST_P(WithInstalledDictionary, CasualReadingsOfRareExactWordsWin) {
    const InstalledCase& c = GetParam();
    const std::vector<std::string> dictionary = installedDictionaryWords(c.language);
    if (dictionary.empty()) GTEST_SKIP() << "no dictionary of " << c.language << " installed";
    ScriptTables tables;
    ASSERT_TRUE(
        loadScriptTable(tables, std::string(TAVILKORA_DATA_DIR) + "/" + c.table, nullptr).ok);
    std::string error;
    auto decoder =
        GlyphDecoder::fromManifest(std::string(TAVILKORA_FONT_MAPS) + "/" + c.fontMap, error);
    ASSERT_TRUE(decoder) << error;
    const auto models = loadSuggestModels(std::string(TAVILKORA_DATA_DIR) + "/suggest", c.language,
                                          dictionary, {}, error);
    ASSERT_TRUE(models) << error;
    const Suggester suggester(*models, tables, *decoder);
    const TextChoice choice = suggester.chooseText(c.text);
    std::string chosen, first;
    for (const WordChoice& w : choice.words) chosen += (chosen.empty() ? "" : " ") + w.word;
    std::istringstream typed(c.text);
    for (std::string word; typed >> word;) {
        const auto found = suggester.suggest(word, 5);
        first += (first.empty() ? "" : " ") + (found.empty() ? "-" : found.front().word);
    }
    EXPECT_EQ(chosen, c.words) << choice.text;
    EXPECT_EQ(first, c.words);
}

INSTANTIATE_TEST_SUITE_P(
    Languages, WithInstalledDictionary,
    ::testing::Values(InstalledCase{"Gujarati", "gu", "gujarati1.fi", "gopika-map.tsv",
                                    "kem cho maru naam gujarati abhyash chhe ane",
                                    "કેમ છો મારું નામ ગુજરાતી અભ્યાસ છે અને"},
                      InstalledCase{"Marathi", "mr", "marathi.fi", "tanvika-map.tsv",
                                    "ahe mala pani", "आहे मला पाणी"}),
    [](const auto& row) { return std::string(row.param.name); });

struct TextCase {
    const char* name;
    const char* text;
    const char* chosen;
};

class TextChoices : public GujaratiSuggestions, public ::testing::WithParamInterface<TextCase> {};

TEST_P(TextChoices, ChangeOnlyCasualWords) {
    EXPECT_EQ(suggester_->chooseText(GetParam().text).text, GetParam().chosen);
}

INSTANTIATE_TEST_SUITE_P(
    Gujarati, TextChoices,
    ::testing::Values(TextCase{"CasualWordsTakeTheirKeys", "gujrati bhasha", "gujaraatii bhaaShaa"},
                      TextCase{"ExactKnownWordsStay", "aa shaher chhe.", "aa shaher chhe."},
                      TextCase{"MarkedTextStays", "aa ##gujrati 2026## chhe",
                               "aa ##gujrati 2026## chhe"},
                      TextCase{"UnclosedMarkRunsToTheEnd", "chhe ##gujrati", "chhe ##gujrati"},
                      TextCase{"TagsStay", "<p>gujrati<br>", "<p>gujaraatii<br>"},
                      TextCase{"EscapesStay", "gujrati &||; chhe", "gujaraatii &||; chhe"},
                      TextCase{"SchemeKeysStay", "sa.Dak kSh chaa~~da", "sa.Dak kSh chaa~~da"},
                      TextCase{"LinesAndPunctuationStay", "gujrati,\r\n\n  (gujrati)!",
                               "gujaraatii,\r\n\n  (gujaraatii)!"},
                      TextCase{"DigitsAndSymbolsStay", "2026 @ 3.5 = 7+8%", "2026 @ 3.5 = 7+8%"},
                      TextCase{"Empty", "", ""}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(GujaratiSuggestions, TextChoiceNamesEachWord) {
    const TextChoice choice = suggester_->chooseText("aa gujrati");
    ASSERT_EQ(choice.words.size(), 2u);
    EXPECT_FALSE(choice.words[0].changed);
    EXPECT_EQ(choice.words[0].word, "આ");
    EXPECT_TRUE(choice.words[1].changed);
    EXPECT_EQ(choice.words[1].word, "ગુજરાતી");
    EXPECT_EQ(choice.text.substr(choice.words[1].offset, choice.words[1].length), "gujaraatii");
}

TEST_F(GujaratiSuggestions, ManyWordsChosenSideBySideAsOneByOne) {
    // Enough different words for the choice to share them out among threads.
    std::vector<std::string> words;
    for (const char* first : {"ka", "ga", "ma", "sa", "bha", "ra", "na", "ta", "pa", "va"})
        for (const char* second : {"mal", "ri", "jat", "shan", "vi", "ras", "thi", "ne", "ma",
                                   "dar", "kar", "lok", "sthan", "pur", "vad"})
            words.push_back(std::string(first) + second);
    std::string text, expected;
    for (const std::string& w : words) {
        text += w + ' ';
        expected += suggester_->chooseText(w).text + ' ';
    }
    EXPECT_EQ(suggester_->chooseText(text + text).text, expected + expected);
}

struct MemoCase {
    const char* name;
    std::size_t slots;
};

class MemoSizes : public GujaratiSuggestions, public ::testing::WithParamInterface<MemoCase> {};

// The searches remember the models' answers in a table of a given size. Any size, down to one
// slot that every key meets, gives the same words, keys and scores to the last bit: a memo
// that mixed up two contexts would change some score of these many words.
TEST_P(MemoSizes, ChangeNoResult) {
    SuggestOptions options;
    options.memoSlots = GetParam().slots;
    const Suggester small(shared_->models, shared_->tables, shared_->decoder, &remembered_,
                          options);
    std::vector<std::string> words = {"gujrati", "bhasha",    "ane",      "chhe",
                                      "shaher",  "vikhyat",   "madadthi", "ahmedabad",
                                      "sarkar",  "vidyarthi", "shikshan", "sanskruti"};
    for (const char* first : {"ka", "bha", "pra", "sa"})
        for (const char* second : {"mal", "jat", "shan", "ras", "thi", "dar", "sthan", "vad"})
            words.push_back(std::string(first) + second);
    std::string text;
    for (const std::string& w : words) {
        const auto expected = suggester_->suggest(w, 5);
        const auto found = small.suggest(w, 5);
        ASSERT_EQ(found.size(), expected.size()) << w;
        for (std::size_t k = 0; k < found.size(); ++k) {
            EXPECT_EQ(found[k].word, expected[k].word) << w;
            EXPECT_EQ(found[k].keys, expected[k].keys) << w;
            EXPECT_EQ(found[k].score, expected[k].score) << w;
            EXPECT_EQ(found[k].known, expected[k].known) << w;
        }
        text += w + (text.size() % 3 == 0 ? "\n" : " ");
    }
    const TextChoice expected = suggester_->chooseText(text + text);
    const TextChoice found = small.chooseText(text + text);
    EXPECT_EQ(found.text, expected.text);
    ASSERT_EQ(found.words.size(), expected.words.size());
    for (std::size_t k = 0; k < found.words.size(); ++k) {
        EXPECT_EQ(found.words[k].word, expected.words[k].word);
        EXPECT_EQ(found.words[k].changed, expected.words[k].changed);
    }
}

INSTANTIATE_TEST_SUITE_P(Slots, MemoSizes,
                         ::testing::Values(MemoCase{"One", 1}, MemoCase{"None", 0},
                                           MemoCase{"ThreeRoundedDown", 3}, MemoCase{"Sixteen", 16},
                                           MemoCase{"Large", 1 << 18}),
                         [](const auto& row) { return std::string(row.param.name); });

struct BadInput {
    const char* name;
    std::string text;
};

class BadInputs : public GujaratiSuggestions, public ::testing::WithParamInterface<BadInput> {};

// Nothing a user may paste crashes or stalls the suggestions.
TEST_P(BadInputs, GiveFewOrNoSuggestionsAndKeepTheText) {
    const std::string& text = GetParam().text;
    EXPECT_LE(suggester_->suggest(text, 5).size(), 5u);
    const TextChoice choice = suggester_->chooseText(text);
    for (const WordChoice& w : choice.words) EXPECT_LE(w.offset + w.length, choice.text.size());
}

INSTANTIATE_TEST_SUITE_P(Inputs, BadInputs,
                         ::testing::Values(BadInput{"TenThousandLetters", std::string(10000, 'a')},
                                           BadInput{"TenThousandMixedLetters",
                                                    [] {
                                                        std::string s;
                                                        for (int i = 0; i < 2500; ++i) s += "kshi";
                                                        return s;
                                                    }()},
                                           BadInput{"Digits", "1234567890"},
                                           BadInput{"Symbols", "@#$%^&*()_+{}|:\"<>?~`"},
                                           BadInput{"MixedScripts", "gujરાતીhindiहिंदी"},
                                           BadInput{"InvalidUtf8",
                                                    "guj\xff\xfe"
                                                    "rati"},
                                           BadInput{"EmptyLines", "\n\n\r\n"},
                                           BadInput{"Nul", std::string("a\0b", 3)}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(GujaratiSuggestions, LongWordsGetNoSearchButStayWhole) {
    const std::string word(10000, 'a');
    EXPECT_TRUE(suggester_->suggest(word, 5).empty());
    EXPECT_EQ(suggester_->chooseText(word + " chhe").text.size(), word.size() + 5);
}

}  // namespace
}  // namespace tavilkora::suggest
