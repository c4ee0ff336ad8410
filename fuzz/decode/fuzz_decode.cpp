// Any codes through the Gopika font's decoder, and any text as a manifest: nothing crashes, the
// output is valid UTF-8 in NFC, every unknown code is counted as one U+FFFD, and a manifest that
// reads decodes any codes too.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "decode/glyph_decoder.h"

namespace {

void check(bool condition) {
    if (!condition) std::abort();
}

const tavilkora::GlyphDecoder& gopika() {
    static const tavilkora::GlyphDecoder decoder = [] {
        std::string error;
        auto d = tavilkora::GlyphDecoder::fromManifest(GOPIKA_MAP, error);
        check(d.has_value());
        return *d;
    }();
    return decoder;
}

// `exact`: the decoder's data holds no U+FFFD of its own, so every one in the output is an
// unknown code.
void checkDecoded(const tavilkora::GlyphDecoder& decoder, std::string_view codes, bool exact) {
    tavilkora::UnknownCodes unknown;
    const std::string out = decoder.decode(codes, &unknown);
    const std::u32string text = tavilkora::unicode_text::fromUtf8(out);
    std::string again;
    tavilkora::unicode_text::appendUtf8(text, again);
    check(again == out);  // valid UTF-8: nothing was replaced on the way back
    check(tavilkora::unicode_text::toNfc(text) == text);
    std::int64_t unknownCount = 0;
    for (const auto& [code, count] : unknown.list()) {
        check(!decoder.meaning(code).has_value());
        unknownCount += count;
    }
    std::int64_t replacements = 0;
    for (char32_t c : text) replacements += c == 0xFFFD;
    check(exact ? replacements == unknownCount : replacements >= unknownCount);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    checkDecoded(gopika(), bytes, true);
    // Text before the first NUL as a manifest, the rest as codes for it.
    const std::size_t nul = bytes.find('\0');
    if (nul != std::string_view::npos) {
        std::string error;
        if (auto decoder = tavilkora::GlyphDecoder::fromManifestText(bytes.substr(0, nul), error))
            checkDecoded(*decoder, bytes.substr(nul + 1), false);
        else
            check(!error.empty());
    }
    return 0;
}
