#pragma once

#include <QObject>
#include <QPlainTextEdit>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

class QKeyEvent;
class QMimeData;

namespace tavilkora {

// Makes typing undo a word at a time. The text document merges a whole run of typed characters
// into one undo step; a character that begins a word, or that follows any edit other than
// typing (a command, a paste, an undo), is typed inside an edit block of its own, which starts a
// new step that the rest of the word then joins.
class TypingUndoSteps : public QObject {
  public:
    // Watches the keys typed into `edit`; owned by it.
    explicit TypingUndoSteps(QPlainTextEdit* edit);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    bool startsStep(const QKeyEvent& key) const;

    QPlainTextEdit* edit_;
    int changes_ = 0;              // changes of the document so far
    int changesAfterTyping_ = -1;  // the count right after the last typed character
};

// The input pane's widget. Every way text comes in from outside (Paste, its keys, the pane's own
// menu, a middle click, a drop) passes its plain text through `textForPaste`, which may give the
// text the pane takes instead; none, or no function, pastes it as it is. One paste or drop stays
// one undo step either way.
class InputEdit : public QPlainTextEdit {
  public:
    using QPlainTextEdit::QPlainTextEdit;

    std::function<std::optional<QString>(const QString& text)> textForPaste;

  protected:
    void insertFromMimeData(const QMimeData* source) override;
};

// The input pane's text as documents and commands see it: lines joined by CR LF (two
// characters), an LF that follows no CR kept inside its line. The editor widget holds a line
// break as one block separator and a kept LF as a line separator (U+2028); offsets are converted
// between the two counts.
class InputPane {
  public:
    explicit InputPane(QPlainTextEdit* edit);

    // Kept from one change of the text to the next: a Refresh asks for it several times, and
    // building it from the widget costs a pass over the whole document.
    QString text() const;
    // Replaces the whole text; the undo history starts again, as for a newly opened document.
    void setText(const QString& text);
    // Replaces `length` characters from `start` (both clamped to the text) with `text` as one
    // undoable step, leaving the rest of the undo history alone; the caret ends after `text`.
    void replace(qsizetype start, qsizetype length, const QString& text);
    qsizetype length() const;

    qsizetype selectionStart() const;
    qsizetype selectionLength() const;
    // Selects `length` characters from `start`; both are clamped to the text.
    void setSelection(qsizetype start, qsizetype length);

    // Offset conversions between the CR LF count and the widget's positions.
    qsizetype toOffset(int position) const;
    int toPosition(qsizetype offset) const;

    QPlainTextEdit* widget() const { return edit_; }

  private:
    struct CachedText {
        QString text;
        bool valid = false;
    };

    QPlainTextEdit* edit_;
    // Shared with the connection that clears it, which may outlive this object.
    std::shared_ptr<CachedText> cached_ = std::make_shared<CachedText>();
};

// The widget text for a CR LF text, and back.
QString toWidgetText(const QString& text);
QString fromWidgetText(const QString& raw);

}  // namespace tavilkora
