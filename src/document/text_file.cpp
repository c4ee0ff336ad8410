/*
 * Turns a file's bytes into UTF-8, or into the kind and place of what bars reading them.
 * decodeTextFile picks the encoding, and the decoder for it walks the bytes with one character of
 * lookahead. Each decoded character goes to a Collector, which appends it, counts controls and
 * moves its Position along. Its finish comes last, because it settles the verdict and moves the
 * result out.
 */
#include "document/text_file.h"

#include "base/charset.h"

namespace tavilkora {

namespace {

// Where the reader stands, in characters, and which line ends it has met.
class Position {
  public:
    // Takes one character; `next` is the character after it (0 at the end), so that CR LF counts
    // as one line end.
    void advance(char32_t c, char32_t next) {
        // The CR of a CR LF takes a column but ends no line yet; the flag lets the LF, taken by
        // the next call, count as the end of both.
        if (c == '\r' && next == '\n') {
            pendingCrLf_ = true;
            ++column_;
            return;
        }
        if (c == '\n' || c == '\r') {
            note(pendingCrLf_ ? LineEnds::CrLf : (c == '\n' ? LineEnds::Lf : LineEnds::Cr));
            pendingCrLf_ = false;
            ++line_;
            column_ = 1;
            return;
        }
        ++column_;
    }
    TextFileError error(TextFileError::Kind kind) const { return {kind, line_, column_}; }
    LineEnds lineEnds() const { return lineEnds_; }
    bool loneCr() const { return loneCr_; }

  private:
    // The lone CR is remembered apart, because Mixed no longer tells which kinds were met. Once
    // Mixed, the value stays so, as no single kind equals it.
    void note(LineEnds kind) {
        loneCr_ = loneCr_ || kind == LineEnds::Cr;
        if (lineEnds_ == LineEnds::None) {
            lineEnds_ = kind;
        } else if (lineEnds_ != kind) {
            lineEnds_ = LineEnds::Mixed;
        }
    }
    std::int64_t line_ = 1;
    std::int64_t column_ = 1;
    bool pendingCrLf_ = false;
    bool loneCr_ = false;
    LineEnds lineEnds_ = LineEnds::None;
};

// DEL counts as a control, but the range 0x80 to 0x9F does not.
bool isControl(char32_t c) {
    return (c < 0x20 && c != '\t' && c != '\r' && c != '\n' && c != '\f') || c == 0x7F;
}

// Collects the decoded characters and refuses binary content: a NUL at once, other control
// characters when they make up more than half of the text (the editor's long-standing test).
class Collector {
  public:
    explicit Collector(std::size_t sizeHint) { out_.utf8.reserve(sizeHint); }

    // False when the file is refused here.
    bool take(char32_t c, char32_t next) {
        // The position has not moved past this character yet, so the error names the NUL itself.
        if (c == 0) {
            out_.error = position_.error(TextFileError::Kind::NotText);
            return false;
        }
        if (isControl(c)) {
            // The verdict waits for finish, when the position has moved on, so the place of the
            // first control is saved now.
            if (controls_ == 0) firstControl_ = position_.error(TextFileError::Kind::NotText);
            ++controls_;
        }
        ++characters_;
        appendUtf8(out_.utf8, c);
        position_.advance(c, next);
        return true;
    }
    void fail(TextFileError::Kind kind) { out_.error = position_.error(kind); }

    DecodedTextFile finish(TextEncoding encoding) {
        out_.encoding = encoding;
        // An error already set by take or fail wins over the control count. With 5 characters, 3
        // controls refuse the text (6 > 5); with 4 characters, 2 controls pass (4 > 4 is false).
        if (!out_.error && controls_ * 2 > characters_) out_.error = firstControl_;
        if (out_.error) {
            // Clearing alone may keep the memory, so the string is also asked to shrink.
            out_.utf8.clear();
            out_.utf8.shrink_to_fit();
        }
        out_.lineEnds = position_.lineEnds();
        out_.loneCr = position_.loneCr();
        // A member is not moved implicitly on return. The collector is spent after this.
        return std::move(out_);
    }

