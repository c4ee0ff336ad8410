#pragma once

#include <QString>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "format/format_run.h"

namespace tavilkora {

class Dialogs;
class FormatterSession;
class MainWindow;
struct EditState;

// One kind of file that File > Export writes.
struct ExportFormat {
    QString dialogTitle;  // the file dialog's title
    QString extension;    // without the dot
    QString filter;       // the file dialog's filter
};

const ExportFormat& unicodeTextFormat();     // "txt", "Text files (*.txt)"
const ExportFormat& unicodeWebPageFormat();  // "html", "Web pages (*.html *.htm)"
const ExportFormat& pdfFormat();             // "pdf", "PDF files (*.pdf)"

// File > Export: the document formatted into a file of another kind. Each format makes its
// content in memory; the file is then written whole, so that a failure leaves no half-written
// file and an existing one as it was.
class ExportCommands {
  public:
    ExportCommands(MainWindow& window, Dialogs& dialogs, FormatterSession& formatter);

    // "Unicode &Text...": UTF-8 text, a line for each source line.
    void exportUnicodeText(const EditState& document, const RunSettings& settings);

    // "Unicode &Web Page...": a UTF-8 web page titled with the document's file name.
    void exportUnicodeWebPage(const EditState& document, RunSettings settings);

    // "&PDF...": the pages as "&Print" lays them out, the words searchable as Unicode when the
    // font has Unicode data (drawn only when it has none, which the status bar then says).
    void exportPdf(const EditState& document, const RunSettings& settings);

    // Asks where to write a `format` file, proposing the document's name with the format's
    // extension in the document's folder ("untitled" in the working folder for an unnamed
    // document); nothing when the user cancelled.
    std::optional<QString> chooseFile(const EditState& document, const ExportFormat& format);

  private:
    // What a format made: the file's bytes, and a note for the status bar after the file name.
    struct Content {
        std::string bytes;
        QString note;
    };
    using MakeContent = std::function<std::optional<Content>()>;

    // The steps every format shares: the file chosen, the content made by `make` (none when it
    // could not be made: the user has been told why), the file written and the user told where,
    // or which file failed and why.
    void exportAs(const EditState& document, const ExportFormat& format, const MakeContent& make);

    // A Unicode run of `settings` into memory.
    std::optional<Content> unicodeContent(OutputMode mode, const RunSettings& settings);

    MainWindow& window_;
    Dialogs& dialogs_;
    FormatterSession& formatter_;
};

// The name a document goes by in an export (its web page's title): its file name, "untitled"
// before it has one.
QString exportTitle(const EditState& document);

}  // namespace tavilkora
