#include "shell/autosave.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QRandomGenerator>
#include <algorithm>

namespace tavilkora {

namespace {

const QString kSuffix = QStringLiteral(".txt");
const QString kLockSuffix = QStringLiteral(".lock");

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
    return lock;
}

}  // namespace

AutosaveStore::AutosaveStore(QString folder) : folder_(std::move(folder)) {}

AutosaveStore::~AutosaveStore() {
    removeSlot(own_);
    releaseClaims();
}

void AutosaveStore::removeSlot(Slot& slot) {
    // The text goes before the lock: a text without a lock is taken for one left behind.
    if (!slot.path.isEmpty()) QFile::remove(slot.path);
    slot.lock.reset();
    slot.path.clear();
}

bool AutosaveStore::claimSlot(QString& failure) {
    if (own_.lock) return true;
    const QDir dir(folder_);
    if (!dir.exists()) {
        if (!QDir().mkpath(folder_)) {
            failure = QStringLiteral("cannot create the folder %1").arg(folder_);
            return false;
        }
        // Unsaved texts are nobody else's business.
        QFile::setPermissions(folder_, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    const QString pid = QString::number(QCoreApplication::applicationPid());
    for (int attempt = 0; attempt < 8; ++attempt) {
        const QString name =
            QStringLiteral("untitled-%1-%2%3")
                .arg(pid, QString::number(QRandomGenerator::system()->generate(), 16), kSuffix);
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
        own_ = {path, std::move(lock)};
        return true;
    }
    failure = QStringLiteral("no free autosave name in %1").arg(folder_);
    return false;
}

SaveResult AutosaveStore::write(const DocumentSettings& settings, const QByteArray& text) {
    QString failure;
    if (!claimSlot(failure)) return {SaveResult::WriteFailed, failure};
    return writeDocumentFile(own_.path, settings, text);
}

void AutosaveStore::remove() {
    if (!own_.path.isEmpty()) QFile::remove(own_.path);
}

std::vector<LeftAutosave> AutosaveStore::claimLeftAutosaves() {
    std::vector<LeftAutosave> found;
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
        claims_.push_back({path, std::move(lock)});
        found.push_back({path, file.lastModified()});
    }
    // The locks of editors that were killed with no text to keep would pile up: taking one
    // removes it, and letting go of it leaves nothing.
    const QFileInfoList locks =
        QDir(folder_).entryInfoList({QStringLiteral("*") + kSuffix + kLockSuffix}, QDir::Files);
    for (const QFileInfo& lock : locks) {
        const QString path = lock.absoluteFilePath().chopped(kLockSuffix.size());
        if (!QFileInfo::exists(path)) lockSlot(path);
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
