/*
 * Keeps the user's choice of window language in a small file, works out which language to show and
 * installs its translation. An empty code means "follow the system" wherever a choice is passed,
 * so a missing file, an unknown code and the menu's system entry all end up the same. The menu
 * only writes the file and leaves the running window's texts alone. Every code is checked against
 * the one list of offered languages.
 */
#include "shell/ui_language.h"

#include <QActionGroup>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QMainWindow>
#include <QMenu>
#include <QSaveFile>
#include <QStatusBar>
#include <QTranslator>
#include <algorithm>

namespace tavilkora {

namespace {

// Compares the whole code with case, so "gu-IN" or "GU" does not match; callers cut off the region
// first.
bool isOffered(const QString& code) {
    const auto& all = offeredLanguages();
    return std::any_of(all.begin(), all.end(),
                       [&](const UiLanguage& language) { return language.code == code; });
}

// A choice file is one short line; anything longer is not ours.
constexpr qint64 kLongestChoice = 64;

// Texts of Qt's own dialogs and menus that the editor shows (the message boxes' buttons, the
// panes' context menus, the file dialogs): Qt ships no translation of them into our languages,
// so ours carries them under Qt's own contexts.
[[maybe_unused]] constexpr const char* kQtTexts[] = {
    QT_TRANSLATE_NOOP("QPlatformTheme", "OK"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "Cancel"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "&Yes"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "&No"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "Save"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "Close"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "Discard"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "Apply"),
    QT_TRANSLATE_NOOP("QLineEdit", "&Undo"),
    QT_TRANSLATE_NOOP("QLineEdit", "&Redo"),
    QT_TRANSLATE_NOOP("QLineEdit", "Cu&t"),
    QT_TRANSLATE_NOOP("QLineEdit", "&Copy"),
    QT_TRANSLATE_NOOP("QLineEdit", "&Paste"),
    QT_TRANSLATE_NOOP("QLineEdit", "Delete"),
    QT_TRANSLATE_NOOP("QLineEdit", "Select All"),
    QT_TRANSLATE_NOOP("QWidgetTextControl", "&Undo"),
    QT_TRANSLATE_NOOP("QWidgetTextControl", "&Redo"),
    QT_TRANSLATE_NOOP("QWidgetTextControl", "Cu&t"),
    QT_TRANSLATE_NOOP("QWidgetTextControl", "&Copy"),
    QT_TRANSLATE_NOOP("QWidgetTextControl", "Copy &Link Location"),
    QT_TRANSLATE_NOOP("QWidgetTextControl", "&Paste"),
    QT_TRANSLATE_NOOP("QWidgetTextControl", "Delete"),
    QT_TRANSLATE_NOOP("QWidgetTextControl", "Select All"),
    QT_TRANSLATE_NOOP("QFileDialog", "Look in:"),
    QT_TRANSLATE_NOOP("QFileDialog", "File &name:"),
    QT_TRANSLATE_NOOP("QFileDialog", "Files of type:"),
    QT_TRANSLATE_NOOP("QFileDialog", "&Open"),
    QT_TRANSLATE_NOOP("QFileDialog", "&Save"),
    QT_TRANSLATE_NOOP("QFileDialog", "&Choose"),
    QT_TRANSLATE_NOOP("QFileDialog", "Cancel"),
    QT_TRANSLATE_NOOP("QFileDialog", "Back"),
    QT_TRANSLATE_NOOP("QFileDialog", "Forward"),
    QT_TRANSLATE_NOOP("QFileDialog", "Parent Directory"),
    QT_TRANSLATE_NOOP("QFileDialog", "Create New Folder"),
    QT_TRANSLATE_NOOP("QFileDialog", "List View"),
    QT_TRANSLATE_NOOP("QFileDialog", "Detail View"),
    QT_TRANSLATE_NOOP("QFileDialog", "&New Folder"),
    QT_TRANSLATE_NOOP("QFileDialog", "&Delete"),
    QT_TRANSLATE_NOOP("QFileDialog", "&Rename"),
    QT_TRANSLATE_NOOP("QFileDialog", "Show &hidden files"),
    QT_TRANSLATE_NOOP("QFileSystemModel", "Name"),
    QT_TRANSLATE_NOOP("QFileSystemModel", "Size"),
    QT_TRANSLATE_NOOP("QFileSystemModel", "Type"),
    QT_TRANSLATE_NOOP("QFileSystemModel", "Date Modified"),
};

}  // namespace

// Built on the first call and kept for the whole run, so callers may hold the reference. A
// language added here also needs its translation file, or the window keeps the texts as written.
const std::vector<UiLanguage>& offeredLanguages() {
    static const std::vector<UiLanguage> languages = {
        {QStringLiteral("en"), QStringLiteral("English")},
        {QStringLiteral("gu"), QString::fromUtf8("ગુજરાતી")},
        {QStringLiteral("hi"), QString::fromUtf8("हिन्दी")},
        {QStringLiteral("mr"), QString::fromUtf8("मराठी")},
        {QStringLiteral("bn"), QString::fromUtf8("বাংলা")},
    };
    return languages;
}

QString readLanguageChoice(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    // Trimming removes the line end that writeLanguageChoice adds: "gu\n" gives "gu", while "fr"
    // is not offered and gives an empty choice.
    const QString code = QString::fromUtf8(file.read(kLongestChoice)).trimmed();
    return isOffered(code) ? code : QString();
}

bool writeLanguageChoice(const QString& path, const QString& code) {
    // The result is not checked, because without the folder the open below fails and reports it.
    QDir().mkpath(QFileInfo(path).absolutePath());
    // QSaveFile writes to a temporary file and puts it in place on commit, so a failure leaves the
    // earlier choice as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    // For the system's language this writes just a line end, which reads back as empty.
    file.write(code.toUtf8() + '\n');
    // Also returns false when the write above failed, so that needs no check of its own.
    return file.commit();
}

// Goes through the system's languages in their order of preference. With "fr-FR" then "hi-IN", fr
// is not offered and the answer is "hi"; with "en-US" first, English wins over whatever follows.
QString languageToShow(const QString& choice, const QLocale& system) {
    if (isOffered(choice)) return choice;
    for (const QString& name : system.uiLanguages()) {
        // "gu-IN", "hi_IN", "bn" ...: the language is what comes before the region.
        const QString code = name.section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0);
        if (isOffered(code)) return code;
    }
    return QStringLiteral("en");
}

