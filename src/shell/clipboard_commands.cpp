/*
 * Turns output pane text into clipboard data, as plain text plus an HTML fragment, from either a
 * decoded selection or a fresh Unicode run over the whole document. A pane copy enters through
 * outputCopyData, which joins wrapped lines unless laidOut_ is set and then leaves the decoding to
 * outputSelectionData. copyAllAsUnicode runs the formatter instead and fills the clipboard itself.
 * Both routes end in showNote when they succeed, and lastNote_ lets a later copy withdraw an
 * outdated message.
 */
#include "shell/clipboard_commands.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QStatusBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <memory>

#include "decode/unicode_page.h"
#include "shell/formatter_session.h"
#include "shell/main_window.h"
#include "shell/output_edit.h"
#include "shell/unicode_output.h"
#include "shell/wait_cursor.h"

namespace tavilkora {

ClipboardCommands::ClipboardCommands(MainWindow& window, FormatterSession& formatter)
    : window_(window), formatter_(formatter) {}

QMimeData* ClipboardCommands::outputSelectionData(const QString& selection,
                                                  const std::vector<bool>& latin) {
    const std::string& font = formatter_.outputPaneFont();
    QString problem;
    const GlyphDecoder* decoder =
        formatter_.decoders().decoderFor(font, formatter_.outputPaneScript(), &problem);
    if (decoder == nullptr) {
        showNote(problem);
        return nullptr;
    }
    UnknownCodes unknown;
    const QString text = decodeOutputSelection(selection, *decoder, &unknown, &latin);
    const UnicodeLanguage language = unicodeLanguageOf(formatter_.outputPaneScript(), font);
    auto data = std::make_unique<QMimeData>();
    data->setText(text);
    data->setHtml(clipboardHtml(textAsHtml(text), language, false));
    showNote(unknownCodesNote(unknown.list(), font));
    // The caller takes ownership here; until then the unique_ptr frees the data if a step above
    // throws.
    return data.release();
}

QMimeData* ClipboardCommands::outputCopyData(const QString& selection,
                                             const std::vector<bool>& latin) {
    if (laidOut_) return outputSelectionData(selection, latin);
    const OutputEdit* pane = window_.outputPane();
    // selectionStart() is the lower end whichever way the selection was dragged, so this is the
    // line joinWrappedLines has to count from.
    const int firstLine =
        pane->document()->findBlock(pane->textCursor().selectionStart()).blockNumber();
    const QString joined = joinWrappedLines(
        selection, firstLine, [this](int line) { return formatter_.outputLineWrapped(line); });
    // The HTML follows the text: a paragraph is one line there too, a line end a <br>.
    return outputSelectionData(joined, latin);
}

void ClipboardCommands::copyAsLaidOut() {
    // The flag must stay set across copy(), because outputCopyData reads it to choose between
    // joined and laid-out lines.
    laidOut_ = true;
    window_.outputPane()->copy();
    laidOut_ = false;
}

QString joinWrappedLines(QString selection, int firstLine,
                         const std::function<bool(int)>& wrapped) {
    int line = firstLine;
    // With firstLine 4, wrapped(4) true and wrapped(5) false, three lines a, b and c become "a b",
    // then c as its own paragraph. The count moves on at each separator, replaced or not.
    for (QChar& c : selection) {
        if (c != QChar::ParagraphSeparator) continue;
        if (wrapped(line)) c = QLatin1Char(' ');
        ++line;
    }
    return selection;
}

void ClipboardCommands::copyAllAsUnicode(const RunSettings& settings) {
    std::string text;
    std::string page;
    RunResult result;
    {
        const WaitCursor wait;
        result = formatter_.runUnicode(OutputMode::UnicodeText, settings, text);
        // The second run starts only after a complete first one and overwrites result, so the
        // single status check below covers both.
        if (result.status == RunStatus::Complete)
            result = formatter_.runUnicode(OutputMode::UnicodeHtml, settings, page);
    }
    if (result.status != RunStatus::Complete) {
        // An incomplete tag was shown by the run; nothing half-done goes on the clipboard.
        formatter_.reportError(result);
        return;
    }
    // The text ends each line; the last line end would paste an empty line after it.
    if (!text.empty() && text.back() == '\n') text.pop_back();
    const PageLayout& state = result.layout;
    const UnicodeLanguage language = unicodeLanguageOf(state.script, state.fontName);
    auto data = std::make_unique<QMimeData>();
    data->setText(QString::fromStdString(text));
    const std::string_view body = pageBody(page);
    data->setHtml(clipboardHtml(QString::fromUtf8(body.data(), static_cast<qsizetype>(body.size())),
                                language, state.rightJustify));
    // The clipboard takes ownership of the data.
    QGuiApplication::clipboard()->setMimeData(data.release());
    showNote(unknownCodesNote(result.unknownCodes, state.fontName));
}

void ClipboardCommands::showNote(const QString& note) {
    QStatusBar* bar = window_.statusBar();
    if (note.isEmpty()) {
        // The bar is cleared only while it still shows this object's own note, so a message from
        // elsewhere survives.
        if (!lastNote_.isEmpty() && bar->currentMessage() == lastNote_) bar->clearMessage();
    } else {
        bar->showMessage(note);
    }
    lastNote_ = note;
}

}  // namespace tavilkora
