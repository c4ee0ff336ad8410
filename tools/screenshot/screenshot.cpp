// tavilkora-screenshot [--script NAME] APPDIR INPUT.txt OUT.png [WIDTHxHEIGHT]
//
// Starts the editor on APPDIR, types the romanised text of INPUT.txt (UTF-8) into the input pane
// key by key, presses F5 and writes the window to OUT.png: the romanised text on the left, its
// Gujarati on the right, or the script of the font selector's first line that holds NAME
// ("Bengali"). The window has the given size, or its default one.
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextCursor>
#include <cstdio>
#include <string_view>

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
    bool askReplace(const QString& text, const QString&) override {
        message(text, QStringLiteral("question"));
        return false;
    }
    tavilkora::ChangedFileAnswer askChangedFile(const QString& text, const QString&,
                                                bool) override {
        message(text, QStringLiteral("question"));
        return tavilkora::ChangedFileAnswer::Cancel;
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
    QString script;
    if (argc > 2 && std::string_view(argv[1]) == "--script") {
        script = QString::fromLocal8Bit(argv[2]);
        argv += 2;
        argc -= 2;
    }
    if (argc != 4 && argc != 5) {
        std::fprintf(stderr,
                     "usage: tavilkora-screenshot [--script NAME] APPDIR INPUT.txt OUT.png "
                     "[WIDTHxHEIGHT]\n");
        return 2;
    }
    QSize size;
    if (argc == 5) {
        const QStringList parts = QString::fromLocal8Bit(argv[4]).split(QLatin1Char('x'));
        if (parts.size() == 2) size = QSize(parts[0].toInt(), parts[1].toInt());
        if (!size.isValid() || size.isEmpty()) {
            std::fprintf(stderr, "tavilkora-screenshot: size %s is not WIDTHxHEIGHT\n", argv[4]);
            return 2;
        }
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
    tavilkora::Editor app(tavilkora::appFoldersFor(QString::fromLocal8Bit(argv[1])), dialogs);
    if (!app.start()) return 1;
    tavilkora::MainWindow& w = app.window();
    if (size.isValid()) w.resize(size);
    if (!script.isEmpty()) {
        // The selector as a user finds it, by its name.
        auto* selector = w.findChild<QComboBox*>(QStringLiteral("scriptSelector"));
        const int line = selector ? selector->findText(script, Qt::MatchContains) : -1;
        if (line < 0) {
            std::fprintf(stderr, "tavilkora-screenshot: no script %s in the font selector\n",
                         qPrintable(script));
            return 1;
        }
        selector->setCurrentIndex(line);
    }
    if (!QTest::qWaitForWindowExposed(&w))
        std::fprintf(stderr, "tavilkora-screenshot: window not shown\n");
    // Without a window manager nothing makes the window active, and keys go nowhere.
    w.activateWindow();
    if (!QTest::qWaitForWindowActive(&w))
        std::fprintf(stderr, "tavilkora-screenshot: window not active\n");

    const QStringList lines = text.split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0) QTest::keyClick(w.inputPane(), Qt::Key_Return);
        QTest::keyClicks(w.inputPane(), lines[i]);
    }
    QTest::keyClick(w.inputPane(), Qt::Key_F5);
    // The caret back to the top, so the picture shows the text from its start.
    QTextCursor top = w.inputPane()->textCursor();
    top.setPosition(0);
    w.inputPane()->setTextCursor(top);
    QTest::qWait(50);
    const QImage shot = w.grab().toImage();
    if (dialogs.failed) return 1;
    if (!shot.save(QString::fromLocal8Bit(argv[3]))) {
        std::fprintf(stderr, "tavilkora-screenshot: cannot write %s\n", argv[3]);
        return 1;
    }
    return 0;
}
