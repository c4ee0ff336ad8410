#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace tavilkora {

// Text read eight bytes at a time. Byte by byte, the end of every short stretch (a word, a line)
// is a branch the processor guesses wrong; a block of eight costs about what one byte does.
namespace bytescan {

inline constexpr std::uint64_t kOnes = 0x0101010101010101ull;
inline constexpr std::uint64_t kHighBits = kOnes << 7;

// Eight or four bytes as one number, the first byte lowest: a load of a length known at compile
// time is one instruction, where a copy of a length known only at run time is a library call.
inline std::uint64_t load64(const char* p) {
    std::uint64_t v;
    std::memcpy(&v, p, 8);
    if constexpr (std::endian::native == std::endian::big) v = __builtin_bswap64(v);
    return v;
}

inline std::uint64_t load32(const char* p) {
    std::uint32_t v;
    std::memcpy(&v, p, 4);
    if constexpr (std::endian::native == std::endian::big) v = __builtin_bswap32(v);
    return v;
}

// Bit 7 of every byte of `v` that equals `byte`, and of no other.
inline std::uint64_t bytesEqual(std::uint64_t v, char byte) {
    const std::uint64_t x = v ^ (kOnes * static_cast<unsigned char>(byte));
    return ~(((x & ~kHighBits) + ~kHighBits) | x) & kHighBits;
}

// The index of the first `a` or `b` in text[from, text.size()), or text.size().
inline std::size_t findEither(std::string_view text, std::size_t from, char a, char b) {
    const char* p = text.data();
    const std::size_t last = text.size();
    const auto hits = [&](std::uint64_t v) { return bytesEqual(v, a) | bytesEqual(v, b); };
    const auto at = [](std::size_t base, std::uint64_t h) {
        return base + static_cast<std::size_t>(std::countr_zero(h)) / 8;
    };
    for (; from + 8 <= last; from += 8) {
        if (const std::uint64_t h = hits(load64(p + from))) return at(from, h);
    }
    if (from >= last) return last;
    if (last >= 8) {
        // The last eight bytes, those before `from` shifted out and the zeros shifted in
        // masked off.
        const std::uint64_t v = load64(p + last - 8) >> (8 * (8 - (last - from)));
        const std::uint64_t h = hits(v) & (~std::uint64_t{0} >> (8 * (8 - (last - from))));
        return h ? at(from, h) : last;
    }
    while (from < last && p[from] != a && p[from] != b) ++from;
    return from;
}

}  // namespace bytescan
}  // namespace tavilkora
