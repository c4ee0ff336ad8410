/*
 * Carries out the editor's start-up checks and fills its script and size selectors. Failures of
 * the required steps are shown in a dialog and returned as false, while progress goes to the
 * startup log. Bundled fonts must be registered before scripts are discovered, because a table is
 * listed only if its font is among the installed families.
 */
#include "shell/startup.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <filesystem>
#include <string>

#include "base/qt/cp1252.h"
#include "base/qt/file_checks.h"
#include "dialogs/dialogs.h"

namespace tavilkora {

namespace {

const char* const kRequiredFiles[] = {"gujg.txt", "gujc.bmp", "gujv.bmp",
                                      "gujs.bmp", "guje.txt", "gujarati1.fi"};

}  // namespace

bool checkDataFiles(const QString& appDir, StartupLog& log, Dialogs& dialogs) {
    for (const char* name : kRequiredFiles) {
        // Logged before the test, so after a failure the last name in the log is the missing file.
        log.add(name);
        if (!fileExists(QDir(appDir).filePath(QLatin1String(name)))) {
            dialogs.message(
                QCoreApplication::translate("tavilkora::Editor", "Missing ") + QLatin1String(name),
                QCoreApplication::translate("tavilkora::Editor", "Error"));
            return false;
        }
    }
    return true;
}

BundledFonts::BundledFonts(const QString& fontsDir) {
    const QDir fonts(fontsDir);
    for (const QString& name : fonts.entryList(QDir::Files, QDir::Name)) {
        const int id = QFontDatabase::addApplicationFont(fonts.filePath(name));
        // Qt returns -1 for a file it cannot load as a font; such files are skipped, and the
        // destructor removes only what was registered.
        if (id >= 0) ids_ << id;
    }
}

BundledFonts::~BundledFonts() {
    for (int id : ids_) QFontDatabase::removeApplicationFont(id);
}

// "Gopika    :" has its colon at index 10; the text before it loses four blanks and "Gopika" is
// looked up, with case respected.
bool fontInstalled(const QString& line) {
    const qsizetype colon = line.indexOf(QLatin1Char(':'));
    if (colon < 0) return false;
    QString wanted = line.left(colon);
    while (wanted.endsWith(QLatin1Char(' '))) wanted.chop(1);
    return QFontDatabase::families().contains(wanted, Qt::CaseSensitive);
}

bool checkInstallation(const AppFolders& folders, StartupLog& log, Dialogs& dialogs,
                       std::optional<BundledFonts>& fonts) {
    makeUserFolders(folders);
    log.clear();
    if (!checkDataFiles(folders.dataDir, log, dialogs)) return false;
    // Registered before the font test, so a bundled Gopika satisfies it. The fonts stay registered
    // until the caller's optional is reset or destroyed.
    fonts.emplace(QDir(folders.dataDir).filePath(QStringLiteral("fonts")));
    if (!fontInstalled(QStringLiteral("Gopika    :"))) {
        dialogs.message(QCoreApplication::translate("tavilkora::Editor", "Load Gopika fonts"),
                        QCoreApplication::translate("tavilkora::Editor", "No fonts"));
        return false;
    }
    log.add("Gopika");
    return true;
}

void listScripts(QComboBox& selector, const std::vector<ScriptInfo>& scripts) {
    // Holds the selector's signals until the function returns, so neither filling it nor clearing
    // the selection reaches a slot.
    const QSignalBlocker block(selector);
    selector.clear();
    for (const ScriptInfo& script : scripts)
        selector.addItem(fromCp1252(QByteArray::fromStdString(script.firstLine)));
    selector.setCurrentIndex(-1);
}

void listSizes(QComboBox& selector) {
    selector.clear();
    // Gives 10, 12, 14, 16, 18 and 20, so index 3 below is 16; a change to the range must move
    // that index too.
    for (int size = 10; size <= 20; size += 2)
        selector.addItem(QStringLiteral("%1").arg(size, 2, 10, QLatin1Char('0')));
    selector.setCurrentIndex(3);
}

bool loadDefaultTable(ScriptTables& tables, const std::filesystem::path& path, StartupLog& log,
                      Dialogs& dialogs) {
    const TableLoadResult load = loadScriptTable(tables, path, &log);
    if (!load.ok) {
        dialogs.message(
            QCoreApplication::translate("tavilkora::Editor", "Cannot read the script table ") +
                QString::fromStdString(load.error),
            QCoreApplication::translate("tavilkora::Editor", "Error"));
        return false;
    }
    // Warnings do not stop the start-up; they are logged only once the table has loaded.
    for (const std::string& warning : load.warnings) log.add(warning);
    return true;
}

std::vector<ScriptInfo> discoverScripts(const QString& appDir, StartupLog& log) {
    // The same list, in the same order, as the converter's: its default is the editor's.
    const std::filesystem::path folder = QFile::encodeName(appDir).toStdString();
    // The callback decides which tables count as having their font, by exact family name after
    // converting it from code page 1252.
    std::vector<ScriptInfo> scripts = listScripts(folder, [](const std::string& font) {
        return QFontDatabase::families().contains(fromCp1252(QByteArray::fromStdString(font)),
                                                  Qt::CaseSensitive);
    });
    for (const ScriptInfo& info : scripts) log.add("fon " + info.font);
    return scripts;
}

}  // namespace tavilkora
