#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tavilkora {

// The main window as a formatting run touches it. The editor implements these with its widgets;
// every hook does nothing by default, so the converter and tests override only what they need.
// A hook that changes something visible repaints it at once: a run never yields to the event loop.
class RunUi {
  public:
    virtual ~RunUi() = default;

    // Shows or hides the red "  Wait" indicator.
    virtual void setWaitVisible(bool /*visible*/) {}

    // Sets the text of the word-count box (" " at the start of a run, " 57" at its end).
    virtual void setWordCountText(std::string_view /*text*/) {}

    // The text of the activity bar, which the run reads before each step of its "|".
    virtual std::string activityBarText() const { return {}; }

    // Sets the text of the activity bar.
    virtual void setActivityBarText(std::string_view /*text*/) {}

    // Shows or hides the input pane.
    virtual void setInputPaneVisible(bool /*visible*/) {}

    // Shows or hides the output pane.
    virtual void setOutputPaneVisible(bool /*visible*/) {}

    // Gives the keyboard focus to the input pane.
    virtual void focusInputPane() {}

    // Selects text in the input pane: `start` is a 0-based character offset, both values already
    // lie within the input text.
    virtual void selectInput(std::int64_t /*start*/, std::int64_t /*length*/) {}

    // Sets the size of the output pane, in twips.
    virtual void setOutputPaneSize(double /*widthTwips*/, double /*heightTwips*/) {}

    // Gives the output pane the display font.
    virtual void setOutputPaneFont(std::string_view /*fontName*/, int /*pointSize*/) {}

    // A message box with a title of its own and an OK button ("HTM File" after an export).
    virtual void showTitledMessage(std::string_view /*text*/, std::string_view /*title*/) {}

    // Asked after each source line, with how much of the input the run has read: false stops
    // the run there (RunStatus::Cancelled). Where a long run shows its progress and hears the
    // user ask it to stop.
    virtual bool keepGoing(std::size_t /*bytesRead*/, std::size_t /*bytesTotal*/) { return true; }
};

// The output pane's text as a screen run produces it. The run keeps the text itself and hands
// over the whole of it wherever the pane must show it (after each of the first 19 source lines,
// at the end, and when the run stops early). Bytes are 8-bit glyph codes, one per character, with
// CR LF line ends: QString::fromLatin1 turns them into the pane's text.
// A stretch of text: its first byte and its length.
struct TextRange {
    std::size_t start = 0;
    std::size_t length = 0;
    bool operator==(const TextRange&) const = default;
};

class OutputPane {
  public:
    virtual ~OutputPane() = default;

    // Replaces the text of the output pane and repaints it.
    virtual void setText(std::string_view text) = 0;

    // Text that passed through unconverted, to be drawn in `latinFont`: ranges of the text last
    // set, each start and length in bytes, in order. Called after every setText().
    virtual void setLatinRuns(const std::vector<TextRange>& runs, std::string_view latinFont) {
        (void)runs;
        (void)latinFont;
    }

    // Where each source line's text begins in the text last set: entry n is the byte offset of
    // the output line that holds the start of source line n + 1. Called after every setText().
    virtual void setSourceLineStarts(const std::vector<std::size_t>& starts) { (void)starts; }

    // The lines (0-based, in order) that end only because the next word did not fit, and the
    // blank lines of the margins between pages: a copy of the text as paragraphs joins each of
    // them to the line after it. Called after every setText().
    virtual void setWrappedLines(const std::vector<std::size_t>& lines) { (void)lines; }
};

}  // namespace tavilkora
