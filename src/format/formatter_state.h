#pragma once

#include <memory>
#include <optional>
#include <string>

#include "document/page_params.h"
#include "script/script_catalogue.h"

namespace tavilkora {

struct ScriptTables;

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

// What carries over from run to run: which font's table is loaded, and the script the tables'
// descriptions have named so far. The caller owns it and hands it to every run with the tables
// it describes; prepareTable() keeps the two in step.
struct FormatterState {
    std::string fontName;  // font of the loaded script table; empty before the first load
    // The script the table's description names; none before the first known description, and
    // kept as it was by a description that names none. English words are copied as they are.
    std::optional<Script> script;
    // The loaded table itself when the runs share one (SharedTable): it stays as it is while
    // they use it.
    std::shared_ptr<const ScriptTables> table;
};

// The page as a run lays it out, worked out once at its start from the settings and the
// display font's measures, and read by every target without change. Layout values are twips
// (1440 to the inch) in single precision, as the page arithmetic is done in single precision.
struct PageLayout {
    std::string fontName;  // the display font the run measured with
    int fontSize = 0;      // points
    std::optional<Script> script;
    bool rightJustify = false;
    PageParams pageParams;  // as given; a file run may use clamped copies for its margins

    float topTwips = 0;
    float leftTwips = 0;
    float rightLimitTwips = 0;  // from the left edge of the page
    float indentTwips = 0;
    float spaceWidth = 0;  // measured width of " "
    float lineHeight = 0;  // measured height of "A": the line pitch

    std::string leftSpaces;    // blanks that fill the left margin
    std::string indentSpaces;  // blanks that fill the paragraph indent
};

}  // namespace tavilkora
