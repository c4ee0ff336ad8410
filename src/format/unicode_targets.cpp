// The Unicode targets: the converted words read back as Unicode through the font's decoder, as
// UTF-8 text (a line for each source line) or as a UTF-8 web page. Like the HTML file, no
// filling, justification or paging: the reader's program lays the text out.
#include <algorithm>
#include <optional>
#include <string>

#include "base/byte_scan.h"
#include "decode/unicode_page.h"
#include "format/output_target.h"

namespace tavilkora {
namespace {

bool allBlanks(std::string_view text) {
    return text.find_first_not_of(' ') == std::string_view::npos;
}

// Whether `text` holds any of the characters HTML escapes. The letters of the scripts are bytes
// of 0x80 and above in UTF-8, eight of which are passed over at a time.
bool mayNeedEscaping(std::string_view text) {
    const char* p = text.data();
    std::size_t i = 0;
    for (; i + 8 <= text.size(); i += 8)
        if ((bytescan::load64(p + i) & bytescan::kHighBits) != bytescan::kHighBits) break;
    return std::any_of(text.begin() + static_cast<std::ptrdiff_t>(i), text.end(),
                       [](char c) { return c == '&' || c == '<' || c == '>' || c == '"'; });
}

// What both targets share: opening the output and decoding words.
class UnicodeTarget : public OutputTarget {
  public:
    UnicodeTarget(RunContext& context, UnknownCodes& unknown)
        : context_(context), unknown_(unknown) {}

    bool open(std::string& error) override {
        out_ = context_.services.htmlOutput;
        if (out_ == nullptr) {
            owned_ = makeFileHtmlOutput();
            out_ = owned_.get();
        }
        if (!out_->open(context_.settings.htmlPath, error)) {
            out_ = nullptr;
            return false;
        }
        writeHeader();
        return true;
    }

    bool takesUnicode() const override { return true; }

    // The layout's own line; the source lines make the lines here.
    void writeLine() override {}
    void endLine() override {}

    void stop(std::string& error) override {
        if (out_ != nullptr) out_->close(error);
    }

  protected:
    virtual void writeHeader() {}

    void decodeInto(std::string_view codes, std::string& out) {
        context_.services.decoder->decodeAppend(codes, out, &unknown_);
    }

    // Text that passed unconverted is the typed text itself.
    void typedInto(std::string_view bytes, std::string& out) { latin_.decodeAppend(bytes, out); }

    RunContext& context_;
    HtmlOutput* out_ = nullptr;

  private:
    UnknownCodes& unknown_;
    const GlyphDecoder latin_ = GlyphDecoder::windows1252();
    std::unique_ptr<HtmlOutput> owned_;
};

// UTF-8 text: a line for each source line, blanks as typed, <br> a line end and <p> an empty
// line before its paragraph; other tags leave nothing.
class UnicodeTextTarget : public UnicodeTarget {
  public:
    using UnicodeTarget::UnicodeTarget;

    void beginSourceLine(bool continued) override { skipBlank_ = continued; }

    void addText(std::string_view text) override {
        if (allBlanks(text)) {
            if (skipBlank_ && !text.empty()) text.remove_prefix(1);
            skipBlank_ = false;
            // Blanks after a tag's line end would only indent the next line.
            if (brokeLine_ && lineEmpty()) return;
            line_ += text;
            return;
        }
        skipBlank_ = false;
        decodeInto(text, line_);
        writeLongLine();
    }

    void addDecodedText(std::string_view codes, std::string_view unicode) override {
        if (allBlanks(codes)) return addText(codes);
        skipBlank_ = false;
        line_ += unicode;
        writeLongLine();
    }

    void addPieces(const std::vector<Piece>& pieces) override {
        skipBlank_ = false;
        for (const Piece& p : pieces)
            p.latin ? typedInto(p.text, line_) : decodeInto(p.text, line_);
        writeLongLine();
    }

    void applyTag(std::string_view tag) override {
        skipBlank_ = false;
        // Blanks before a tag's line end would only trail the line.
        if (tag == "br" || tag == "p") line_.erase(line_.find_last_not_of(' ') + 1);
        if (tag == "br") {
            endOutputLine();
        } else if (tag == "p") {
            if (!lineEmpty()) endOutputLine();
            line_.clear();
            out_->write("\n");
            brokeLine_ = true;
        }
    }

    // A tag that ended the line just before the source line's end does not end it twice.
    void endSourceLine() override {
        if (brokeLine_ && lineEmpty()) {
            brokeLine_ = false;
            return;
        }
        endOutputLine();
        brokeLine_ = false;
    }

    bool endDocument(std::string& error) override {
        if (!lineEmpty()) endOutputLine();
        return out_->close(error);
    }

  private:
    // A line longer than this is written as it grows: a text without line ends is one line,
    // and held whole it would take several times the input's size.
    static constexpr std::size_t kHeldLineBytes = 64 * 1024;

    bool lineEmpty() const { return line_.empty() && !lineBegun_; }

    // Writes a long line but for its trailing blanks, which a tag may still remove.
    void writeLongLine() {
        if (line_.size() < kHeldLineBytes) return;
        const std::size_t end = line_.find_last_not_of(' ') + 1;
        if (end == 0) return;
        out_->write(std::string_view(line_).substr(0, end));
        line_.erase(0, end);
        lineBegun_ = true;
    }

