#pragma once
// What the editor's benchmarks share: boxes answered without a user, the benchmark prose as a
// document of any size, and one editor over the build's application folder.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "dialogs/dialogs.h"
#include "shell/editor.h"
#include "shell/main_window.h"

namespace tavilkora::bench {

// Answers every question as a user in a hurry would and counts the messages; a benchmark run
// that shows a box has measured something else, so it fails.
class QuietDialogs : public Dialogs {
  public:
    void message(const QString& text, const QString&) override {
        lastMessage = text;
        ++shown;
    }
    bool askYesNo(const QString&, const QString&) override { return false; }
    YesNoCancel askYesNoCancel(const QString&, const QString&) override { return YesNoCancel::No; }
    bool askReplace(const QString&, const QString&) override { return false; }
    ChangedFileAnswer askChangedFile(const QString&, const QString&, bool) override {
        return ChangedFileAnswer::Cancel;
    }
    std::optional<QString> chooseFile(const FileDialogRequest&) override { return std::nullopt; }
    std::optional<QString> inputBox(const QString&, const QString&, const QString&) override {
        return std::nullopt;
    }
    int shown = 0;
    QString lastMessage;
};

// The prose (TAVILKORA_PROSE) repeated until it is `bytes` long, as one document; lines end as
// the editor saves them, each line its own paragraph in the pane.
inline const QString& proseDocument(qsizetype bytes) {
    static std::map<qsizetype, QString> made;
    QString& text = made[bytes];
    if (!text.isEmpty()) return text;
    QFile prose(QStringLiteral(TAVILKORA_PROSE));
    if (!prose.open(QIODevice::ReadOnly)) std::abort();
    const QString once =
        QString::fromLatin1(prose.readAll()).replace(u'\n', QStringLiteral("\r\n"));
    while (text.size() < bytes) text += once;
    text.truncate(bytes);
    return text;
}

// One editor over the build's application folder (TAVILKORA_APP_DIR), its user files in a
// temporary folder, its boxes answered by `Answers`, its window at 1366x768.
template <class Answers = QuietDialogs>
struct BenchEditor {
    BenchEditor() {
        AppFolders folders;
        folders.programDir = QStringLiteral(TAVILKORA_APP_DIR);
        folders.dataDir = folders.programDir;
        folders.configDir = home.filePath(QStringLiteral("config"));
        folders.stateDir = home.filePath(QStringLiteral("state"));
        folders.userDataDir = home.filePath(QStringLiteral("data"));
        folders.documentsDir = home.path();
        makeUserFolders(folders);
        editor =
            std::make_unique<Editor>(folders, dialogs, home.filePath(QStringLiteral("autosave")));
        if (!editor->start()) std::abort();
        editor->window().resize(1366, 768);
    }
    QTemporaryDir home;
    Answers dialogs;
    std::unique_ptr<Editor> editor;
};

// What must go before the application does: a window outliving QApplication crashes at exit.
inline std::vector<std::function<void()>>& beforeApplicationEnds() {
    static std::vector<std::function<void()>> steps;
    return steps;
}

// The one editor of type `Made` that a benchmark file shares, made at its first use and closed
// when the benchmarks end, before the application.
template <class Made>
Made& sharedEditor() {
    static std::unique_ptr<Made> made = [] {
        beforeApplicationEnds().push_back([] { made.reset(); });
        return std::make_unique<Made>();
    }();
    return *made;
}

// The editor benchmarks' main: offscreen unless told otherwise.
inline int runEditorBenchmarks(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    for (auto step = beforeApplicationEnds().rbegin(); step != beforeApplicationEnds().rend();
         ++step)
        (*step)();
    return 0;
}

}  // namespace tavilkora::bench
