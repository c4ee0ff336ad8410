#pragma once

#include <QString>
#include <optional>

#include "format/tokenizer.h"

namespace tavilkora {

// The main window as the editing commands use it. Texts and offsets count a line break of the
// input pane as the two characters CR LF.
class EditorView {
  public:
    virtual ~EditorView() = default;

    virtual QString inputText() const = 0;
    // Replaces `length` characters from `start` with `text`: an edit like typing (the document
    // becomes modified) that Undo takes back in one step; the caret ends after `text`.
    virtual void replaceInputText(qsizetype start, qsizetype length, const QString& text) = 0;
    virtual qsizetype selectionStart() const = 0;
    virtual void setSelection(qsizetype start, qsizetype length) = 0;

    virtual bool inputPaneVisible() const = 0;
    // Shows one pane and hides the other.
    virtual void showInputPane() = 0;
    virtual void showOutputPane() = 0;
    virtual void focusInputPane() = 0;
    virtual void focusOutputPane() = 0;
    virtual void repaintInputPane() = 0;

    virtual void setActivityBarText(const QString& text) = 0;

    // A message box with the product's title and an OK button.
    virtual void message(const QString& text) = 0;
    // An input box with the product's title; nothing when cancelled.
    virtual std::optional<QString> inputBox(const QString& prompt,
                                            const QString& defaultAnswer) = 0;

    // The pre-run check of the first tag: Incomplete when the first "<" has no ">" after it,
    // having selected the rest of the text.
    virtual TagCheckResult checkTag() = 0;
    // The File menu's Save command.
    virtual void save() = 0;
    // A formatting run for the screen.
    virtual void formatToScreen() = 0;
};

}  // namespace tavilkora
