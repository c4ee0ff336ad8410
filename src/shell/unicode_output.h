#pragma once

#include <QString>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "decode/glyph_decoder.h"
#include "decode/unicode_page.h"
#include "format/html_output.h"
#include "script/script_catalogue.h"

namespace tavilkora {

// The decoders that read the editor's fonts back as Unicode: Windows-1252 for English tables,
// else the font's manifest in the fonts folder, read once per font (a missing or broken
// manifest is remembered too, so the commands that need it are not slowed by retrying).
class UnicodeDecoders {
  public:
    explicit UnicodeDecoders(QString fontsDir);

    // The decoder for text that a table of `script` wrote in `fontName`; null, with `problem`
    // saying so for the user, when the font has no usable Unicode data.
    const GlyphDecoder* decoderFor(const std::string& fontName, std::optional<Script> script,
                                   QString* problem = nullptr);

    // The same for a script list entry, as the next run would see it: its description names the
    // script, or, when it names none, the run keeps `runScript`, the script of the run before.
    const GlyphDecoder* decoderFor(const ScriptInfo& entry, std::optional<Script> runScript,
                                   QString* problem = nullptr);

  private:
    struct FontData {
        std::optional<GlyphDecoder> decoder;
        QString problem;
    };

    QString fontsDir_;
    GlyphDecoder latin_;
    std::map<std::string, FontData> fonts_;
};

// "The font X has no Unicode data (fonts/X.manifest.tsv)": what the user is told when a font
// cannot be read back.
QString noUnicodeDataText(std::string_view fontName);

// The Unicode text of a selection of the output pane (its codes as Latin-1 characters, lines
// separated by U+2029 or "\n"): each line decoded on its own, the blanks of the left margin
// dropped and runs of blanks made one, runs of empty lines (margins, page gaps) made one and
// none kept at the ends, so that laid-out and justified lines paste as ordinary text; lines
// joined by "\n". Unknown codes become U+FFFD and are counted in `unknown`.
// Characters that `latin` marks (one flag a character, when given) are Latin text already and
// are taken as they are.
QString decodeOutputSelection(const QString& selection, const GlyphDecoder& decoder,
                              UnknownCodes* unknown, const std::vector<bool>* latin = nullptr);

// An HTML fragment for the clipboard: the character set, then `bodyHtml` inside a <div> labelled
// with the language and the Unicode fonts that draw it (justified when `justify`).
QString clipboardHtml(const QString& bodyHtml, const UnicodeLanguage& language, bool justify);

// Plain Unicode text as HTML: escaped, with <br> at each line end.
QString textAsHtml(const QString& text);

// What is inside the <body> of a web page of the Unicode run; the whole page when it has none.
std::string_view pageBody(std::string_view page);

// The note for the status bar when codes of `fontName` had no Unicode meaning: each code once,
// with how often it was met; empty when there were none.
QString unknownCodesNote(const std::vector<std::pair<unsigned char, std::int64_t>>& codes,
                         std::string_view fontName);

// An HtmlOutput that keeps the bytes in memory: the clipboard and the exports write the file
// themselves, whole, once the run is complete.
class MemoryOutput : public HtmlOutput {
  public:
    bool open(const std::string& path, std::string& error) override;
    void write(std::string_view bytes) override { bytes_ += bytes; }
    bool close(std::string& error) override;

    const std::string& bytes() const { return bytes_; }
    std::string takeBytes() { return std::move(bytes_); }

  private:
    std::string bytes_;
};

}  // namespace tavilkora
