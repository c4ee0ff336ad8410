/*
 * Writes document bytes so that a failed save keeps the previous file, and records what a file
 * looked like so that a later change can be noticed. Writing and stamping take the same list of
 * byte parts, so a caller can stamp just what it wrote without joining the pieces. diskChange
 * compares cheap metadata first and hashes the content only when that leaves a doubt.
 * encodeDocumentText chooses the encoding before a write, and isProgramFile tells a caller which
 * targets to refuse.
 */
#include "shell/document_file.h"

#include <sys/stat.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>
#include <cerrno>
#include <cstring>

#include "base/qt/cp1252.h"
#include "document/text_file.h"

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

// The result of one stat call; the defaults describe a path that could not be examined.
struct FileStat {
    bool exists = false;
    bool plain = false;
    qint64 size = 0;
    qint64 modifiedNs = 0;
    quint64 inode = 0;
};

FileStat statOf(const QString& path) {
    struct stat st {};
    FileStat s;
    // Any failure of stat lands here, an unreachable folder as well as a missing file, and
    // diskChange then reports Missing.
    if (::stat(QFile::encodeName(path).constData(), &st) != 0) return s;
    s.exists = true;
    s.plain = S_ISREG(st.st_mode);
    s.size = static_cast<qint64>(st.st_size);
    // Seconds and nanoseconds become one number: 2 s and 5 ns give 2000000005.
    s.modifiedNs = static_cast<qint64>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    s.inode = static_cast<quint64>(st.st_ino);
    return s;
}

// Hashing the parts in turn equals hashing them joined, so a stamp made from head and text matches
// the file read back in one piece.
QByteArray hashOf(std::initializer_list<QByteArrayView> parts) {
    QCryptographicHash hash(QCryptographicHash::Sha256);
    for (QByteArrayView part : parts) hash.addData(part);
    return hash.result();
}

// The help texts beside the tables, by script (the Gujarati set first).
const char* const kHelpTexts[] = {"gujg.txt", "guje.txt", "hing.txt",   "hine.txt",
                                  "marg.txt", "mare.txt", "mar.txt",    "beng.txt",
                                  "bene.txt", "ben.txt",  "gujhelp.htm"};
// What a portable copy keeps beside the program.
const char* const kUserFilesBesideTheProgram[] = {"portable", "hist.txt", "window.ini", "log.txt",
                                                  "language"};

}  // namespace

// The metadata comes from the disk but the hash from `parts`, so this belongs directly after the
// read or write it records. With no parts the hash says nothing about the content and only the
// metadata is of use.
FileStamp stampOf(const QString& path, std::initializer_list<QByteArrayView> parts) {
    const FileStat s = statOf(path);
    FileStamp stamp;
    if (!s.exists || !s.plain) return stamp;
    stamp.known = true;
    stamp.path = path;
    stamp.size = s.size;
    stamp.modifiedNs = s.modifiedNs;
    stamp.inode = s.inode;
    stamp.hash = hashOf(parts);
    return stamp;
}

DiskChange diskChange(const QString& path, FileStamp& stamp) {
    if (!stamp.known || stamp.path != path) return DiskChange::Unchanged;
    const FileStat s = statOf(path);
    if (!s.exists) return DiskChange::Missing;
    if (!s.plain ||
        (s.size == stamp.size && s.modifiedNs == stamp.modifiedNs && s.inode == stamp.inode))
        return DiskChange::Unchanged;
    // A different size already proves different content, so the file need not be read.
    if (s.size != stamp.size) return DiskChange::Changed;
    // The size agrees but the time or inode does not, so the content decides. A file that cannot
    // be read counts as changed.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return DiskChange::Changed;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError || hashOf({bytes}) != stamp.hash)
        return DiskChange::Changed;
    // Touched, or written again with the same text: nothing to ask about.
    stamp.modifiedNs = s.modifiedNs;
    // With the new time and inode recorded, the next check ends at the metadata comparison instead
    // of hashing again.
    stamp.inode = s.inode;
    return DiskChange::Unchanged;
}

