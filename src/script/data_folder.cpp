#include "script/data_folder.h"

#include <system_error>

namespace tavilkora {

std::filesystem::path dataFolderFor(const std::filesystem::path& programFolder) {
    std::error_code ec;
    if (std::filesystem::exists(programFolder / kGujaratiTableName, ec)) return programFolder;
    const std::filesystem::path installed = programFolder / kInstalledDataFolder;
    if (!std::filesystem::is_directory(installed, ec)) return programFolder;
    // ".." is taken as the file system takes it, through a linked bin folder too.
    std::filesystem::path resolved = std::filesystem::weakly_canonical(installed, ec);
    return ec ? installed.lexically_normal() : resolved;
}

}  // namespace tavilkora
