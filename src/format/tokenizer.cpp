/*
 * Cuts a source line into blanks, words and tags, and works out which part of the input to select
 * for a tag that is never closed. The tokenizer keeps its own copy of the line and a position in
 * it, so a caller passes the line once and then empty lines until EndOfLine. After IncompleteTag
 * the positions are left as they stand, and incompleteTagSelection() reads them, so it must be
 * called before the next token is asked for.
 */
#include "format/tokenizer.h"

#include <algorithm>

namespace tavilkora {

char LineTokenizer::at(std::int64_t pos) const {
    if (pos < 1 || pos > static_cast<std::int64_t>(tokenLine_.size())) return '\0';
    return tokenLine_[static_cast<std::size_t>(pos - 1)];
}

void LineTokenizer::nextToken(std::string_view line, std::string& token, TokenKind& kind) {
    const std::string_view view = nextToken(line, kind);
    if (kind != TokenKind::IncompleteTag) token.assign(view);
}

std::string_view LineTokenizer::nextToken(std::string_view line, TokenKind& kind) {
    // Replacing the copy ends the life of views handed out for the line before.
    if (!line.empty()) {
        tokenLine_.assign(line);
        tokenLine_ += ' ';
        tokenPos_ = 1;
        lineLength_ = static_cast<std::int64_t>(line.size());
    }
    // lineLength_ leaves out the appended blank, so that blank never starts a token.
    if (tokenPos_ > lineLength_) {
        kind = TokenKind::EndOfLine;
        return {};
    }
    auto take = [&](std::int64_t from, std::int64_t to) {  // characters from..to-1
        return std::string_view(tokenLine_)
            .substr(static_cast<std::size_t>(from - 1), static_cast<std::size_t>(to - from));
    };
    const auto paddedLength = static_cast<std::int64_t>(tokenLine_.size());
    const char c = at(tokenPos_);
    if (c == '<') {
        ++tokenPos_;
        // tokenPos_ now stands after the "<" and stays there if no ">" is found. For "a <b" the
        // scan ends with tokenPos_ 4 and tokenEnd_ 6, one past the padded line.
        tokenEnd_ = tokenPos_;
        for (;;) {
            if (at(tokenEnd_) == '>') {
                const std::string_view tag = take(tokenPos_, tokenEnd_);
                kind = TokenKind::Tag;
                tokenPos_ = tokenEnd_ + 1;
                return tag;
            }
            ++tokenEnd_;
            if (tokenEnd_ > paddedLength) {
                kind = TokenKind::IncompleteTag;
                return {};
            }
        }
    }
    // Scanned over the bytes themselves; the line always ends in the appended blank.
    const char* text = tokenLine_.data();
    auto end = static_cast<std::size_t>(tokenPos_);  // 0-based index of the byte after c
    // A run at the end of the line takes in the appended blank: "ab " gives "ab", then two blanks.
    if (c == ' ') {
        while (end < tokenLine_.size() && text[end] == ' ') ++end;
        kind = TokenKind::Blanks;
    } else {
        // A word stops at a blank, a "<" or the line's real end, so "ab<i>" gives the word "ab"
        // and then the tag "i". A ">" outside a tag is part of the word.
        const auto last = static_cast<std::size_t>(lineLength_);
        while (end < last && text[end] != ' ' && text[end] != '<') ++end;
        kind = TokenKind::Word;
    }
    tokenEnd_ = static_cast<std::int64_t>(end) + 1;
    const std::string_view token = take(tokenPos_, tokenEnd_);
    tokenPos_ = tokenEnd_;
    return token;
}

InputSelection incompleteTagSelection(const LineTokenizer& tokenizer, std::int64_t readPos,
                                      std::int64_t textLength) {
    const auto paddedLength = static_cast<std::int64_t>(tokenizer.tokenLine().size());
    std::int64_t start = readPos - paddedLength + tokenizer.tokenPos() - 5;
    std::int64_t length = tokenizer.tokenEnd() - tokenizer.tokenPos();
    // The offset assumes a CR LF line end; other line ends (or none) can put it outside the text.
    start = std::clamp<std::int64_t>(start, 0, std::max<std::int64_t>(textLength, 0));
    // The start is clamped first because this limit depends on it: with 10 characters and a start
    // of 8, a length of 5 becomes 2.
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
