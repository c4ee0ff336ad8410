#pragma once

#include <functional>

namespace tavilkora {

// What the main window's menu entries, buttons and the top row's commands do, by name: the
// editor fills it, and the window connects its own actions to it (MainWindow::connectCommands).
// An empty entry leaves its action doing nothing.
struct WindowCommands {
    std::function<void()> newDocument;
    std::function<void()> open;
    std::function<void()> save;
    std::function<void()> saveAs;
    std::function<void(int index)> openRecentFile;
    std::function<void()> exit;
    std::function<void()> print;
    std::function<void()> writeHtml;
    std::function<void()> exportUnicodeText;
    std::function<void()> exportUnicodeWebPage;
    std::function<void()> exportPdf;
    std::function<void()> copyAllAsUnicode;
    std::function<void()> find;
    std::function<void()> findNext;
    std::function<void()> lineBreak;
    std::function<void()> newParagraph;
    std::function<void()> switchCase;
    std::function<void()> refresh;
    std::function<void()> toggleView;
    std::function<void()> pageSetup;
    std::function<void()> help;
    std::function<void()> about;
};

}  // namespace tavilkora
