/*
 * Adds the preview command to the File menu and shows a document's pages in a modal dialog. The
 * text is formatted once, into a recorded job, and that record is replayed each time the dialog
 * asks for painting, so redrawing needs no new run.
 */
#include "shell/print_preview.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QTimer>
#include <memory>
#include <string>

#include "format/qt/qt_printer.h"
#include "shell/main_window.h"
#include "shell/output_commands.h"
#include "shell/print_job.h"

namespace tavilkora {

PrintPreview::PrintPreview(MainWindow& window, OutputCommands& output)
    : window_(window), output_(output) {
    QMenu* fileMenu = window.menu(WindowMenu::File);
    previewAction = new QAction(
        QCoreApplication::translate("tavilkora::PrintPreview", "Print Pre&view..."), fileMenu);
    previewAction->setObjectName(QStringLiteral("printPreviewAction"));
    previewAction->setStatusTip(QCoreApplication::translate("tavilkora::PrintPreview",
                                                            "The pages as Print would print them"));
    fileMenu->insertAction(window.menu(WindowMenu::Export)->menuAction(), previewAction);
}

void PrintPreview::show(const RunSettings& settings) {
    // The printer comes first: without one, no run is started.
    const std::unique_ptr<QPrinter> printer = output_.printerOrExplain();
    if (!printer) return;
    const std::unique_ptr<PrintJobRecorder> job = output_.layOutPages(settings);
    if (!job) return;
    lastPageCount_ = job->pageCount();
    // Declared after the printer and the job, the dialog is destroyed before them; it holds a
    // pointer to one, and its paint handler a reference to the other.
    QPrintPreviewDialog dialog(printer.get(), &window_);
    dialog.setObjectName(QStringLiteral("printPreview"));
    dialog.setWindowTitle(QCoreApplication::translate("tavilkora::PrintPreview", "Print Preview"));
    // The preview draws the pages whenever it needs them, and prints them the same way.
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                     [&job](QPrinter* target) {
                         QtPrinterDevice device(*target);
                         std::string why;
                         job->replay(device, why);
                     });
    // exec() blocks until the dialog closes, so the call is queued beforehand and runs once the
    // dialog's event loop turns. With the dialog as context, it is dropped if the dialog goes
    // first.
    if (onShown) QTimer::singleShot(0, &dialog, [this, &dialog] { onShown(dialog); });
    dialog.exec();
}

}  // namespace tavilkora
