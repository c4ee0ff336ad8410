#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tavilkora {

// The recent-file list "hist.txt" as bytes: up to four lines, one path each. No Qt, so that the
// fuzzers reach it; turning a line into a path name is the editor's part.

// The most lines the history file holds; lines after them are not read.
inline constexpr std::size_t kHistoryFileLines = 4;

// The first kHistoryFileLines lines of `bytes` without their line ends, which may be CR LF, a
// lone CR or a lone LF. A final line end adds no empty line; an empty line before it is an empty
// path.
std::vector<std::string> historyLines(std::string_view bytes);

// The file's bytes: each path as it is, followed by CR LF.
std::string historyBytes(const std::vector<std::string>& paths);

}  // namespace tavilkora
