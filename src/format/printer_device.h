#pragma once

#include <string>
#include <string_view>

namespace tavilkora {

// The printer as a printer run sees it. Positions are twips from the top-left corner of the
// printable area; y is the top of the text, not its baseline.
class PrinterDevice {
  public:
    virtual ~PrinterDevice() = default;

    // Starts the job with its first page. False when no job could be started (no printer, the
    // output file cannot be written); errorText() then says why and nothing was printed.
    virtual bool beginDocument() = 0;

    // Sets the font name and size for the following prints.
    virtual void setFont(std::string_view fontName, int pointSize) = 0;

    // Sets the font name only; the size stays.
    virtual void setFontName(std::string_view fontName) = 0;

    // Sets the position where the next print starts.
    virtual void setPosition(double xTwips, double yTwips) = 0;

    // Prints `text` (8-bit glyph codes) at the current position, without a line end.
    virtual void print(std::string_view text) = 0;

    // Ejects the current sheet and starts the next.
    virtual void newPage() = 0;

    // Ends the job and sends it on. False when that failed; errorText() says why.
    virtual bool endDocument() = 0;

    // Discards the job instead of ending it; nothing more is printed.
    virtual void abortDocument() = 0;

    // Why the last beginDocument() or endDocument() failed.
    virtual std::string errorText() const = 0;
};

}  // namespace tavilkora
