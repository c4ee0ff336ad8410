// A backslash before one Latin letter writes that letter as Latin text; the pieces around it
// are converted. A backslash inside a key of the table ({\m+}, the Vedic candrabindu) is that
// key's, and ITRANS's candrabindu spellings are read in every table.
#include "translit/latin_escape.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/table_builder.h"
#include "translit/transliterate.h"

namespace tavilkora {
namespace {

const char* const kTables[] = {"gujarati1.fi", "hindi.fi", "marathi.fi", "bengali.fi"};

ScriptTables load(const std::string& name) {
    ScriptTables t;
    EXPECT_TRUE(loadScriptTable(t, std::string(TAVILKORA_DATA_DIR "/") + name, nullptr).ok);
    return t;
}

// The pieces as text, an escaped letter written as [x].
std::string pieces(const ScriptTables& t, std::string_view word) {
    std::vector<EscapedPiece> found;
    splitLatinEscapes(t, word, found);
    std::string out;
    for (const EscapedPiece& p : found) {
        if (!out.empty()) out += '|';
        out += p.latin ? "[" + std::string(p.text) + "]" : std::string(p.text);
    }
    return out;
}

std::string convert(const ScriptTables& t, std::string_view word) {
    std::string out;
    TranslitEnv env{t, out};
    transliterateWord(env, word);
    return out;
}

struct SplitCase {
    const char* name;
    const char* word;
    const char* pieces;
};

class LatinEscapeSplit : public ::testing::TestWithParam<SplitCase> {};

TEST_P(LatinEscapeSplit, EscapesOneLatinLetterInEveryTable) {
    for (const char* name : kTables) {
        const ScriptTables t = load(name);
        EXPECT_EQ(pieces(t, GetParam().word), GetParam().pieces) << name;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Words, LatinEscapeSplit,
    ::testing::Values(
        SplitCase{"NoBackslash", "nara", "nara"}, SplitCase{"AtTheStart", "\\nara", "[n]|ara"},
        SplitCase{"InsideAWord", "na\\ra", "na|[r]|a"}, SplitCase{"AtTheEnd", "nar\\a", "nar|[a]"},
        SplitCase{"CapitalKeepsItsCase", "\\Nara", "[N]|ara"},
        SplitCase{"TwoInARow", "\\a\\b", "[a]|[b]"},
        // Only a letter is escaped: the backslash stays for the scanner.
        SplitCase{"BeforeADigit", "\\1", "\\1"}, SplitCase{"BeforeABackslash", "\\\\a", "\\|[a]"},
        SplitCase{"Alone", "\\", "\\"},
        // A table's own key that holds a backslash is no escape.
        SplitCase{"VedicCandrabindu", "a{\\m+}", "a{\\m+}"},
        SplitCase{"CandrabinduThenEscape", "ka{\\m+}\\x", "ka{\\m+}|[x]"},
        SplitCase{"BraceWithoutTheKey", "a{\\m}", "a{|[m]|}"}),
    [](const auto& row) { return std::string(row.param.name); });

// A table may make the backslash a letter of its own: then it is that table's key, never an
// escape.
TEST(LatinEscapeSplit, ABackslashTheTableMakesALetterIsNoEscape) {
    testing::TableBuilder b("F:Test");
    b.layout({5});
    b.row({"1", "k\\"});
    b.row({"", "a"});
    b.row({"", "46"});
    b.row({"", "0"});
    b.add("'");
    b.layout({5, 10, 15, 25});
    b.row({"5", "\\", "1", "66", "98"});
    b.row({"5", "k", "1", "75", "107"});
    b.add("'");
    b.layout({5, 10, 15, 25, 35});
    b.row({"6", "a", "1", "65", "0", "0"});
    b.add("' end");
    ScriptTables t;
    ASSERT_TRUE(loadScriptTableText(t, b.text(), nullptr).ok);
    EXPECT_EQ(pieces(t, "\\ka"), "\\ka");
    EXPECT_EQ(convert(t, "\\ka"), "bK");
}

// {\m+} and .h.N write the candrabindu as .N does after a vowel, also where a vowel or a syllable
// has a record of its own with .N that places it for the font (Bengali kaa.N, ji.N, tru.N), a
// reph's too.
TEST(VedicCandrabindu, WritesWhatDotNWrites) {
    for (const char* name : kTables) {
        const ScriptTables t = load(name);
        for (const char* before : {"a", "ka", "kaa", "ki", "kii", "ko", "ji", "tru", "rkii"}) {
            const std::string dotN = convert(t, std::string(before) + ".N");
            EXPECT_EQ(convert(t, std::string(before) + "{\\m+}"), dotN) << name << " " << before;
            EXPECT_EQ(convert(t, std::string(before) + ".h.N"), dotN) << name << " " << before;
        }
        // Right after a consonant .h.N keeps what it wrote before: .h, the virama, then .N.
        EXPECT_EQ(convert(t, "k.h.N"), convert(t, "k_.N")) << name;
        EXPECT_NE(convert(t, "k.h.N"), convert(t, "k.N")) << name;
        EXPECT_EQ(convert(t, "k{\\m+}"), convert(t, "k.N")) << name;
    }
}

}  // namespace
}  // namespace tavilkora
