// Every typed character either writes glyph codes or is recorded as unwritten, with where it
// stands: letters that start only longer keys, separators that separate nothing, vowel text no
// record matches and keys whose records write no codes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/table_builder.h"
#include "tests/translit/plain_transliterate.h"
#include "translit/transliterate.h"

namespace tavilkora {
namespace {

struct Converted {
    std::string codes;
    UnwrittenLog unwritten;
    std::vector<std::string> messages;
};

class Recording : public UserMessages {
  public:
    explicit Recording(std::vector<std::string>& shown) : shown_(shown) {}
    void showMessage(std::string_view text) override { shown_.emplace_back(text); }

  private:
    std::vector<std::string>& shown_;
};

// Converts `word` as the run does, standing at line 3, column 5; with `messages` the
// unmatched-vowel message has somewhere to go.
Converted convert(const ScriptTables& t, std::string_view word, bool messages = false) {
    Converted out;
    Recording shown(out.messages);
    TranslitEnv env{t, out.codes, messages ? &shown : nullptr, word, 1, &out.unwritten, 3, 5};
    transliterateWord(env, word);
    return out;
}

// -------------------------------------------------------------------- the shipped tables

struct ShippedTable {
    const char* name;
    const char* file;
};

class EveryPrintableCharacter : public ::testing::TestWithParam<ShippedTable> {};

// Alone and followed by "a": a character that writes nothing, or adds nothing to what "a" alone
// writes, must be in the record. Blanks never stand inside a word.
TEST_P(EveryPrintableCharacter, WritesCodesOrIsRecordedAsUnwritten) {
    ScriptTables t;
    const TableLoadResult load =
        loadScriptTable(t, std::string(TAVILKORA_DATA_DIR "/") + GetParam().file, nullptr);
    ASSERT_TRUE(load.ok) << load.error;
    const std::string aAlone = convert(t, "a", true).codes;
    std::vector<std::string> vanished;
    for (int b = 0x21; b < 0x7F; ++b) {
        const std::string c(1, static_cast<char>(b));
        const Converted alone = convert(t, c, true);
        if (alone.codes.empty() && alone.unwritten.empty()) vanished.push_back(c);
        const Converted withA = convert(t, c + "a", true);
        if (withA.unwritten.empty() && (withA.codes.empty() || withA.codes == aAlone))
            vanished.push_back(c + "a");
    }
    EXPECT_EQ(vanished, std::vector<std::string>{}) << "written as nothing, and not recorded";
}

INSTANTIATE_TEST_SUITE_P(Tables, EveryPrintableCharacter,
                         ::testing::Values(ShippedTable{"Gujarati", "gujarati1.fi"},
                                           ShippedTable{"Hindi", "hindi.fi"},
                                           ShippedTable{"Marathi", "marathi.fi"},
                                           ShippedTable{"Bengali", "bengali.fi"},
                                           ShippedTable{"English", "english.fi"}),
                         [](const auto& row) { return std::string(row.param.name); });

// The letters each shipped table writes nothing for, as the converter tells them.
struct VanishingCase {
    const char* name;
    const char* file;
    const char* word;
    std::vector<std::string> told;
};

class VanishingLetters : public ::testing::TestWithParam<VanishingCase> {};

TEST_P(VanishingLetters, AreToldWithTheirColumn) {
    ScriptTables t;
    ASSERT_TRUE(
        loadScriptTable(t, std::string(TAVILKORA_DATA_DIR "/") + GetParam().file, nullptr).ok);
    const Converted out = convert(t, GetParam().word, true);
    EXPECT_EQ(describeUnwritten(out.unwritten.characters(), GetParam().file), GetParam().told);
}

INSTANTIATE_TEST_SUITE_P(
    Tables, VanishingLetters,
    ::testing::Values(VanishingCase{"GujaratiG",
                                    "gujarati1.fi",
                                    "Gujarat",
                                    {"line 3, column 5: 'G' has no key in gujarati1.fi"}},
                      VanishingCase{"GujaratiGTwice",
                                    "gujarati1.fi",
                                    "kaGaGa",
                                    {"line 3, column 7: 'G' has no key in gujarati1.fi (2 times)"}},
                      VanishingCase{"BengaliG",
                                    "bengali.fi",
                                    "kaGa",
                                    {"line 3, column 7: 'G' has no key in bengali.fi"}},
                      // S is the letter sha (ITRANS) in every table now, and writes.
                      VanishingCase{"HindiS", "hindi.fi", "Sa", {}},
                      VanishingCase{"MarathiS", "marathi.fi", "kSa", {}},
                      VanishingCase{"SeparatorAlone",
                                    "gujarati1.fi",
                                    "{a",
                                    {"line 3, column 5: '{' has no key in gujarati1.fi"}},
                      VanishingCase{"SeparatorAfterTheLastUnit",
                                    "hindi.fi",
                                    "k}a",
                                    {"line 3, column 6: '}' has no key in hindi.fi"}},
                      // Between two units a separator does what it is for.
                      VanishingCase{"SeparatorBetweenUnits", "gujarati1.fi", "k{}ha", {}}),
    [](const auto& row) { return std::string(row.param.name); });

// -------------------------------------------------------------------- a small table

// Consonants k, Gy, Sh and z (a key whose records write nothing); vowels a, u and R^i; "{" and
// "}" separate. Codes are ASCII: a full form is a capital, a half form the small letter.
std::string smallTable() {
    testing::TableBuilder b("Small :Gujarati sample");
    b.layout({5});
    b.row({"1", "kGSzyh{}"});
    b.row({"", "auR"});
    b.row({"", "46"});
    b.row({"", "0"});
    b.add("'");
    b.layout({5, 10, 15, 25});
    b.row({"5", "k", "1", "75", "107"});
    b.row({"5", "Gy", "1", "74", "106"});
    b.row({"5", "Sh", "1", "83", "115"});
    b.row({"5", "z", "1", "0", "0"});
    b.add("'");
    b.layout({5, 10, 15, 25, 35});
    b.row({"6", "a", "1", "65", "0", "0"});
    b.row({"6", "u", "1", "85", "117", "0"});
    b.row({"6", "R^i", "1", "82", "114", "0"});
    b.add("' end");
    return b.text();
}

struct SmallCase {
    const char* name;
    const char* word;
    const char* codes;  // what is still written
    const char* text;   // the one character recorded
    UnwrittenReason reason;
    std::int64_t column;  // the word starts at column 5
};

class SmallTable : public ::testing::TestWithParam<SmallCase> {};

TEST_P(SmallTable, RecordsWhatWritesNothingWhereItStands) {
    ScriptTables t;
    ASSERT_TRUE(loadScriptTableText(t, smallTable(), nullptr).ok);
    const Converted out = convert(t, GetParam().word);
    EXPECT_EQ(out.codes, GetParam().codes);
    ASSERT_EQ(out.unwritten.characters().size(), 1u);
    const UnwrittenCharacter& c = out.unwritten.characters()[0];
    EXPECT_EQ(c.text, GetParam().text);
    EXPECT_EQ(c.reason, GetParam().reason);
    EXPECT_EQ(c.line, 3);
    EXPECT_EQ(c.column, GetParam().column);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SmallTable,
    ::testing::Values(
        SmallCase{"LetterOfLongerKeysAlone", "G", "", "G", UnwrittenReason::NoKey, 5},
        SmallCase{"LetterOfLongerKeysWithAVowel", "Gu", "u", "G", UnwrittenReason::NoKey, 5},
        SmallCase{"LetterAfterAUnit", "kGa", "K", "G", UnwrittenReason::NoKey, 6},
        SmallCase{"LetterBetweenUnits", "kSka", "kK", "S", UnwrittenReason::NoKey, 6},
        SmallCase{"LetterBeforeALongerKey", "SSha", "S", "S", UnwrittenReason::NoKey, 5},
        SmallCase{"SeparatorBeforeTheFirstUnit", "{ka", "K", "{", UnwrittenReason::NoKey, 5},
        SmallCase{"SeparatorAfterTheLastUnit", "ka}", "K", "}", UnwrittenReason::NoKey, 7},
        SmallCase{"UnmatchedVowelText", "kR", "K", "R", UnwrittenReason::NoKey, 6},
        SmallCase{"UnmatchedVowelAfterAVowel", "kuRa", "KuA", "R", UnwrittenReason::NoKey, 7},
        SmallCase{"KeyThatWritesNoCodes", "za", "", "z", UnwrittenReason::NoCodes, 5},
        SmallCase{"KeyThatWritesNoCodesLater", "kaza", "K", "z", UnwrittenReason::NoCodes, 7},
        SmallCase{"KeyThatWritesNoCodesInACluster", "k{Gyza", "kj", "z", UnwrittenReason::NoCodes,
                  9}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(SmallTable, SeparatorsBetweenUnitsAndKeysThatWriteAreNotRecorded) {
    ScriptTables t;
    ASSERT_TRUE(loadScriptTableText(t, smallTable(), nullptr).ok);
    for (const char* word : {"k{}ka", "Gyu", "kuk", "Shak{Gya"}) {
        const Converted out = convert(t, word);
        EXPECT_TRUE(out.unwritten.empty()) << word;
        EXPECT_FALSE(out.codes.empty()) << word;
    }
}

// Where the run has a message for it, unmatched vowel text is told by that message, quoting the
// text around it; the record still counts it, so that a strict run fails, but does not tell it
// a second time.
TEST(SmallTable, UnmatchedVowelTextToldByTheMessageIsCountedButNotDescribedAgain) {
    ScriptTables t;
    ASSERT_TRUE(loadScriptTableText(t, smallTable(), nullptr).ok);
    const Converted out = convert(t, "kRzG", true);
    EXPECT_EQ(out.messages, (std::vector<std::string>{"string R   kRzG not found"}));
    ASSERT_EQ(out.unwritten.characters().size(), 3u);
    EXPECT_EQ(out.unwritten.characters()[0].reason, UnwrittenReason::UnmatchedVowel);
    EXPECT_EQ(describeUnwritten(out.unwritten.characters(), "small.fi"),
              (std::vector<std::string>{"line 3, column 7: 'z' writes nothing in small.fi",
                                        "line 3, column 8: 'G' has no key in small.fi"}));
}

// Separators are judged once the cluster is read; the record keeps the order the
// straightforward conversion gives.
TEST(SmallTable, RecordsAsTheStraightforwardConversionDoes) {
    ScriptTables t;
    ASSERT_TRUE(loadScriptTableText(t, smallTable(), nullptr).ok);
    for (const char* word : {"k{G", "{k}G{", "k{}zG}a", "z{k", "kRuR{"}) {
        std::string fast;
        std::string plain;
        UnwrittenLog fastLog;
        UnwrittenLog plainLog;
        TranslitEnv fastEnv{t, fast, nullptr, word, 1, &fastLog, 1, 1};
        transliterateWord(fastEnv, word);
        TranslitEnv plainEnv{t, plain, nullptr, word, 1, &plainLog, 1, 1};
        testing::plainTransliterateWord(plainEnv, word);
        EXPECT_EQ(fast, plain) << word;
        auto listed = [](const UnwrittenLog& log) {
            std::string all;
            for (const UnwrittenCharacter& c : log.characters())
                all += c.text + "@" + std::to_string(c.column) + " ";
            return all;
        };
        EXPECT_EQ(listed(fastLog), listed(plainLog)) << word;
        EXPECT_FALSE(fastLog.empty()) << word;
    }
}

TEST(UnwrittenDescription, AKeyThatWritesNoCodesIsSaidToWriteNothing) {
    UnwrittenLog log;
    log.add("z", UnwrittenReason::NoCodes, 2, 4);
    log.add("z", UnwrittenReason::NoCodes, 5, 1);
    EXPECT_EQ(
        describeUnwritten(log.characters(), "small.fi"),
        (std::vector<std::string>{"line 2, column 4: 'z' writes nothing in small.fi (2 times)"}));
}

}  // namespace
}  // namespace tavilkora
