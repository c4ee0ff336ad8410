/*
 * Splits a script's first line at its first colon into two texts, and gives no result when there
 * is no colon.
 */
#include "format/format_run.h"

namespace tavilkora {

namespace {

std::string trimRight(std::string_view s) {
    const std::size_t last = s.find_last_not_of(' ');
    return std::string(last == std::string_view::npos ? std::string_view{} : s.substr(0, last + 1));
}

}  // namespace

std::optional<ScriptInfo> scriptInfoFromLine(std::string_view firstLine, std::string fileName) {
    const std::size_t colon = firstLine.find(':');
    if (colon == std::string_view::npos) return std::nullopt;
    // Only trailing blanks go: "A : B:C " gives "A" and " B:C".
    return ScriptInfo{std::move(fileName), trimRight(firstLine.substr(0, colon)),
                      trimRight(firstLine.substr(colon + 1))};
}

}  // namespace tavilkora
