/*
 * Turns a document's bytes into settings and text, and writes settings back as a comma-separated
 * first line. readDocument decodes the bytes to UTF-8 and passes them to parseDocument, which
 * refuses what is not text, tests the first line, reads its settings and gives the remaining lines
 * CR LF ends. isSettingsLine has to come before parseSettingsLine, which takes the leading number
 * of a field and does not check the line's shape. settingsLine, isSettingsLine and
 * parseSettingsLine share one field order, so a change to it touches all three.
 */
#include "document/document_format.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "base/numbers.h"

namespace tavilkora {

namespace {

// A decimal number as the editor writes it: optional sign, digits with an optional fraction,
// an optional exponent ("1.234568e+07").
bool isNumberField(std::string_view s) {
    // Walks the text once with i and accepts it only if i reaches the end, so "7in" fails. Digits
    // are counted on both sides of the point together: "5." and ".5" pass, "." and an empty field
    // do not, and "1e" fails for want of an exponent digit.
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '-' || s[i] == '+')) ++i;
    std::size_t digits = 0;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i, ++digits;
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i, ++digits;
    }
    if (digits == 0) return false;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < s.size() && (s[i] == '-' || s[i] == '+')) ++i;
        std::size_t exponent = 0;
        while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i, ++exponent;
        if (exponent == 0) return false;
    }
    return i == s.size();
}

// Tests ASCII letters directly, so the result does not depend on the locale. An empty field is not
// a word.
bool isWordField(std::string_view s) {
    if (s.empty()) return false;
    for (char c : s)
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) return false;
    return true;
}

// Returns at least one field, even for an empty line, which is why isSettingsLine may call back()
// on the result. "a,b," gives "a", "b" and an empty field. The fields are views into the caller's
// line and must not outlive it.
std::vector<std::string_view> splitFields(std::string_view line) {
    std::vector<std::string_view> fields;
    std::size_t start = 0;
    for (;;) {
        const std::size_t comma = line.find(',', start);
        if (comma == std::string_view::npos) {
            fields.push_back(line.substr(start));
            return fields;
        }
        fields.push_back(line.substr(start, comma - start));
        start = comma + 1;
    }
}

// The parameter is unsigned on purpose: as a signed char, a byte from 0x80 up would be negative
// and pass for a control character.
bool isControl(unsigned char c) {
    return (c < 0x20 && c != '\t' && c != '\r' && c != '\n' && c != '\f') || c == 0x7F;
}

}  // namespace

// Every field, the last included, is followed by a comma, as in "7,9,1,1,1,1,0.5,12,Gujarati,0,".
std::string settingsLine(const DocumentSettings& s) {
    std::string line;
    auto field = [&line](std::string_view text) {
        line += text;
        line += ',';
    };
    // The margins come in the order left, right, top, bottom here, unlike the dialog's.
    for (float value : {s.page.width, s.page.height, s.page.left, s.page.right, s.page.top,
                        s.page.bottom, s.page.indent})
        field(shortestDecimal(value));
    field(std::to_string(s.fontSize));
    // Without a script of its own, only these exact font names have a script word; the others
    // leave the field out, as older documents do.
    if (isWordField(s.script))
        field(s.script);
    else if (s.fontName == "MS Sans Serif")
        field("English");
    else if (s.fontName == "gujarati" || s.fontName == "gopika")
        field("Gujarati");
    field(s.rightJustify ? "1" : "0");
    return line;
}

bool isSettingsLine(std::string_view line) {
    std::vector<std::string_view> fields = splitFields(line);
    // Removes one empty field at most; a second one, as after ",,", stays and fails the test
    // below, being neither number nor word.
    if (fields.back().empty()) fields.pop_back();  // the comma after the last field
    if (fields.size() < 8 || fields.size() > 10) return false;
    for (std::size_t k = 0; k < fields.size(); ++k) {
        const bool number = isNumberField(fields[k]);
        // The first eight fields must be numbers; the ninth and tenth may be numbers or words.
        if (k < 8 ? !number : !(number || isWordField(fields[k]))) return false;
    }
    return true;
}

