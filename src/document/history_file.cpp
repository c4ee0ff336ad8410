/*
 * Splits the recent-file bytes into lines as they arrive, and joins paths back into bytes. feed
 * cuts each chunk at CR or LF, take gathers the pieces of a line that spans chunks, and endLine
 * stores or drops it. finish has to follow the last chunk, or a last line without a line end is
 * lost.
 */
#include "document/history_file.h"

namespace tavilkora {

void HistoryLineReader::take(std::string_view bytes) {
    if (bytes.empty()) return;
    lineStarted_ = true;
    if (lineTooLong_) return;
    // Checked before appending, so line_ stays within the limit: 4096 bytes in total are kept, one
    // more drops the line.
    if (line_.size() + bytes.size() > kHistoryPathMaxBytes) {
        lineTooLong_ = true;
        std::string().swap(line_);  // give its memory back: the line is dropped
        return;
    }
    line_.append(bytes);
}

void HistoryLineReader::endLine() {
    if (!lineTooLong_) lines_.push_back(std::move(line_));
    // A moved-from string has no specified content, so it is emptied for the next line.
    line_.clear();
    lineTooLong_ = false;
    lineStarted_ = false;
}

void HistoryLineReader::feed(std::string_view chunk) {
    std::size_t start = 0;
    // An empty chunk leaves the flag set, since the LF may still follow.
    if (afterCr_ && !chunk.empty()) {
        afterCr_ = false;
        if (chunk.front() == '\n') start = 1;
    }
    while (start < chunk.size() && !done()) {
        const std::size_t end = chunk.find_first_of("\r\n", start);
        if (end == std::string_view::npos) {
            take(chunk.substr(start));
            return;
        }
        take(chunk.substr(start, end - start));
        endLine();
        start = end + 1;
        if (chunk[end] == '\r') {
            if (start == chunk.size())
                afterCr_ = true;
            else if (chunk[start] == '\n')
                ++start;
        }
    }
}

void HistoryLineReader::finish() {
    if (lineStarted_ && !done()) endLine();
    lineStarted_ = false;
}

std::vector<std::string> historyLines(std::string_view bytes) {
    HistoryLineReader reader;
    reader.feed(bytes);
    reader.finish();
    return reader.lines();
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
