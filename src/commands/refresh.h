#pragma once

#include "commands/editor_view.h"

namespace tavilkora {

// Refresh: checks the first tag, saves the document and converts the whole text to the screen.
void refresh(EditorView& view);

// Switches between the input and the output pane without converting anything.
void toggleView(EditorView& view);

}  // namespace tavilkora
