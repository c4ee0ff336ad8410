#pragma once

#include <QMimeData>
#include <QPlainTextEdit>
#include <functional>

namespace tavilkora {

// The output pane: read-only text whose characters are the display font's codes. What it puts
// on the clipboard or into a drag is made by `mimeDataForSelection`, so every way of copying
// (the Copy command, the keyboard, the pane's own menu, dragging) gives the same data.
class OutputEdit : public QPlainTextEdit {
  public:
    using QPlainTextEdit::QPlainTextEdit;

    // Makes the data for the selected text (lines separated by U+2029); null leaves the pane's
    // own plain-text copy.
    std::function<QMimeData*(const QString& selection)> mimeDataForSelection;

  protected:
    QMimeData* createMimeDataFromSelection() const override;
};

}  // namespace tavilkora
