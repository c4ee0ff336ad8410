// The width of a sign drawn before its cluster: "7 width" lines give, for each cluster, the code
// that stands for the sign in the width that spans it.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/table_builder.h"
#include "translit/transliterate.h"

namespace tavilkora {
namespace {

// A small script whose codes are ASCII: a consonant's full form is a capital, its half form the
// small letter. The i-sign (i) goes before the cluster, o is e before and a after it, the u-sign
// (u) after it.
//   consonants  k(K) t(T) r(R)   vowels  a(no sign) i(sign i before) o(e + a, split) u(after)
std::string scriptTable(const std::string& widthLines) {
    testing::TableBuilder b("F:Test");
    b.layout({5});
    b.row({"1", "ktr"});
    b.row({"", "aiou"});
    b.row({"", "46"});
    b.row({"", "0"});
    b.add("'");
    if (!widthLines.empty()) {
        b.layout({5, 12});
        b.add(widthLines);
    }
    b.layout({5, 10, 15, 25});
    b.row({"5", "k", "1", "75", "107"});
    b.row({"5", "t", "1", "84", "116"});
    b.row({"5", "r", "1", "82", "114"});
    b.add("'");
    b.layout({5, 10, 15, 25, 35});
    b.row({"6", "a", "1", "65", "0", "0"});
    b.row({"6", "i", "1", "73", "105", "1"});
    b.row({"6", "o", "1", "79", "101+97", "2"});
    b.row({"6", "u", "1", "85", "117", "0"});
    b.add("' end");
    return b.text();
}

// i is j before K and l before kT; the e of o is E before K.
const char* const kWidths =
    "7   width  105>106  75\r\n7   width  105>108  107+84\r\n7   width  101>69  75";

std::string convert(const ScriptTables& t, std::string_view word) {
    std::string out;
    TranslitEnv env{t, out, nullptr};
    transliterateWord(env, word);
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
    const char* sized;  // codes with the width lines
    const char* plain;  // codes without them
};

void PrintTo(const Case& c, std::ostream* os) {
    *os << '"' << c.word << '"';
}

class SignWidth : public ::testing::TestWithParam<Case> {};

TEST_P(SignWidth, theSignTakesTheWidthOfTheClusterItSpans) {
    const Case& c = GetParam();
    EXPECT_EQ(convert(loaded(scriptTable(kWidths)), c.word), c.sized);
    EXPECT_EQ(convert(loaded(scriptTable("")), c.word), c.plain);
}

INSTANTIATE_TEST_SUITE_P(
    Engine, SignWidth,
    ::testing::Values(
        // A consonant and a cluster with widths of their own, in any syllable of the word.
        Case{"ki", "jK", "iK"}, Case{"kti", "lkT", "ikT"}, Case{"taki", "TjK", "TiK"},
        // The cluster must be the listed one: kT is listed, but neither T alone nor tK.
        Case{"ti", "iT", "iT"}, Case{"tki", "itK", "itK"}, Case{"kkti", "ikkT", "ikkT"},
        // The first part of a split sign is sized as well; the part after stays.
        Case{"ko", "EKa", "eKa"}, Case{"to", "eTa", "eTa"},
        // A vowel without a consonant has no cluster to span.
        Case{"i", "I", "I"}),
    [](const auto& row) { return std::string(row.param.word) + "_" + std::to_string(row.index); });

// The u-sign after K is v; i before tR is l, with M written after the cluster (a mark the wide
// cluster carries over its last letter instead of on the sign), and before K it is j alone.
const char* const kAfterAndTrail =
    "7   width  117>118  75\r\n7   width  105>108+77  116+82\r\n7   width  105>106  75";

class SignWidthAfterAndTrail : public ::testing::TestWithParam<Case> {};

TEST_P(SignWidthAfterAndTrail, theSignIsSizedAndTheTrailFollowsTheCluster) {
    const Case& c = GetParam();
    EXPECT_EQ(convert(loaded(scriptTable(kAfterAndTrail)), c.word), c.sized);
    EXPECT_EQ(convert(loaded(scriptTable("")), c.word), c.plain);
}

INSTANTIATE_TEST_SUITE_P(
    Engine, SignWidthAfterAndTrail,
    ::testing::Values(
        // A sign after its cluster takes the width of that cluster, and only of that one.
        Case{"ku", "Kv", "Ku"}, Case{"tu", "Tu", "Tu"}, Case{"tku", "tKu", "tKu"},
        // The trail goes after the cluster, before the next syllable; the sign is sized too.
        Case{"tri", "ltRM", "itR"}, Case{"trika", "ltRMK", "itRK"}, Case{"katri", "KltRM", "KitR"},
        // A cluster that is not listed, or a listed one with another sign, gets no trail.
        Case{"ri", "iR", "iR"}, Case{"ki", "jK", "iK"}, Case{"tro", "etRa", "etRa"}),
    [](const auto& row) { return std::string(row.param.word) + "_" + std::to_string(row.index); });

// A mark written by a vowel without a sign right after the cluster (the anusvara of ka~) is
// placed over the cluster: O (79, o's letter, standing in for a mark) is Q over K.
class MarkOverCluster : public ::testing::TestWithParam<Case> {};

TEST_P(MarkOverCluster, aMarkRightAfterTheClusterTakesItsPlaceOverIt) {
    const Case& c = GetParam();
    EXPECT_EQ(convert(loaded(scriptTable("7   width  79>81  75")), c.word), c.sized);
    EXPECT_EQ(convert(loaded(scriptTable("")), c.word), c.plain);
}

INSTANTIATE_TEST_SUITE_P(
    Engine, MarkOverCluster,
    ::testing::Values(
        // After the inherent a the cluster is last; after a sign, or with no cluster, it is not.
        Case{"kao", "KQ", "KO"}, Case{"tkao", "tKO", "tKO"}, Case{"kuo", "KuO", "KuO"},
        Case{"o", "O", "O"}, Case{"kakao", "KKQ", "KKO"}),
    [](const auto& row) { return std::string(row.param.word) + "_" + std::to_string(row.index); });

TEST(SignWidth, aLaterLineOfOneCodeDropsTheTrailOfTheSameCluster) {
    ScriptTables t =
        loaded(scriptTable("7   width  105>108+77  116+82\r\n7   width  105>107  116+82"));
    EXPECT_EQ(convert(t, "tri"), "ktR");
    ASSERT_TRUE(loadScriptTableText(t, scriptTable(""), nullptr).ok);
    EXPECT_TRUE(t.signTrails.empty());
    EXPECT_EQ(convert(t, "tri"), "itR");
}

TEST(SignWidth, aLoadWithoutTheLinesForgetsTheWidths) {
    ScriptTables t;
    ASSERT_TRUE(loadScriptTableText(t, scriptTable(kWidths), nullptr).ok);
    EXPECT_EQ(convert(t, "ki"), "jK");
    ASSERT_TRUE(loadScriptTableText(t, scriptTable(""), nullptr).ok);
    EXPECT_EQ(convert(t, "ki"), "iK");
}

struct Malformed {
    const char* line;
    const char* warning;  // part of the first warning
    const char* ki;       // what "ki" gives after the load
};

void PrintTo(const Malformed& c, std::ostream* os) {
    *os << c.line;
}

class MalformedWidthLine : public ::testing::TestWithParam<Malformed> {};

TEST_P(MalformedWidthLine, isReportedWithItsLineAndTheRestIsRead) {
    const Malformed& c = GetParam();
    ScriptTables t;
    TableLoadResult r = loadScriptTableText(t, scriptTable(c.line), nullptr);
    ASSERT_TRUE(r.ok);
    ASSERT_FALSE(r.warnings.empty());
    EXPECT_EQ(r.warnings[0].rfind("line 9: ", 0), 0u) << r.warnings[0];
    EXPECT_NE(r.warnings[0].find(c.warning), std::string::npos) << r.warnings[0];
    EXPECT_EQ(convert(t, "ki"), c.ki);
    EXPECT_EQ(t.consonantCount, 3);
}

INSTANTIATE_TEST_SUITE_P(
    LoadScriptTable, MalformedWidthLine,
    ::testing::Values(Malformed{"7   width  105  75", "names one sign code", "iK"},
                      Malformed{"7   width  105>106", "names one sign code", "iK"},
                      Malformed{"7   width  105+73>106  75", "names one sign code", "iK"},
                      Malformed{"7   width  105>106  x 75", "code \"x\" is no number", "jK"},
                      Malformed{"7   width  105>999  75", "outside", "iK"}));

}  // namespace
}  // namespace tavilkora
