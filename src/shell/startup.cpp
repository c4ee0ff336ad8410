#include "shell/startup.h"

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
        if (id >= 0) ids_ << id;
    }
}

BundledFonts::~BundledFonts() {
    for (int id : ids_) QFontDatabase::removeApplicationFont(id);
}

bool fontInstalled(const QString& line) {
    const qsizetype colon = line.indexOf(QLatin1Char(':'));
    if (colon < 0) return false;
    QString wanted = line.left(colon);
    while (wanted.endsWith(QLatin1Char(' '))) wanted.chop(1);
    return QFontDatabase::families().contains(wanted, Qt::CaseSensitive);
}

std::vector<ScriptInfo> discoverScripts(const QString& appDir, StartupLog& log) {
    // The same list, in the same order, as the converter's: its default is the editor's.
    const std::filesystem::path folder = QFile::encodeName(appDir).toStdString();
    std::vector<ScriptInfo> scripts = listScripts(folder, [](const std::string& font) {
        return QFontDatabase::families().contains(fromCp1252(QByteArray::fromStdString(font)),
                                                  Qt::CaseSensitive);
    });
    for (const ScriptInfo& info : scripts) log.add("fon " + info.font);
    return scripts;
}

}  // namespace tavilkora
