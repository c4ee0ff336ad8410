#include "shell/startup.h"

#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <optional>
#include <string>

#include "dialogs/dialogs.h"
#include "files/cp1252.h"
#include "files/file_checks.h"

namespace tavilkora {

namespace {

const char* const kRequiredFiles[] = {"gujg.txt", "gujc.bmp", "gujv.bmp",
                                      "gujs.bmp", "guje.txt", "gujarati1.fi"};

inline constexpr int kScriptCapacity = 11;

// The first line of a file (up to CR or LF), or nothing when it cannot be read or is empty.
std::optional<std::string> firstLine(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
    const QByteArray head = f.read(4096);
    if (head.isEmpty()) return std::nullopt;
    qsizetype end = 0;
    while (end < head.size() && head[end] != '\r' && head[end] != '\n') ++end;
    return std::string(head.constData(), static_cast<size_t>(end));
}

}  // namespace

bool checkDataFiles(const QString& appDir, StartupLog& log, Dialogs& dialogs) {
    for (const char* name : kRequiredFiles) {
        log.add(name);
        if (!fileExists(QDir(appDir).filePath(QLatin1String(name)))) {
            dialogs.message(QStringLiteral("Missing ") + QLatin1String(name),
                            QStringLiteral("Error"));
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

std::vector<ScriptEntry> discoverScripts(const QString& appDir, StartupLog& log) {
    // The folder listing in name order, so the selector's order is the same on every file system.
    const QDir dir(appDir);
    const QStringList files =
        dir.entryList({QStringLiteral("*.FI")}, QDir::Files, QDir::Name | QDir::IgnoreCase);
    std::vector<ScriptEntry> scripts;
    for (const QString& name : files) {
        if (scripts.size() == kScriptCapacity) break;
        const std::optional<std::string> line = firstLine(dir.filePath(name));
        if (!line || !fontInstalled(fromCp1252(QByteArray::fromStdString(*line)))) continue;
        std::string caption = *line;
        while (!caption.empty() && caption.back() == ' ') caption.pop_back();
        // The font is installed, so the line has a ":".
        scripts.push_back({*scriptInfoFromLine(*line, name.toStdString()),
                           fromCp1252(QByteArray::fromStdString(caption))});
        log.add("fon " + scripts.back().info.font);
    }
    return scripts;
}

}  // namespace tavilkora
