#pragma once

#include "format/formatter_state.h"

namespace tavilkora {

// What the next formatting run uses, as the window's controls show it. The controls write into
// it as the user changes them; a run reads it once, at its start.
struct EditorSettings {
    int scriptIndex = 0;        // the script selector's entry in the script list
    int fontSize = 16;          // points, from the size selector
    bool rightJustify = false;  // the "Right Justify" box
    PageParams page;            // the page setup dialog's fields
};

}  // namespace tavilkora
