#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "format/format_run.h"

namespace tavilkora {

// The first line of a file (without its line end); empty when it cannot be read.
std::string readFirstLine(const std::filesystem::path& path);

// The script the editor's startup selects in `folder`: the *.fi / *.FI files in name order whose
// font `installed` accepts, at most 11 of them; the first whose font begins with "Gopika", else
// the first. Empty when there is none.
std::optional<ScriptInfo> defaultScript(const std::filesystem::path& folder,
                                        const std::function<bool(const std::string&)>& installed);

}  // namespace tavilkora
