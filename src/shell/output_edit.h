#pragma once

#include <QMimeData>
#include <QPlainTextEdit>
#include <QTextFormat>
#include <functional>
#include <utility>
#include <vector>

namespace tavilkora {

// The character format property that marks Latin text among the codes.
inline constexpr int kLatinTextProperty = QTextFormat::UserProperty + 1;

// The output pane: read-only text whose characters are the display font's codes. What it puts
// on the clipboard or into a drag is made by `mimeDataForSelection`, so every way of copying
// (the Copy command, the keyboard, the pane's own menu, dragging) gives the same data.
class OutputEdit : public QPlainTextEdit {
  public:
    using QPlainTextEdit::QPlainTextEdit;

    // Makes the data for the selected text (lines separated by U+2029), told which of its
    // characters are Latin text rather than codes; null leaves the pane's own plain-text copy.
    std::function<QMimeData*(const QString& selection, const std::vector<bool>& latin)>
        mimeDataForSelection;

    // Shows the text in `ranges` (start and length in the pane's characters) as Latin text: its
    // bytes as their Windows-1252 characters, in `family`. Copying reads them as they are.
    void markLatin(const std::vector<std::pair<int, int>>& ranges, const QString& family);

    // Draws the text `factor` times its size: whatever font the pane is given is kept as its
    // size at 1 and shown scaled.
    void setZoomFactor(double factor);
    double zoomFactor() const { return zoom_; }
    // The font the pane was given, before the zoom.
    const QFont& unzoomedFont() const { return unzoomed_; }

    // Turning the wheel with Ctrl held: `steps` notches, up positive. Null leaves it to the pane.
    std::function<void(double steps)> onZoomWheel;
    // The pane's width changed.
    std::function<void()> onResized;
    // A run gave the pane its font (before it is zoomed).
    std::function<void()> onFontGiven;

  protected:
    QMimeData* createMimeDataFromSelection() const override;
    void changeEvent(QEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    void showZoomedFont();

    double zoom_ = 1.0;
    QFont unzoomed_;
    bool zooming_ = false;
};

}  // namespace tavilkora
