// The letter handling a table declares in its "7" lines: which letters fold, and keys that the
// letter classes would split (.h, ~n, N^) read whole; and escapes that close the open syllable.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/table_builder.h"
#include "translit/transliterate.h"

namespace tavilkora {
namespace {

// A small ITRANS-like script whose codes are ASCII: a consonant's full form is a capital, its half
// form the small letter. `letterLines` go between the header and the character map.
//   consonants  kh(X) k(K) h(H) m(P) c(C) C(Z) j~n(G) j(J) n(N) N^(Q) ~n(Y)   { } separate
//   vowels      .h(_) .a(') a.i(sign I) ai(E) a(A, no sign) i(I, sign i before) M(M) ~(~) H(:) ^
//   escapes     &c; ":" after the syllable (kind 4), &w; "W" at once (kind 3)
std::string scriptTable(const std::string& letterLines) {
    testing::TableBuilder b("F:Test");
    b.layout({5});
    b.row({"1", "khmcCjnN{}"});
    b.row({"", "aiM~H"});
    b.row({"", "124"});
    b.row({"", "0"});
    b.add("'");
    if (!letterLines.empty()) {
        b.layout({5, 12});
        b.add(letterLines);
    }
    b.layout({5, 12, 22});
    b.row({"4", "&c;", "58", "4"});
    b.row({"4", "&w;", "87", "3"});
    b.add("'");
    b.layout({5, 10, 15, 25});
    b.row({"5", "kh", "2", "88", "120"});
    b.row({"5", "k", "1", "75", "107"});
    b.row({"5", "h", "1", "72", "104"});
    b.row({"5", "m", "1", "80", "112"});
    b.row({"5", "c", "1", "67", "99"});
    b.row({"5", "C", "1", "90", "122"});
    b.row({"5", "j~n", "2", "71", "103"});
    b.row({"5", "j", "1", "74", "106"});
    b.row({"5", "n", "1", "78", "110"});
    b.row({"5", "N^", "1", "81", "113"});
    b.row({"5", "~n", "1", "89", "121"});
    b.add("'");
    b.layout({5, 10, 15, 25, 35});
    b.row({"6", ".h", "2", "95", "95", "0"});
    b.row({"6", ".a", "1", "39", "39", "0"});
    b.row({"6", "a.i", "3", "65+73", "73", "0"});
    b.row({"6", "ai", "2", "69", "101", "0"});
    b.row({"6", "a", "1", "65", "0", "0"});
    b.row({"6", "i", "1", "73", "105", "1"});
    b.row({"6", "M", "1", "77", "77", "0"});
    b.row({"6", "~", "1", "126", "126", "0"});
    b.row({"6", "H", "1", "58", "58", "0"});
    b.row({"6", "^", "1", "0", "0", "0"});
    b.add("' end");
    return b.text();
}

// The ITRANS-like reading: only K folds; ".", "~" and "^" join keys.
const char* const kItransLines = "7   fold   K\r\n7   join   .~^";

std::string convert(const ScriptTables& t, std::string_view word, int* messages = nullptr) {
    struct Count : UserMessages {
        void showMessage(std::string_view) override { ++n; }
        int n = 0;
    } count;
    std::string out;
    TranslitEnv env{t, out, &count};
    transliterateWord(env, word);
    if (messages) *messages = count.n;
    return out;
}

ScriptTables loaded(const std::string& text) {
    ScriptTables t;
    TableLoadResult r = loadScriptTableText(t, text, nullptr);
    EXPECT_TRUE(r.ok);
    EXPECT_TRUE(r.warnings.empty()) << r.warnings.front();
    return t;
}

struct Case {
    const char* word;
    const char* declared;  // codes with the fold and join lines
    const char* plain;     // codes of the same table without them, as every table reads today
};

void PrintTo(const Case& c, std::ostream* os) {
    *os << '"' << c.word << '"';
}

class LetterHandling : public ::testing::TestWithParam<Case> {};

TEST_P(LetterHandling, declaredLinesChangeOnlyWhatTheyName) {
    const Case& c = GetParam();
    int declaredMessages = 0;
    EXPECT_EQ(convert(loaded(scriptTable(kItransLines)), c.word, &declaredMessages), c.declared);
    EXPECT_EQ(declaredMessages, 0);
    EXPECT_EQ(convert(loaded(scriptTable("")), c.word), c.plain);
}

INSTANTIATE_TEST_SUITE_P(
    Scanner, LetterHandling,
    ::testing::Values(
        // Folding: K folds either way; M, H and C fold only by default.
        Case{"Ka", "K", "K"}, Case{"kaM", "KM", "KP"}, Case{"Ma", "MA", "P"},
        Case{"namaH", "NP:", "NPH"}, Case{"Ca", "Z", "C"},
        // Keys read whole across the letter classes, at the start of a word and in a cluster.
        Case{"k.h", "K_", "K|H"}, Case{"j~na", "G", "J~N"}, Case{"kj~na", "kG", "kJ~N"},
        Case{"N^a", "Q", "A"}, Case{"~na", "Y", "~N"}, Case{"ka.i", "KI", "K|I"},
        Case{"ki.a", "iK'", "iK|A"},
        // After a vowel too ~n is the letter, as ITRANS reads it; ~^ keeps the anusvara and n.
        Case{"ka~na", "KY", "K~N"}, Case{"ka~^na", "K~N", "K~N"},
        // { } keep consonants apart that would read as one key; the cluster stays a cluster.
        Case{"k{}ha", "kH", "kH"}, Case{"kha", "X", "X"},
        // "^" is still the closer and "#" is nothing the scanner reads.
        Case{"ka^i", "KI", "KI"}, Case{"#ka#", "K", "K"}),
    [](const auto& row) {
        std::string name;
        for (const char* p = row.param.word; *p; ++p)
            name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
        return name + "_" + std::to_string(row.index);
    });

TEST(LetterHandling, aLoadWithoutTheLinesGoesBackToTheDefault) {
    ScriptTables t;
    ASSERT_TRUE(loadScriptTableText(t, scriptTable(kItransLines), nullptr).ok);
    EXPECT_EQ(convert(t, "Ma"), "MA");
    ASSERT_TRUE(loadScriptTableText(t, scriptTable(""), nullptr).ok);
    EXPECT_EQ(convert(t, "Ma"), "P");
    EXPECT_EQ(convert(t, "j~na"), "J~N");
}

TEST(LetterHandling, anEmptyFoldListFoldsNothing) {
    ScriptTables t = loaded(scriptTable("7   fold"));
    char c = 'K';
    EXPECT_EQ(classifyChar(t, c), CharClass::Other);
    EXPECT_EQ(c, 'K');
    c = 'w';
    classifyChar(t, c);
    EXPECT_EQ(c, 'w');
}

TEST(LetterHandling, aDeclaredFoldOfWAndSmallWGivesV) {
    ScriptTables t = loaded(scriptTable("7   fold   Ww"));
    for (char in : {'W', 'w'}) {
        char c = in;
        classifyChar(t, c);
        EXPECT_EQ(c, 'v') << in;
    }
}

// Escapes of kind 4 close the open syllable and write after it; kind 3 still writes at once.
struct EscapeCase {
    const char* word;
    const char* codes;
};

class ClosingEscape : public ::testing::TestWithParam<EscapeCase> {};

TEST_P(ClosingEscape, writesWhereTheUserMeans) {
    EXPECT_EQ(convert(loaded(scriptTable("")), GetParam().word), GetParam().codes);
}

INSTANTIATE_TEST_SUITE_P(
    Scanner, ClosingEscape,
    ::testing::Values(EscapeCase{"&c;", ":"},
                      EscapeCase{"k&c;", "K:"},       // after consonants: with their a
                      EscapeCase{"ki&c;", "iK:"},     // after a vowel
                      EscapeCase{"ika&c;n", "IK:N"},  // then a new syllable
                      EscapeCase{"ka^&c;", "K:"},     // closed already: the same
                      EscapeCase{"ki&w;", "WiK"},     // kind 3: written before the syllable
                      EscapeCase{"k&w;a", "WK"}));

}  // namespace
}  // namespace tavilkora
