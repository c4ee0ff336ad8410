/*
 * Checks that text stored as font codes, in the order its glyphs are drawn, comes out as Unicode
 * in logical order. A fixture loads one font's mapping into both a decoder and a table from glyph
 * names to codes, so the cases can be written in glyph names: names become bytes, the bytes are
 * decoded, and the result is compared with the expected text. Gujarati and Bengali cases each run
 * on their own mapping, loaded once and shared by the tests of that suite. The remaining tests
 * need no fixture: they cover Windows-1252 bytes, manifests given as inline text, and manifest
 * paths.
 */
#include "decode/glyph_decoder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>

#include "tests/decode/glyph_names.h"

namespace tavilkora {
namespace {

// A font's codes by glyph name, read from the same mapping the decoder reads; `Font` names the
// mapping file.
template <typename Font>
class MappedDecoding : public ::testing::Test {
  protected:
    // Called once per suite, before its first test. A failed assertion leaves only this function,
    // before the code table is filled, and the decoder is then empty, so the tests rely on this
    // having succeeded.
    static void SetUpTestSuite() {
        std::string error;
        decoder_ = GlyphDecoder::fromManifest(Font::kMap, error);
        ASSERT_TRUE(decoder_) << error;
        codes_ = testing_glyphs::codesByName(Font::kMap);
    }

    // The codes of blank-separated glyph names ("_" for a blank).
    static std::string codes(const std::string& names) {
        // The blanks between names only separate them and never reach the decoder; a blank in the
        // text has to be written as an underscore. So "i.sign _ ka" becomes three bytes, the
        // middle one a space.
        std::istringstream in(names);
        std::string out, name;
        while (in >> name) {
            if (name == "_") {
                out += ' ';
                continue;
            }
            auto it = codes_.find(name);
            // A name the mapping lacks fails the test but does not stop it: the glyph is left out,
            // and the check below keeps the end iterator from being dereferenced.
            EXPECT_NE(it, codes_.end()) << name;
            if (it != codes_.end()) out += it->second;
        }
        return out;
    }

    static std::string decode(const std::string& names, UnknownCodes* unknown = nullptr) {
        return decoder_->decode(codes(names), unknown);
    }

