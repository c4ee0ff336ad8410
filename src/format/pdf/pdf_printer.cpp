#include "format/pdf/pdf_printer.h"

#include <cairo-ft.h>
#include <cairo-pdf.h>
#include <cairo.h>

#include <cmath>
#include <vector>

namespace tavilkora {
namespace {

constexpr double kA4WidthPoints = 210.0 / 25.4 * 72.0;
constexpr double kA4HeightPoints = 297.0 / 25.4 * 72.0;
// The largest page a run lays out (its page parameters go to 100 inches); PDF readers need
// not show pages much larger.
constexpr double kLargestPagePoints = 100.0 * 72.0;

// cairo refuses a whole job after one string that is not UTF-8, so a word's text is checked
// first: well-formed, shortest form, no surrogates, no NUL (cairo reads up to it).
bool isUtf8(std::string_view s) {
    for (std::size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        if (b == 0) return false;
        if (b < 0x80) {
            ++i;
            continue;
        }
        std::size_t n;
        char32_t c;
        if (b >= 0xC2 && b <= 0xDF) {
            n = 1;
            c = b & 0x1F;
        } else if (b >= 0xE0 && b <= 0xEF) {
            n = 2;
            c = b & 0x0F;
        } else if (b >= 0xF0 && b <= 0xF4) {
            n = 3;
            c = b & 0x07;
        } else {
            return false;
        }
        if (i + n >= s.size()) return false;
        for (std::size_t k = 1; k <= n; ++k) {
            const auto t = static_cast<unsigned char>(s[i + k]);
            if ((t & 0xC0) != 0x80) return false;
            c = (c << 6) | (t & 0x3F);
        }
        if ((n == 2 && c < 0x800) || (n == 3 && c < 0x10000) || c > 0x10FFFF ||
            (c >= 0xD800 && c <= 0xDFFF))
            return false;
        i += n + 1;
    }
    return true;
}

// Keeps a face alive for as long as cairo holds a font made from it.
const cairo_user_data_key_t kFaceKey{};

void releaseFace(void* held) {
    delete static_cast<std::shared_ptr<const FontFace>*>(held);
}

std::string cairoError(cairo_status_t status) {
    return cairo_status_to_string(status);
}

}  // namespace

// Where cairo sends the PDF's bytes: on to the writer, or nowhere once the job is discarded.
struct PdfOutput {
    static cairo_status_t write(void* closure, const unsigned char* data, unsigned int length) {
        auto* device = static_cast<PdfPrinterDevice*>(closure);
        if (device->discarding_) return CAIRO_STATUS_SUCCESS;
        if (device->writeFailed_) return CAIRO_STATUS_WRITE_ERROR;
        bool written = false;
        // An exception must not cross cairo's C frames.
        try {
            written = device->write_ &&
                      device->write_(std::string_view(reinterpret_cast<const char*>(data), length));
        } catch (...) {
            written = false;
        }
        if (!written) {
            device->writeFailed_ = true;
            return CAIRO_STATUS_WRITE_ERROR;
        }
        return CAIRO_STATUS_SUCCESS;
    }
};

PdfPrinterDevice::PdfPrinterDevice(double widthInches, double heightInches, FontLocator locateFont,
                                   ToUnicode toUnicode, Writer write)
    : PdfPrinterDevice(widthInches, heightInches,
                       std::make_shared<FontFaces>(std::move(locateFont)), std::move(toUnicode),
                       std::move(write)) {}

PdfPrinterDevice::PdfPrinterDevice(double widthInches, double heightInches,
                                   std::shared_ptr<FontFaces> faces, ToUnicode toUnicode,
                                   Writer write)
    : widthPoints_(widthInches * 72.0),
      heightPoints_(heightInches * 72.0),
      faces_(faces ? std::move(faces) : std::make_shared<FontFaces>()),
      toUnicode_(std::move(toUnicode)),
      write_(std::move(write)) {
    if (!(widthPoints_ > 0 && heightPoints_ > 0)) {
        widthPoints_ = kA4WidthPoints;
        heightPoints_ = kA4HeightPoints;
    }
}

PdfPrinterDevice::~PdfPrinterDevice() {
    abortDocument();
    for (auto& [face, cairoFace] : cairoFaces_) cairo_font_face_destroy(cairoFace);
}

bool PdfPrinterDevice::beginDocument() {
    abortDocument();
    error_.clear();
    fontErrors_.clear();
    failedFonts_.clear();
    discarding_ = false;
    writeFailed_ = false;
    faceChosen_ = false;
    pageCovered_ = false;
    x_ = y_ = 0;

    if (!(widthPoints_ <= kLargestPagePoints && heightPoints_ <= kLargestPagePoints)) {
        error_ = "cannot start the PDF: a page can be at most 100 inches wide and 100 tall";
        return false;
    }
    surface_ =
        cairo_pdf_surface_create_for_stream(&PdfOutput::write, this, widthPoints_, heightPoints_);
    if (const cairo_status_t status = cairo_surface_status(surface_);
        status != CAIRO_STATUS_SUCCESS) {
        error_ = "cannot start the PDF: " + cairoError(status);
        discarding_ = true;
        cairo_surface_destroy(surface_);
        surface_ = nullptr;
        return false;
    }
    cr_ = cairo_create(surface_);
    if (const cairo_status_t status = cairo_status(cr_); status != CAIRO_STATUS_SUCCESS) {
        error_ = "cannot start the PDF: " + cairoError(status);
        abortDocument();
        return false;
    }
    // The glyphs as designed: hinting would move them off the advances the layout counted.
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_set_font_options(cr_, options);
    cairo_font_options_destroy(options);
    cairo_set_source_rgb(cr_, 0, 0, 0);
    return true;
}

void PdfPrinterDevice::setFont(std::string_view fontName, int pointSize) {
    fontName_ = fontName;
    if (pointSize > 0) points_ = pointSize;
    faceChosen_ = false;
}

void PdfPrinterDevice::setFontName(std::string_view fontName) {
    if (fontName == fontName_) return;
    fontName_ = fontName;
    faceChosen_ = false;
}

void PdfPrinterDevice::setPosition(double xTwips, double yTwips) {
    x_ = xTwips;
    y_ = yTwips;
}

void PdfPrinterDevice::fontFailed(const std::string& why) {
    if (!failedFonts_.insert(fontName_).second) return;
    if (!fontErrors_.empty()) fontErrors_ += "; ";
    fontErrors_ += "cannot load the font " + fontName_ + " for the PDF: " + why;
}

const FontFace* PdfPrinterDevice::currentFace() {
    if (!faceChosen_) {
        faceChosen_ = true;
        std::string why;
        face_ = faces_->face(fontName_, &why);
        if (!face_) fontFailed(why);
    }
    return face_.get();
}

cairo_font_face_t* PdfPrinterDevice::cairoFace(const std::shared_ptr<const FontFace>& face) {
    if (auto it = cairoFaces_.find(face.get()); it != cairoFaces_.end()) return it->second;
    cairo_font_face_t* made = cairo_ft_font_face_create_for_ft_face(
        face->ftFace(), FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP);
    cairo_status_t status = cairo_font_face_status(made);
    if (status == CAIRO_STATUS_SUCCESS) {
        auto* held = new std::shared_ptr<const FontFace>(face);
        status = cairo_font_face_set_user_data(made, &kFaceKey, held, &releaseFace);
        if (status != CAIRO_STATUS_SUCCESS) delete held;
    }
    if (status != CAIRO_STATUS_SUCCESS) {
        cairo_font_face_destroy(made);
        fontFailed(cairoError(status));
        return nullptr;
    }
    cairoFaces_.emplace(face.get(), made);
    return made;
}

void PdfPrinterDevice::print(std::string_view text) {
    if (cr_ == nullptr || text.empty()) return;
    const FontFace* face = currentFace();
    if (face == nullptr) return;
    // Blanks alone have no ink: they move the position on and leave the page as it was, so that
    // a sheet that only the margin blanks of a last line reached stays out of the PDF.
    if (text.find_first_not_of(' ') == std::string_view::npos) {
        for (char c : text) x_ += face->advanceTwips(static_cast<unsigned char>(c), points_);
        return;
    }
    cairo_font_face_t* font = cairoFace(face_);
    if (font == nullptr) return;
    draw(*face, font, text);
}

void PdfPrinterDevice::coverPage() {
    if (pageCovered_) return;
    pageCovered_ = true;
    // cairo adds the box of every drawing to a region of the page as it finishes the page, at a
    // cost that grows with the boxes already there: thousands of words on one large page took
    // minutes. Once one drawing covers the whole page, every later box falls inside it and
    // costs nothing. A white sheet leaves the paper as it was.
    cairo_save(cr_);
    cairo_set_source_rgb(cr_, 1, 1, 1);
    cairo_paint(cr_);
    cairo_restore(cr_);
}

void PdfPrinterDevice::draw(const FontFace& face, cairo_font_face_t* font, std::string_view text) {
    coverPage();
    cairo_set_font_face(cr_, font);
    // cairo 1.16 writes a font's widths cut to 1/1000 em but sets the glyphs of a run by their
    // exact advances, so a run whose advances are not whole thousandths drifts from where it
    // was put. A font size that differs from the one before makes cairo place the glyphs anew:
    // words are drawn a last bit larger and smaller by turns, blanks at the size itself (cairo
    // may leave out a blank, having no ink; the word after it still differs from the one before).
    const bool placeEachWord = !face.advancesInThousandths();
    // The glyph run sits on its baseline; the position is the top of the text.
    const double baseline = (y_ + face.ascentTwips(points_)) / 20.0;
    double x = x_;
    std::vector<cairo_glyph_t> glyphs;
    auto show = [&](std::string_view codes, const std::string& unicode, bool isWord) {
        glyphs.clear();
        for (char c : codes) {
            const auto code = static_cast<unsigned char>(c);
            glyphs.push_back({face.glyph(code), x / 20.0, baseline});
            x += face.advanceTwips(code, points_);
        }
        double size = points_;
        if (placeEachWord && isWord) {
            nudgedUp_ = !nudgedUp_;
            size = std::nextafter(points_, nudgedUp_ ? 2 * points_ : 0.0);
        }
        cairo_set_font_size(cr_, size);
        const int count = static_cast<int>(glyphs.size());
        if (unicode.empty()) {
            cairo_show_glyphs(cr_, glyphs.data(), count);
        } else {
            // All the word's glyphs are one cluster carrying the text they stand for.
            const cairo_text_cluster_t cluster{static_cast<int>(unicode.size()), count};
            cairo_show_text_glyphs(cr_, unicode.data(), static_cast<int>(unicode.size()),
                                   glyphs.data(), count, &cluster, 1, cairo_text_cluster_flags_t{});
        }
    };
    // Each word is drawn with the Unicode it stands for, each blank as a blank; a word with no
    // known text is drawn without, and reads as whatever its glyphs map to in the font.
    static const std::string blank = " ";
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] == ' ') {
            show(text.substr(i, 1), blank, false);
            ++i;
            continue;
        }
        const std::size_t end = std::min(text.find(' ', i), text.size());
        const std::string_view word = text.substr(i, end - i);
        std::string unicode = toUnicode_ ? toUnicode_(fontName_, word) : std::string();
        if (!isUtf8(unicode)) unicode.clear();
        show(word, unicode, true);
        i = end;
    }
    x_ = x;
}

