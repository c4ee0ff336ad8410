// Any bytes as a document file: loading must not crash, must keep every line of a text file,
// and a save of what was loaded must load back to the same text, page and size.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "document/document_format.h"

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

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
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
    for (auto field : {&tavilkora::PageParams::width, &tavilkora::PageParams::height,
                       &tavilkora::PageParams::top, &tavilkora::PageParams::left,
                       &tavilkora::PageParams::right, &tavilkora::PageParams::bottom,
                       &tavilkora::PageParams::indent})
        check(sameToSevenDigits(a.*field, b.*field));
    check(again.settings.fontSize == doc.settings.fontSize);
    return 0;
}
