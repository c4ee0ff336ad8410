#include "commands/markup.h"

namespace tavilkora {

namespace {

void insertTag(EditorView& view, const QString& tag) {
    const QString text = view.inputText();
    const qsizetype s = std::min(view.selectionStart(), text.size());
    view.setInputText(text.left(s) + tag + text.mid(s));
}

}  // namespace

void insertLineBreak(EditorView& view) {
    insertTag(view, QStringLiteral("<br>"));
}

void insertParagraph(EditorView& view) {
    insertTag(view, QStringLiteral("<p>"));
}

void switchCase(EditorView& view) {
    if (!view.inputPaneVisible()) return;
    QString text = view.inputText();
    const qsizetype s = view.selectionStart();
    if (s < 0 || s >= text.size()) return;
    const char16_t c = text[s].unicode();
    if (c >= u'A' && c <= u'Z')
        text[s] = QChar(static_cast<char16_t>(c - u'A' + u'a'));
    else if (c >= u'a' && c <= u'z')
        text[s] = QChar(static_cast<char16_t>(c - u'a' + u'A'));
    else {
        // Nothing to switch: leave the text, and so the modified flag, alone.
        view.setSelection(s, 0);
        return;
    }
    view.setInputText(text);
    view.setSelection(s, 0);
}

}  // namespace tavilkora
