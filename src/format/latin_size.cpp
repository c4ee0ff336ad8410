/*
 * Scales the Latin font's size by the ratio of the two fonts' ink tops and keeps the result in the
 * run context.
 */
#include "format/latin_size.h"

#include <algorithm>
#include <cmath>

#include "format/output_target.h"

namespace tavilkora {

int matchedLatinSize(MeasureSurface& measure, std::string_view scriptFont,
                     std::string_view latinFont, int pointSize) {
    if (pointSize <= 0 || scriptFont == latinFont) return pointSize;
    constexpr unsigned char kTall = 'H';
    measure.setFont(latinFont, pointSize);
    const double latinTop = measure.inkTop(kTall);
    // Measured last, so that the surface stays on the display font.
    measure.setFont(scriptFont, pointSize);
    const double scriptTop = measure.inkTop(kTall);
    // Negated so that NaN is refused along with zero and negatives.
    if (!(latinTop > 0) || !(scriptTop > 0)) return pointSize;
    // At 16 points, tops of 12 (Latin) and 9 (script) give 12.
    const double matched = std::round(pointSize * scriptTop / latinTop);
    return static_cast<int>(std::clamp(matched, 1.0, static_cast<double>(pointSize) * 4));
}

int RunContext::latinPointSize() {
    // Zero means not worked out yet.
    if (latinPointSize_ == 0) {
        latinPointSize_ = matchedLatinSize(services.measure, layout.fontName, settings.latinFont,
                                           layout.fontSize);
        if (latinPointSize_ == 0) latinPointSize_ = layout.fontSize;
    }
    return latinPointSize_;
}

}  // namespace tavilkora
