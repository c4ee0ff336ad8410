#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "format/measure_surface.h"
#include "format/pdf/font_faces.h"

namespace tavilkora {

// Measures with the FreeType faces and the advances that PdfPrinterDevice draws with: share the
// device's FontFaces and the layout puts each word where the PDF shows it. A font that cannot
// be loaded measures nothing (fontError() says why); so does a size of 0.
class FreeTypeMeasureSurface : public MeasureSurface {
  public:
    explicit FreeTypeMeasureSurface(std::shared_ptr<FontFaces> faces);
    explicit FreeTypeMeasureSurface(FontLocator locate = {});

    void setFont(std::string_view fontName, int pointSize) override;
    double textWidth(std::string_view text) override;
    double textHeight(std::string_view text) override;
    bool isAdditive() const override { return true; }
    double inkTop(unsigned char code) override;

    // Why the selected font could not be loaded; empty when it was.
    const std::string& fontError() const { return fontError_; }

  private:
    std::shared_ptr<FontFaces> faces_;
    std::shared_ptr<const FontFace> face_;
    double points_ = 0;
    std::string fontError_;
};

}  // namespace tavilkora
