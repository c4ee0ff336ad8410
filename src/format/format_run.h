#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "format/formatter_state.h"
#include "format/html_output.h"
#include "format/measure_surface.h"
#include "format/printer_device.h"
#include "format/run_ui.h"
#include "format/tokenizer.h"
#include "script/log_sink.h"
#include "script/script_catalogue.h"
#include "script/script_tables.h"
#include "translit/user_messages.h"

namespace tavilkora {

// What a run reads from the windows, filled by the editor from its controls and by the converter
// from its command line. The run reads it once, at its start.
struct RunSettings {
    ScriptInfo script;                // the selected entry (scriptIndex) of the script list
    std::filesystem::path tablePath;  // its table file: application folder / fileName
    std::string sizeText;             // the selected entry of the size selector `sizeSelector`
    bool rightJustify = false;        // the "Right Justify" box `justifyCheck`
    std::array<std::string, 7> pageParamTexts;  // `Text1(0)` to `Text1(6)` of the parameters dialog
    std::string inputText;                      // the input pane's text, one byte per character
    std::string htmlPath;                       // HTML runs: the file chosen in the save dialog
};

// Everything outside the formatter that a run uses. `tables` and `measure` are required; the
// others may be null where the run's target does not need them (the printer for a printer run,
// and the output pane for a screen run, are required by those runs).
struct RunServices {
    ScriptTables& tables;              // reloaded in place when the selected font changed
    MeasureSurface& measure;           // the hidden measuring surface `Picture1`
    RunUi* ui = nullptr;               // the window's hooks; null means none
    OutputPane* outputPane = nullptr;  // screen runs
    PrinterDevice* printer = nullptr;  // printer runs
    UserMessages* messages = nullptr;  // "Incomplete Tag 2" and the unmatched-vowel message
    LogSink* log = nullptr;            // the startup log, for the table loader's lines
    HtmlOutput* htmlOutput = nullptr;  // HTML runs; null writes the file at settings.htmlPath
};

enum class RunStatus {
    Complete,       // the whole text was formatted and the target closed
    IncompleteTag,  // stopped at a "<" without ">" on its line; "Incomplete Tag 2" was shown
    TableError,     // the script table of the selected font could not be read; nothing was output
    BadPageParams,  // a screen or printer run with page parameters outside 0 to 100 inches
    OutputError,    // the HTML file or the print job failed; `error` says which and why
};

// How a run ended. `error` is a one-line text for the user (file and reason) for TableError,
// BadPageParams and OutputError; the run has shown nothing about these itself.
struct RunResult {
    RunStatus status = RunStatus::Complete;
    std::string error;
    std::int64_t wordCount = 0;
};

// One whole formatting run of settings.inputText for the target `mode`: Refresh (Screen),
// "&Print" (Printer) and "Write HTM" (Html) call it. Synchronous; reports through the hooks of
// `services` as it goes, and returns how it ended.
RunResult formatDocument(FormatterState& state, OutputMode mode, const RunSettings& settings,
                         RunServices& services);

// Refresh's check of the first tag of `text`: Incomplete when its first "<" has no ">" anywhere
// after it. When the text has a "<", selects from just after it (to the ">" or to the end) in `ui`.
TagCheckResult checkTag(std::string_view text, RunUi* ui);

// Page parameters read from the seven field texts as the run reads them: each text's leading
// number, 0 when it does not begin with one.
PageParams readPageParams(const std::array<std::string, 7>& texts);

// The message a run shows when it meets an incomplete tag.
inline constexpr std::string_view kIncompleteTag2 = "Incomplete Tag 2";

}  // namespace tavilkora
