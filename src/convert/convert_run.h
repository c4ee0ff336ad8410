#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "convert/options.h"
#include "decode/glyph_decoder.h"
#include "document/input_text.h"
#include "format/measure_surface.h"
#include "format/printer_device.h"

namespace tavilkora {

// The PDF file of a --pdf run: the device it prints on and the surface that measures with the
// device's faces.
class PdfOutput {
  public:
    virtual ~PdfOutput() = default;
    virtual PrinterDevice& device() = 0;
    virtual MeasureSurface& measure() = 0;
    // Closes the file: false, with `error`, when it could not be written.
    virtual bool finish(std::string& error) = 0;
    // The codes the decoder had no meaning for, with counts.
    virtual std::vector<std::pair<unsigned char, std::int64_t>> unknownCodes() const = 0;
};

// What a conversion needs from the program around it. The Unicode and HTML outputs fill no
// lines, so they need no fonts of their own; the PDF is measured with the FreeType faces it is
// drawn with (PlainEnvironment), and the screen's text with Qt's font metrics, as the editor
// measures it, which only the helper that links Qt can give.
class ConvertEnvironment {
  public:
    virtual ~ConvertEnvironment() = default;

    // The folder of the tables and, in its "fonts" folder, the fonts.
    virtual const std::filesystem::path& dataFolder() const = 0;

    // Whether the font family `font` is installed (the script list leaves out tables whose
    // font is not).
    virtual bool installed(const std::string& font) = 0;

    // Whether a `target` run can draw with the display font `font` of a table in
    // `tableFolder`: a screen or PDF run in a font that is not found would draw its codes in
    // another font, as other letters.
    virtual bool fontFound(Target target, const std::string& font,
                           const std::filesystem::path& tableFolder) {
        (void)target, (void)tableFolder;
        return installed(font);
    }

    // The surface a screen run measures with; null when this program cannot measure.
    virtual MeasureSurface* screenMeasure() { return nullptr; }

    // A PDF file at `path` for a printer run; null when this program cannot print.
    virtual std::unique_ptr<PdfOutput> makePdf(const std::string& path, const PageParams& page,
                                               const std::string& tableFont,
                                               const std::filesystem::path& tableFolder,
                                               const GlyphDecoder* decoder) {
        (void)path, (void)page, (void)tableFont, (void)tableFolder, (void)decoder;
        return nullptr;
    }
};

// The extension --out-dir gives the outputs of `target`, without its dot.
std::string outputExtension(Target target);

// Runs the conversions the command line asks for: one input into its output, or with
// --out-dir each input into DIR/NAME.EXT. Messages and warnings go to standard error; a
// failing input is named and the others go on. The exit status: the worst of all inputs
// (0 converted, 1 stopped at an incomplete tag or, with --strict, characters left out, 2 a
// table, font or file that could not be used, or memory ran out). An input that stops early
// leaves its output as it was.
int convertAll(const Options& options, ConvertEnvironment& environment);

}  // namespace tavilkora
