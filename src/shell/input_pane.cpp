/*
 * Carries text, offsets and selections between documents that break lines with CR LF and an editor
 * widget that counts each break as one position. Whole texts go through the two converters at the
 * top; single offsets go through toOffset and toPosition, which the selection and replace calls
 * rely on. A change counter, fed by the document's change signal, decides where typing opens a new
 * undo step. The same signal marks the cached text stale, so it is rebuilt only when next asked
 * for.
 */
#include "shell/input_pane.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>

namespace tavilkora {

// A CR, with or without an LF after it, becomes one block separator, so a lone CR comes back from
// fromWidgetText as CR LF. "a\r\nb\nc" (6 characters) becomes 5: a, block separator, b, line
// separator, c.
QString toWidgetText(const QString& text) {
    // Written through a pointer into a buffer sized once: documents run to megabytes.
    QString out(text.size(), Qt::Uninitialized);
    QChar* to = out.data();
    const QChar* from = text.constData();
    const QChar* const end = from + text.size();
    while (from != end) {
        const QChar c = *from++;
        if (c == u'\r') {
            *to++ = QChar::ParagraphSeparator;
            if (from != end && *from == u'\n') ++from;
        } else if (c == u'\n') {
            *to++ = QChar::LineSeparator;
        } else {
            *to++ = c;
        }
    }
    // Each CR LF pair filled one place instead of two, so the tail of the buffer was never written
    // and must be cut off.
    out.truncate(to - out.constData());
    return out;
}

QString fromWidgetText(const QString& raw) {
    // Only block separators grow, by one character each, so this count makes the buffer exactly
    // full and no truncation is needed.
    const qsizetype paragraphs = raw.count(QChar::ParagraphSeparator);
    QString out(raw.size() + paragraphs, Qt::Uninitialized);
    QChar* to = out.data();
    for (const QChar c : raw) {
        if (c == QChar::ParagraphSeparator) {
            *to++ = u'\r';
            *to++ = u'\n';
        } else if (c == QChar::LineSeparator) {
            *to++ = u'\n';
        } else {
            *to++ = c;
        }
    }
    return out;
}

void InputEdit::insertFromMimeData(const QMimeData* source) {
    if (source != nullptr && source->hasText() && textForPaste) {
        if (std::optional<QString> text = textForPaste(source->text())) {
            // Only the text: the pane's own insertion keeps the caret and the undo step.
            QMimeData replaced;
            replaced.setText(*text);
            QPlainTextEdit::insertFromMimeData(&replaced);
            return;
        }
    }
    QPlainTextEdit::insertFromMimeData(source);
}

TypingUndoSteps::TypingUndoSteps(QPlainTextEdit* edit) : QObject(edit), edit_(edit) {
    connect(edit->document(), &QTextDocument::contentsChange, this, [this] { ++changes_; });
    edit->installEventFilter(this);
}

// Needs a key with non-empty text, which eventFilter has checked.
bool TypingUndoSteps::startsStep(const QKeyEvent& key) const {
    // The counts differ after any edit other than typing, and before the first typed character
    // because of the -1 start.
    if (changes_ != changesAfterTyping_) return true;
    const QTextCursor cursor = edit_->textCursor();
    if (cursor.hasSelection()) return true;
    if (key.text().front().isSpace()) return false;  // blanks end the word they follow
    return cursor.position() == 0 ||
           edit_->document()->characterAt(cursor.position() - 1).isSpace();
}

bool TypingUndoSteps::eventFilter(QObject* watched, QEvent* event) {
    if (watched != edit_ || event->type() != QEvent::KeyPress || edit_->isReadOnly()) return false;
    const auto& key = static_cast<const QKeyEvent&>(*event);
    // Enter, Backspace and the arrows carry no printable text and go to the widget as usual; if
    // they change the text, the next typed character starts a new step.
    if (key.text().isEmpty() || !key.text().front().isPrint()) return false;
    // The pane handles the key here, so that the edit block closes after it.
    const bool newStep = startsStep(key);
    QTextCursor block(edit_->document());
    if (newStep) block.beginEditBlock();
    // Called through QObject, where event() is public; a direct call also skips the event filters,
    // so this one isn't entered again.
    static_cast<QObject*>(edit_)->event(event);
    if (newStep) block.endEditBlock();
    // Read after the key was handled, so the character's own change doesn't make the next one
    // start a step.
    changesAfterTyping_ = changes_;
    return true;
}

InputPane::InputPane(QPlainTextEdit* edit) : edit_(edit) {
    new TypingUndoSteps(edit);
    QObject::connect(edit->document(), &QTextDocument::contentsChange, edit,
                     [cached = cached_] { cached->valid = false; });
}

QString InputPane::text() const {
    if (!cached_->valid) {
        // The raw text keeps block and line separators distinct; toPlainText() would turn both
        // into LF.
        cached_->text = fromWidgetText(edit_->document()->toRawText());
        cached_->valid = true;
    }
    return cached_->text;
}

void InputPane::setText(const QString& text) {
    edit_->setPlainText(toWidgetText(text));
}

void InputPane::replace(qsizetype start, qsizetype length, const QString& text) {
    const qsizetype total = this->length();
    // Clamped before the length, whose upper bound total - start would otherwise be wrong.
    start = std::clamp<qsizetype>(start, 0, total);
    length = std::clamp<qsizetype>(length, 0, total - start);
    QTextCursor cursor(edit_->document());
    cursor.setPosition(toPosition(start));
    cursor.setPosition(toPosition(start + length), QTextCursor::KeepAnchor);
    cursor.beginEditBlock();
    cursor.insertText(toWidgetText(text));
    cursor.endEditBlock();
    edit_->setTextCursor(cursor);
}

qsizetype InputPane::length() const {
    const QTextDocument* doc = edit_->document();
    // The first -1 drops the document's final separator; the second term adds the LF of each
    // break. "ab\r\ncd" gives 6 - 1 + 1 = 6.
    return doc->characterCount() - 1 + (doc->blockCount() - 1);
}

// Each block before the position adds one for its LF: in "ab\r\ncd" the c at position 3 has offset
// 4. A position outside every block counts as in the last one.
qsizetype InputPane::toOffset(int position) const {
    const QTextBlock block = edit_->document()->findBlock(position);
    const int number = block.isValid() ? block.blockNumber() : edit_->document()->blockCount() - 1;
    return static_cast<qsizetype>(position) + number;
}

// In "ab\r\ncd", offset 4 gives position 3, while offset 3, on the LF, gives 2, the end of "ab".
int InputPane::toPosition(qsizetype offset) const {
    const QTextDocument* doc = edit_->document();
    if (offset <= 0) return 0;
    // The last block whose start, counted with two characters per line break, is at or before
    // `offset`.
    int lo = 0;
    int hi = doc->blockCount() - 1;
    while (lo < hi) {
        // Rounded up, since with hi == lo + 1 a mid equal to lo would loop forever.
        const int mid = lo + (hi - lo + 1) / 2;
        const QTextBlock b = doc->findBlockByNumber(mid);
        if (static_cast<qsizetype>(b.position()) + mid <= offset)
            lo = mid;
        else
            hi = mid - 1;
    }
    const QTextBlock block = doc->findBlockByNumber(lo);
    const qsizetype within = offset - (static_cast<qsizetype>(block.position()) + lo);
    // An offset on the CR or LF of a line break stands at the end of its line.
    const qsizetype clamped = std::min<qsizetype>(within, block.length() - 1);
    return block.position() + static_cast<int>(clamped);
}

qsizetype InputPane::selectionStart() const {
    return toOffset(edit_->textCursor().selectionStart());
}

qsizetype InputPane::selectionLength() const {
    const QTextCursor c = edit_->textCursor();
    // Both ends are converted before subtracting, so a line break inside the selection counts as
    // two.
    return toOffset(c.selectionEnd()) - toOffset(c.selectionStart());
}

void InputPane::setSelection(qsizetype start, qsizetype length) {
    const qsizetype total = this->length();
    start = std::clamp<qsizetype>(start, 0, total);
    length = std::clamp<qsizetype>(length, 0, total - start);
    QTextCursor c(edit_->document());
    c.setPosition(toPosition(start));
    c.setPosition(toPosition(start + length), QTextCursor::KeepAnchor);
    edit_->setTextCursor(c);
}

}  // namespace tavilkora
