#include "document/input_text.h"

#include <cstdint>
#include <optional>

#include "document/charset.h"
#include "document/text_file.h"

namespace tavilkora {

namespace {

// Whether the whole text reads as UTF-8 and holds at least one character beyond ASCII.
bool isMultiByteUtf8(std::string_view s) {
    bool multiByte = false;
    for (std::size_t at = 0; at < s.size();) {
        const std::optional<Utf8Char> c = utf8At(s, at);
        if (!c) return false;
        multiByte = multiByte || c->length > 1;
        at += c->length;
    }
    return multiByte;
}

}  // namespace

std::string_view indicScriptOf(char32_t c) {
    struct Block {
        char32_t first, last;
        std::string_view name;
    };
    static constexpr Block kBlocks[] = {
        {0x0900, 0x097F, "Devanagari"}, {0x0980, 0x09FF, "Bengali"},  {0x0A00, 0x0A7F, "Gurmukhi"},
        {0x0A80, 0x0AFF, "Gujarati"},   {0x0B00, 0x0B7F, "Oriya"},    {0x0B80, 0x0BFF, "Tamil"},
        {0x0C00, 0x0C7F, "Telugu"},     {0x0C80, 0x0CFF, "Kannada"},  {0x0D00, 0x0D7F, "Malayalam"},
    };
    for (const Block& b : kBlocks)
        if (c >= b.first && c <= b.last) return b.name;
    return {};
}

DecodedInput decodeInputText(std::string_view bytes) {
    DecodedInput out;
    out.text.reserve(bytes.size() + bytes.size() / 32);
    UnwrittenLog unwritten;
    const bool utf8 = isMultiByteUtf8(bytes);
    std::int64_t line = 1;
    std::int64_t column = 1;
    for (std::size_t at = 0; at < bytes.size();) {
        const char b = bytes[at];
        if (b == '\r' || b == '\n') {
            at += b == '\r' && at + 1 < bytes.size() && bytes[at + 1] == '\n' ? 2 : 1;
            out.text += "\r\n";
            ++line;
            column = 1;
            continue;
        }
        if (!utf8) {
            out.text += b;
            ++at;
            ++column;
            continue;
        }
        const Utf8Char c = *utf8At(bytes, at);  // the whole text was checked
        const std::string_view typed = bytes.substr(at, c.length);
        at += c.length;
        if (const int byte = unicodeToCp1252(c.code); byte >= 0) {
            out.text += static_cast<char>(byte);
        } else if (const std::string_view script = indicScriptOf(c.code); !script.empty()) {
            unwritten.add(typed, UnwrittenReason::IndicLetter, line, column, script);
        } else {
            unwritten.add(typed, UnwrittenReason::NotInCharset, line, column);
        }
        ++column;
    }
    out.unwritten = unwritten.characters();
    return out;
}

}  // namespace tavilkora
