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
    // Calling an empty std::function throws std::bad_function_call, so an action without a command
    // is left unconnected.
    if (!command) return;
    // The lambda holds its own copy of the command, so the caller's WindowCommands may be gone by
    // the time the action fires. Passing the window as context ends the connection when the window
    // is destroyed.
    QObject::connect(action, &QAction::triggered, window, [command] { command(); });
}

// Calls `command` with the check state `action` was given by the user, if there is a command.
void whenToggledByUser(QAction* action, MainWindow* window,
                       const std::function<void(bool)>& command) {
    if (!command) return;
    // QAction emits triggered when the user picks the entry but not on setChecked(), so a check
    // state set by code does not run the command.
    QObject::connect(action, &QAction::triggered, window, [command](bool on) { command(on); });
}

}  // namespace

// Each call adds connections and removes none, so a second call on the same window would make one
// click run a command twice.
void MainWindow::connectCommands(const WindowCommands& c) {
    whenTriggered(newAction_, this, c.newDocument);
    whenTriggered(openAction_, this, c.open);
    whenTriggered(saveAction_, this, c.save);
    whenTriggered(saveAsAction_, this, c.saveAs);
    whenTriggered(exitAction_, this, c.exit);
    if (c.openRecentFile) {
        // Each action hands over its own position in recentFileActions_, captured by value: the
        // third entry calls open(2).
        for (int i = 0; i < static_cast<int>(recentFileActions_.size()); ++i)
            QObject::connect(recentFileActions_[static_cast<std::size_t>(i)], &QAction::triggered,
                             this, [open = c.openRecentFile, i] { open(i); });
    }
    whenTriggered(printAction_, this, c.print);
    if (c.writeHtml)
        QObject::connect(writeHtmlButton_, &QPushButton::clicked, this,
                         [command = c.writeHtml] { command(); });
    whenTriggered(exportUnicodeTextAction_, this, c.exportUnicodeText);
    whenTriggered(exportUnicodeWebPageAction_, this, c.exportUnicodeWebPage);
    whenTriggered(exportPdfAction_, this, c.exportPdf);
    whenTriggered(undoAction_, this, c.undo);
    whenTriggered(redoAction_, this, c.redo);
    whenTriggered(cutAction_, this, c.cut);
    whenTriggered(copyAction_, this, c.copy);
    whenTriggered(pasteAction_, this, c.paste);
    whenTriggered(pasteRomanisedAction_, this, c.pasteRomanised);
    whenTriggered(selectAllAction_, this, c.selectAll);
    whenTriggered(copyAllUnicodeAction_, this, c.copyAllAsUnicode);
    whenTriggered(findAction_, this, c.find);
    whenTriggered(findNextAction_, this, c.findNext);
    whenTriggered(lineBreakAction_, this, c.lineBreak);
    whenTriggered(newParaAction_, this, c.newParagraph);
    whenTriggered(switchCaseAction_, this, c.switchCase);
    // The menu entry and its counterpart on the bar are separate actions that share one command.
    for (QAction* a : {refreshMenuAction_, refreshBarAction_}) whenTriggered(a, this, c.refresh);
    for (QAction* a : {toggleMenuAction_, toggleBarAction_}) whenTriggered(a, this, c.toggleView);
    whenTriggered(parametersAction_, this, c.pageSetup);
    whenTriggered(helpAction_, this, c.help);
    whenTriggered(aboutAction_, this, c.about);
    // "New Page" has no command.

    whenToggledByUser(sideBySideAction_, this, c.sideBySide);
    whenToggledByUser(livePreviewAction_, this, c.livePreview);
    // Unlike triggered above, currentIndexChanged, currentTextChanged and toggled also fire when
    // code changes the control. Setting one of these three from the program after this point
    // therefore runs its command too.
    if (c.selectScript)
        QObject::connect(scriptSelector_, &QComboBox::currentIndexChanged, this,
                         [command = c.selectScript](int index) { command(index); });
    if (c.chooseSize)
        QObject::connect(sizeSelector_, &QComboBox::currentTextChanged, this,
                         [command = c.chooseSize](const QString& size) { command(size); });
    if (c.rightJustify)
        QObject::connect(justifyCheck_, &QCheckBox::toggled, this,
                         [command = c.rightJustify](bool on) { command(on); });
}

}  // namespace tavilkora
