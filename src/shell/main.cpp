// tavilkora: the editor.
#include <QApplication>
#include <QCommandLineParser>

#include "dialogs/dialogs.h"
#include "shell/editor.h"
#include "shell/main_window.h"

int main(int argc, char** argv) {
    QApplication qapp(argc, argv);
    QCoreApplication::setApplicationVersion(QStringLiteral(TAVILKORA_VERSION));
    QCommandLineParser options;
    options.addHelpOption();
    options.addVersionOption();
    options.addPositionalArgument(QStringLiteral("file"), QStringLiteral("The document to open."),
                                  QStringLiteral("[file]"));
    options.process(qapp);
    // The application folder is the executable's folder: tables, help files and fonts sit beside
    // it.
    const QString appDir = QCoreApplication::applicationDirPath();
    tavilkora::QtDialogs dialogs;
    tavilkora::Editor editor(appDir, dialogs);
    editor.endSystem = [&editor] {
        editor.window().close();
        QCoreApplication::quit();
    };
    if (!editor.start()) return 1;
    if (const QStringList files = options.positionalArguments(); !files.isEmpty())
        editor.openAtStart(files.first());
    return QApplication::exec();
}
