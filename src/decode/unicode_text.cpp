// NFC and vowel joining for the text our decoders write: Latin text that is already in NFC and
// the Devanagari, Bengali and Gujarati blocks, whose few canonical rules are listed here.
#include <algorithm>
#include <array>
#include <utility>

#include "decode/glyph_decoder.h"

namespace tavilkora::unicode_text {
namespace {

struct Pair {
    char32_t first;
    char32_t second;
    char32_t joined;
};

// Canonical compositions of these blocks that NFC makes (the nukta letters 0958-095F, 09DC,
// 09DD and 09DF are excluded from composition and stay as letter + nukta).
constexpr std::array<Pair, 5> kCompositions{{
    {0x0928, 0x093C, 0x0929},
    {0x0930, 0x093C, 0x0931},
    {0x0933, 0x093C, 0x0934},
    {0x09C7, 0x09BE, 0x09CB},
    {0x09C7, 0x09D7, 0x09CC},
}};

struct Decomposition {
    char32_t composed;
    char32_t base;
    char32_t mark;
};

constexpr std::array<Decomposition, 16> kDecompositions{{
    {0x0929, 0x0928, 0x093C},
    {0x0931, 0x0930, 0x093C},
    {0x0934, 0x0933, 0x093C},
    {0x0958, 0x0915, 0x093C},
    {0x0959, 0x0916, 0x093C},
    {0x095A, 0x0917, 0x093C},
    {0x095B, 0x091C, 0x093C},
    {0x095C, 0x0921, 0x093C},
    {0x095D, 0x0922, 0x093C},
    {0x095E, 0x092B, 0x093C},
    {0x095F, 0x092F, 0x093C},
    {0x09CB, 0x09C7, 0x09BE},
    {0x09CC, 0x09C7, 0x09D7},
    {0x09DC, 0x09A1, 0x09BC},
    {0x09DD, 0x09A2, 0x09BC},
    {0x09DF, 0x09AF, 0x09BC},
}};

// A vowel the display fonts draw in two parts, and the one character Unicode has for it (the
// sequences the Unicode Standard asks never to be written for these vowels).
constexpr std::array<Pair, 31> kVowelParts{{
    // Gujarati
    {0x0A85, 0x0ABE, 0x0A86},
    {0x0A85, 0x0AC5, 0x0A8D},
    {0x0A85, 0x0AC7, 0x0A8F},
    {0x0A85, 0x0AC8, 0x0A90},
    {0x0A85, 0x0AC9, 0x0A91},
    {0x0A85, 0x0ACB, 0x0A93},
    {0x0A85, 0x0ACC, 0x0A94},
    {0x0A86, 0x0AC5, 0x0A91},
    {0x0A86, 0x0AC7, 0x0A93},
    {0x0A86, 0x0AC8, 0x0A94},
    {0x0ABE, 0x0AC5, 0x0AC9},
    {0x0ABE, 0x0AC7, 0x0ACB},
    {0x0ABE, 0x0AC8, 0x0ACC},
    // Devanagari
    {0x0905, 0x093E, 0x0906},
    {0x0905, 0x0945, 0x0972},
    {0x0905, 0x0949, 0x0911},
    {0x0905, 0x094A, 0x0912},
    {0x0905, 0x094B, 0x0913},
    {0x0905, 0x094C, 0x0914},
    {0x0906, 0x0945, 0x0911},
    {0x0906, 0x0946, 0x0912},
    {0x0906, 0x0947, 0x0913},
    {0x0906, 0x0948, 0x0914},
    {0x090F, 0x0945, 0x090D},
    {0x090F, 0x0946, 0x090E},
    {0x090F, 0x0947, 0x0910},
    {0x093E, 0x0945, 0x0949},
    {0x093E, 0x0947, 0x094B},
    {0x093E, 0x0948, 0x094C},
    // Bengali (the two-part vowel signs are canonical and left to NFC)
    {0x0985, 0x09BE, 0x0986},
    {0x098B, 0x09C3, 0x09E0},
}};

int combiningClass(char32_t c) {
    switch (c) {
        case 0x093C:
        case 0x09BC:
        case 0x0ABC:
            return 7;  // nukta
        case 0x094D:
        case 0x09CD:
        case 0x0ACD:
            return 9;  // virama
        case 0x0951:
        case 0x0953:
        case 0x0954:
            return 230;
        case 0x0952:
            return 220;
        default:
            return 0;
    }
}

char32_t composed(char32_t first, char32_t second) {
    for (const Pair& p : kCompositions)
        if (p.first == first && p.second == second) return p.joined;
    return 0;
}

const Decomposition* decompositionOf(char32_t c) {
    if (c < 0x0929 || c > 0x09DF) return nullptr;
    for (const Decomposition& d : kDecompositions)
        if (d.composed == c) return &d;
    return nullptr;
}

// Whether `c` may be the second part of a two-part vowel (a cheap test before the search).
bool mayJoinBefore(char32_t c) {
    return (c >= 0x093E && c <= 0x094C) || (c >= 0x09BE && c <= 0x09C3) ||
           (c >= 0x0ABE && c <= 0x0ACC);
}

// Text with nothing to decompose, marks in order and no pair to compose is already NFC: the
// second parts of our compositions are a nukta, whose class no mark between could be below,
// and two vowel signs of class 0, so only neighbours can compose.
bool alreadyNfc(const std::u32string& text) {
    int before = 0;
    char32_t previous = 0;
    for (char32_t c : text) {
        if (c < 0x0900) {
            before = 0;
            previous = c;
            continue;
        }
        const int cc = combiningClass(c);
        if (decompositionOf(c) != nullptr || (cc != 0 && before > cc) || composed(previous, c) != 0)
            return false;
        before = cc;
        previous = c;
    }
    return true;
}

}  // namespace

std::u32string toNfc(std::u32string text) {
    if (alreadyNfc(text)) return text;
    // Decompose.
    std::u32string d;
    d.reserve(text.size() + 4);
    for (char32_t c : text) {
        if (const Decomposition* it = decompositionOf(c)) {
            d += it->base;
            d += it->mark;
        } else {
            d += c;
        }
    }
    // Put each run of marks in canonical order (a stable sort by combining class).
    for (std::size_t i = 0; i < d.size();) {
        if (combiningClass(d[i]) == 0) {
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end < d.size() && combiningClass(d[end]) != 0) ++end;
        std::stable_sort(d.begin() + static_cast<std::ptrdiff_t>(i),
                         d.begin() + static_cast<std::ptrdiff_t>(end), [](char32_t a, char32_t b) {
                             return combiningClass(a) < combiningClass(b);
                         });
        i = end;
    }
    // Compose: a character joins the last starter when nothing between them blocks it. The
    // characters between are marks in canonical order, so the last of them has the highest class.
    std::u32string out;
    out.reserve(d.size());
    std::size_t starter = std::u32string::npos;
    for (char32_t c : d) {
        const int cc = combiningClass(c);
        if (starter != std::u32string::npos) {
            const bool adjacent = starter + 1 == out.size();
            const int between = adjacent ? 0 : combiningClass(out.back());
            if (adjacent || (cc != 0 && between < cc)) {
                if (char32_t joined = composed(out[starter], c)) {
                    out[starter] = joined;
                    continue;
                }
            }
        }
        if (cc == 0) starter = out.size();
        out += c;
    }
    return out;
}

void joinVowelParts(std::u32string& text) {
    if (std::none_of(text.begin(), text.end(), mayJoinBefore)) return;
    // Joined in place: what is written never passes what is read.
    std::size_t written = 0;
    for (const char32_t c : text) {
        if (written > 0 && mayJoinBefore(c)) {
            const char32_t before = text[written - 1];
            const auto* it =
                std::find_if(kVowelParts.begin(), kVowelParts.end(),
                             [&](const Pair& p) { return p.first == before && p.second == c; });
            if (it != kVowelParts.end()) {
                text[written - 1] = it->joined;
                continue;
            }
        }
        text[written++] = c;
    }
    text.resize(written);
}

void appendUtf8(std::u32string_view text, std::string& out) {
    // Sized once for the longest encoding and trimmed after: no growth per byte.
    const std::size_t start = out.size();
    out.resize(start + text.size() * 4);
    char* p = out.data() + start;
    for (char32_t c : text) {
        if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = 0xFFFD;
        if (c < 0x80) {
            *p++ = static_cast<char>(c);
        } else if (c < 0x800) {
            *p++ = static_cast<char>(0xC0 | (c >> 6));
            *p++ = static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            *p++ = static_cast<char>(0xE0 | (c >> 12));
            *p++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            *p++ = static_cast<char>(0x80 | (c & 0x3F));
        } else {
            *p++ = static_cast<char>(0xF0 | (c >> 18));
            *p++ = static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            *p++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            *p++ = static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    out.resize(static_cast<std::size_t>(p - out.data()));
}

void appendFromUtf8(std::string_view text, std::u32string& out) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto b = static_cast<unsigned char>(text[i]);
        int extra = 0;
        char32_t c = 0;
        char32_t least = 0;
        if (b < 0x80) {
            out += b;
            ++i;
            continue;
        } else if ((b & 0xE0) == 0xC0) {
            extra = 1, c = b & 0x1F, least = 0x80;
        } else if ((b & 0xF0) == 0xE0) {
            extra = 2, c = b & 0x0F, least = 0x800;
        } else if ((b & 0xF8) == 0xF0) {
            extra = 3, c = b & 0x07, least = 0x10000;
        } else {
            out += 0xFFFD;
            ++i;
            continue;
        }
        std::size_t j = i + 1;
        for (int k = 0; k < extra; ++k, ++j) {
            if (j >= text.size() || (static_cast<unsigned char>(text[j]) & 0xC0) != 0x80) break;
            c = (c << 6) | (static_cast<unsigned char>(text[j]) & 0x3F);
        }
        if (j - i != static_cast<std::size_t>(extra) + 1 || c < least || c > 0x10FFFF ||
            (c >= 0xD800 && c <= 0xDFFF)) {
            out += 0xFFFD;
            i = j;
            continue;
        }
        out += c;
        i = j;
    }
}

std::u32string fromUtf8(std::string_view text) {
    std::u32string out;
    out.reserve(text.size());
    appendFromUtf8(text, out);
    return out;
}

}  // namespace tavilkora::unicode_text
