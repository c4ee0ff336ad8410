#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "format/format_run.h"

namespace tavilkora {

// What one run shares between its driver and its target: the state record, the settings and
// services it was started with, and the measured width of the line being built.
class RunContext {
  public:
    RunContext(FormatterState& runState, OutputMode runMode, const RunSettings& runSettings,
               RunServices& runServices)
        : state(runState), mode(runMode), settings(runSettings), services(runServices) {}

    // Measures the margin strings once the set-up has made them, so that resetting the line
    // costs no measuring.
    void measureMargins();

    // Sets `lineBuffer` to the left-margin blanks, followed by the indent blanks when `indent`.
    void resetLine(bool indent);

    // Appends a token whose measured width is `width` to `lineBuffer`.
    void appendToLine(std::string_view token, double width);

    // The measured width of the whole `lineBuffer`. Summed from the tokens when the surface is
    // additive (the same value, without measuring the line again), measured otherwise.
    double measuredLineWidth();

    // One step of the activity bar `Text1`.
    void moveBar();

    FormatterState& state;
    const OutputMode mode;
    const RunSettings& settings;
    RunServices& services;

  private:
    double lineWidth_ = 0;
    double leftWidth_ = 0;
    double leftIndentWidth_ = 0;
};

// The part of each output operation that depends on the target. One implementation per
// OutputMode; the run driver calls them in the order the run meets its input.
class FormatTarget {
  public:
    virtual ~FormatTarget() = default;

    // The target's part of the set-up (initParams). False, with `error` filled, when the target
    // cannot be opened; nothing was written then.
    virtual bool open(std::string& error) = 0;

    // addString: one blank run or converted word.
    virtual void addString(std::string_view t) = 0;

    // writeLbuff: writes lineBuffer without a line end.
    virtual void writeLbuff() = 0;

    // writeLF: ends the current output line.
    virtual void writeLF() = 0;

    // executeTags: applies one tag.
    virtual void executeTags(std::string_view t) = 0;

    // The end of one source line (only the HTML file marks it).
    virtual void endSourceLine() {}

    // The repaint after each of the first 19 source lines (only the screen has one).
    virtual void repaint() {}

    // endDocument: closes the target. False, with `error` filled, when closing failed.
    virtual bool endDocument(std::string& error) = 0;

    // The run stopped early: close what was opened, keeping what the target received so far.
    // Fills `error` when even that failed.
    virtual void stop(std::string& error) = 0;
};

std::unique_ptr<FormatTarget> makeScreenTarget(RunContext& context);
std::unique_ptr<FormatTarget> makePrinterTarget(RunContext& context);
std::unique_ptr<FormatTarget> makeHtmlTarget(RunContext& context);

}  // namespace tavilkora
