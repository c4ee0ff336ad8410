#include "commands/refresh.h"

namespace tavilkora {

void mnuRefresh_Click(EditorView& view) {
    if (view.checkTag() == 1) {
        // Show the selection checkTag made before telling the user about it.
        view.showInputPane();
        view.repaintInputPane();
        view.message(QStringLiteral("Incomplete tag 1"));
        return;
    }
    view.setSelection(view.inputText().size(), 0);
    view.setActivityBarText(QStringLiteral("|"));
    view.showOutputPane();
    view.mnisave_Click();
    view.dispFile2Screen();
    // A run that stopped at a tag leaves the input pane showing with the tag selected.
    if (!view.inputPaneVisible()) view.focusOutputPane();
}

void mnuToggle_Click(EditorView& view) {
    if (view.inputPaneVisible()) {
        view.showOutputPane();
        view.focusOutputPane();
    } else {
        view.showInputPane();
        view.focusInputPane();
    }
}

}  // namespace tavilkora
