// tavilkora: the editor.
#include <QApplication>
#include <QCommandLineParser>

#include "dialogs/dialogs.h"
#include "shell/app_folders.h"
#include "shell/editor.h"
#include "shell/main_window.h"

int main(int argc, char** argv) {
    // The name of the user's folders and of the desktop entry; no organisation, so that the
    // folders are plain "tavilkora".
    QCoreApplication::setApplicationName(QStringLiteral("tavilkora"));
    QGuiApplication::setDesktopFileName(QStringLiteral("tavilkora"));
    QApplication qapp(argc, argv);
    QCoreApplication::setApplicationVersion(QStringLiteral(TAVILKORA_VERSION));
    QCommandLineParser options;
    options.addHelpOption();
    options.addVersionOption();
    options.addPositionalArgument(QStringLiteral("file"), QStringLiteral("The document to open."),
                                  QStringLiteral("[file]"));
    options.process(qapp);
    // The data lies beside the executable or, installed, in ../share/tavilkora; the user's files
    // go to the XDG folders unless the executable's folder is a portable copy.
    const tavilkora::AppFolders folders =
        tavilkora::appFoldersFor(QCoreApplication::applicationDirPath());
    tavilkora::QtDialogs dialogs;
    tavilkora::Editor editor(folders, dialogs);
    editor.endSystem = [&editor] {
        editor.window().close();
        QCoreApplication::quit();
    };
    if (!editor.start()) return 1;
    if (const QStringList files = options.positionalArguments(); !files.isEmpty())
        editor.openAtStart(files.first());
    return QApplication::exec();
}
