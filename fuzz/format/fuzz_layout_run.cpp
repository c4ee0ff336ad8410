// Screen and printer runs with fuzzed measurements and page parameters: the first eight bytes
// choose a blank width and a character width (0 or 20-275 twips), a line height, the page in
// tenths of an inch, right justify and the target; the rest is the text. No crash, no hang, no
// division by zero, and every input character that is not a blank reaches the output.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "format/format_run.h"
#include "tests/support/fixture_tables.h"

namespace {

class Surface : public tavilkora::MeasureSurface {
  public:
    void setFont(std::string_view, int) override {}
    double textWidth(std::string_view text) override {
        double w = 0;
        for (char c : text) w += c == ' ' ? blank : other;
        return w;
    }
    double textHeight(std::string_view) override { return height; }
    bool isAdditive() const override { return additive; }
    double blank = 0, other = 0, height = 0;
    bool additive = true;
};

class Printer : public tavilkora::PrinterDevice {
  public:
    bool beginDocument() override { return true; }
    void setFont(std::string_view, int) override {}
    void setFontName(std::string_view) override {}
    void setPosition(double, double) override {}
    void print(std::string_view text) override { printed += text; }
    void newPage() override { ++pages; }
    bool endDocument() override { return true; }
    void abortDocument() override {}
    std::string errorText() const override { return {}; }
    std::string printed;
    std::size_t pages = 0;
};

double width(std::uint8_t b) {
    return b < 20 ? 0.0 : b + 0.5;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 8 || size > 4096) return 0;
    Surface measure;
    measure.blank = width(data[0]);
    measure.other = width(data[1]);
    measure.height = width(data[2]);
    measure.additive = (data[7] & 4) != 0;
    tavilkora::RunSettings settings;
    settings.script = {"english.fi", "Plain", "English", {}};
    settings.rightJustify = (data[7] & 1) != 0;
    const std::uint8_t* p = data + 3;
    auto inches = [](int b) { return static_cast<float>(b % 128 / 10.0); };
    settings.page = {inches(p[0]),      inches(p[1]),      inches(p[2] / 4), inches(p[3] / 4),
                     inches(p[2] % 16), inches(p[3] % 16), inches(p[0] / 8)};
    settings.inputText.assign(reinterpret_cast<const char*>(data + 8), size - 8);

    // English runs never read the tables, so one empty set serves every input.
    static tavilkora::ScriptTables tables;
    tavilkora::FormatterState state;
    state.fontName = "Plain";  // English: words pass unchanged, no table needed
    state.script = tavilkora::Script::English;
    Printer printer;
    tavilkora::RunServices services{tables, measure};
    services.printer = &printer;
    const bool screen = (data[7] & 2) != 0;
    const tavilkora::RunResult result = tavilkora::formatDocument(
        state, screen ? tavilkora::OutputMode::Screen : tavilkora::OutputMode::Printer, settings,
        services);
    if (result.status != tavilkora::RunStatus::Complete) return 0;

    // Words and tag-free text keep their characters, in order, but for the "##" marks that
    // each word (text between blanks, line ends and tags) loses from its left.
    const std::string& out = screen ? result.screen.text : printer.printed;
    std::string wanted;
    std::string word;
    const auto endWord = [&] {
        for (std::size_t at; (at = word.find("##")) != std::string::npos;) {
            wanted += word.substr(0, at);
            word.erase(0, at + 2);
        }
        wanted += word;
        word.clear();
    };
    bool inTag = false;
    for (char c : settings.inputText) {
        if (c == '<') {
            endWord();
            inTag = true;
        }
        if (!inTag && c != ' ' && c != '\r' && c != '\n') word += c;
        if (!inTag && (c == ' ' || c == '\r' || c == '\n')) endWord();
        if (c == '>') inTag = false;
    }
    endWord();
    std::string got;
    for (char c : out)
        if (c != ' ' && c != '\r' && c != '\n') got += c;
    if (got != wanted) std::abort();
    return 0;
}