// The application does not take ownership of `translator`, so the caller must keep it alive while
// its texts are in use. Call this before building menus: addLanguageMenu, for one, looks up its
// captions once, when it runs.
bool installUiTranslation(QCoreApplication& app, QTranslator& translator, const QString& dataDir,
                          const QString& code) {
    if (code.isEmpty() || code == QLatin1String("en")) return false;
    const QString folder = QDir(dataDir).filePath(QStringLiteral("translations"));
    // Qt adds the .qm ending itself, so "gu" looks for tavilkora_gu.qm in the folder.
    if (!translator.load(QStringLiteral("tavilkora_") + code, folder)) return false;
    return app.installTranslator(&translator);
}

void addLanguageMenu(QMainWindow& window, QMenu& viewMenu, const QString& choicePath) {
    QMenu* menu =
        viewMenu.addMenu(QCoreApplication::translate("tavilkora::UiLanguage", "&Language"));
    menu->setObjectName(QStringLiteral("languageMenu"));
    // An action group is exclusive by default, so checking one language unchecks the one before.
    // The menu owns the group.
    auto* group = new QActionGroup(menu);
    // Empty when nothing usable is stored, which matches the empty code of the system entry below
    // and checks that one.
    const QString current = readLanguageChoice(choicePath);
    auto offer = [&](const QString& code, const QString& caption) {
        QAction* action = menu->addAction(caption);
        // Gives stable names that do not change with the translated caption, such as
        // language_system or language_gu.
        action->setObjectName(QStringLiteral("language_") +
                              (code.isEmpty() ? QStringLiteral("system") : code));
        action->setCheckable(true);
        // Setting the check does not emit triggered, so building the menu never writes the choice
        // file.
        action->setChecked(code == current);
        group->addAction(action);
        // The code and path are copied because the connection outlives this function. The window
        // is held by reference, so it must live as long as the menu, whose destruction ends the
        // connection.
        QObject::connect(action, &QAction::triggered, menu, [code, choicePath, &window] {
            QString said;
            if (writeLanguageChoice(choicePath, code))
                said =
                    QCoreApplication::translate("tavilkora::UiLanguage",
                                                "The window shows the language you chose from the "
                                                "next start");
            else
                said = QCoreApplication::translate("tavilkora::UiLanguage",
                                                   "Cannot keep the language you chose in %1")
                           .arg(QDir::toNativeSeparators(choicePath));
            // Shown without a time limit, so it stays until another message replaces or clears it.
            // On failure the clicked entry stays checked though the file was not written.
            window.statusBar()->showMessage(said);
        });
    };
    // The empty code makes this entry store "follow the system" rather than whatever language the
    // system has now.
    offer(QString(), QCoreApplication::translate("tavilkora::UiLanguage", "&System Language"));
    menu->addSeparator();
    // Each language is named as its speakers write it, so that anyone can find their own.
    for (const UiLanguage& language : offeredLanguages()) offer(language.code, language.nativeName);
}

}  // namespace tavilkora
