#pragma once

#include <sys/types.h>

#include <string>
#include <string_view>

namespace tavilkora {

// Whether two paths name the same file (the same device and inode, through links too). False
// when either does not exist.
bool sameFile(const std::string& a, const std::string& b);

// An output that replaces its target only once it is complete: the output is written to a
// temporary file beside the target (in the temporary folder when the target is a device or a
// pipe, which cannot be replaced) and put in place by commit(). Without a commit the target
// stays exactly as it was and the temporary file is removed, also when the run is ended by
// SIGTERM, SIGINT or SIGHUP. The target "-" is standard output.
//
// A symbolic link as the target:
// - The kernel follows it (the file is opened through the link, never by a path resolved
//   here), so its own protections of links apply, and the file it names is replaced by a
//   rename beside that file: the link stays and the file is never half-written. Should the
//   file the link names change before the commit, nothing is written.
// - A link in a folder that every user may write to and that keeps others from removing
//   their files (mode 1777, as /tmp), owned by another user, is never followed, whatever the
//   kernel allows: such a link may have been planted to make this run replace another file.
//   The same holds for every link of a chain of links.
// - A link that names no file (dangling) is refused: it would create a file wherever the link
//   points.
// - A link into /dev or /proc (/dev/stdout) names an open file or a device: its bytes are
//   written into it in place once complete.
class OutputFile {
  public:
    explicit OutputFile(std::string target);
    ~OutputFile();
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    // Creates the temporary file. False, with `error` naming the target and the reason, when
    // it cannot be created.
    bool open(std::string& error);

    // Where the output is to be written until the commit.
    const std::string& path() const { return temporary_; }

    // Puts the complete output in place: a rename for a file, a checked copy into a device.
    // False, with `error` naming the target and the reason, and the target untouched, when
    // that failed.
    bool commit(std::string& error);

  private:
    // Follows the link `target_` through the kernel into `destination_`; false, with `error`,
    // when it is refused or cannot be followed.
    bool followLink(std::string& error);
    void removeTemporary();

    std::string target_;       // as the user named it
    std::string destination_;  // the file the commit replaces: the target, or what its link names
    std::string temporary_;
    int temporarySlot_ = -1;
    bool inPlace_ = false;  // the target is a device or pipe: its bytes are copied into it
    bool standardOutput_ = false;
    bool throughLink_ = false;
    dev_t linkedDevice_ = 0;  // the file the link named when it was opened
    ino_t linkedInode_ = 0;
};

// Writes `bytes` to `path` with every write checked; false, with `error`, on a failure.
bool writeWholeFile(const std::string& path, std::string_view bytes, std::string& error);

}  // namespace tavilkora
