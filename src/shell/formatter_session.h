#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "base/log_sink.h"
#include "format/format_run.h"
#include "format/formatter_state.h"
#include "format/qt/qt_measure.h"
#include "script/script_tables.h"
#include "shell/run_presenter.h"
#include "shell/screen_runner.h"
#include "shell/unicode_output.h"

namespace tavilkora {

class Dialogs;
class InputPane;
class MainWindow;
class PrinterDevice;

// What the editor remembers of its runs for the document: the settings the last run was given
// (a save writes them) and the font and script of the table it used. Empty before the first run.
struct RunRecord {
    std::string fontName;
    int fontSize = 0;
    std::optional<Script> script;
    bool rightJustify = false;
    PageParams pageParams;
};

// The formatting runs of the editor. Refresh and the live preview run off the user's thread
// (ScreenRunner); print and the exports run on it, with a table of their own. The runs return
// results, which the presenter shows.
class FormatterSession {
  public:
    FormatterSession(MainWindow& window, InputPane& input, Dialogs& dialogs, LogSink& log,
                     const QString& fontsDir);
    ~FormatterSession();

    // Refresh's run of `settings`: it runs off the user's thread while the user's thread waits
    // for it, still handling input. Once it has gone on for progressDelay() it shows its progress,
    // and Esc stops it (RunStatus::Cancelled, the output as far as it got). Shown as Refresh
    // shows it: the panes, the indicators and the notes in boxes.
    RunResult refresh(const RunSettings& settings);

    // A live preview of `settings`, made from the text as it was at `generation`: queued off the
    // user's thread, replacing a preview still waiting and stopping one under way. `done` gets
    // the result on the user's thread; nothing is shown or kept by the session itself (a stale
    // result must not overwrite what the document has set since: the caller keep()s a current
    // one).
    void preview(const RunSettings& settings, std::uint64_t generation,
                 std::function<void(RunResult, std::uint64_t)> done);

    // One run on the user's thread for a target that is not the screen ("&Print" with `printer`,
    // "Write HTM"), shown as those commands show it: the notes in boxes.
    RunResult run(OutputMode mode, const RunSettings& settings, PrinterDevice* printer = nullptr);

    // How long Refresh goes before it shows its progress and listens for Esc; tests shorten it.
    int progressDelay() const { return progressDelayMs_; }
    void setProgressDelay(int milliseconds) { progressDelayMs_ = milliseconds; }

    // The output pane's line (0-based) that holds the start of input line `line` (0-based), as
    // the screen text shown last laid it out; -1 when that run did not reach it.
    int outputLineOfInputLine(int line) const { return presenter_.outputLineOfInputLine(line); }

    // One Unicode run (UnicodeText or UnicodeHtml) of `settings` into `bytes`, read back through
    // the decoder of the selected script. `bytes` holds what the run wrote, complete only when
    // the run completed. Only its notes are told: the caller reports the result.
    RunResult runUnicode(OutputMode mode, const RunSettings& settings, std::string& bytes);

    // A printer run of `settings` into a PDF in `bytes`, laid out as "&Print" lays it out, whose
    // words carry their Unicode text when the font has Unicode data. `unknownCodes` gets the
    // codes the data does not know. Only its notes are told: the caller reports the result.
    RunResult runPdf(const RunSettings& settings, std::string& bytes,
                     std::vector<std::pair<unsigned char, std::int64_t>>& unknownCodes);

    // True while a run is under way or a screen run's result is still to come.
    bool busy() const { return runsUnderWay_ > 0 || screenRuns_->busy(); }
    // True while Refresh waits for its run.
    bool refreshing() const { return refreshing_; }
    // True while a run on the user's thread is under way (a box it shows runs the event loop).
    bool runsOnUsersThread() const { return runsUnderWay_ > 0; }

    // The decoders of the fonts, from the application's fonts folder.
    UnicodeDecoders& decoders() { return decoders_; }

    // The font and script of the codes in the output pane: those of the screen run that wrote
    // them (the selector may have moved on since). Empty before the first screen run.
    const std::string& outputPaneFont() const { return presenter_.paneFont(); }
    std::optional<Script> outputPaneScript() const { return presenter_.paneScript(); }

    // Tells the user why a run failed to start or to write its output.
    void reportError(const RunResult& result) { presenter_.reportError(result); }

    // Refresh's check of the first tag of the input text; selects the tag it looked at.
    TagCheckResult checkTag(const QString& inputText);

    // What the runs left for the document; the page layout of the last run.
    RunRecord& state() { return record_; }
    const RunRecord& state() const { return record_; }
    const PageLayout& lastLayout() const { return lastLayout_; }
    // Notes what a run was given and laid out, whichever thread it ran on.
    void keep(const RunResult& result);
    // Notes only the page layout a run laid out (a live preview's), for what reads the pane.
    void keepLayout(const RunResult& result) {
        if (!result.layout.fontName.empty()) lastLayout_ = result.layout;
    }

    RunPresenter& presenter() { return presenter_; }
    // Whether the output pane's line `line` (0-based) ends only because the next word did not
    // fit, or is a blank line of the margins between pages, as the last screen run laid it out.
    bool outputLineWrapped(int line) const { return presenter_.outputLineWrapped(line); }
    // The table of the latest run's font as the runs loaded it (the one the start loaded before
    // any run), valid until the next call.
    const ScriptTables& tables();
    // Where the start loads the default table.
    ScriptTables& startupTable() { return tables_; }

  private:
    // The services of a run on the user's thread, its script carried over from the last run.
    RunServices servicesFor(MeasureSurface& measure);

    InputPane& input_;
    LogSink& log_;
    RunPresenter presenter_;
    FormatterState state_;  // the user's thread's own, of the table it took
    ScriptTables tables_;   // loaded at the start
    // Loaded once per change of font, by the first run to need it on either thread.
    SharedTable sharedTable_;
    std::shared_ptr<const ScriptTables> latestTable_;  // what tables() gave last
    QtMeasureSurface measure_;
    QString fontsDir_;
    UnicodeDecoders decoders_;
    RunRecord record_;
    PageLayout lastLayout_;
    int runsUnderWay_ = 0;
    bool refreshing_ = false;
    int progressDelayMs_ = 500;
    std::unique_ptr<ScreenRunner> screenRuns_;  // last: its results reach the members above
};

}  // namespace tavilkora
