#pragma once

// Stand-ins for everything a formatting run touches outside itself, and a fixture that runs the
// formatter over small tables in a temporary application folder.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "format/format_run.h"
#include "tests/support/fixture_tables.h"

namespace tavilkora::testing {

// Every character has the same advance, except those given their own; a line is `height` high.
class FixedAdvanceSurface : public MeasureSurface {
  public:
    FixedAdvanceSurface(double advance, double height, bool additive = true)
        : advance_(advance), height_(height), additive_(additive) {}

    void setFont(std::string_view fontName, int pointSize) override {
        fonts.push_back(std::string(fontName) + " " + std::to_string(pointSize));
        current_ = fontName;
        size_ = pointSize;
    }
    double textWidth(std::string_view text) override {
        measuredChars += text.size();
        const auto font = fontAdvance.find(current_);
        const double advance = font == fontAdvance.end() ? advance_ : font->second;
        double w = 0;
        for (char c : text) {
            auto it = own.find(c);
            w += it == own.end() ? advance : it->second;
        }
        return w;
    }
    double textHeight(std::string_view) override { return height_; }
    bool isAdditive() const override { return additive_; }
    // The top of every glyph's ink: the font's entry in inkTopPerPoint times the size.
    double inkTop(unsigned char) override {
        const auto font = inkTopPerPoint.find(current_);
        return font == inkTopPerPoint.end() ? 0 : font->second * size_;
    }

    std::map<char, double> own;
    std::map<std::string, double, std::less<>> inkTopPerPoint;  // fonts whose ink is known
    std::map<std::string, double, std::less<>> fontAdvance;     // fonts whose advance differs
    std::vector<std::string> fonts;
    std::size_t measuredChars = 0;

  private:
    std::string current_;
    int size_ = 0;
    double advance_;
    double height_;
    bool additive_;
};

// The run's progress callback: records each question, and says stop at a given source line.
struct RecordingProgress {
    bool operator()(std::size_t bytesRead, std::size_t bytesTotal) {
        asked.emplace_back(bytesRead, bytesTotal);
        return stopAfterLines < 0 || static_cast<int>(asked.size()) < stopAfterLines;
    }
    std::vector<std::pair<std::size_t, std::size_t>> asked;  // each question, in order
    int stopAfterLines = -1;  // says stop at this source line; -1 never
};

// The text of each Latin run of a screen run's output.
inline std::vector<std::string> latinTexts(const ScreenText& screen) {
    std::vector<std::string> out;
    for (const TextRange& r : screen.latinRuns)
        out.push_back(screen.text.substr(r.start, r.length));
    return out;
}

class CollectingMessages : public UserMessages {
  public:
    void showMessage(std::string_view text) override { messages.emplace_back(text); }
    std::vector<std::string> messages;
};

// Records each call as a line: "begin", "font NAME SIZE", "name NAME", "at X Y", "print 'TEXT'",
// "page", "end", "abort".
class RecordingPrinter : public PrinterDevice {
  public:
    bool beginDocument() override {
        calls.push_back("begin");
        return canBegin;
    }
    void setFont(std::string_view name, int size) override {
        calls.push_back("font " + std::string(name) + " " + std::to_string(size));
    }
    void setFontName(std::string_view name) override {
        calls.push_back("name " + std::string(name));
    }
    void setPosition(double x, double y) override {
        calls.push_back("at " + std::to_string(static_cast<long>(x)) + " " +
                        std::to_string(static_cast<long>(y)));
    }
    void print(std::string_view text) override {
        calls.push_back("print '" + std::string(text) + "'");
    }
    void newPage() override { calls.push_back("page"); }
    bool endDocument() override {
        calls.push_back("end");
        return true;
    }
    void abortDocument() override { calls.push_back("abort"); }
    std::string errorText() const override { return "the queue is stopped"; }

