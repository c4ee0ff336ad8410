// tavilkora: the editor.
#include <QApplication>
#include <QCommandLineParser>
#include <QLocale>
#include <QMenu>
#include <QTranslator>
#include <memory>

#include "dialogs/dialogs.h"
#include "shell/app_folders.h"
#include "shell/editor.h"
#include "shell/main_window.h"
#include "shell/ui_language.h"
#include "tavilkora_version.h"

namespace {

void describeOptions(QCommandLineParser& options) {
    options.setApplicationDescription(
        QStringLiteral("An editor for writing Indic-script text on a Latin keyboard: romanised "
                       "text is transliterated through the selected script table and laid out "
                       "in pages."));
    options.addHelpOption();
    options.addVersionOption();
    options.addPositionalArgument(QStringLiteral("file"), QStringLiteral("The document to open."),
                                  QStringLiteral("[file]"));
}

// Whether the command line only asks for the help or the version, which need no display: the
// window system is not started for them, so they work where there is none.
bool asksForTextOnly(int argc, char** argv) {
    QStringList arguments;
    for (int a = 0; a < argc; ++a) arguments << QString::fromLocal8Bit(argv[a]);
    QCommandLineParser options;
    describeOptions(options);
    // A command line that does not parse here may hold the window system's own options, which
    // only QApplication knows; it reports what is wrong with it.
    if (!options.parse(arguments)) return false;
    return options.isSet(QStringLiteral("help")) || options.isSet(QStringLiteral("help-all")) ||
           options.isSet(QStringLiteral("version"));
}

}  // namespace

int main(int argc, char** argv) {
    // The name of the user's folders and of the desktop entry; no organisation, so that the
    // folders are plain "tavilkora".
    QCoreApplication::setApplicationName(QStringLiteral("tavilkora"));
    QCoreApplication::setApplicationVersion(QStringLiteral(TAVILKORA_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral("tavilkora"));
    std::unique_ptr<QCoreApplication> qapp;
    if (asksForTextOnly(argc, argv))
        qapp = std::make_unique<QCoreApplication>(argc, argv);
    else
        qapp = std::make_unique<QApplication>(argc, argv);
    QCommandLineParser options;
    describeOptions(options);
    // Prints the help or the version and exits when asked for them.
    options.process(*qapp);
    // The data lies beside the executable or, installed, in ../share/tavilkora; the user's files
    // go to the XDG folders unless the executable's folder is a portable copy.
    const tavilkora::AppFolders folders =
        tavilkora::appFoldersFor(QCoreApplication::applicationDirPath());
    // The window's texts in the user's language, loaded before the first of them is made.
    QTranslator translator;
    tavilkora::installUiTranslation(
        *qapp, translator, folders.dataDir,
        tavilkora::languageToShow(tavilkora::readLanguageChoice(folders.languageFile()),
                                  QLocale::system()));
    tavilkora::QtDialogs dialogs;
    tavilkora::Editor editor(folders, dialogs);
    editor.endSystem = [&editor] {
        editor.window().close();
        QCoreApplication::quit();
    };
    if (!editor.start()) return 1;
    tavilkora::addLanguageMenu(editor.window(), *editor.window().menu(tavilkora::WindowMenu::View),
                               folders.languageFile());
    if (const QStringList files = options.positionalArguments(); !files.isEmpty())
        editor.openAtStart(files.first());
    return QApplication::exec();
}
