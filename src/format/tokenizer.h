#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "format/formatter_state.h"

namespace tavilkora {

// Splits one source line into blank runs, words and tags. The state carries from call to call:
// a call with a non-empty line starts that line, a call with an empty one continues it. The line
// is read where it lies, so it must outlive the calls that continue it. Positions are 1-based
// and 64-bit, in the line with one blank appended.
class LineTokenizer {
  public:
    // The next token of the line into `token` and its kind into `kind`; EndOfLine (with an empty
    // token) once the line is used up. An incomplete tag gives IncompleteTag and leaves `token`
    // unchanged.
    void nextToken(std::string_view line, std::string& token, TokenKind& kind);

    // The same, the token given as a view into the line: valid while the line is, until the
    // tokenizer starts another. An incomplete tag gives an empty view.
    std::string_view nextToken(std::string_view line, TokenKind& kind);

    // Where the tokenizer stands: the start of the next token (of the tag's text after an
    // incomplete "<") and one past the end of the last one scanned.
    std::int64_t tokenPos() const { return tokenPos_; }
    std::int64_t tokenEnd() const { return tokenEnd_; }
    std::int64_t lineLength() const { return static_cast<std::int64_t>(line_.size()); }
    std::int64_t paddedLength() const { return lineLength() + 1; }  // with the appended blank

  private:
    std::string_view line_;
    // A line that ends in blanks, copied with its appended blank: its last blank run takes that
    // blank too, and a view of the line alone cannot give it. The runs never pass such a line.
    std::string blankEnded_;
    std::int64_t tokenPos_ = 1;
    std::int64_t tokenEnd_ = 1;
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

// Whether the first "<" of a text has a ">" anywhere after it.
enum class TagCheckResult { Complete, Incomplete };

// Refresh's tag check without the window: whether the first "<" of `text` is incomplete, and the
// selection it makes (none when the text has no "<"; a text without "<" is Complete).
struct TagCheck {
    TagCheckResult result = TagCheckResult::Complete;
    bool selects = false;
    InputSelection selection;
};
TagCheck checkFirstTag(std::string_view text);

}  // namespace tavilkora
