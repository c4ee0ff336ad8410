// Any bytes as a document file (and as a converter's input text): loading must not crash, must keep
// every line of a text file, and a save of what was loaded must load back to the same text, page
// and size.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "document/document_format.h"
#include "document/input_text.h"

namespace {

void check(bool condition) {
    if (!condition) std::abort();
}

// Page values are written with seven significant digits, which is all a float holds reliably.
bool sameToSevenDigits(float a, float b) {
    const double scale = std::max(std::fabs(double{a}), std::fabs(double{b}));
    return std::fabs(double{a} - double{b}) <= scale * 1e-6;
}

}  // namespace

// The same bytes as a converter's input: every line end comes out as CR LF, and ASCII text
// keeps every character.
void checkInputText(std::string_view bytes) {
    const tavilkora::DecodedInput in = tavilkora::decodeInputText(bytes);
    for (std::size_t i = 0; i < in.text.size(); ++i) {
        if (in.text[i] == '\r') check(i + 1 < in.text.size() && in.text[i + 1] == '\n');
        if (in.text[i] == '\n') check(i > 0 && in.text[i - 1] == '\r');
    }
    std::int64_t left = 0;
    for (const tavilkora::UnwrittenCharacter& c : in.unwritten) {
        check(c.count > 0 && c.line >= 1 && c.column >= 1);
        left += c.count;
    }
    std::size_t kept = 0;
    for (char c : in.text) kept += c != '\r' && c != '\n';
    std::size_t given = 0;
    for (char c : bytes) given += c != '\r' && c != '\n';
    check(kept <= given);
    // Plain ASCII keeps every character.
    bool ascii = true;
    for (char c : bytes) ascii = ascii && static_cast<unsigned char>(c) < 0x80;
    if (ascii) check(kept == given && left == 0);
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    checkInputText(bytes);
    const tavilkora::LoadedDocument doc = tavilkora::parseDocument(bytes);
    if (doc.problem != tavilkora::LoadedDocument::None) {
        check(doc.text.empty());
        return 0;
    }
    // No byte of the text is lost: the loaded text holds every byte of the file that is not a
    // line end or part of the settings line.
    std::size_t kept = 0;
    for (char c : doc.text) kept += c != '\r' && c != '\n';
    std::size_t inFile = 0;
    for (char c : bytes) inFile += c != '\r' && c != '\n';
    if (!doc.hasSettingsLine) check(kept == inFile);
    check(kept <= inFile);
    check(doc.text.empty() || doc.text.ends_with("\r\n"));

    const std::string saved = tavilkora::settingsLine(doc.settings) + "\r\n" + doc.text;
    const tavilkora::LoadedDocument again = tavilkora::parseDocument(saved);
    // A text of control characters alone is refused however it came to be.
    if (!tavilkora::isText(saved)) return 0;
    check(again.problem == tavilkora::LoadedDocument::None);
    check(again.hasSettingsLine);
    check(again.text == doc.text);
    // The page and the size come back; the justify flag of a nine-field line does not, as the
    // format has it.
    const tavilkora::PageParams& a = again.settings.page;
    const tavilkora::PageParams& b = doc.settings.page;
    for (auto field :
         {&tavilkora::PageParams::width, &tavilkora::PageParams::height,
          &tavilkora::PageParams::top, &tavilkora::PageParams::left, &tavilkora::PageParams::right,
          &tavilkora::PageParams::bottom, &tavilkora::PageParams::indent})
        check(sameToSevenDigits(a.*field, b.*field));
    check(again.settings.fontSize == doc.settings.fontSize);
    return 0;
}
