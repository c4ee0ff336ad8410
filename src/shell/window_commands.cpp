// The main window's actions, connected by the window itself to the commands it is given.
#include "shell/window_commands.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>

#include "shell/main_window.h"

namespace tavilkora {

namespace {

// Calls `command` when `action` is triggered, if there is a command.
void whenTriggered(QAction* action, MainWindow* window, const std::function<void()>& command) {
    if (!command) return;
    QObject::connect(action, &QAction::triggered, window, [command] { command(); });
}

// Calls `command` with the check state `action` was given by the user, if there is a command.
void whenToggledByUser(QAction* action, MainWindow* window,
                       const std::function<void(bool)>& command) {
    if (!command) return;
    QObject::connect(action, &QAction::triggered, window, [command](bool on) { command(on); });
}

}  // namespace

void MainWindow::connectCommands(const WindowCommands& c) {
    whenTriggered(newAction, this, c.newDocument);
    whenTriggered(openAction, this, c.open);
    whenTriggered(saveAction, this, c.save);
    whenTriggered(saveAsAction, this, c.saveAs);
    whenTriggered(exitAction, this, c.exit);
    if (c.openRecentFile) {
        for (int i = 0; i < static_cast<int>(recentFileActions.size()); ++i)
            QObject::connect(recentFileActions[static_cast<std::size_t>(i)], &QAction::triggered,
                             this, [open = c.openRecentFile, i] { open(i); });
    }
    whenTriggered(printAction, this, c.print);
    if (c.writeHtml)
        QObject::connect(writeHtmlButton, &QPushButton::clicked, this,
                         [command = c.writeHtml] { command(); });
    whenTriggered(exportUnicodeTextAction, this, c.exportUnicodeText);
    whenTriggered(exportUnicodeWebPageAction, this, c.exportUnicodeWebPage);
    whenTriggered(exportPdfAction, this, c.exportPdf);
    whenTriggered(undoAction, this, c.undo);
    whenTriggered(redoAction, this, c.redo);
    whenTriggered(cutAction, this, c.cut);
    whenTriggered(copyAction, this, c.copy);
    whenTriggered(pasteAction, this, c.paste);
    whenTriggered(pasteRomanisedAction, this, c.pasteRomanised);
    whenTriggered(selectAllAction, this, c.selectAll);
    whenTriggered(copyAllUnicodeAction, this, c.copyAllAsUnicode);
    whenTriggered(findAction, this, c.find);
    whenTriggered(findNextAction, this, c.findNext);
    whenTriggered(lineBreakAction, this, c.lineBreak);
    whenTriggered(newParaAction, this, c.newParagraph);
    whenTriggered(switchCaseAction, this, c.switchCase);
    for (QAction* a : {refreshMenuAction, refreshBarAction}) whenTriggered(a, this, c.refresh);
    for (QAction* a : {toggleMenuAction, toggleBarAction}) whenTriggered(a, this, c.toggleView);
    whenTriggered(parametersAction, this, c.pageSetup);
    whenTriggered(helpAction, this, c.help);
    whenTriggered(aboutAction, this, c.about);
    // "New Page" has no command.

    whenToggledByUser(sideBySideAction, this, c.sideBySide);
    whenToggledByUser(livePreviewAction, this, c.livePreview);
    if (c.selectScript)
        QObject::connect(scriptSelector, &QComboBox::currentIndexChanged, this,
                         [command = c.selectScript](int index) { command(index); });
    if (c.chooseSize)
        QObject::connect(sizeSelector, &QComboBox::currentTextChanged, this,
                         [command = c.chooseSize](const QString& size) { command(size); });
    if (c.rightJustify)
        QObject::connect(justifyCheck, &QCheckBox::toggled, this,
                         [command = c.rightJustify](bool on) { command(on); });
}

}  // namespace tavilkora
