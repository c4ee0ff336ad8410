#pragma once
// The main window's widgets and menu entries as a user finds them: by their object names.

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QObject>
#include <QProgressBar>
#include <QPushButton>
#include <QSplitter>
#include <QString>
#include <array>
#include <stdexcept>
#include <string>

#include "shell/shell_state.h"

namespace tavilkora::testing {

// The window's part `name` of type T. A part that is missing fails the test at once: the test
// goes no further than the window it expected.
template <class T>
T* part(const QObject& window, const QString& name) {
    T* found = window.findChild<T*>(name);
    if (found == nullptr) {
        const std::string what = "the window has no " +
                                 std::string(T::staticMetaObject.className()) + " named \"" +
                                 name.toStdString() + "\"";
        ADD_FAILURE() << what;
        throw std::logic_error(what);
    }
    return found;
}

// The File menu's recent-file entries, the first at [0].
inline std::array<QAction*, kHistorySize> recentFileActions(const QObject& window) {
    std::array<QAction*, kHistorySize> actions{};
    for (int i = 0; i < kHistorySize; ++i)
        actions[static_cast<std::size_t>(i)] =
            part<QAction>(window, QStringLiteral("recentFileAction%1").arg(i));
    return actions;
}

}  // namespace tavilkora::testing
