#pragma once

#include <filesystem>

namespace tavilkora {

// The Gujarati table: every data folder holds it, so its presence marks one.
inline constexpr const char* kGujaratiTableName = "gujarati1.fi";

// Where an installed program's data lies, relative to the program's folder (bin/ beside share/).
inline constexpr const char* kInstalledDataFolder = "../share/tavilkora";

// The folder that the program in `programFolder` reads its script tables, help files and fonts
// from: its own folder when it holds the Gujarati table (the build's application folder, a
// portable copy); else the installed layout's ../share/tavilkora when that folder exists; else
// its own folder again, so that the missing table is reported there.
std::filesystem::path dataFolderFor(const std::filesystem::path& programFolder);

}  // namespace tavilkora
