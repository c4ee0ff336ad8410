#include "shell/document_file.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cmath>
#include <limits>
#include <string_view>

#include "script/numbers.h"
#include "shell/shell_state.h"

namespace tavilkora {

QByteArray settingsLine(const DocumentSettings& s) {
    QByteArray line;
    auto field = [&line](const QString& text) {
        line += text.toLatin1();
        line += ',';
    };
    field(formatSingle(s.page[kWidth]));
    field(formatSingle(s.page[kHeight]));
    field(formatSingle(s.page[kLeft]));
    field(formatSingle(s.page[kRight]));
    field(formatSingle(s.page[kTop]));
    field(formatSingle(s.page[kBottom]));
    field(formatSingle(s.page[kIndent]));
    field(QString::number(s.fontSize));
    // Only these exact font names have a script word; the others leave the field out.
    if (s.fontName == QLatin1String("MS Sans Serif"))
        field(QStringLiteral("English"));
    else if (s.fontName == QLatin1String("gujarati") || s.fontName == QLatin1String("gopika"))
        field(QStringLiteral("Gujarati"));
    field(QString::number(s.rightJustify));
    return line;
}

std::optional<DocumentSettings> parseSettingsLine(const QByteArray& line) {
    std::array<QByteArray, 11> fields;
    qsizetype start = 0;
    for (int k = 1; k <= 10; ++k) {
        const qsizetype comma = line.indexOf(',', start);
        if (comma >= 0) {
            fields[k] = line.mid(start, comma - start);
            start = comma + 1;
        } else {
            fields[k] = line.mid(start);
            start = 0;
        }
    }
    auto number = [&fields](int k) {
        return parseLeadingNumber(std::string_view(fields[k].constData(), fields[k].size()));
    };
    DocumentSettings s;
    s.page[kWidth] = static_cast<float>(number(1));
    s.page[kHeight] = static_cast<float>(number(2));
    s.page[kLeft] = static_cast<float>(number(3));
    s.page[kRight] = static_cast<float>(number(4));
    s.page[kTop] = static_cast<float>(number(5));
    s.page[kBottom] = static_cast<float>(number(6));
    s.page[kIndent] = static_cast<float>(number(7));
    const double size = number(8);
    if (!std::isfinite(size) || size < -32768.5 || size > 32767.5) return std::nullopt;
    const std::int64_t rounded = roundHalfEven(size);
    if (rounded < std::numeric_limits<std::int16_t>::min() ||
        rounded > std::numeric_limits<std::int16_t>::max())
        return std::nullopt;
    s.fontSize = static_cast<int>(rounded);
    s.rightJustify = number(10) == 1.0 ? 1 : 0;
    return s;
}

std::optional<LoadedDocument> parseDocument(const QByteArray& bytes) {
    // A line ends at CR or CR LF; an LF that follows no CR belongs to its line.
    qsizetype pos = 0;
    const qsizetype n = bytes.size();
    auto nextLine = [&](QByteArray& line) {
        const qsizetype begin = pos;
        while (pos < n && bytes[pos] != '\r') ++pos;
        line = bytes.mid(begin, pos - begin);
        if (pos < n) {
            ++pos;
            if (pos < n && bytes[pos] == '\n') ++pos;
        }
    };
    QByteArray first;
    nextLine(first);
    std::optional<DocumentSettings> settings = parseSettingsLine(first);
    if (!settings) return std::nullopt;
    LoadedDocument doc;
    doc.settings = *settings;
    doc.text.reserve(n - pos + 64);
    QByteArray line;
    while (pos < n) {
        nextLine(line);
        doc.text += line;
        doc.text += "\r\n";
    }
    return doc;
}

SaveOutcome writeDocumentFile(const QString& path, const DocumentSettings& settings,
                              const QByteArray& text) {
    QByteArray head = settingsLine(settings);
    head += "\r\n";
    const QFileInfo info(path);
    if (info.exists() && !info.isFile()) {
        // A device or pipe cannot be replaced by renaming (that would put a plain file in its
        // place); it is written in place, and a folder not at all.
        if (info.isDir()) return SaveOutcome::WriteFailed;
        QFile device(path);
        if (!device.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return SaveOutcome::WriteFailed;
        const bool written = device.write(head) == head.size() && device.write(text) == text.size();
        device.close();
        return written && device.error() == QFileDevice::NoError ? SaveOutcome::Saved
                                                                 : SaveOutcome::WriteFailed;
    }
    QSaveFile file(path);
    // Writing straight into the target would destroy it on a failure halfway.
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly)) return SaveOutcome::WriteFailed;
    if (file.write(head) != head.size() || file.write(text) != text.size()) {
        file.cancelWriting();
        return SaveOutcome::WriteFailed;
    }
    return file.commit() ? SaveOutcome::Saved : SaveOutcome::WriteFailed;
}

}  // namespace tavilkora
