#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "format/pdf/font_faces.h"
#include "format/printer_device.h"

struct _cairo;
struct _cairo_surface;
struct _cairo_font_face;

namespace tavilkora {

// A printer that writes a PDF with cairo. Each code is drawn as the glyph its 8-bit display
// font gives it, side by side with their advances and no shaping, as on the screen; but the text
// behind each word is the Unicode it stands for, so that the PDF can be searched and copied
// from. The page is the size given, with no margins; positions are twips from its top-left.
class PdfPrinterDevice : public PrinterDevice {
  public:
    // The UTF-8 text that `codes` (one word, no blanks) in `fontName` stands for; empty when
    // unknown, and the word is then drawn with no text of its own.
    using ToUnicode = std::function<std::string(std::string_view fontName, std::string_view codes)>;
    // Takes the next bytes of the PDF; false when they could not be written. Called as pages
    // are done and by endDocument(); nothing more is asked of it after it failed.
    using Writer = std::function<bool(std::string_view bytes)>;

    // A page of `widthInches` x `heightInches` (A4 when either is not positive; beginDocument()
    // refuses one larger than 100 inches either way). Fonts are found by `locateFont`, or by
    // fontconfig where it gives an empty path.
    PdfPrinterDevice(double widthInches, double heightInches, FontLocator locateFont,
                     ToUnicode toUnicode, Writer write);
    // The same with faces shared with a FreeTypeMeasureSurface.
    PdfPrinterDevice(double widthInches, double heightInches, std::shared_ptr<FontFaces> faces,
                     ToUnicode toUnicode, Writer write);
    // A job still open is discarded, as by abortDocument().
    ~PdfPrinterDevice() override;
    PdfPrinterDevice(const PdfPrinterDevice&) = delete;
    PdfPrinterDevice& operator=(const PdfPrinterDevice&) = delete;

    bool beginDocument() override;
    // A size that is not positive keeps the size before (12 points at first).
    void setFont(std::string_view fontName, int pointSize) override;
    void setFontName(std::string_view fontName) override;
    void setPosition(double xTwips, double yTwips) override;
    void print(std::string_view text) override;
    // A sheet left empty at the end of the job is not written.
    void newPage() override;
    // False also when a font could not be loaded (its text is missing from the PDF).
    bool endDocument() override;
    void abortDocument() override;
    std::string errorText() const override { return error_; }

    // The faces the device draws with, for a FreeTypeMeasureSurface to measure with.
    const std::shared_ptr<FontFaces>& fontFaces() const { return faces_; }

  private:
    friend struct PdfOutput;
    const FontFace* currentFace();
    _cairo_font_face* cairoFace(const std::shared_ptr<const FontFace>& face);
    void coverPage();
    void draw(const FontFace& face, _cairo_font_face* font, std::string_view text);
    void fontFailed(const std::string& why);

    double widthPoints_;
    double heightPoints_;
    std::shared_ptr<FontFaces> faces_;
    ToUnicode toUnicode_;
    Writer write_;

    _cairo_surface* surface_ = nullptr;
    _cairo* cr_ = nullptr;
    std::map<const FontFace*, _cairo_font_face*> cairoFaces_;

    std::string fontName_;
    double points_ = 12;
    std::shared_ptr<const FontFace> face_;
    bool faceChosen_ = false;
    double x_ = 0;
    double y_ = 0;
    bool nudgedUp_ = false;  // the last word was drawn a last bit larger
    // The page's white sheet is drawn (with its first text).
    bool pageCovered_ = false;

    bool discarding_ = false;
    bool writeFailed_ = false;
    std::set<std::string, std::less<>> failedFonts_;
    std::string fontErrors_;
    std::string error_;
};

}  // namespace tavilkora
