#pragma once

#include <string>
#include <string_view>

namespace tavilkora::testing {

// `text` (UTF-16 code units) as a file holds it, in the byte order asked for, after a byte order
// mark unless `mark` is false.
inline std::string utf16Bytes(std::u16string_view text, bool littleEndian, bool mark = true) {
    std::string bytes = mark ? (littleEndian ? "\xFF\xFE" : "\xFE\xFF") : "";
    for (const char16_t unit : text) {
        const char low = static_cast<char>(unit & 0xFF);
        const char high = static_cast<char>(unit >> 8);
        bytes += littleEndian ? low : high;
        bytes += littleEndian ? high : low;
    }
    return bytes;
}

}  // namespace tavilkora::testing
