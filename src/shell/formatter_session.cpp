#include "shell/formatter_session.h"

#include "format/pdf/pdf_job.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStringDecoder>

#include "dialogs/dialogs.h"
#include "files/cp1252.h"
#include "shell/input_pane.h"
#include "shell/main_window.h"
#include "shell/wait_cursor.h"

namespace tavilkora {

namespace {

const QString kTitle = QStringLiteral("Tavilkora");

QString latin1(std::string_view text) {
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

QString messageText(std::string_view bytes) {
    const QByteArray raw(bytes.data(), static_cast<qsizetype>(bytes.size()));
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8.decode(raw);
    return utf8.hasError() ? fromCp1252(raw) : text;
}

FormatterSession::FormatterSession(MainWindow& window, InputPane& input, Dialogs& dialogs,
                                   LogSink& log, const QString& fontsDir)
    : window_(window), input_(input), dialogs_(dialogs), log_(log), fontsDir_(fontsDir), decoders_(fontsDir) {}

RunResult FormatterSession::run(OutputMode mode, const RunSettings& settings,
                                PrinterDevice* printer) {
    RunServices services{tables_, measure_};
    services.ui = this;
    services.outputPane = this;
    services.printer = printer;
    services.messages = this;
    services.log = &log_;
    return formatDocument(state_, mode, settings, services);
}

RunResult FormatterSession::runUnicode(OutputMode mode, const RunSettings& settings,
                                       std::string& bytes) {
    bytes.clear();
    MemoryOutput output;
    RunServices services{tables_, measure_};
    services.ui = this;
    services.messages = this;
    services.log = &log_;
    services.htmlOutput = &output;
    // Without a decoder the run refuses, naming the font.
    services.decoder = decoders_.decoderFor(settings.script, state_.script);
    RunResult result = formatDocument(state_, mode, settings, services);
    bytes = output.takeBytes();
    return result;
}

RunResult FormatterSession::runPdf(
    const RunSettings& settings, std::string& bytes,
    std::vector<std::pair<unsigned char, std::int64_t>>& unknownCodes) {
    bytes.clear();
    const GlyphDecoder* decoder = decoders_.decoderFor(settings.script, state_.script);
    PdfJob job(
        [&bytes](std::string_view chunk) {
            bytes.append(chunk);
            return true;
        },
        settings.page.width, settings.page.height, fontsInFolders({fontsDir_.toStdString()}),
        settings.script.font, decoder);
    // Measured with the faces the PDF is drawn with, so that each word lands where the layout
    // counted it.
    RunServices services{tables_, job.measure()};
    services.ui = this;
    services.messages = this;
    services.log = &log_;
    services.printer = &job.device();
    RunResult result = formatDocument(state_, OutputMode::Printer, settings, services);
    unknownCodes = job.unknownCodes().list();
    return result;
}

void FormatterSession::reportError(const RunResult& result) {
    switch (result.status) {
        case RunStatus::Complete:
        case RunStatus::IncompleteTag:
            return;
        case RunStatus::TableError:
        case RunStatus::BadPageParams:
        case RunStatus::OutputError:
            break;
    }
    window_.setWaitVisible(false);
    const BoxCursor cursor;
    dialogs_.message(messageText(result.error), kTitle);
}

TagCheckResult FormatterSession::checkTag(const QString& inputText) {
    const QByteArray bytes = toCp1252(inputText);
    return tavilkora::checkTag(std::string_view(bytes.constData(), bytes.size()), this);
}

void FormatterSession::setWaitVisible(bool visible) {
    window_.setWaitVisible(visible);
}

void FormatterSession::setWordCountText(std::string_view text) {
    window_.wordCountBox->setText(latin1(text));
    window_.wordCountBox->repaint();
}

std::string FormatterSession::activityBarText() const {
    return window_.activityBar->text().toStdString();
}

void FormatterSession::setActivityBarText(std::string_view text) {
    window_.setActivityBarText(latin1(text));
}

void FormatterSession::setInputPaneVisible(bool visible) {
    window_.inputEdit->setVisible(visible);
    if (visible) window_.inputEdit->repaint();
}

void FormatterSession::setOutputPaneVisible(bool visible) {
    window_.outputEdit->setVisible(visible);
    if (visible) window_.outputEdit->repaint();
}

void FormatterSession::focusInputPane() {
    window_.inputEdit->setFocus();
}

void FormatterSession::selectInput(std::int64_t start, std::int64_t length) {
    input_.setSelection(static_cast<qsizetype>(start), static_cast<qsizetype>(length));
    window_.inputEdit->repaint();
}

void FormatterSession::setOutputPaneSize(double widthTwips, double heightTwips) {
    window_.outputEdit->resize(window_.px(widthTwips), window_.px(heightTwips));
}

void FormatterSession::setOutputPaneFont(std::string_view, int) {
    // The pane shows the codes in exactly the font the run measured with.
    QFont font = measure_.font();
    font.setStyleStrategy(QFont::NoFontMerging);
    window_.outputEdit->setFont(font);
}

void FormatterSession::showTitledMessage(std::string_view text, std::string_view title) {
    const BoxCursor cursor;
    dialogs_.message(messageText(text), messageText(title));
}

void FormatterSession::setText(std::string_view text) {
    paneFont_ = state_.fontName;
    paneScript_ = state_.script;
    paneText_.assign(text);
    window_.outputEdit->setPlainText(latin1(text));
    window_.outputEdit->repaint();
}

void FormatterSession::setLatinRuns(const std::vector<TextRange>& runs,
                                    std::string_view latinFont) {
    if (runs.empty()) return;
    // The pane takes each CR LF as one line end: a run's place is its byte offset less the CRs
    // of the line ends before it.
    std::vector<std::pair<int, int>> places;
    places.reserve(runs.size());
    std::size_t scanned = 0;
    std::size_t lineEnds = 0;
    for (const TextRange& r : runs) {
        for (; scanned < r.start && scanned < paneText_.size(); ++scanned)
            if (paneText_[scanned] == '\r' && scanned + 1 < paneText_.size() &&
                paneText_[scanned + 1] == '\n')
                ++lineEnds;
        places.emplace_back(static_cast<int>(r.start - lineEnds), static_cast<int>(r.length));
    }
    window_.outputEdit->markLatin(places, latin1(latinFont));
    window_.outputEdit->repaint();
}

void FormatterSession::showMessage(std::string_view text) {
    // The engine's messages quote the typed text, which is in the document's set.
    const BoxCursor cursor;
    dialogs_.message(fromCp1252(QByteArray(text.data(), static_cast<qsizetype>(text.size()))),
                     kTitle);
}

}  // namespace tavilkora
