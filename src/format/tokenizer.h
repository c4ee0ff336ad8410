#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "format/formatter_state.h"

namespace tavilkora {

// Splits one source line into blank runs, words and tags. The state carries from call to call:
// a call with a non-empty line starts that line, a call with an empty one continues it.
// Positions are 1-based and 64-bit.
class LineTokenizer {
  public:
    // Returns the next token of the line in `t` and its kind in `tflag`; kind 0 at the line's end.
    // An incomplete tag returns kind 4 and leaves `t` unchanged.
    void tandW(std::string_view l, std::string& t, TokenKind& tflag);

    const std::string& tokenLine() const { return tokenLine_; }
    std::int64_t tokenPos() const { return tokenPos_; }
    std::int64_t tokenEnd() const { return tokenEnd_; }
    std::int64_t tokenLen() const { return tokenLen_; }

  private:
    char at(std::int64_t pos) const;  // the character at 1-based `pos`, '\0' beyond the line

    std::string tokenLine_;  // the line with one blank appended
    std::int64_t tokenPos_ = 1;
    std::int64_t tokenEnd_ = 1;
    std::int64_t tokenLen_ = 0;
};

// The selection that marks an incomplete tag in the input pane, for a run whose next character to
// read is `readPos` (just after the line end of the line being tokenized). The start is clamped
// into the text of `textLength` characters and the length so that it ends inside it.
struct InputSelection {
    std::int64_t start = 0;
    std::int64_t length = 0;
};
InputSelection incompleteTagSelection(const LineTokenizer& tokenizer, std::int64_t readPos,
                                      std::int64_t textLength);

// Refresh's tag check without the window: whether the first "<" of `text` is incomplete, and the
// selection it makes (none when the text has no "<").
struct TagCheck {
    int result = 0;  // 1 when the first "<" has no ">" after it
    bool selects = false;
    InputSelection selection;
};
TagCheck checkFirstTag(std::string_view text);

}  // namespace tavilkora