    // Each font's instantiation of the template has its own copy of these two, so the Gujarati and
    // Bengali suites do not overwrite each other's decoder or codes.
    static inline std::optional<GlyphDecoder> decoder_;
    static inline std::map<std::string, char> codes_;
};

// The macro must expand to a string constant, because it initialises a constexpr pointer.
struct GopikaMap {
    static constexpr const char* kMap = GOPIKA_MAP;
};
struct BarnikaMap {
    static constexpr const char* kMap = BARNIKA_MAP;
};
using GopikaDecoding = MappedDecoding<GopikaMap>;
using BarnikaDecoding = MappedDecoding<BarnikaMap>;

struct Case {
    const char* what;
    const char* glyphs;  // in drawing order
    const char* unicode;
};

TEST_F(GopikaDecoding, PutsEveryPartOfAClusterInLogicalOrder) {
    const Case cases[] = {
        {"i-sign before a consonant", "i.sign ka", "કિ"},
        {"i-sign before a half form and its base", "i.sign sa.half ta", "સ્તિ"},
        {"i-sign before a rakar ligature", "i.sign ka.ra", "ક્રિ"},
        {"i-sign before a consonant with rakar below", "i.sign ca rakar", "ચ્રિ"},
        {"i-sign in another width, with anusvara", "i.anusvara sa.half ta", "સ્તિં"},
        {"i-sign belongs to the cluster after the one before it", "i.sign ka i.reph ta", "કિર્તિ"},
        {"reph drawn after its cluster", "ka ma reph", "કર્મ"},
        {"reph after the cluster's vowel sign", "sha ma aa.sign reph", "શર્મા"},
        {"reph with the i-sign over the cluster", "i.reph.anusvara ga", "ર્ગિં"},
        {"reph with the ii-sign", "ta ii.reph", "ર્તી"},
        {"reph over a conjunct", "v.a dha aa.sign reph", "અર્ધા"},
        {"half form joins the next consonant", "pa ta.half na ii.sign", "પત્ની"},
        {"conjunct ligatures", "sha.ra da.dha aa.sign", "શ્રદ્ધા"},
        {"consonant and vowel ligatures", "ja.aa _ ra.u pa _ da.rri", "જા રુપ દૃ"},
        {"nukta after its consonant", "ja nukta ba.da", "જ઼બ્દ"},
        {"candra vowels", "ka aa.sign ecandra.sign la e.sign ja _ ba ecandra.anusvara ka",
         "કૉલેજ બૅંક"},
        {"two-part o and au signs",
         "ka aa.sign e.sign _ ka aa.sign ai.sign _ ka aa.sign e.anusvara", "કો કૌ કોં"},
        {"two-part independent vowels", "v.a e.sign _ v.aa ai.sign _ v.aa ecandra.anusvara",
         "એ ઔ ઑં"},
        {"anusvara and candrabindu", "ja anusvara ga _ ca candrabindu da", "જંગ ચઁદ"},
        {"visarga", "da u.sign visarga kha", "દુઃખ"},
        {"avagraha and om", "sa aa.sign e.sign avagraha ha ma _ om", "સોઽહમ ૐ"},
        {"digits and punctuation", "digit2 digit0 p.comma _ ka p.period _ danda", "૨૦, ક. ।"},
    };
    // Expects rather than asserts, so one run shows every row that fails, each with its
    // description.
    for (const Case& c : cases) EXPECT_EQ(decode(c.glyphs), c.unicode) << c.what;
}

// A visible virama does not end the cluster: in "i.sign dda virama ma ra" the i-sign passes over
// dda and lands after ma, while ra starts a new cluster. A half form with no consonant to join
// keeps its shape through a zero-width joiner (U+200D), which goes before the blank when one
// follows.
TEST_F(GopikaDecoding, KeepsTheDrawnViramaAndHalfForms) {
    const Case cases[] = {
        // ક has a half form, so a visible virama was typed on purpose.
        {"explicit virama between consonants", "ka virama ta", "ક્\u200Cત"},
        // ટ has none in the font; the plain sequence is the word, as a Unicode font joins it.
        {"virama of a consonant without half form", "tta virama ka", "ટ્ક"},
        {"i-sign over a cluster with a visible virama", "i.sign dda virama ma ra", "ડ્મિર"},
        {"rakar under a half form", "ja.half rakar ya", "જ્ર્ય"},
        {"virama at the end of a word", "ka virama", "ક્"},
        {"half form with nothing after it", "ka.half", "ક્\u200D"},
        {"half form before a blank", "ka.half _ ta", "ક્\u200D ત"},
    };
    for (const Case& c : cases) EXPECT_EQ(decode(c.glyphs), c.unicode) << c.what;
}

// No sign is dropped for want of a consonant, and none crosses a blank to find one: "i.sign _ ka"
// gives the sign, the blank and ka. A reph alone becomes ra with a virama.
TEST_F(GopikaDecoding, SignsWithNothingToBelongToStandAlone) {
    const Case cases[] = {
        {"a vowel sign first", "aa.sign ka", "ાક"},
        {"an i-sign last", "ka i.sign", "કિ"},
        {"an i-sign before a blank", "i.sign _ ka", "િ ક"},
        {"a nukta first", "nukta ka", "઼ક"},
        {"a reph alone", "reph", "ર્"},
    };
    for (const Case& c : cases) EXPECT_EQ(decode(c.glyphs), c.unicode) << c.what;
}

TEST_F(GopikaDecoding, WritesUnknownCodesAsReplacementAndCountsThem) {
    UnknownCodes unknown;
    // The qualified name is needed because the variable being declared already hides the function
    // of the same name. The three bad bytes stand on both sides of a known one, two of them side
    // by side, so the next checks show that each gets its own replacement character while the list
    // holds one entry per distinct code.
    const std::string codes = std::string("\x01") + GopikaDecoding::codes("ka") + "\x81\x81";
    EXPECT_EQ(decoder_->decode(codes, &unknown), "\uFFFDક\uFFFD\uFFFD");
    const auto list = unknown.list();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0], (std::pair<unsigned char, std::int64_t>{0x01, 1}));
    EXPECT_EQ(list[1], (std::pair<unsigned char, std::int64_t>{0x81, 2}));
}

