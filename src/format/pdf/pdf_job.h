#pragma once

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "decode/glyph_decoder.h"
#include "format/pdf/freetype_measure.h"
#include "format/pdf/pdf_printer.h"

namespace tavilkora {

// A font locator that looks for "<name>.ttf" or "<name>.otf" in each folder in turn (the
// program's own fonts first); a font found in none is left to fontconfig.
FontLocator fontsInFolders(std::vector<std::filesystem::path> folders);

// Everything a printer run needs to write a searchable PDF: the device, the surface that
// measures with the device's faces, and the words' Unicode from the table's decoder (any other
// font, such as text that passed unconverted, reads as Windows-1252). Codes the decoder does
// not know are counted in unknownCodes().
class PdfJob {
  public:
    // `decoder` may be null: the words are then drawn without text of their own.
    PdfJob(PdfPrinterDevice::Writer write, double widthInches, double heightInches,
           FontLocator locate, std::string tableFont, const GlyphDecoder* decoder);
    PdfJob(const PdfJob&) = delete;
    PdfJob& operator=(const PdfJob&) = delete;

    PdfPrinterDevice& device() { return *device_; }
    FreeTypeMeasureSurface& measure() { return *measure_; }
    const UnknownCodes& unknownCodes() const { return unknown_; }

  private:
    std::string tableFont_;
    const GlyphDecoder* decoder_;
    GlyphDecoder latin_ = GlyphDecoder::windows1252();
    UnknownCodes unknown_;
    std::unique_ptr<PdfPrinterDevice> device_;
    std::unique_ptr<FreeTypeMeasureSurface> measure_;
};

// A PDF's bytes into a file, every write checked.
class PdfFileWriter {
  public:
    explicit PdfFileWriter(std::filesystem::path file);
    ~PdfFileWriter();
    PdfFileWriter(const PdfFileWriter&) = delete;
    PdfFileWriter& operator=(const PdfFileWriter&) = delete;

    // What the job writes through; false once a write failed.
    PdfPrinterDevice::Writer writer();

    // Closes the file: false, with `error` naming the file and the reason, when it could not be
    // opened, written or closed.
    bool finish(std::string& error);

  private:
    std::filesystem::path path_;
    std::FILE* file_ = nullptr;
    int openError_ = 0;
    bool writeFailed_ = false;
    int writeError_ = 0;
};

}  // namespace tavilkora
