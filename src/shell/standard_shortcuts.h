#pragma once

#include <QKeySequence>
#include <QList>

class QAction;
class QWidget;

namespace tavilkora {

// Adds the platform's keys for `key` to `action` after the keys it has, leaving out any key that
// another action of `window` already answers (the program's own keys come first and stay).
void addPlatformKeys(QWidget& window, QAction* action, QKeySequence::StandardKey key);

class MainWindow;

// The platform's keys for the File and Find commands (Save, Open, New, Print, Quit and Close,
// Find, Find Next) beside the program's own.
void addPlatformFileAndFindKeys(MainWindow& window);

// Every key sequence the actions of `window` and its menus answer, except `except`'s.
QList<QKeySequence> keysInUse(const QWidget& window, const QAction* except = nullptr);

}  // namespace tavilkora
