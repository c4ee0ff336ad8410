#pragma once

#include <string>
#include <string_view>

namespace tavilkora {

// A file written whole before it takes the old one's place: the bytes go to a temporary file
// beside the target, and only a commit with every write, the flush to the disk and the close
// checked renames it over the target. A failed write, a write never committed and a program
// killed halfway all leave the old file exactly as it was. A device or pipe as the target
// cannot be replaced by renaming (a plain file would take its place): it is written in place.
// A symbolic link stays and the file it names is replaced, except for a private file, where a
// link planted at the path is replaced itself, never followed.
class WholeFileWriter {
  public:
    enum class Placement {
        Replace,  // written beside the target, renamed over it at the commit
        // Written into the path itself: for a temporary file that its owner renames into place
        // once complete, and removes when the program is ended.
        InPlace,
    };
    // `privateFile`: the file is readable by its owner alone (mode 0600), whatever the old one's
    // mode; otherwise a replaced file keeps its mode and a new one gets what a plain create gives.
    explicit WholeFileWriter(std::string path, bool privateFile = false,
                             Placement placement = Placement::Replace);
    ~WholeFileWriter();
    WholeFileWriter(const WholeFileWriter&) = delete;
    WholeFileWriter& operator=(const WholeFileWriter&) = delete;

    // Creates the temporary file. False, with `error` ("Cannot write PATH: reason"), when it
    // cannot be created or the target is a folder.
    bool open(std::string& error);

    // Appends `bytes`; the first failure is kept and reported by commit().
    void write(std::string_view bytes);

    // Puts the written bytes in place. False, with `error`, and the old file untouched, when any
    // write, the flush, the close or the rename failed. Nothing more is written afterwards.
    bool commit(std::string& error);

    // Drops what was written; the old file stays.
    void discard();

    const std::string& path() const { return path_; }

    // The errno of the last failure of open() or commit(), for callers that word the reason
    // themselves; 0 when none failed.
    int lastError() const { return lastError_; }

  private:
    std::string failure(int error);

    std::string path_;
    std::string destination_;  // the file the rename replaces: the target, or what its link names
    std::string temporary_;    // empty when writing in place
    bool privateFile_ = false;
    Placement placement_ = Placement::Replace;
    int fd_ = -1;
    int failure_ = 0;  // errno of the first failed write
    int lastError_ = 0;
};

// Writes `bytes` as the whole of the file at `path`, as WholeFileWriter does.
bool replaceFileWith(const std::string& path, std::string_view bytes, std::string& error,
                     bool privateFile = false);

}  // namespace tavilkora