    // The calls without the font names set before every token.
    std::vector<std::string> withoutNames() const {
        std::vector<std::string> out;
        for (const auto& c : calls)
            if (c.rfind("name ", 0) != 0) out.push_back(c);
        return out;
    }

    std::vector<std::string> calls;
    bool canBegin = true;
};

class MemoryHtml : public HtmlOutput {
  public:
    bool open(const std::string& path, std::string& error) override {
        openedPath = path;
        if (!canOpen) {
            error = "Cannot write " + path + ": Permission denied";
            return false;
        }
        isOpen = true;
        return true;
    }
    void write(std::string_view b) override { bytes += b; }
    bool close(std::string&) override {
        isOpen = false;
        ++closes;
        return true;
    }
    std::string bytes;
    std::string openedPath;
    bool canOpen = true;
    bool isOpen = false;
    int closes = 0;
};

// A temporary application folder holding two small tables: "english.fi" (words pass through)
// and "fixture.fi" (the made-up Gujarati fixture). Removed again at the end.
class TempAppDir {
  public:
    TempAppDir() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "tavilkora-format-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) std::abort();
        path = pattern;
        write("english.fi", "Plain     :English passes words through\r\n");
        write("fixture.fi", fixtureTable());
    }
    ~TempAppDir() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    void write(const std::string& name, const std::string& bytes) const {
        std::ofstream(path / name, std::ios::binary) << bytes;
    }
    std::string read(const std::string& name) const {
        std::ifstream in(path / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    std::filesystem::path path;
};

// Everything one run needs, with the default page of the editor and the English table.
struct RunRig {
    explicit RunRig(double advance = 144, double height = 288) : measure(advance, height) {
        useEnglish();  // and the default page and font size of RunSettings
    }

    void useEnglish() {
        settings.script = {"english.fi", "Plain", "English passes words through", {}};
        settings.tablePath = app.path / "english.fi";
    }
    void useFixture() {
        settings.script = {"fixture.fi", "Test", "Gujarati fixture", {}};
        settings.tablePath = app.path / "fixture.fi";
    }
    // A small page: 3 x 2 inches, margins top 0.4, left 0.2, right 0.2, bottom 0.4, indent 0.3.
    // With 144 twips a character and 288 a line: 2 margin blanks, 3 indent blanks, 28 characters
    // to the right limit, 2 top-margin lines, a page full after 5 line ends.
    void useSmallPage() { settings.page = {3, 2, 0.4f, 0.2f, 0.2f, 0.4f, 0.3f}; }

    RunResult run(OutputMode mode, std::string text) {
        settings.inputText = std::move(text);
        RunServices services{tables, measure};
        services.progress = [this](std::size_t read, std::size_t total) {
            return progress(read, total);
        };
        services.printer = &printer;
        services.messages = &messages;
        services.htmlOutput = &html;
        services.decoder = decoder;
        services.fontFound = fontFound;
        return keep(formatDocument(state, mode, settings, services));
    }

    // Keeps a result's screen text and layout where the tests look at them.
    RunResult keep(RunResult result) {
        pane = result.screen;
        layout = result.layout;
        last = result;
        return result;
    }

    TempAppDir app;
    ScriptTables tables;
    FixedAdvanceSurface measure;
    RecordingProgress progress;
    ScreenText pane;    // the screen text of the last run
    PageLayout layout;  // the page layout of the last run
    RunResult last;
    RecordingPrinter printer;
    CollectingMessages messages;
    MemoryHtml html;
    std::function<bool(const std::string&)> fontFound;  // null: every font is there
    FormatterState state;
    RunSettings settings;
    const GlyphDecoder* decoder = nullptr;
};

// Joins lines with CR LF, the pane's and the HTML file's line end.
inline std::string crlf(std::initializer_list<std::string_view> lines) {
    std::string out;
    bool first = true;
    for (auto l : lines) {
        if (!first) out += "\r\n";
        out += l;
        first = false;
    }
    return out;
}

}  // namespace tavilkora::testing
