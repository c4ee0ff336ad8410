/*
 * Edits the input text at the caret through the view, whose replacement leaves the caret after the
 * new text, so each edit then places the caret itself.
 */
#include "commands/markup.h"

namespace tavilkora {

namespace {

void insertTag(EditorView& view, const QString& tag) {
    const qsizetype s = std::min(view.selectionStart(), view.inputText().size());
    view.replaceInputText(s, 0, tag);
    view.setSelection(0, 0);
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
    const QString text = view.inputText();
    const qsizetype s = view.selectionStart();
    // With the caret at the end of the text, no character follows it to switch.
    if (s < 0 || s >= text.size()) return;
    const char16_t c = text[s].unicode();
    // Only ASCII letters change: 'G' gives 71 - 65 + 97 = 103, which is 'g'.
    if (c >= u'A' && c <= u'Z')
        view.replaceInputText(s, 1, QChar(static_cast<char16_t>(c - u'A' + u'a')));
    else if (c >= u'a' && c <= u'z')
        view.replaceInputText(s, 1, QChar(static_cast<char16_t>(c - u'a' + u'A')));
    // Anything else is left alone, and so is the modified flag.
    view.setSelection(s, 0);
}

}  // namespace tavilkora
