/*
 * Exports the formatted document as Unicode text, a web page or a PDF. Each command hands exportAs
 * a format and a function that makes the content; exportAs asks for the file, refuses the
 * document's own, calls the function, writes the bytes and reports the outcome. The formatter
 * therefore runs only once a file is chosen, and writing starts only when the content is complete.
 * A function that returns no content has already reported the reason, so exportAs then ends
 * quietly.
 */
#include "shell/export_commands.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStatusBar>

#include "dialogs/dialogs.h"
#include "shell/document_file.h"
#include "shell/formatter_session.h"
#include "shell/main_window.h"
#include "shell/shell_state.h"
#include "shell/unicode_output.h"
#include "shell/wait_cursor.h"

namespace tavilkora {

namespace {

const QString kTitle = QStringLiteral("Tavilkora");
const QString kUntitled = QStringLiteral("untitled");

}  // namespace

// The dialogs' titles and filters, translated where a dialog shows them.
[[maybe_unused]] constexpr const char* kExportTexts[] = {
    QT_TRANSLATE_NOOP("tavilkora::ExportCommands", "Export as Unicode Text"),
    QT_TRANSLATE_NOOP("tavilkora::ExportCommands", "Text files (*.txt)"),
    QT_TRANSLATE_NOOP("tavilkora::ExportCommands", "Export as Unicode Web Page"),
    QT_TRANSLATE_NOOP("tavilkora::ExportCommands", "Web pages (*.html *.htm)"),
    QT_TRANSLATE_NOOP("tavilkora::ExportCommands", "Export as PDF"),
    QT_TRANSLATE_NOOP("tavilkora::ExportCommands", "PDF files (*.pdf)"),
};

// The static is built on the first call and lives until the program ends, so the reference stays
// valid. Its texts are untranslated source strings that chooseFile uses as lookup keys, so they
// must match the entries of kExportTexts letter for letter.
const ExportFormat& unicodeTextFormat() {
    static const ExportFormat format{QStringLiteral("Export as Unicode Text"),
                                     QStringLiteral("txt"), QStringLiteral("Text files (*.txt)")};
    return format;
}

const ExportFormat& unicodeWebPageFormat() {
    static const ExportFormat format{QStringLiteral("Export as Unicode Web Page"),
                                     QStringLiteral("html"),
                                     QStringLiteral("Web pages (*.html *.htm)")};
    return format;
}

const ExportFormat& pdfFormat() {
    static const ExportFormat format{QStringLiteral("Export as PDF"), QStringLiteral("pdf"),
                                     QStringLiteral("PDF files (*.pdf)")};
    return format;
}

// The extension stays: a document at docs/notes.txt gives "notes.txt".
QString exportTitle(const EditState& document) {
    return document.fileUnnamed ? kUntitled : QFileInfo(document.currentFile).fileName();
}

ExportCommands::ExportCommands(MainWindow& window, Dialogs& dialogs, FormatterSession& formatter)
    : window_(window), dialogs_(dialogs), formatter_(formatter) {}

void ExportCommands::exportUnicodeText(const EditState& document, const RunSettings& settings) {
    exportAs(document, unicodeTextFormat(),
             [&] { return unicodeContent(OutputMode::UnicodeText, settings); });
}

// The settings are taken by value, so the title is set for this run only and the caller's copy
// keeps its own.
void ExportCommands::exportUnicodeWebPage(const EditState& document, RunSettings settings) {
    settings.title = exportTitle(document).toStdString();
    exportAs(document, unicodeWebPageFormat(),
             [&] { return unicodeContent(OutputMode::UnicodeHtml, settings); });
}

void ExportCommands::exportPdf(const EditState& document, const RunSettings& settings) {
    exportAs(document, pdfFormat(), [&]() -> std::optional<Content> {
        Content content;
        std::vector<std::pair<unsigned char, std::int64_t>> unknown;
        const RunResult result = formatter_.runPdf(settings, content.bytes, unknown);
        if (result.status != RunStatus::Complete) {
            // A page with no room, an incomplete tag (shown by the run), a font that failed.
            formatter_.reportError(result);
            return std::nullopt;
        }
        QString problem;
        // The decoder is asked for again to learn why it is missing; runPdf goes on without one,
        // so the PDF exists either way. The note then gives that reason in place of the unknown
        // codes.
        if (formatter_.decoders().decoderFor(settings.script, formatter_.state().script,
                                             &problem) == nullptr)
            content.note = problem + QStringLiteral(": its words cannot be searched or copied");
        else
            content.note = unknownCodesNote(unknown, formatter_.state().fontName);
        return content;
    });
}

std::optional<QString> ExportCommands::chooseFile(const EditState& document,
                                                  const ExportFormat& format) {
    FileDialogRequest request;
    request.kind = FileDialogRequest::Save;
    request.title = QCoreApplication::translate("tavilkora::ExportCommands",
                                                format.dialogTitle.toUtf8().constData());
    request.startDir = document.workDir;
    request.filter = QCoreApplication::translate("tavilkora::ExportCommands",
                                                 format.filter.toUtf8().constData());
    request.confirmReplace = true;
    request.defaultSuffix = format.extension;
    if (document.fileUnnamed) {
        request.fileName = QDir(document.workDir).filePath(kUntitled + '.' + format.extension);
    } else {
        const QFileInfo current(document.currentFile);
        // Only the last suffix is dropped: for a PDF, plan.v2.txt leads to plan.v2.pdf in the
        // document's own folder.
        const QString base = current.dir().filePath(current.completeBaseName());
        // Exporting notes.txt as text gives notes.txt again at first; the test below turns that
        // into notes-unicode.txt.
        request.fileName = base + '.' + format.extension;
        // Documents are .txt files themselves: the proposal must not be the document.
        if (sameFile(request.fileName, document.currentFile))
            request.fileName = base + QStringLiteral("-unicode.") + format.extension;
    }
    return dialogs_.chooseFile(request);
}

void ExportCommands::exportAs(const EditState& document, const ExportFormat& format,
                              const MakeContent& make) {
    const std::optional<QString> path = chooseFile(document, format);
    if (!path) return;  // cancelled: nothing is written and nothing said
    // The proposal avoids the document's file, but the user can still pick it in the dialog, so
    // the chosen path is tested too. An unnamed document has no file of its own to compare with.
    if (!document.fileUnnamed && sameFile(*path, document.currentFile)) {
        dialogs_.message(
            QCoreApplication::translate("tavilkora::ExportCommands",
                                        "Cannot export to %1: it is the open document's own file")
                .arg(*path),
            kTitle);
        return;
    }
    std::optional<Content> content;
    {
        // The block ends the wait cursor once the content is made, before the file is written and
        // the outcome shown.
        const WaitCursor wait;
        content = make();
    }
    if (!content) return;
    const SaveResult saved = writeFileWhole(
        *path,
        {QByteArrayView(content->bytes.data(), static_cast<qsizetype>(content->bytes.size()))});
    switch (saved.outcome) {
        case SaveResult::Saved: {
            QString status =
                QCoreApplication::translate("tavilkora::ExportCommands", "Exported to ") +
                QDir::toNativeSeparators(*path);
            // Path and note go out as one message, since a second showMessage would replace the
            // first.
            if (!content->note.isEmpty()) status += QStringLiteral(". ") + content->note;
            window_.statusBar()->showMessage(status);
            return;
        }
        case SaveResult::NoSuchFolder:
            // Both values go into one arg call, which fills %1 and %2 in a single pass, so a path
            // that itself contains "%2" is left intact.
            dialogs_.message(
                QCoreApplication::translate("tavilkora::ExportCommands",
                                            "Cannot export to %1: the folder %2 does not exist")
                    .arg(*path, QFileInfo(*path).absolutePath()),
                kTitle);
            return;
        case SaveResult::WriteFailed:
            dialogs_.message(
                QCoreApplication::translate("tavilkora::ExportCommands", "Cannot export to %1: %2")
                    .arg(*path, saved.reason),
                kTitle);
            return;
    }
}

// Bytes collected by a run that did not complete are dropped along with the local content. A font
// without a decoder ends here too, because runUnicode has the run refuse it, whereas exportPdf
// carries on and only adds a note.
std::optional<ExportCommands::Content> ExportCommands::unicodeContent(OutputMode mode,
                                                                      const RunSettings& settings) {
    Content content;
    const RunResult result = formatter_.runUnicode(mode, settings, content.bytes);
    if (result.status != RunStatus::Complete) {
        // An incomplete tag was shown by the run; a part of the text is not exported.
        formatter_.reportError(result);
        return std::nullopt;
    }
    content.note = unknownCodesNote(result.unknownCodes, formatter_.state().fontName);
    return content;
}

}  // namespace tavilkora
