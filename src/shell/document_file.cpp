#include "shell/document_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>
#include <cmath>
#include <cstring>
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
    // The margins come in the order left, right, top, bottom here, unlike the dialog's.
    for (float value : {s.page.width, s.page.height, s.page.left, s.page.right, s.page.top,
                        s.page.bottom, s.page.indent})
        field(QString::fromStdString(shortestDecimal(value)));
    field(QString::number(s.fontSize));
    // Only these exact font names have a script word; the others leave the field out.
    if (s.fontName == QLatin1String("MS Sans Serif"))
        field(QStringLiteral("English"));
    else if (s.fontName == QLatin1String("gujarati") || s.fontName == QLatin1String("gopika"))
        field(QStringLiteral("Gujarati"));
    field(s.rightJustify ? QStringLiteral("1") : QStringLiteral("0"));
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
    s.page.width = static_cast<float>(number(1));
    s.page.height = static_cast<float>(number(2));
    s.page.left = static_cast<float>(number(3));
    s.page.right = static_cast<float>(number(4));
    s.page.top = static_cast<float>(number(5));
    s.page.bottom = static_cast<float>(number(6));
    s.page.indent = static_cast<float>(number(7));
    const double size = number(8);
    if (!std::isfinite(size) || size < -32768.5 || size > 32767.5) return std::nullopt;
    const std::int64_t rounded = roundHalfEven(size);
    if (rounded < std::numeric_limits<std::int16_t>::min() ||
        rounded > std::numeric_limits<std::int16_t>::max())
        return std::nullopt;
    s.fontSize = static_cast<int>(rounded);
    s.rightJustify = number(10) == 1.0;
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

namespace {

// Why a write failed. Qt words some failures as "Unknown error"; the system's own word, taken
// right after the failing call, says more then.
QString failureReason(const QFileDevice& file, int systemError) {
    const QString qt = file.errorString();
    if (systemError != 0 && (qt.isEmpty() || qt == QLatin1String("Unknown error")))
        return QString::fromLocal8Bit(std::strerror(systemError));
    return qt;
}

}  // namespace

SaveResult writeDocumentFile(const QString& path, const DocumentSettings& settings,
                             const QByteArray& text) {
    QByteArray head = settingsLine(settings);
    head += "\r\n";
    const QFileInfo info(path);
    if (!info.absoluteDir().exists()) return {SaveResult::NoSuchFolder, {}};
    if (info.exists() && !info.isFile()) {
        // A device or pipe cannot be replaced by renaming (that would put a plain file in its
        // place); it is written in place, and a folder not at all.
        if (info.isDir()) return {SaveResult::WriteFailed, QStringLiteral("it is a folder")};
        QFile device(path);
        if (!device.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return {SaveResult::WriteFailed, device.errorString()};
        const bool written = device.write(head) == head.size() && device.write(text) == text.size();
        const QString reason = device.errorString();
        device.close();
        if (written && device.error() == QFileDevice::NoError) return {};
        return {SaveResult::WriteFailed, reason};
    }
    QSaveFile file(path);
    // Writing straight into the target would destroy it on a failure halfway.
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly)) return {SaveResult::WriteFailed, file.errorString()};
    errno = 0;
    if (file.write(head) != head.size() || file.write(text) != text.size()) {
        const QString reason = failureReason(file, errno);
        file.cancelWriting();
        return {SaveResult::WriteFailed, reason};
    }
    errno = 0;
    if (!file.commit()) return {SaveResult::WriteFailed, failureReason(file, errno)};
    return {};
}

}  // namespace tavilkora
