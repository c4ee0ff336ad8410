#pragma once

#include <QString>

namespace tavilkora {

// A file of this name in the program's folder makes a portable copy: it keeps its data and the
// user's files beside the program.
inline constexpr const char* kPortableMarker = "portable";

// Where the editor reads its data and keeps the user's files.
struct AppFolders {
    QString programDir;    // the executable's folder
    QString dataDir;       // script tables, help files and charts, fonts/
    QString configDir;     // the recent-file list
    QString stateDir;      // the startup log
    QString userDataDir;   // files the editor keeps for the user
    QString documentsDir;  // where the document dialogs of an unnamed document start
    bool portable = false;

    QString historyFile() const { return configDir + QStringLiteral("/hist.txt"); }
    QString logFile() const { return stateDir + QStringLiteral("/log.txt"); }
    // The language the user chose for the window (empty: the system's).
    QString languageFile() const { return configDir + QStringLiteral("/language"); }
};

// The folders of the program in `programDir`. A portable copy keeps everything in `programDir`.
// Otherwise the data folder is the one dataFolderFor() finds, and the user's files go to the XDG
// folders: $XDG_CONFIG_HOME/tavilkora (~/.config/tavilkora), $XDG_STATE_HOME/tavilkora
// (~/.local/state/tavilkora) and $XDG_DATA_HOME/tavilkora (~/.local/share/tavilkora); the
// documents start in the home folder.
AppFolders appFoldersFor(const QString& programDir);

// Makes the configuration and state folders where they are missing; false when one could not be
// made (the editor runs on without its log or history then).
bool makeUserFolders(const AppFolders& folders);

}  // namespace tavilkora
