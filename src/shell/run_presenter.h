#pragma once

#include <QElapsedTimer>
#include <QString>
#include <QStringList>
#include <optional>
#include <string>
#include <vector>

#include "format/format_run.h"
#include "format/qt/qt_measure.h"

namespace tavilkora {

class Dialogs;
class InputPane;
class MainWindow;

// The activity bar's text after one step of its "|": to the right until it stands tenth, then
// back to the first place, and so on. `direction` is kept from step to step (1 right, -1 left).
std::string nextActivityBar(std::string bar, int& direction);

// The word-count box's text for a count: the sign position of a non-negative number, then it.
QString wordCountText(std::int64_t count);

// Shows formatting runs in the main window, on the user's thread: the run hands back a result
// and this puts it into the panes, the indicators and the status bar, or into boxes. The run
// itself never touches the window.
class RunPresenter {
  public:
    RunPresenter(MainWindow& window, InputPane& input, Dialogs& dialogs);

    // A run the user waits for starts: the wait indicator and an empty word count.
    void runStarting();
    // It read `bytesRead` of `bytesTotal`: the activity bar moves, painted at most every
    // kPaintIntervalMs; with `showPercent`, the status bar shows how far it got.
    void runProgress(std::size_t bytesRead, std::size_t bytesTotal, bool showPercent);
    // It is over: the indicators as the result leaves them (the word count of a complete run).
    void runEnded(const RunResult& result);

    // A screen run's text in the output pane, in the font and the page width it was laid out
    // for, with its Latin runs and where each source line begins.
    void showScreenText(const RunResult& result);
    // The output pane's width for the page of a run that got past its set-up.
    void showPageWidth(const RunResult& result);
    // The panes as a run the user started leaves them: after an incomplete tag the input pane
    // shows, with the tag selected and the focus; after a complete screen run the output does.
    void showPanes(const RunResult& result, OutputMode mode);
    // Each of the run's notes in a box, in order.
    void tellNotes(const RunResult& result);
    // Why a run failed to start or to write its output, in a box; nothing for a run that went
    // through, stopped at a tag (its note says so) or was stopped by the user.
    void reportError(const RunResult& result);

    // What the live preview says in the status bar instead of boxes: each note once, and the
    // error of a run that could not go through.
    static QStringList noteTexts(const RunResult& result);

    // The output pane's line (0-based) that holds the start of input line `line` (0-based), as
    // the last screen text shown laid it out; -1 when it did not reach it.
    int outputLineOfInputLine(int line) const;

    // Whether the output pane's line `line` (0-based) ends only because the next word did not
    // fit, or is a blank line of the margins between pages, as the last screen text laid it out.
    bool outputLineWrapped(int line) const;

    // While set, the run's notes about letters the table cannot write go here instead of a box
    // each, for the editor to name them all in one.
    QStringList* heldLetterMessages = nullptr;

    // The font and script of the codes in the output pane: those of the run that wrote them.
    const std::string& paneFont() const { return paneFont_; }
    std::optional<Script> paneScript() const { return paneScript_; }

    static constexpr int kPaintIntervalMs = 50;

  private:
    // Puts `screen` into the pane: only the lines that differ from what it shows, when the
    // pane still holds the text shown last in the same font; the whole text otherwise.
    void replacePaneText(const ScreenText& screen, bool sameFont);
    void showLatinRuns(const ScreenText& screen, std::size_t from);
    void keepSourceLineStarts(const ScreenText& screen);
    void paintActivityBar();

    MainWindow& window_;
    InputPane& input_;
    Dialogs& dialogs_;
    QtMeasureSurface paneMeasure_;  // gives the pane exactly the font a run measured with
    std::vector<int> sourceLineOutputLines_;
    ScreenText shown_;                // the screen text the pane holds
    std::optional<QFont> shownFont_;  // the font it is drawn in
    int shownRevision_ = -1;          // the pane document's revision once it was put there
    std::string paneFont_;
    std::optional<Script> paneScript_;
    std::string bar_;
    int barDirection_ = 0;
    QElapsedTimer barClock_;
    bool showingPercent_ = false;
};

// A message the formatter wrote as bytes: file names in it are the file system's (UTF-8), the
// rest one byte per character of the document's set.
QString messageText(std::string_view bytes);

}  // namespace tavilkora
