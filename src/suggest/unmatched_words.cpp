#include "suggest/unmatched_words.h"

#include "base/unwritten.h"
#include "suggest/suggester.h"
#include "translit/transliterate.h"

namespace tavilkora::suggest {

namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

// Checks the words of one line, which has no line end.
void checkLine(const ScriptTables& tables, std::string_view line, std::int64_t number,
               std::vector<UnmatchedWord>& out) {
    bool passing = false;  // between "##" marks; such text never runs on past its line
    std::string codes;
    std::size_t i = 0;
    while (i < line.size()) {
        if (isBlank(line[i])) {
            ++i;
            continue;
        }
        bool unmatched = false;
        std::size_t piece = i;  // where the converted piece being gathered starts
        // The word is named by its converted text, from its first piece to its last: a tag
        // before it is no part of it.
        std::size_t wordStart = std::string_view::npos;
        std::size_t wordEnd = i;
        const auto checkPiece = [&](std::size_t end) {
            if (passing || end <= piece) return;
            if (wordStart == std::string_view::npos) wordStart = piece;
            wordEnd = end;
            UnwrittenLog log;
            codes.clear();
            TranslitEnv env{tables, codes};
            env.unwritten = &log;
            env.line = number;
            env.column = static_cast<std::int64_t>(piece) + 1;
            transliterateWord(env, line.substr(piece, end - piece));
            unmatched |= !log.empty();
        };
        while (i < line.size() && !isBlank(line[i])) {
            if (line.compare(i, 2, "##") == 0) {
                checkPiece(i);
                passing = !passing;
                i += 2;
                piece = i;
            } else if (line[i] == '<' && !passing) {
                // A tag runs to its '>' (or the line's end) and is no text.
                checkPiece(i);
                const std::size_t close = line.find('>', i);
                i = close == std::string_view::npos ? line.size() : close + 1;
                piece = i;
            } else {
                ++i;
            }
        }
        checkPiece(i);
        if (unmatched)
            out.push_back({number, std::string(line.substr(wordStart, wordEnd - wordStart))});
    }
}

}  // namespace

std::vector<UnmatchedWord> findUnmatchedWords(const ScriptTables& tables, std::string_view text,
                                              std::int64_t firstLine) {
    std::vector<UnmatchedWord> out;
    std::int64_t number = firstLine;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        checkLine(tables, line, number, out);
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
        ++number;
    }
    return out;
}

std::string describeUnmatchedWord(const UnmatchedWord& word, const Suggester* suggester,
                                  std::size_t count) {
    std::string text = "line " + std::to_string(word.line) + ": " + visibleText(word.typed);
    if (suggester == nullptr) return text;
    std::string perhaps;
    std::size_t given = 0;
    // More are asked for than shown: a suggestion that no key writes is of no use here.
    for (const Suggestion& s : suggester->suggest(word.typed, count * 2)) {
        if (given == count) break;
        if (s.keys.empty() || s.keys == word.typed) continue;
        perhaps += given == 0 ? "; perhaps " : ", ";
        perhaps += s.word + " (" + s.keys + ")";
        ++given;
    }
    return text + perhaps;
}

}  // namespace tavilkora::suggest
