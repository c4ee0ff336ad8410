// The joiners the decoder writes where the codes say what the writer meant: consonants drawn
// apart that the font has one ligature for, and the Bengali ya-phala under a ra.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>

#include "decode/glyph_decoder.h"
#include "tests/decode/glyph_names.h"

namespace tavilkora {
namespace {

// A font's decoder and its codes by glyph name, read from the font's committed mapping.
struct MappedFont {
    std::optional<GlyphDecoder> decoder;
    std::map<std::string, char> codes;
    std::string error;
};

const MappedFont& mappedFont(const std::string& path) {
    static std::map<std::string, MappedFont> fonts;
    auto [it, added] = fonts.try_emplace(path);
    MappedFont& font = it->second;
    if (!added) return font;
    font.decoder = GlyphDecoder::fromManifest(path, font.error);
    font.codes = testing_glyphs::codesByName(path);
    return font;
}

struct JoinerCase {
    const char* name;
    const char* map;     // the font's mapping file
    const char* glyphs;  // glyph names in drawing order
    const char* unicode;
};

void PrintTo(const JoinerCase& c, std::ostream* os) {
    *os << c.name;
}

class JoinerDecoding : public ::testing::TestWithParam<JoinerCase> {};

TEST_P(JoinerDecoding, GivesTheClusterTheWriterTyped) {
    const JoinerCase& c = GetParam();
    const MappedFont& font = mappedFont(c.map);
    ASSERT_TRUE(font.decoder) << font.error;
    std::istringstream names(c.glyphs);
    std::string codes, name;
    while (names >> name) {
        const auto it = font.codes.find(name);
        ASSERT_NE(it, font.codes.end()) << name;
        codes += it->second;
    }
    EXPECT_EQ(font.decoder->decode(codes), c.unicode);
}

constexpr const char* kGopika = GOPIKA_MAP;
constexpr const char* kTanvika = TANVIKA_MAP;
constexpr const char* kBarnika = BARNIKA_MAP;

// Gujarati and Devanagari: a half form before the letter that the font joins it with was kept
// apart on purpose ({}), which Unicode writes with a ZWJ; a consonant with no half form shows its
// virama there, which a ZWNJ keeps. Bengali has no half forms: its plain virama between such
// consonants is {} (the typed one, _ or .h, has a code of its own and a ZWNJ).
const JoinerCase kCases[] = {
    {"Gujarati_HalfFormBeforeTheLetterOfItsLigature", kGopika, "ka.half ssa e.sign ta.ra",
     "ક્\u200Dષેત્ર"},
    {"Gujarati_LigatureDrawnWhole", kGopika, "ksha e.sign ta.ra", "ક્ષેત્ર"},
    {"Gujarati_HalfFormBeforeALetterWithNoLigature", kGopika, "ka.half ta", "ક્ત"},
    {"Gujarati_ViramaWithoutHalfFormBeforeTheLetterOfItsLigature", kGopika, "da virama dha",
     "દ્\u200Cધ"},
    {"Devanagari_HalfFormBeforeTheLetterOfItsLigature", kTanvika, "ka.half ssa", "क्\u200Dष"},
    {"Devanagari_HalfFormBeforeTheHalfFormOfItsLigature", kTanvika, "ka.half ssa.half ma",
     "क्\u200Dष्म"},
    {"Devanagari_HalfFormOfALigatureBeforeALetter", kTanvika, "ksha.half ma", "क्ष्म"},
    {"Devanagari_HalfFormBeforeTheRaOfItsRakarLigature", kTanvika, "sha.half ra ii.sign",
     "श्\u200Dरी"},
    {"Devanagari_ViramaWithoutHalfFormBeforeTheLetterOfItsLigature", kTanvika, "da virama dha",
     "द्\u200Cध"},
    {"Bengali_PlainViramaBeforeTheLetterOfItsLigature", kBarnika, "e.sign ka virama.left ssa ta.ra",
     "ক্\u200Dষেত্র"},
    {"Bengali_PlainViramaBeforeTheLetterOfItsLigatureWithISign", kBarnika,
     "i.sign ka virama.left ta", "ক্\u200Dতি"},
    {"Bengali_TypedViramaBeforeTheLetterOfItsLigature", kBarnika, "ka virama.shown ta", "ক্\u200Cত"},
    {"Bengali_LigatureDrawnWhole", kBarnika, "ka.ta", "ক্ত"},
    {"Bengali_LigatureAndViramaBeforeTheLetterOfALongerLigature", kBarnika, "ksha virama ma",
     "ক্ষ্\u200Dম"},
    // The table draws গ্ন before a consonant as গ্ + ন্, and ন্ধ after it apart too: only the
    // first two consonants of a cluster, the second its base, are read as typed apart.
    {"Bengali_ConsonantsOfALongerClusterDrawnApart", kBarnika, "ga virama na virama dha", "গ্ন্ধ"},
    {"Bengali_YaPhalaUnderRa", kBarnika, "ra yaphala aa.sign pa", "র\u200D্যাপ"},
    {"Bengali_YaPhalaUnderRaWithISign", kBarnika, "i.sign ra yaphala", "র\u200D্যি"},
    {"Bengali_BaPhalaUnderRa", kBarnika, "ra baphala", "র\u200D্ব"},
    {"Bengali_RephOverYa", kBarnika, "ya reph aa.sign", "র্যা"},
    {"Bengali_YaPhalaUnderARaThatDoesNotBeginTheCluster", kBarnika, "ka virama.left ra yaphala",
     "ক্র্য"},
};

INSTANTIATE_TEST_SUITE_P(Clusters, JoinerDecoding, ::testing::ValuesIn(kCases),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace tavilkora
