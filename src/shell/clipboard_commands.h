#pragma once

#include <QString>
#include <functional>
#include <vector>

#include "format/format_run.h"

class QMimeData;

namespace tavilkora {

class FormatterSession;
class MainWindow;

// What leaves the output pane for the clipboard (Edit > "&Copy" there, "Copy All as &Unicode")
// is Unicode text and an HTML fragment labelled with its language, never the font's codes.
class ClipboardCommands {
  public:
    ClipboardCommands(MainWindow& window, FormatterSession& formatter);

    // Formats the whole text as Unicode with the settings of the next run and puts it on the
    // clipboard: the text, and the web page's body as HTML. Nothing is put there when the run
    // did not complete (the user has been told why).
    void copyAllAsUnicode(const RunSettings& settings);

    // The clipboard data for `selection` of the output pane (lines separated by U+2029), decoded
    // with the font of the run that wrote the pane; null when that font has no Unicode data, so
    // that the pane copies its characters as they are. Codes without meaning are noted in the
    // status bar.
    QMimeData* outputSelectionData(const QString& selection, const std::vector<bool>& latin = {});

    // What a copy from the output pane gives for `selection`, the pane's selection: its
    // paragraphs as paragraphs, the lines that only wrapped joined by a blank, in the text and
    // in the HTML; after copyAsLaidOut(), the lines as the pane shows them.
    QMimeData* outputCopyData(const QString& selection, const std::vector<bool>& latin);

    // Edit > "Copy As Laid Out": the output pane's selection with the lines the layout made.
    void copyAsLaidOut();

  private:
    // Shows `note` in the status bar, or takes away the last copy note when `note` is empty.
    void showNote(const QString& note);

    MainWindow& window_;
    FormatterSession& formatter_;
    QString lastNote_;
    bool laidOut_ = false;  // set while Copy As Laid Out copies
};

// `selection` of the output pane (lines separated by U+2029), whose first line is the pane's line
// `firstLine`, with the separator after each line that `wrapped` names turned into a blank: the
// same length, so that every other character keeps its place.
QString joinWrappedLines(QString selection, int firstLine, const std::function<bool(int)>& wrapped);

}  // namespace tavilkora
