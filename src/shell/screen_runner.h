#pragma once

#include <QObject>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include "format/format_run.h"
#include "format/formatter_state.h"
#include "script/script_tables.h"

namespace tavilkora {

// Screen runs off the user's thread, one at a time, on a thread of their own with a measuring
// surface of its own and the table the user's thread's runs share: Refresh and the live preview. A
// run works on the copy of the text its settings hold; its result comes back on the user's thread
// through the event loop. A newer job replaces one still waiting, and stops a running one that
// gives way to newer ones (whose result would be stale by then).
class ScreenRunner : public QObject {
  public:
    struct Job {
        RunSettings settings;
        // The script the runs before named: a table whose description names none writes it.
        std::optional<Script> script;
        // The text's state the job was made from; handed back with its result.
        std::uint64_t generation = 0;
        // A live preview gives way to a newer job; a Refresh runs to its end or its Esc.
        bool givesWay = true;
        // Asked on the run's thread after each source line, with RunProgress's values: false
        // stops the run. Null asks nothing.
        RunProgress progress;
        // Offered the result on the run's thread as soon as it is made: true when it took it,
        // and then `done` is not called. Null takes nothing.
        std::function<bool(RunResult&)> takeResult;
    };
    // Called on the user's thread with the result and the job's generation.
    using Done = std::function<void(RunResult result, std::uint64_t generation)>;

    // `table` is shared with the runs on the user's thread; it outlives the runner.
    explicit ScreenRunner(SharedTable& table);
    // A runner whose table is its own.
    ScreenRunner();
    ~ScreenRunner() override;
    ScreenRunner(const ScreenRunner&) = delete;
    ScreenRunner& operator=(const ScreenRunner&) = delete;

    void submit(Job job, Done done);

    // True while a job waits or runs, or its result has not been handed back yet.
    bool busy() const { return pending_ > 0; }

    // True once the runner is being taken down: a run's progress stops waiting for anything.
    bool quitting() const { return quit_.load(); }

  private:
    void work();

    struct Entry {
        Job job;
        Done done;
    };

    std::mutex mutex_;
    std::condition_variable wake_;
    std::optional<Entry> waiting_;  // guarded by mutex_
    std::atomic<bool> quit_{false};
    std::atomic<bool> stopRunning_{false};  // the running job is to give way
    bool runningGivesWay_ = false;          // guarded by mutex_
    std::atomic<int> pending_{0};
    // The thread's own: the table it has taken and the script it named.
    FormatterState state_;
    std::unique_ptr<SharedTable> ownTable_;  // when it shares with no one
    SharedTable& table_;
    std::thread thread_;  // last: started once everything above exists
};

}  // namespace tavilkora
