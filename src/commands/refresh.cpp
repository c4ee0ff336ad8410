#include "commands/refresh.h"

#include <QCoreApplication>

namespace tavilkora {

void refresh(EditorView& view) {
    if (view.checkTag() == TagCheckResult::Incomplete) {
        // Show the selection checkTag made before telling the user about it.
        view.showInputPane();
        view.repaintInputPane();
        view.message(QCoreApplication::translate("tavilkora::Refresh", "Incomplete tag 1"));
        return;
    }
    view.setSelection(view.inputText().size(), 0);
    view.setActivityBarText(QStringLiteral("|"));
    view.showOutputPane();
    view.save();
    view.formatToScreen();
    // A run that stopped at a tag leaves the input pane showing with the tag selected.
    if (!view.inputPaneVisible()) view.focusOutputPane();
}

void toggleView(EditorView& view) {
    if (view.inputPaneVisible()) {
        view.showOutputPane();
        view.focusOutputPane();
    } else {
        view.showInputPane();
        view.focusInputPane();
    }
}

}  // namespace tavilkora
