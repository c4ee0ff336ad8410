#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tavilkora {

// What a display font's code draws, as far as reading it back as Unicode goes.
enum class GlyphRole {
    Letter,    // a consonant or vowel letter: the base of a cluster
    Conjunct,  // a ligature of consonants (and maybe a vowel sign): a cluster base too
    Half,      // consonant(s) + virama drawn as a half form: joins the base that follows
    PreBase,   // a vowel sign drawn before the cluster it follows in Unicode (the i-sign)
    Sign,      // a vowel sign or mark drawn after its cluster (aa, u, anusvara, virama, ...)
    Reph,      // a sign drawn after the cluster whose Unicode begins with ra + virama
    Nukta,     // a mark that belongs to the consonant just drawn
    Rakar,     // virama + ra drawn below the consonant just drawn
    Digit,
    Punctuation,  // and every other character that stands alone
    Space,
};

// The decoding data of one code: its role, the Unicode text placed at the start of its cluster
// (only a reph has one) and the text placed at its own position.
struct GlyphMeaning {
    GlyphRole role = GlyphRole::Punctuation;
    std::u32string lead;
    std::u32string text;
};

// How often a run met codes that its decoder has no meaning for. Each such code is written as
// U+FFFD; the caller reports them once, with their counts.
class UnknownCodes {
  public:
    void add(unsigned char code) {
        ++counts_[code];
        ++total_;
    }
    bool empty() const;
    // How many codes were met in all, each as often as it was met.
    std::int64_t total() const { return total_; }
    // The codes met, in code order, with how often.
    std::vector<std::pair<unsigned char, std::int64_t>> list() const;

  private:
    std::array<std::int64_t, 256> counts_{};
    std::int64_t total_ = 0;
};

// Reads the 8-bit codes of a display font back as Unicode text (UTF-8, NFC): the clusters in
// logical order, the i-sign after the consonants it is drawn before, a reph before the cluster
// it is drawn after, two-part vowels joined into their one character, vowel signs before the
// candrabindu, anusvara and visarga however they were drawn. A virama drawn visibly
// before a consonant keeps a ZERO WIDTH NON-JOINER after it, and a half form with no consonant
// after it a ZERO WIDTH JOINER, so that a Unicode font draws what the display font drew. So do
// consonants drawn apart that the font has one ligature for, which were typed apart
// (क्‍ष, ক্‍ষ), and a ya-phala or ba-phala under a ra that begins its cluster
// (র‍্য, where র্য is the reph).
class GlyphDecoder {
  public:
    // An empty decoder: every code unknown.
    GlyphDecoder() = default;

    // The decoder of a Latin text font: every byte is its Windows-1252 character.
    static GlyphDecoder windows1252();

    // The decoder described by a font's manifest, a tab-separated file whose header names at
    // least the columns "code", "role" and "unicode" (see tools/font). In "unicode", U+25CC
    // DOTTED CIRCLE stands for the cluster: what comes before it is the cluster's lead (the
    // reph's ra + virama), what comes after it is the code's own text. None, with `error`
    // naming the file, the line and the fault, when the file cannot be read or is malformed.
    static std::optional<GlyphDecoder> fromManifest(const std::filesystem::path& path,
                                                    std::string& error);
    static std::optional<GlyphDecoder> fromManifestText(std::string_view text, std::string& error);

    // The meaning of `code`; none when the data has none.
    const std::optional<GlyphMeaning>& meaning(unsigned char code) const { return meanings_[code]; }

    // The Unicode text (UTF-8, NFC) that `codes` draw. Unknown codes become U+FFFD and are
    // counted in `unknown` when given.
    std::string decode(std::string_view codes, UnknownCodes* unknown = nullptr) const;

    // The same, appended to `out`.
    void decodeAppend(std::string_view codes, std::string& out,
                      UnknownCodes* unknown = nullptr) const;

    // True when some code draws `consonantAndVirama` as a half form.
    bool hasHalfForm(std::u32string_view consonantAndVirama) const;

    // True when some code draws `consonants` (consonants with viramas between them) as one
    // ligature.
    bool hasLigature(std::u32string_view consonants) const;

    // True when the font has a code of its own for the virama typed to be seen (a virama and a
    // ZERO WIDTH NON-JOINER): its plain virama between two consonants is then the half form
    // drawn with its virama, as in a font that has no half forms.
    bool hasTypedVirama() const { return hasTypedVirama_; }

  private:
    std::array<std::optional<GlyphMeaning>, 256> meanings_{};
    std::vector<std::u32string> halfForms_;
    std::vector<std::u32string> ligatures_;  // sorted
    // The first and last letters of each ligature (their places in the block), so that most
    // clusters are known to be none without a search.
    std::array<std::uint64_t, 128 * 128 / 64> ligatureEnds_{};
    bool hasTypedVirama_ = false;
};

// The manifest that describes `fontName` in `fontFolder`: "<fontName>.manifest.tsv".
std::filesystem::path manifestPathFor(const std::filesystem::path& fontFolder,
                                      std::string_view fontName);

// Helpers the decoder is made of, shared with the tests and the outputs.
namespace unicode_text {

// `text` in NFC, for text whose characters outside the Devanagari, Bengali and Gujarati blocks
// are already in NFC (all our fonts' data and Windows-1252 text are).
std::u32string toNfc(std::u32string text);

// Joins the two drawn parts of a vowel into the one character Unicode writes for it (Gujarati
// and Devanagari ા + ે = ો, અ + ા = આ, ...), in place.
void joinVowelParts(std::u32string& text);

void appendUtf8(std::u32string_view text, std::string& out);
std::u32string fromUtf8(std::string_view text);  // invalid sequences become U+FFFD
// The same, appended to `out`, for callers that read many words into one buffer.
void appendFromUtf8(std::string_view text, std::u32string& out);

}  // namespace unicode_text

}  // namespace tavilkora
