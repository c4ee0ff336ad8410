#pragma once

#include <QString>
#include <QStringList>
#include <array>

namespace tavilkora {

inline constexpr int kHistorySize = 4;
inline constexpr int kCaptionLength = 89;
inline constexpr int kCaptionFileColumn = 30;  // 1-based column where the file name starts

// What the shell knows of the open document.
struct EditState {
    QString currentFile;
    QString workDir;
    bool fileUnnamed = true;
    bool textModified = false;
};

// One recent-file entry of the File menu.
struct HistoryEntry {
    QString caption;
    bool visible = false;
    bool checked = false;
};

// The File menu's recent-file entries; the visible ones always run unbroken from index 0.
struct RecentFiles {
    std::array<HistoryEntry, kHistorySize> entries;
    bool separatorVisible = false;
    int visibleCount() const;
};

// "Tavilkora" padded to 89 characters with the file name from column 30 on.
QString captionFor(const QString& currentFile);

// Enabled state of "&Save File" and "&Save File &As"; New and Open are always enabled.
struct FileMenuEnabling {
    bool save = false;
    bool saveAs = false;
};
FileMenuEnabling fileMenuEnabling(const EditState& state);

// Loads up to four lines of the history file; a missing or unreadable file is an empty list, and
// a line longer than a path can be is dropped.
void readHistory(RecentFiles& recent, const QString& historyPath);

// Records `currentFile` at the top, or only checks its entry when it is listed already; a name
// longer than a path can be is not recorded.
void addToHistory(RecentFiles& recent, const QString& currentFile);

// Writes the visible entries, one a line with CR LF; false when the file cannot be written.
bool writeHistory(const RecentFiles& recent, const QString& historyPath);

// Moves entry `index` to the top and checks it (opening a recent file).
void moveHistoryToTop(RecentFiles& recent, int index);

// The folder part of `currentFile` (text before its last separator), or "" when it has none.
QString folderOf(const QString& currentFile);

}  // namespace tavilkora
