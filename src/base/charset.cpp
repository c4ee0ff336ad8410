/*
 * Converts between Windows-1252 bytes and Unicode, and names the Indic script a character belongs
 * to. Both conversions share one table for bytes 0x80-0x9F and pass the other codes through by
 * value. They must mirror each other, so that a byte taken to Unicode and back comes out the same.
 */
#include "base/charset.h"

#include <array>
#include <string_view>

namespace tavilkora {

namespace {

// Bytes 0x80-0x9F; 0 marks the five undefined codes.
constexpr std::array<char16_t, 32> kHigh = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

}  // namespace

char16_t cp1252ToUnicode(unsigned char byte) {
    if (byte >= 0x80 && byte <= 0x9F && kHigh[byte - 0x80] != 0) return kHigh[byte - 0x80];
    return byte;
}

int unicodeToCp1252(char32_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<int>(c);
    // U+0081 goes back to byte 0x81, whose slot is empty, but U+0080 gives -1, since byte 0x80
    // already stands for U+20AC.
    if (c >= 0x80 && c <= 0x9F) return kHigh[c - 0x80] == 0 ? static_cast<int>(c) : -1;
    // Empty slots cannot match here, because U+0000 has already returned above. U+0178 matches at
    // k = 31 and gives 0x9F.
    for (int k = 0; k < 32; ++k)
        if (kHigh[static_cast<std::size_t>(k)] == c) return 0x80 + k;
    return -1;
}

std::string_view indicScriptOf(char32_t c) {
    struct Block {
        char32_t first, last;
        std::string_view name;
    };
    static constexpr Block kBlocks[] = {
        {0x0900, 0x097F, "Devanagari"}, {0x0980, 0x09FF, "Bengali"}, {0x0A00, 0x0A7F, "Gurmukhi"},
        {0x0A80, 0x0AFF, "Gujarati"},   {0x0B00, 0x0B7F, "Oriya"},   {0x0B80, 0x0BFF, "Tamil"},
        {0x0C00, 0x0C7F, "Telugu"},     {0x0C80, 0x0CFF, "Kannada"}, {0x0D00, 0x0D7F, "Malayalam"},
    };
    for (const Block& b : kBlocks)
        if (c >= b.first && c <= b.last) return b.name;
    return {};
}

}  // namespace tavilkora
