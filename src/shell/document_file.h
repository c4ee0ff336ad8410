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

// The input pane's text as a document file holds it: Windows-1252 when every character fits
// and reads back as itself, otherwise UTF-8, which both programs read back as well.
struct EncodedText {
    QByteArray bytes;
    bool utf8 = false;
};
EncodedText encodeDocumentText(const QString& text);

// Writes `parts`, one after the other, to `path` atomically: on any failure the file that was
// there before is left exactly as it was, and no new file is left behind. A device (a pipe,
// /dev/full) is written in place; a folder is refused.
SaveResult writeFileWhole(const QString& path, std::initializer_list<QByteArrayView> parts);

// What the editor last read from or wrote to a document's file, so that a change another program
// made since can be told from the editor's own saves.
struct FileStamp {
    bool known = false;  // nothing is recorded for a document without a file, or a device
    QString path;        // the file it is about
    qint64 size = 0;
    qint64 modifiedNs = 0;  // the modification time, in nanoseconds
    quint64 inode = 0;      // a save by renaming a new file into place changes it
    QByteArray hash;        // of the content, for a file touched but not changed
};

// The stamp of the plain file at `path`, whose content is `parts` one after the other (what was
// just read from it or written to it). Not known when it is no plain file.
FileStamp stampOf(const QString& path, std::initializer_list<QByteArrayView> parts);

// How the file at `path` stands against `stamp`.
enum class DiskChange { Unchanged, Changed, Missing };
// A file whose time or size changed but whose content did not counts as unchanged, and `stamp`
// then takes its new time and size. A stamp that is unknown or about another file, and what is no
// plain file (a folder, a device: writing there fails or replaces nothing), count as unchanged.
DiskChange diskChange(const QString& path, FileStamp& stamp);

// True when `a` and `b` name one file. QFileInfo's own comparison calls any two missing files the
// same.
bool sameFile(const QString& a, const QString& b);

// True when `path` is an existing file the program itself reads from its data folder `dataDir`:
// a script table, a help text or chart, a font or its manifest and notices, the programs and
// the files a portable copy keeps beside them. Writing there would break the program.
bool isProgramFile(const QString& path, const QString& dataDir);

// The settings line and its CR LF, as a document file begins.
QByteArray documentHead(const DocumentSettings& settings);

// Writes settings line, CR LF and text to `path` atomically: on any failure the file that was
// there before is left exactly as it was.
SaveResult writeDocumentFile(const QString& path, const DocumentSettings& settings,
                             const QByteArray& text);

}  // namespace tavilkora
