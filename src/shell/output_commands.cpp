#include "shell/output_commands.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPrinterInfo>

#include "dialogs/dialogs.h"
#include "format/qt/qt_printer.h"
#include "shell/formatter_session.h"
#include "shell/main_window.h"
#include "shell/print_job.h"
#include "shell/shell_state.h"

namespace tavilkora {

namespace {

const QString kTitle = QStringLiteral("Tavilkora");
const QString kUnnamed = QStringLiteral("unnamed");

}  // namespace

OutputCommands::OutputCommands(MainWindow& window, Dialogs& dialogs, FormatterSession& formatter)
    : window_(window), dialogs_(dialogs), formatter_(formatter) {}

void OutputCommands::print(const RunSettings& settings) {
    QString error;
    std::unique_ptr<QPrinter> printer = makePrinter ? makePrinter(error) : nullptr;
    if (!printer) {
        dialogs_.message(error, kTitle);
        return;
    }
    // Nothing was printed: the window goes back to how it was before the command.
    const QSize outputSize = window_.outputEdit->size();
    const QString wordCount = window_.wordCountBox->text();
    const auto restore = [&] {
        window_.outputEdit->resize(outputSize);
        window_.wordCountBox->setText(wordCount);
    };
    PrintJobRecorder job;
    const RunResult result = formatter_.run(OutputMode::Printer, settings, &job);
    if (result.status == RunStatus::IncompleteTag) return;  // told; the job is discarded
    if (result.status != RunStatus::Complete || !job.complete()) {
        restore();
        formatter_.reportError(result);
        return;
    }
    QtPrinterDevice device(*printer);
    std::string why;
    if (!job.replay(device, why)) {
        restore();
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
    // The proposal cuts the document's name at its first ".", folders included; an unnamed
    // document gets the name the dialog was last given.
    if (document.currentFile != kUnnamed) {
        const qsizetype dot = document.currentFile.indexOf(QLatin1Char('.'));
        htmlDialogFileName_ =
            (dot < 0 ? QString() : document.currentFile.left(dot + 1)) + QStringLiteral("htm");
    }
    request.fileName = htmlDialogFileName_;
    const std::optional<QString> chosen = dialogs_.chooseFile(request);
    if (chosen) htmlDialogFileName_ = *chosen;
    return chosen;
}

void OutputCommands::writeHtml(const QString& path, RunSettings settings) {
    settings.htmlPath = QFile::encodeName(path).toStdString();
    // A file that cannot be created or written is reported with its path and the reason; the
    // run has closed the file and hidden the wait indicator by then.
    formatter_.reportError(formatter_.run(OutputMode::Html, settings));
}

}  // namespace tavilkora
