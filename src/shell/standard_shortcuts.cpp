/*
 * Gives menu commands the platform's standard keys beside their own, without taking a key that
 * another action answers. Each addition first gathers the keys in use from the window's actions
 * and menus, so keys added earlier block later ones.
 */
#include "shell/standard_shortcuts.h"

#include <QAction>
#include <QMenu>
#include <QWidget>
#include <utility>

#include "shell/main_window.h"

namespace tavilkora {

namespace {

// Walks submenus recursively and drops duplicates. `except` loses only its own keys; a menu
// attached to it is still searched.
void collectKeys(const QList<QAction*>& actions, const QAction* except, QList<QKeySequence>& keys) {
    for (const QAction* a : actions) {
        if (a != except)
            for (const QKeySequence& k : a->shortcuts())
                if (!keys.contains(k)) keys << k;
        if (const QMenu* menu = a->menu()) collectKeys(menu->actions(), except, keys);
    }
}

}  // namespace

QList<QKeySequence> keysInUse(const QWidget& window, const QAction* except) {
    QList<QKeySequence> keys;
    // A menu reached both here and below does no harm, as a key is listed once.
    collectKeys(window.actions(), except, keys);
    // Actions of menus the window does not hold itself (the menu bar's).
    for (const QMenu* menu : window.findChildren<QMenu*>())
        collectKeys(menu->actions(), except, keys);
    return keys;
}

void addPlatformKeys(QWidget& window, QAction* action, QKeySequence::StandardKey key) {
    const QList<QKeySequence> taken = keysInUse(window, action);
    // setShortcuts() replaces the list, so it starts from the action's present keys, which thus
    // stay first.
    QList<QKeySequence> keys = action->shortcuts();
    for (const QKeySequence& k : QKeySequence::keyBindings(key))
        if (!k.isEmpty() && !taken.contains(k) && !keys.contains(k)) keys << k;
    action->setShortcuts(keys);
    // The keys work wherever the focus is in the window, menus closed.
    if (!window.actions().contains(action)) window.addAction(action);
}

void addPlatformFileAndFindKeys(MainWindow& window) {
    // Order matters: when two rows share a key, the earlier action gets it. Exit has two rows, and
    // the second adds to the first.
    const std::pair<QAction*, QKeySequence::StandardKey> keys[] = {
        {window.action(WindowAction::Save), QKeySequence::Save},
        {window.action(WindowAction::Open), QKeySequence::Open},
        {window.action(WindowAction::New), QKeySequence::New},
        {window.action(WindowAction::Print), QKeySequence::Print},
        {window.action(WindowAction::Exit), QKeySequence::Quit},
        {window.action(WindowAction::Exit), QKeySequence::Close},
        {window.action(WindowAction::Find), QKeySequence::Find},
        {window.action(WindowAction::FindNext), QKeySequence::FindNext},
    };
    for (const auto& [action, key] : keys) addPlatformKeys(window, action, key);
    // Ctrl+Q ends the program as well, wherever the platform has no key of its own for it.
    QAction* exit = window.action(WindowAction::Exit);
    // Exit's own keys are searched too, so Ctrl+Q is not added twice.
    if (QKeySequence::keyBindings(QKeySequence::Quit).isEmpty() &&
        !keysInUse(window).contains(QKeySequence(Qt::CTRL | Qt::Key_Q)))
        exit->setShortcuts(exit->shortcuts() << QKeySequence(Qt::CTRL | Qt::Key_Q));
}

}  // namespace tavilkora
