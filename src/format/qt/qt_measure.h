#pragma once

#include <QFont>
#include <array>
#include <cstdint>

#include "format/measure_surface.h"

class QPaintDevice;

namespace tavilkora {

// Measures with QFontMetricsF: twips = device pixels x 1440 / the device's logical DPI. A text's
// width is the sum of its characters' advances (no kerning between 8-bit glyph codes: the
// printer sets them side by side too), each advance held to 1/64 twip so that sums are exact and
// the surface is additive. Needs a QGuiApplication. A font size of 0 or less measures everything
// as 0.
class QtMeasureSurface : public MeasureSurface {
  public:
    // Measures for `device` (its fonts and DPI); null measures for the screen.
    explicit QtMeasureSurface(const QPaintDevice* device = nullptr);

    void setFont(std::string_view fontName, int pointSize) override;
    double textWidth(std::string_view text) override;
    double textHeight(std::string_view text) override;
    bool isAdditive() const override { return true; }
    double inkTop(unsigned char code) override;

    // The font that setFont chose, for the output pane or a printer.
    const QFont& font() const { return font_; }

  private:
    // Advances in 1/64 twips, summed as integers: the same sums, without waiting for each
    // floating-point addition in turn.
    std::int64_t measureAdvance(unsigned char code);

    const QPaintDevice* device_;
    QFont font_;
    bool valid_ = false;
    double twipsPerPixel_ = 15.0;
    double lineTwips_ = 0;
    static constexpr std::int64_t kUnmeasured = INT64_MIN;
    std::array<std::int64_t, 256> advances_{};
};

}  // namespace tavilkora
