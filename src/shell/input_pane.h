#pragma once

#include <QString>

class QPlainTextEdit;

namespace tavilkora {

// The input pane's text as documents and commands see it: lines joined by CR LF (two
// characters), an LF that follows no CR kept inside its line. The editor widget holds a line
// break as one block separator and a kept LF as a line separator (U+2028); offsets are converted
// between the two counts.
class InputPane {
  public:
    explicit InputPane(QPlainTextEdit* edit) : edit_(edit) {}

    QString text() const;
    void setText(const QString& text);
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
    QPlainTextEdit* edit_;
};

// The widget text for a CR LF text, and back.
QString toWidgetText(const QString& text);
QString fromWidgetText(const QString& raw);

}  // namespace tavilkora
