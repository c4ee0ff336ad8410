#pragma once

#include <QFont>
#include <QPainter>
#include <QRawFont>
#include <QString>
#include <memory>
#include <string>

#include "format/printer_device.h"

class QPrinter;

namespace tavilkora {

// A printer run's device on a QPrinter, drawing with QPainter at explicit positions (twips are
// turned into the printer's device units by its resolution; (0, 0) is the paper's corner).
// The QPrinter must outlive the device and be set up before beginDocument().
class QtPrinterDevice : public PrinterDevice {
  public:
    explicit QtPrinterDevice(QPrinter& printer);
    ~QtPrinterDevice() override;

    bool beginDocument() override;
    void setFont(std::string_view fontName, int pointSize) override;
    void setFontName(std::string_view fontName) override;
    void setPosition(double xTwips, double yTwips) override;
    void print(std::string_view text) override;
    void newPage() override;
    bool endDocument() override;
    void abortDocument() override;
    std::string errorText() const override { return error_; }

  private:
    void applyFont();

    QPrinter& printer_;
    QPainter painter_;
    QFont font_;
    QRawFont rawFont_;
    bool rawFontReady_ = false;
    double x_ = 0;
    double y_ = 0;
    std::string error_;
};

// The default printer, one copy, full page, high resolution. Null when the system has no default
// printer, with `error` saying so.
std::unique_ptr<QPrinter> makeDefaultPrinter(std::string& error);

// A PDF writer at `path` whose page is `widthInches` x `heightInches` (a non-positive size keeps
// Qt's default paper), full page, high resolution.
std::unique_ptr<QPrinter> makePdfPrinter(const QString& path, double widthInches,
                                         double heightInches);

}  // namespace tavilkora
