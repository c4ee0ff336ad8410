#pragma once

#include <QString>
#include <optional>

#include "commands/editor_view.h"

namespace tavilkora {

// The search state shared by all documents from startup to exit.
struct SearchState {
    QString findText;
    qsizetype findPos = 0;  // 0-based index of the last occurrence found, or a start position
    qsizetype findLen = 0;
    // Upper and lower case letters match each other in the input pane.
    bool ignoreCase = false;
};

// 1-based position of the first occurrence of `needle` at position `start` or later, else of the
// first one from position 1; nothing when there is none. Exact matching, case-sensitive unless
// `cs` says otherwise.
std::optional<qsizetype> findFrom(const QString& text, const QString& needle, qsizetype start,
                                  Qt::CaseSensitivity cs = Qt::CaseSensitive);

// Asks for a search string and selects its next occurrence in the input pane; false when there
// is none.
bool findText(EditorView& view, SearchState& search);

// Selects the next occurrence of the last search string; false when there is none.
bool findNext(EditorView& view, SearchState& search);

}  // namespace tavilkora
