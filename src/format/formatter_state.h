#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "document/page_params.h"
#include "script/script_catalogue.h"

namespace tavilkora {

// The target of a formatting run. The numbers are the editor's own; 2 is not assigned, and a run
// with any number but these outputs nothing.
enum class OutputMode : int {
    Screen = 1,       // the output pane
    Printer = 3,      // the default printer (or a PDF writer standing in for it)
    Html = 4,         // an HTML file
    UnicodeText = 5,  // UTF-8 text, a line for each source line
    UnicodeHtml = 6,  // a UTF-8 web page
};

// The targets that write a file of their own: they do not depend on the paper.
inline bool writesFile(OutputMode mode) {
    return mode == OutputMode::Html || mode == OutputMode::UnicodeText ||
           mode == OutputMode::UnicodeHtml;
}

// What the line tokenizer returns for each token.
enum class TokenKind : int {
    EndOfLine = 0,
    Blanks = 1,
    Word = 2,
    Tag = 3,
    IncompleteTag = 4,
};

// The formatter's record. The caller owns it and hands it to every run; `fontName`, `script` and
// `barDirection` carry over from run to run, everything else is set again by each run. Layout
// values are twips (1440 to the inch) in single precision, as the page arithmetic is done in single
// precision. Positions and counters are 64-bit so long texts work.
struct FormatterState {
    std::string fontName;  // font of the loaded script table; empty before the first run
    int fontSize = 0;      // points
    // The script the table's description names; none before the first known description, and
    // kept as it was by a description that names none. English words are copied as they are.
    std::optional<Script> script;
    bool rightJustify = false;
    PageParams pageParams;

    float topTwips = 0;
    float leftTwips = 0;
    float rightLimitTwips = 0;  // from the left edge of the page
    float indentTwips = 0;
    float spaceWidth = 0;  // measured width of " "
    float lineHeight = 0;  // measured height of "A": the line pitch

    std::string leftSpaces;    // blanks that fill the left margin
    std::string indentSpaces;  // blanks that fill the paragraph indent
    std::string lineBuffer;    // the output line being built, margin blanks first

    float cursorX = 0;
    float cursorY = 0;
    std::int64_t pageNumber = 0;
    std::int64_t paraNumber = 0;  // number of the next "p" tag of an HTML run
    std::int64_t wordCount = 0;
    std::int64_t readPos = 1;  // 1-based index of the next character of the input text to read

    std::string convertedWord;  // glyph codes of the word being converted
    std::string htmlPath;       // file of the last HTML run

    int barDirection = 0;  // activity bar: 1 moving right, -1 moving left
};

}  // namespace tavilkora
