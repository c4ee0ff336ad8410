/*
 * Holds a print run back as a list of calls and plays them on a real device in the order recorded,
 * so a run that fails midway sends it nothing. The recorder takes the calls a device would; replay
 * opens the target, repeats them and closes it.
 */
#include "shell/print_job.h"

#include <QPrinterInfo>

namespace tavilkora {

void PrintJobRecorder::setFont(std::string_view fontName, int pointSize) {
    calls_.emplace_back(SetFont{std::string(fontName), pointSize});
}

void PrintJobRecorder::setFontName(std::string_view fontName) {
    calls_.emplace_back(SetFontName{std::string(fontName)});
}

void PrintJobRecorder::setPosition(double xTwips, double yTwips) {
    calls_.emplace_back(SetPosition{xTwips, yTwips});
}

void PrintJobRecorder::print(std::string_view text) {
    calls_.emplace_back(Print{std::string(text)});
}

void PrintJobRecorder::newPage() {
    calls_.emplace_back(NewPage{});
}

bool PrintJobRecorder::endDocument() {
    ended_ = true;
    return true;
}

void PrintJobRecorder::abortDocument() {
    calls_.clear();
    ended_ = false;
}

int PrintJobRecorder::pageCount() const {
    // Page breaks are counted, not pages, so the count starts at one: two breaks give 3, an empty
    // recording 1.
    int pages = 1;
    for (const Call& call : calls_)
        if (std::holds_alternative<NewPage>(call)) ++pages;
    return pages;
}

// Does not look at ended_, so the caller has to check that the recording is complete first.
// `error` is set only on failure.
bool PrintJobRecorder::replay(PrinterDevice& device, std::string& error) const {
    if (!device.beginDocument()) {
        error = device.errorText();
        return false;
    }
    for (const Call& call : calls_) {
        if (const auto* f = std::get_if<SetFont>(&call)) {
            device.setFont(f->name, f->size);
        } else if (const auto* n = std::get_if<SetFontName>(&call)) {
            device.setFontName(n->name);
        } else if (const auto* p = std::get_if<SetPosition>(&call)) {
            device.setPosition(p->x, p->y);
        } else if (const auto* t = std::get_if<Print>(&call)) {
            device.print(t->text);
        } else {
            // Only NewPage is left here; a new kind of call needs its own branch above, or it
            // would break the page.
            device.newPage();
        }
    }
    if (!device.endDocument()) {
        error = device.errorText();
        return false;
    }
    return true;
}

std::unique_ptr<QPrinter> printerFor(const QPrinterInfo& info, const QString& jobName,
                                     QString& error) {
    if (info.isNull()) {
        // A QPrinter without a printer would quietly become a PDF writer with no file.
        error = QStringLiteral(
            "Cannot print: no printer is installed, or none is set as the default printer.");
        return nullptr;
    }
    auto printer = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
    // Puts the origin at the paper's corner, so positions are not measured from the printable
    // area.
    printer->setFullPage(true);
    printer->setCopyCount(1);
    printer->setDocName(jobName);
    return printer;
}

}  // namespace tavilkora
