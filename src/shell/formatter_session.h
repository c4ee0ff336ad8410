#pragma once

#include <QElapsedTimer>
#include <QString>
#include <QStringList>
#include <memory>
#include <string>

#include "base/log_sink.h"
#include "format/format_run.h"
#include "format/formatter_state.h"
#include "format/qt/qt_measure.h"
#include "script/script_tables.h"
#include "shell/unicode_output.h"

namespace tavilkora {

class Dialogs;
class InputHold;
class InputPane;
class MainWindow;
class PrinterDevice;

// The formatting runs of the editor: owns the formatter's state and the loaded script table, and
// shows a run's progress in the main window (wait indicator, activity bar, word count, output
// pane) as it goes.
class FormatterSession : private RunUi, private OutputPane, private UserMessages {
  public:
    FormatterSession(MainWindow& window, InputPane& input, Dialogs& dialogs, LogSink& log,
                     const QString& fontsDir);
    ~FormatterSession();

    // One run of `settings` for `mode`. Screen runs show their text in the output pane; printer
    // runs need `printer`. A screen run that lasts longer than progressDelay() shows its progress
    // and stops when the user presses Esc (RunStatus::Cancelled, the output as far as it got).
    RunResult run(OutputMode mode, const RunSettings& settings, PrinterDevice* printer = nullptr);

    // A screen run for the live preview: it neither moves the panes, the focus or the selection
    // nor shows a box; what it would have said goes into `notes`, once each. It gives way to the
    // user: a key or click stops it (RunStatus::Cancelled) and the output pane keeps what it
    // showed; the key is then handled as usual.
    RunResult runLive(const RunSettings& settings, QStringList& notes);

    // How long a screen run goes before it shows its progress and listens for Esc; tests shorten
    // it. While it listens, the user's other input waits for the run (see InputHold).
    int progressDelay() const { return progressDelayMs_; }
    void setProgressDelay(int milliseconds) { progressDelayMs_ = milliseconds; }
    // How often the activity bar is repainted and a long run looks at the user's input.
    static constexpr int kPollIntervalMs = 50;

    // The output pane's line (0-based) that holds the start of input line `line` (0-based), as
    // the last screen run laid it out; -1 when that run did not reach it.
    int outputLineOfInputLine(int line) const;

    // Whether the output pane's line `line` (0-based) ends only because the next word did not
    // fit, or is a blank line of the margins between pages, as the last screen run laid it out.
    bool outputLineWrapped(int line) const;

    // One Unicode run (UnicodeText or UnicodeHtml) of `settings` into `bytes`, read back through
    // the decoder of the selected script. `bytes` holds what the run wrote, complete only when
    // the run completed. Nothing is told: the caller reports the result.
    RunResult runUnicode(OutputMode mode, const RunSettings& settings, std::string& bytes);

    // A printer run of `settings` into a PDF in `bytes`, laid out as "&Print" lays it out, whose
    // words carry their Unicode text when the font has Unicode data. `unknownCodes` gets the
    // codes the data does not know. Nothing is told: the caller reports the result.
    RunResult runPdf(const RunSettings& settings, std::string& bytes,
                     std::vector<std::pair<unsigned char, std::int64_t>>& unknownCodes);

    // True while a run is under way (a box it shows runs the event loop).
    bool busy() const { return runsUnderWay_ > 0; }

    // The decoders of the fonts, from the application's fonts folder.
    UnicodeDecoders& decoders() { return decoders_; }

    // The font and script of the codes in the output pane: those of the screen run that wrote
    // them (the selector may have moved on since). Empty before the first screen run.
    const std::string& outputPaneFont() const { return paneFont_; }
    std::optional<Script> outputPaneScript() const { return paneScript_; }

    // Tells the user why a run failed to start or to write its output. A complete run, or one
    // that stopped at an incomplete tag (the run has said so itself), needs no word.
    void reportError(const RunResult& result);

    // Refresh's check of the first tag of the input text; selects the tag it looked at.
    TagCheckResult checkTag(const QString& inputText);

    // While set, a run's messages about letters the table cannot write go here instead of a box
    // each, for the editor to name them all in one.
    QStringList* heldLetterMessages = nullptr;

    FormatterState& state() { return state_; }
    const FormatterState& state() const { return state_; }
    ScriptTables& tables() { return tables_; }

  private:
    // RunUi.
    void setWaitVisible(bool visible) override;
    void setWordCountText(std::string_view text) override;
    std::string activityBarText() const override;
    void setActivityBarText(std::string_view text) override;
    void setInputPaneVisible(bool visible) override;
    void setOutputPaneVisible(bool visible) override;
    void focusInputPane() override;
    void selectInput(std::int64_t start, std::int64_t length) override;
    void setOutputPaneSize(double widthTwips, double heightTwips) override;
    void setOutputPaneFont(std::string_view fontName, int pointSize) override;
    void showTitledMessage(std::string_view text, std::string_view title) override;
    bool keepGoing(std::size_t bytesRead, std::size_t bytesTotal) override;
    // OutputPane.
    void setText(std::string_view text) override;
    void setLatinRuns(const std::vector<TextRange>& runs, std::string_view latinFont) override;
    void setSourceLineStarts(const std::vector<std::size_t>& starts) override;
    void setWrappedLines(const std::vector<std::size_t>& lines) override;
    // UserMessages.
    void showMessage(std::string_view text) override;

    void showPaneText(std::string_view text);
    void showLatinRuns(const std::vector<TextRange>& runs, std::string_view latinFont);
    void keepSourceLineStarts(const std::vector<std::size_t>& starts);
    // Puts the run's activity bar text on the screen.
    void showActivityBar();

    MainWindow& window_;
    InputPane& input_;
    Dialogs& dialogs_;
    LogSink& log_;
    FormatterState state_;
    ScriptTables tables_;
    QtMeasureSurface measure_;
    QString fontsDir_;
    UnicodeDecoders decoders_;
    std::string paneText_;  // the pane's text as the run gave it, to place its Latin runs
    std::vector<int> sourceLineOutputLines_;  // output line of each source line
    std::vector<std::size_t> wrappedLines_;   // the pane's lines a copy as paragraphs joins on
    std::string paneFont_;
    std::optional<Script> paneScript_;
    // Set during a live preview run: the notes it collects instead of showing them.
    QStringList* liveNotes_ = nullptr;
    int runsUnderWay_ = 0;

    // The pane as a live preview left it, shown only if the preview went through.
    struct HeldPane {
        std::string text;
        std::vector<TextRange> latinRuns;
        std::string latinFont;
        std::vector<std::size_t> lineStarts;
        std::vector<std::size_t> wrappedLines;
        bool set = false;
    };
    HeldPane heldPane_;

    // A screen run's clock, its activity bar and its hold on the user's input.
    QElapsedTimer runClock_;
    std::string barText_;
    qint64 nextBarMs_ = 0;
    qint64 nextPollMs_ = 0;
    bool showingProgress_ = false;
    std::unique_ptr<InputHold> inputHold_;
    int progressDelayMs_ = 500;
};

// A message the formatter wrote as bytes: file names in it are the file system's (UTF-8), the
// rest one byte per character of the document's set.
QString messageText(std::string_view bytes);

}  // namespace tavilkora
