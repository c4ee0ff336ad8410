#pragma once

#include <QString>
#include <optional>

#include "commands/find.h"

class QAction;

namespace tavilkora {

class EditorView;
class FormatterSession;
class MainWindow;
class RomanisedPaste;

// Edit > Find and Find Next in the pane the user is in. The input pane is searched for the
// typed letters, case-sensitively unless Edit > "Ignore Case" is on. The output pane is searched
// for the script text as it shows there: a search string typed in the script (Unicode) or
// romanised is written with the table of the run that filled the pane, as a run would write it.
// Latin text shown as it was typed matches as well. Both wrap to the start; what is not found is
// said in the status bar.
class PaneFind {
  public:
    PaneFind(MainWindow& window, EditorView& view, SearchState& search, FormatterSession& formatter,
             RomanisedPaste& paste);

    void find();
    void findNext();

    // The output pane's characters that show `text`: its codes, the script's letters read as
    // the romanised text that writes them; nothing when the table cannot write it.
    std::optional<QString> outputCodesFor(const QString& text);

    QAction* ignoreCaseAction = nullptr;

  private:
    // Whether the commands act on the output pane: it has the focus. Otherwise they search the
    // input pane and show it.
    bool inOutputPane() const;
    // Selects the first occurrence in the output pane at `from` (a pane position) or later, else
    // from the start; false when there is none.
    bool selectInOutput(int from);
    void sayNotFound();
    // Takes the last "not found" away from the status bar, if it still shows there.
    void clearNote();

    MainWindow& window_;
    EditorView& view_;
    SearchState& search_;
    FormatterSession& formatter_;
    RomanisedPaste& paste_;
    QString note_;
};

}  // namespace tavilkora
