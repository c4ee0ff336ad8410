#pragma once

#include <QPrinter>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

#include "format/format_run.h"

namespace tavilkora {

class Dialogs;
class FormatterSession;
class PrintJobRecorder;
class MainWindow;
struct EditState;

// "&Print" and "Write HTM": the document formatted for the default printer or into an HTML page.
class OutputCommands {
  public:
    // The program's own files in `dataFolder` are never written over.
    OutputCommands(MainWindow& window, Dialogs& dialogs, FormatterSession& formatter,
                   QString dataFolder);

    // Where "&Print" prints: the default printer unless replaced (tests print to a PDF file).
    // Null, with `error` for the user, when there is no printer to print on.
    std::function<std::unique_ptr<QPrinter>(QString& error)> makePrinter;

    // Offered beside the message that there is no printer (File > Export > PDF).
    std::function<void()> exportPdfInstead;

    // Lays the pages out and sends them to the printer once the whole text is done; nothing is
    // printed, and the window is as before, when the run or the job fails.
    void print(const RunSettings& settings);

    // Asks where to write the HTML page, proposing the document's name with ".htm" beside it;
    // nothing when the user cancelled, would not replace a file that exists, or chose the open
    // document's own file or one of the program's files (then the user has been told why).
    std::optional<QString> chooseHtmlFile(const EditState& document);

    // The pages of `settings` as "&Print" would send them, ready to be sent to a printer; null
    // when the run did not complete (the user has been told why).
    std::unique_ptr<PrintJobRecorder> layOutPages(const RunSettings& settings);

    // Writes the HTML page of `settings` to `path` and says where it is.
    void writeHtml(const QString& path, RunSettings settings);

    // The printer "&Print" prints on, or null when there is none (the user has been told, and
    // offered the PDF export).
    std::unique_ptr<QPrinter> printerOrExplain();

  private:
    MainWindow& window_;
    Dialogs& dialogs_;
    FormatterSession& formatter_;
    const QString dataFolder_;
    QString htmlDialogFileName_;  // the HTML dialog keeps the name of its last use
};

}  // namespace tavilkora
