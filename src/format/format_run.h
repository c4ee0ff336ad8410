#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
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

// A stretch of text: its first byte and its length.
struct TextRange {
    std::size_t start = 0;
    std::size_t length = 0;
    bool operator==(const TextRange&) const = default;
};

// Asked after each source line with how much of the input the run has read, of all: false
// stops the run there (RunStatus::Cancelled). Where a long run shows its progress and hears the
// user ask it to stop. It may be asked from whatever thread the run works on.
using RunProgress = std::function<bool(std::size_t bytesRead, std::size_t bytesTotal)>;

// One loaded table that runs on several threads share (the editor's run thread and its user's
// thread): whichever run meets a change of font first loads the table, once, and the others
// take it. A loaded table is never changed: a run keeps the one it started with while another
// loads the next.
class SharedTable {
  public:
    // The table held now; none before the first load.
    std::shared_ptr<const ScriptTables> latest() const;

  private:
    friend TableLoadResult prepareTable(FormatterState& state, SharedTable& shared,
                                        const RunSettings& settings, LogSink* log);
    mutable std::mutex mutex_;
    std::string fontName_;  // of table_
    std::shared_ptr<const ScriptTables> table_;
};

// Where a run's table comes from: a table of the caller's own, loaded into in place when the
// selected font changed, or one shared by runs on several threads. Made from either as it is
// given (RunServices{tables, measure}).
struct RunTables {
    RunTables(ScriptTables& ownTables) : own(&ownTables) {}
    RunTables(SharedTable& sharedTable) : shared(&sharedTable) {}
    ScriptTables* own = nullptr;
    SharedTable* shared = nullptr;
};

// Everything outside the formatter that a run uses. `tables` and `measure` are required; the
// others may be null where the run's target does not need them (the printer is required by a
// printer run). Nothing here belongs to a window: a run can work on any thread, given services
// of its own.
struct RunServices {
    RunTables tables;                  // reloaded when the selected font changed
    MeasureSurface& measure;           // where text is measured in the display font
    RunProgress progress = nullptr;    // null: the run never stops early
    PrinterDevice* printer = nullptr;  // printer runs
    // Also told each note without a title of its own as the run makes it (the converter writes
    // them to standard error at once); the result has them all in any case.
    UserMessages* messages = nullptr;
    LogSink* log = nullptr;            // the startup log, for the table loader's lines
    HtmlOutput* htmlOutput = nullptr;  // HTML and Unicode runs; null writes settings.htmlPath
    // Screen runs that keep no text (the converter): the screen text is written here, opened at
    // settings.htmlPath, as it is made, instead of being returned whole in the result.
    HtmlOutput* paneFile = nullptr;
    const GlyphDecoder* decoder = nullptr;  // Unicode runs: reads the font's codes back
    // Screen and printer runs: whether the display font can be drawn with. The codes of a font
    // that is not there would be drawn by another font as other letters, so such a run stops.
    // Null takes every font as there (the editor lists only scripts whose font is installed).
    std::function<bool(const std::string& font)> fontFound = nullptr;
};

enum class RunStatus {
    Complete,       // the whole text was formatted and the target closed
    IncompleteTag,  // stopped at a "<" without ">" on its line; a note says "Incomplete Tag 2"
    TableError,     // the script table of the selected font could not be read; nothing was output
    BadPageParams,  // a screen or printer run with page parameters outside 0 to 100 inches,
                    // or a page whose margins leave no room for text
    OutputError,    // the HTML file or the print job failed; `error` says which and why
    Cancelled,      // RunServices::progress said stop; the target was stopped where it was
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

// A screen run's output: 8-bit glyph codes, one byte per character, with CR LF line ends
// (QString::fromLatin1 turns them into the pane's text).
struct ScreenText {
    std::string text;
    // Text that passed through unconverted, to be drawn in `latinFont`, in order.
    std::vector<TextRange> latinRuns;
    std::string latinFont;
    // Entry n is the byte offset of the output line that holds the start of source line n + 1.
    std::vector<std::size_t> sourceLineStarts;
    // The lines (0-based) that end only because the next word did not fit, or that are blank
    // lines of a page's margins: a copy as paragraphs joins them again.
    std::vector<std::size_t> wrappedLines;
};

// Something the run tells the user, in the order it came: each unmatched vowel, "Incomplete
// Tag 2", the HTML file it wrote. An empty title is the product's own.
struct RunNote {
    std::string text;
    std::string title;
    bool operator==(const RunNote&) const = default;
};

// How a run ended and what it made. `error` is a one-line text for the user (file and reason)
// for TableError, BadPageParams, OutputError and FontMissing; nothing has been shown about it.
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
    // IncompleteTag: where the tag is, and the part of the input to select to show it
    // (0-based characters).
    RunStopPlace stoppedAt;
    std::optional<InputSelection> inputSelection;
    // What the user is to be told, in order; the caller shows them.
    std::vector<RunNote> notes;
    // The page as the run laid it out; for a run that could not start, what its set-up had
    // read of the settings by then (empty after a table that could not be read).
    PageLayout layout;
    // Screen runs without a pane file: the output, as far as the run got.
    ScreenText screen;
    // How much of the input the run read, and the page and vertical place (twips from the top
    // of the first page) where its output ended.
    std::size_t bytesRead = 0;
    std::int64_t pageNumber = 0;
    float cursorY = 0;
};

// One whole formatting run of settings.inputText for the target `mode`: Refresh and the live
// preview (Screen), "&Print" (Printer), "Write HTM" (Html) and the Unicode exports call it.
// Synchronous, settings in and result out: it touches nothing but `services` and `state` (which
// the caller must not share with a run on another thread).
RunResult formatDocument(FormatterState& state, OutputMode mode, const RunSettings& settings,
                         RunServices& services);

// Loads the table of settings.script into `tables` unless `state` says it is loaded already,
// and notes the script its description names. The one place a table is loaded for a run: the
// runs call it, and so may a caller that loads ahead of its first run. The warnings are the
// table's, each prefixed with its file name, when it was loaded now.
TableLoadResult prepareTable(FormatterState& state, ScriptTables& tables,
                             const RunSettings& settings, LogSink* log);

// The same for runs that share their table: when the font changed, `state.table` becomes the
// table `shared` holds for the font, loaded now unless a run on another thread loaded it
// already (then it says nothing of the table again).
TableLoadResult prepareTable(FormatterState& state, SharedTable& shared,
                             const RunSettings& settings, LogSink* log);

// The message a run shows when it meets an incomplete tag.
inline constexpr std::string_view kIncompleteTagMessage = "Incomplete Tag 2";

}  // namespace tavilkora
