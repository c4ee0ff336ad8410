/*
 * Turns text made of the editor's font codes into Unicode, as plain text or as HTML for the
 * clipboard. UnicodeDecoders supplies the decoder for a font, decodeOutputSelection runs a
 * selection through it line by line, and textAsHtml and clipboardHtml can wrap the result. Codes
 * without a meaning are counted on the way, and unknownCodesNote puts such counts into words.
 * MemoryOutput collects written bytes in memory, and pageBody cuts the part to embed out of a
 * page.
 */
#include "shell/unicode_output.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStringList>

namespace tavilkora {

UnicodeDecoders::UnicodeDecoders(QString fontsDir)
    : fontsDir_(std::move(fontsDir)), latin_(GlyphDecoder::windows1252()) {}

const GlyphDecoder* UnicodeDecoders::decoderFor(const std::string& fontName,
                                                std::optional<Script> script, QString* problem) {
    // An English table copies the typed letters: its codes are the Windows-1252 text.
    if (script == Script::English) return &latin_;
    auto found = fonts_.find(fontName);
    if (found == fonts_.end()) {
        FontData data;
        std::string error;
        const std::filesystem::path manifest =
            manifestPathFor(QFile::encodeName(fontsDir_).toStdString(), fontName);
        data.decoder = GlyphDecoder::fromManifest(manifest, error);
        if (!data.decoder) {
            data.problem = noUnicodeDataText(fontName);
            // A missing file needs no more words; a broken one says where it is broken.
            if (std::filesystem::exists(manifest))
                data.problem += QStringLiteral(": ") + QString::fromStdString(error);
        }
        found = fonts_.emplace(fontName, std::move(data)).first;
    }
    if (!found->second.decoder) {
        if (problem != nullptr) *problem = found->second.problem;
        return nullptr;
    }
    // Points into a std::map node, which later insertions do not move, so the pointer stays valid
    // as long as this object lives.
    return &*found->second.decoder;
}

const GlyphDecoder* UnicodeDecoders::decoderFor(const ScriptInfo& entry,
                                                std::optional<Script> runScript, QString* problem) {
    std::optional<Script> script = scriptForDescription(entry.description);
    if (!script) script = runScript;
    return decoderFor(entry.font, script, problem);
}

QString noUnicodeDataText(std::string_view fontName) {
    const QString font =
        QString::fromUtf8(fontName.data(), static_cast<qsizetype>(fontName.size()));
    return QCoreApplication::translate("tavilkora::UnicodeOutput",
                                       "The font %1 has no Unicode data (fonts/%1.manifest.tsv)")
        .arg(font);
}

// Neighbouring codes are gathered in `codes` and decoded together; a blank followed by more text,
// a Latin character or a line end flushes them. In "  ab   c" the margin is dropped, "ab" is
// decoded when "c" arrives, one space is added, and "c" is decoded at the line end.
QString decodeOutputSelection(const QString& selection, const GlyphDecoder& decoder,
                              UnknownCodes* unknown, const std::vector<bool>* latin) {
    QStringList decoded;
    bool emptyBefore = false;
    std::string codes;
    std::string utf8;
    QString line;
    bool lineHasText = false;
    bool blankBefore = false;
    const auto decodeCodes = [&] {
        if (codes.empty()) return;
        utf8.clear();
        decoder.decodeAppend(codes, utf8, unknown);
        line += QString::fromStdString(utf8);
        codes.clear();
    };
    const auto endLine = [&] {
        decodeCodes();
        // Lines of blanks are the top margin and the gaps between pages, or empty lines of the
        // text: one empty line stands for a run of them, and none at the ends.
        if (!lineHasText) {
            // Only remembered here: the empty line is written once a line with text follows, so
            // three between two texts give one and trailing ones none. Leading ones are dropped
            // because `decoded` is still empty.
            emptyBefore = !decoded.isEmpty();
        } else {
            if (emptyBefore) decoded << QString();
            emptyBefore = false;
            decoded << line;
        }
        line.clear();
        lineHasText = false;
        blankBefore = false;
    };
    for (qsizetype i = 0; i < selection.size(); ++i) {
        const char16_t unit = selection[i].unicode();
        if (unit == QChar::ParagraphSeparator || unit == QChar::LineSeparator || unit == u'\n') {
            endLine();
            continue;
        }
        // Blanks are the layout's (margin, indent, justification), not the writer's.
        if (unit == u' ') {
            // A pending blank is written only before a further character, so blanks at the line
            // end vanish. This test precedes the `latin` lookup, so a marked blank is treated the
            // same way.
            blankBefore = lineHasText;
            continue;
        }
        const bool isLatin =
            latin != nullptr && static_cast<std::size_t>(i) < latin->size() && (*latin)[i];
        // The pane holds nothing but codes, each a Latin-1 character, and Latin text.
        if (!isLatin && unit > 0xFF) continue;
        if (blankBefore) {
            // The codes before the blank must reach `line` first, or the space would stand in
            // front of them.
            decodeCodes();
            line += QLatin1Char(' ');
        }
        blankBefore = false;
        lineHasText = true;
        if (isLatin) {
            decodeCodes();
            line += QChar(unit);
        } else {
            codes += static_cast<char>(unit);
        }
    }
    endLine();
    return decoded.join(QLatin1Char('\n'));
}

QString textAsHtml(const QString& text) {
    const QStringList lines = text.split(QLatin1Char('\n'));
    QStringList escaped;
    escaped.reserve(lines.size());
    // Escaping comes before the join, since afterwards the break tags would be escaped too.
    for (const QString& line : lines) escaped << line.toHtmlEscaped();
    return escaped.join(QStringLiteral("<br>\n"));
}

QString clipboardHtml(const QString& bodyHtml, const UnicodeLanguage& language, bool justify) {
    QString style = QStringLiteral("font-family: ") +
                    QString::fromStdString(language.fontFamilies).toHtmlEscaped();
    if (justify) style += QStringLiteral("; text-align: justify");
    // `bodyHtml` is joined on after arg(), so a "%1" in it is left alone. It goes in unescaped and
    // must be HTML already.
    return QStringLiteral("<meta charset=\"utf-8\"><div lang=\"%1\" style=\"%2\">")
               .arg(QString::fromStdString(language.tag).toHtmlEscaped(), style) +
           bodyHtml + QStringLiteral("</div>");
}

// The result is a view into `page`, so the caller's buffer must outlive it.
std::string_view pageBody(std::string_view page) {
    const std::size_t open = page.find("<body>");
    const std::size_t close = page.rfind("</body>");
    if (open == std::string_view::npos || close == std::string_view::npos || close < open)
        return page;
    // 6 is the length of the opening tag. The closing tag overlaps neither it nor the skipped
    // newline, so `start` cannot pass `close` and the length below cannot wrap around.
    std::size_t start = open + 6;
    if (start < page.size() && page[start] == '\n') ++start;
    return page.substr(start, close - start);
}

QString unknownCodesNote(const std::vector<std::pair<unsigned char, std::int64_t>>& codes,
                         std::string_view fontName) {
    if (codes.empty()) return {};
    QStringList listed;
    for (const auto& [code, count] : codes) {
        QString item = QString::number(code);
        // A code 200 met three times is listed as "200 (3 times)", met once as "200".
        if (count > 1) item += QStringLiteral(" (%1 times)").arg(count);
        listed << item;
    }
    const QString font =
        QString::fromUtf8(fontName.data(), static_cast<qsizetype>(fontName.size()));
    return QCoreApplication::translate(
               "tavilkora::UnicodeOutput",
               "No Unicode for these codes of the font %1, written as \uFFFD: %2")
        .arg(font, listed.join(QStringLiteral(", ")));
}

bool MemoryOutput::open(const std::string&, std::string&) {
    // The path is ignored; clearing lets one object serve several runs, each starting empty.
    bytes_.clear();
    return true;
}

bool MemoryOutput::close(std::string&) {
    return true;
}

}  // namespace tavilkora
