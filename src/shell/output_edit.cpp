#include "shell/output_edit.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>

#include "base/qt/cp1252.h"
#include "format/latin_size.h"
#include "format/qt/qt_measure.h"

namespace tavilkora {

namespace {

// The character format property that marks Latin text among the codes.
constexpr int kLatinText = QTextFormat::UserProperty + 1;

}  // namespace

QMimeData* OutputEdit::createMimeDataFromSelection() const {
    if (mimeDataForSelection) {
        const QTextCursor cursor = textCursor();
        const int start = cursor.selectionStart();
        const int end = cursor.selectionEnd();
        std::vector<bool> latin(static_cast<std::size_t>(std::max(end - start, 0)), false);
        // The selected text has a character for each position, block ends included.
        for (QTextBlock block = document()->findBlock(start); block.isValid() &&
                                                                block.position() < end;
             block = block.next()) {
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                const QTextFragment fragment = it.fragment();
                if (!fragment.charFormat().boolProperty(kLatinText)) continue;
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
    if (pane.pointSize() > 0) {
        QtMeasureSurface measure;
        const int size = matchedLatinSize(measure, pane.family().toStdString(),
                                          family.toStdString(), pane.pointSize());
        if (size != pane.pointSize()) format.setFontPointSize(size);
    }
    format.setProperty(kLatinText, true);
    QTextCursor cursor(document());
    cursor.beginEditBlock();
    for (const auto& [start, length] : ranges) {
        cursor.setPosition(start);
        cursor.setPosition(start + length, QTextCursor::KeepAnchor);
        // The bytes are the typed text, in the documents' 8-bit set.
        const QString typed = cursor.selectedText();
        QByteArray bytes;
        for (QChar c : typed) bytes += static_cast<char>(c.unicode() & 0xFF);
        cursor.insertText(fromCp1252(bytes), format);
    }
    cursor.endEditBlock();
}

}  // namespace tavilkora
