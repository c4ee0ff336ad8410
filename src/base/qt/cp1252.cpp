/*
 * Converts between QString and Windows-1252 bytes one UTF-16 unit at a time, and reports the
 * characters that have no byte. Both conversions keep the length, so an index into the text is
 * also an index into the bytes. The report walks whole characters instead, tracking line and
 * column, and leaves the grouping of repeats to UnwrittenLog.
 */
#include "base/qt/cp1252.h"

#include "base/charset.h"
#include "base/line_ends.h"

namespace tavilkora {

QString fromCp1252(const QByteArray& bytes) {
    QString out;
    out.resize(bytes.size());
    QChar* d = out.data();
    for (qsizetype i = 0; i < bytes.size(); ++i)
        d[i] = QChar(cp1252ToUnicode(static_cast<unsigned char>(bytes[i])));
    return out;
}

QByteArray toCp1252(const QString& text, qsizetype* firstBad) {
    QByteArray out;
    out.resize(text.size());
    if (firstBad) *firstBad = -1;
    for (qsizetype i = 0; i < text.size(); ++i) {
        int byte = unicodeToCp1252(text[i].unicode());
        if (byte < 0) {
            if (firstBad && *firstBad < 0) *firstBad = i;
            byte = '?';
        }
        out[i] = static_cast<char>(byte);
    }
    return out;
}

std::vector<UnwrittenCharacter> charactersOutsideCp1252(const QString& text) {
    UnwrittenLog log;
    std::int64_t line = 1;
    std::int64_t column = 1;
    const std::u16string_view units(reinterpret_cast<const char16_t*>(text.utf16()),
                                    static_cast<std::size_t>(text.size()));
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (const std::size_t lineEnd = lineEndLength(units, static_cast<std::size_t>(i))) {
            // The loop's own ++i makes the last step: for CR LF at index 4, i becomes 5 here and 6
            // for the next line's first character.
            i += static_cast<qsizetype>(lineEnd) - 1;
            ++line;
            column = 1;
            continue;
        }
        char32_t code = c.unicode();
        qsizetype length = 1;
        // A surrogate pair is joined so that it is looked up, logged and counted as one character
        // in one column; a surrogate without its partner is looked up alone.
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            code = QChar::surrogateToUcs4(c, text[i + 1]);
            length = 2;
        }
        if (unicodeToCp1252(code) < 0) {
            const std::string typed = text.mid(i, length).toStdString();
            const std::string_view script = indicScriptOf(code);
            log.add(typed,
                    script.empty() ? UnwrittenReason::NotInCharset : UnwrittenReason::IndicLetter,
                    line, column, script);
        }
        i += length - 1;
        ++column;
    }
    return log.characters();
}

}  // namespace tavilkora
