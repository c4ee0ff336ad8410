#pragma once

#include <QByteArray>
#include <QString>

#include "document/document_format.h"

namespace tavilkora {

// Outcome of writing a document file: saved, or why not (`reason` is the system's words).
struct SaveResult {
    enum Outcome { Saved, NoSuchFolder, WriteFailed } outcome = Saved;
    QString reason;
};

// Writes settings line, CR LF and text to `path` atomically: on any failure the file that was
// there before is left exactly as it was.
SaveResult writeDocumentFile(const QString& path, const DocumentSettings& settings,
                             const QByteArray& text);

}  // namespace tavilkora
