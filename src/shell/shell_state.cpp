#include "shell/shell_state.h"

#include <QCoreApplication>
#include <QFile>
#include <array>
#include <string>
#include <vector>

#include "base/qt/cp1252.h"
#include "base/whole_file.h"
#include "document/history_file.h"

namespace tavilkora {

static_assert(static_cast<std::size_t>(kHistorySize) == kHistoryFileLines,
              "the menu shows every line the file holds");

int RecentFiles::visibleCount() const {
    int n = 0;
    for (const HistoryEntry& e : entries)
        if (e.visible) ++n;
    return n;
}

QString captionFor(const QString& currentFile) {
    QString caption = QCoreApplication::translate("tavilkora::MainWindow", "Tavilkora")
                          .leftJustified(kCaptionLength, QLatin1Char(' '));
    const qsizetype room = kCaptionLength - (kCaptionFileColumn - 1);
    const QString shown = currentFile.left(room);
    caption.replace(kCaptionFileColumn - 1, shown.size(), shown);
    return caption;
}

FileMenuEnabling fileMenuEnabling(const EditState& state) {
    FileMenuEnabling e;
    e.save = !state.fileUnnamed && state.textModified;
    // Unnamed and unmodified is the one state that leaves both commands off.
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
        // A lone Windows-1252 byte such as 0xE9 decodes to U+FFFD, which encodes back to other
        // bytes, so the comparison fails and the line is read as Windows-1252.
        if (utf8.toUtf8() == line) return utf8;
    }
    return fromCp1252(line);
}

QByteArray encodePathLine(const QString& path) {
    qsizetype bad = -1;
    QByteArray bytes = toCp1252(path, &bad);
    return bad < 0 ? bytes : path.toUtf8();
}

}  // namespace

void readHistory(RecentFiles& recent, const QString& historyPath) {
    QFile file(historyPath);
    HistoryLineReader reader;
    // A history that cannot be read (first start) counts as an empty one. It is read a piece at
    // a time, so that a damaged file with a huge line costs no more memory than a path.
    if (file.open(QIODevice::ReadOnly)) {
        std::array<char, 64 * 1024> chunk{};
        while (!reader.done()) {
            const qint64 n = file.read(chunk.data(), static_cast<qint64>(chunk.size()));
            if (n <= 0) break;
            reader.feed(std::string_view(chunk.data(), static_cast<std::size_t>(n)));
        }
        reader.finish();
    }
    const std::vector<std::string>& lines = reader.lines();
    int read = 0;
    for (int i = 0; i < kHistorySize; ++i) {
        HistoryEntry& e = recent.entries[i];
        if (static_cast<std::size_t>(i) >= lines.size()) {
            e.visible = false;
            continue;
        }
        e.caption = decodePathLine(QByteArray::fromStdString(lines[static_cast<std::size_t>(i)]));
        e.checked = false;
        e.visible = true;
        ++read;
    }
    recent.separatorVisible = read > 0;
}

void addToHistory(RecentFiles& recent, const QString& currentFile) {
    // No file has such a name; the menu and the file take only what a path can be.
    if (static_cast<std::size_t>(encodePathLine(currentFile).size()) > kHistoryPathMaxBytes) return;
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
    std::vector<std::string> paths;
    for (const HistoryEntry& e : recent.entries)
        if (e.visible) paths.push_back(encodePathLine(e.caption).toStdString());
    const std::string bytes = historyBytes(paths);
    std::string error;
    return replaceFileWith(QFile::encodeName(historyPath).toStdString(), bytes, error);
}

void moveHistoryToTop(RecentFiles& recent, int index) {
    if (index < 0 || index >= kHistorySize) return;
    const QString taken = recent.entries[index].caption;
    // Runs downward so that no caption is overwritten before it is copied. For index 2, caption 1
    // moves to 2 and 0 to 1, while entry 3 stays.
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
