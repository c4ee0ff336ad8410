// Reading a font's manifest: which Unicode each glyph code stands for and in what role, and what
// the decoder derives from it (half forms, ligatures, whether a typed virama has its own code).
#include <algorithm>
#include <fstream>
#include <sstream>

#include "base/charset.h"
#include "decode/decoder_letters.h"
#include "decode/glyph_decoder.h"

namespace tavilkora {

using namespace decoder_letters;
using unicode_text::appendUtf8;
using unicode_text::fromUtf8;

namespace {

// The match is exact and case-sensitive. A name not in the table gives none, which makes
// fromManifestText() reject the whole manifest, so a new GlyphRole needs a row here before a
// manifest can use it.
std::optional<GlyphRole> roleNamed(std::string_view name) {
    static constexpr std::pair<std::string_view, GlyphRole> kNames[] = {
        {"letter", GlyphRole::Letter}, {"conjunct", GlyphRole::Conjunct},
        {"half", GlyphRole::Half},     {"prebase", GlyphRole::PreBase},
        {"sign", GlyphRole::Sign},     {"reph", GlyphRole::Reph},
        {"nukta", GlyphRole::Nukta},   {"rakar", GlyphRole::Rakar},
        {"digit", GlyphRole::Digit},   {"punctuation", GlyphRole::Punctuation},
        {"space", GlyphRole::Space},
    };
    for (const auto& [n, role] : kNames)
        if (n == name) return role;
    return std::nullopt;
}

// Empty cells are kept so that a cell's index matches its column in the header: "65\t\tx" gives
// "65", "" and "x", and an empty line gives one empty cell. The cells are views into `line` and
// live no longer than its text.
std::vector<std::string_view> splitTabs(std::string_view line) {
    std::vector<std::string_view> cells;
    std::size_t start = 0;
    for (;;) {
        const std::size_t tab = line.find('\t', start);
        cells.push_back(line.substr(start, tab == std::string_view::npos ? tab : tab - start));
        if (tab == std::string_view::npos) return cells;
        start = tab + 1;
    }
}

}  // namespace

// Each code gets a role that stands alone, so the cluster reader joins nothing, and the half form
// and ligature tables stay empty.
GlyphDecoder GlyphDecoder::windows1252() {
    GlyphDecoder decoder;
    // An int counter, since an unsigned char would wrap to 0 before reaching 256.
    for (int c = 0; c < 256; ++c) {
        GlyphMeaning m;
        m.role = c == ' ' ? GlyphRole::Space : GlyphRole::Punctuation;
        m.text = std::u32string(1, cp1252ToUnicode(static_cast<unsigned char>(c)));
        decoder.meanings_[static_cast<std::size_t>(c)] = std::move(m);
    }
    return decoder;
}

std::optional<GlyphDecoder> GlyphDecoder::fromManifest(const std::filesystem::path& path,
                                                       std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot read " + path.string();
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    // The temporary string lasts until this call returns, which is long enough: the decoder keeps
    // its own strings, not views into the text.
    std::optional<GlyphDecoder> decoder = fromManifestText(text.str(), error);
    if (!decoder) error = path.string() + ": " + error;
    return decoder;
}

// Works in two passes: the rows fill `meanings_`, then the tables for half forms, ligatures and
// the typed virama are derived from it. Any fault returns none, and the partly filled decoder is
// dropped.
std::optional<GlyphDecoder> GlyphDecoder::fromManifestText(std::string_view text,
                                                           std::string& error) {
    GlyphDecoder decoder;
    std::size_t codeColumn = 0, roleColumn = 0, unicodeColumn = 0;
    bool haveHeader = false;
    int lineNumber = 0;
    bool any = false;
    const auto fail = [&](const std::string& why) {
        error = "line " + std::to_string(lineNumber) + ": " + why;
        return std::nullopt;
    };
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(pos, end - pos);
        // For a last line without a line end this goes one past the size, which ends the loop.
        pos = end + 1;
        ++lineNumber;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        // Skipped lines have already been counted, so error messages give the line's true number
        // in the file.
        if (line.empty() || line.front() == '#') continue;
        const std::vector<std::string_view> cells = splitTabs(line);
        if (!haveHeader) {
            bool code = false, role = false, unicode = false;
            // The columns may stand in any order among others; of a name given twice, the last one
            // counts.
            for (std::size_t i = 0; i < cells.size(); ++i) {
                if (cells[i] == "code") code = true, codeColumn = i;
                if (cells[i] == "role") role = true, roleColumn = i;
                if (cells[i] == "unicode") unicode = true, unicodeColumn = i;
            }
            if (!code || !role || !unicode)
                return fail("the header names no \"code\", \"role\" and \"unicode\" columns");
            haveHeader = true;
            continue;
        }
        const std::size_t need = std::max({codeColumn, roleColumn, unicodeColumn});
        if (cells.size() <= need) return fail("too few columns");
        int code = 0;
        const std::string_view codeText = cells[codeColumn];
        // At most three digits keep the sum below 1000, so it cannot overflow; leading zeros are
        // allowed, "065" being 65.
        if (codeText.empty() || codeText.size() > 3) return fail("the code is no number 0-255");
        for (char c : codeText) {
            if (c < '0' || c > '9') return fail("the code is no number 0-255");
            code = code * 10 + (c - '0');
        }
        if (code > 255) return fail("the code is no number 0-255");
        const std::optional<GlyphRole> role = roleNamed(cells[roleColumn]);
        if (!role) return fail("unknown role \"" + std::string(cells[roleColumn]) + "\"");
        const std::u32string unicode = fromUtf8(cells[unicodeColumn]);
        if (unicode.empty()) return fail("code " + std::to_string(code) + " has no text");
        // fromUtf8() turns invalid bytes into U+FFFD, so encoding the result again shows the
        // damage as a difference, while a U+FFFD really written in the manifest comes through
        // equal.
        std::string reencoded;
        appendUtf8(unicode, reencoded);
        if (reencoded != cells[unicodeColumn])
            return fail("the text of code " + std::to_string(code) + " is not UTF-8");
        GlyphMeaning m;
        m.role = *role;
        const std::size_t circle = unicode.find(kDottedCircle);
        const bool attached =
            *role == GlyphRole::PreBase || *role == GlyphRole::Sign || *role == GlyphRole::Reph;
        if (circle == std::u32string::npos) {
            m.text = unicode;
        } else if (!attached) {
            // A letter, half form or mark is the text itself; the circle is just how a chart
            // would write a mark.
            m.text = unicode.substr(0, circle) + unicode.substr(circle + 1);
        } else {
            // For a reph written U+0930 U+094D U+25CC the lead is the first two characters and the
            // text is empty; for a sign written U+25CC U+093E the lead is empty and the text is
            // U+093E.
            m.lead = unicode.substr(0, circle);
            m.text = unicode.substr(circle + 1);
        }
        if (!m.lead.empty() && *role == GlyphRole::Sign)
            return fail("code " + std::to_string(code) +
                        ": only a reph or a pre-base sign has text before the cluster");
        if (decoder.meanings_[static_cast<std::size_t>(code)])
            return fail("code " + std::to_string(code) + " is listed twice");
        decoder.meanings_[static_cast<std::size_t>(code)] = std::move(m);
        any = true;
    }
    // Done only once all rows are in, so the order of the rows does not matter.
    for (const std::optional<GlyphMeaning>& m : decoder.meanings_) {
        if (!m) continue;
        if (m->role == GlyphRole::Half) decoder.halfForms_.push_back(m->text);
        // A virama inside the text tells a ligature from a plain letter.
        const bool joins = m->role == GlyphRole::Letter || m->role == GlyphRole::Conjunct;
        if (joins && std::any_of(m->text.begin(), m->text.end(), isVirama))
            decoder.ligatures_.push_back(m->text);
        if (m->role == GlyphRole::Sign && m->text.size() == 2 && isVirama(m->text[0]) &&
            m->text[1] == kZeroWidthNonJoiner)
            decoder.hasTypedVirama_ = true;
    }
    // hasLigature() searches by halves and needs this order.
    std::sort(decoder.ligatures_.begin(), decoder.ligatures_.end());
    for (const std::u32string& l : decoder.ligatures_) {
        // U+0915 U+094D U+0937 has the ends 0x15 and 0x37: 21 * 128 + 55 = 2743, which is bit 55
        // of word 42. Different ligatures may share a bit, so a set bit only means that the search
        // is worth making.
        const std::size_t ends = ligatureEndsOf(l);
        decoder.ligatureEnds_[ends / 64] |= std::uint64_t{1} << (ends % 64);
    }
    if (!haveHeader || !any) {
        ++lineNumber;
        return fail("no codes");
    }
    return decoder;
}

std::filesystem::path manifestPathFor(const std::filesystem::path& fontFolder,
                                      std::string_view fontName) {
    return fontFolder / (std::string(fontName) + ".manifest.tsv");
}

}  // namespace tavilkora
