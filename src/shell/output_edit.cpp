/*
 * Builds copy data from the selection, rewrites given ranges as Latin text, and draws the pane's
 * font at a zoom factor. Marking and copying meet in one character property: markLatin sets it on
 * the text it inserts, and createMimeDataFromSelection reads it back to tell Latin characters from
 * codes. Zooming keeps the given font in unzoomed_ and shows a scaled copy; changeEvent uses
 * zooming_ to tell that copy from a font set from outside.
 */
#include "shell/output_edit.h"

#include <QResizeEvent>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "base/qt/cp1252.h"
#include "format/latin_size.h"
#include "format/qt/qt_measure.h"

namespace tavilkora {

namespace {

constexpr int kLatinText = kLatinTextProperty;

}  // namespace

QMimeData* OutputEdit::createMimeDataFromSelection() const {
    if (mimeDataForSelection) {
        const QTextCursor cursor = textCursor();
        const int start = cursor.selectionStart();
        const int end = cursor.selectionEnd();
        std::vector<bool> latin(static_cast<std::size_t>(std::max(end - start, 0)), false);
        // The selected text has a character for each position, block ends included.
        for (QTextBlock block = document()->findBlock(start);
             block.isValid() && block.position() < end; block = block.next()) {
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                const QTextFragment fragment = it.fragment();
                if (!fragment.charFormat().boolProperty(kLatinText)) continue;
                // A fragment can reach beyond the selection, so it is clipped: with 5 to 12
                // selected, a fragment at 3 of length 4 sets flags 0 and 1. One that ends before
                // the selection gives an empty loop.
                const int from = std::max(fragment.position(), start);
                const int to = std::min(fragment.position() + fragment.length(), end);
                for (int p = from; p < to; ++p) latin[static_cast<std::size_t>(p - start)] = true;
            }
        }
        if (QMimeData* made = mimeDataForSelection(cursor.selectedText(), latin)) return made;
    }
    return QPlainTextEdit::createMimeDataFromSelection();
}

void OutputEdit::markLatin(const std::vector<std::pair<int, int>>& ranges, const QString& family) {
    if (ranges.empty()) return;
    QTextCharFormat format;
    format.setFontFamilies({family});
    // At the size that matches the display font's letters, as print and the PDF have it.
    const QFont pane = font();
    // A font sized in pixels reports -1 here; the format then carries no size of its own.
    if (pane.pointSize() > 0) {
        QtMeasureSurface measure;
        const int size = matchedLatinSize(measure, pane.family().toStdString(),
                                          family.toStdString(), pane.pointSize());
        if (size != pane.pointSize()) format.setFontPointSize(size);
    }
    format.setProperty(kLatinText, true);
    QTextCursor cursor(document());
    cursor.beginEditBlock();
    // The ranges are not shifted as text is replaced, so each replacement must be as long as what
    // it replaces: one byte is taken per character.
    for (const auto& [start, length] : ranges) {
        cursor.setPosition(start);
        cursor.setPosition(start + length, QTextCursor::KeepAnchor);
        // The bytes are the typed text, in the documents' 8-bit set.
        const QString typed = cursor.selectedText();
        QByteArray bytes;
        // Character U+0093 gives byte 0x93, which Windows-1252 reads as a left double quotation
        // mark.
        for (QChar c : typed) bytes += static_cast<char>(c.unicode() & 0xFF);
        cursor.insertText(fromCp1252(bytes), format);
    }
    cursor.endEditBlock();
}

// Scaling starts from unzoomed_, so factors do not compound: 10 points at 1.5 and then at 2 shows
// 20 points, not 30.
void OutputEdit::setZoomFactor(double factor) {
    if (zoom_ == 1.0) unzoomed_ = font();  // at 1 the pane shows the font it was given
    zoom_ = factor;
    showZoomedFont();
}

void OutputEdit::showZoomedFont() {
    QFont shown = unzoomed_;
    if (unzoomed_.pointSizeF() > 0)
        shown.setPointSizeF(unzoomed_.pointSizeF() * zoom_);
    else if (unzoomed_.pixelSize() > 0)
        shown.setPixelSize(
            std::max(1, static_cast<int>(std::lround(unzoomed_.pixelSize() * zoom_))));
    // setFont brings a FontChange to changeEvent before it returns. Without the flag the scaled
    // font would be taken for a given one and scaled again.
    zooming_ = true;
    setFont(shown);
    zooming_ = false;
}

void OutputEdit::changeEvent(QEvent* event) {
    // A font set from outside (each run sets the one it measured with) is the size at 1.
    if (event->type() == QEvent::FontChange && !zooming_) {
        unzoomed_ = font();
        if (onFontGiven) onFontGiven();
        if (zoom_ != 1.0) showZoomedFont();
    }
    QPlainTextEdit::changeEvent(event);
}

void OutputEdit::wheelEvent(QWheelEvent* event) {
    if ((event->modifiers() & Qt::ControlModifier) && onZoomWheel) {
        // A usual wheel notch is 120 units; finer wheels give fractions, such as 60 for half a
        // step.
        onZoomWheel(event->angleDelta().y() / 120.0);
        event->accept();
        return;
    }
    QPlainTextEdit::wheelEvent(event);
}

void OutputEdit::resizeEvent(QResizeEvent* event) {
    QPlainTextEdit::resizeEvent(event);
    if (event->oldSize().width() != event->size().width() && onResized) onResized();
}

}  // namespace tavilkora
