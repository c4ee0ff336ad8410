#include "shell/app_folders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include "script/data_folder.h"

namespace tavilkora {

namespace {

const QString kAppFolderName = QStringLiteral("tavilkora");

// Qt 6.4 knows no state location; the XDG rule: $XDG_STATE_HOME when it is an absolute path,
// else ~/.local/state.
QString stateHome() {
    const QString fromEnvironment = qEnvironmentVariable("XDG_STATE_HOME");
    if (!fromEnvironment.isEmpty() && QDir::isAbsolutePath(fromEnvironment))
        return QDir::cleanPath(fromEnvironment);
    return QDir::homePath() + QStringLiteral("/.local/state");
}

QString inside(const QString& base) {
    return QDir::cleanPath(base) + QLatin1Char('/') + kAppFolderName;
}

}  // namespace

AppFolders appFoldersFor(const QString& programDir) {
    AppFolders folders;
    folders.programDir = QDir::cleanPath(programDir);
    folders.portable = QFileInfo::exists(QDir(folders.programDir).filePath(kPortableMarker));
    if (folders.portable) {
        folders.dataDir = folders.configDir = folders.stateDir = folders.userDataDir =
            folders.documentsDir = folders.programDir;
        return folders;
    }
    folders.dataDir = QFile::decodeName(
        dataFolderFor(QFile::encodeName(folders.programDir).toStdString()).c_str());
    // The generic locations, so that the folder is named "tavilkora" whatever the application
    // and organisation names are.
    folders.configDir =
        inside(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
    folders.stateDir = inside(stateHome());
    folders.userDataDir =
        inside(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation));
    folders.documentsDir = QDir::homePath();
    return folders;
}

bool makeUserFolders(const AppFolders& folders) {
    bool made = true;
    for (const QString& folder : {folders.configDir, folders.stateDir})
        made = QDir().mkpath(folder) && made;
    return made;
}

}  // namespace tavilkora
