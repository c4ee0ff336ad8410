/*
 * Checks the text steps below the decoder: normalizing to NFC, joining vowel parts and converting
 * between UTF-8 and code points. The functions under test work on UTF-32 strings, so the cases
 * written in UTF-8 pass through fromUtf8 and appendUtf8 on the way in and out. A fault in either
 * conversion can therefore show up in the other tests too.
 */
#include <gtest/gtest.h>

#include "decode/glyph_decoder.h"

namespace tavilkora::unicode_text {
namespace {

// appendUtf8 adds to the string it is given, so out has to start empty.
std::string nfc(const std::string& utf8) {
    std::string out;
    appendUtf8(toNfc(fromUtf8(utf8)), out);
    return out;
}

TEST(Nfc, FollowsTheCanonicalRulesOfTheIndicBlocks) {
    // Nukta has a lower combining class than virama and sorts before it. So U+0930 U+094D U+093C
    // is first reordered, then the letter and nukta compose to U+0931, leaving the virama last.
    const struct {
        const char* what;
        const char* in;
        const char* out;
    } cases[] = {
        {"nukta before virama", "\u0915\u094D\u093C", "\u0915\u093C\u094D"},
        {"Gujarati nukta before virama", "\u0A9C\u0ACD\u0ABC", "\u0A9C\u0ABC\u0ACD"},
        {"composable nukta letter", "\u0928\u093C", "\u0929"},
        {"composable after reordering", "\u0930\u094D\u093C", "\u0931\u094D"},
        {"excluded nukta letter decomposes", "\u095B", "\u091C\u093C"},
        {"Bengali two-part o", "\u0995\u09C7\u09BE", "\u0995\u09CB"},
        {"Bengali au", "\u09C7\u09D7", "\u09CC"},
        {"Bengali excluded letter", "\u09DC", "\u09A1\u09BC"},
        {"blocked by a starter between", "\u09C7\u0995\u09BE", "\u09C7\u0995\u09BE"},
        {"Latin passes", "Caf\u00E9 \u201Cx\u201D", "Caf\u00E9 \u201Cx\u201D"},
        {"Gujarati has nothing to compose", "\u0A95\u0ACD\u0AB7", "\u0A95\u0ACD\u0AB7"},
    };
    for (const auto& c : cases) EXPECT_EQ(nfc(c.in), c.out) << c.what;
}

TEST(VowelParts, JoinIntoTheOneCharacterUnicodeWrites) {
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"\u0A85\u0ABE\u0AC7", "\u0A93"},        // અ + ા + ે = ઓ
        {"\u0A95\u0ABE\u0AC5", "\u0A95\u0AC9"},  // કૉ
        {"\u0A95\u0ABE\u0AC7\u0A82", "\u0A95\u0ACB\u0A82"},
        {"\u0905\u093E", "\u0906"},
        {"\u0915\u093E\u0947", "\u0915\u094B"},
        {"\u0A95\u0AC7\u0ABE", "\u0A95\u0AC7\u0ABE"},  // only in drawing order
    };
    for (const auto& c : cases) {
        std::u32string text = fromUtf8(c.in);
        // The text is changed in place. U+0A85 U+0ABE U+0AC7 shrinks to U+0A93, while the last
        // case, with the e-sign before the aa-sign, stays as it is.
        joinVowelParts(text);
        std::string out;
        appendUtf8(text, out);
        EXPECT_EQ(out, c.out) << c.in;
    }
}

TEST(Utf8, ReplacesInvalidSequencesAndRoundTripsValidOnes) {
    EXPECT_EQ(fromUtf8("a\xC3\xA9\xE0\xAA\x95\xF0\x9F\x98\x80"),
              (std::u32string{U'a', 0xE9, 0x0A95, 0x1F600}));
    // A broken sequence gives one U+FFFD however many bytes it has: two for the overlong form,
    // three for the surrogate. A character after it must survive, as the x after \xC3 does.
    const struct {
        const char* in;
        std::u32string out;
    } bad[] = {
        {"\xC3", {0xFFFD}},          // cut short at the end
        {"\xC3x", {0xFFFD, U'x'}},   // cut short before a character
        {"\xC0\xAF", {0xFFFD}},      // overlong
        {"\xED\xA0\x80", {0xFFFD}},  // surrogate
        {"\xFF", {0xFFFD}},          // no lead byte
        {"\x80"
         "a",
         {0xFFFD, U'a'}},  // a lone continuation byte
    };
    for (const auto& c : bad) EXPECT_EQ(fromUtf8(c.in), c.out) << c.in;
    std::string out;
    appendUtf8(std::u32string{U'a', 0xE9, 0x0A95, 0x1F600}, out);
    EXPECT_EQ(out, "a\xC3\xA9\xE0\xAA\x95\xF0\x9F\x98\x80");
}

}  // namespace
}  // namespace tavilkora::unicode_text
