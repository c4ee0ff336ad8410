#include "shell/formatter_session.h"

#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QKeyEvent>
#include <QMetaObject>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <utility>

#include "base/qt/cp1252.h"
#include "format/pdf/pdf_job.h"
#include "shell/input_pane.h"

namespace tavilkora {

namespace {

// Counts a run as under way for as long as it lives.
class RunUnderWay {
  public:
    // A count rather than a flag, because a box shown by a run has its own event loop, from which
    // a second run can start. The destructor takes the count back even when the run is left by an
    // exception.
    explicit RunUnderWay(int& count) : count_(count) { ++count_; }
    ~RunUnderWay() { --count_; }
    RunUnderWay(const RunUnderWay&) = delete;
    RunUnderWay& operator=(const RunUnderWay&) = delete;

  private:
    int& count_;
};

// While Refresh waits for its run, Esc anywhere in the application asks the run to stop; every
// other key and click goes where it was going, at once.
class EscapeWatch : public QObject {
  public:
    explicit EscapeWatch(std::atomic<bool>& asked) : asked_(asked) {
        QCoreApplication::instance()->installEventFilter(this);
    }
    ~EscapeWatch() override { QCoreApplication::instance()->removeEventFilter(this); }
    EscapeWatch(const EscapeWatch&) = delete;
    EscapeWatch& operator=(const EscapeWatch&) = delete;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress &&
            static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
            asked_ = true;
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    std::atomic<bool>& asked_;
};

// One question from the run's thread to the user's: answered once the user's thread has handled
// everything that was waiting before it (an Esc typed a moment ago among it).
struct ProgressAnswer {
    std::mutex mutex;
    std::condition_variable answered;
    bool done = false;
};

}  // namespace

FormatterSession::FormatterSession(MainWindow& window, InputPane& input, Dialogs& dialogs,
                                   LogSink& log, const QString& fontsDir)
    : input_(input),
      log_(log),
      presenter_(window, input, dialogs),
      fontsDir_(fontsDir),
      decoders_(fontsDir),
      screenRuns_(std::make_unique<ScreenRunner>(sharedTable_)) {}

// Defined here, where InputHold is a complete type: the unique_ptr member cannot delete a type
// that is only declared, as it is in the header.
FormatterSession::~FormatterSession() = default;

void FormatterSession::keep(const RunResult& result) {
    // A run that could not read its table, or never ran, laid out nothing.
    if (result.layout.fontName.empty()) return;
    const PageLayout& layout = result.layout;
    record_.fontName = layout.fontName;
    record_.fontSize = layout.fontSize;
    record_.script = layout.script;
    record_.rightJustify = layout.rightJustify;
    record_.pageParams = layout.pageParams;
    lastLayout_ = layout;
}

RunServices FormatterSession::servicesFor(MeasureSurface& measure) {
    if (record_.script) state_.script = record_.script;
    RunServices services{sharedTable_, measure};
    services.log = &log_;
    return services;
}

const ScriptTables& FormatterSession::tables() {
    latestTable_ = sharedTable_.latest();
    return latestTable_ ? *latestTable_ : tables_;
}

RunResult FormatterSession::refresh(const RunSettings& settings) {
    const RunUnderWay underWay(runsUnderWay_);
    refreshing_ = true;
    presenter_.runStarting();

    auto escape = std::make_shared<std::atomic<bool>>(false);
    const EscapeWatch watch(*escape);
    ScreenRunner* runner = screenRuns_.get();
    const auto start = std::chrono::steady_clock::now();
    const auto delay = std::chrono::milliseconds(progressDelayMs_);
    auto nextAsk = start;

    ScreenRunner::Job job;
    job.settings = settings;
    job.script = record_.script;
    job.givesWay = false;
    // On the run's thread. The activity bar hears from the run every kPaintIntervalMs; once the
    // run has gone on for the delay, the run waits for each answer, so that an Esc the user's
    // thread has not handled yet still stops it.
    job.progress = [this, escape, runner, start, delay, nextAsk](std::size_t read,
                                                                 std::size_t total) mutable {
        const auto now = std::chrono::steady_clock::now();
        if (now < nextAsk) return !*escape;
        nextAsk = now + std::chrono::milliseconds(RunPresenter::kPaintIntervalMs);
        const bool listening = now - start >= delay;
        // Before the delay the user's thread is not listening: nothing to tell it.
        if (!listening) return true;
        auto answer = std::make_shared<ProgressAnswer>();
        QMetaObject::invokeMethod(
            runner,
            [this, answer, read, total] {
                presenter_.runProgress(read, total, true);
                const std::lock_guard lock(answer->mutex);
                answer->done = true;
                answer->answered.notify_all();
            },
            Qt::QueuedConnection);
        std::unique_lock lock(answer->mutex);
        // Looked at again now and then: a runner being taken down answers nothing.
        while (!answer->answered.wait_for(lock, std::chrono::milliseconds(50),
                                          [&] { return answer->done; }))
            if (runner->quitting()) return false;
        return !*escape;
    };

    // A run quicker than the delay is waited for without the event loop, as if it ran here;
    // a longer one lets the loop run, so that the window repaints, takes keys and hears Esc.
    struct Handover {
        std::mutex mutex;
        std::condition_variable ready;
        std::optional<RunResult> result;
        bool waitingInLoop = false;
    };
    auto handover = std::make_shared<Handover>();
    job.takeResult = [handover](RunResult& made) {
        const std::lock_guard lock(handover->mutex);
        if (handover->waitingInLoop) return false;
        handover->result = std::move(made);
        handover->ready.notify_all();
        return true;
    };
    std::optional<RunResult> result;
    QEventLoop loop;
    screenRuns_->submit(std::move(job), [&result, &loop](RunResult r, std::uint64_t) {
        result = std::move(r);
        loop.quit();
    });
    {
        std::unique_lock lock(handover->mutex);
        handover->ready.wait_for(lock, delay, [&] { return handover->result.has_value(); });
        if (handover->result)
            result = std::move(handover->result);
        else
            handover->waitingInLoop = true;
    }
    if (!result) loop.exec();
    // The application ends every loop when it quits: the run stops, and its result is awaited.
    if (!result) {
        *escape = true;
        while (!result) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    refreshing_ = false;

    presenter_.runEnded(*result);
    keep(*result);
    presenter_.showScreenText(*result);
    presenter_.showPanes(*result, OutputMode::Screen);
    presenter_.tellNotes(*result);
    return std::move(*result);
}

void FormatterSession::preview(const RunSettings& settings, std::uint64_t generation,
                               std::function<void(RunResult, std::uint64_t)> done) {
    ScreenRunner::Job job;
    job.settings = settings;
    job.script = record_.script;
    job.generation = generation;
    job.givesWay = true;
    screenRuns_->submit(std::move(job), std::move(done));
}

RunResult FormatterSession::run(OutputMode mode, const RunSettings& settings,
                                PrinterDevice* printer) {
    const RunUnderWay underWay(runsUnderWay_);
    presenter_.runStarting();
    RunServices services = servicesFor(measure_);
    services.printer = printer;
    RunResult result = formatDocument(state_, mode, settings, services);
    presenter_.runEnded(result);
    keep(result);
    if (mode == OutputMode::Screen)
        presenter_.showScreenText(result);
    else
        presenter_.showPageWidth(result);
    presenter_.showPanes(result, mode);
    presenter_.tellNotes(result);
    return result;
}

RunResult FormatterSession::runUnicode(OutputMode mode, const RunSettings& settings,
                                       std::string& bytes) {
    const RunUnderWay underWay(runsUnderWay_);
    bytes.clear();
    presenter_.runStarting();
    MemoryOutput output;
    RunServices services = servicesFor(measure_);
    services.htmlOutput = &output;
    // Without a decoder the run refuses, naming the font.
    services.decoder = decoders_.decoderFor(settings.script, record_.script);
    RunResult result = formatDocument(state_, mode, settings, services);
    bytes = output.takeBytes();
    presenter_.runEnded(result);
    keep(result);
    presenter_.showPageWidth(result);
    presenter_.showPanes(result, mode);
    presenter_.tellNotes(result);
    return result;
}

RunResult FormatterSession::runPdf(
    const RunSettings& settings, std::string& bytes,
    std::vector<std::pair<unsigned char, std::int64_t>>& unknownCodes) {
    const RunUnderWay underWay(runsUnderWay_);
    bytes.clear();
    presenter_.runStarting();
    const GlyphDecoder* decoder = decoders_.decoderFor(settings.script, record_.script);
    PdfJob job(
        [&bytes](std::string_view chunk) {
            bytes.append(chunk);
            return true;
        },
        settings.page.width, settings.page.height, fontsInFolders({fontsDir_.toStdString()}),
        settings.script.font, decoder);
    // Measured with the faces the PDF is drawn with, so that each word lands where the layout
    // counted it.
    RunServices services = servicesFor(job.measure());
    services.printer = &job.device();
    RunResult result = formatDocument(state_, OutputMode::Printer, settings, services);
    unknownCodes = job.unknownCodes().list();
    presenter_.runEnded(result);
    keep(result);
    presenter_.showPageWidth(result);
    presenter_.showPanes(result, OutputMode::Printer);
    presenter_.tellNotes(result);
    return result;
}

TagCheckResult FormatterSession::checkTag(const QString& inputText) {
    const QByteArray bytes = toCp1252(inputText);
    const TagCheck check = checkFirstTag(std::string_view(bytes.constData(), bytes.size()));
    if (check.selects)
        input_.setSelection(static_cast<qsizetype>(check.selection.start),
                            static_cast<qsizetype>(check.selection.length));
    return check.result;
}

}  // namespace tavilkora
