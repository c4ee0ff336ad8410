// Any bytes as the input text of an HTML run over the fixture table: no crash, no hang, the
// head always written, the tail exactly when the run completes, and a bounded file.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "format/format_run.h"
#include "tests/support/fixture_tables.h"

namespace {

class Memory : public tavilkora::HtmlOutput {
  public:
    bool open(const std::string&, std::string&) override { return true; }
    void write(std::string_view b) override { bytes += b; }
    bool close(std::string&) override {
        ++closes;
        return true;
    }
    std::string bytes;
    int closes = 0;
};

class Quiet : public tavilkora::UserMessages {
  public:
    void showMessage(std::string_view) override {}
};

class Zero : public tavilkora::MeasureSurface {
  public:
    void setFont(std::string_view, int) override {}
    double textWidth(std::string_view) override { return 0; }
    double textHeight(std::string_view) override { return 0; }
};

tavilkora::ScriptTables& fixture() {
    static tavilkora::ScriptTables tables = [] {
        tavilkora::ScriptTables t;
        tavilkora::loadScriptTableText(t, tavilkora::testing::fixtureTable(), nullptr);
        return t;
    }();
    return tables;
}

const std::string kHead =
    "<HTML>\r\n<HEAD><TITLE></TITLE>\r\n<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; "
    "charset=windows-1252\">\r\n</HEAD>\r\n<BODY>\r\n<FONT  FACE=Test SIZE=4 >\r\n";
const std::string kTail = "</body>\r\n</html>\r\n";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    tavilkora::FormatterState state;
    state.fontName = "Test";  // the fixture is loaded already
    tavilkora::RunSettings settings;
    settings.script = {"fixture.fi", "Test", "Gujarati fixture", {}};
    // The default page and font size.
    settings.inputText.assign(reinterpret_cast<const char*>(data), size);
    Zero measure;
    Memory out;
    Quiet quiet;
    tavilkora::RunServices services{fixture(), measure};
    services.htmlOutput = &out;
    services.messages = &quiet;
    const tavilkora::RunResult result =
        tavilkora::formatDocument(state, tavilkora::OutputMode::Html, settings, services);

    if (out.bytes.compare(0, kHead.size(), kHead) != 0 || out.closes != 1) std::abort();
    const bool tail = out.bytes.size() >= kHead.size() + kTail.size() &&
                      out.bytes.compare(out.bytes.size() - kTail.size(), kTail.size(), kTail) == 0;
    switch (result.status) {
        case tavilkora::RunStatus::Complete:
            if (!tail) std::abort();
            break;
        case tavilkora::RunStatus::IncompleteTag:
            if (settings.inputText.find('<') == std::string::npos) std::abort();
            break;
        default:
            std::abort();
    }
    // Each input byte writes at most a few glyphs, each escaped to at most six bytes; a "p" tag
    // of three bytes writes 25.
    if (out.bytes.size() > kHead.size() + kTail.size() + 64 * size + 8) std::abort();
    return 0;
}
