// The formatting run: set-up, the line reader and the loop that hands every token to the target.
// One piece: the three share the run's private state (the line, the tag state, the word cache).
#include "format/format_run.h"

#include <algorithm>
#include <cmath>

#include "base/byte_scan.h"
#include "format/line_builder.h"
#include "format/output_target.h"
#include "format/tokenizer.h"
#include "script/script_tables.h"
#include "translit/latin_escape.h"
#include "translit/transliterate.h"
#include "translit/word_cache.h"
#include "translit/word_store.h"

namespace tavilkora {

namespace {

// Page parameters beyond this many inches would make margins and page padding of millions of
// blanks and lines; no paper is that large.
constexpr float kLargestPageParam = 100.0f;

bool isLineEnd(char c) {
    return c == '\r' || c == '\n';
}

// Whether `word` holds a "##" mark; a plain loop, as words are short and a library call per word
// costs more than the scan.
bool holdsPassThroughMark(std::string_view word) {
    for (std::size_t i = 1; i < word.size(); ++i)
        if (word[i] == '#' && word[i - 1] == '#') return true;
    return false;
}

}  // namespace

void RunContext::measureMargins() {
    MeasureSurface& measure = services.measure;
    if (!measure.isAdditive()) return;
    leftWidth_ = measure.textWidth(layout.leftSpaces);
    leftIndentWidth_ = measure.textWidth(layout.leftSpaces + layout.indentSpaces);
    lineWidth_ = leftIndentWidth_;  // the set-up starts the line with both
}

void RunContext::resetLine(bool indent) {
    latinRuns_.clear();
    running.lineBuffer = layout.leftSpaces;
    if (indent) running.lineBuffer += layout.indentSpaces;
    lineWidth_ = indent ? leftIndentWidth_ : leftWidth_;
}

void RunContext::appendToLine(std::string_view token, double width, bool latin) {
    if (latin && !token.empty()) {
        // A word's pieces follow each other: a Latin piece right after another joins it.
        if (!latinRuns_.empty() &&
            latinRuns_.back().start + latinRuns_.back().length == running.lineBuffer.size()) {
            latinRuns_.back().length += token.size();
        } else {
            latinRuns_.push_back({running.lineBuffer.size(), token.size()});
        }
    }
    running.lineBuffer += token;
    lineWidth_ += width;
}

void RunContext::replaceLine(std::string justified) {
    // The k-th non-blank character of the old line is the k-th of the new one.
    if (!latinRuns_.empty()) {
        std::vector<std::size_t> newPosition;
        newPosition.reserve(justified.size());
        for (std::size_t i = 0; i < justified.size(); ++i)
            if (justified[i] != ' ') newPosition.push_back(i);
        std::size_t nonBlank = 0;
        std::size_t run = 0;
        std::vector<TextRange> moved;
        for (std::size_t i = 0; i < running.lineBuffer.size() && run < latinRuns_.size(); ++i) {
            if (running.lineBuffer[i] == ' ') continue;
            const TextRange& r = latinRuns_[run];
            if (i == r.start && nonBlank < newPosition.size())
                moved.push_back({newPosition[nonBlank], r.length});
            if (i + 1 == r.start + r.length) ++run;
            ++nonBlank;
        }
        latinRuns_ = std::move(moved);
    }
    running.lineBuffer = std::move(justified);
}

double RunContext::latinWidth(std::string_view text) {
    MeasureSurface& measure = services.measure;
    measure.setFont(settings.latinFont, latinPointSize());
    const double width = measure.textWidth(text);
    measure.setFont(layout.fontName, layout.fontSize);
    return width;
}

double RunContext::measuredLineWidth() {
    if (services.measure.isAdditive()) return lineWidth_;
    return services.measure.textWidth(running.lineBuffer);
}

void RunContext::note(std::string text, std::string title) {
    // The sink hears what the run says under the product's title; a note with a title of its
    // own (the file a page went to) is for the window that started the run.
    if (services.messages != nullptr && title.empty()) services.messages->showMessage(text);
    result.notes.push_back({std::move(text), std::move(title)});
}

TableLoadResult prepareTable(FormatterState& state, ScriptTables& tables,
                             const RunSettings& settings, LogSink* log) {
    TableLoadResult load;
    load.ok = true;
    const std::string& font = settings.script.font;
    if (font != state.fontName) {
        load = loadScriptTable(tables, settings.tablePath, log);
        // fontName stays as it was, so the next run tries the table again.
        if (!load.ok) return load;
        state.fontName = font;
        const std::string table = settings.tablePath.filename().string();
        for (std::string& warning : load.warnings) warning = table + ", " + warning;
    }
    if (const std::optional<Script> named = scriptForDescription(settings.script.description))
        state.script = named;
    return load;
}

std::shared_ptr<const ScriptTables> SharedTable::latest() const {
    const std::lock_guard lock(mutex_);
    return table_;
}

TableLoadResult prepareTable(FormatterState& state, SharedTable& shared,
                             const RunSettings& settings, LogSink* log) {
    TableLoadResult load;
    load.ok = true;
    const std::string& font = settings.script.font;
    if (font != state.fontName || !state.table) {
        const std::lock_guard lock(shared.mutex_);
        // A run on another thread waits for the load rather than load the table again.
        if (shared.fontName_ != font || !shared.table_) {
            auto loaded = std::make_shared<ScriptTables>();
            FormatterState own;
            load = prepareTable(own, *loaded, settings, log);
            if (!load.ok) return load;
            shared.fontName_ = font;
            shared.table_ = std::move(loaded);
        }
        state.table = shared.table_;
        state.fontName = font;
    }
    if (const std::optional<Script> named = scriptForDescription(settings.script.description))
        state.script = named;
    return load;
}

namespace {

// Any other mode value: every output operation has nothing to do.
class NoTarget : public OutputTarget {
  public:
    bool open(std::string&) override { return true; }
    void addText(std::string_view) override {}
    void addPieces(const std::vector<Piece>&) override {}
    void writeLine() override {}
    void endLine() override {}
    void applyTag(std::string_view) override {}
    bool endDocument(std::string&) override { return true; }
    void stop(std::string&) override {}
};

class FormatRun {
  public:
    FormatRun(FormatterState& state, OutputMode mode, const RunSettings& settings,
              RunServices& services)
        : context_(layout_, running_, mode, settings, services, result_),
          state_(state),
          settings_(settings),
          services_(services),
          vowelNotes_(context_) {}

