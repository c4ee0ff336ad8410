// How the scanner reads standard ITRANS where the older scheme read otherwise: a colon that no
// letter follows, "_" after a vowel, ~n after a vowel, and an aspirate after a two-letter key;
// and what follows a whole syllable whose consonant has two letters (the danda of "phu|").
#include <gtest/gtest.h>

#include <string>

#include "tests/support/table_builder.h"
#include "translit/transliterate.h"

namespace tavilkora {
namespace {

// A small script whose codes are ASCII: a consonant's full form is a capital, its half form the
// small letter.
//   consonants  lp(Q) l(L) ph(F) p(P) h(H) k(K) n(N) ~n(Y)   { } separate
//   vowels      a(A, no sign) u(U, sign u) ~(~) |(| the danda, a vowel letter as in the tables)
//   map         ":" the visarga (;), "_" the virama (_), "," itself
//   syllables   phu (Z), drawn whole
//   escapes     &colon; ":" after the syllable (kind 4), only in the table that has it
std::string scriptTable(bool colonEscape) {
    testing::TableBuilder b("F:Test");
    b.layout({5});
    b.row({"1", "lphkn{}"});
    b.row({"", "au~|"});
    b.row({"", "46"});
    b.row({"", "0"});
    b.add("'");
    b.layout({5, 12});
    b.row({"7", "join", ".~^"});
    b.add("'");
    b.layout({5, 9});
    b.row({"2", ":", "59"});
    b.row({"2", "_", "95"});
    b.row({"2", ",", "44"});
    b.add("'");
    b.layout({5, 10});
    b.row({"3", "phu", "90"});
    b.add("'");
    if (colonEscape) {
        b.layout({5, 16, 22});
        b.row({"4", "&colon;", "58", "4"});
        b.add("'");
    }
    b.layout({5, 10, 15, 25});
    b.row({"5", "lp", "2", "81", "113"});
    b.row({"5", "l", "1", "76", "108"});
    b.row({"5", "ph", "2", "70", "102"});
    b.row({"5", "p", "1", "80", "112"});
    b.row({"5", "h", "1", "72", "104"});
    b.row({"5", "k", "1", "75", "107"});
    b.row({"5", "n", "1", "78", "110"});
    b.row({"5", "~n", "1", "89", "121"});
    b.add("'");
    b.layout({5, 10, 15, 25, 35});
    b.row({"6", "a", "1", "65", "0", "0"});
    b.row({"6", "u", "1", "85", "117", "0"});
    b.row({"6", "~", "1", "126", "126", "0"});
    b.row({"6", "^", "1", "0", "0", "0"});
    b.row({"6", "|", "1", "124", "124", "0"});
    b.add("' end");
    return b.text();
}

std::string convert(bool colonEscape, std::string_view word) {
    ScriptTables t;
    TableLoadResult r = loadScriptTableText(t, scriptTable(colonEscape), nullptr);
    EXPECT_TRUE(r.ok);
    EXPECT_TRUE(r.warnings.empty()) << r.warnings.front();
    std::string out;
    TranslitEnv env{t, out};
    transliterateWord(env, word);
    return out;
}

struct Case {
    const char* name;
    const char* word;
    const char* codes;  // with the &colon; escape
    const char* plain;  // without it
};

void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

class ItransReading : public ::testing::TestWithParam<Case> {};

TEST_P(ItransReading, ReadsTheWordAsItransDoes) {
    EXPECT_EQ(convert(true, GetParam().word), GetParam().codes);
    EXPECT_EQ(convert(false, GetParam().word), GetParam().plain);
}

INSTANTIATE_TEST_SUITE_P(
    Scanner, ItransReading,
    ::testing::Values(
        // A colon that no letter follows is the colon (the table's &colon;); where the table has
        // no such escape, or a letter follows, it is what the map says (the visarga).
        Case{"ColonAtTheEnd", "ka:", "K:", "K;"}, Case{"ColonAfterAConsonant", "k:", "K:", "K;"},
        Case{"ColonBeforePunctuation", "ka:,", "K:,", "K;,"},
        Case{"ColonInsideAWord", "ka:na", "K;N", "K;N"},
        Case{"ColonThenVowel", "ka:u", "K;U", "K;U"},
        // "_" after a vowel separates (bara_u); after a consonant it is the virama.
        Case{"UnderscoreAfterAVowel", "ka_u", "KU", "KU"},
        Case{"UnderscoreAtTheEnd", "ka_", "K", "K"},
        Case{"UnderscoreAfterAConsonant", "k_", "K_", "K_"},
        // ~n is the letter after a vowel too; ~^ keeps the anusvara and n.
        Case{"TildeNAfterAVowel", "ka~na", "KY", "KY"},
        Case{"AnusvaraBeforeN", "ka~^na", "K~N", "K~N"},
        // An aspirate is read whole after a two-letter key: lp + h gives way to l + ph.
        Case{"AspirateAfterATwoLetterKey", "lpha", "lF", "lF"},
        Case{"TwoLetterKeyAlone", "lpa", "Q", "Q"},
        Case{"TwoLetterKeyThenHaKeptApart", "lp{}ha", "qH", "qH"},
        // A whole syllable covers its own letters only: the danda or vowel after it stays.
        Case{"WholeSyllable", "phu", "Z", "Z"},
        Case{"DandaAfterAWholeSyllable", "phu|", "Z|", "Z|"},
        Case{"VowelAfterAWholeSyllable", "phua", "ZA", "ZA"},
        Case{"WholeSyllableBeforeAConsonant", "phuka", "ZK", "ZK"}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace tavilkora
