/*
 * Measures 8-bit text with Qt's font metrics, converted from pixels to twips. setFont fixes the
 * font, the scale and the line height and empties the advance table; textWidth then fills that
 * table one code at a time as codes first appear. Until setFont gets a positive size, every
 * measurement is 0.
 */
#include "format/qt/qt_measure.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPaintDevice>
#include <QScreen>
#include <algorithm>
#include <cmath>

namespace tavilkora {
namespace {

constexpr double kSixtyFourths = 64.0;

// Advances held to 1/64 twip add up exactly, whatever the order of the sum.
double quantize(double twips) {
    // For example, 100.01 twips is 6400.64 sixty-fourths, which rounds to 6401 and gives
    // 100.015625.
    return std::round(twips * kSixtyFourths) / kSixtyFourths;
}

}  // namespace

QtMeasureSurface::QtMeasureSurface(const QPaintDevice* device) : device_(device) {}

void QtMeasureSurface::setFont(std::string_view fontName, int pointSize) {
    // The stored advances belong to the previous font and size, so they must go before anything is
    // measured again.
    advances_.fill(kUnmeasured);
    font_ = QFont(QString::fromLatin1(fontName.data(), static_cast<qsizetype>(fontName.size())));
    valid_ = pointSize > 0;
    lineTwips_ = 0;
    if (!valid_) return;
    font_.setPointSize(pointSize);
    font_.setKerning(false);
    // Design advances, not ones hinted to this screen's pixels: a printer draws the same widths.
    font_.setHintingPreference(QFont::PreferNoHinting);
    double dpi = 96.0;
    if (device_ != nullptr) {
        dpi = device_->logicalDpiX();
    } else if (QScreen* screen = QGuiApplication::primaryScreen()) {
        dpi = screen->logicalDotsPerInchX();
    }
    // At 96 DPI a pixel is 1440 / 96 = 15 twips, which also serves when the DPI is not positive.
    twipsPerPixel_ = dpi > 0 ? 1440.0 / dpi : 15.0;
    const QFontMetricsF metrics =
        device_ != nullptr ? QFontMetricsF(font_, device_) : QFontMetricsF(font_);
    lineTwips_ = quantize(metrics.height() * twipsPerPixel_);
}

std::int64_t QtMeasureSurface::measureAdvance(unsigned char code) {
    const QFontMetricsF metrics =
        device_ != nullptr ? QFontMetricsF(font_, device_) : QFontMetricsF(font_);
    const double twips =
        quantize(metrics.horizontalAdvance(QChar(static_cast<char16_t>(code))) * twipsPerPixel_);
    // The value is already a multiple of 1/64, so the product is whole and the cast cuts nothing
    // off.
    advances_[code] = static_cast<std::int64_t>(twips * kSixtyFourths);
    return advances_[code];
}

double QtMeasureSurface::textWidth(std::string_view text) {
    if (!valid_) return 0;
    std::int64_t width = 0;
    for (char c : text) {
        const auto code = static_cast<unsigned char>(c);
        const std::int64_t advance = advances_[code];
        width += advance != kUnmeasured ? advance : measureAdvance(code);
    }
    return static_cast<double>(width) / kSixtyFourths;
}

double QtMeasureSurface::inkTop(unsigned char code) {
    if (!valid_) return 0;
    const QFontMetricsF metrics =
        device_ != nullptr ? QFontMetricsF(font_, device_) : QFontMetricsF(font_);
    // Qt's y grows downwards from the baseline, so ink above it has a negative top; ink wholly
    // below gives 0.
    const QRectF ink = metrics.tightBoundingRect(QString(QChar(static_cast<char16_t>(code))));
    return std::max(0.0, -ink.top() * twipsPerPixel_);
}

double QtMeasureSurface::textHeight(std::string_view text) {
    if (!valid_) return 0;
    const auto lines = 1 + std::count(text.begin(), text.end(), '\n');
    return lineTwips_ * static_cast<double>(lines);
}

}  // namespace tavilkora
