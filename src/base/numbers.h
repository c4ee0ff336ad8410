#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tavilkora {

// Reads the number that the leading characters of `text` spell: blanks are skipped wherever they
// stand, reading stops at the first character that cannot continue the number, and a text with
// no number in front gives 0. "." is the decimal point whatever the locale.
double parseLeadingNumber(std::string_view text);

// What parseLeadingNumber reads, and how much of the text it read: `found` when the text starts
// with a number, `whole` when nothing but blanks follows it. `value` is 0 without a number and
// may be infinite when the number is too large for a double.
struct LeadingNumber {
    double value = 0.0;
    bool found = false;
    bool whole = false;
};
LeadingNumber readLeadingNumber(std::string_view text);

// Rounds to the nearest integer, halves to the even neighbour (2.5 -> 2, 3.5 -> 4). Values beyond
// +-1e15, infinities and NaN are clamped so that callers never meet undefined conversions.
std::int64_t roundHalfEven(double value);

// `value` as a single-precision number, clamped into the float range so that a huge number
// read from a file becomes the largest float rather than infinity.
float toSingle(double value);

// The shortest decimal text with at most seven significant digits and "." as the decimal point,
// whatever the locale: 7 as "7", 0.75 as "0.75", 1/3 as "0.3333333". Page settings are shown and
// stored this way.
std::string shortestDecimal(float value);

}  // namespace tavilkora
