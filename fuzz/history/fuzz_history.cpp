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

// The file's lines in order, each followed by one line end (CR LF counting as one) or by the end
// of the file, from `pos` on; `visit` gets each line and the position after it.
template <typename Visit>
void forEachLine(std::string_view bytes, std::size_t pos, Visit visit) {
    while (pos < bytes.size()) {
        std::size_t end = bytes.find_first_of("\r\n", pos);
        if (end == std::string_view::npos) end = bytes.size();
        const std::string_view line = bytes.substr(pos, end - pos);
        pos = end;
        if (pos < bytes.size()) pos += bytes.compare(pos, 2, "\r\n") == 0 ? 2 : 1;
        if (!visit(line, pos)) return;
    }
}

// The lines read from `bytes` are the file's lines no longer than a path, in order; longer lines
// are passed over, and only lines after the last one read are left over.
void checkLinesComeFrom(std::string_view bytes, const std::vector<std::string>& lines) {
    check(lines.size() <= tavilkora::kHistoryFileLines);
    std::size_t next = 0;
    std::size_t after = 0;
    forEachLine(bytes, 0, [&](std::string_view line, std::size_t pos) {
        if (next == lines.size()) return false;
        check(!holdsLineEnd(lines[next]));
        if (line.size() <= tavilkora::kHistoryPathMaxBytes) check(line == lines[next++]);
        after = pos;
        return true;
    });
    check(next == lines.size());
    // Fewer than four: every other line of the file is too long to be a path.
    if (lines.size() < tavilkora::kHistoryFileLines)
        forEachLine(bytes, after, [](std::string_view line, std::size_t) {
            check(line.size() > tavilkora::kHistoryPathMaxBytes);
            return true;
        });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::vector<std::string> lines = tavilkora::historyLines(bytes);
    checkLinesComeFrom(bytes, lines);

    // Read a piece at a time, as the editor reads the file, the lines are the same wherever the
    // pieces end.
    const std::size_t piece = size == 0 ? 1 : 1 + data[0] % 7;
    tavilkora::HistoryLineReader reader;
    for (std::size_t at = 0; at < size && !reader.done(); at += piece)
        reader.feed(bytes.substr(at, piece));
    reader.finish();
    check(reader.lines() == lines);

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
    std::vector<std::string> kept;  // the first four paths a path can be
    for (const std::string& path : paths) {
        if (kept.size() == tavilkora::kHistoryFileLines) break;
        plain = plain && !holdsLineEnd(path);
        if (path.size() <= tavilkora::kHistoryPathMaxBytes) kept.push_back(path);
    }
    if (plain) check(back == kept);
    return 0;
}
