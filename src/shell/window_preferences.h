#pragma once

#include <QByteArray>
#include <QString>

namespace tavilkora {

// How the two panes share the window: side by side in a splitter, or one at a time (F6 switches).
enum class PaneLayout { SideBySide, Single };

// What the window remembers between sessions.
struct WindowPreferences {
    PaneLayout layout = PaneLayout::SideBySide;
    // The output follows the typing after a pause (side by side only).
    bool livePreview = true;
    QByteArray splitterState;   // QSplitter::saveState
    QByteArray windowGeometry;  // QWidget::saveGeometry
    // The output pane's zoom: a factor of the measured size, or fitted to the page's width.
    double outputZoom = 1.0;
    bool fitPageWidth = false;
};

// Reads the preferences kept in `path`; a missing or unreadable file gives the defaults, and an
// unknown layout name the default layout.
WindowPreferences readWindowPreferences(const QString& path);

// Writes them to `path` (an INI file, replaced whole); false when it could not be written.
bool writeWindowPreferences(const WindowPreferences& preferences, const QString& path);

}  // namespace tavilkora
