/*
 * Picks a startup script from a folder. The matching file names are sorted, each file's first line
 * is parsed into a ScriptInfo, and those with an accepted font form a short list from which one is
 * chosen.
 */
#include "convert/script_choice.h"

#include <algorithm>
#include <fstream>

namespace tavilkora {
namespace {

constexpr std::size_t kScriptListCapacity = 11;

}  // namespace

std::string readFirstLine(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::string line;
    if (!in || !std::getline(in, line)) return {};
    // Cuts at the first carriage return, so CR LF and lone CR line ends both work.
    const std::size_t end = line.find('\r');
    if (end != std::string::npos) line.resize(end);
    return line;
}

std::optional<ScriptInfo> defaultScript(const std::filesystem::path& folder,
                                        const std::function<bool(const std::string&)>& installed) {
    std::vector<std::string> names;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (!entry.is_regular_file(error)) continue;
        const std::string name = entry.path().filename().string();
        // A file named just ".fi" has no stem and is passed over.
        if (name.size() > 3) {
            std::string ext = name.substr(name.size() - 3);
            std::transform(ext.begin(), ext.end(), ext.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
            if (ext == ".fi") names.push_back(name);
        }
    }
    // The folder listing's own order differs between file systems; name order is repeatable.
    std::sort(names.begin(), names.end());

    std::vector<ScriptInfo> list;
    for (const std::string& name : names) {
        // Only accepted scripts fill the 11 places; a preferred font that would come twelfth is
        // not seen.
        if (list.size() == kScriptListCapacity) break;
        std::optional<ScriptInfo> info = scriptInfoFromLine(readFirstLine(folder / name), name);
        if (info && installed(info->font)) list.push_back(std::move(*info));
    }
    if (list.empty()) return std::nullopt;
    for (const ScriptInfo& info : list) {
        if (info.font.compare(0, 6, "Gopika") == 0) return info;
    }
    return list.front();
}

}  // namespace tavilkora
