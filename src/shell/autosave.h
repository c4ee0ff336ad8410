#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <memory>
#include <vector>

#include "document/document_format.h"
#include "shell/document_file.h"

class QLockFile;

namespace tavilkora {

// An autosave whose editor ended without removing it (it crashed or was killed).
struct LeftAutosave {
    QString path;
    QDateTime savedAt;
};

// Where an editor keeps a copy of a document that has no name yet, so that a crash does not lose
// it. Each running editor writes to a slot of its own: a file beside a lock file that names the
// process, so two editors never write to the same file and a file whose process is gone can be
// found again. Only the folder given is ever written.
class AutosaveStore {
  public:
    explicit AutosaveStore(QString folder);
    // A clean end: this editor's autosave is removed and its slot freed; left autosaves still
    // held are let go, so a later start offers them again.
    ~AutosaveStore();
    AutosaveStore(const AutosaveStore&) = delete;
    AutosaveStore& operator=(const AutosaveStore&) = delete;

    const QString& folder() const { return folder_; }
    // This editor's autosave file; empty until the first write (or an adoption) claims a slot.
    const QString& path() const { return own_.path; }

    // Writes settings line and text to this editor's autosave file, whole and atomically, in the
    // document file format; claims a slot (creating the folder) on first use.
    SaveResult write(const DocumentSettings& settings, const QByteArray& text);
    // Removes this editor's autosave file: its document got a name or was discarded. The slot
    // stays this editor's.
    void remove();

    // The autosaves of editors that are no longer running, newest first. Each is held by this
    // store until it is adopted, discarded or let go, so an editor starting at the same time
    // never offers the same one.
    std::vector<LeftAutosave> claimLeftAutosaves();
    // A held left autosave becomes this editor's own autosave file (its text is the open
    // document now); the slot this editor had, if any, is removed.
    void adopt(const QString& path);
    // Deletes a held left autosave.
    void discard(const QString& path);
    // Lets go of the held left autosaves that were neither adopted nor discarded; they stay in
    // the folder for a later start.
    void releaseClaims();

  private:
    struct Slot {
        QString path;
        std::unique_ptr<QLockFile> lock;
    };
    bool claimSlot(QString& failure);
    static void removeSlot(Slot& slot);

    const QString folder_;
    Slot own_;
    std::vector<Slot> claims_;
};

}  // namespace tavilkora
