// Any text through the reader of text files and then the romaniser of the shipped Gujarati table:
// nothing crashes or stalls, and text without markup characters comes back whole through the
// way back, whatever no key writes being kept between marks.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "decode/glyph_decoder.h"
#include "document/text_file.h"
#include "romanise/romaniser.h"
#include "script/script_tables.h"

namespace {

void check(bool condition) {
    if (!condition) std::abort();
}

struct Gujarati {
    tavilkora::ScriptTables tables;
    tavilkora::GlyphDecoder decoder;
};

const tavilkora::Romaniser& romaniser() {
    static const Gujarati* gujarati = [] {
        auto* g = new Gujarati;
        check(tavilkora::loadScriptTable(g->tables, GUJARATI_TABLE, nullptr).ok);
        std::string error;
        auto decoder = tavilkora::GlyphDecoder::fromManifest(GOPIKA_MAP, error);
        check(decoder.has_value());
        g->decoder = std::move(*decoder);
        return g;
    }();
    static const tavilkora::Romaniser r(gujarati->tables, gujarati->decoder);
    return r;
}

// Characters the romanised text cannot carry back as they are: markup, and the controls and line
// ends the run reads its own way.
bool plain(std::string_view text) {
    for (const char c : text) {
        const auto b = static_cast<unsigned char>(c);
        if (c == '<' || c == '#' || c == '>' || c == '&' || (b < 0x20 && c != '\n') || b == 0x7F)
            return false;
    }
    return true;
}

std::string nfc(const std::string& text) {
    std::string out;
    tavilkora::unicode_text::appendUtf8(
        tavilkora::unicode_text::toNfc(tavilkora::unicode_text::fromUtf8(text)), out);
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const tavilkora::DecodedTextFile file =
        tavilkora::decodeTextFile(std::string_view(reinterpret_cast<const char*>(data), size));
    if (file.error) {
        check(file.utf8.empty());
        return 0;
    }
    const tavilkora::RomaniseResult result = romaniser().romaniseText(file.utf8);
    for (const tavilkora::RomaniseNote& note : result.notes)
        check(note.line >= 1 && note.column >= 1);
    if (plain(file.utf8)) check(romaniser().convertBack(result.romanised) == nfc(file.utf8));
    return 0;
}