std::optional<DocumentSettings> parseSettingsLine(std::string_view line) {
    // Element 0 stays unused, so that the indexes are the field numbers 1 to 10.
    std::array<std::string_view, 11> fields;
    std::size_t start = 0;
    for (int k = 1; k <= 10; ++k) {
        const std::size_t comma = line.find(',', start);
        if (comma != std::string_view::npos) {
            fields[k] = line.substr(start, comma - start);
            start = comma + 1;
        } else {
            fields[k] = line.substr(start);
            start = 0;
        }
    }
    auto number = [&fields](int k) { return parseLeadingNumber(fields[k]); };
    DocumentSettings s;
    s.page.width = toSingle(number(1));
    s.page.height = toSingle(number(2));
    s.page.left = toSingle(number(3));
    s.page.right = toSingle(number(4));
    s.page.top = toSingle(number(5));
    s.page.bottom = toSingle(number(6));
    s.page.indent = toSingle(number(7));
    const double size = number(8);
    // The range is checked on the double first, so a huge value or NaN does not reach the integer
    // conversion. The check after rounding is still needed: 32767.5 passes here, but with halves
    // going to the even number it becomes 32768, one too many.
    if (!std::isfinite(size) || size < -32768.5 || size > 32767.5) return std::nullopt;
    const std::int64_t rounded = roundHalfEven(size);
    if (rounded < std::numeric_limits<std::int16_t>::min() ||
        rounded > std::numeric_limits<std::int16_t>::max())
        return std::nullopt;
    s.fontSize = static_cast<int>(rounded);
    s.rightJustify = number(10) == 1.0;
    if (isWordField(fields[9])) s.script = std::string(fields[9]);
    return s;
}

bool isText(std::string_view bytes) {
    TextTally tally;
    tally.add(bytes);
    return tally.isText();
}

// Counts add up over calls, so a file can be tallied in pieces. The first NUL byte freezes the
// tally: later calls return at once, and size_ leaves out the piece that held it.
void TextTally::add(std::string_view bytes) {
    if (sawNul_) return;
    for (char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        if (b == 0) {
            sawNul_ = true;
            return;
        }
        if (isControl(b)) ++controls_;
    }
    size_ += bytes.size();
}

LoadedDocument parseDocument(std::string_view bytes) {
    LoadedDocument doc;
    if (!isText(bytes)) {
        doc.problem = LoadedDocument::NotText;
        return doc;
    }
    // A file that ends its first line with CR LF is written the editor's way: there a lone LF
    // is part of its line, as the input pane holds it.
    const std::size_t firstEnd = bytes.find_first_of("\r\n");
    const bool crLfFile = firstEnd != std::string_view::npos && bytes[firstEnd] == '\r' &&
                          firstEnd + 1 < bytes.size() && bytes[firstEnd + 1] == '\n';
    // With "\r" alone, "a\r\nb\nc\r\n" gives the lines "a" and "b\nc"; with both characters, an LF
    // ends a line as well.
    const char* const ends = crLfFile ? "\r" : "\r\n";

    std::size_t pos = 0;
    const std::size_t n = bytes.size();
    // Returns the line at pos and moves pos past its end, counting CR LF as one end. With no end
    // left, the minimum turns npos into n and the rest of the file is the line.
    auto nextLine = [&]() {
        const std::size_t end = std::min(bytes.find_first_of(ends, pos), n);
        const std::string_view line = bytes.substr(pos, end - pos);
        pos = end;
        if (pos < n) {
            if (bytes[pos] == '\r' && pos + 1 < n && bytes[pos + 1] == '\n') ++pos;
            ++pos;
        }
        return line;
    };

    const std::string_view first = nextLine();
    if (isSettingsLine(first)) {
        std::optional<DocumentSettings> settings = parseSettingsLine(first);
        if (!settings) {
            doc.problem = LoadedDocument::FontSizeOutOfRange;
            return doc;
        }
        doc.settings = *settings;
    } else {
        doc.hasSettingsLine = false;
        // The first line was already consumed for the test; going back makes it part of the text.
        pos = 0;
    }
    doc.text.reserve(n - pos + 64);
    // A last line without an end gains one, and a file that ends with a line end gets no extra
    // empty line: "a" and "a\r\n" both give "a\r\n".
    while (pos < n) {
        doc.text += nextLine();
        doc.text += "\r\n";
    }
    return doc;
}

ReadDocument readDocument(std::string_view bytes) {
    ReadDocument read;
    DecodedTextFile file = decodeTextFile(bytes);
    // Encoding and line ends are stored before the error test, so they are filled in for an
    // unreadable file too.
    read.encoding = file.encoding;
    read.lineEnds = file.lineEnds;
    if (file.error) {
        read.unreadable = file.error;
        read.document.problem = LoadedDocument::NotText;
        return read;
    }
    read.document = parseDocument(file.utf8);
    const std::size_t firstEnd = file.utf8.find_first_of("\r\n");
    // parseDocument keeps a lone LF inside its line only in a file whose first line ends in
    // CR LF: such a file is written back byte for byte.
    const bool crLfLines = firstEnd == std::string::npos ||
                           (file.utf8.compare(firstEnd, 2, "\r\n") == 0 && !file.loneCr);
    const bool editorsSet =
        file.encoding == TextEncoding::Cp1252 || file.encoding == TextEncoding::Utf8;
    // True for an empty file, or when the settings line, the line ends and the encoding all fit. A
    // UTF-8 file with a settings line but LF ends gives false.
    read.editorsForm =
        file.utf8.empty() || (read.document.hasSettingsLine && crLfLines && editorsSet);
    return read;
}

}  // namespace tavilkora
