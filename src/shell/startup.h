#pragma once

#include <QList>
#include <QString>
#include <vector>

#include "format/format_run.h"
#include "shell/startup_log.h"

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

// True when the font that a table's first line names (the text before its ":", trailing blanks
// removed) is installed. A line without ":" names no font.
bool fontInstalled(const QString& firstLine);

// The script tables in `appDir` whose font is installed, in the script selector's order; logs
// "fon FONT" for each.
std::vector<ScriptInfo> discoverScripts(const QString& appDir, StartupLog& log);

}  // namespace tavilkora
