// tavilkora-screenshot APPDIR INPUT.txt OUT.png
//
// Starts the editor on APPDIR, types the romanised text of INPUT.txt (UTF-8) into the input pane
// key by key, grabs the window, presses F5, grabs it again and writes both pictures side by side
// to OUT.png: the romanised text on the left, its Gujarati on the right.
#include <QApplication>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTest>
#include <cstdio>

#include "dialogs/dialogs.h"
#include "shell/editor.h"
#include "shell/main_window.h"

namespace {

// No one is there to answer: every box is printed and counts as a failure.
class ReportingDialogs : public tavilkora::Dialogs {
  public:
    void message(const QString& text, const QString& title) override {
        std::fprintf(stderr, "tavilkora-screenshot: %s: %s\n", qPrintable(title), qPrintable(text));
        failed = true;
    }
    bool askYesNo(const QString& text, const QString&) override {
        message(text, QStringLiteral("question"));
        return false;
    }
    tavilkora::YesNoCancel askYesNoCancel(const QString& text, const QString&) override {
        message(text, QStringLiteral("question"));
        return tavilkora::YesNoCancel::Cancel;
    }
    std::optional<QString> chooseFile(const tavilkora::FileDialogRequest& r) override {
        message(r.title, QStringLiteral("file dialog"));
        return std::nullopt;
    }
    std::optional<QString> inputBox(const QString& prompt, const QString&,
                                    const QString&) override {
        message(prompt, QStringLiteral("input box"));
        return std::nullopt;
    }
    bool failed = false;
};

}  // namespace

int main(int argc, char** argv) {
    QApplication qapp(argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "usage: tavilkora-screenshot APPDIR INPUT.txt OUT.png\n");
        return 2;
    }
    QFile input(QString::fromLocal8Bit(argv[2]));
    if (!input.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "tavilkora-screenshot: cannot read %s\n", argv[2]);
        return 2;
    }
    QString text = QString::fromUtf8(input.readAll());
    while (text.endsWith(QLatin1Char('\n')) || text.endsWith(QLatin1Char('\r'))) text.chop(1);
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));

    ReportingDialogs dialogs;
    tavilkora::Editor app(QString::fromLocal8Bit(argv[1]), dialogs);
    if (!app.start()) return 1;
    tavilkora::MainWindow& w = app.window();
    if (!QTest::qWaitForWindowExposed(&w))
        std::fprintf(stderr, "tavilkora-screenshot: window not shown\n");
    // Without a window manager nothing makes the window active, and keys go nowhere.
    w.activateWindow();
    if (!QTest::qWaitForWindowActive(&w))
        std::fprintf(stderr, "tavilkora-screenshot: window not active\n");

    const QStringList lines = text.split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0) QTest::keyClick(w.inputEdit, Qt::Key_Return);
        QTest::keyClicks(w.inputEdit, lines[i]);
    }
    QTest::qWait(50);
    const QImage before = w.grab().toImage();
    QTest::keyClick(w.inputEdit, Qt::Key_F5);
    QTest::qWait(50);
    const QImage after = w.grab().toImage();
    if (dialogs.failed) return 1;

    const int gap = 16;
    QImage both(before.width() + gap + after.width(), std::max(before.height(), after.height()),
                QImage::Format_RGB32);
    both.fill(Qt::white);
    QPainter p(&both);
    p.drawImage(0, 0, before);
    p.drawImage(before.width() + gap, 0, after);
    p.end();
    if (!both.save(QString::fromLocal8Bit(argv[3]))) {
        std::fprintf(stderr, "tavilkora-screenshot: cannot write %s\n", argv[3]);
        return 1;
    }
    return 0;
}
