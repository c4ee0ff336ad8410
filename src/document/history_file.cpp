/*
 * Splits the recent-file bytes into paths and joins paths back into CR LF lines; the limit of
 * kHistoryFileLines holds only when reading, as the writer puts out every path it gets.
 */
#include "document/history_file.h"

namespace tavilkora {

std::vector<std::string> historyLines(std::string_view bytes) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < bytes.size() && lines.size() < kHistoryFileLines) {
        const std::size_t end = bytes.find_first_of("\r\n", start);
        if (end == std::string_view::npos) {
            lines.emplace_back(bytes.substr(start));
            break;
        }
        lines.emplace_back(bytes.substr(start, end - start));
        // CR LF must count as one end: in "a\r\nb" reading resumes at index 3, while resuming at 2
        // would add an empty path.
        const bool crLf = bytes[end] == '\r' && end + 1 < bytes.size() && bytes[end + 1] == '\n';
        start = end + (crLf ? 2 : 1);
    }
    return lines;
}

std::string historyBytes(const std::vector<std::string>& paths) {
    std::string bytes;
    for (const std::string& path : paths) {
        bytes += path;
        bytes += "\r\n";
    }
    return bytes;
}

}  // namespace tavilkora
