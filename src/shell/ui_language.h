#pragma once

#include <QString>
#include <vector>

class QCoreApplication;
class QLocale;
class QMainWindow;
class QMenu;
class QTranslator;

namespace tavilkora {

// A language the window can be shown in: its code (the translation file's suffix, "en" for the
// texts as written) and its name as its speakers write it.
struct UiLanguage {
    QString code;
    QString nativeName;
};

// English and the languages of the shipped scripts, in the order the menu offers them.
const std::vector<UiLanguage>& offeredLanguages();

// The user's choice kept in `path`: a language code, or empty for the system's language (also
// when the file is missing or names a language that is not offered).
QString readLanguageChoice(const QString& path);
// Keeps `code` (empty: follow the system) in `path`, replaced whole; false when it could not be
// written.
bool writeLanguageChoice(const QString& path, const QString& code);

// The language to show: the user's choice, else the first of the system's UI languages that is
// offered, else English.
QString languageToShow(const QString& choice, const QLocale& system);

// Loads the window's texts in `code` from `dataDir`/translations into `translator` and installs
// it; false (and nothing installed) for English or when the file is missing or unreadable, so
// the texts stay as written.
bool installUiTranslation(QCoreApplication& app, QTranslator& translator, const QString& dataDir,
                          const QString& code);

// Adds View > Language: "System Language" and each offered language, the current choice
// checked. Choosing one keeps it in `choicePath`; the window shows it from the next start, as
// its status bar then says.
void addLanguageMenu(QMainWindow& window, QMenu& viewMenu, const QString& choicePath);

}  // namespace tavilkora
