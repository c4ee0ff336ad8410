#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tavilkora {

// How a text file's characters are stored. The editor's own documents are Windows-1252.
enum class TextEncoding { Cp1252, Utf8, Utf8WithBom, Utf16Le, Utf16Be };

// How a text file ends its lines; Mixed when it uses more than one kind, None when it has no
// line end at all.
enum class LineEnds { None, CrLf, Lf, Cr, Mixed };

// Why a file's bytes are not text that can be read without loss, and where (the first place, in
// characters from 1, lines ending at CR LF, CR or LF).
struct TextFileError {
    enum class Kind {
        NotText,       // a NUL, or more control characters than text: a binary file
        InvalidUtf8,   // UTF-8 (its marker, or its other characters, say so) with a broken sequence
        InvalidUtf16,  // a lone surrogate or a cut-off last character
    };
    Kind kind;
    std::int64_t line = 1;
    std::int64_t column = 1;
};

// A text file's characters as UTF-8, whatever the file held, with its line ends as they stand
// in the file and without a byte order mark.
struct DecodedTextFile {
    TextEncoding encoding = TextEncoding::Cp1252;
    LineEnds lineEnds = LineEnds::None;
    bool loneCr = false;  // some line ends in a CR alone
    std::string utf8;
    std::optional<TextFileError> error;  // set: `utf8` is empty and the file must not be used
};

// Reads any text file right: UTF-16 with a byte order mark, UTF-8 with or without one, and
// otherwise Windows-1252. Bytes without a mark are UTF-8 when they hold more well-formed
// multi-byte UTF-8 characters than broken ones; such a file with any broken one is damaged UTF-8,
// refused with the place of its first broken sequence rather than shown garbled. Every other file
// reads one byte per character, as the editor's own documents do.
DecodedTextFile decodeTextFile(std::string_view bytes);

// The encoding decodeTextFile reads `bytes` in, found without decoding them.
TextEncoding textEncodingOf(std::string_view bytes);

// The display name of an encoding, for messages ("UTF-8", "UTF-16 LE", "Windows-1252").
std::string_view encodingName(TextEncoding encoding);

// The display name of a kind of line end ("CR LF", "LF", "CR", "mixed", "none").
std::string_view lineEndsName(LineEnds lineEnds);

// What the error says, e.g. "line 3, column 7: a broken UTF-8 sequence".
std::string describe(const TextFileError& error);

// Appends `c` to `out` as UTF-8.
void appendUtf8(std::string& out, char32_t c);

// One UTF-8 character and how many bytes it takes.
struct Utf8Char {
    char32_t code;
    std::size_t length;
};

// The character that starts at `at`, when it is well-formed UTF-8 (no overlong forms, no
// surrogates, nothing past U+10FFFF).
std::optional<Utf8Char> utf8At(std::string_view s, std::size_t at);

}  // namespace tavilkora
