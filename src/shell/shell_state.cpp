#include "shell/shell_state.h"

#include <QFile>
#include <QSaveFile>

#include "files/cp1252.h"

namespace tavilkora {

int RecentFiles::visibleCount() const {
    int n = 0;
    for (const HistoryEntry& e : entries)
        if (e.visible) ++n;
    return n;
}

QString captionFor(const QString& currentFile) {
    QString caption = QStringLiteral("Tavilkora").leftJustified(kCaptionLength, QLatin1Char(' '));
    const qsizetype room = kCaptionLength - (kCaptionFileColumn - 1);
    const QString shown = currentFile.left(room);
    caption.replace(kCaptionFileColumn - 1, shown.size(), shown);
    return caption;
}

FileMenuEnabling fileMenuEnabling(const EditState& state) {
    FileMenuEnabling e;
    e.save = !state.fileUnnamed && state.textModified;
    e.saveAs = !state.fileUnnamed || state.textModified;
    return e;
}

namespace {

// Paths are written in the 8-bit set of our text files; a path that set cannot hold (possible on
// this platform) is written in UTF-8 instead, and a line that reads back as clean multi-byte UTF-8
// is taken as such, so no recorded path is mangled.
QString decodePathLine(const QByteArray& line) {
    bool high = false;
    for (char c : line)
        if (static_cast<unsigned char>(c) >= 0x80) high = true;
    if (high) {
        const QString utf8 = QString::fromUtf8(line);
        if (utf8.toUtf8() == line) return utf8;
    }
    return fromCp1252(line);
}

QByteArray encodePathLine(const QString& path) {
    qsizetype bad = -1;
    QByteArray bytes = toCp1252(path, &bad);
    return bad < 0 ? bytes : path.toUtf8();
}

// Splits history bytes into lines at CR LF, a lone CR or a lone LF.
QStringList historyLines(const QByteArray& bytes) {
    QStringList lines;
    QByteArray current;
    bool open = false;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        if (c == '\r' || c == '\n') {
            lines << decodePathLine(current);
            current.clear();
            open = false;
            if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
        } else {
            current += c;
            open = true;
        }
    }
    if (open) lines << decodePathLine(current);
    return lines;
}

}  // namespace

void readHistory(RecentFiles& recent, const QString& historyPath) {
    QFile file(historyPath);
    QStringList lines;
    // A history that cannot be read (first start) counts as an empty one.
    if (file.open(QIODevice::ReadOnly)) lines = historyLines(file.readAll());
    int read = 0;
    for (int i = 0; i < kHistorySize; ++i) {
        HistoryEntry& e = recent.entries[i];
        if (i >= lines.size()) {
            e.visible = false;
            continue;
        }
        e.caption = lines[i];
        e.checked = false;
        e.visible = true;
        ++read;
    }
    recent.separatorVisible = read > 0;
}

void addToHistory(RecentFiles& recent, const QString& currentFile) {
    bool found = false;
    for (HistoryEntry& e : recent.entries) {
        if (!e.visible) continue;
        e.checked = !found && e.caption == currentFile;
        if (e.checked) found = true;
    }
    if (found) return;
    int top = recent.visibleCount();
    if (top == kHistorySize) top = kHistorySize - 1;
    recent.entries[top].visible = true;
    for (int i = top; i >= 1; --i) recent.entries[i].caption = recent.entries[i - 1].caption;
    recent.entries[0].caption = currentFile;
    for (HistoryEntry& e : recent.entries) e.checked = false;
    recent.entries[0].checked = true;
}

bool writeHistory(const RecentFiles& recent, const QString& historyPath) {
    QByteArray bytes;
    for (const HistoryEntry& e : recent.entries) {
        if (!e.visible) continue;
        bytes += encodePathLine(e.caption);
        bytes += "\r\n";
    }
    QSaveFile file(historyPath);
    if (!file.open(QIODevice::WriteOnly)) return false;
    file.write(bytes);
    return file.commit();
}

void moveHistoryToTop(RecentFiles& recent, int index) {
    if (index < 0 || index >= kHistorySize) return;
    const QString taken = recent.entries[index].caption;
    for (int i = index; i >= 1; --i) recent.entries[i].caption = recent.entries[i - 1].caption;
    recent.entries[0].caption = taken;
    for (HistoryEntry& e : recent.entries) e.checked = false;
    recent.entries[0].checked = true;
}

QString folderOf(const QString& currentFile) {
    const qsizetype slash = currentFile.lastIndexOf(QLatin1Char('/'));
    return slash < 0 ? QString() : currentFile.left(slash);
}

}  // namespace tavilkora
