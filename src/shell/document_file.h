#pragma once

#include <QByteArray>
#include <QString>
#include <array>
#include <optional>

#include "format/formatter_state.h"

namespace tavilkora {

// The settings a document file carries in its first line.
struct DocumentSettings {
    PageParams page;
    int fontSize = 16;
    bool rightJustify = false;
    QString fontName;  // display font of the last run; decides the script word only
};

// The settings line without its line end, e.g. "7,9,0.75,0.25,1,0.5,0.5,16,0,".
QByteArray settingsLine(const DocumentSettings& settings);

// What a document file holds after loading: its settings and the text as the input pane holds it
// (lines joined by CR LF, each line followed by CR LF; an LF without CR stays inside its line).
struct LoadedDocument {
    DocumentSettings settings;
    QByteArray text;
};

// Reads the ten fields of a settings line (scanning wraps to the line's start when the commas run
// out). Empty when the font size does not fit a 16-bit integer, which fails the load.
std::optional<DocumentSettings> parseSettingsLine(const QByteArray& line);

// Splits a whole document file into settings and text; empty on a failure.
std::optional<LoadedDocument> parseDocument(const QByteArray& bytes);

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
