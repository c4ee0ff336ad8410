#include "shell/output_commands.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPrinterInfo>

#include "dialogs/dialogs.h"
#include "format/qt/qt_printer.h"
#include "shell/document_file.h"
#include "shell/formatter_session.h"
#include "shell/main_window.h"
#include "shell/print_job.h"
#include "shell/shell_state.h"

namespace tavilkora {

namespace {

const QString kTitle = QStringLiteral("Tavilkora");
const QString kUnnamed = QStringLiteral("unnamed");

}  // namespace

OutputCommands::OutputCommands(MainWindow& window, Dialogs& dialogs, FormatterSession& formatter,
                               QString dataFolder)
    : window_(window),
      dialogs_(dialogs),
      formatter_(formatter),
      dataFolder_(std::move(dataFolder)) {}

std::unique_ptr<QPrinter> OutputCommands::printerOrExplain() {
    QString error;
    std::unique_ptr<QPrinter> printer = makePrinter ? makePrinter(error) : nullptr;
    if (printer) return printer;
    if (!exportPdfInstead) {
        dialogs_.message(error, kTitle);
    } else if (dialogs_.messageOffering(
                   error, kTitle,
                   QCoreApplication::translate("tavilkora::OutputCommands", "Export &PDF..."))) {
        exportPdfInstead();
    }
    return nullptr;
}

std::unique_ptr<PrintJobRecorder> OutputCommands::layOutPages(const RunSettings& settings) {
    // Nothing was printed: the window goes back to how it was before the command.
    const QSize outputSize = window_.outputPane()->size();
    const QString wordCount = window_.shownWordCount();
    auto job = std::make_unique<PrintJobRecorder>();
    const RunResult result = formatter_.run(OutputMode::Printer, settings, job.get());
    if (result.status == RunStatus::IncompleteTag) return nullptr;  // told; the job is discarded
    if (result.status != RunStatus::Complete || !job->complete()) {
        window_.outputPane()->resize(outputSize);
        window_.showWordCount(wordCount);
        formatter_.reportError(result);
        return nullptr;
    }
    return job;
}

void OutputCommands::print(const RunSettings& settings) {
    std::unique_ptr<QPrinter> printer = printerOrExplain();
    if (!printer) return;
    const QSize outputSize = window_.outputPane()->size();
    const QString wordCount = window_.shownWordCount();
    const std::unique_ptr<PrintJobRecorder> job = layOutPages(settings);
    if (!job) return;
    QtPrinterDevice device(*printer);
    std::string why;
    if (!job->replay(device, why)) {
        window_.outputPane()->resize(outputSize);
        window_.showWordCount(wordCount);
        const QString where =
            printer->printerName().isEmpty() ? printer->outputFileName() : printer->printerName();
        dialogs_.message(
            QCoreApplication::translate("tavilkora::OutputCommands", "Cannot print on %1: %2")
                .arg(where, messageText(why)),
            kTitle);
    }
}

std::optional<QString> OutputCommands::chooseHtmlFile(const EditState& document) {
    FileDialogRequest request;
    request.kind = FileDialogRequest::Save;
    request.startDir = document.workDir;
    request.filter = QStringLiteral("*.htm (*.htm)");
    // The proposal is the document's name with ".htm" for its last extension, in its folder (a
    // dot in a folder's name is no extension); an unnamed document gets the name the dialog was
    // last given.
    const bool named = document.currentFile != kUnnamed;
    if (named) {
        const QString& current = document.currentFile;
        const qsizetype slash = current.lastIndexOf(QLatin1Char('/'));
        const qsizetype dot = current.lastIndexOf(QLatin1Char('.'));
        const QString base = dot > slash + 1 ? current.left(dot) : current;
        htmlDialogFileName_ = base + QStringLiteral(".htm");
        // A document that is an .htm file itself must not be proposed as its own page.
        if (htmlDialogFileName_ == current)
            htmlDialogFileName_ = base + QStringLiteral("-page.htm");
    }
    request.fileName = htmlDialogFileName_;
    const std::optional<QString> chosen = dialogs_.chooseFile(request);
    if (!chosen) return std::nullopt;
    htmlDialogFileName_ = *chosen;
    const auto refuse = [&](const QString& why) {
        dialogs_.message(QCoreApplication::translate("tavilkora::OutputCommands",
                                                     "Cannot write the HTML page to %1: %2")
                             .arg(*chosen, why),
                         kTitle);
        return std::nullopt;
    };
    // Writing there would replace the text the page is made from.
    if (named && sameFile(*chosen, document.currentFile))
        return refuse(QCoreApplication::translate("tavilkora::OutputCommands",
                                                  "it is the open document's own file"));
    if (isProgramFile(*chosen, dataFolder_))
        return refuse(QCoreApplication::translate("tavilkora::OutputCommands",
                                                  "it is one of Tavilkora's own files"));
    // A folder or a device is not replaced: writing there fails or goes into the device.
    if (QFileInfo(*chosen).isFile() &&
        !dialogs_.askReplace(QCoreApplication::translate("tavilkora::OutputCommands",
                                                         "%1 already exists.\r\nDo you want to "
                                                         "replace it?")
                                 .arg(QFileInfo(*chosen).fileName()),
                             QCoreApplication::translate("tavilkora::OutputCommands", "Write HTM")))
        return std::nullopt;
    return chosen;
}

void OutputCommands::writeHtml(const QString& path, RunSettings settings) {
    settings.htmlPath = QFile::encodeName(path).toStdString();
    // A file that cannot be created or written is reported with its path and the reason; the
    // run has closed the file and hidden the wait indicator by then.
    formatter_.reportError(formatter_.run(OutputMode::Html, settings));
}

}  // namespace tavilkora
