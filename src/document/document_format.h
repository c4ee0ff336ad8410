#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "document/page_params.h"
#include "document/text_file.h"

namespace tavilkora {

// The settings a document file carries in its first line.
struct DocumentSettings {
    PageParams page;
    int fontSize = 16;
    bool rightJustify = false;
    std::string fontName;  // display font of the last run; names the script of older documents
    // The script word: the language of the table the document is written for ("Gujarati",
    // "Hindi", ...), empty when the settings line has none.
    std::string script;
};

// The settings line without its line end, e.g. "7,9,0.75,0.25,1,0.5,0.5,16,0,": page width and
// height, the margins left, right, top, bottom, the indent, the font size, the script word (the
// `script` field; without one, a word for a few font names as older documents have it), and the
// justify flag, each followed by a comma.
std::string settingsLine(const DocumentSettings& settings);

// Whether `line` has the shape of a settings line: eight numbers, then up to two fields that are
// each a number or a word, each field followed by a comma (the last comma may be missing).
bool isSettingsLine(std::string_view line);

// Reads the ten fields of a settings line (scanning wraps to the line's start when the commas
// run out); a field reads as its leading number, 0 when there is none. Empty when the font size
// does not fit a 16-bit integer. A ninth field that is a word is the script word.
std::optional<DocumentSettings> parseSettingsLine(std::string_view line);

// Whether `bytes` can be a text document: no NUL byte, and control characters (other than tab,
// line ends and form feed) make up no more than half of it.
bool isText(std::string_view bytes);

// The same test over bytes that come a piece at a time, as a long file is read.
class TextTally {
  public:
    void add(std::string_view bytes);
    // A NUL byte was seen: whatever follows, these bytes are no text.
    bool sawNul() const { return sawNul_; }
    // What isText gives for all the bytes added so far.
    bool isText() const { return !sawNul_ && controls_ * 2 <= size_; }

  private:
    std::size_t size_ = 0;
    std::size_t controls_ = 0;
    bool sawNul_ = false;
};

// A document file split into its settings and its text.
struct LoadedDocument {
    enum Problem { None, NotText, FontSizeOutOfRange };
    Problem problem = None;
    DocumentSettings settings;
    // False when the first line is not a settings line: it is kept as text and the settings are
    // the defaults.
    bool hasSettingsLine = true;
    // The text as the input pane holds it: every line followed by CR LF. CR LF, a lone CR and a
    // lone LF each end a line, except in a file that ends its lines with CR LF throughout, where
    // a lone LF stays inside its line (the editor writes such lines itself).
    std::string text;
};

// Splits a whole document file into settings and text.
LoadedDocument parseDocument(std::string_view bytes);

// A document file as the editor opens it: any text file, its characters kept as they are.
struct ReadDocument {
    LoadedDocument document;  // its text in UTF-8
    TextEncoding encoding = TextEncoding::Cp1252;
    LineEnds lineEnds = LineEnds::None;
    std::optional<TextFileError> unreadable;  // set: nothing was read (`document` is empty)
    // Whether a save writes the file back as it was: a settings line, CR LF line ends (a lone
    // LF inside a line too, as the input pane keeps it), and the 8-bit set or the UTF-8 that the
    // editor writes for characters beyond it. An empty file is in any form.
    bool editorsForm = false;
};

// Reads a document file of any encoding (decodeTextFile) and splits it as parseDocument does.
ReadDocument readDocument(std::string_view bytes);

}  // namespace tavilkora
