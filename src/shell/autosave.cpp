#include "shell/autosave.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QRandomGenerator>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <initializer_list>

#include "base/whole_file.h"

namespace tavilkora {

namespace {

const QString kSuffix = QStringLiteral(".txt");
const QString kLockSuffix = QStringLiteral(".lock");
// Beside a named document's autosave: the document's path, UTF-8.
const QString kOriginSuffix = QStringLiteral(".path");

QString systemError() {
    return QString::fromLocal8Bit(std::strerror(errno));
}

// A lock on the slot of `documentPath`, taken when the slot is free or its process is gone.
// `error` says why not: held by a running editor, or the lock file cannot be made.
std::unique_ptr<QLockFile> lockSlot(const QString& documentPath,
                                    QLockFile::LockError* error = nullptr) {
    auto lock = std::make_unique<QLockFile>(documentPath + kLockSuffix);
    // A running editor holds its slot for hours: only a lock whose process is gone is stale.
    lock->setStaleLockTime(0);
    if (!lock->tryLock(0)) {
        if (error != nullptr) *error = lock->error();
        return nullptr;
    }
    // Whatever the umask, nothing in the folder is for others to read.
    ::chmod(QFile::encodeName(documentPath + kLockSuffix).constData(), 0600);
    return lock;
}

// Writes `parts` to `path` whole, as every output file is written, made 0600, so the file is
// always whole, never readable by others, and a link planted at `path` is replaced, not
// followed.
SaveResult writePrivateFile(const QString& path, std::initializer_list<QByteArrayView> parts) {
    WholeFileWriter file(QFile::encodeName(path).toStdString(), true);
    std::string error;
    const auto fail = [&file] {
        return SaveResult{SaveResult::WriteFailed,
                          QString::fromLocal8Bit(std::strerror(file.lastError()))};
    };
    if (!file.open(error)) return fail();
    for (QByteArrayView part : parts)
        file.write(std::string_view(part.data(), static_cast<std::size_t>(part.size())));
    if (!file.commit(error)) return fail();
    return {};
}

QString absolute(const QString& path) {
    return path.isEmpty() ? path : QFileInfo(path).absoluteFilePath();
}

// The path a named document's autosave keeps beside it; empty for an untitled one.
QString recordedDocument(const QString& autosavePath) {
    QFile origin(autosavePath + kOriginSuffix);
    if (!origin.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(origin.readAll());
}

}  // namespace

// Makes `folder` this user's private folder: created 0700 where it is missing, narrowed to 0700
// where it is more open. Empty when it can be used; otherwise why not, with `refused` set when
// the folder (or what a link there points to) belongs to another user.
QString makePrivateFolder(const QString& folder, bool& refused) {
    refused = false;
    const QByteArray name = QFile::encodeName(folder);
    struct stat st {};
    if (::lstat(name.constData(), &st) != 0) {
        if (errno != ENOENT || !QDir().mkpath(QFileInfo(folder).absolutePath()) ||
            (::mkdir(name.constData(), 0700) != 0 && errno != EEXIST) ||
            ::lstat(name.constData(), &st) != 0)
            return QStringLiteral("cannot create the folder %1").arg(folder);
    }
    if (S_ISLNK(st.st_mode)) {
        // A link is followed only into a folder of the user's own.
        if (::stat(name.constData(), &st) != 0 || !S_ISDIR(st.st_mode)) {
            refused = true;
            return QStringLiteral("%1 is a link to no folder").arg(folder);
        }
        if (st.st_uid != ::geteuid()) {
            refused = true;
            return QStringLiteral("%1 is a link to a folder of another user").arg(folder);
        }
    } else if (!S_ISDIR(st.st_mode)) {
        return QStringLiteral("cannot create the folder %1").arg(folder);
    } else if (st.st_uid != ::geteuid()) {
        refused = true;
        return QStringLiteral("%1 belongs to another user").arg(folder);
    }
    if ((st.st_mode & 07777) != 0700 && ::chmod(name.constData(), 0700) != 0)
        return QStringLiteral("cannot make %1 private: %2").arg(folder, systemError());
    return {};
}

AutosaveStore::AutosaveStore(QString folder) : folder_(std::move(folder)) {}

AutosaveStore::~AutosaveStore() {
    removeSlot(own_);
    releaseClaims();
}

void AutosaveStore::removeSlot(Slot& slot) {
    // The text goes before the lock: a text without a lock is taken for one left behind.
    if (!slot.path.isEmpty()) {
        QFile::remove(slot.path);
        QFile::remove(slot.path + kOriginSuffix);
    }
    slot.lock.reset();
    slot.path.clear();
    slot.documentPath.clear();
}

bool AutosaveStore::claimSlot(const QString& documentPath, QString& failure) {
    // Checked at every write: a folder swapped for a link meanwhile is not written either.
    bool refused = false;
    failure = makePrivateFolder(folder_, refused);
    if (refused) refusal_ = failure;
    if (!failure.isEmpty()) return false;
    refusal_.clear();
    if (own_.lock && own_.documentPath == documentPath) return true;
    removeSlot(own_);  // another document's: its text was saved or let go
    const QDir dir(folder_);
    // A named document's slot is found again by its path; an untitled one's is this process's.
    const QString stem =
        documentPath.isEmpty()
            ? QStringLiteral("untitled-%1-").arg(QCoreApplication::applicationPid())
            : QStringLiteral("doc-%1").arg(QString::fromLatin1(
                  QCryptographicHash::hash(documentPath.toUtf8(), QCryptographicHash::Sha256)
                      .toHex()
                      .left(16)));
    for (int attempt = 0; attempt < 8; ++attempt) {
        QString name;
        if (documentPath.isEmpty())
            name = stem + QString::number(QRandomGenerator::system()->generate(), 16) + kSuffix;
        else  // the same document open in another editor takes the next number
            name = stem + (attempt == 0 ? QString() : QStringLiteral("-%1").arg(attempt + 1)) +
                   kSuffix;
        const QString path = dir.filePath(name);
        QLockFile::LockError error = QLockFile::NoError;
        std::unique_ptr<QLockFile> lock = lockSlot(path, &error);
        if (!lock) {
            if (error == QLockFile::LockFailedError) continue;  // taken: draw another name
            failure = QStringLiteral("cannot create a lock file in %1").arg(folder_);
            return false;
        }
        // A left text under the same name belongs to whoever recovers it.
        if (QFileInfo::exists(path)) continue;
        own_ = {path, documentPath, std::move(lock)};
        return true;
    }
    failure = QStringLiteral("no free autosave name in %1").arg(folder_);
    return false;
}

SaveResult AutosaveStore::write(const DocumentSettings& settings, const QByteArray& text,
                                const QString& documentPath) {
    QString failure;
    if (!claimSlot(absolute(documentPath), failure)) return {SaveResult::WriteFailed, failure};
    if (!own_.documentPath.isEmpty()) {
        // Written first: a text found without it would be taken for an untitled one.
        const QByteArray origin = own_.documentPath.toUtf8();
        const SaveResult recorded = writePrivateFile(own_.path + kOriginSuffix, {origin});
        if (recorded.outcome != SaveResult::Saved) return recorded;
    }
    QByteArray head = QByteArray::fromStdString(settingsLine(settings));
    head += "\r\n";
    return writePrivateFile(own_.path, {head, text});
}

void AutosaveStore::remove() {
    if (own_.path.isEmpty()) return;
    QFile::remove(own_.path);
    QFile::remove(own_.path + kOriginSuffix);
}

std::vector<LeftAutosave> AutosaveStore::claimLeftAutosaves() {
    std::vector<LeftAutosave> found;
    // Nothing left where nothing was ever written; and nothing taken from a folder that is not
    // the user's own, where anyone could have put it.
    const QFileInfo folderInfo(folder_);
    if (!folderInfo.exists() && !folderInfo.isSymLink()) return found;
    bool refused = false;
    const QString failure = makePrivateFolder(folder_, refused);
    if (refused) refusal_ = failure;
    if (!failure.isEmpty()) return found;
    const QFileInfoList files = QDir(folder_).entryInfoList({QStringLiteral("*") + kSuffix},
                                                            QDir::Files | QDir::Hidden, QDir::Time);
    for (const QFileInfo& file : files) {
        const QString path = file.absoluteFilePath();
        if (!own_.path.isEmpty() && path == QFileInfo(own_.path).absoluteFilePath()) continue;
        const bool held = std::any_of(claims_.begin(), claims_.end(),
                                      [&](const Slot& s) { return s.path == path; });
        if (held) continue;
        std::unique_ptr<QLockFile> lock = lockSlot(path);
        if (!lock) continue;  // a running editor's
        const QString documentPath = recordedDocument(path);
        claims_.push_back({path, documentPath, std::move(lock)});
        found.push_back({path, file.lastModified(), documentPath});
    }
    // The locks of editors that were killed with no text to keep would pile up: taking one
    // removes it, and letting go of it leaves nothing.
    const QFileInfoList locks =
        QDir(folder_).entryInfoList({QStringLiteral("*") + kSuffix + kLockSuffix}, QDir::Files);
    for (const QFileInfo& lock : locks) {
        const QString path = lock.absoluteFilePath().chopped(kLockSuffix.size());
        if (QFileInfo::exists(path)) continue;
        if (lockSlot(path)) QFile::remove(path + kOriginSuffix);
    }
    // A write cut short by the crash leaves its temporary file: once no running editor holds
    // its slot, it goes.
    const QFileInfoList partial = QDir(folder_).entryInfoList(
        {QStringLiteral(".*") + kSuffix + QStringLiteral(".??????"),
         QStringLiteral(".*") + kSuffix + kOriginSuffix + QStringLiteral(".??????")},
        QDir::Files | QDir::Hidden);
    for (const QFileInfo& file : partial) {
        QString slot = file.absolutePath() + QLatin1Char('/') + file.fileName().mid(1).chopped(7);
        if (slot.endsWith(kOriginSuffix)) slot.chop(kOriginSuffix.size());
        if (!own_.path.isEmpty() && slot == QFileInfo(own_.path).absoluteFilePath()) continue;
        const bool held = std::any_of(claims_.begin(), claims_.end(),
                                      [&](const Slot& s) { return s.path == slot; });
        if (held || lockSlot(slot)) QFile::remove(file.absoluteFilePath());
    }
    return found;
}

void AutosaveStore::adopt(const QString& path) {
    const auto it =
        std::find_if(claims_.begin(), claims_.end(), [&](const Slot& s) { return s.path == path; });
    if (it == claims_.end()) return;
    removeSlot(own_);
    own_ = std::move(*it);
    claims_.erase(it);
}

void AutosaveStore::discard(const QString& path) {
    const auto it =
        std::find_if(claims_.begin(), claims_.end(), [&](const Slot& s) { return s.path == path; });
    if (it == claims_.end()) return;
    removeSlot(*it);
    claims_.erase(it);
}

void AutosaveStore::releaseClaims() {
    claims_.clear();
}

}  // namespace tavilkora
