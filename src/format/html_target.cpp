// The HTML target: every source line becomes a line of the file; no filling, justification or
// paging.
#include <algorithm>
#include <cstring>
#include <optional>
#include <string>

#include "format/output_target.h"

namespace tavilkora {
namespace {

constexpr std::string_view kCrLf = "\r\n";

// Text of an attribute value inside double quotes.
std::string quotedText(std::string_view text) {
    std::string out;
    for (char c : text) {
        if (c == '&')
            out += "&amp;";
        else if (c == '"')
            out += "&quot;";
        else
            out += c;
    }
    return out;
}

// A font name as an attribute value: as it is when it is one plain word, as the page has always
// written it, and quoted otherwise ("DejaVu Sans" unquoted would end the value at its blank).
std::string attributeValue(std::string_view name) {
    const bool plain = !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               c == '-' || c == '_' || c == '.';
    });
    return plain ? std::string(name) : "\"" + quotedText(name) + "\"";
}

// Whether the "&" at text[i] would start a character reference: a browser reads "&" followed by
// a letter, a digit or "#" as one ("&lt" is "<" even without its ";"), any other "&" as itself.
bool startsReference(std::string_view text, std::size_t i) {
    if (i + 1 >= text.size()) return false;
    const char c = text[i + 1];
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '#';
}

// Appends `text` as page text: "<" is escaped, and so is every "&" that would start a character
// reference (all of them with `everyAmpersand`), so that what was typed, or the font's glyph 38,
// shows as itself: a typed "&amp;lt;" is not "&lt;".
void appendEscaped(std::string& out, std::string_view text, bool everyAmpersand) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '<')
            out += "&lt;";
        else if (c == '&' && (everyAmpersand || startsReference(text, i)))
            out += "&amp;";
        else
            out += c;
    }
}

class HtmlTarget : public OutputTarget {
  public:
    explicit HtmlTarget(RunContext& context)
        : context_(context), layout_(context.layout), running_(context.running) {}

    bool open(std::string& error) override {
        out_ = context_.services.htmlOutput;
        if (out_ == nullptr) {
            owned_ = makeFileHtmlOutput();
            out_ = owned_.get();
        }
        running_.paraNumber = 1;
        if (!out_->open(context_.settings.htmlPath, error)) {
            out_ = nullptr;
            return false;
        }
        buffer_.emplace(*out_);
        std::string header;
        header += "<HTML>\r\n";
        header += "<HEAD><TITLE></TITLE>\r\n";
        // Without it a browser guesses the character set, and guesses wrong.
        header +=
            "<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=windows-1252\">\r\n";
        header += "</HEAD>\r\n";
        header += "<BODY>\r\n";
        header += "<FONT  FACE=" + attributeValue(layout_.fontName) + " SIZE=4 >\r\n";
        buffer_->write(header);
        return true;
    }

    // A single blank stays a blank; a longer run becomes that many non-breaking spaces so the
    // browser keeps it. A "<" in a word is escaped, and an "&" that would start a reference.
    void addText(std::string_view text) override {
        if (text.empty()) return;
        if (text.size() == 1 && text.front() == ' ') {
            buffer_->write(" ");
            return;
        }
        if (text.front() == ' ' && text.find_first_not_of(' ') == std::string_view::npos) {
            for (std::size_t i = 0; i < text.size(); ++i) buffer_->write("&nbsp;");
            return;
        }
        if (std::memchr(text.data(), '<', text.size()) == nullptr &&
            std::memchr(text.data(), '&', text.size()) == nullptr) {
            buffer_->write(text);
            return;
        }
        std::string word;
        word.reserve(text.size() + 8);
        appendEscaped(word, text, false);
        buffer_->write(word);
    }

    // Text that passed unconverted is wrapped in a font element naming the Latin font.
    void addPieces(const std::vector<Piece>& pieces) override {
        std::string word;
        for (const Piece& p : pieces) {
            if (p.latin) word += "<FONT FACE=\"" + quotedText(context_.settings.latinFont) + "\">";
            appendEscaped(word, p.text, p.latin);
            if (p.latin) word += "</FONT>";
        }
        buffer_->write(word);
    }

    // The line without its left-margin blanks and trailing blanks.
    void writeLine() override {
        std::string_view line = running_.lineBuffer;
        line.remove_prefix(std::min(layout_.leftSpaces.size(), line.size()));
        const std::size_t last = line.find_last_not_of(' ');
        line = last == std::string_view::npos ? std::string_view{} : line.substr(0, last + 1);
        if (!line.empty()) buffer_->write(line);
    }

    void endLine() override { buffer_->write("<br>"); }

    // "p" starts a numbered paragraph; any other tag is copied into the file as it was typed.
    void applyTag(std::string_view tag) override {
        if (tag == "p") {
            std::string para = "<!--   para  " + std::to_string(running_.paraNumber) + "  -->";
            para += kCrLf;
            para += "<p> ";
            buffer_->write(para);
            ++running_.paraNumber;
        } else {
            std::string copied = "<";
            copied += tag;
            copied += '>';
            buffer_->write(copied);
        }
    }

    void endSourceLine() override { buffer_->write(kCrLf); }

    bool endDocument(std::string& error) override {
        buffer_->write("</body>\r\n</html>\r\n");
        buffer_->flush();
        if (!out_->close(error)) return false;
        context_.note("Look at the file \r\n" + context_.settings.htmlPath, "HTM File");
        return true;
    }

    // The file keeps what was written; it is closed without the closing lines.
    void stop(std::string& error) override {
        if (out_ == nullptr) return;
        buffer_->flush();
        out_->close(error);
    }

  private:
    RunContext& context_;
    const PageLayout& layout_;
    RunningState& running_;
    HtmlOutput* out_ = nullptr;
    std::unique_ptr<HtmlOutput> owned_;
    std::optional<OutputBuffer> buffer_;  // gathers what goes to out_, once it is open
};

}  // namespace

std::unique_ptr<OutputTarget> makeHtmlTarget(RunContext& context) {
    return std::make_unique<HtmlTarget>(context);
}

}  // namespace tavilkora