    void endOutputLine() {
        line_ += '\n';
        out_->write(line_);
        line_.clear();
        lineBegun_ = false;
        brokeLine_ = true;
    }

    std::string line_;        // the output line's text not yet written
    bool lineBegun_ = false;  // part of the output line is written already
    bool skipBlank_ = false;
    bool brokeLine_ = false;
};

// A UTF-8 web page: paragraphs where the text starts one (a <p> tag, an empty line, a line that
// starts with a blank), <br> for line breaks, other tags copied as typed (as on the 8-bit page).
class UnicodeHtmlTarget : public UnicodeTarget {
  public:
    using UnicodeTarget::UnicodeTarget;

    void beginSourceLine(bool continued) override {
        if (!continued) closeParagraph();
        skipBlank_ = continued;
    }

    void addText(std::string_view text) override {
        if (allBlanks(text)) {
            if (skipBlank_ && !text.empty()) {
                text.remove_prefix(1);
                if (paragraphOpen_) write("\n");  // the source line's own end
            }
            skipBlank_ = false;
            if (!paragraphOpen_ || text.empty()) return;
            // One blank stays a blank; more become non-breaking spaces, so the browser keeps them.
            if (text.size() == 1) {
                write(" ");
            } else {
                std::string blanks;
                for (std::size_t i = 0; i < text.size(); ++i) blanks += "&nbsp;";
                write(blanks);
            }
            return;
        }
        skipBlank_ = false;
        openParagraph();
        word_.clear();
        decodeInto(text, word_);
        writeEscaped(word_);
    }

    void addDecodedText(std::string_view codes, std::string_view unicode) override {
        if (allBlanks(codes)) return addText(codes);
        skipBlank_ = false;
        openParagraph();
        writeEscaped(unicode);
    }

    // Text that passed unconverted is marked as English, for readers and spell-checkers.
    void addPieces(const std::vector<Piece>& pieces) override {
        skipBlank_ = false;
        openParagraph();
        std::string html;
        for (const Piece& p : pieces) {
            word_.clear();
            p.latin ? typedInto(p.text, word_) : decodeInto(p.text, word_);
            if (p.latin) html += "<span lang=\"en\">";
            html += escapeHtml(word_);
            if (p.latin) html += "</span>";
        }
        write(html);
    }

    void applyTag(std::string_view tag) override {
        skipBlank_ = false;
        if (tag == "p") {
            closeParagraph();
        } else if (tag == "br") {
            openParagraph();
            write("<br>\n");
        } else {
            openParagraph();
            write("<" + std::string(tag) + ">");
        }
    }

    // An empty source line ends the paragraph.
    void endLine() override { closeParagraph(); }

    void stop(std::string& error) override {
        if (page_) page_->flush();
        UnicodeTarget::stop(error);
    }

    bool endDocument(std::string& error) override {
        closeParagraph();
        write("</body>\n</html>\n");
        page_->flush();
        return out_->close(error);
    }

  protected:
    void writeHeader() override {
        page_.emplace(*out_);
        const PageLayout& state = context_.layout;
        const UnicodeLanguage language = unicodeLanguageOf(state.script, state.fontName);
        std::string head;
        head += "<!DOCTYPE html>\n<html lang=\"" + language.tag + "\">\n<head>\n";
        head += "<meta charset=\"utf-8\">\n";
        head += "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n";
        head += "<title>" + escapeHtml(context_.settings.title) + "</title>\n";
        head += "<style>\n";
        head += "body { font-family: " + language.fontFamilies +
                "; font-size: " + std::to_string(std::max(state.fontSize, 1)) +
                "pt; line-height: 1.6; margin: 2em auto; max-width: 40em; padding: 0 1em; }\n";
        head += std::string("p { margin: 0 0 0.8em 0; text-align: ") +
                (state.rightJustify ? "justify" : "start") + "; }\n";
        head += "</style>\n</head>\n<body>\n";
        write(head);
    }

  private:
    void write(std::string_view bytes) { page_->write(bytes); }

    // Most words hold nothing to escape: they are written as they are, without a copy.
    void writeEscaped(std::string_view text) {
        if (!mayNeedEscaping(text)) {
            write(text);
        } else {
            write(escapeHtml(text));
        }
    }

    void openParagraph() {
        if (paragraphOpen_) return;
        write("<p>");
        paragraphOpen_ = true;
    }

    void closeParagraph() {
        if (!paragraphOpen_) return;
        write("</p>\n");
        paragraphOpen_ = false;
    }

    std::string word_;
    std::optional<OutputBuffer> page_;  // gathers what goes to out_, once it is open
    bool paragraphOpen_ = false;
    bool skipBlank_ = false;
};

}  // namespace

std::unique_ptr<OutputTarget> makeUnicodeTextTarget(RunContext& context, UnknownCodes& unknown) {
    return std::make_unique<UnicodeTextTarget>(context, unknown);
}

std::unique_ptr<OutputTarget> makeUnicodeHtmlTarget(RunContext& context, UnknownCodes& unknown) {
    return std::make_unique<UnicodeHtmlTarget>(context, unknown);
}

}  // namespace tavilkora