    RunResult run() {
        if (!setUp()) return std::move(result_);
        running_.pageNumber = 1;
        running_.readPos = 1;
        running_.wordCount = 0;
        std::int64_t linesRead = 0;
        std::string_view line;
        while (readLine(line)) {
            ++linesRead;
            if (!formatLine(line, linesRead) || !endLine(linesRead)) return finished();
        }
        target_->writeLine();
        closeTarget();
        result_.unknownCodes = unknownCodes_.list();
        return finished();
    }

  private:
    // A token of the line being read, with the 1-based column of its first character.
    struct Token {
        TokenKind kind;
        std::string_view text;
        std::int64_t column;
        WordCache::Place place;  // of a word
    };
    static constexpr std::size_t kBatchTokens = 16;

    // Hands source line `number` to the target, token by token; false when it stopped the run
    // at an incomplete tag.
    bool formatLine(std::string_view line, std::int64_t number) {
        target_->atSourceLine(number);
        if (line.empty()) {
            target_->writeLine();
            target_->endLine();
            return true;
        }
        // A line that starts with a blank starts a new output line, its blanks kept; any other
        // line goes on from the one before, after one blank.
        bool newParagraph = line[0] == ' ';
        target_->beginSourceLine(!newParagraph);
        if (!newParagraph) target_->addText(" ");
        // Most lines have no mark: their words need no looking for one.
        lineHoldsMark_ = line.find(kPassThroughMark) != std::string_view::npos;
        lineHoldsBackslash_ = line.find('\\') != std::string_view::npos;
        TokenKind kind = TokenKind::EndOfLine;
        std::string_view token = tokenizer_.nextToken(line, kind);
        while (kind != TokenKind::EndOfLine) {
            readBatch(token, kind);
            for (const Token& t : batch_)
                if (!handleToken(t, line, number, newParagraph)) return false;
        }
        return true;
    }

