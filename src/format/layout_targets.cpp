// The screen and printer targets: lines filled up to the right limit, justified on request, and
// laid out in pages. One file, since both fill lines and pages through the same line builder.
#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "format/line_builder.h"
#include "format/output_target.h"

namespace tavilkora {
namespace {

// What screen and printer share: filling lines up to the right limit, justifying them, and the
// tags that end lines.
class LaidOutTarget : public OutputTarget {
  public:
    explicit LaidOutTarget(RunContext& context)
        : context_(context), layout_(context.layout), running_(context.running) {}

    // A token that would pass the right limit first ends the line, justified on request. Blanks
    // there only part words: those that would pass the limit end the line and are dropped, as
    // are any that would begin the next line, so that a wrapped line begins with its word.
    void addText(std::string_view text) override {
        const bool blanks = text.find_first_not_of(' ') == std::string_view::npos;
        if (blanks && wrapped_ && !lineHasText()) return;
        const double measured = context_.services.measure.textWidth(text);
        if (blanks && passesLimit(measured) && lineHasText()) {
            justifyLine();
            writeLine();
            endWrappedLine();
            wrapped_ = true;
            return;
        }
        beforeToken();
        if (breaksWideWords() && widerThanALine(measured) && !blanks) {
            addWideWord({Piece{std::string(text), false}});
            return;
        }
        makeRoom(measured);
        context_.appendToLine(text, measured);
        running_.cursorX = static_cast<float>(context_.measuredLineWidth());
    }

    // A word of pieces goes to the next line whole, each piece measured in its own font.
    void addPieces(const std::vector<Piece>& pieces) override {
        widths_.clear();
        double measured = 0;
        for (const Piece& p : pieces) {
            widths_.push_back(p.latin ? context_.latinWidth(p.text)
                                      : context_.services.measure.textWidth(p.text));
            measured += widths_.back();
        }
        beforeToken();
        if (breaksWideWords() && widerThanALine(measured)) {
            addWideWord(pieces);
            return;
        }
        makeRoom(measured);
        for (std::size_t i = 0; i < pieces.size(); ++i)
            context_.appendToLine(pieces[i].text, widths_[i], pieces[i].latin);
        running_.cursorX = static_cast<float>(context_.measuredLineWidth());
    }

    // "p" starts an indented paragraph on a new line, "br" a new line; other tags do nothing. A
    // "p" on a line with no text yet (after a "br", an empty line or at the start) starts its
    // paragraph there: a new line it already is, and an empty one would stand out on paper.
    void applyTag(std::string_view tag) override {
        if (tag == "p") {
            if (lineHasText()) {
                writeLine();
                endLine();
            }
            context_.resetLine(true);
            running_.cursorX = layout_.leftTwips + layout_.indentTwips;
        } else if (tag == "br") {
            writeLine();
            endLine();
            context_.resetLine(false);
        }
    }

  protected:
    bool passesLimit(double width) const {
        return running_.cursorX + static_cast<float>(width) > layout_.rightLimitTwips;
    }

    void makeRoom(double width) {
        if (passesLimit(width)) {
            justifyLine();
            writeLine();
            endWrappedLine();
            wrapped_ = true;
        }
    }

    bool lineHasText() const {
        return running_.lineBuffer.find_first_not_of(' ') != std::string::npos;
    }

    // Justifies lineBuffer in place when Right Justify is on.
    void justifyLine() {
        if (!layout_.rightJustify) return;
        const auto width = static_cast<float>(context_.measuredLineWidth());
        context_.replaceLine(rightJustified(running_.lineBuffer, width, layout_.rightLimitTwips,
                                            layout_.spaceWidth));
        // Only a line end follows, which resets the line and its width.
    }

    // What every line end leaves behind: a line of margin blanks, the cursor at the left margin.
    void startNextLine() {
        wrapped_ = false;
        context_.resetLine(false);
        running_.cursorX = layout_.leftTwips;
    }

    virtual void beforeToken() {}

    // A line end only because the next word does not fit: the same line end, which a pane
    // notes so that a copy as paragraphs can join the lines again.
    virtual void endWrappedLine() { endLine(); }

