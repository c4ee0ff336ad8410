/*
 * Widens one output line by adding whole blanks to its word gaps, so that its text ends nearer the
 * right limit. roundedQuotient turns the leftover width into a number of blanks, which
 * rightJustified deals out on a copy. Leading blanks are kept and trailing ones dropped even when
 * nothing is added.
 */
#include "format/line_builder.h"

#include <vector>

#include "base/numbers.h"

namespace tavilkora {

std::int64_t roundedQuotient(double numerator, double divisor) {
    const std::int64_t d = roundHalfEven(divisor);
    if (d == 0) return 0;
    return roundHalfEven(numerator) / d;
}

std::string rightJustified(std::string_view lineBuffer, float measuredWidth, float rightLimitTwips,
                           float spaceWidth) {
    // In an all-blank line the search gives npos, which min turns into the full length: every
    // blank counts as leading and body is empty.
    const std::size_t leading = std::min(lineBuffer.find_first_not_of(' '), lineBuffer.size());
    std::string_view body = lineBuffer.substr(leading);
    const std::size_t last = body.find_last_not_of(' ');
    body = last == std::string_view::npos ? std::string_view{} : body.substr(0, last + 1);

    std::string result(leading, ' ');
    const float slack = rightLimitTwips - measuredWidth;
    // Written negated so that a NaN slack also leaves the line unstretched.
    if (!(slack < 0.2f * rightLimitTwips)) {
        result += body;
        return result;
    }
    const std::int64_t extra = roundedQuotient(slack, spaceWidth);

    // A gap starts at every blank that follows a non-blank.
    std::vector<std::size_t> gaps;
    for (std::size_t i = 1; i < body.size(); ++i) {
        if (body[i] == ' ' && body[i - 1] != ' ') gaps.push_back(i);
    }
    if (extra <= 0 || gaps.empty()) {
        result += body;
        return result;
    }
    // Dealt out one at a time from the left, the first (extra % gaps) gaps get one more.
    const auto gapCount = static_cast<std::int64_t>(gaps.size());
    // With 7 blanks for 3 gaps, each is 2 and more is 1, so the gaps grow by 3, 2 and 2.
    const std::int64_t each = extra / gapCount;
    const std::int64_t more = extra % gapCount;
    result.reserve(leading + body.size() + static_cast<std::size_t>(extra));
    std::size_t from = 0;
    for (std::int64_t g = 0; g < gapCount; ++g) {
        const std::size_t gapEnd = gaps[static_cast<std::size_t>(g)] + 1;  // after its first blank
        result += body.substr(from, gapEnd - from);
        result.append(static_cast<std::size_t>(each + (g < more ? 1 : 0)), ' ');
        from = gapEnd;
    }
    result += body.substr(from);
    return result;
}

}  // namespace tavilkora
