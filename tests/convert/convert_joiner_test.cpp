// Romanised text with the joiners real text carries, through the converter: each one where it
// asks for a key is that key, the eyelash ra r{} included; elsewhere it is noted as before.
#include <gtest/gtest.h>

#include <string>

#include "tests/convert/convert_runner.h"
#include "tests/format/format_fakes.h"

namespace tavilkora::testing {
namespace {

#define ZWJ "\xe2\x80\x8d"
#define ZWNJ "\xe2\x80\x8c"

struct ConvertJoinerCase {
    const char* name;
    const char* table;
    std::string input;    // UTF-8 romanised text
    std::string unicode;  // the --unicode output's line
    bool noted;           // a joiner is told on standard error
};

void PrintTo(const ConvertJoinerCase& c, std::ostream* os) {
    *os << c.name;
}

class ConvertJoiner : public ::testing::TestWithParam<ConvertJoinerCase> {
  protected:
    TempAppDir app;
};

TEST_P(ConvertJoiner, WritesWhatTheJoinersKeyAsksFor) {
    const ConvertJoinerCase& c = GetParam();
    app.write("in.txt", c.input + "\n");
    const Outcome o = convert(app.path, {"--table", std::string(TAVILKORA_APP_DIR) + "/" + c.table,
                                         "--unicode", "-", "in.txt"});
    ASSERT_EQ(o.status, 0) << o.err;
    EXPECT_EQ(o.out, c.unicode + "\n");
    EXPECT_EQ(o.err.find("is not in the input's character set") != std::string::npos, c.noted)
        << o.err;
}

const ConvertJoinerCase kConvertJoiners[] = {
    // Marathi words with ra, virama and ZWJ before ya: the eyelash ra, never the reph (सार्या).
    {"Marathi_EyelashRaFromAZwj", "marathi.fi", "sAr" ZWJ "yA dar" ZWJ "yA karaNAr" ZWJ "yA",
     "साऱ्या दऱ्या करणाऱ्या", false},
    {"Marathi_EyelashRaTypedRBraces", "marathi.fi", "sAr{}yA tar{}hA", "साऱ्या तऱ्हा", false},
    {"Marathi_RaBeforeYaStaysTheReph", "marathi.fi", "sAryA", "सार्या", false},
    {"Hindi_EyelashRaTypedRBraces", "hindi.fi", "r{}ya", "ऱ्य", false},
    {"Hindi_ZwjKeepsALigatureApart", "hindi.fi", "k" ZWJ "Sha", "क्\u200Dष", false},
    {"Hindi_ZwnjShowsTheVirama", "hindi.fi", "d" ZWNJ "dha", "द्\u200Cध", false},
    {"Bengali_ZwnjIsTheVisibleHasanta", "bengali.fi", "pashchAt" ZWNJ "gAmI", "পশ্চাত্\u200Cগামী",
     false},
    {"Gujarati_ZwjKeepsALigatureApart", "gujarati1.fi", "k" ZWJ "Sha", "ક્\u200Dષ", false},
    {"Marathi_ZwjBesideNoConsonantIsNoted", "marathi.fi", "sa" ZWJ "ha", "सह", true},
    {"Marathi_JoinerBetweenMarksIsNoted", "marathi.fi", "##a" ZWJ "b## ka", "ab क", true},
};

INSTANTIATE_TEST_SUITE_P(Romanised, ConvertJoiner, ::testing::ValuesIn(kConvertJoiners),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace tavilkora::testing
