#pragma once

#include <QString>
#include <array>

namespace tavilkora {

// Page parameters in the order of the parameters dialog's fields: width, height, top, left,
// right, bottom, indent (inches).
using PageFields = std::array<float, 7>;
enum PageField { kWidth = 0, kHeight, kTop, kLeft, kRight, kBottom, kIndent };

// Shortest decimal text with at most seven significant digits, "." as the decimal point
// (7 as "7", 0.75 as "0.75").
QString formatSingle(float value);

// The number that the leading characters of a field spell, 0 when there is none: the same
// reading the formatting run gives the fields.
float readPageField(const QString& text);

}  // namespace tavilkora
