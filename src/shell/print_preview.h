#pragma once

#include <functional>

#include "format/format_run.h"

class QAction;
class QPrintPreviewDialog;

namespace tavilkora {

class MainWindow;
class OutputCommands;

// File > "Print Preview": the pages "&Print" would send, on the printer it would send them to,
// shown by the platform's preview, which can print them from there.
class PrintPreview {
  public:
    // Adds the command to the File menu after "&Print".
    PrintPreview(MainWindow& window, OutputCommands& output);

    // Lays the pages out as Print does and shows them; nothing is shown when there is no
    // printer or the run did not complete (the user has been told why).
    void show(const RunSettings& settings);

    // Runs with the preview once it is up, before it waits for the user; tests look at it and
    // close it.
    std::function<void(QPrintPreviewDialog&)> onShown;

    // The sheets the last preview showed.
    int lastPageCount() const { return lastPageCount_; }

    QAction* previewAction = nullptr;

  private:
    MainWindow& window_;
    OutputCommands& output_;
    int lastPageCount_ = 0;
};

}  // namespace tavilkora
