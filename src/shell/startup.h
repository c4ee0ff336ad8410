#pragma once

#include <QList>
#include <QString>
#include <filesystem>
#include <optional>
#include <vector>

#include "format/format_run.h"
#include "shell/app_folders.h"
#include "shell/startup_log.h"

class QComboBox;

namespace tavilkora {

class Dialogs;

// Checks, in order, that the help pages and the Gujarati table are in `appDir`, logging each
// name. Tells the user "Missing NAME" and returns false at the first one missing.
bool checkDataFiles(const QString& appDir, StartupLog& log, Dialogs& dialogs);

// The fonts that travel with the program in its fonts folder, registered for this process while
// the object lives.
class BundledFonts {
  public:
    explicit BundledFonts(const QString& fontsDir);
    ~BundledFonts();
    BundledFonts(const BundledFonts&) = delete;
    BundledFonts& operator=(const BundledFonts&) = delete;

  private:
    QList<int> ids_;
};

// The editor's start-up in steps, in the order Editor::start takes them; each that can fail
// tells the user why and returns false, and the program ends.

// The user's folders made (without them the editor runs on, unrecorded), the log started, the
// data files there, the bundled fonts registered into `fonts` and "Gopika" among the fonts.
bool checkInstallation(const AppFolders& folders, StartupLog& log, Dialogs& dialogs,
                       std::optional<BundledFonts>& fonts);

// The script selector lists the tables by their first lines, none selected yet; its signals
// are held meanwhile.
void listScripts(QComboBox& selector, const std::vector<ScriptInfo>& scripts);

// The size selector's sizes, 10 to 20 points, with 16 selected.
void listSizes(QComboBox& selector);

// Reads the default script's table at `path` into `tables`, logging its sections and warnings.
bool loadDefaultTable(ScriptTables& tables, const std::filesystem::path& path, StartupLog& log,
                      Dialogs& dialogs);

// True when the font that a table's first line names (the text before its ":", trailing blanks
// removed) is installed. A line without ":" names no font.
bool fontInstalled(const QString& firstLine);

// The script tables in `appDir` whose font is installed, in the script selector's order; logs
// "fon FONT" for each.
std::vector<ScriptInfo> discoverScripts(const QString& appDir, StartupLog& log);

}  // namespace tavilkora
