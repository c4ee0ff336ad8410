#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tavilkora {

// `numerator` and `divisor` each rounded to an integer (halves to even), the quotient truncated
// toward zero; 0 when the divisor rounds to 0, so that a font measuring 0 never divides by zero.
std::int64_t roundedQuotient(double numerator, double divisor);

// Right Justify on a copy: `lineBuffer` with its trailing and inner leading blanks dealt with and,
// when the slack (rightLimitTwips - measuredWidth) is under a fifth of the limit, the slack's
// worth of whole blanks given out over the word gaps from the left. Every gap of the line takes
// part, however many there are.
std::string rightJustified(std::string_view lineBuffer, float measuredWidth, float rightLimitTwips,
                           float spaceWidth);

}  // namespace tavilkora
