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
};

// 1-based position of the first occurrence of `needle` at position `start` or later, else of the
// first one from position 1; nothing when there is none. Exact, case-sensitive matching.
std::optional<qsizetype> findFrom(const QString& text, const QString& needle, qsizetype start);

// Asks for a search string and selects its next occurrence in the input pane.
void findText(EditorView& view, SearchState& search);

// Selects the next occurrence of the last search string.
void findNext(EditorView& view, SearchState& search);

}  // namespace tavilkora
