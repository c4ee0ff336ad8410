#pragma once

#include "commands/editor_view.h"

namespace tavilkora {

// Insert "<br>" / "<p>" in front of the caret (or the first selected character) as one undoable
// edit, and put the caret at the start of the text.
void insertLineBreak(EditorView& view);
void insertParagraph(EditorView& view);

// Switches the Latin letter just after the caret between upper and lower case as one undoable
// edit; the caret stays in front of it, so pressing again switches it back.
void switchCase(EditorView& view);

}  // namespace tavilkora
