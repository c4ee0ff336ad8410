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

// The longest line that can be a path (PATH_MAX). A longer line is no file the editor wrote: it
// is dropped, and it takes none of the kHistoryFileLines places.
inline constexpr std::size_t kHistoryPathMaxBytes = 4096;

// Splits the history file into lines as its bytes come, a chunk at a time, holding at most one
// path's bytes: a line too long to be a path is passed over without being kept.
class HistoryLineReader {
  public:
    // The next bytes of the file.
    void feed(std::string_view chunk);
    // The file has ended: a last line without a line end counts too.
    void finish();
    // True once kHistoryFileLines lines are read: the rest of the file is not needed.
    bool done() const { return lines_.size() >= kHistoryFileLines; }
    const std::vector<std::string>& lines() const { return lines_; }

  private:
    void take(std::string_view bytes);
    void endLine();

    std::vector<std::string> lines_;
    std::string line_;          // the line read so far, while it can still be a path
    bool lineTooLong_ = false;  // the line read so far is longer than any path
    bool lineStarted_ = false;  // bytes came since the last line end
    bool afterCr_ = false;      // the last chunk ended in CR: an LF first in the next belongs to it
};

// The first kHistoryFileLines lines of `bytes` no longer than kHistoryPathMaxBytes, without
// their line ends, which may be CR LF, a lone CR or a lone LF. A final line end adds no empty
// line; an empty line before it is an empty path.
std::vector<std::string> historyLines(std::string_view bytes);

// The file's bytes: each path as it is, followed by CR LF.
std::string historyBytes(const std::vector<std::string>& paths);

}  // namespace tavilkora
