/*
 * Runs one formatting job at a time on a worker thread and hands results back through the event
 * loop of the runner's thread. submit() fills a single waiting slot and wakes work(), which
 * empties it, formats, and queues the job's callback. The mutex guards the slot, while the atomic
 * stop flag reaches a run through its progress callback.
 */
#include "shell/screen_runner.h"

#include <QMetaObject>

#include "format/qt/qt_measure.h"

namespace tavilkora {

ScreenRunner::ScreenRunner(SharedTable& table) : table_(table), thread_([this] { work(); }) {}

ScreenRunner::ScreenRunner()
    : ownTable_(std::make_unique<SharedTable>()), table_(*ownTable_), thread_([this] { work(); }) {}

// Setting the flags under the mutex keeps the worker from missing the wake between its check and
// its sleep. The waiting job's callback is dropped uncalled.
ScreenRunner::~ScreenRunner() {
    {
        const std::lock_guard lock(mutex_);
        quit_ = true;
        stopRunning_ = true;
        waiting_.reset();
    }
    wake_.notify_all();
    thread_.join();
}

void ScreenRunner::submit(Job job, Done done) {
    // Counted before the worker can see the job, so busy() holds from here until the hand-back.
    ++pending_;
    {
        const std::lock_guard lock(mutex_);
        // A job still waiting never ran: its result is handed back as stopped at once.
        if (waiting_) {
            Entry replaced = std::move(*waiting_);
            waiting_.reset();
            // Queued, so a replaced job's callback never runs inside submit() or under the mutex.
            QMetaObject::invokeMethod(
                this,
                [this, done = std::move(replaced.done), generation = replaced.job.generation] {
                    --pending_;
                    RunResult stopped;
                    stopped.status = RunStatus::Cancelled;
                    done(std::move(stopped), generation);
                },
                Qt::QueuedConnection);
        }
        waiting_.emplace(Entry{std::move(job), std::move(done)});
        if (runningGivesWay_) stopRunning_ = true;
    }
    wake_.notify_all();
}

void ScreenRunner::work() {
    // Made on this thread: it measures here only.
    QtMeasureSurface measure;
    for (;;) {
        Entry entry;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return quit_ || waiting_.has_value(); });
            if (quit_) return;
            entry = std::move(*waiting_);
            waiting_.reset();
            runningGivesWay_ = entry.job.givesWay;
            // Cleared under the lock that takes the job: a stop meant for the previous run cannot
            // end this one, and a later submit() still can.
            stopRunning_ = false;
        }
        if (entry.job.script) state_.script = entry.job.script;
        RunServices services{table_, measure};
        services.progress = [this, &entry](std::size_t read, std::size_t total) {
            if (stopRunning_) return false;
            return !entry.job.progress || entry.job.progress(read, total);
        };
        auto result = std::make_shared<RunResult>(
            formatDocument(state_, OutputMode::Screen, entry.job.settings, services));
        {
            const std::lock_guard lock(mutex_);
            runningGivesWay_ = false;
        }
        if (entry.job.takeResult && entry.job.takeResult(*result)) {
            --pending_;
            continue;
        }
        QMetaObject::invokeMethod(
            this,
            [this, result, done = std::move(entry.done), generation = entry.job.generation] {
                // Lowered before the callback, which therefore sees busy() false when no other job
                // is pending.
                --pending_;
                done(std::move(*result), generation);
            },
            Qt::QueuedConnection);
    }
}

}  // namespace tavilkora
