#include "format/tokenizer.h"

#include <algorithm>

#include "base/byte_scan.h"

namespace tavilkora {

void LineTokenizer::nextToken(std::string_view line, std::string& token, TokenKind& kind) {
    const std::string_view view = nextToken(line, kind);
    if (kind != TokenKind::IncompleteTag) token.assign(view);
}

std::string_view LineTokenizer::nextToken(std::string_view line, TokenKind& kind) {
    if (!line.empty()) {
        line_ = line;
        tokenPos_ = 1;
        if (line.back() == ' ') {
            blankEnded_.assign(line);
            blankEnded_ += ' ';
        } else {
            blankEnded_.clear();
        }
    }
    const std::int64_t length = lineLength();
    if (tokenPos_ > length) {
        kind = TokenKind::EndOfLine;
        return {};
    }
    // The line and its appended blank: a token reaches that blank only when the line ends in
    // blanks, and then the copy holds it.
    const std::string_view padded = blankEnded_.empty() ? line_ : std::string_view(blankEnded_);
    auto take = [&](std::int64_t from, std::int64_t to) {  // characters from..to-1
        return padded.substr(static_cast<std::size_t>(from - 1),
                             static_cast<std::size_t>(to - from));
    };
    const char c = line_[static_cast<std::size_t>(tokenPos_ - 1)];
    if (c == '<') {
        // The tag's ">" is the first after the "<"; the appended blank is never one.
        const std::size_t close = line_.find('>', static_cast<std::size_t>(tokenPos_));
        ++tokenPos_;
        if (close == std::string_view::npos) {
            tokenEnd_ = paddedLength() + 1;
            kind = TokenKind::IncompleteTag;
            return {};
        }
        tokenEnd_ = static_cast<std::int64_t>(close) + 1;
        const std::string_view tag = take(tokenPos_, tokenEnd_);
        kind = TokenKind::Tag;
        tokenPos_ = tokenEnd_ + 1;
        return tag;
    }
    // Scanned over the bytes themselves.
    const char* text = padded.data();
    auto end = static_cast<std::size_t>(tokenPos_);  // 0-based index of the byte after c
    if (c == ' ') {
        while (end < padded.size() && text[end] == ' ') ++end;
        kind = TokenKind::Blanks;
    } else {
        end =
            bytescan::findEither(padded.substr(0, static_cast<std::size_t>(length)), end, ' ', '<');
        kind = TokenKind::Word;
    }
    tokenEnd_ = static_cast<std::int64_t>(end) + 1;
    const std::string_view token = take(tokenPos_, tokenEnd_);
    tokenPos_ = tokenEnd_;
    return token;
}

InputSelection incompleteTagSelection(const LineTokenizer& tokenizer, std::int64_t readPos,
                                      std::int64_t textLength) {
    std::int64_t start = readPos - tokenizer.paddedLength() + tokenizer.tokenPos() - 5;
    std::int64_t length = tokenizer.tokenEnd() - tokenizer.tokenPos();
    // The offset assumes a CR LF line end; other line ends (or none) can put it outside the text.
    start = std::clamp<std::int64_t>(start, 0, std::max<std::int64_t>(textLength, 0));
    length = std::clamp<std::int64_t>(length, 0, textLength - start);
    return {start, length};
}

TagCheck checkFirstTag(std::string_view text) {
    TagCheck check;
    const std::size_t open = text.find('<');
    if (open == std::string_view::npos) return check;
    // Used as a 0-based start, p is the character after the "<". In "a<b>c" p is 2 and q is 4, so
    // the selection is {2, 2}, the text "b>".
    const auto p = static_cast<std::int64_t>(open) + 1;  // 1-based position of the "<"
    const auto textLength = static_cast<std::int64_t>(text.size());
    check.selects = true;
    const std::size_t close = text.find('>', open);
    if (close == std::string_view::npos) {
        check.result = TagCheckResult::Incomplete;
        check.selection = {p, textLength - p};
    } else {
        const auto q = static_cast<std::int64_t>(close) + 1;
        check.selection = {p, q - p};
    }
    return check;
}

}  // namespace tavilkora