    // Whether a word wider than a whole line is broken at the line's end: paper cannot scroll
    // to show the rest, as the screen does.
    virtual bool breaksWideWords() const { return false; }

    RunContext& context_;
    const PageLayout& layout_;
    RunningState& running_;

  private:
    bool widerThanALine(double width) const {
        return layout_.leftTwips + static_cast<float>(width) > layout_.rightLimitTwips;
    }

    bool wrapped_ = false;  // the line began where the one before ran out of room

    // A word that no line can hold starts a line of its own and fills as many lines as it
    // needs, broken where a syllable ends; what is left of it goes on like any word.
    void addWideWord(const std::vector<Piece>& pieces) {
        if (lineHasText()) {
            justifyLine();
            writeLine();
            endWrappedLine();
        }
        for (const Piece& piece : pieces) {
            std::string_view rest = piece.text;
            while (!rest.empty()) {
                const double room = layout_.rightLimitTwips - running_.cursorX;
                std::size_t length = fittingLength(rest, piece.latin, room, lineHasText());
                if (length == 0) {
                    // Even its first syllable does not fit after the pieces before it.
                    writeLine();
                    endWrappedLine();
                    continue;
                }
                const std::string_view part = rest.substr(0, length);
                const double width = piece.latin ? context_.latinWidth(part)
                                                 : context_.services.measure.textWidth(part);
                context_.appendToLine(part, width, piece.latin);
                running_.cursorX = static_cast<float>(context_.measuredLineWidth());
                rest.remove_prefix(length);
                if (rest.empty()) break;
                writeLine();
                endWrappedLine();
            }
        }
    }

    // How many of `codes` go on a line whose `room` is left: all of them when they fit, else
    // the most that end where a syllable does. On a line with no text yet, the most that fit
    // when no syllable's end does, and at least one code, so that the word always goes on.
    // 0 when the line has text and not one syllable fits.
    std::size_t fittingLength(std::string_view codes, bool latin, double room,
                              bool onLineWithText) {
        double width = 0;
        std::size_t bySyllable = 0;
        std::size_t byCode = 0;
        for (std::size_t i = 0; i < codes.size(); ++i) {
            width += codeWidth(static_cast<unsigned char>(codes[i]), latin);
            if (static_cast<float>(width) > static_cast<float>(room)) break;
            byCode = i + 1;
            if (byCode == codes.size() || latin || syllableEndsBetween(codes[i], codes[i + 1]))
                bySyllable = byCode;
        }
        if (bySyllable > 0 || onLineWithText) return bySyllable;
        return std::max<std::size_t>(byCode, 1);
    }

    // Whether a line may end between the display font's codes `before` and `after`: not after
    // a half form or an i-sign drawn before its consonant, nor before a sign or mark that
    // belongs to the code before it. Without the font's data, only a code of no width is taken
    // for such a mark.
    bool syllableEndsBetween(char before, char after) {
        const GlyphDecoder* decoder = context_.services.decoder;
        const auto roleOf = [decoder](char code) -> std::optional<GlyphRole> {
            if (decoder == nullptr) return std::nullopt;
            const std::optional<GlyphMeaning>& meaning =
                decoder->meaning(static_cast<unsigned char>(code));
            if (!meaning) return std::nullopt;
            return meaning->role;
        };
        if (const std::optional<GlyphRole> role = roleOf(before);
            role == GlyphRole::Half || role == GlyphRole::PreBase)
            return false;
        const std::optional<GlyphRole> role = roleOf(after);
        if (!role) return codeWidth(static_cast<unsigned char>(after), false) > 0;
        return role != GlyphRole::Sign && role != GlyphRole::Reph && role != GlyphRole::Nukta &&
               role != GlyphRole::Rakar;
    }

    // The width of one code, measured once a run in the display font or the Latin one.
    double codeWidth(unsigned char code, bool latin) {
        std::array<std::optional<double>, 256>& widths = latin ? latinCodeWidths_ : codeWidths_;
        if (!widths[code]) {
            const std::string_view one(reinterpret_cast<const char*>(&code), 1);
            widths[code] =
                latin ? context_.latinWidth(one) : context_.services.measure.textWidth(one);
        }
        return *widths[code];
    }

