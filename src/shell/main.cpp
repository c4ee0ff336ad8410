// tavilkora: the editor.
#include <QApplication>

#include "dialogs/dialogs.h"
#include "shell/application.h"
#include "shell/main_window.h"

int main(int argc, char** argv) {
    QApplication qapp(argc, argv);
    // The application folder is the executable's folder: tables, help files and fonts sit beside
    // it.
    const QString appDir = QCoreApplication::applicationDirPath();
    tavilkora::QtDialogs dialogs;
    tavilkora::Application app(appDir, dialogs);
    app.endSystem = [&app] {
        app.exiting = true;
        app.window->close();
        QCoreApplication::quit();
    };
    if (!app.Main()) return 1;
    return QApplication::exec();
}
