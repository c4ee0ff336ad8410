#include "shell/run_presenter.h"

#include <QLineEdit>
#include <QStringDecoder>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>

#include "base/qt/cp1252.h"
#include "dialogs/dialogs.h"
#include "shell/input_pane.h"
#include "shell/main_window.h"
#include "shell/wait_cursor.h"

namespace tavilkora {

namespace {

const QString kTitle = QStringLiteral("Tavilkora");

QString latin1(std::string_view text) {
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

// A run that got past its set-up has laid out a page in a font.
bool laidOut(const RunResult& result) {
    return !result.layout.fontName.empty() && result.layout.lineHeight > 0;
}

// The engine's own notes quote the typed text, which is in the document's set; a note with a
// title of its own names a file, in the file system's.
QString noteText(const RunNote& note) {
    if (!note.title.empty()) return messageText(note.text);
    return fromCp1252(QByteArray(note.text.data(), static_cast<qsizetype>(note.text.size())));
}

}  // namespace

QString messageText(std::string_view bytes) {
    const QByteArray raw(bytes.data(), static_cast<qsizetype>(bytes.size()));
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8.decode(raw);
    return utf8.hasError() ? fromCp1252(raw) : text;
}

std::string nextActivityBar(std::string bar, int& direction) {
    if (!bar.empty() && bar[0] == '|') {
        direction = 1;
    } else if (bar.size() >= 10 && bar[9] == '|') {
        direction = -1;
    }
    if (direction == 1) {
        bar.insert(bar.begin(), ' ');
    } else if (direction == -1 && !bar.empty()) {
        bar.erase(bar.begin());
    }
    return bar;
}

QString wordCountText(std::int64_t count) {
    return QLatin1Char(' ') + QString::number(count);
}

RunPresenter::RunPresenter(MainWindow& window, InputPane& input, Dialogs& dialogs)
    : window_(window), input_(input), dialogs_(dialogs) {}

void RunPresenter::runStarting() {
    window_.setWaitVisible(true);
    window_.showWordCount(QStringLiteral(" "));
    bar_ = window_.activityBarText().toStdString();
    barClock_.start();
}

void RunPresenter::runProgress(std::size_t bytesRead, std::size_t bytesTotal, bool showPercent) {
    bar_ = nextActivityBar(std::move(bar_), barDirection_);
    if (showPercent) {
        showingPercent_ = true;
        window_.showRunProgress(bytesTotal == 0 ? 100
                                                : static_cast<int>(bytesRead * 100 / bytesTotal));
    }
    // Painting the bar at every line cost more than the run itself.
    if (!barClock_.isValid() || barClock_.elapsed() >= kPaintIntervalMs) {
        barClock_.start();
        paintActivityBar();
    }
}

void RunPresenter::runEnded(const RunResult& result) {
    if (barClock_.isValid()) paintActivityBar();
    barClock_.invalidate();
    if (showingPercent_) {
        window_.hideRunProgress();
        showingPercent_ = false;
    }
    window_.setWaitVisible(false);
    if (result.status == RunStatus::Complete && laidOut(result)) {
        window_.showWordCount(wordCountText(result.wordCount));
    }
}

void RunPresenter::paintActivityBar() {
    const QString text = latin1(bar_);
    if (window_.activityBarText() != text) window_.setActivityBarText(text);
}

void RunPresenter::showPageWidth(const RunResult& result) {
    if (!laidOut(result)) return;
    // The pane's height is the window's; its width follows the page.
    window_.setOutputPageWidth(
        window_.px(static_cast<double>(result.layout.pageParams.width) * 1440.0));
}

void RunPresenter::showScreenText(const RunResult& result) {
    if (!laidOut(result)) return;
    showPageWidth(result);
    // The pane shows the codes in exactly the font the run measured with.
    paneMeasure_.setFont(result.layout.fontName, result.layout.fontSize);
    QFont font = paneMeasure_.font();
    font.setStyleStrategy(QFont::NoFontMerging);
    const bool sameFont =
        shownFont_ && *shownFont_ == font && shown_.latinFont == result.screen.latinFont;
    // A new font lays the whole pane out again: only when it is another.
    if (!sameFont) window_.outputPane()->setFont(font);
    shownFont_ = font;
    paneFont_ = result.layout.fontName;
    paneScript_ = result.layout.script;
    replacePaneText(result.screen, sameFont);
    keepSourceLineStarts(result.screen);
    window_.outputPane()->repaint();
}

void RunPresenter::showPanes(const RunResult& result, OutputMode mode) {
    if (result.status == RunStatus::IncompleteTag) {
        if (const std::optional<InputSelection>& s = result.inputSelection) {
            input_.setSelection(static_cast<qsizetype>(s->start),
                                static_cast<qsizetype>(s->length));
        }
        window_.setPaneVisible(window_.outputPane(), false);
        window_.setPaneVisible(window_.inputPane(), true);
        window_.inputPane()->setFocus();
        return;
    }
    if (mode != OutputMode::Screen || !laidOut(result)) return;
    window_.setPaneVisible(window_.outputPane(), true);
    if (result.status == RunStatus::Complete) window_.setPaneVisible(window_.inputPane(), false);
}

void RunPresenter::tellNotes(const RunResult& result) {
    for (const RunNote& note : result.notes) {
        if (heldLetterMessages != nullptr && note.title.empty() &&
            note.text != kIncompleteTagMessage) {
            *heldLetterMessages << noteText(note);
            continue;
        }
        const BoxCursor cursor;
        dialogs_.message(noteText(note), note.title.empty() ? kTitle : messageText(note.title));
    }
}

void RunPresenter::reportError(const RunResult& result) {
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

bool RunPresenter::outputLineWrapped(int line) const {
    return line >= 0 && std::binary_search(shown_.wrappedLines.begin(), shown_.wrappedLines.end(),
                                           static_cast<std::size_t>(line));
}

QStringList RunPresenter::noteTexts(const RunResult& result) {
    QStringList notes;
    for (const RunNote& note : result.notes) {
        const QString text = noteText(note);
        if (!notes.contains(text)) notes << text;
    }
    if (result.status != RunStatus::Complete && result.status != RunStatus::IncompleteTag &&
        result.status != RunStatus::Cancelled && !notes.contains(messageText(result.error)))
        notes << messageText(result.error);
    return notes;
}

int RunPresenter::outputLineOfInputLine(int line) const {
    if (line < 0 || line >= static_cast<int>(sourceLineOutputLines_.size())) return -1;
    return sourceLineOutputLines_[static_cast<std::size_t>(line)];
}

void RunPresenter::replacePaneText(const ScreenText& screen, bool sameFont) {
    QTextDocument* document = window_.outputPane()->document();
    const std::string& before = shown_.text;
    const std::string& after = screen.text;
    // The lines both texts begin with stay: the text up to the last line end within the
    // shared beginning. Any Latin text there must be marked the same in both.
    std::size_t same = 0;
    const std::size_t shorter = std::min(before.size(), after.size());
    while (same < shorter && before[same] == after[same]) ++same;
    const std::size_t lineEnd = same == 0 ? std::string::npos : after.rfind('\n', same - 1);
    std::size_t kept = lineEnd == std::string::npos ? 0 : lineEnd + 1;
    const auto runsBefore = [kept](const std::vector<TextRange>& runs) {
        std::vector<TextRange> out;
        for (const TextRange& r : runs)
            if (r.start < kept) out.push_back(r);
        return out;
    };
    const bool incremental = sameFont && document->revision() == shownRevision_ && kept > 0 &&
                             runsBefore(shown_.latinRuns) == runsBefore(screen.latinRuns);
    if (!incremental) {
        window_.outputPane()->setPlainText(latin1(after));
        kept = 0;
    } else {
        // The pane has no CRs: its place of a byte is the byte less the CRs before it.
        std::size_t crs = 0;
        for (std::size_t i = 0; i < kept; ++i)
            if (after[i] == '\r') ++crs;
        QString rest = latin1(std::string_view(after).substr(kept));
        rest.remove(QLatin1Char('\r'));
        const bool undo = document->isUndoRedoEnabled();
        document->setUndoRedoEnabled(false);  // a read-only pane has nothing to undo
        QTextCursor cursor(document);
        cursor.setPosition(static_cast<int>(kept - crs));
        cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
        cursor.insertText(rest, QTextCharFormat());
        document->setUndoRedoEnabled(undo);
    }
    showLatinRuns(screen, kept);
    shown_ = screen;
    shownRevision_ = document->revision();
}

void RunPresenter::showLatinRuns(const ScreenText& screen, std::size_t from) {
    if (screen.latinRuns.empty()) return;
    // The pane takes each CR LF as one line end: a run's place is its byte offset less the CRs
    // of the line ends before it.
    const std::string& text = screen.text;
    std::vector<std::pair<int, int>> places;
    places.reserve(screen.latinRuns.size());
    std::size_t scanned = 0;
    std::size_t lineEnds = 0;
    for (const TextRange& r : screen.latinRuns) {
        if (r.start + r.length <= from) continue;  // kept from the text shown before
        for (; scanned < r.start && scanned < text.size(); ++scanned)
            if (text[scanned] == '\r' && scanned + 1 < text.size() && text[scanned + 1] == '\n')
                ++lineEnds;
        places.emplace_back(static_cast<int>(r.start - lineEnds), static_cast<int>(r.length));
    }
    window_.outputPane()->markLatin(places, latin1(screen.latinFont));
}

void RunPresenter::keepSourceLineStarts(const ScreenText& screen) {
    // Offsets in the pane's text become line numbers: one forward count of its line ends.
    sourceLineOutputLines_.clear();
    sourceLineOutputLines_.reserve(screen.sourceLineStarts.size());
    std::size_t scanned = 0;
    int line = 0;
    for (std::size_t start : screen.sourceLineStarts) {
        for (; scanned < start && scanned < screen.text.size(); ++scanned)
            if (screen.text[scanned] == '\n') ++line;
        sourceLineOutputLines_.push_back(line);
    }
}

}  // namespace tavilkora
