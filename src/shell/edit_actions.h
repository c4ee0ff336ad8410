#pragma once

#include <QObject>

class QPlainTextEdit;

namespace tavilkora {

class MainWindow;

// Undo, Redo, Cut, Copy, Paste and Select All of the Edit menu. They act on the pane that has
// the focus, or else on the one that shows (the input pane when both do), and are enabled from
// that pane's state: the output pane is read-only, so only Copy and Select All work there, and
// its Copy puts Unicode text on the clipboard. "Paste as Romanised" always pastes into the input
// pane and is enabled whenever the clipboard holds text.
class EditActions : public QObject {
  public:
    // Follows the panes' state to enable the window's Edit commands; the editor connects the
    // commands to the functions below. A child of the window, but it must be deleted before the
    // window is: it reads the window's panes whenever one of them is shown or hidden.
    explicit EditActions(MainWindow& window);

    // The pane the commands act on.
    QPlainTextEdit* pane() const;

    void undo();
    void redo();
    void cut();
    void copy();
    void paste();
    // Pastes the clipboard's text into the input pane wherever the focus is, showing the pane:
    // Indic text as romanised text, as Paste does, any other text as it is.
    void pasteRomanised();
    void selectAll();

    // Enables the commands from the state of the pane they act on.
    void updateEnabling();

  protected:
    // A pane that is shown or hidden can change the pane the commands act on.
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // The pane, unless it is read-only.
    QPlainTextEdit* editablePane() const;

    MainWindow& window_;
};

}  // namespace tavilkora