    // Reads the tokens of the line from `token` (of `kind`) on into batch_, a few at a time, and
    // has their words' places in the cache fetched together: looked up one by one, each would
    // wait for memory alone. Leaves `token` and `kind` at the first token not read.
    void readBatch(std::string_view& token, TokenKind& kind) {
        batch_.clear();
        for (;;) {
            // A token ends just before the tokenizer's position.
            Token& t = batch_.emplace_back();
            t.kind = kind;
            t.text = token;
            t.column = tokenizer_.tokenPos() - static_cast<std::int64_t>(token.size());
            if (kind == TokenKind::Word) t.place = placeOf(token);
            if (kind == TokenKind::IncompleteTag) break;
            token = tokenizer_.nextToken({}, kind);
            if (kind == TokenKind::EndOfLine || batch_.size() == kBatchTokens) break;
        }
        // The index lines have come meanwhile: the stored words are asked for next.
        if (wordsAsUnicode_) {
            for (const Token& t : batch_)
                if (t.kind == TokenKind::Word) unicodeWords_.prefetchWord(t.place);
        }
    }

    // Hands one token of source line `number` (`line`) to the target; `newParagraph` while the
    // line's leading blanks are still to come. False when it stopped the run at an incomplete
    // tag.
    bool handleToken(const Token& t, std::string_view line, std::int64_t number,
                     bool& newParagraph) {
        switch (t.kind) {
            case TokenKind::Blanks:
                if (newParagraph) {
                    target_->writeLine();
                    target_->endLine();
                    context_.resetLine(false);
                }
                target_->addText(t.text);
                newParagraph = false;
                return true;
            case TokenKind::Word:
                addWord(t, number);
                return true;
            case TokenKind::Tag:
                target_->applyTag(t.text);
                return true;
            case TokenKind::IncompleteTag: {
                // The token starts just after its "<".
                const auto from = std::clamp<std::int64_t>(t.column - 2, 0,
                                                           static_cast<std::int64_t>(line.size()));
                stopAtIncompleteTag({number, t.column - 1,
                                     std::string(line.substr(static_cast<std::size_t>(from)))});
                return false;
            }
            case TokenKind::EndOfLine:
                return true;
        }
        return true;
    }

    // The end of source line `number`: text between marks is closed, the target told, and the
    // caller asked whether to go on; false when it said stop.
    bool endLine(std::int64_t number) {
        if (latinOpen_) {
            // Text that passes unconverted never runs on past its line.
            latinOpen_ = false;
            result_.warnings.push_back("line " + std::to_string(number) + ": \"" +
                                       std::string(kPassThroughMark) +
                                       "\" left open; it is closed at the end of the line");
        }
        target_->endSourceLine();
        if (services_.progress &&
            !services_.progress(static_cast<std::size_t>(running_.readPos - 1),
                                settings_.input().size())) {
            stopAtUsersRequest();
            return false;
        }
        return true;
    }

    // Where the messages of the word converter go: notes of the result.
    class NoteMessages : public UserMessages {
      public:
        explicit NoteMessages(RunContext& context) : context_(context) {}
        void showMessage(std::string_view text) override { context_.note(std::string(text)); }

      private:
        RunContext& context_;
    };

    // What every run that went through its set-up hands back besides its status.
    RunResult finished() {
        result_.wordCount = running_.wordCount;
        result_.unwritten = unwritten_.characters();
        result_.bytesRead = static_cast<std::size_t>(running_.readPos - 1);
        result_.pageNumber = running_.pageNumber;
        result_.cursorY = running_.cursorY;
        result_.layout = layout_;
        return std::move(result_);
    }

    // The layout holds what the set-up had read of the settings by then.
    bool fail(RunStatus status, std::string error) {
        result_.status = status;
        result_.error = std::move(error);
        result_.layout = layout_;
        return false;
    }

    // Loads the table when the font changed, reads the settings into the state, measures the
    // margins and opens the target. False, with result_ filled, when the run cannot start.
    bool setUp() {
        PageParams page;
        if (!takeTable() || !checkPage(page)) return false;
        layOutPage(page);
        return openTarget();
    }

    // The table of the selected font, loaded when the font changed, and the settings read into
    // the layout.
    bool takeTable() {
        const RunTables& tables = services_.tables;
        TableLoadResult load = tables.shared
                                   ? prepareTable(state_, *tables.shared, settings_, services_.log)
                                   : prepareTable(state_, *tables.own, settings_, services_.log);
        if (!load.ok) return fail(RunStatus::TableError, load.error);
        tables_ = tables.shared ? state_.table.get() : tables.own;
        // What the table lost or misread is said where the run's own warnings are, once, when
        // the table is loaded.
        result_.warnings = std::move(load.warnings);
        layout_.fontName = state_.fontName;
        layout_.script = state_.script;
        // Kept within 16 bits, as the size always has been.
        layout_.fontSize = std::clamp(settings_.fontSize, -32768, 32767);
        layout_.rightJustify = settings_.rightJustify;
        layout_.pageParams = settings_.page;
        return true;
    }