// Bengali draws the i, e and ai signs before the cluster, o and au around it, the candrabindu
// before the aa-sign, and the reph, ya-phala, ra-phala and ba-phala after the consonant.
TEST_F(BarnikaDecoding, PutsEveryPartOfAClusterInLogicalOrder) {
    // The parts of a two-part vowel are joined even when another mark is drawn between them:
    // "e.sign ka reph aa.sign" gives the reph, ka and a single o-sign. The candrabindu is written
    // after the vowel sign although it is drawn before it, and an e-sign passes over a cluster
    // held together by a virama, as in "e.sign na virama ka".
    const Case cases[] = {
        {"i-sign before a consonant", "i.sign ka", "কি"},
        {"i-sign in another width before a conjunct", "i.sign.1 na.ta", "ন্তি"},
        {"i-sign with candrabindu", "i.candrabindu ka", "কিঁ"},
        {"e and ai signs before a consonant", "e.sign ka _ ai.sign ka", "কে কৈ"},
        {"o and au around a consonant", "e.sign ka aa.sign _ e.sign ka au.length", "কো কৌ"},
        {"e-sign before a cluster with its virama shown", "e.sign na virama ka", "ন্কে"},
        {"candrabindu drawn before the aa-sign", "ka candrabindu aa.sign", "কাঁ"},
        {"candrabindu inside a two-part o", "e.sign ka candrabindu aa.sign", "কোঁ"},
        {"reph after its consonant", "ka ma reph", "কর্ম"},
        {"reph between the two parts of o", "e.sign ka reph aa.sign", "র্কো"},
        {"reph with the i-sign before the cluster", "i.sign ka reph", "র্কি"},
        {"reph with the ii-sign", "ka ii.reph", "র্কী"},
        {"ya-phala after its consonant", "ka yaphala aa.sign", "ক্যা"},
        {"ra-phala ligature and ra-phala below", "e.sign pa.ra ma _ ja rakar", "প্রেম জ্র"},
        {"ba-phala", "sa.ba aa.sign _ ka baphala", "স্বা ক্ব"},
        {"khanda ta before a consonant", "v.u khanda.ta sa ba", "উৎসব"},
        {"nukta letters", "v.o rra _ yya", "ওড় য়"},
        {"anusvara and visarga", "ba aa.sign anusvara la aa.sign _ da u.sign visarga kha",
         "বাংলা দুঃখ"},
        {"syllables drawn whole", "tta.i _ sha.u _ ra.u _ ga.u", "টি শু রু গু"},
        {"digits and dandas", "digit1 digit9 _ danda _ dbl.danda", "১৯ । ॥"},
    };
    for (const Case& c : cases) EXPECT_EQ(decode(c.glyphs), c.unicode) << c.what;
}

// Bengali text writes a non-joiner after a virama meant to be seen. The font has a code of its
// own for the typed one; the plain virama shows where a cluster has no half form or ligature.
TEST_F(BarnikaDecoding, KeepsTheNonJoinerOfAVisibleVirama) {
    // Here the glyph decides, not whether the consonant has a half form. The shown virama gives
    // U+200C even at the end of a word, while both plain ones give a bare virama.
    const Case cases[] = {
        {"typed virama between consonants", "ka virama.shown rra aa.sign", "ক্\u200Cড়া"},
        {"typed virama after a consonant without half form", "cha virama.shown ka", "ছ্\u200Cক"},
        {"typed virama at the end of a word", "pa virama.shown", "প্\u200C"},
        // No Bengali consonant has a half form (it would look like the whole letter): the
        // font draws a cluster it has no ligature for so.
        {"plain virama before a consonant", "ka virama.left rra aa.sign", "ক্ড়া"},
        {"plain virama of a consonant without half form", "cha virama ka", "ছ্ক"},
        {"plain virama at the end of a word", "pa virama", "প্"},
    };
    for (const Case& c : cases) EXPECT_EQ(decode(c.glyphs), c.unicode) << c.what;
}