  private:
    DecodedTextFile out_;
    Position position_;
    std::size_t controls_ = 0;
    std::size_t characters_ = 0;
    TextFileError firstControl_{TextFileError::Kind::NotText};
};

DecodedTextFile decodeUtf16(std::string_view bytes, bool littleEndian) {
    // Enough for the worst case: a two-byte unit becomes at most three UTF-8 bytes, and a
    // four-byte pair becomes four.
    Collector collector(bytes.size() * 3 / 2);
    const auto unitAt = [&](std::size_t at) -> char32_t {
        const auto lo = static_cast<unsigned char>(bytes[littleEndian ? at : at + 1]);
        const auto hi = static_cast<unsigned char>(bytes[littleEndian ? at + 1 : at]);
        return static_cast<char32_t>(hi << 8 | lo);
    };
    // One character ahead, so that CR LF is seen as one line end.
    const auto characterAt = [&](std::size_t at, std::size_t& length) -> std::optional<char32_t> {
        // Covers the end of the text, which the lookahead may ask for, and a single odd byte left
        // over, which the loop reports as InvalidUtf16.
        if (at + 2 > bytes.size()) return std::nullopt;
        const char32_t unit = unitAt(at);
        length = 2;
        if (unit < 0xD800 || unit > 0xDFFF) return unit;
        // A low surrogate cannot come first, and a high one needs two more bytes after it.
        if (unit > 0xDBFF || at + 4 > bytes.size()) return std::nullopt;
        const char32_t low = unitAt(at + 2);
        if (low < 0xDC00 || low > 0xDFFF) return std::nullopt;
        length = 4;
        // Each surrogate carries ten bits: D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
        return 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
    };
    // Skips the two-byte mark that chose this encoding.
    std::size_t at = 2;
    while (at < bytes.size()) {
        std::size_t length = 0;
        const std::optional<char32_t> c = characterAt(at, length);
        if (!c) {
            collector.fail(TextFileError::Kind::InvalidUtf16);
            break;
        }
        std::size_t nextLength = 0;
        // A broken next character reads as 0 here, which is no LF; it is reported when its own
        // turn comes, at its own position.
        const char32_t next = characterAt(at + length, nextLength).value_or(0);
        if (!collector.take(*c, next)) break;
        at += length;
    }
    return collector.finish(littleEndian ? TextEncoding::Utf16Le : TextEncoding::Utf16Be);
}

// How many well-formed multi-byte UTF-8 characters the bytes hold, and how many broken ones: a
// byte at or above 0x80 that starts none, with the continuation bytes right after it.
struct Utf8Survey {
    std::size_t multiByte = 0;
    std::size_t broken = 0;
};

// ASCII bytes count on neither side, since they read the same in UTF-8 and Windows-1252.
Utf8Survey surveyUtf8(std::string_view s) {
    Utf8Survey survey;
    for (std::size_t at = 0; at < s.size();) {
        if (static_cast<unsigned char>(s[at]) < 0x80) {
            ++at;
        } else if (const std::optional<Utf8Char> c = utf8At(s, at)) {
            ++survey.multiByte;
            at += c->length;
        } else {
            ++survey.broken;
            // Continuation bytes after a bad start are swallowed, so one damaged sequence counts
            // once: E2 82 41 is one broken sequence and then a plain letter.
            ++at;
            while (at < s.size() && (static_cast<unsigned char>(s[at]) & 0xC0) == 0x80) ++at;
        }
    }
    return survey;
}

DecodedTextFile decodeUtf8(std::string_view bytes, TextEncoding encoding) {
    Collector collector(bytes.size());
    // The mark is three bytes long and must not reach the text.
    std::size_t at = encoding == TextEncoding::Utf8WithBom ? 3 : 0;
    while (at < bytes.size()) {
        const std::optional<Utf8Char> c = utf8At(bytes, at);
        if (!c) {
            collector.fail(TextFileError::Kind::InvalidUtf8);
            break;
        }
        const std::optional<Utf8Char> next =
            at + c->length < bytes.size() ? utf8At(bytes, at + c->length) : std::nullopt;
        if (!collector.take(c->code, next ? next->code : 0)) break;
        at += c->length;
    }
    return collector.finish(encoding);
}

DecodedTextFile decodeCp1252(std::string_view bytes) {
    // Only a first reservation: a byte above 0x7F takes two or three bytes in UTF-8, and the
    // string grows when there are many of them.
    Collector collector(bytes.size() + bytes.size() / 8);
    for (std::size_t at = 0; at < bytes.size(); ++at) {
        const char32_t next =
            at + 1 < bytes.size() ? cp1252ToUnicode(static_cast<unsigned char>(bytes[at + 1])) : 0;
        if (!collector.take(cp1252ToUnicode(static_cast<unsigned char>(bytes[at])), next)) break;
    }
    return collector.finish(TextEncoding::Cp1252);
}

}  // namespace

// `at` must be below the size, as the first byte is read unchecked. The lead byte gives the length
// and the top bits of the code.
std::optional<Utf8Char> utf8At(std::string_view s, std::size_t at) {
    const auto b0 = static_cast<unsigned char>(s[at]);
    if (b0 < 0x80) return Utf8Char{b0, 1};
    std::size_t length = 0;
    char32_t code = 0;
    // The smallest code that needs this length. A lower result is an overlong form: C0 80 decodes
    // to 0, below 0x80, and is refused.
    char32_t least = 0;
    if ((b0 & 0xE0) == 0xC0) {
        length = 2, code = b0 & 0x1F, least = 0x80;
    } else if ((b0 & 0xF0) == 0xE0) {
        length = 3, code = b0 & 0x0F, least = 0x800;
    } else if ((b0 & 0xF8) == 0xF0) {
        length = 4, code = b0 & 0x07, least = 0x10000;
    } else {
        // A continuation byte with no lead, or a byte from 0xF8 up, starts no character.
        return std::nullopt;
    }
    if (at + length > s.size()) return std::nullopt;
    for (std::size_t k = 1; k < length; ++k) {
        const auto b = static_cast<unsigned char>(s[at + k]);
        if ((b & 0xC0) != 0x80) return std::nullopt;
        // Each continuation byte adds six bits: E2 82 AC goes 0x2, 0x82, 0x20AC.
        code = (code << 6) | (b & 0x3F);
    }
    if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return std::nullopt;
    return Utf8Char{code, length};
}

// Writes the code without checking it, so the caller must pass a valid character; a surrogate
// would come out as three bytes that utf8At refuses.
void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

TextEncoding textEncodingOf(std::string_view bytes) {
    const auto startsWith = [&](std::string_view mark) {
        // substr stops at the end of the bytes, so a file shorter than the mark simply does not
        // match.
        return bytes.substr(0, mark.size()) == mark;
    };
    if (startsWith("\xEF\xBB\xBF")) return TextEncoding::Utf8WithBom;
    if (startsWith("\xFF\xFE")) return TextEncoding::Utf16Le;
    if (startsWith("\xFE\xFF")) return TextEncoding::Utf16Be;
    // Empty or pure ASCII bytes count 0 against 0, and the tie goes to Cp1252. Two good characters
    // and one broken sequence choose Utf8, and decodeUtf8 then fails at the broken one.
    const Utf8Survey survey = surveyUtf8(bytes);
    // Text that Windows-1252 wrote seldom forms a valid multi-byte UTF-8 character by chance, so
    // more such characters than broken bytes mean a UTF-8 file (a damaged one, refused where it
    // breaks, when any byte is broken); anything else is the editor's own 8-bit form.
    return survey.multiByte > survey.broken ? TextEncoding::Utf8 : TextEncoding::Cp1252;
}

DecodedTextFile decodeTextFile(std::string_view bytes) {
    const TextEncoding encoding = textEncodingOf(bytes);
    switch (encoding) {
        case TextEncoding::Utf8:
        case TextEncoding::Utf8WithBom:
            return decodeUtf8(bytes, encoding);
        case TextEncoding::Utf16Le:
        case TextEncoding::Utf16Be:
            return decodeUtf16(bytes, encoding == TextEncoding::Utf16Le);
        case TextEncoding::Cp1252:
            break;
    }
    return decodeCp1252(bytes);
}

std::string_view encodingName(TextEncoding encoding) {
    switch (encoding) {
        case TextEncoding::Cp1252:
            return "Windows-1252";
        case TextEncoding::Utf8:
            return "UTF-8";
        case TextEncoding::Utf8WithBom:
            return "UTF-8 with a byte order mark";
        case TextEncoding::Utf16Le:
            return "UTF-16 LE";
        case TextEncoding::Utf16Be:
            return "UTF-16 BE";
    }
    return "";
}

std::string_view lineEndsName(LineEnds lineEnds) {
    switch (lineEnds) {
        case LineEnds::None:
            return "none";
        case LineEnds::CrLf:
            return "CR LF";
        case LineEnds::Lf:
            return "LF";
        case LineEnds::Cr:
            return "CR";
        case LineEnds::Mixed:
            return "mixed";
    }
    return "";
}

// The line and column are those Position had reached, counted in characters from 1, not in bytes.
std::string describe(const TextFileError& error) {
    std::string what;
    switch (error.kind) {
        case TextFileError::Kind::NotText:
            what = "not a text file";
            break;
        case TextFileError::Kind::InvalidUtf8:
            what = "a broken UTF-8 sequence";
            break;
        case TextFileError::Kind::InvalidUtf16:
            what = "a broken UTF-16 character";
            break;
    }
    return "line " + std::to_string(error.line) + ", column " + std::to_string(error.column) +
           ": " + what;
}

}  // namespace tavilkora
