#include "document/input_text.h"

#include <cstdint>
#include <cstring>
#include <optional>

#include "base/charset.h"
#include "base/line_ends.h"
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

// Where a joiner stands in romanised text it asks what the table's own keys ask: a ZWJ after a
// consonant and before another keeps the two apart ({}), a ZWNJ after a consonant shows its
// virama (_, the visible virama of every script table). Text between ## marks is not
// romanised, and a joiner anywhere else means nothing the keys could say: both stay noted.
class JoinerReading {
  public:
    // What the joiner `code` is read as where it stands, or an empty view when it is no key
    // there. `next` is the character after it (0 at the end of the text).
    std::string_view keyFor(char32_t code, char32_t next) const {
        if (betweenMarks_ || !isConsonantLetter(last_)) return {};
        if (code == kZeroWidthJoiner && next < 0x80 && isConsonantLetter(static_cast<char>(next)))
            return "{}";
        if (code == kZeroWidthNonJoiner) return "_";
        return {};
    }

    // Follows the bytes written, for the marks and the letter before a joiner.
    void wrote(char b) {
        if (b == '#' && last_ == '#') {
            betweenMarks_ = !betweenMarks_;
            last_ = 0;  // "###" opens and does not close again
            return;
        }
        last_ = b;
    }

    void lineEnded() { last_ = 0; }

  private:
    static constexpr char32_t kZeroWidthNonJoiner = 0x200C;
    static constexpr char32_t kZeroWidthJoiner = 0x200D;

    // The ASCII letters that end a consonant's key in the tables: any letter but the vowels,
    // the anusvara (M) and the visarga (H); { and } are the tables' consonant letters too.
    static bool isConsonantLetter(char c) {
        const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        if (c == '{' || c == '}') return true;
        return letter && std::string_view("aAiIuUeEoORMH").find(c) == std::string_view::npos;
    }

    char last_ = 0;
    bool betweenMarks_ = false;
};

// The decoding of decodeInputText, each byte of the text handed to `put` as it is made. A
// character is read before anything of it is put, and never read again.
template <class Put>
void decodeEach(std::string_view bytes, bool utf8, UnwrittenLog& unwritten, Put&& put) {
    std::int64_t line = 1;
    std::int64_t column = 1;
    JoinerReading joiners;
    const auto putByte = [&joiners, &put](char b) {
        put(b);
        joiners.wrote(b);
    };
    for (std::size_t at = 0; at < bytes.size();) {
        const char b = bytes[at];
        if (const std::size_t lineEnd = lineEndLength(bytes, at); lineEnd > 0) {
            at += lineEnd;
            put('\r');
            put('\n');
            joiners.lineEnded();
            ++line;
            column = 1;
            continue;
        }
        if (!utf8) {
            putByte(b);
            ++at;
            ++column;
            continue;
        }
        const Utf8Char c = *utf8At(bytes, at);  // the whole text was checked
        const std::string_view typed = bytes.substr(at, c.length);
        at += c.length;
        const std::optional<Utf8Char> next =
            at < bytes.size() ? utf8At(bytes, at) : std::optional<Utf8Char>();
        if (const int byte = unicodeToCp1252(c.code); byte >= 0) {
            putByte(static_cast<char>(byte));
        } else if (const std::string_view key = joiners.keyFor(c.code, next ? next->code : 0);
                   !key.empty()) {
            for (const char k : key) putByte(k);
        } else if (const std::string_view script = indicScriptOf(c.code); !script.empty()) {
            unwritten.add(typed, UnwrittenReason::IndicLetter, line, column, script);
        } else {
            unwritten.add(typed, UnwrittenReason::NotInCharset, line, column);
        }
        ++column;
    }
}

}  // namespace

std::string readJoinersAsKeys(std::string_view utf8) {
    if (utf8.find("\xe2\x80\x8c") == std::string_view::npos &&
        utf8.find("\xe2\x80\x8d") == std::string_view::npos)
        return std::string(utf8);
    std::string out;
    out.reserve(utf8.size());
    JoinerReading joiners;
    for (std::size_t at = 0; at < utf8.size();) {
        const std::optional<Utf8Char> c = utf8At(utf8, at);
        if (!c) {  // not UTF-8 from here: kept as it is
            out.append(utf8, at);
            break;
        }
        const std::string_view typed = utf8.substr(at, c->length);
        at += c->length;
        if (c->code == '\r' || c->code == '\n') {
            out += typed;
            joiners.lineEnded();
            continue;
        }
        const std::optional<Utf8Char> next =
            at < utf8.size() ? utf8At(utf8, at) : std::optional<Utf8Char>();
        if (const std::string_view key = joiners.keyFor(c->code, next ? next->code : 0);
            !key.empty()) {
            out += key;
            for (const char k : key) joiners.wrote(k);
            continue;
        }
        out += typed;
        // Any character beyond ASCII stands for no key letter.
        joiners.wrote(c->code < 0x80 ? static_cast<char>(c->code) : '\x80');
    }
    return out;
}

DecodedInput decodeInputText(std::string_view bytes) {
    DecodedInput out;
    out.text.reserve(bytes.size() + bytes.size() / 32);
    UnwrittenLog unwritten;
    decodeEach(bytes, isMultiByteUtf8(bytes), unwritten, [&out](char c) { out.text += c; });
    out.unwritten = unwritten.characters();
    return out;
}

DecodedInput decodeInputTextInPlace(std::string bytes) {
    // A lone CR or LF becomes two bytes, any other character one or none: with the text moved
    // on by the number of lone ends, what is written never overtakes what is still to be read.
    std::size_t loneEnds = 0;
    for (std::size_t at = 0; at < bytes.size(); ++at) {
        if (bytes[at] == '\r' && at + 1 < bytes.size() && bytes[at + 1] == '\n') {
            ++at;
        } else if (bytes[at] == '\r' || bytes[at] == '\n') {
            ++loneEnds;
        }
    }
    const bool utf8 = isMultiByteUtf8(bytes);
    const std::size_t size = bytes.size();
    if (loneEnds > 0) {
        bytes.resize(size + loneEnds);
        std::memmove(bytes.data() + loneEnds, bytes.data(), size);
    }
    char* const data = bytes.data();
    std::size_t written = 0;
    UnwrittenLog unwritten;
    decodeEach(std::string_view(data + loneEnds, size), utf8, unwritten,
               [data, &written](char c) { data[written++] = c; });
    bytes.resize(written);
    DecodedInput out;
    out.text = std::move(bytes);
    out.unwritten = unwritten.characters();
    return out;
}

}  // namespace tavilkora
