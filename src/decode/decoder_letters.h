#pragma once
// What the decoder's reading of the codes and its reading of a font's manifest both need to know
// of the letters: the marks a manifest writes, the virama of the three blocks and a ligature's
// index. Only the decoder's own files include it.

#include <cstddef>
#include <string_view>

namespace tavilkora::decoder_letters {

inline constexpr char32_t kDottedCircle = 0x25CC;
inline constexpr char32_t kZeroWidthNonJoiner = 0x200C;
inline constexpr char32_t kZeroWidthJoiner = 0x200D;
inline constexpr char32_t kReplacement = 0xFFFD;

inline bool isVirama(char32_t c) {
    return c == 0x094D || c == 0x09CD || c == 0x0ACD;
}

// A ligature's first and last letters by their places in the block, as one index.
inline std::size_t ligatureEndsOf(std::u32string_view text) {
    return (text.front() & 0x7F) << 7 | (text.back() & 0x7F);
}

}  // namespace tavilkora::decoder_letters