void PdfPrinterDevice::newPage() {
    if (cr_ != nullptr) cairo_show_page(cr_);
    pageCovered_ = false;
}

bool PdfPrinterDevice::endDocument() {
    if (cr_ == nullptr) return true;
    const cairo_status_t drawn = cairo_status(cr_);
    cairo_destroy(cr_);
    cr_ = nullptr;
    cairo_surface_finish(surface_);
    const cairo_status_t finished = cairo_surface_status(surface_);
    cairo_surface_destroy(surface_);
    surface_ = nullptr;

    error_ = fontErrors_;
    std::string failure;
    if (writeFailed_ || finished == CAIRO_STATUS_WRITE_ERROR) {
        failure = "the PDF output could not be written";
    } else if (drawn != CAIRO_STATUS_SUCCESS) {
        failure = "the PDF could not be made: " + cairoError(drawn);
    } else if (finished != CAIRO_STATUS_SUCCESS) {
        failure = "the PDF could not be made: " + cairoError(finished);
    }
    if (!failure.empty()) error_ = error_.empty() ? failure : failure + "; " + error_;
    return error_.empty();
}

void PdfPrinterDevice::abortDocument() {
    discarding_ = true;
    if (cr_ != nullptr) cairo_destroy(cr_);
    cr_ = nullptr;
    if (surface_ != nullptr) cairo_surface_destroy(surface_);
    surface_ = nullptr;
}

}  // namespace tavilkora
