// Any bytes as one source line for the tokenizer, and as a whole text for the tag check: no crash,
// no hang, tokens that put together give the line back, and selections inside the text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "format/tokenizer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    using tavilkora::TokenKind;

    // The run never passes an empty line (that is a continuation) and never a trailing blank.
    std::string line(bytes);
    while (!line.empty() && line.back() == ' ') line.pop_back();
    if (!line.empty()) {
        tavilkora::LineTokenizer tokenizer;
        std::string t;
        std::string rebuilt;
        TokenKind kind = TokenKind::EndOfLine;
        tokenizer.nextToken(line, t, kind);
        std::size_t tokens = 0;
        while (kind != TokenKind::EndOfLine && kind != TokenKind::IncompleteTag) {
            if (++tokens > line.size()) std::abort();  // every token takes at least one character
            if (kind == TokenKind::Tag) {
                rebuilt += "<" + t + ">";
            } else {
                if (t.empty()) std::abort();
                rebuilt += t;
            }
            tokenizer.nextToken({}, t, kind);
        }
        if (kind == TokenKind::EndOfLine && rebuilt != line) std::abort();
        if (kind == TokenKind::IncompleteTag) {
            if (line.compare(0, rebuilt.size(), rebuilt) != 0) std::abort();
            if (line[rebuilt.size()] != '<' || line.find('>', rebuilt.size()) != std::string::npos)
                std::abort();
            const auto length = static_cast<std::int64_t>(size);
            const tavilkora::InputSelection s =
                tavilkora::incompleteTagSelection(tokenizer, length / 2, length);
            if (s.start < 0 || s.length < 0 || s.start + s.length > length) std::abort();
        }
    }

    const tavilkora::TagCheck check = tavilkora::checkFirstTag(bytes);
    const auto length = static_cast<std::int64_t>(size);
    if (check.selects) {
        const auto& s = check.selection;
        if (s.start < 1 || s.length < 0 || s.start + s.length > length) std::abort();
        if (bytes[static_cast<std::size_t>(s.start - 1)] != '<') std::abort();
    } else if (bytes.find('<') != std::string_view::npos ||
               check.result != tavilkora::TagCheckResult::Complete) {
        std::abort();
    }
    return 0;
}
