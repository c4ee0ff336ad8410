/*
 * Collects output in a temporary file and puts it in place at the end. The order is fixed: open()
 * settles what the target really is and creates the temporary file, the caller fills path(), then
 * commit() renames it over the target or, for standard output and other targets that are not
 * regular files, copies its bytes there. A non-empty temporary_ marks a file the destructor must
 * still remove. writeWholeFile() writes directly, and commit() uses it for devices.
 */
#include "convert/output_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace tavilkora {

namespace {

// An errno of 0 would read as success in a message, so it is told as an input/output error.
std::string reason(int error) {
    return std::strerror(error != 0 ? error : EIO);
}

// Writes all of `bytes` to `fd`, going on after partial writes.
bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        // A write that takes nothing and reports no error would repeat forever, so it ends as a
        // full disk.
        if (n == 0) {
            errno = ENOSPC;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

bool readAll(const std::string& path, std::string& bytes) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            // close() may change errno, and the caller builds its message from the one read()
            // left.
            const int saved = errno;
            ::close(fd);
            errno = saved;
            return n == 0;
        }
        bytes.append(buffer, static_cast<std::size_t>(n));
    }
}

}  // namespace

bool sameFile(const std::string& a, const std::string& b) {
    struct stat sa {};
    struct stat sb {};
    if (::stat(a.c_str(), &sa) != 0 || ::stat(b.c_str(), &sb) != 0) return false;
    return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

OutputFile::OutputFile(std::string target) : target_(std::move(target)) {}

OutputFile::~OutputFile() {
    if (!temporary_.empty()) ::unlink(temporary_.c_str());
}

bool OutputFile::open(std::string& error) {
    standardOutput_ = target_ == "-";
    std::error_code ec;
    if (!standardOutput_ && std::filesystem::is_symlink(target_, ec)) {
        // Renaming over a link would replace the link, not the file it names; and a link into
        // /proc or /dev (/dev/stdout) names an open file that only takes bytes in place.
        const std::filesystem::path resolved = std::filesystem::weakly_canonical(target_, ec);
        const std::string name = resolved.string();
        if (!ec && (name.rfind("/proc/", 0) == 0 || name.rfind("/dev/", 0) == 0)) {
            inPlace_ = true;
        } else if (!ec) {
            target_ = name;
        }
    }
    struct stat st {};
    // stat() is asked only when nothing above has decided; a target that does not exist yet goes
    // the rename way.
    inPlace_ =
        standardOutput_ || inPlace_ || (::stat(target_.c_str(), &st) == 0 && !S_ISREG(st.st_mode));
    if (inPlace_ && S_ISDIR(st.st_mode)) {
        error = "Cannot write " + target_ + ": it is a folder";
        return false;
    }
    std::filesystem::path folder = std::filesystem::path(target_).parent_path();
    if (inPlace_) {
        const char* tmp = std::getenv("TMPDIR");
        folder = tmp != nullptr && *tmp != '\0' ? tmp : "/tmp";
    }
    if (folder.empty()) folder = ".";
    // rename() cannot cross file systems, so a regular target's temporary file shares its folder:
    // out/a.html gives out/.a.html.XXXXXX, whose X's mkstemp() fills in.
    std::string pattern =
        (folder / ("." +
                   (standardOutput_ ? std::string("stdout")
                                    : std::filesystem::path(target_).filename().string()) +
                   ".XXXXXX"))
            .string();
    const int fd = ::mkstemp(pattern.data());
    if (fd < 0) {
        error = "Cannot write " + target_ + ": " + reason(errno);
        return false;
    }
    ::close(fd);
    temporary_ = pattern;
    return true;
}

bool OutputFile::commit(std::string& error) {
    if (temporary_.empty()) {
        error = "Cannot write " + target_ + ": nothing was written";
        return false;
    }
    // Copying leaves temporary_ set, so the destructor removes the temporary file afterwards.
    if (inPlace_) {
        std::string bytes;
        if (!readAll(temporary_, bytes)) {
            error = "Cannot write " + target_ + ": " + reason(errno);
            return false;
        }
        if (standardOutput_) {
            if (!writeAll(STDOUT_FILENO, bytes)) {
                error = "Cannot write to standard output: " + reason(errno);
                return false;
            }
            return true;
        }
        return writeWholeFile(target_, bytes, error);
    }
    // A new file gets the permissions a plain create would give it; a replaced one keeps its own.
    struct stat st {};
    mode_t mode = 0666;
    if (::stat(target_.c_str(), &st) == 0) {
        mode = st.st_mode & 07777;
    } else {
        // The mask can only be read by setting it, so it is put straight back. With 022, 0666
        // becomes 0644; mkstemp() alone leaves 0600.
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode &= ~mask;
    }
    ::chmod(temporary_.c_str(), mode);
    // A file system that fills up may say so only when the data reaches the disk.
    const int fd = ::open(temporary_.c_str(), O_RDONLY | O_CLOEXEC);
    // EINVAL means the file cannot be synced at all, not that data was lost.
    if (fd < 0 || (::fsync(fd) != 0 && errno != EINVAL)) {
        error = "Cannot write " + target_ + ": " + reason(errno);
        if (fd >= 0) ::close(fd);
        return false;
    }
    ::close(fd);
    if (::rename(temporary_.c_str(), target_.c_str()) != 0) {
        error = "Cannot write " + target_ + ": " + reason(errno);
        return false;
    }
    // The temporary name no longer exists, so the destructor must not unlink it.
    temporary_.clear();
    return true;
}

bool writeWholeFile(const std::string& path, std::string_view bytes, std::string& error) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) {
        error = "Cannot write " + path + ": " + reason(errno);
        return false;
    }
    bool ok = writeAll(fd, bytes);
    // Later calls may change errno, so the first failure's value is kept for the message.
    int saved = errno;
    // A file system that fills up may say so only when the data reaches the disk.
    if (ok && ::fsync(fd) != 0 && errno != EINVAL && errno != EROFS) {
        ok = false;
        saved = errno;
    }
    // close() can report a late write error too, which counts only when nothing failed before it.
    if (::close(fd) != 0 && ok) {
        ok = false;
        saved = errno;
    }
    if (!ok) error = "Cannot write " + path + ": " + reason(saved);
    return ok;
}

}  // namespace tavilkora
