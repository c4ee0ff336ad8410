#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/log_sink.h"
#include "base/unwritten.h"
#include "decode/glyph_decoder.h"
#include "format/formatter_state.h"
#include "format/html_output.h"
#include "format/measure_surface.h"
#include "format/printer_device.h"
#include "format/run_ui.h"
#include "format/tokenizer.h"
#include "script/script_catalogue.h"
#include "script/script_tables.h"
#include "translit/user_messages.h"

namespace tavilkora {

// The font of unconverted text when no English table names one.
inline constexpr std::string_view kDefaultLatinFont = "DejaVu Sans";

// The mark that starts and ends text that passes unconverted.
inline constexpr std::string_view kPassThroughMark = "##";

// What a run is asked to do, as values: the editor fills it from its window and page setup, the
// converter from its command line. The run reads it once, at its start, and checks it there.
struct RunSettings {
    ScriptInfo script;                // the selected entry of the script list
    std::filesystem::path tablePath;  // its table file
    int fontSize = 16;                // points; the run clamps it to -32768..32767
    bool rightJustify = false;
    PageParams page;        // inches; outside 0..100 or NaN refused for the screen and printer
    std::string inputText;  // one byte per character
    std::string htmlPath;   // HTML and Unicode runs: the file to write
    std::string title;      // the Unicode web page's title (the document's name)
    // Text the run reads instead of inputText when set, such as a file mapped into memory; it
    // stays in place until the run returns.
    std::optional<std::string_view> inputView;
    // The font of text written between "##" marks, which passes unconverted: the English
    // table's font.
    std::string latinFont = std::string(kDefaultLatinFont);

    // The text the run reads.
    std::string_view input() const { return inputView ? *inputView : std::string_view(inputText); }
};

// Everything outside the formatter that a run uses. `tables` and `measure` are required; the
// others may be null where the run's target does not need them (the printer for a printer run,
// and the output pane for a screen run, are required by those runs).
struct RunServices {
    ScriptTables& tables;                   // reloaded in place when the selected font changed
    MeasureSurface& measure;                // where text is measured in the display font
    RunUi* ui = nullptr;                    // the window's hooks; null means none
    OutputPane* outputPane = nullptr;       // screen runs
    PrinterDevice* printer = nullptr;       // printer runs
    UserMessages* messages = nullptr;       // "Incomplete Tag 2" and the unmatched-vowel message
    LogSink* log = nullptr;                 // the startup log, for the table loader's lines
    HtmlOutput* htmlOutput = nullptr;       // HTML and Unicode runs; null writes settings.htmlPath
    // Screen runs without a pane (the converter): the pane's text is written here, opened at
    // settings.htmlPath, as it is made, instead of being kept whole.
    HtmlOutput* paneFile = nullptr;
    const GlyphDecoder* decoder = nullptr;  // Unicode runs: reads the font's codes back
    // Screen and printer runs: whether the display font can be drawn with. The codes of a font
    // that is not there would be drawn by another font as other letters, so such a run stops.
    // Null takes every font as there (the editor lists only scripts whose font is installed).
    std::function<bool(const std::string& font)> fontFound = nullptr;
};

enum class RunStatus {
    Complete,       // the whole text was formatted and the target closed
    IncompleteTag,  // stopped at a "<" without ">" on its line; "Incomplete Tag 2" was shown
    TableError,     // the script table of the selected font could not be read; nothing was output
    BadPageParams,  // a screen or printer run with page parameters outside 0 to 100 inches,
                    // or a page whose margins leave no room for text
    OutputError,    // the HTML file or the print job failed; `error` says which and why
    Cancelled,      // the user stopped it (RunUi::keepGoing); the target was stopped where it was
    FontMissing,    // a screen or printer run whose display font RunServices::fontFound lacks;
                    // nothing was output
};

// Where a run stopped at an incomplete tag: the 1-based line and column of its "<", and the
// text of the line from there.
struct RunStopPlace {
    std::int64_t line = 0;
    std::int64_t column = 0;
    std::string text;
};

// How a run ended. `error` is a one-line text for the user (file and reason) for TableError,
// BadPageParams, OutputError and FontMissing; the run has shown nothing about these itself.
struct RunResult {
    RunStatus status = RunStatus::Complete;
    std::string error;
    std::int64_t wordCount = 0;
    // The characters of the text that the table could not write, for a run that went through.
    std::vector<UnwrittenCharacter> unwritten;
    // Unicode runs: the codes the decoder had no meaning for (written as U+FFFD), with counts.
    std::vector<std::pair<unsigned char, std::int64_t>> unknownCodes;
    // What the run noticed in the text and went on from ("line 3: ..."), once each.
    std::vector<std::string> warnings;
    // IncompleteTag: where the tag is.
    RunStopPlace stoppedAt;
};

// One whole formatting run of settings.inputText for the target `mode`: Refresh (Screen),
// "&Print" (Printer), "Write HTM" (Html) and the Unicode exports call it. Synchronous; reports
// through the hooks of `services` as it goes, and returns how it ended.
RunResult formatDocument(FormatterState& state, OutputMode mode, const RunSettings& settings,
                         RunServices& services);

// Refresh's check of the first tag of `text`: Incomplete when its first "<" has no ">" anywhere
// after it. When the text has a "<", selects from just after it (to the ">" or to the end) in `ui`.
TagCheckResult checkTag(std::string_view text, RunUi* ui);

// The message a run shows when it meets an incomplete tag.
inline constexpr std::string_view kIncompleteTagMessage = "Incomplete Tag 2";

}  // namespace tavilkora
