/*
 * Routes the Edit menu's commands to one of the window's two text panes and keeps their enabling
 * in step. Apart from the romanised paste, a command finds its target through pane() at the moment
 * it runs, so no current pane is stored that could go stale. updateEnabling() asks the same
 * function, so menu and commands agree on the target. Signals and the event filter only trigger
 * that recomputation and carry no state of their own.
 */
#include "shell/edit_actions.h"

#include <QApplication>
#include <QClipboard>
#include <QEvent>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTextDocument>

#include "shell/main_window.h"
#include "shell/output_edit.h"

namespace tavilkora {

EditActions::EditActions(MainWindow& window) : QObject(&window), window_(window) {
    // The signals' arguments are dropped, since the sender may not be the pane the commands act
    // on.
    const auto update = [this] { updateEnabling(); };
    for (QPlainTextEdit* p : {static_cast<QPlainTextEdit*>(window.inputPane()),
                              static_cast<QPlainTextEdit*>(window.outputPane())}) {
        connect(p, &QPlainTextEdit::undoAvailable, this, update);
        connect(p, &QPlainTextEdit::redoAvailable, this, update);
        connect(p, &QPlainTextEdit::copyAvailable, this, update);
        p->installEventFilter(this);
    }
    connect(qApp, &QApplication::focusChanged, this, update);
    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this, update);
    connect(&window, &MainWindow::editMenuAboutToShow, this, update);
    updateEnabling();
}

QPlainTextEdit* EditActions::pane() const {
    QPlainTextEdit* input = window_.inputPane();
    QPlainTextEdit* output = window_.outputPane();
    // isVisibleTo() leaves the window's own visibility out, so the choice also holds before the
    // window is first shown.
    const bool inputShows = input->isVisibleTo(&window_);
    const bool outputShows = output->isVisibleTo(&window_);
    // The window's focus widget stays the same while a menu is open or the window is inactive.
    const QWidget* focused = window_.focusWidget();
    if (focused == input && inputShows) return input;
    if (focused == output && outputShows) return output;
    // With the focus elsewhere, the output is chosen only when it shows alone; both showing, or
    // neither, gives the input.
    return outputShows && !inputShows ? output : input;
}

QPlainTextEdit* EditActions::editablePane() const {
    QPlainTextEdit* p = pane();
    return p->isReadOnly() ? nullptr : p;
}

void EditActions::undo() {
    if (QPlainTextEdit* p = editablePane()) p->undo();
}

void EditActions::redo() {
    if (QPlainTextEdit* p = editablePane()) p->redo();
}

void EditActions::cut() {
    if (QPlainTextEdit* p = editablePane()) p->cut();
}

void EditActions::copy() {
    // The output pane makes its clipboard data itself (OutputEdit::mimeDataForSelection).
    pane()->copy();
}

void EditActions::paste() {
    if (QPlainTextEdit* p = editablePane()) p->paste();
}

void EditActions::pasteRomanised() {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    // Checked again here because the clipboard can change after the command was enabled.
    if (data == nullptr || !data->hasText()) return;
    InputEdit* input = window_.inputPane();
    window_.showInputPane();
    input->setFocus();
    input->paste();
}

void EditActions::selectAll() {
    pane()->selectAll();
}

void EditActions::updateEnabling() {
    const QPlainTextEdit* p = pane();
    const bool editable = !p->isReadOnly();
    const bool selected = p->textCursor().hasSelection();
    const QMimeData* clipboard = QGuiApplication::clipboard()->mimeData();
    EditCommandsEnabled enabled;
    enabled.undo = editable && p->document()->isUndoAvailable();
    enabled.redo = editable && p->document()->isRedoAvailable();
    enabled.cut = editable && selected;
    enabled.copy = selected;
    // canPaste() is already false for a read-only pane, so `editable` is not needed.
    enabled.paste = p->canPaste();
    enabled.pasteRomanised = clipboard != nullptr && clipboard->hasText();
    enabled.selectAll = true;
    window_.enableEditCommands(enabled);
}

bool EditActions::eventFilter(QObject* /*watched*/, QEvent* event) {
    if (event->type() == QEvent::Show || event->type() == QEvent::Hide) updateEnabling();
    // Returning true would keep the pane from handling its own events.
    return false;
}

}  // namespace tavilkora
