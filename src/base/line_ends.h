#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace tavilkora {

// The line ends of documents, script tables, help pages and input text: CR LF, a lone CR and a
// lone LF each end one line. The same rule for text of any character type (bytes, UTF-16 of Qt,
// UTF-32 of the romaniser).

// The length of the line end that starts at `at`: 2 for CR LF, 1 for a lone CR or LF, 0 where
// no line ends (also at or past the end of the text).
template <class Char>
constexpr std::size_t lineEndLength(std::basic_string_view<Char> text, std::size_t at) {
    if (at >= text.size()) return 0;
    if (text[at] == Char('\n')) return 1;
    if (text[at] != Char('\r')) return 0;
    return at + 1 < text.size() && text[at + 1] == Char('\n') ? 2 : 1;
}

// The line that starts at `start`: `end` where its text ends (its line end, or the end of the
// text), `next` where the next line starts.
struct LineSpan {
    std::size_t end = 0;
    std::size_t next = 0;
};

template <class Char>
constexpr LineSpan lineFrom(std::basic_string_view<Char> text, std::size_t start) {
    std::size_t end = start;
    while (end < text.size() && text[end] != Char('\r') && text[end] != Char('\n')) ++end;
    return {end, end + lineEndLength(text, end)};
}

// The lines of `text` without their line ends; a final line end adds no empty line.
inline std::vector<std::string_view> splitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    for (std::size_t start = 0; start < text.size();) {
        const LineSpan line = lineFrom(text, start);
        lines.push_back(text.substr(start, line.end - start));
        start = line.next;
    }
    return lines;
}

}  // namespace tavilkora