    // The page the run lays out into `page`: refused for the screen and the printer when it
    // cannot be laid out, or when the display font is missing; kept within bounds for a file.
    bool checkPage(PageParams& page) {
        page = layout_.pageParams;
        if (!pageParamsUsable(page)) {
            if (!writesFile(context_.mode)) {
                return fail(RunStatus::BadPageParams,
                            "Page parameters must be numbers from 0 to 100 (inches)");
            }
            // A file does not depend on the paper; keep its margin strings small.
            for (float* v : {&page.width, &page.height, &page.top, &page.left, &page.right,
                             &page.bottom, &page.indent}) {
                *v = std::isnan(*v) ? 0.0f : std::clamp(*v, 0.0f, kLargestPageParam);
            }
        }

        // Lines and pages with no room for text would give one word a line and a page for
        // every line, without end for a long text.
        if (!writesFile(context_.mode)) {
            if (!(page.width - page.left - page.right > 0.0f))
                return fail(RunStatus::BadPageParams,
                            "The page leaves no room for text: the left and right margins are as "
                            "wide as the page or wider");
            if (!(page.height - page.top - page.bottom > 0.0f))
                return fail(RunStatus::BadPageParams,
                            "The page leaves no room for text: the top and bottom margins are as "
                            "tall as the page or taller");
        }

        // Latin letters read the same in any font; an Indic font's codes do not.
        if (!writesFile(context_.mode) && services_.fontFound &&
            scriptForDescription(settings_.script.description) != Script::English &&
            !services_.fontFound(layout_.fontName))
            return fail(RunStatus::FontMissing,
                        "The font " + layout_.fontName + " is not installed");
        return true;
    }

    // The display font's measures, the page in twips and the margin blanks; the first line
    // starts with them.
    void layOutPage(const PageParams& page) {
        MeasureSurface& measure = services_.measure;
        measure.setFont(layout_.fontName, layout_.fontSize);
        layout_.spaceWidth = static_cast<float>(measure.textWidth(" "));
        layout_.lineHeight = static_cast<float>(measure.textHeight("A"));

        layout_.topTwips = page.top * 1440.0f;
        layout_.leftTwips = page.left * 1440.0f;
        layout_.rightLimitTwips = (page.width - page.right) * 1440.0f;
        layout_.indentTwips = page.indent * 1440.0f;

        layout_.leftSpaces = blanks(roundedQuotient(layout_.leftTwips, layout_.spaceWidth));
        layout_.indentSpaces = blanks(roundedQuotient(layout_.indentTwips, layout_.spaceWidth));
        running_.cursorX = layout_.leftTwips + layout_.indentTwips;
        running_.cursorY = layout_.topTwips;
        running_.lineBuffer = layout_.leftSpaces + layout_.indentSpaces;
        context_.measureMargins();
    }

    // The target of the run's mode, opened.
    bool openTarget() {
        switch (context_.mode) {
            case OutputMode::Screen:
                target_ = makeScreenTarget(context_);
                break;
            case OutputMode::Printer:
                target_ = makePrinterTarget(context_);
                break;
            case OutputMode::Html:
                target_ = makeHtmlTarget(context_);
                break;
            case OutputMode::UnicodeText:
            case OutputMode::UnicodeHtml:
                if (services_.decoder == nullptr)
                    return fail(
                        RunStatus::OutputError,
                        "The font " + layout_.fontName +
                            " has no Unicode data, so its text cannot be written as Unicode");
                target_ = context_.mode == OutputMode::UnicodeText
                              ? makeUnicodeTextTarget(context_, unknownCodes_)
                              : makeUnicodeHtmlTarget(context_, unknownCodes_);
                break;
        }
        if (!target_) target_ = std::make_unique<NoTarget>();
        wordsAsUnicode_ = target_->takesUnicode() && services_.decoder != nullptr;
        std::string error;
        if (!target_->open(error)) return fail(RunStatus::OutputError, std::move(error));
        return true;
    }

    static bool pageParamsUsable(const PageParams& p) {
        for (float v : {p.width, p.height, p.top, p.left, p.right, p.bottom, p.indent}) {
            if (!(v >= 0.0f && v <= kLargestPageParam)) return false;
        }
        return true;
    }

