#pragma once

#include <optional>

#include "dialogs/help_window.h"
#include "format/format_run.h"
#include "script/script_catalogue.h"

namespace tavilkora {

class UnicodeDecoders;

// The help window's examples in their script, as a Unicode text export of them would give them:
// each romanised line goes through a formatting run with the table of `settings.script` (read
// again each time the Examples page is shown, so an edited table shows at once) and comes back
// through that font's decoder from `decoders`. A table whose description names no script
// writes `runScript`, the script of the editor's last run. `settings.inputText` is not used.
ExampleRenderer unicodeExampleRenderer(RunSettings settings, UnicodeDecoders& decoders,
                                       std::optional<Script> runScript);

}  // namespace tavilkora
