#include "shell/unicode_output.h"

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
    return QStringLiteral("The font %1 has no Unicode data (fonts/%1.manifest.tsv)").arg(font);
}

QString decodeOutputSelection(const QString& selection, const GlyphDecoder& decoder,
                              UnknownCodes* unknown) {
    QString text = selection;
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    text.replace(QChar::LineSeparator, QLatin1Char('\n'));
    const QStringList lines = text.split(QLatin1Char('\n'));
    QStringList decoded;
    decoded.reserve(lines.size());
    bool emptyBefore = false;
    std::string codes;
    std::string utf8;
    for (const QString& line : lines) {
        // The pane's characters are the font's codes; blanks are the layout's (margin, indent,
        // justification), not the writer's.
        codes.clear();
        bool blankBefore = false;
        for (QChar c : line) {
            const char16_t unit = c.unicode();
            if (unit == u' ') {
                blankBefore = !codes.empty();
                continue;
            }
            if (blankBefore) codes += ' ';
            blankBefore = false;
            // The pane holds nothing but codes, each a Latin-1 character.
            if (unit <= 0xFF) codes += static_cast<char>(unit);
        }
        // Lines of blanks are the top margin and the gaps between pages, or empty lines of the
        // text: one empty line stands for a run of them, and none at the ends.
        if (codes.empty()) {
            emptyBefore = !decoded.isEmpty();
            continue;
        }
        if (emptyBefore) decoded << QString();
        emptyBefore = false;
        utf8.clear();
        decoder.decodeAppend(codes, utf8, unknown);
        decoded << QString::fromStdString(utf8);
    }
    return decoded.join(QLatin1Char('\n'));
}

QString textAsHtml(const QString& text) {
    const QStringList lines = text.split(QLatin1Char('\n'));
    QStringList escaped;
    escaped.reserve(lines.size());
    for (const QString& line : lines) escaped << line.toHtmlEscaped();
    return escaped.join(QStringLiteral("<br>\n"));
}

QString clipboardHtml(const QString& bodyHtml, const UnicodeLanguage& language, bool justify) {
    QString style = QStringLiteral("font-family: ") +
                    QString::fromStdString(language.fontFamilies).toHtmlEscaped();
    if (justify) style += QStringLiteral("; text-align: justify");
    return QStringLiteral("<meta charset=\"utf-8\"><div lang=\"%1\" style=\"%2\">")
               .arg(QString::fromStdString(language.tag).toHtmlEscaped(), style) +
           bodyHtml + QStringLiteral("</div>");
}

std::string_view pageBody(std::string_view page) {
    const std::size_t open = page.find("<body>");
    const std::size_t close = page.rfind("</body>");
    if (open == std::string_view::npos || close == std::string_view::npos || close < open)
        return page;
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
        if (count > 1) item += QStringLiteral(" (%1 times)").arg(count);
        listed << item;
    }
    const QString font =
        QString::fromUtf8(fontName.data(), static_cast<qsizetype>(fontName.size()));
    return QStringLiteral("No Unicode for these codes of the font %1, written as \uFFFD: %2")
        .arg(font, listed.join(QStringLiteral(", ")));
}

bool MemoryOutput::open(const std::string&, std::string&) {
    bytes_.clear();
    return true;
}

bool MemoryOutput::close(std::string&) {
    return true;
}

}  // namespace tavilkora
