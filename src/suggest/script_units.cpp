/*
 * Turns words of an Indic script into strings of one-byte units and back, with the vowel that a
 * bare consonant carries written out as a unit. The UTF-8 form of toUnits() normalises and hands
 * over to the UTF-32 form, which classifies each code point with classOf(), inserts the carried
 * vowel where it is due and asks mayFollow() whether the order is allowed. toUtf8() reverses this
 * by leaving the carried vowel out again, and unitName() and unitFromName() convert single units
 * for text files. No state is kept here, so the caller passes the script's block with each
 * conversion.
 */
#include "suggest/script_units.h"

#include "decode/glyph_decoder.h"

using tavilkora::unicode_text::appendUtf8;
using tavilkora::unicode_text::fromUtf8;
using tavilkora::unicode_text::toNfc;

namespace tavilkora::suggest {

// Whatever no range claims comes out as Letter. That includes offset 0, the dandas and the digits,
// so a caller that does not want those must reject them itself, as toUnits() does.
UnitClass classOf(unsigned char unit) {
    if (unit == kInherent) return UnitClass::Inherent;
    if (unit == kInherentFinal) return UnitClass::InherentFinal;
    if (unit >= 0x01 && unit <= 0x03) return UnitClass::Mark;
    if ((unit >= 0x04 && unit <= 0x14) || unit == 0x60 || unit == 0x61 ||
        (unit >= 0x72 && unit <= 0x77))
        return UnitClass::Vowel;
    if ((unit >= 0x15 && unit <= 0x39) || (unit >= 0x58 && unit <= 0x5F) || unit == 0x70 ||
        unit == 0x71 || (unit >= 0x78 && unit <= 0x7F))
        return UnitClass::Consonant;
    if (unit == 0x3C) return UnitClass::Nukta;
    if ((unit >= 0x3A && unit <= 0x3B) || (unit >= 0x3E && unit <= 0x4C) || unit == 0x4E ||
        unit == 0x4F || (unit >= 0x55 && unit <= 0x57) || unit == 0x62 || unit == 0x63)
        return UnitClass::Sign;
    if (unit == 0x4D) return UnitClass::Virama;
    return UnitClass::Letter;
}

// A Consonant or Nukta is never followed directly by another letter or a Mark: a carried vowel
// must stand between them, and toUnits() inserts it before asking here.
bool mayFollow(UnitClass previous, UnitClass next) {
    switch (previous) {
        case UnitClass::Consonant:
            return next == UnitClass::Nukta || next == UnitClass::Sign ||
                   next == UnitClass::Virama || next == UnitClass::Inherent ||
                   next == UnitClass::InherentFinal;
        case UnitClass::Nukta:
            return next == UnitClass::Sign || next == UnitClass::Virama ||
                   next == UnitClass::Inherent || next == UnitClass::InherentFinal;
        case UnitClass::Virama:
            return next == UnitClass::Consonant;
        case UnitClass::InherentFinal:
            return false;
        case UnitClass::Start:
            return next == UnitClass::Consonant || next == UnitClass::Vowel ||
                   next == UnitClass::Letter;
        case UnitClass::Sign:
        case UnitClass::Inherent:
        case UnitClass::Vowel:
        case UnitClass::Letter:
            return next == UnitClass::Consonant || next == UnitClass::Vowel ||
                   next == UnitClass::Letter || next == UnitClass::Mark;
        case UnitClass::Mark:
            return next == UnitClass::Consonant || next == UnitClass::Vowel ||
                   next == UnitClass::Letter;
    }
    return false;
}

bool mayEnd(UnitClass last) {
    return last != UnitClass::Start && last != UnitClass::Consonant && last != UnitClass::Nukta;
}

std::optional<UnitString> toUnits(std::u32string_view word, char32_t block, FinalVowel final) {
    UnitString units;
    units.reserve(word.size() + word.size() / 2);
    for (std::size_t i = 0; i < word.size(); ++i) {
        const char32_t c = word[i];
        if (c == 0x200C || c == 0x200D) continue;
        // A block spans 0x80 code points, so the offset fits one byte below kInherent: with block
        // 0x0900, U+0915 becomes unit 0x15.
        if (c < block || c >= block + 0x80) return std::nullopt;
        const auto unit = static_cast<unsigned char>(c - block);
        const UnitClass cls = classOf(unit);
        if (unit == 0 || (unit >= 0x64 && unit <= 0x6F)) return std::nullopt;  // dandas, digits
        UnitClass before =
            units.empty() ? UnitClass::Start : classOf(static_cast<unsigned char>(units.back()));
        // Only the next character shows that a consonant had no sign of its own, so its vowel is
        // added one step late. With block 0x0900, U+0915 U+092E gives 0x15 0x80 0x2E, and the end
        // of the word then adds 0x81, or 0x80 for FinalVowel::Plain.
        if ((before == UnitClass::Consonant || before == UnitClass::Nukta) &&
            cls != UnitClass::Nukta && cls != UnitClass::Sign && cls != UnitClass::Virama) {
            units += static_cast<char>(kInherent);
            before = UnitClass::Inherent;
        }
        if (!mayFollow(before, cls)) return std::nullopt;
        units += static_cast<char>(unit);
    }
    // An empty word, or one made of joiners only, ends here.
    if (units.empty()) return std::nullopt;
    const UnitClass last = classOf(static_cast<unsigned char>(units.back()));
    if (last == UnitClass::Consonant || last == UnitClass::Nukta)
        units += static_cast<char>(final == FinalVowel::Marked ? kInherentFinal : kInherent);
    else if (!mayEnd(last))
        return std::nullopt;
    return units;
}

std::optional<UnitString> toUnits(std::string_view utf8Word, char32_t block, FinalVowel final) {
    return toUnits(toNfc(fromUtf8(utf8Word)), block, final);
}

std::string toUtf8(const UnitString& units, char32_t block) {
    std::u32string text;
    text.reserve(units.size());
    for (char u : units) {
        const auto unit = static_cast<unsigned char>(u);
        // Carried vowels have no character of their own, so they write nothing. Joiners that
        // toUnits() dropped do not come back.
        if (unit < 0x80) text += static_cast<char32_t>(block + unit);
    }
    std::string out;
    appendUtf8(text, out);
    return out;
}

std::string unitName(unsigned char unit, char32_t block) {
    if (unit == kInherent) return "(a)";
    if (unit == kInherentFinal) return "(a$)";
    std::u32string text;
    const UnitClass cls = classOf(unit);
    // These classes combine with the character before them, so they need a base to be readable
    // when they stand alone.
    if (cls == UnitClass::Sign || cls == UnitClass::Virama || cls == UnitClass::Nukta ||
        cls == UnitClass::Mark)
        text += U'\u25CC';
    text += static_cast<char32_t>(block + unit);
    std::string out;
    appendUtf8(text, out);
    return out;
}

std::optional<unsigned char> unitFromName(std::string_view name, char32_t block) {
    if (name == "(a)") return kInherent;
    if (name == "(a$)") return kInherentFinal;
    std::u32string text = fromUtf8(name);
    // The circle is optional, so a bare sign names the same unit.
    if (!text.empty() && text.front() == U'\u25CC') text.erase(0, 1);
    if (text.size() != 1 || text[0] < block || text[0] >= block + 0x80) return std::nullopt;
    return static_cast<unsigned char>(text[0] - block);
}

}  // namespace tavilkora::suggest
