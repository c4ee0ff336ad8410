#pragma once

#include <functional>
#include <memory>

#include "format/format_run.h"
#include "shell/pane_find.h"
#include "shell/print_preview.h"
#include "shell/view_zoom.h"

class QAction;
class QToolBar;

namespace tavilkora {

class ClipboardCommands;
class EditorView;
class FormatterSession;
class MainWindow;
class OutputCommands;
class RomanisedPaste;
struct SearchState;

// What the editor's window offers beside its original commands: the output pane's zoom, Find in
// either pane, Copy As Laid Out, Print Preview and the Export toolbar. Each keeps its actions in
// its own object; this one builds them on the window and connects them.
class DesktopCommands {
  public:
    struct Parts {
        MainWindow& window;
        EditorView& view;
        SearchState& search;
        FormatterSession& formatter;
        RomanisedPaste& paste;
        ClipboardCommands& clipboard;
        OutputCommands& output;
        // The settings of the next run, as the editor's controls give them.
        std::function<RunSettings()> runSettings;
    };

    explicit DesktopCommands(const Parts& parts);

    OutputZoom& zoom() { return *zoom_; }
    PaneFind& find() { return find_; }
    PrintPreview& preview() { return preview_; }

    // Edit > "Copy As Laid Out": the output pane's selection line by line, as the pane shows it.
    QAction* copyAsLaidOutAction = nullptr;
    // The toolbar of the commands that write the document out: Print, Print Preview, and the
    // Unicode text, web page and PDF exports.
    QToolBar* exportBar = nullptr;

  private:
    Parts parts_;
    OutputZoom* zoom_ = nullptr;  // owned by the window
    PaneFind find_;
    PrintPreview preview_;
};

}  // namespace tavilkora
