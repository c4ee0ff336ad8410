/*
 * Turns font names into open FreeType faces and gives their metrics in twips. A name not yet in
 * the cache goes to the caller's locator, then to fontconfig when that yields no path, and
 * FreeType opens the file found. A new face tabulates glyph and advance for all 256 codes, so
 * advances at any size are later just scaled from the table. Faces share ownership of the FreeType
 * library, which therefore outlives the cache while a face is still held.
 */
#include "format/pdf/font_faces.h"

#include <fontconfig/fontconfig.h>
#include FT_ADVANCES_H

#include <cmath>
#include <system_error>

#include "base/charset.h"

namespace tavilkora {

struct FontFace::Library {
    FT_Library ft = nullptr;
    ~Library() {
        if (ft != nullptr) FT_Done_FreeType(ft);
    }
};

namespace {

// Advances held to 1/64 twip add up exactly in a double, whatever the order of the sum.
double quantize(double twips) {
    return std::round(twips * 64.0) / 64.0;
}

unsigned charIndex(FT_Face face, FT_ULong c) {
    // Glyph 0 is FreeType's answer for a character the map lacks; in a symbol font, code 0x41 is
    // then tried at U+F041.
    unsigned g = FT_Get_Char_Index(face, c);
    // A symbol character map holds its codes at U+F000 up.
    if (g == 0 && c < 0x100 && face->charmap != nullptr &&
        face->charmap->encoding == FT_ENCODING_MS_SYMBOL)
        g = FT_Get_Char_Index(face, 0xF000 + c);
    return g;
}

// FcNameParse reads "-", ":", "," and "\" as pattern syntax; a family name is taken as it is.
std::string fontconfigName(std::string_view family) {
    std::string out;
    for (char c : family) {
        if (c == '-' || c == ':' || c == ',' || c == '\\') out += '\\';
        out += c;
    }
    return out;
}

struct Located {
    std::filesystem::path file;
    int index = 0;
};

bool askFontconfig(std::string_view fontName, Located& found, std::string& why) {
    const std::string name = fontconfigName(fontName);
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(name.c_str()));
    if (pattern == nullptr) {
        why = "fontconfig cannot read the name";
        return false;
    }
    // Both substitutions must come before FcFontMatch, which picks the nearest font, so an unknown
    // family can come back as a different one.
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    if (match == nullptr) {
        why = "fontconfig has no font for it";
        return false;
    }
    FcChar8* file = nullptr;
    int index = 0;
    const bool haveFile = FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch;
    if (haveFile) {
        // The string belongs to match, so the path is copied before the pattern is destroyed.
        found.file = reinterpret_cast<const char*>(file);
        if (FcPatternGetInteger(match, FC_INDEX, 0, &index) == FcResultMatch) found.index = index;
    }
    FcPatternDestroy(match);
    if (!haveFile) why = "fontconfig names no file for it";
    return haveFile;
}

}  // namespace

FontFace::FontFace(std::shared_ptr<Library> library, FT_Face face)
    : library_(std::move(library)), face_(face) {
    for (unsigned code = 0; code < 256; ++code) {
        unsigned g = charIndex(face_, code);
        // Unicode has control characters at 0x80 to 0x9F where Windows-1252 has printable ones, so
        // 0x93 is retried as U+201C.
        if (g == 0 && code >= 0x80 && code <= 0x9F)
            g = charIndex(face_, cp1252ToUnicode(static_cast<unsigned char>(code)));
        glyphs_[code] = g;
        FT_Fixed units = 0;
        if (FT_Get_Advance(face_, g, FT_LOAD_NO_SCALE, &units) != 0) units = 0;
        advanceUnits_[code] = units;
        // One advance that is not a whole number of thousandths of the em clears the flag for the
        // face: at 2048 units per em, 1024 passes (500) and 1000 does not.
        if (units * 1000 % face_->units_per_EM != 0) inThousandths_ = false;
    }
}

FontFace::~FontFace() {
    // Runs before library_ is released, as FreeType must still be alive when a face is closed.
    FT_Done_Face(face_);
}

double FontFace::advanceTwips(unsigned char code, double points) const {
    // A point is 20 twips: 1229 units of 2048 at 12 points make 144.0234 twips, held as 144.03125.
    return quantize(static_cast<double>(advanceUnits_[code]) * points * 20.0 / face_->units_per_EM);
}

double FontFace::ascentTwips(double points) const {
    return face_->ascender * points * 20.0 / face_->units_per_EM;
}

double FontFace::heightTwips(double points) const {
    // FreeType's descender is normally negative, below the baseline, so subtracting it adds the
    // depth.
    return quantize((face_->ascender - face_->descender) * points * 20.0 / face_->units_per_EM);
}

double FontFace::inkTopTwips(unsigned char code, double points) const {
    // A code without a glyph gives 0 instead of the height of the missing-glyph box. Loading
    // overwrites the face's single glyph slot although the method is const, so calls on one face
    // must not overlap.
    if (glyphs_[code] == 0 ||
        FT_Load_Glyph(face_, glyphs_[code], FT_LOAD_NO_SCALE | FT_LOAD_NO_HINTING) != 0)
        return 0;
    const FT_Pos top = face_->glyph->metrics.horiBearingY;
    return top > 0 ? static_cast<double>(top) * points * 20.0 / face_->units_per_EM : 0;
}

FontFaces::FontFaces(FontLocator locate)
    : locate_(std::move(locate)), library_(std::make_shared<FontFace::Library>()) {
    if (const FT_Error error = FT_Init_FreeType(&library_->ft); error != 0) {
        library_->ft = nullptr;
        libraryError_ = "FreeType cannot start (error " + std::to_string(error) + ")";
    }
}

FontFaces::~FontFaces() = default;

std::shared_ptr<const FontFace> FontFaces::face(std::string_view fontName, std::string* why) {
    auto it = faces_.find(fontName);
    // Failures are cached too, so a name that could not be loaded is not tried again by this
    // object and keeps giving a null face with the same error.
    if (it == faces_.end()) it = faces_.emplace(std::string(fontName), load(fontName)).first;
    if (why != nullptr) *why = it->second.error;
    return it->second.face;
}

FontFaces::Entry FontFaces::load(std::string_view fontName) const {
    Entry entry;
    if (library_->ft == nullptr) {
        entry.error = libraryError_;
        return entry;
    }
    Located where;
    if (locate_) where.file = locate_(fontName);
    if (where.file.empty() && !askFontconfig(fontName, where, entry.error)) return entry;

    std::error_code ec;
    if (!std::filesystem::is_regular_file(where.file, ec)) {
        entry.error = "no font file " + where.file.string();
        return entry;
    }
    FT_Face face = nullptr;
    if (const FT_Error error = FT_New_Face(library_->ft, where.file.c_str(), where.index, &face);
        error != 0) {
        entry.error = "FreeType cannot read " + where.file.string() + " (error " +
                      std::to_string(error) + ")";
        return entry;
    }
    // Advances are taken in font units; a bitmap-only font has none to scale.
    if (!FT_IS_SCALABLE(face) || face->units_per_EM == 0) {
        // No FontFace owns the handle yet, so it has to be closed here.
        FT_Done_Face(face);
        entry.error = where.file.string() + " is not an outline font";
        return entry;
    }
    // FreeType selects only a Unicode map by itself; with none selected, every code would look up
    // as glyph 0.
    if (face->charmap == nullptr && face->num_charmaps > 0) FT_Set_Charmap(face, face->charmaps[0]);
    entry.face = std::make_shared<const FontFace>(library_, face);
    return entry;
}

}  // namespace tavilkora
