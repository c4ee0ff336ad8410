#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "format/format_run.h"

namespace tavilkora {

// What a run keeps while it runs, private to it and its target: the line being built, where the
// output has got to, and the counters. Positions and counters are 64-bit so long texts work.
struct RunningState {
    std::string lineBuffer;  // the output line being built, margin blanks first
    float cursorX = 0;
    float cursorY = 0;
    std::int64_t pageNumber = 0;
    std::int64_t paraNumber = 0;  // number of the next "p" tag of an HTML run
    std::int64_t wordCount = 0;
    std::int64_t readPos = 1;   // 1-based index of the next character of the input text to read
    std::string convertedWord;  // glyph codes of the word being converted
};

// What one run shares between its driver and its target: the page layout (fixed once the run
// has set up), the running state, the settings and services it was started with, and the
// measured width of the line being built.
class RunContext {
  public:
    RunContext(const PageLayout& runLayout, RunningState& runState, OutputMode runMode,
               const RunSettings& runSettings, RunServices& runServices, RunResult& runResult)
        : layout(runLayout),
          running(runState),
          mode(runMode),
          settings(runSettings),
          services(runServices),
          result(runResult) {}

    // Measures the margin strings once the set-up has made them, so that resetting the line
    // costs no measuring.
    void measureMargins();

    // Sets `lineBuffer` to the left-margin blanks, followed by the indent blanks when `indent`.
    void resetLine(bool indent);

    // Appends a token whose measured width is `width` to `lineBuffer`; `latin` when it passed
    // unconverted and is drawn in the Latin font.
    void appendToLine(std::string_view token, double width, bool latin = false);

    // The stretches of `lineBuffer` drawn in the Latin font, in order.
    const std::vector<TextRange>& latinRuns() const { return latinRuns_; }

    // Replaces `lineBuffer` with `justified`, which holds the same non-blank characters with
    // blanks added or removed around them; the Latin stretches move with their characters.
    void replaceLine(std::string justified);

    // The width of `text` in the Latin font (the surface is left on the display font).
    double latinWidth(std::string_view text);

    // The size of the Latin font that matches the display font's letters (matchedLatinSize),
    // measured once a run.
    int latinPointSize();

    // The measured width of the whole `lineBuffer`. Summed from the tokens when the surface is
    // additive (the same value, without measuring the line again), measured otherwise.
    double measuredLineWidth();

    // Tells the user `text` (through the result, and services.messages when set).
    void note(std::string text, std::string title = {});

    const PageLayout& layout;
    RunningState& running;
    const OutputMode mode;
    const RunSettings& settings;
    RunServices& services;
    RunResult& result;  // where a target leaves what it made

  private:
    std::vector<TextRange> latinRuns_;
    double lineWidth_ = 0;
    double leftWidth_ = 0;
    double leftIndentWidth_ = 0;
    int latinPointSize_ = 0;  // 0 until measured
};

// What a run does with its output, one implementation per OutputMode; the run calls these in
// the order it meets its input.
class OutputTarget {
  public:
    virtual ~OutputTarget() = default;

    // The target's part of the run's set-up. False, with `error` filled, when the target cannot
    // be opened; nothing was written then.
    virtual bool open(std::string& error) = 0;

    // Adds one blank run or converted word to the output line.
    virtual void addText(std::string_view text) = 0;

    // Whether the target writes the words' Unicode: the run then reads each word's codes as
    // Unicode once, keeps it beside the codes in its word cache, and gives both to
    // addDecodedText() instead of addText().
    virtual bool takesUnicode() const { return false; }
    virtual void addDecodedText(std::string_view codes, std::string_view unicode) {
        (void)unicode;
        addText(codes);
    }

    // Adds one word made of pieces, converted ones and ones that passed unconverted (`latin`),
    // kept together as one word.
    struct Piece {
        std::string text;
        bool latin = false;
    };
    virtual void addPieces(const std::vector<Piece>& pieces) = 0;

    // Writes the line built so far (lineBuffer) without a line end.
    virtual void writeLine() = 0;

    // Ends the current output line.
    virtual void endLine() = 0;

    // Applies one markup tag (its text without "<" and ">").
    virtual void applyTag(std::string_view tag) = 0;

    // Each source line as the run reads it, numbered from 1, blank ones too.
    virtual void atSourceLine(std::int64_t number) { (void)number; }

    // The start of a source line that has text; `continued` when it goes on from the line
    // before, after the one blank the run puts before it.
    virtual void beginSourceLine(bool continued) { (void)continued; }

    // The end of one source line (only the files mark it).
    virtual void endSourceLine() {}

    // Closes the target. False, with `error` filled, when closing failed.
    virtual bool endDocument(std::string& error) = 0;

    // The run stopped early: close what was opened, keeping what the target received so far.
    // Fills `error` when even that failed.
    virtual void stop(std::string& error) = 0;
};

std::unique_ptr<OutputTarget> makeScreenTarget(RunContext& context);
std::unique_ptr<OutputTarget> makePrinterTarget(RunContext& context);
std::unique_ptr<OutputTarget> makeHtmlTarget(RunContext& context);
std::unique_ptr<OutputTarget> makeUnicodeTextTarget(RunContext& context, UnknownCodes& unknown);
std::unique_ptr<OutputTarget> makeUnicodeHtmlTarget(RunContext& context, UnknownCodes& unknown);

}  // namespace tavilkora