    std::vector<double> widths_;
    std::array<std::optional<double>, 256> codeWidths_{};
    std::array<std::optional<double>, 256> latinCodeWidths_{};
};

class ScreenTarget : public LaidOutTarget {
  public:
    using LaidOutTarget::LaidOutTarget;

    bool open(std::string& error) override {
        file_ = context_.services.paneFile;
        if (file_ != nullptr) {
            if (!file_->open(context_.settings.htmlPath, error)) {
                file_ = nullptr;
                return false;
            }
        }
        text_.clear();
        written_ = 0;
        const std::int64_t margin = roundedQuotient(layout_.topTwips, layout_.lineHeight);
        for (std::int64_t i = 0; i < margin; ++i) writeTopMarginLine();
        return true;
    }

    void atSourceLine(std::int64_t number) override {
        // The line being built starts where the text so far ends; only a kept text says where.
        if (file_ == nullptr && number == static_cast<std::int64_t>(lineStarts_.size()) + 1)
            lineStarts_.push_back(written_ + text_.size());
    }

    void endWrappedLine() override {
        if (file_ == nullptr) wrappedLines_.push_back(linesEnded_);
        endLine();
    }

    void writeLine() override {
        for (const TextRange& r : context_.latinRuns())
            latinRuns_.push_back({written_ + text_.size() + r.start, r.length});
        text_ += running_.lineBuffer;
    }

    // A line end; past the page's bottom margin, blank lines take the pane on to the next page's
    // top margin.
    void endLine() override {
        text_ += "\r\n";
        ++linesEnded_;
        running_.cursorY += layout_.lineHeight;
        const PageParams& page = layout_.pageParams;
        const float pages = static_cast<float>(running_.pageNumber) * page.height * 1440.0f;
        const float bottomLimit = pages - page.bottom * 1440.0f;
        if (running_.cursorY > bottomLimit) {
            const float nextTop = pages + page.top * 1440.0f;
            const std::int64_t blankLines =
                roundedQuotient(nextTop - running_.cursorY, layout_.lineHeight);
            for (std::int64_t i = 0; i < blankLines; ++i) endMarginLine();
            running_.cursorY = nextTop;
            ++running_.pageNumber;
        }
        startNextLine();
        if (file_ != nullptr && text_.size() >= kFileBlock) writeBlock();
    }

    bool endDocument(std::string& error) override {
        handOver();
        return closeFile(error);
    }

    void stop(std::string& error) override {
        handOver();
        closeFile(error);
    }

  private:
    // The text made so far goes into the result, unless it went to a file.
    void handOver() {
        if (file_ != nullptr) return;
        ScreenText& screen = context_.result.screen;
        screen.text = std::move(text_);
        screen.latinRuns = std::move(latinRuns_);
        screen.latinFont = context_.settings.latinFont;
        screen.sourceLineStarts = std::move(lineStarts_);
        screen.wrappedLines = std::move(wrappedLines_);
        text_.clear();
    }

    // One top-margin line: the left margin's blanks and a line end. The line being built, the
    // first paragraph's with its indent, waits below the margin, as on paper.
    void writeTopMarginLine() {
        text_ += layout_.leftSpaces;
        endMarginLine();
        running_.cursorY += layout_.lineHeight;
    }

    // The line end of a blank line of a page's margins, which belongs to no paragraph.
    void endMarginLine() {
        if (file_ == nullptr) wrappedLines_.push_back(linesEnded_);
        text_ += "\r\n";
        ++linesEnded_;
    }

    // The text made so far goes to the file in blocks of about this size.
    static constexpr std::size_t kFileBlock = 1 << 20;

    void writeBlock() {
        file_->write(text_);
        written_ += text_.size();
        text_.clear();
    }

    bool closeFile(std::string& error) {
        if (file_ == nullptr) return true;
        writeBlock();
        HtmlOutput* file = std::exchange(file_, nullptr);
        return file->close(error);
    }

