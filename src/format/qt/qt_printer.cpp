#include "format/qt/qt_printer.h"

#include <QFile>
#include <QFontMetricsF>
#include <QPageSize>
#include <QPrinter>
#include <QPrinterInfo>

namespace tavilkora {
namespace {

QString fromBytes(std::string_view text) {
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

QtPrinterDevice::QtPrinterDevice(QPrinter& printer) : printer_(printer) {}

QtPrinterDevice::~QtPrinterDevice() {
    if (painter_.isActive()) painter_.end();
}

bool QtPrinterDevice::beginDocument() {
    error_.clear();
    printer_.setFullPage(true);
    if (painter_.begin(&printer_)) {
        applyFont();
        return true;
    }
    const QString file = printer_.outputFileName();
    if (file.isEmpty()) {
        error_ = "the printer " + printer_.printerName().toStdString() + " cannot start a job";
        return false;
    }
    // Qt does not say why; opening the file ourselves does (without emptying it).
    QFile probe(file);
    if (!probe.open(QIODevice::Append)) {
        error_ = "cannot write " + file.toStdString() + ": " + probe.errorString().toStdString();
    } else {
        error_ = "cannot write " + file.toStdString();
    }
    return false;
}

void QtPrinterDevice::setFont(std::string_view fontName, int pointSize) {
    font_.setFamily(fromBytes(fontName));
    if (pointSize > 0) font_.setPointSize(pointSize);
    applyFont();
}

void QtPrinterDevice::setFontName(std::string_view fontName) {
    const QString family = fromBytes(fontName);
    if (family == font_.family()) return;
    font_.setFamily(family);
    applyFont();
}

void QtPrinterDevice::applyFont() {
    font_.setKerning(false);
    if (painter_.isActive()) painter_.setFont(font_);
}

void QtPrinterDevice::setPosition(double xTwips, double yTwips) {
    x_ = xTwips;
    y_ = yTwips;
}

void QtPrinterDevice::print(std::string_view text) {
    if (!painter_.isActive() || text.empty()) return;
    const double unitsPerTwip = printer_.resolution() / 1440.0;
    const QFontMetricsF metrics(painter_.font(), &printer_);
    const QString s = fromBytes(text);
    // drawText places the baseline; the position is the top of the text.
    painter_.drawText(QPointF(x_ * unitsPerTwip, y_ * unitsPerTwip + metrics.ascent()), s);
    x_ += metrics.horizontalAdvance(s) / unitsPerTwip;
}

void QtPrinterDevice::newPage() {
    if (painter_.isActive()) printer_.newPage();
}

bool QtPrinterDevice::endDocument() {
    if (!painter_.isActive()) return true;
    if (!painter_.end()) {
        error_ = "the print job could not be finished";
        return false;
    }
    if (printer_.printerState() == QPrinter::Error) {
        error_ = "the printer reported an error";
        return false;
    }
    return true;
}

void QtPrinterDevice::abortDocument() {
    if (!painter_.isActive()) return;
    printer_.abort();
    painter_.end();
}

std::unique_ptr<QPrinter> makeDefaultPrinter(std::string& error) {
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull()) {
        error = "No default printer is installed";
        return nullptr;
    }
    auto printer = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
    printer->setFullPage(true);
    printer->setCopyCount(1);
    return printer;
}

std::unique_ptr<QPrinter> makePdfPrinter(const QString& path, double widthInches,
                                         double heightInches) {
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(path);
    if (widthInches > 0 && heightInches > 0) {
        printer->setPageSize(QPageSize(QSizeF(widthInches, heightInches), QPageSize::Inch,
                                       QString(), QPageSize::ExactMatch));
    }
    printer->setPageMargins(QMarginsF(0, 0, 0, 0));
    printer->setFullPage(true);
    return printer;
}

}  // namespace tavilkora
