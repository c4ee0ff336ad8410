#pragma once

#include <ft2build.h>
#include FT_FREETYPE_H

#include <array>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace tavilkora {

// The font file for a family name; an empty path means "ask fontconfig".
using FontLocator = std::function<std::filesystem::path(std::string_view fontName)>;

// One font file opened with FreeType, read as an 8-bit display font: the glyph of each code
// and its design advance, taken once when the face is loaded. The PDF device draws with these
// glyphs and advances and the measure surface adds up the same advances, so a word lands on the
// page exactly where the layout counted it.
class FontFace {
  public:
    struct Library;  // the FreeType library, shared by its faces

    FontFace(std::shared_ptr<Library> library, FT_Face face);
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    FT_Face ftFace() const { return face_; }

    // The glyph drawn for `code`: the character map's glyph for the code as a character, or for
    // 0x80-0x9F, when that has none, the glyph of the Windows-1252 character of the byte. 0 (the
    // missing glyph) when neither is in the font.
    unsigned glyph(unsigned char code) const { return glyphs_[code]; }

    // The unhinted advance of the glyph of `code` at `points`, held to 1/64 twip so that sums
    // of advances are exact in any order.
    double advanceTwips(unsigned char code, double points) const;

    // The font's ascender above the baseline, and ascender to descender, at `points`.
    double ascentTwips(double points) const;
    double heightTwips(double points) const;

    // The top of the outline of the glyph of `code` above the baseline at `points`; 0 for a
    // glyph without one.
    double inkTopTwips(unsigned char code, double points) const;

    // True when the advance of every code is a whole number of thousandths of an em, the unit
    // of a PDF's glyph widths.
    bool advancesInThousandths() const { return inThousandths_; }

  private:
    std::shared_ptr<Library> library_;
    FT_Face face_;
    std::array<unsigned, 256> glyphs_{};
    std::array<long, 256> advanceUnits_{};
    bool inThousandths_ = true;
};

// The faces of the fonts a job uses, loaded on first use by name and kept. A face stays alive
// while anything still holds it (cairo keeps fonts past the end of a job), so the library lives
// on in its faces after the cache is gone.
class FontFaces {
  public:
    explicit FontFaces(FontLocator locate = {});
    FontFaces(const FontFaces&) = delete;
    FontFaces& operator=(const FontFaces&) = delete;
    ~FontFaces();

    // The face of `fontName`, or null when it cannot be found or loaded; `why` then says what
    // went wrong. A failure is remembered and not tried again.
    std::shared_ptr<const FontFace> face(std::string_view fontName, std::string* why = nullptr);

  private:
    struct Entry {
        std::shared_ptr<const FontFace> face;
        std::string error;
    };
    Entry load(std::string_view fontName) const;

    FontLocator locate_;
    std::shared_ptr<FontFace::Library> library_;
    std::string libraryError_;
    std::map<std::string, Entry, std::less<>> faces_;
};

}  // namespace tavilkora
