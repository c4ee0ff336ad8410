#include "shell/document_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>
#include <cstring>

namespace tavilkora {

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

SaveResult writeFileWhole(const QString& path, std::initializer_list<QByteArrayView> parts) {
    const QFileInfo info(path);
    if (!info.absoluteDir().exists()) return {SaveResult::NoSuchFolder, {}};
    const auto writeParts = [&parts](QFileDevice& file) {
        for (QByteArrayView part : parts)
            if (file.write(part.data(), part.size()) != part.size()) return false;
        return true;
    };
    if (info.exists() && !info.isFile()) {
        // A device or pipe cannot be replaced by renaming (that would put a plain file in its
        // place); it is written in place, and a folder not at all.
        if (info.isDir()) return {SaveResult::WriteFailed, QStringLiteral("it is a folder")};
        QFile device(path);
        if (!device.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return {SaveResult::WriteFailed, device.errorString()};
        const bool written = writeParts(device);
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
    if (!writeParts(file)) {
        const QString reason = failureReason(file, errno);
        file.cancelWriting();
        return {SaveResult::WriteFailed, reason};
    }
    errno = 0;
    if (!file.commit()) return {SaveResult::WriteFailed, failureReason(file, errno)};
    return {};
}

SaveResult writeDocumentFile(const QString& path, const DocumentSettings& settings,
                             const QByteArray& text) {
    QByteArray head = QByteArray::fromStdString(settingsLine(settings));
    head += "\r\n";
    return writeFileWhole(path, {head, text});
}

}  // namespace tavilkora
