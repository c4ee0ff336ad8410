// Refresh (F5) in the real editor, offscreen: the whole command as the user starts it (tag check,
// save, formatting run, the output pane and the activity bar), on 100 KB, 1 MB and 5 MB of
// romanised Gujarati prose, with the shipped table and the Gopika font from the application
// folder. "livePreview" is the run the editor makes while the user types, until its output is
// back on the user's thread; "openOutput" is only
// the output pane taking a run's text, the part of a run that is not the formatter's.
// "autosave" is the copy the editor writes a pause after the typing: the text encoded and
// written whole to a private file, on the event loop, timed as wall-clock time (it is a write).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <cstdlib>
#include <map>
#include <memory>

#include "bench/gui/bench_editor.h"
#include "dialogs/dialogs.h"
#include "shell/editor.h"
#include "shell/main_window.h"

namespace {

using tavilkora::bench::QuietDialogs;
using BenchEditor = tavilkora::bench::BenchEditor<>;

const QString& document(qsizetype bytes) {
    return tavilkora::bench::proseDocument(bytes);
}

BenchEditor& benchEditor() {
    static BenchEditor& made = tavilkora::bench::sharedEditor<BenchEditor>();
    return made;
}

void checkNoBox(benchmark::State& state, const QuietDialogs& dialogs) {
    if (dialogs.shown != 0)
        state.SkipWithError(("a box was shown: " + dialogs.lastMessage.toStdString()).c_str());
}

void refresh(benchmark::State& state) {
    BenchEditor& bench = benchEditor();
    bench.editor->setInputText(document(state.range(0)));
    bench.dialogs.shown = 0;
    for (auto _ : state) {
        bench.editor->refresh();
        QCoreApplication::processEvents();  // what the event loop does after the command
    }
    checkNoBox(state, bench.dialogs);
    state.SetBytesProcessed(state.iterations() * state.range(0));
}

void livePreview(benchmark::State& state) {
    BenchEditor& bench = benchEditor();
    bench.editor->setInputText(document(state.range(0)));
    bench.dialogs.shown = 0;
    for (auto _ : state) {
        bench.editor->previewNow();
        // The run is off the user's thread; its result comes back through the event loop.
        while (bench.editor->formatter().busy())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    checkNoBox(state, bench.dialogs);
    state.SetBytesProcessed(state.iterations() * state.range(0));
}

// The pane taking as much text as a run over the document leaves in it.
void openOutput(benchmark::State& state) {
    BenchEditor& bench = benchEditor();
    bench.editor->setInputText(document(state.range(0)));
    bench.editor->refresh();
    const QString shown = bench.editor->window().outputPane()->toPlainText();
    for (auto _ : state) {
        bench.editor->window().outputPane()->setPlainText(shown);
        bench.editor->window().outputPane()->repaint();
    }
    state.SetBytesProcessed(state.iterations() * state.range(0));
}

void autosave(benchmark::State& state) {
    BenchEditor& bench = benchEditor();
    bench.editor->setInputText(document(state.range(0)));
    bench.dialogs.shown = 0;
    for (auto _ : state) {
        bench.editor->documents().onInputChanged();  // a change to copy, as a keystroke makes
        bench.editor->documents().autosaveNow();
    }
    if (bench.editor->autosave().path().isEmpty()) state.SkipWithError("nothing was autosaved");
    checkNoBox(state, bench.dialogs);
    state.SetBytesProcessed(state.iterations() * state.range(0));
}

constexpr std::int64_t kKB = 1000;

BENCHMARK(refresh)
    ->Arg(100 * kKB)
    ->Arg(1000 * kKB)
    ->Arg(5000 * kKB)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime();
BENCHMARK(livePreview)
    ->Arg(100 * kKB)
    ->Arg(1000 * kKB)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime();
BENCHMARK(autosave)->Arg(1000 * kKB)->Arg(5000 * kKB)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(openOutput)->Arg(1000 * kKB)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

}  // namespace

int main(int argc, char** argv) {
    return tavilkora::bench::runEditorBenchmarks(argc, argv);
}
