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

// Makes `folder` this user's private folder: created 0700 where it is missing, narrowed to 0700
// where it is more open. Empty when it can be used; otherwise why not, with `refused` set when
// the folder (or what a link there points to) belongs to another user. The autosave folder and
// the remembered words' folder keep to it.
QString makePrivateFolder(const QString& folder, bool& refused);

// An autosave whose editor ended without removing it (it crashed or was killed).
struct LeftAutosave {
    QString path;
    QDateTime savedAt;
    QString documentPath;  // the document it copies; empty for an untitled one
};

// Where an editor keeps a copy of the document it has open, so that a crash does not lose what
// was typed since the last save. Each running editor writes to a slot of its own: a file beside
// a lock file that names the process, so two editors never write to the same file and a file
// whose process is gone can be found again. A named document's slot is named after its path,
// which is kept beside it. Only the folder given is ever written, and only while it is the
// user's own: it is made private (0700, its files 0600); a folder of another user, or a link to
// one, turns the autosave off.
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
    // Why the autosave is off (the folder is not the user's own); empty while it is on.
    const QString& refusal() const { return refusal_; }

    // Writes settings line and text to this editor's autosave file, whole and atomically, in the
    // document file format; claims a slot (creating the folder) on first use. `documentPath`
    // names the document copied, empty for an untitled one; a slot of another document is
    // given up for one of this document.
    SaveResult write(const DocumentSettings& settings, const QByteArray& text,
                     const QString& documentPath = {});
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
        QString documentPath;
        std::unique_ptr<QLockFile> lock;
    };
    bool claimSlot(const QString& documentPath, QString& failure);
    static void removeSlot(Slot& slot);

    const QString folder_;
    QString refusal_;
    Slot own_;
    std::vector<Slot> claims_;
};

}  // namespace tavilkora