    static std::string blanks(std::int64_t count) {
        return std::string(static_cast<std::size_t>(std::max<std::int64_t>(count, 0)), ' ');
    }

    // The next source line of the input into `line`, trailing blanks removed; false after the
    // last line.
    bool readLine(std::string_view& line) {
        const std::string_view text = settings_.input();
        const auto length = static_cast<std::int64_t>(text.size());
        std::int64_t& readPos = running_.readPos;
        if (readPos > length) return false;
        const auto start = static_cast<std::size_t>(readPos - 1);
        std::size_t end = bytescan::findEither(text, start, '\r', '\n');
        readPos = static_cast<std::int64_t>(end) + 1;
        // CR LF, a lone CR, a lone LF, two CRs and two LFs each end one line.
        while (readPos <= length && isLineEnd(text[static_cast<std::size_t>(readPos - 1)])) {
            ++readPos;
            if (readPos <= length && text[static_cast<std::size_t>(readPos - 1)] == '\n') {
                ++readPos;
                break;
            }
        }
        while (end > start && text[end - 1] == ' ') --end;
        line = std::string_view(text).substr(start, end - start);
        return true;
    }

    // A word token: converted whole, or, when it holds a "##" mark or follows an open one, in
    // pieces that are converted or pass unconverted in turn. A token that is only marks writes
    // nothing and is no word.
    void addWord(const Token& token, std::int64_t line) {
        const std::string_view word = token.text;
        const std::int64_t column = token.column;
        const bool escapes =
            lineHoldsBackslash_ && layout_.script != Script::English && holdsBackslash(word);
        if (!latinOpen_ && !(lineHoldsMark_ && holdsPassThroughMark(word)) && !escapes) {
            ++running_.wordCount;
            if (wordsAsUnicode_) {
                addDecodedWord(token.place, line, column);
            } else {
                target_->addText(convertWord(token.place, line, column));
            }
            return;
        }
        pieces_.clear();
        std::size_t from = 0;
        for (;;) {
            const std::size_t mark = word.find(kPassThroughMark, from);
            const std::size_t end = mark == std::string_view::npos ? word.size() : mark;
            if (end > from) {
                const std::string_view piece = word.substr(from, end - from);
                if (latinOpen_) {
                    pieces_.push_back({std::string(piece), true});
                } else if (escapes) {
                    addEscapedPieces(piece, line, column + static_cast<std::int64_t>(from));
                } else {
                    pieces_.push_back(
                        {std::string(convertWord(wordCache_.placeOf(piece), line,
                                                 column + static_cast<std::int64_t>(from))),
                         false});
                }
            }
            if (mark == std::string_view::npos) break;
            latinOpen_ = !latinOpen_;
            from = mark + kPassThroughMark.size();
        }
        if (pieces_.empty()) return;
        ++running_.wordCount;
        target_->addPieces(pieces_);
    }

    // The pieces of `text`, a stretch of a word outside "##" marks at `column`: converted, and
    // each letter a backslash escapes as Latin text.
    void addEscapedPieces(std::string_view text, std::int64_t line, std::int64_t column) {
        splitLatinEscapes(*tables_, text, escaped_);
        for (const EscapedPiece& piece : escaped_) {
            const auto at = static_cast<std::int64_t>(piece.text.data() - text.data());
            if (piece.latin)
                pieces_.push_back({std::string(piece.text), true});
            else if (!piece.text.empty())
                pieces_.push_back(
                    {std::string(convertWord(wordCache_.placeOf(piece.text), line, column + at)),
                     false});
        }
    }

    // The word's place in the run's word cache, asked of memory ahead of its look-up.
    WordPlace placeOf(std::string_view word) const {
        if (wordsAsUnicode_) {
            const WordPlace place = unicodeWords_.placeOf(word);
            unicodeWords_.prefetch(place);
            return place;
        }
        const WordPlace place = wordCache_.placeOf(word);
        wordCache_.prefetch(place);
        return place;
    }

    // The glyph codes of the word at `place`: valid until the next word is converted.
    std::string_view convertWord(const WordCache::Place& place, std::int64_t line,
                                 std::int64_t column) {
        const std::string_view word = place.word;
        if (layout_.script == Script::English) return word;
        if (const std::optional<std::string_view> codes = wordCache_.find(place)) return *codes;
        bool reported = false;
        const std::string_view codes = transliterate(word, line, column, reported);
        if (!reported) wordCache_.add(word, codes);
        return codes;
    }