TEST(Windows1252Decoding, GivesEachByteItsCharacter) {
    const GlyphDecoder decoder = GlyphDecoder::windows1252();
    UnknownCodes unknown;
    // The literal is split because a hex escape takes in every hex digit after it: unsplit, the C,
    // a and f would be read as part of the first escape.
    EXPECT_EQ(decoder.decode("\x93"
                             "Caf\xE9\x94 \x80 5",
                             &unknown),
              "\u201CCaf\u00E9\u201D \u20AC 5");
    EXPECT_TRUE(unknown.empty());
}

TEST(ManifestReading, RefusesMalformedDataNamingTheLine) {
    const struct {
        const char* text;
        const char* error;
    } cases[] = {
        {"code\tname\n65\tka\n", "line 1: the header names no \"code\", \"role\" and \"unicode\""},
        {"code\trole\tunicode\n65\tletter\n", "line 2: too few columns"},
        {"code\trole\tunicode\n256\tletter\tક\n", "line 2: the code is no number 0-255"},
        {"code\trole\tunicode\nx\tletter\tક\n", "line 2: the code is no number 0-255"},
        {"code\trole\tunicode\n65\tvowel\tક\n", "line 2: unknown role \"vowel\""},
        {"code\trole\tunicode\n65\tletter\t\n", "line 2: code 65 has no text"},
        {"code\trole\tunicode\n65\tletter\tક\n65\tletter\tખ\n", "line 3: code 65 is listed twice"},
        {"code\trole\tunicode\n65\tsign\tર્\u25CCા\n", "line 2: code 65: only a reph"},
        {"code\trole\tunicode\n65\tletter\t\xE0\xAA\n", "line 2: the text of code 65 is not UTF-8"},
        {"# nothing\n", "line 2: no codes"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(GlyphDecoder::fromManifestText(c.text, error)) << c.text;
        // Only the start of the message is compared, so a row may give just the part that matters,
        // as "only a reph" does.
        EXPECT_EQ(error.rfind(c.error, 0), 0u) << "got: " << error;
    }
}

TEST(ManifestReading, ReadsColumnsByNameWithAnyLineEnd) {
    std::string error;
    // The columns stand in another order than in the test above, with an extra name column, and a
    // comment comes before the header. Lines end in CR LF, so a CR left on the last column would
    // spoil the role.
    auto decoder = GlyphDecoder::fromManifestText(
        "# a comment\r\nunicode\tname\tcode\trole\r\n\u25CC\u0ABF\ti\t40\tprebase\r\n"
        "\u0A95\tka\t65\tletter\r\n",
        error);
    ASSERT_TRUE(decoder) << error;
    // The bytes "(" and "A" are codes 40 and 65, the prebase sign and the letter. The sign is
    // written after the letter, without the dotted circle that stands for the consonant in its
    // row.
    EXPECT_EQ(decoder->decode("(A"), "કિ");
}

// A file that cannot be read gives its path and no line number, unlike faults within the text.
TEST(ManifestReading, NamesTheFileItCannotRead) {
    std::string error;
    EXPECT_FALSE(GlyphDecoder::fromManifest("/nonexistent/Gopika.manifest.tsv", error));
    EXPECT_EQ(error, "cannot read /nonexistent/Gopika.manifest.tsv");
    EXPECT_EQ(manifestPathFor("/usr/share/fonts", "Gopika"),
              std::filesystem::path("/usr/share/fonts/Gopika.manifest.tsv"));
}

}  // namespace
}  // namespace tavilkora
