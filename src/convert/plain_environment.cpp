/*
 * Tells whether a font can be used and creates the PDF outputs that draw with it. Font files in
 * known folders are tried first, then the system's fonts through fontconfig, whose configuration
 * is loaded on first need and kept in config_ until destruction. For a PDF, fontFound() and
 * makePdf() take their locator from the same fontFiles(), so the check searches the folders the
 * drawing will use.
 */
#include "convert/plain_environment.h"

#include "format/pdf/pdf_job.h"

namespace tavilkora {
namespace {

// A PDF file printed by cairo.
class PdfFile : public PdfOutput {
  public:
    PdfFile(const std::string& path, const PageParams& page, FontLocator locate,
            const std::string& tableFont, const GlyphDecoder* decoder)
        : file_(path),
          job_(file_.writer(), page.width, page.height, std::move(locate), tableFont, decoder) {}

    PrinterDevice& device() override { return job_.device(); }
    MeasureSurface& measure() override { return job_.measure(); }
    bool finish(std::string& error) override { return file_.finish(error); }
    std::vector<std::pair<unsigned char, std::int64_t>> unknownCodes() const override {
        return job_.unknownCodes().list();
    }

  private:
    // Must stay declared before job_, whose construction takes this file's writer; it also
    // outlives job_, as members are destroyed in reverse order.
    PdfFileWriter file_;
    PdfJob job_;
};

}  // namespace

PlainEnvironment::PlainEnvironment(std::filesystem::path dataFolder)
    : folder_(std::move(dataFolder)) {}

PlainEnvironment::~PlainEnvironment() {
    if (config_ != nullptr) FcConfigDestroy(config_);
}

bool PlainEnvironment::installed(const std::string& font) {
    // Joining an absolute name would replace the whole path, and "../A" would leave the fonts
    // folder.
    if (font.empty() || font.find('/') != std::string::npos) return false;
    for (const char* extension : {".ttf", ".otf"}) {
        // With an error code, a folder that cannot be examined counts as no font instead of
        // throwing.
        std::error_code ec;
        if (std::filesystem::is_regular_file(folder_ / "fonts" / (font + extension), ec))
            return true;
    }
    return installedInSystem(font);
}

bool PlainEnvironment::fontFound(Target target, const std::string& font,
                                 const std::filesystem::path& tableFolder) {
    // Only a PDF can use fonts lying beside the table; for other targets `tableFolder` plays no
    // part.
    if (target == Target::Pdf)
        return !fontFiles(tableFolder)(font).empty() || installedInSystem(font);
    return installed(font);
}

std::unique_ptr<PdfOutput> PlainEnvironment::makePdf(const std::string& path,
                                                     const PageParams& page,
                                                     const std::string& tableFont,
                                                     const std::filesystem::path& tableFolder,
                                                     const GlyphDecoder* decoder) {
    return std::make_unique<PdfFile>(path, page, fontFiles(tableFolder), tableFont, decoder);
}

FontLocator PlainEnvironment::fontFiles(const std::filesystem::path& tableFolder) const {
    return fontsInFolders(
        {folder_ / "fonts", tableFolder / "fonts", tableFolder.empty() ? "." : tableFolder});
}

bool PlainEnvironment::installedInSystem(const std::string& font) {
    if (font.empty()) return false;
    // A failed load leaves config_ null, so the next call tries again.
    if (config_ == nullptr) config_ = FcInitLoadConfigAndFonts();
    if (config_ == nullptr) return false;
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(font.c_str()));
    FcObjectSet* objects = FcObjectSetBuild(FC_FAMILY, nullptr);
    FcFontSet* fonts = FcFontList(config_, pattern, objects);
    bool found = false;
    for (int i = 0; fonts != nullptr && i < fonts->nfont && !found; ++i) {
        FcChar8* family = nullptr;
        // One font can carry several family names, so each index is tried until there are no more.
        // The exact comparison is needed because fontconfig ignores letter case when matching: a
        // search for "arial" can list "Arial". `family` points into the font set and must not be
        // freed or used after the set is destroyed.
        for (int k = 0; FcPatternGetString(fonts->fonts[i], FC_FAMILY, k, &family) == FcResultMatch;
             ++k)
            found = found || font == reinterpret_cast<const char*>(family);
    }
    if (fonts != nullptr) FcFontSetDestroy(fonts);
    FcObjectSetDestroy(objects);
    FcPatternDestroy(pattern);
    return found;
}

}  // namespace tavilkora
