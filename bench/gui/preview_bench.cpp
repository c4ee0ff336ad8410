// The live preview as the user meets it, in the real editor, offscreen: one key typed at the end
// of a document of romanised Gujarati prose (100 KB, 1 MB, 5 MB), timed until the output pane
// shows the text with that key. "keyToOutput" is that wall-clock time and the process's CPU per
// keystroke (every thread); "keyDelivery" is how long the key itself takes on the user's thread
// (typing waits for it), measured the same way but not waiting for the output. The counter
// "userThreadCpuMs" is the CPU the user's thread spent per keystroke until the output showed.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEventLoop>
#include <QFile>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>
#include <cstdlib>
#include <ctime>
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
    static const bool exposed = QTest::qWaitForWindowExposed(&made.editor->window());
    if (!exposed) std::abort();
    return made;
}

QPlainTextEdit* inputPane(BenchEditor& bench) {
    return bench.editor->window().findChild<QPlainTextEdit*>(QStringLiteral("inputEdit"));
}
QPlainTextEdit* outputPane(BenchEditor& bench) {
    return bench.editor->window().findChild<QPlainTextEdit*>(QStringLiteral("outputEdit"));
}

// The document loaded, its output shown, the caret at its end.
void prepare(BenchEditor& bench, qsizetype bytes) {
    bench.editor->setInputText(document(bytes));
    bench.editor->refresh();
    QPlainTextEdit* input = inputPane(bench);
    input->setFocus();
    input->moveCursor(QTextCursor::End);
    QTest::qWait(1000);  // any preview the text started is over
    bench.dialogs.shown = 0;
}

// Waits, idle, until the output pane changes after a key; false after 30 s.
bool waitForOutput(BenchEditor& bench, int revisionBefore) {
    QTextDocument* shown = outputPane(bench)->document();
    if (shown->revision() != revisionBefore) return true;
    QEventLoop loop;
    QTimer timeout;
    timeout.setSingleShot(true);
    QObject::connect(&timeout, &QTimer::timeout, &loop, &QEventLoop::quit);
    QObject::connect(shown, &QTextDocument::contentsChanged, &loop, [&] {
        if (shown->revision() != revisionBefore) loop.quit();
    });
    timeout.start(30000);
    loop.exec();
    return shown->revision() != revisionBefore;
}

// CPU time of the calling thread, in milliseconds.
double threadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// Alternately a letter and a blank, so the output changes with every key.
char keyFor(std::int64_t n) {
    return n % 2 == 0 ? 'k' : ' ';
}

void keyToOutput(benchmark::State& state) {
    BenchEditor& bench = benchEditor();
    prepare(bench, state.range(0));
    QPlainTextEdit* input = inputPane(bench);
    std::int64_t n = 0;
    double userCpu = 0;
    for (auto _ : state) {
        const int before = outputPane(bench)->document()->revision();
        const double cpuBefore = threadCpuMs();
        QTest::keyClick(input, keyFor(n++));
        if (!waitForOutput(bench, before)) {
            state.SkipWithError("the output did not follow the key");
            break;
        }
        userCpu += threadCpuMs() - cpuBefore;
        state.PauseTiming();
        QTest::qWait(50);  // the pane's own repaint after the change
        state.ResumeTiming();
    }
    state.counters["userThreadCpuMs"] =
        benchmark::Counter(userCpu, benchmark::Counter::kAvgIterations);
    if (bench.dialogs.shown != 0) state.SkipWithError("a box was shown");
}

void keyDelivery(benchmark::State& state) {
    BenchEditor& bench = benchEditor();
    prepare(bench, state.range(0));
    QPlainTextEdit* input = inputPane(bench);
    std::int64_t n = 0;
    for (auto _ : state) {
        QTest::keyClick(input, keyFor(n++));
        QCoreApplication::processEvents();
        state.PauseTiming();
        // The preview of the key runs (and is waited for) outside the timing.
        const int before = outputPane(bench)->document()->revision();
        if (!waitForOutput(bench, before)) {
            state.SkipWithError("the output did not follow the key");
            break;
        }
        state.ResumeTiming();
    }
}

constexpr std::int64_t kKB = 1000;

BENCHMARK(keyToOutput)
    ->Arg(100 * kKB)
    ->Arg(1000 * kKB)
    ->Arg(5000 * kKB)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20)
    ->UseRealTime()
    ->MeasureProcessCPUTime();
BENCHMARK(keyDelivery)
    ->Arg(100 * kKB)
    ->Arg(1000 * kKB)
    ->Arg(5000 * kKB)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20)
    ->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    return tavilkora::bench::runEditorBenchmarks(argc, argv);
}
