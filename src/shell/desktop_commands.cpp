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
    copyAsLaidOutAction = new QAction(tr("Copy As &Laid Out"), w.editMenu);
    copyAsLaidOutAction->setObjectName(QStringLiteral("copyAsLaidOutAction"));
    copyAsLaidOutAction->setStatusTip(
        tr("Copies the output pane's selection with the line ends of the layout"));
    QAction* after = w.editMenu->insertSeparator(w.findAction);
    after->setObjectName(QStringLiteral("laidOutSeparator"));
    w.editMenu->insertAction(after, copyAsLaidOutAction);
    copyAsLaidOutAction->setEnabled(false);
    QObject::connect(w.outputEdit, &QPlainTextEdit::copyAvailable, copyAsLaidOutAction,
                     &QAction::setEnabled);
    QObject::connect(copyAsLaidOutAction, &QAction::triggered, copyAsLaidOutAction,
                     [this] { parts_.clipboard.copyAsLaidOut(); });

    QObject::connect(w.findAction, &QAction::triggered, w.findAction, [this] { find_.find(); });
    QObject::connect(w.findNextAction, &QAction::triggered, w.findNextAction,
                     [this] { find_.findNext(); });

    QObject::connect(preview_.previewAction, &QAction::triggered, preview_.previewAction,
                     [this] { preview_.show(parts_.runSettings()); });
    parts_.output.exportPdfInstead = [&w] { w.exportPdfAction->trigger(); };

    exportBar = new QToolBar(tr("Print and Export"), &w);
    exportBar->setObjectName(QStringLiteral("exportBar"));
    exportBar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    exportBar->setMovable(false);
    exportBar->addAction(w.printAction);
    exportBar->addAction(preview_.previewAction);
    exportBar->addSeparator();
    exportBar->addAction(w.exportUnicodeTextAction);
    exportBar->addAction(w.exportUnicodeWebPageAction);
    exportBar->addAction(w.exportPdfAction);
    w.addToolBar(Qt::TopToolBarArea, exportBar);
}

}  // namespace tavilkora
