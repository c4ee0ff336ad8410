#pragma once

#include <string_view>

#include "format/measure_surface.h"

namespace tavilkora {

// The point size at which text that passes unconverted, in the Latin font, stands as tall as
// the display font's letters at `pointSize`: the Latin capitals' height matched to the letters'
// height, each the top of the ink of the code "H" (the display fonts put consonants at the
// codes of the Latin capitals). Without a matched size, Latin text in a line of Gujarati looks
// a size larger. `pointSize` itself where the surface cannot measure ink; at least 1. The
// surface is left on the display font at `pointSize`.
int matchedLatinSize(MeasureSurface& measure, std::string_view scriptFont,
                     std::string_view latinFont, int pointSize);

}  // namespace tavilkora
