#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <initializer_list>

#include "document/document_format.h"

namespace tavilkora {

// Outcome of writing a document file: saved, or why not (`reason` is the system's words).
struct SaveResult {
    enum Outcome { Saved, NoSuchFolder, WriteFailed } outcome = Saved;
    QString reason;
};

// Writes `parts`, one after the other, to `path` atomically: on any failure the file that was
// there before is left exactly as it was, and no new file is left behind. A device (a pipe,
// /dev/full) is written in place; a folder is refused.
SaveResult writeFileWhole(const QString& path, std::initializer_list<QByteArrayView> parts);

// Writes settings line, CR LF and text to `path` atomically: on any failure the file that was
// there before is left exactly as it was.
SaveResult writeDocumentFile(const QString& path, const DocumentSettings& settings,
                             const QByteArray& text);

}  // namespace tavilkora
