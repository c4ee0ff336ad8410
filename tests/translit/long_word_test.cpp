// Words of a quarter of a million characters, written without a blank: the conversion reads each
// character a bounded number of times and says a bounded amount about each, so that a long word
// costs what its length says and no more.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/fixture_tables.h"
#include "tests/translit/plain_transliterate.h"
#include "translit/transliterate.h"

namespace tavilkora::testing {
namespace {

constexpr std::size_t kLong = 256 * 1024;

class CountingMessages : public UserMessages {
  public:
    void showMessage(std::string_view text) override {
        ++count;
        bytes += text.size();
        if (first.empty()) first = text;
        last = text;
    }
    std::size_t count = 0;
    std::size_t bytes = 0;
    std::string first;
    std::string last;
};

struct Converted {
    std::string codes;
    CountingMessages messages;
    UnwrittenLog unwritten;
};

ScriptTables fixture() {
    ScriptTables t;
    loadScriptTableText(t, fixtureTable(), nullptr);
    return t;
}

void convert(const ScriptTables& t, const std::string& word, Converted& out) {
    TranslitEnv env{t, out.codes, &out.messages, word, 1, &out.unwritten, 1, 1};
    transliterateWord(env, word);
}

// "q" is a vowel letter of the fixture with no record: every one of them is told about, with the
// vowel text still to be matched. That text is quoted cut short, so the messages grow with the
// word and not with its square.
TEST(LongWord, UnmatchedVowelMessagesStayShortWhateverTheVowelTextLeft) {
    const ScriptTables t = fixture();
    const std::string word = "k" + std::string(kLong, 'q');
    Converted out;
    convert(t, word, out);
    EXPECT_EQ(out.codes, "K");
    EXPECT_EQ(out.messages.count, kLong);
    EXPECT_EQ(out.messages.first, "string " + std::string(kQuotedVowelText, 'q') +
                                      "...   kqqqqqqqqqqqqqqqqqqq not found");
    EXPECT_EQ(out.messages.last, "string q   kqqqqqqqqqqqqqqqqqqq not found");
    EXPECT_LE(out.messages.bytes, kLong * 100);
}

TEST(LongWord, QuotesVowelTextUpToTheLimitWhole) {
    const std::string exact(kQuotedVowelText, 'q');
    EXPECT_EQ(unmatchedVowelMessage(exact, "", 1), "string " + exact + "    not found");
    EXPECT_EQ(unmatchedVowelMessage(exact + "a", "", 1), "string " + exact + "...    not found");
}

// Long words of every kind convert as the straightforward conversion does: many "&" that no
// ";" closes and then escapes that one closes, long consonant clusters, syllables, and keys.
TEST(LongWord, ConvertsAsTheStraightforwardConversionDoes) {
    const ScriptTables t = fixture();
    struct Case {
        const char* name;
        std::string word;
    };
    std::string syllables;
    while (syllables.size() < kLong) syllables += "kagaTishaivo?";
    const Case cases[] = {
        // The straightforward conversion looks for a ";" after each "&": fewer of them.
        {"escapes then ampersands", "&ks;a&om;&aa;" + std::string(kLong / 16, '&') + "ka"},
        {"escapes closed far away", "&" + std::string(kLong / 4, 'k') + "&" + ";a"},
        {"one consonant cluster", std::string(kLong / 4, 'k') + "a"},
        {"syllables", syllables},
    };
    for (const Case& c : cases) {
        Converted fast;
        convert(t, c.word, fast);
        std::string plainCodes;
        UnwrittenLog plainUnwritten;
        TranslitEnv env{t, plainCodes, nullptr, c.word, 1, &plainUnwritten, 1, 1};
        plainTransliterateWord(env, c.word);
        EXPECT_EQ(fast.codes, plainCodes) << c.name;
        ASSERT_EQ(fast.unwritten.characters().size(), plainUnwritten.characters().size()) << c.name;
        for (std::size_t k = 0; k < plainUnwritten.characters().size(); ++k) {
            EXPECT_EQ(fast.unwritten.characters()[k].text, plainUnwritten.characters()[k].text);
            EXPECT_EQ(fast.unwritten.characters()[k].count, plainUnwritten.characters()[k].count);
        }
    }
}

}  // namespace
}  // namespace tavilkora::testing
