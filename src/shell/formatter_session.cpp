#include "shell/formatter_session.h"

#include "format/pdf/pdf_job.h"

#include <QLineEdit>
#include <algorithm>
#include <utility>
#include <QPlainTextEdit>
#include <QStringDecoder>

#include "dialogs/dialogs.h"
#include "base/qt/cp1252.h"
#include "shell/input_hold.h"
#include "shell/input_pane.h"
#include "shell/main_window.h"
#include "shell/wait_cursor.h"

namespace tavilkora {

namespace {

const QString kTitle = QStringLiteral("Tavilkora");

// Counts a run as under way for as long as it lives.
class RunUnderWay {
  public:
    explicit RunUnderWay(int& count) : count_(count) { ++count_; }
    ~RunUnderWay() { --count_; }
    RunUnderWay(const RunUnderWay&) = delete;
    RunUnderWay& operator=(const RunUnderWay&) = delete;

  private:
    int& count_;
};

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

FormatterSession::~FormatterSession() = default;

RunResult FormatterSession::run(OutputMode mode, const RunSettings& settings,
                                PrinterDevice* printer) {
    const RunUnderWay underWay(runsUnderWay_);
    RunServices services{tables_, measure_};
    services.ui = this;
    services.outputPane = this;
    services.printer = printer;
    services.messages = this;
    services.log = &log_;
    // The activity bar moves with every output line but is painted at most every
    // kPollIntervalMs: painting it per line cost more than the run itself.
    runClock_.start();
    barText_ = window_.activityBar->text().toStdString();
    nextBarMs_ = 0;
    // Only the outermost screen run listens to the user (a box inside a run has its own loop).
    const bool watched = mode == OutputMode::Screen && runsUnderWay_ == 1;
    if (watched) {
        inputHold_ = std::make_unique<InputHold>(liveNotes_ != nullptr ? InputHold::StopsOn::AnyInput
                                                                       : InputHold::StopsOn::Escape);
        nextPollMs_ = liveNotes_ != nullptr ? std::min(kPollIntervalMs, progressDelayMs_) : progressDelayMs_;
    }
    RunResult result = formatDocument(state_, mode, settings, services);
    showActivityBar();
    if (showingProgress_) {
        window_.hideRunProgress();
        showingProgress_ = false;
    }
    // What the user did meanwhile follows the run.
    if (watched) inputHold_.reset();
    return result;
}

RunResult FormatterSession::runLive(const RunSettings& settings, QStringList& notes) {
    liveNotes_ = &notes;
    RunResult result = run(OutputMode::Screen, settings);
    liveNotes_ = nullptr;
    const HeldPane held = std::exchange(heldPane_, {});
    // The user typed on: the pane keeps what it showed.
    if (result.status == RunStatus::Cancelled) return result;
    if (held.set) {
        showPaneText(held.text);
        showLatinRuns(held.latinRuns, held.latinFont);
        keepSourceLineStarts(held.lineStarts);
        wrappedLines_ = held.wrappedLines;
    }
    if (result.status != RunStatus::Complete && result.status != RunStatus::IncompleteTag &&
        !notes.contains(messageText(result.error)))
        notes << messageText(result.error);
    return result;
}

int FormatterSession::outputLineOfInputLine(int line) const {
    if (line < 0 || line >= static_cast<int>(sourceLineOutputLines_.size())) return -1;
    return sourceLineOutputLines_[static_cast<std::size_t>(line)];
}

RunResult FormatterSession::runUnicode(OutputMode mode, const RunSettings& settings,
                                       std::string& bytes) {
    const RunUnderWay underWay(runsUnderWay_);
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
    const RunUnderWay underWay(runsUnderWay_);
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
        case RunStatus::Cancelled:  // the user knows: it was their Esc
            return;
        case RunStatus::TableError:
        case RunStatus::BadPageParams:
        case RunStatus::OutputError:
        case RunStatus::FontMissing:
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
    if (liveNotes_ != nullptr) return;  // the preview must not flicker while the user types
    window_.setWaitVisible(visible);
}

void FormatterSession::setWordCountText(std::string_view text) {
    window_.wordCountBox->setText(latin1(text));
    window_.wordCountBox->repaint();
}

std::string FormatterSession::activityBarText() const {
    return barText_;
}

void FormatterSession::setActivityBarText(std::string_view text) {
    barText_.assign(text);
    const qint64 now = runClock_.elapsed();
    if (now < nextBarMs_) return;
    nextBarMs_ = now + kPollIntervalMs;
    showActivityBar();
}

void FormatterSession::showActivityBar() {
    const QString text = latin1(barText_);
    if (window_.activityBar->text() != text) window_.setActivityBarText(text);
}

bool FormatterSession::keepGoing(std::size_t bytesRead, std::size_t bytesTotal) {
    if (inputHold_ == nullptr) return true;
    const qint64 now = runClock_.elapsed();
    if (now < nextPollMs_) return true;
    nextPollMs_ = now + kPollIntervalMs;
    if (liveNotes_ == nullptr && now >= progressDelayMs_) {
        showingProgress_ = true;
        window_.showRunProgress(
            bytesTotal == 0 ? 100 : static_cast<int>(bytesRead * 100 / bytesTotal));
    }
    showActivityBar();
    return !inputHold_->poll();
}

void FormatterSession::setInputPaneVisible(bool visible) {
    if (liveNotes_ != nullptr) return;
    window_.setPaneVisible(window_.inputEdit, visible);
}

void FormatterSession::setOutputPaneVisible(bool visible) {
    if (liveNotes_ != nullptr) return;
    window_.setPaneVisible(window_.outputEdit, visible);
}

void FormatterSession::focusInputPane() {
    if (liveNotes_ != nullptr) return;
    window_.inputEdit->setFocus();
}

void FormatterSession::selectInput(std::int64_t start, std::int64_t length) {
    // The caret stays where the user is typing.
    if (liveNotes_ != nullptr) return;
    input_.setSelection(static_cast<qsizetype>(start), static_cast<qsizetype>(length));
    window_.inputEdit->repaint();
}

void FormatterSession::setOutputPaneSize(double widthTwips, double /*heightTwips*/) {
    // The pane's height is the window's; its width follows the page.
    window_.setOutputPageWidth(window_.px(widthTwips));
}

void FormatterSession::setOutputPaneFont(std::string_view, int) {
    // The pane shows the codes in exactly the font the run measured with.
    QFont font = measure_.font();
    font.setStyleStrategy(QFont::NoFontMerging);
    window_.outputEdit->setFont(font);
}

void FormatterSession::showTitledMessage(std::string_view text, std::string_view title) {
    if (liveNotes_ != nullptr) {
        if (!liveNotes_->contains(messageText(text))) *liveNotes_ << messageText(text);
        return;
    }
    const BoxCursor cursor;
    dialogs_.message(messageText(text), messageText(title));
}

void FormatterSession::setText(std::string_view text) {
    if (liveNotes_ != nullptr) {
        heldPane_.text.assign(text);
        heldPane_.set = true;
        return;
    }
    showPaneText(text);
}

void FormatterSession::setLatinRuns(const std::vector<TextRange>& runs,
                                    std::string_view latinFont) {
    if (liveNotes_ != nullptr) {
        heldPane_.latinRuns = runs;
        heldPane_.latinFont.assign(latinFont);
        return;
    }
    showLatinRuns(runs, latinFont);
}

void FormatterSession::setSourceLineStarts(const std::vector<std::size_t>& starts) {
    if (liveNotes_ != nullptr) {
        heldPane_.lineStarts = starts;
        return;
    }
    keepSourceLineStarts(starts);
}

void FormatterSession::setWrappedLines(const std::vector<std::size_t>& lines) {
    if (liveNotes_ != nullptr) {
        heldPane_.wrappedLines = lines;
        return;
    }
    wrappedLines_ = lines;
}

bool FormatterSession::outputLineWrapped(int line) const {
    return line >= 0 && std::binary_search(wrappedLines_.begin(), wrappedLines_.end(),
                                           static_cast<std::size_t>(line));
}

void FormatterSession::showPaneText(std::string_view text) {
    paneFont_ = state_.fontName;
    paneScript_ = state_.script;
    paneText_.assign(text);
    window_.outputEdit->setPlainText(latin1(text));
    window_.outputEdit->repaint();
}

void FormatterSession::showLatinRuns(const std::vector<TextRange>& runs,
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

void FormatterSession::keepSourceLineStarts(const std::vector<std::size_t>& starts) {
    // Offsets in the pane's text become line numbers: one forward count of its line ends.
    sourceLineOutputLines_.clear();
    sourceLineOutputLines_.reserve(starts.size());
    std::size_t scanned = 0;
    int line = 0;
    for (std::size_t start : starts) {
        for (; scanned < start && scanned < paneText_.size(); ++scanned)
            if (paneText_[scanned] == '\n') ++line;
        sourceLineOutputLines_.push_back(line);
    }
}

void FormatterSession::showMessage(std::string_view text) {
    // The engine's messages quote the typed text, which is in the document's set.
    const QString shown = fromCp1252(QByteArray(text.data(), static_cast<qsizetype>(text.size())));
    if (liveNotes_ != nullptr) {
        if (!liveNotes_->contains(shown)) *liveNotes_ << shown;
        return;
    }
    if (heldLetterMessages != nullptr && text != kIncompleteTagMessage) {
        *heldLetterMessages << shown;
        return;
    }
    const BoxCursor cursor;
    dialogs_.message(shown, kTitle);
}

}  // namespace tavilkora