    // Gives the target the glyph codes of the word at `place` and their Unicode, for the
    // targets that write Unicode. A word whose codes the font's data does not know is read again
    // each time, so that each time is counted.
    void addDecodedWord(const WordPlace& place, std::int64_t line, std::int64_t column) {
        OutputTarget& target = *target_;
        if (unicodeWords_.useWord(place, [&](std::string_view codes, std::string_view unicode) {
                target.addDecodedText(codes, unicode);
            }))
            return;
        const std::string_view word = place.word;
        bool reported = false;
        const std::string_view codes =
            state_.script == Script::English ? word : transliterate(word, line, column, reported);
        decodedWord_.clear();
        const std::int64_t unknownBefore = unknownCodes_.total();
        services_.decoder->decodeAppend(codes, decodedWord_, &unknownCodes_);
        if (!reported && unknownCodes_.total() == unknownBefore)
            unicodeWords_.add(word, codes, decodedWord_);
        target.addDecodedText(codes, decodedWord_);
    }

    // The glyph codes of `word`, converted; `reported` when the conversion told the user
    // something. Valid until the next word is converted.
    std::string_view transliterate(std::string_view word, std::int64_t line, std::int64_t column,
                                   bool& reported) {
        running_.convertedWord.clear();
        TranslitEnv env{*tables_,
                        running_.convertedWord,
                        &vowelNotes_,
                        settings_.input(),
                        running_.readPos,
                        &unwritten_,
                        line,
                        column};
        env.syllables = &syllableCache_;
        transliterateWord(env, word);
        reported = env.reported;
        return running_.convertedWord;
    }

    void closeTarget() {
        std::string error;
        if (!target_->endDocument(error)) {
            result_.status = RunStatus::OutputError;
            result_.error = std::move(error);
        }
    }

    void stopAtIncompleteTag(RunStopPlace place) {
        const InputSelection selection = incompleteTagSelection(
            tokenizer_, running_.readPos, static_cast<std::int64_t>(settings_.input().size()));
        std::string error;
        target_->stop(error);
        result_.status = RunStatus::IncompleteTag;
        result_.error = std::move(error);
        result_.stoppedAt = std::move(place);
        result_.inputSelection = selection;
        context_.note(std::string(kIncompleteTagMessage));
    }

    // The output so far stays where the target keeps it: the screen shows it, a file or print
    // job is closed as after an incomplete tag.
    void stopAtUsersRequest() {
        target_->writeLine();  // the words of the line in progress were read: they show
        std::string error;
        target_->stop(error);
        result_.status = RunStatus::Cancelled;
        result_.error = std::move(error);
    }

    PageLayout layout_;
    RunningState running_;
    RunResult result_;
    RunContext context_;
    FormatterState& state_;
    const RunSettings& settings_;
    RunServices& services_;
    std::unique_ptr<OutputTarget> target_;
    const ScriptTables* tables_ = nullptr;  // the loaded table the words are converted with
    NoteMessages vowelNotes_;
    LineTokenizer tokenizer_;
    UnwrittenLog unwritten_;
    UnknownCodes unknownCodes_;
    bool latinOpen_ = false;           // inside "##" ... "##"
    bool lineHoldsMark_ = false;       // the line being read has a "##"
    bool lineHoldsBackslash_ = false;  // it has a backslash, which may escape a letter
    std::vector<EscapedPiece> escaped_;
    // Text repeats its words, and far more its syllables.
    WordCache wordCache_{WordCache::entriesFor(settings_.input().size())};
    // The Unicode outputs keep each word's Unicode beside its codes, in a cache of their own
    // (a cache takes memory only once a word is added). Reading codes as Unicode costs more
    // than converting a word, so this one has as many places as wordCache_, in entries twice
    // as large: on 16 MB of real words, 81% of the words were found, against 75% with half.
    bool wordsAsUnicode_ = false;
    WordStore unicodeWords_{WordStore::bytesFor(settings_.input().size())};
    std::string decodedWord_;
    WordCache syllableCache_{4096};
    std::vector<OutputTarget::Piece> pieces_;

    std::vector<Token> batch_;
};

}  // namespace

RunResult formatDocument(FormatterState& state, OutputMode mode, const RunSettings& settings,
                         RunServices& services) {
    FormatRun formatRun(state, mode, settings, services);
    return formatRun.run();
}

}  // namespace tavilkora
