// dialogs-screenshots: shows the editor with its help window on the examples page, then the
// parameters dialog, on a real display, and writes what the screen shows of each window.
//
// usage (under Xvfb): dialogs-screenshots APP_FOLDER HELP_PNG PARAMETERS_PNG
#include <QApplication>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <cstdio>

#include "dialogs/dialogs.h"
#include "dialogs/help_window.h"
#include "dialogs/page_setup_dialog.h"
#include "shell/editor.h"
#include "shell/main_window.h"

namespace {

bool shoot(QWidget* w, const QString& path) {
    w->raise();
    QTest::qWait(400);  // let the display server paint
    const QRect r = w->frameGeometry();
    const QPixmap shot = w->screen()->grabWindow(0, r.x(), r.y(), r.width(), r.height());
    return shot.save(path);
}

}  // namespace

int main(int argc, char** argv) {
    QApplication qapp(argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "usage: dialogs-screenshots APP_FOLDER HELP_PNG PARAMETERS_PNG\n");
        return 2;
    }
    tavilkora::QtDialogs dialogs;
    tavilkora::Editor app(tavilkora::appFoldersFor(QString::fromLocal8Bit(argv[1])), dialogs);
    if (!app.start()) return 1;
    app.window().move(0, 0);
    app.setInputText(QStringLiteral("namaste. tame kem chho?"));
    QTest::qWait(200);

    app.showHelp();
    app.helpWindow()->examplesButton->click();
    // Past the page's introduction to its first examples.
    app.helpWindow()->textPage->verticalScrollBar()->setValue(9);
    if (!shoot(app.helpWindow(), QString::fromLocal8Bit(argv[2]))) return 1;
    app.helpWindow()->doneButton->click();

    app.showPageSetup();
    app.pageSetup().move(120, 160);
    if (!shoot(&app.pageSetup(), QString::fromLocal8Bit(argv[3]))) return 1;
    return 0;
}
