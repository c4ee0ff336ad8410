// Any bytes as the recent-file list: reading must not crash, must give at most four lines, none
// holding a line end, each taken from the file in order; and what is written reads back as the
// same paths.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "document/history_file.h"

namespace {

void check(bool condition) {
    if (!condition) std::abort();
}

bool holdsLineEnd(std::string_view s) {
    return s.find_first_of("\r\n") != std::string_view::npos;
}

// The lines read from `bytes` are the file's lines in order, each followed by one line end (CR LF
// counting as one) or by the end of the file; only lines after the last one read are left over.
void checkLinesComeFrom(std::string_view bytes, const std::vector<std::string>& lines) {
    check(lines.size() <= tavilkora::kHistoryFileLines);
    std::size_t pos = 0;
    for (const std::string& line : lines) {
        check(!holdsLineEnd(line));
        check(pos < bytes.size());  // a line starts only where bytes remain
        check(bytes.substr(pos, line.size()) == line);
        pos += line.size();
        if (pos == bytes.size()) break;
        check(bytes[pos] == '\r' || bytes[pos] == '\n');
        pos += bytes.compare(pos, 2, "\r\n") == 0 ? 2 : 1;
    }
    if (lines.size() < tavilkora::kHistoryFileLines) check(pos == bytes.size());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::vector<std::string> lines = tavilkora::historyLines(bytes);
    checkLinesComeFrom(bytes, lines);

    // Writing what was read and reading it again changes nothing.
    const std::string written = tavilkora::historyBytes(lines);
    check(tavilkora::historyLines(written) == lines);

    // The input cut at NUL bytes as paths, which may hold line ends: writing keeps every byte of
    // them, and the lines read back are the written file's own.
    std::vector<std::string> paths;
    for (std::size_t start = 0;;) {
        const std::size_t nul = bytes.find('\0', start);
        paths.emplace_back(bytes.substr(start, nul - start));
        if (nul == std::string_view::npos) break;
        start = nul + 1;
    }
    const std::string file = tavilkora::historyBytes(paths);
    check(file.size() == size - (paths.size() - 1) + 2 * paths.size());
    const std::vector<std::string> back = tavilkora::historyLines(file);
    checkLinesComeFrom(file, back);
    bool plain = true;
    for (std::size_t i = 0; i < paths.size() && i < tavilkora::kHistoryFileLines; ++i)
        plain = plain && !holdsLineEnd(paths[i]);
    if (plain) {
        const std::size_t kept = std::min(paths.size(), tavilkora::kHistoryFileLines);
        check(back == std::vector<std::string>(paths.begin(), paths.begin() + kept));
    }
    return 0;
}