    HtmlOutput* file_ = nullptr;  // where the text goes when no pane keeps it
    std::size_t written_ = 0;     // bytes of the text already in the file
    std::string text_;  // the screen text, handed over at the end; with a file, the part not
                        // yet written
    std::vector<TextRange> latinRuns_;       // where in text_ it passed unconverted
    std::vector<std::size_t> lineStarts_;    // where in text_ each source line begins
    std::size_t linesEnded_ = 0;             // line ends written so far
    std::vector<std::size_t> wrappedLines_;  // the lines a copy as paragraphs joins on
};

class PrinterTarget : public LaidOutTarget {
  public:
    using LaidOutTarget::LaidOutTarget;

    bool open(std::string& error) override {
        printer_ = context_.services.printer;
        if (printer_ == nullptr) {
            error = "No printer to print on";
            return false;
        }
        if (!printer_->beginDocument()) {
            error = "Cannot print: " + printer_->errorText();
            printer_ = nullptr;
            return false;
        }
        printer_->setFont(layout_.fontName, layout_.fontSize);
        printer_->setPosition(running_.cursorX, running_.cursorY);
        return true;
    }

    // A line with text that passed unconverted is printed in stretches, each in its own font,
    // each after the measured width of those before it.
    void writeLine() override {
        printer_->setPosition(0, running_.cursorY);
        const std::vector<TextRange>& latin = context_.latinRuns();
        if (latin.empty()) {
            printer_->print(running_.lineBuffer);
            return;
        }
        const std::string_view line = running_.lineBuffer;
        double x = 0;
        std::size_t from = 0;
        const int latinSize = context_.latinPointSize();
        const auto printStretch = [&](std::size_t end, bool isLatin) {
            if (end <= from) return;
            const std::string_view stretch = line.substr(from, end - from);
            if (latinSize == layout_.fontSize) {
                printer_->setFontName(isLatin ? context_.settings.latinFont : layout_.fontName);
            } else if (isLatin) {
                printer_->setFont(context_.settings.latinFont, latinSize);
            } else {
                printer_->setFont(layout_.fontName, layout_.fontSize);
            }
            printer_->setPosition(x, running_.cursorY);
            printer_->print(stretch);
            x += isLatin ? context_.latinWidth(stretch)
                         : context_.services.measure.textWidth(stretch);
            from = end;
        };
        for (const TextRange& r : latin) {
            printStretch(r.start, false);
            printStretch(r.start + r.length, true);
        }
        printStretch(line.size(), false);
        if (latinSize == layout_.fontSize) {
            printer_->setFontName(layout_.fontName);
        } else {
            printer_->setFont(layout_.fontName, layout_.fontSize);
        }
    }

    // A line end; one past the page's bottom margin starts the next sheet at its top margin, and
    // so does one whose next line would pass the paper's edge, however small the margin.
    void endLine() override {
        running_.cursorY += layout_.lineHeight;
        const PageParams& page = layout_.pageParams;
        if (running_.cursorY > (page.height - page.bottom) * 1440.0f ||
            running_.cursorY + layout_.lineHeight > page.height * 1440.0f) {
            printer_->newPage();
            ++running_.pageNumber;
            running_.cursorY = page.top * 1440.0f;
        }
        startNextLine();
    }

    bool endDocument(std::string& error) override {
        if (!printer_->endDocument()) {
            error = "Printing failed: " + printer_->errorText();
            return false;
        }
        return true;
    }

    // The pages printed so far go out, as the run had sent them.
    void stop(std::string& error) override { endDocument(error); }

  private:
    void beforeToken() override { printer_->setFontName(layout_.fontName); }
    bool breaksWideWords() const override { return true; }

    PrinterDevice* printer_ = nullptr;
};

}  // namespace

std::unique_ptr<OutputTarget> makeScreenTarget(RunContext& context) {
    return std::make_unique<ScreenTarget>(context);
}

std::unique_ptr<OutputTarget> makePrinterTarget(RunContext& context) {
    return std::make_unique<PrinterTarget>(context);
}

}  // namespace tavilkora
