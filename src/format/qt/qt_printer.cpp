/*
 * Draws a print job by placing glyphs itself, and makes the QPrinter objects such a job can run
 * on. Font and position may be set before or during a job, but print() and newPage() do nothing
 * unless beginDocument() has started the painter. Font changes only mark the raw font as stale;
 * the next print() rebuilds it at the printer's resolution. Each print() moves the position on, so
 * consecutive words join up without another setPosition().
 */
#include "format/qt/qt_printer.h"

#include <QFile>
#include <QGlyphRun>
#include <QPageSize>
#include <QPrinter>
#include <QPrinterInfo>

namespace tavilkora {
namespace {

QString fromBytes(std::string_view text) {
    // Latin-1 maps each byte to the character of the same value, so one code stays one character.
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

QtPrinterDevice::QtPrinterDevice(QPrinter& printer) : printer_(printer) {}

QtPrinterDevice::~QtPrinterDevice() {
    // A job still open is ended here, not aborted. The painter must let go of the printer while
    // the printer still exists.
    if (painter_.isActive()) painter_.end();
}

bool QtPrinterDevice::beginDocument() {
    error_.clear();
    printer_.setFullPage(true);
    if (painter_.begin(&printer_)) {
        // A font set before the job could not reach the inactive painter, so it is applied now.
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
    // A size of 0 or less keeps the size already set.
    if (pointSize > 0) font_.setPointSize(pointSize);
    applyFont();
}

void QtPrinterDevice::setFontName(std::string_view fontName) {
    const QString family = fromBytes(fontName);
    // Naming the same family again keeps the raw font that is already built.
    if (family == font_.family()) return;
    font_.setFamily(family);
    applyFont();
}

void QtPrinterDevice::applyFont() {
    rawFontReady_ = false;
    font_.setKerning(false);
    font_.setHintingPreference(QFont::PreferNoHinting);
    if (painter_.isActive()) painter_.setFont(font_);
}

void QtPrinterDevice::setPosition(double xTwips, double yTwips) {
    x_ = xTwips;
    y_ = yTwips;
}

void QtPrinterDevice::print(std::string_view text) {
    if (!painter_.isActive() || text.empty()) return;
    // At 1200 DPI this is 1200 / 1440, so 720 twips become 600 device units.
    const double unitsPerTwip = printer_.resolution() / 1440.0;
    if (!rawFontReady_) {
        // The font at the printer's resolution.
        rawFont_ = QRawFont::fromFont(font_);
        // Points become device pixels: 12 points at 1200 DPI is 12 * 1200 / 72 = 200.
        rawFont_.setPixelSize(font_.pointSizeF() * printer_.resolution() / 72.0);
        rawFontReady_ = true;
    }
    // Without a usable font nothing is drawn and the position stays where it was.
    if (!rawFont_.isValid()) return;
    // Each code is one glyph of an 8-bit display font: the glyphs are taken straight from the
    // font's character map and set side by side, with no shaping that could join them.
    const QList<quint32> glyphs = rawFont_.glyphIndexesForString(fromBytes(text));
    const QList<QPointF> advances = rawFont_.advancesForGlyphIndexes(glyphs);
    QList<QPointF> positions;
    positions.reserve(glyphs.size());
    double x = 0;
    // Each glyph starts where the advances before it end: advances of 10 and 12 give positions 0
    // and 10, and leave x at 22, the width of the whole text.
    for (const QPointF& advance : advances) {
        positions.append(QPointF(x, 0));
        x += advance.x();
    }
    QGlyphRun run;
    run.setRawFont(rawFont_);
    run.setGlyphIndexes(glyphs);
    run.setPositions(positions);
    // The glyph run sits on its baseline; the position is the top of the text.
    painter_.drawGlyphRun(QPointF(x_ * unitsPerTwip, y_ * unitsPerTwip + rawFont_.ascent()), run);
    // The width goes back to twips, the unit x_ is kept in; y_ does not change.
    x_ += x / unitsPerTwip;
}

void QtPrinterDevice::newPage() {
    if (painter_.isActive()) printer_.newPage();
}

bool QtPrinterDevice::endDocument() {
    // With no job open there is nothing to finish, which counts as success.
    if (!painter_.isActive()) return true;
    if (!painter_.end()) {
        error_ = "the print job could not be finished";
        return false;
    }
    // Ending the painter can succeed although the printer failed, so its state is checked as well.
    if (printer_.printerState() == QPrinter::Error) {
        error_ = "the printer reported an error";
        return false;
    }
    return true;
}

void QtPrinterDevice::abortDocument() {
    if (!painter_.isActive()) return;
    // The abort comes while the job is still open; ending the painter first would complete the
    // job.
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
    // Both sizes must be positive, or neither is used. ExactMatch keeps Qt from swapping the size
    // for a standard paper close to it.
    if (widthInches > 0 && heightInches > 0) {
        printer->setPageSize(QPageSize(QSizeF(widthInches, heightInches), QPageSize::Inch,
                                       QString(), QPageSize::ExactMatch));
    }
    printer->setPageMargins(QMarginsF(0, 0, 0, 0));
    printer->setFullPage(true);
    return printer;
}

}  // namespace tavilkora
