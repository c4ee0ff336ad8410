#pragma once

#include <cstdint>
#include <string_view>

namespace tavilkora {

// Reads the number that the leading characters of `text` spell: blanks are skipped wherever they
// stand, reading stops at the first character that cannot continue the number, and a text with
// no number in front gives 0. "." is the decimal point whatever the locale.
double parseLeadingNumber(std::string_view text);

// Rounds to the nearest integer, halves to the even neighbour (2.5 -> 2, 3.5 -> 4). Values beyond
// +-1e15, infinities and NaN are clamped so that callers never meet undefined conversions.
std::int64_t roundHalfEven(double value);

}  // namespace tavilkora
