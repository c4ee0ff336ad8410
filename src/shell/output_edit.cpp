#include "shell/output_edit.h"

#include <QTextCursor>

namespace tavilkora {

QMimeData* OutputEdit::createMimeDataFromSelection() const {
    if (mimeDataForSelection) {
        if (QMimeData* made = mimeDataForSelection(textCursor().selectedText())) return made;
    }
    return QPlainTextEdit::createMimeDataFromSelection();
}

}  // namespace tavilkora
