#pragma once

#include <QPrinter>
#include <QString>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "format/printer_device.h"

class QPrinterInfo;

namespace tavilkora {

// A printer run's pages held back until the run has finished: a run that stops at an incomplete
// tag leaves nothing at the printer (Qt cannot take back a job once it has started, so the job
// starts only when there is a whole document to send).
class PrintJobRecorder : public PrinterDevice {
  public:
    bool beginDocument() override { return true; }
    void setFont(std::string_view fontName, int pointSize) override;
    void setFontName(std::string_view fontName) override;
    void setPosition(double xTwips, double yTwips) override;
    void print(std::string_view text) override;
    void newPage() override;
    bool endDocument() override;
    void abortDocument() override;
    std::string errorText() const override { return {}; }

    // True once the run has ended the document (and not discarded it).
    bool complete() const { return ended_; }

    // Sends the recorded document to `device`: starts its job, repeats every call, ends it.
    // False, with `error` saying why, when the job cannot start or cannot be finished.
    bool replay(PrinterDevice& device, std::string& error) const;

    // The number of sheets the document has.
    int pageCount() const;

  private:
    struct SetFont {
        std::string name;
        int size;
    };
    struct SetFontName {
        std::string name;
    };
    struct SetPosition {
        double x, y;
    };
    struct Print {
        std::string text;
    };
    struct NewPage {};
    using Call = std::variant<SetFont, SetFontName, SetPosition, Print, NewPage>;

    std::vector<Call> calls_;
    bool ended_ = false;
};

// The printer "&Print" prints on: `info` (the default printer), one copy, full page, high
// resolution, the job named `jobName`. Null, with `error` for the user, when `info` is null
// (no printer installed, or none chosen as the default).
std::unique_ptr<QPrinter> printerFor(const QPrinterInfo& info, const QString& jobName,
                                     QString& error);

}  // namespace tavilkora
