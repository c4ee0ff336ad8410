#include "base/numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace tavilkora {

double parseLeadingNumber(std::string_view text) {
    const LeadingNumber number = readLeadingNumber(text);
    return std::isfinite(number.value) ? number.value : 0.0;
}

LeadingNumber readLeadingNumber(std::string_view text) {
    // Collect the characters that form the number, dropping blanks, then let strtod read them:
    // the collected text is always a valid prefix, so the locale-free "C" rules of strtod apply.
    std::string digits;
    std::size_t i = 0;
    auto skipBlanks = [&] {
        while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    };
    auto takeDigits = [&] {
        bool any = false;
        for (skipBlanks(); i < text.size() && text[i] >= '0' && text[i] <= '9'; skipBlanks()) {
            digits += text[i++];
            any = true;
        }
        return any;
    };
    skipBlanks();
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) digits += text[i++];
    bool mantissa = takeDigits();
    skipBlanks();
    if (i < text.size() && text[i] == '.') {
        digits += text[i++];
        mantissa = takeDigits() || mantissa;
    }
    if (!mantissa) return {};
    skipBlanks();
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        std::string exponent = "e";
        std::size_t save = i++;
        skipBlanks();
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) exponent += text[i++];
        std::string before = digits;
        digits += exponent;
        if (!takeDigits()) {
            digits = before;
            i = save;
        }
    }
    // strtod honours the C locale, which the programs never change; a leading "." is fine.
    LeadingNumber number;
    number.value = std::strtod(digits.c_str(), nullptr);
    number.found = true;
    skipBlanks();
    number.whole = i == text.size();
    return number;
}

std::int64_t roundHalfEven(double value) {
    constexpr double kLimit = 1e15;
    if (std::isnan(value)) return 0;
    if (value > kLimit) return static_cast<std::int64_t>(kLimit);
    if (value < -kLimit) return -static_cast<std::int64_t>(kLimit);
    double floor = std::floor(value);
    double fraction = value - floor;
    auto result = static_cast<std::int64_t>(floor);
    if (fraction > 0.5 || (fraction == 0.5 && (result % 2 != 0))) ++result;
    return result;
}

float toSingle(double value) {
    constexpr double kMax = std::numeric_limits<float>::max();
    if (std::isnan(value)) return 0.0f;
    return static_cast<float>(std::clamp(value, -kMax, kMax));
}

std::string shortestDecimal(float value) {
    // A negative zero reads as "0" like any other zero.
    if (value == 0.0f) return "0";
    char buffer[32];
    const auto [end, error] = std::to_chars(
        buffer, buffer + sizeof buffer, static_cast<double>(value), std::chars_format::general, 7);
    if (error != std::errc()) return "0";
    return std::string(buffer, end);
}

}  // namespace tavilkora