bool sameFile(const QString& a, const QString& b) {
    const QFileInfo first(a);
    const QFileInfo second(b);
    // canonicalFilePath() follows links but is empty for a missing file, so it is used only when
    // both exist. Otherwise the cleaned absolute paths are compared, where "/a/./b.txt" equals
    // "/a/b.txt".
    if (first.exists() && second.exists())
        return first.canonicalFilePath() == second.canonicalFilePath();
    return QDir::cleanPath(first.absoluteFilePath()) == QDir::cleanPath(second.absoluteFilePath());
}

bool isProgramFile(const QString& path, const QString& dataDir) {
    const QFileInfo target(path);
    // A new file harms nothing the program reads.
    if (dataDir.isEmpty() || !target.exists()) return false;
    const QString data = QFileInfo(dataDir).canonicalFilePath();
    if (data.isEmpty()) return false;
    // Both sides are canonical, so a link elsewhere that leads into the data folder is recognised
    // too.
    const QString file = target.canonicalFilePath();
    const QString folder = QFileInfo(file).absolutePath();
    const QString fonts = data + QStringLiteral("/fonts");
    // The slash in the prefix keeps a neighbour such as "fonts-old" from matching "fonts".
    if (folder == fonts || folder.startsWith(fonts + QLatin1Char('/'))) return true;
    if (folder != data) return false;
    const QFileInfo inData(file);
    const QString suffix = inData.suffix().toLower();
    if (suffix == QLatin1String("fi") || suffix == QLatin1String("bmp")) return true;
    const QString name = inData.fileName();
    for (const char* help : kHelpTexts)
        if (name == QLatin1String(help)) return true;
    for (const char* own : kUserFilesBesideTheProgram)
        if (name == QLatin1String(own)) return true;
    // isFile() is needed because folders usually carry the execute permission as well.
    return inData.isFile() && inData.isExecutable();
}

EncodedText encodeDocumentText(const QString& text) {
    qsizetype bad = -1;
    QByteArray bytes = toCp1252(text, &bad);
    // The example is the bytes C3 A9, which are also the UTF-8 form of "é". Pure ASCII skips the
    // trial decoding because its bytes are the same in both encodings.
    if (bad < 0) {
        // 8-bit text that happens to spell UTF-8 ("Ã©") would read back as other letters.
        const bool eightBit = std::any_of(bytes.cbegin(), bytes.cend(), [](char c) {
            return static_cast<unsigned char>(c) >= 0x80;
        });
        if (!eightBit || decodeTextFile(std::string_view(bytes.constData(),
                                                         static_cast<std::size_t>(bytes.size())))
                                 .encoding == TextEncoding::Cp1252)
            return {std::move(bytes), false};
    }
    return {text.toUtf8(), true};
}

SaveResult writeFileWhole(const QString& path, std::initializer_list<QByteArrayView> parts) {
    const QFileInfo info(path);
    if (!info.absoluteDir().exists()) return {SaveResult::NoSuchFolder, {}};
    // A short write counts as a failure; an empty part writes 0 of 0 bytes and passes.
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
        // The reason is fetched before close(), which can alter the error state.
        const QString reason = device.errorString();
        device.close();
        if (written && device.error() == QFileDevice::NoError) return {};
        return {SaveResult::WriteFailed, reason};
    }
    // QSaveFile collects the data in a temporary file, and commit() renames that over the target,
    // so the old file stands until the end.
    QSaveFile file(path);
    // Writing straight into the target would destroy it on a failure halfway.
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly)) return {SaveResult::WriteFailed, file.errorString()};
    // Clearing errno keeps a leftover value from an earlier call from being reported as the
    // reason.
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

QByteArray documentHead(const DocumentSettings& settings) {
    QByteArray head = QByteArray::fromStdString(settingsLine(settings));
    head += "\r\n";
    return head;
}

SaveResult writeDocumentFile(const QString& path, const DocumentSettings& settings,
                             const QByteArray& text) {
    return writeFileWhole(path, {documentHead(settings), text});
}

}  // namespace tavilkora
