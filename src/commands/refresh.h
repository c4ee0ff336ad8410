#pragma once

#include "commands/editor_view.h"

namespace tavilkora {

// Refresh: checks the first tag, saves the document and converts the whole text to the screen.
void mnuRefresh_Click(EditorView& view);

// Switches between the input and the output pane without converting anything.
void mnuToggle_Click(EditorView& view);

}  // namespace tavilkora
