// autosave-crash-helper: an editor that autosaves an untitled text and is then killed, for the
// test that the next start offers the text back.
//
// usage: autosave-crash-helper APP_FOLDER
//        autosave-crash-helper --typed APP_FOLDER [DOCUMENT]
//        autosave-crash-helper --text-removed AUTOSAVE_FOLDER
// The first autosaves into the user's data folder (XDG_DATA_HOME), prints the autosave's path and
// kills itself; any box the editor shows on the way ends it with a message and an exit code
// instead. The second types into an untitled document, or into DOCUMENT once it is open, never
// refreshes, and is killed once the pause after the typing has autosaved it. The third dies
// holding a slot whose text it had removed (its document got a name).
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <csignal>
#include <cstdio>
#include <string_view>

#include "dialogs/dialogs.h"
#include "dialogs/page_setup_dialog.h"
#include "shell/app_folders.h"
#include "shell/autosave.h"
#include "shell/editor.h"
#include "shell/main_window.h"

namespace {

// Nothing is expected to ask or tell anything: every box is counted and written to stderr.
class CountingDialogs : public tavilkora::Dialogs {
  public:
    void message(const QString& text, const QString&) override { note("message", text); }
    bool askYesNo(const QString& text, const QString&) override {
        note("question", text);
        return false;
    }
    tavilkora::YesNoCancel askYesNoCancel(const QString& text, const QString&) override {
        note("question", text);
        return tavilkora::YesNoCancel::Cancel;
    }
    bool askReplace(const QString& text, const QString&) override {
        note("question", text);
        return false;
    }
    tavilkora::ChangedFileAnswer askChangedFile(const QString& text, const QString&,
                                                bool) override {
        note("question", text);
        return tavilkora::ChangedFileAnswer::Cancel;
    }
    std::optional<QString> chooseFile(const tavilkora::FileDialogRequest& request) override {
        note("file dialog", request.title);
        return std::nullopt;
    }
    std::optional<QString> inputBox(const QString& prompt, const QString&,
                                    const QString&) override {
        note("input box", prompt);
        return std::nullopt;
    }
    int shown = 0;

  private:
    void note(const char* kind, const QString& text) {
        ++shown;
        std::fprintf(stderr, "unexpected %s: %s\n", kind, text.toLocal8Bit().constData());
    }
};

}  // namespace

int main(int argc, char** argv) {
    QApplication qapp(argc, argv);
    if (argc == 3 && std::string_view(argv[1]) == "--text-removed") {
        tavilkora::AutosaveStore store(QString::fromLocal8Bit(argv[2]));
        if (store.write(tavilkora::DocumentSettings{}, "ka").outcome !=
            tavilkora::SaveResult::Saved)
            return 3;
        store.remove();
        std::printf("%s\n", store.path().toLocal8Bit().constData());
        std::fflush(stdout);
        std::raise(SIGKILL);
        return 5;
    }
    CountingDialogs dialogs;
    if ((argc == 3 || argc == 4) && std::string_view(argv[1]) == "--typed") {
        tavilkora::Editor app(tavilkora::appFoldersFor(QString::fromLocal8Bit(argv[2])), dialogs);
        app.endSystem = [] {};
        if (!app.start()) return 3;
        if (argc == 4) app.openAtStart(QString::fromLocal8Bit(argv[3]));
        app.window().inputPane()->moveCursor(QTextCursor::End);
        app.window().inputPane()->insertPlainText(QStringLiteral("kem chho"));
        // Only the pause after the typing may write it.
        QElapsedTimer waited;
        waited.start();
        while (app.autosave().path().isEmpty() || !QFile::exists(app.autosave().path())) {
            if (waited.elapsed() > 20000) return 6;
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        }
        if (dialogs.shown != 0) return 4;
        std::printf("%s\n%lld\n", app.autosave().path().toLocal8Bit().constData(),
                    static_cast<long long>(waited.elapsed()));
        std::fflush(stdout);
        std::raise(SIGKILL);
        return 5;
    }
    if (argc != 2) {
        std::fprintf(stderr, "usage: autosave-crash-helper APP_FOLDER\n");
        return 2;
    }
    // The editor's own choice of folder: the user's data folder.
    tavilkora::Editor app(tavilkora::appFoldersFor(QString::fromLocal8Bit(argv[1])), dialogs);
    app.endSystem = [] {};
    if (!app.start()) return 3;
    // Page settings and a font size that the recovered document must bring back.
    app.pageSetup().fields[0]->setText(QStringLiteral("8.5"));
    app.pageSetup().doneButton->click();
    app.window().findChild<QComboBox*>(QStringLiteral("sizeSelector"))->setCurrentIndex(0);
    app.setInputText(QStringLiteral("namaste"));
    app.refresh();  // the run takes the size; the next autosave records it
    app.setInputText(QStringLiteral("namaste\r\nkem chho"));
    app.refresh();
    if (dialogs.shown != 0) return 4;
    std::printf("%s\n", app.autosave().path().toLocal8Bit().constData());
    std::fflush(stdout);
    std::raise(SIGKILL);
    return 5;
}
