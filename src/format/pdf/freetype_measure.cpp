/*
 * Adds up widths and heights from one selected face of a font cache that others may share. setFont
 * must come first: it stores the face and size that the three measuring calls read. Without a face
 * or a positive size they return 0.
 */
#include "format/pdf/freetype_measure.h"

#include <algorithm>

namespace tavilkora {

// A null cache is replaced by a new one, so setFont can use faces_ unchecked.
FreeTypeMeasureSurface::FreeTypeMeasureSurface(std::shared_ptr<FontFaces> faces)
    : faces_(faces ? std::move(faces) : std::make_shared<FontFaces>()) {}

FreeTypeMeasureSurface::FreeTypeMeasureSurface(FontLocator locate)
    : faces_(std::make_shared<FontFaces>(std::move(locate))) {}

void FreeTypeMeasureSurface::setFont(std::string_view fontName, int pointSize) {
    points_ = pointSize > 0 ? pointSize : 0;
    fontError_.clear();
    std::string why;
    face_ = faces_->face(fontName, &why);
    if (!face_) fontError_ = "cannot load the font " + std::string(fontName) + ": " + why;
}

double FreeTypeMeasureSurface::textWidth(std::string_view text) {
    if (!face_ || points_ == 0) return 0;
    double width = 0;
    for (char c : text) width += face_->advanceTwips(static_cast<unsigned char>(c), points_);
    return width;
}

double FreeTypeMeasureSurface::inkTop(unsigned char code) {
    if (!face_ || points_ == 0) return 0;
    return face_->inkTopTwips(code, points_);
}

double FreeTypeMeasureSurface::textHeight(std::string_view text) {
    if (!face_ || points_ == 0) return 0;
    // Empty text counts as one line, "a\nb" as two.
    const auto lines = 1 + std::count(text.begin(), text.end(), '\n');
    return face_->heightTwips(points_) * static_cast<double>(lines);
}

}  // namespace tavilkora
