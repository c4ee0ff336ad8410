#pragma once

#include <string_view>

namespace tavilkora {

// Where the formatter measures text in the display font: QFontMetricsF in the editor and the
// converter, a fixed-advance fake in tests. All results are in twips.
class MeasureSurface {
  public:
    virtual ~MeasureSurface() = default;

    // Selects the font that the following measurements use.
    virtual void setFont(std::string_view fontName, int pointSize) = 0;

    // Width of `text` (8-bit glyph codes, one byte per character) in the selected font.
    virtual double textWidth(std::string_view text) = 0;

    // Height of `text` as one line in the selected font (the run takes it as its line pitch).
    virtual double textHeight(std::string_view text) = 0;

    // True only when textWidth(a + b) == textWidth(a) + textWidth(b) exactly, for all texts. The
    // line builder then adds widths up instead of measuring the whole line after each token;
    // the results are the same, only faster.
    virtual bool isAdditive() const { return false; }

    // How far the ink of the glyph of `code` reaches above the baseline in the selected font, in
    // twips; 0 where the surface cannot tell, and text passing unconverted then keeps the
    // display font's size.
    virtual double inkTop(unsigned char code) {
        (void)code;
        return 0;
    }
};

}  // namespace tavilkora
