#pragma once

#include <string>
#include <string_view>

namespace tavilkora {

// Whether two paths name the same file (the same device and inode, through links too). False
// when either does not exist.
bool sameFile(const std::string& a, const std::string& b);

// An output that replaces its target only once it is complete: the output is written to a
// temporary file beside the target (in the temporary folder when the target is a device or a
// pipe, which cannot be replaced) and put in place by commit(). Without a commit the target
// stays exactly as it was and the temporary file is removed. The target "-" is standard output;
// a symbolic link is followed, so the file it names is replaced and the link stays.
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
    std::string target_;
    std::string temporary_;
    bool inPlace_ = false;  // the target is a device or pipe: its bytes are copied into it
    bool standardOutput_ = false;
};

// Writes `bytes` to `path` with every write checked; false, with `error`, on a failure.
bool writeWholeFile(const std::string& path, std::string_view bytes, std::string& error);

}  // namespace tavilkora
