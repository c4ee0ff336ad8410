/*
 * Adds a laid-out copy action and an export toolbar to the main window and connects them, with
 * print preview, to the objects that do the work. Everything is wired once in the constructor, and
 * the run settings are fetched at the moment a preview is triggered, so it sees the current ones.
 * The connected lambdas hold this object and the window by address, so both must live as long as
 * the actions can fire.
 */
#include "shell/desktop_commands.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QPlainTextEdit>
#include <QToolBar>

#include "shell/clipboard_commands.h"
#include "shell/main_window.h"
#include "shell/output_commands.h"

namespace tavilkora {

namespace {

QString tr(const char* text) {
    return QCoreApplication::translate("tavilkora::DesktopCommands", text);
}

}  // namespace

DesktopCommands::DesktopCommands(const Parts& parts)
    : parts_(parts),
      zoom_(new OutputZoom(parts.window)),
      find_(parts.window, parts.view, parts.search, parts.formatter, parts.paste),
      preview_(parts.window, parts.output) {
    MainWindow& w = parts_.window;

    // Beside the other ways of copying, after a rule of its own: it copies only from the
    // output pane.
    QMenu* editMenu = w.menu(WindowMenu::Edit);
    copyAsLaidOutAction = new QAction(tr("Copy As &Laid Out"), editMenu);
    copyAsLaidOutAction->setObjectName(QStringLiteral("copyAsLaidOutAction"));
    copyAsLaidOutAction->setStatusTip(
        tr("Copies the output pane's selection with the line ends of the layout"));
    // The separator goes in front of Find and the action in front of the separator, which gives
    // the order action, separator, Find.
    QAction* after = editMenu->insertSeparator(w.action(WindowAction::Find));
    after->setObjectName(QStringLiteral("laidOutSeparator"));
    editMenu->insertAction(after, copyAsLaidOutAction);
    // copyAvailable reports only changes of the selection state, so the starting state has to be
    // set by hand.
    copyAsLaidOutAction->setEnabled(false);
    QObject::connect(w.outputPane(), &QPlainTextEdit::copyAvailable, copyAsLaidOutAction,
                     &QAction::setEnabled);
    QObject::connect(copyAsLaidOutAction, &QAction::triggered, copyAsLaidOutAction,
                     [this] { parts_.clipboard.copyAsLaidOut(); });

    QObject::connect(preview_.previewAction, &QAction::triggered, preview_.previewAction,
                     [this] { preview_.show(parts_.runSettings()); });
    parts_.output.exportPdfInstead = [&w] { w.action(WindowAction::ExportPdf)->trigger(); };

    exportBar = new QToolBar(tr("Print and Export"), &w);
    // QMainWindow::saveState() tells toolbars apart by their object names.
    exportBar->setObjectName(QStringLiteral("exportBar"));
    exportBar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    exportBar->setMovable(false);
    exportBar->addAction(w.action(WindowAction::Print));
    exportBar->addAction(preview_.previewAction);
    exportBar->addSeparator();
    exportBar->addAction(w.action(WindowAction::ExportUnicodeText));
    exportBar->addAction(w.action(WindowAction::ExportUnicodeWebPage));
    exportBar->addAction(w.action(WindowAction::ExportPdf));
    w.addToolBar(Qt::TopToolBarArea, exportBar);
}

}  // namespace tavilkora
