#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tavilkora::suggest {

// Words of a script as the suggestion models see them: one byte per unit, the code point's
// offset in its Unicode block (Devanagari, Bengali and Gujarati share one layout), and a unit of
// its own for the vowel a consonant carries when no sign follows it. That unit is written, or
// dropped, by people who type the word, so the models learn it like any letter; at the end of
// a word it is a unit of its own because there it is mostly dropped.
using UnitString = std::string;

inline constexpr unsigned char kInherent = 0x80;
inline constexpr unsigned char kInherentFinal = 0x81;
inline constexpr int kUnitCount = 0x82;

enum class UnitClass : std::uint8_t {
    Start,  // before the first unit of a word
    Consonant,
    Nukta,
    Sign,  // a dependent vowel sign
    Virama,
    Inherent,
    InherentFinal,
    Vowel,   // an independent vowel
    Mark,    // candrabindu, anusvara, visarga
    Letter,  // anything else of the block that stands alone (khanda ta, avagraha, om)
};

UnitClass classOf(unsigned char unit);

// Whether `next` may follow a unit of class `previous` in a well-formed word.
bool mayFollow(UnitClass previous, UnitClass next);
// Whether a word may end after a unit of this class.
bool mayEnd(UnitClass last);

// Whether the vowel a word's last consonant carries is a unit of its own (for learning how it
// is typed) or the same as inside a word (for the word lists, so that a word may go on).
enum class FinalVowel { Marked, Plain };

// The units of a word of the script whose block starts at `block` (NFC expected; joiners are
// dropped); nothing when the word holds anything outside the block, digits or punctuation.
std::optional<UnitString> toUnits(std::u32string_view word, char32_t block,
                                  FinalVowel final = FinalVowel::Marked);
std::optional<UnitString> toUnits(std::string_view utf8Word, char32_t block,
                                  FinalVowel final = FinalVowel::Marked);

// The word back as UTF-8.
std::string toUtf8(const UnitString& units, char32_t block);

// A readable name of a unit for the shipped data files: the character itself (a sign on a
// dotted circle), or "(a)" and "(a$)" for the carried vowel.
std::string unitName(unsigned char unit, char32_t block);
std::optional<unsigned char> unitFromName(std::string_view name, char32_t block);

}  // namespace tavilkora::suggest
