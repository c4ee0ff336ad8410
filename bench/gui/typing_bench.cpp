// A keystroke in the real editor's input pane, offscreen, with the suggestion list following it:
// the key reaches the pane, the list reads the caret's line, asks for the word's suggestions and
// shows them under it. Each iteration types a letter at the end of a word in the middle of a
// document of 100 KB or 5 MB of romanised Gujarati prose and takes it back with Backspace (two
// keys, each followed by its list). "typeWithoutList" is the same with View > Suggestions off:
// the difference is what the list costs. The live preview is off, so no run is timed.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <cstdlib>
#include <map>
#include <memory>

#include "bench/gui/bench_editor.h"
#include "dialogs/dialogs.h"
#include "shell/editor.h"
#include "shell/main_window.h"

namespace {

// Every box is a fault here: the benchmark stops.
class NoDialogs : public tavilkora::Dialogs {
  public:
    void message(const QString&, const QString&) override { std::abort(); }
    bool askYesNo(const QString&, const QString&) override { std::abort(); }
    tavilkora::YesNoCancel askYesNoCancel(const QString&, const QString&) override { std::abort(); }
    bool askReplace(const QString&, const QString&) override { std::abort(); }
    tavilkora::ChangedFileAnswer askChangedFile(const QString&, const QString&, bool) override {
        std::abort();
    }
    std::optional<QString> chooseFile(const tavilkora::FileDialogRequest&) override {
        std::abort();
    }
    std::optional<QString> inputBox(const QString&, const QString&, const QString&) override {
        std::abort();
    }
};

QString document(qsizetype bytes) {
    return tavilkora::bench::proseDocument(bytes);
}

// The editor with the live preview off and the suggestion lists loaded.
tavilkora::bench::BenchEditor<NoDialogs>& benchEditor() {
    static auto& made = tavilkora::bench::sharedEditor<tavilkora::bench::BenchEditor<NoDialogs>>();
    static const bool ready = [] {
        made.editor->window().setLivePreviewChecked(false);
        return made.editor->suggestions().words().waitUntilLoaded(60000);
    }();
    if (!ready) std::abort();
    return made;
}

// One key, and what follows it on the event loop (the list).
void key(QWidget* pane, Qt::Key k) {
    QTest::keyClick(pane, k, Qt::NoModifier);
    QCoreApplication::processEvents();
}

void typeKeys(benchmark::State& state, bool list) {
    tavilkora::Editor& editor = *benchEditor().editor;
    tavilkora::EditorSuggestions& suggestions = editor.suggestions();
    if (suggestions.showListAction->isChecked() != list) suggestions.showListAction->trigger();
    editor.setInputText(document(state.range(0)));
    // A word typed casually at the end of a line in the middle of the document.
    QPlainTextEdit* pane = editor.window().inputPane();
    QTextCursor caret(pane->document()->findBlockByNumber(pane->document()->blockCount() / 2));
    caret.movePosition(QTextCursor::EndOfBlock);
    pane->setTextCursor(caret);
    pane->setFocus();
    for (QChar c : QStringLiteral(" gujrat")) QTest::keyClicks(pane, QString(c));
    QCoreApplication::processEvents();
    for (auto _ : state) {
        key(pane, Qt::Key_I);
        key(pane, Qt::Key_Backspace);
    }
    if (suggestions.typing().listShown() != list)
        state.SkipWithError("the list did not follow the keys as it should");
}

void typeWithList(benchmark::State& state) {
    typeKeys(state, true);
}

void typeWithoutList(benchmark::State& state) {
    typeKeys(state, false);
}

constexpr std::int64_t kKB = 1000;

BENCHMARK(typeWithList)
    ->Arg(100 * kKB)
    ->Arg(5000 * kKB)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime();
BENCHMARK(typeWithoutList)
    ->Arg(100 * kKB)
    ->Arg(5000 * kKB)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime();

}  // namespace

int main(int argc, char** argv) {
    return tavilkora::bench::runEditorBenchmarks(argc, argv);
}
