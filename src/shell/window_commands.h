#pragma once

#include <QString>
#include <functional>

namespace tavilkora {

// What the main window's menu entries, buttons and the top row's commands do, by name: the
// editor fills it, and the window connects its own actions to it (MainWindow::connectCommands).
// An empty entry leaves its action doing nothing; the controls of the top row and the View
// menu's check entries pass on what the user chose.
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
    std::function<void()> undo;
    std::function<void()> redo;
    std::function<void()> cut;
    std::function<void()> copy;
    std::function<void()> paste;
    std::function<void()> pasteRomanised;
    std::function<void()> selectAll;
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
    std::function<void(int index)> selectScript;  // an index of -1 is no table
    std::function<void(const QString& size)> chooseSize;
    std::function<void(bool on)> rightJustify;
    std::function<void(bool on)> sideBySide;
    std::function<void(bool on)> livePreview;
};

// Which of the Edit menu's Undo to Select All can run.
struct EditCommandsEnabled {
    bool undo = false;
    bool redo = false;
    bool cut = false;
    bool copy = false;
    bool paste = false;
    bool pasteRomanised = false;
    bool selectAll = false;
};

}  // namespace tavilkora
