/*
 * Writes an output so that a regular file is replaced only by a complete one. open() settles where
 * the output really goes and makes a temporary file; commit() then renames that over the
 * destination, or copies its bytes when the target is standard output, a device or another file
 * that cannot be replaced. open() has to succeed before commit(), and without a successful rename
 * the destructor removes the temporary file. The choice made in open() and followLink() is kept in
 * inPlace_, destination_ and throughLink_, which commit() goes by.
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
#include <optional>

#include "convert/temporary_files.h"

namespace tavilkora {

namespace {

// A failure that left no error number is told as an input/output error, since the text for 0 would
// read like success.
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
        // A write that takes nothing sets no error number and would keep this loop going for ever,
        // so it is treated as a full disk.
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
            // close() may change errno, and the callers build their message from it.
            const int saved = errno;
            ::close(fd);
            errno = saved;
            return n == 0;
        }
        bytes.append(buffer, static_cast<std::size_t>(n));
    }
}

// Links followed before a chain counts as a loop, as the kernel's own limit.
constexpr int kMaxLinks = 40;

// The first link of the chain that starts at `path` which another user owns in a folder that
// all users write to and that has the sticky bit (as /tmp); none when there is no such link.
std::optional<std::string> linkOfAnotherUserInSharedFolder(const std::string& path) {
    // Looks at one link at a time with lstat, where stat would jump to the end of the chain. A
    // relative link counts from its own folder, so /tmp/a pointing to b goes on at /tmp/b. A loop
    // uses up the hops and gives none, which leaves the refusal to the open in followLink.
    std::filesystem::path at = path;
    for (int hops = 0; hops < kMaxLinks; ++hops) {
        struct stat link {};
        if (::lstat(at.c_str(), &link) != 0 || !S_ISLNK(link.st_mode)) return std::nullopt;
        const std::filesystem::path folder = at.parent_path().empty() ? "." : at.parent_path();
        struct stat dir {};
        if (::stat(folder.c_str(), &dir) == 0 && (dir.st_mode & S_ISVTX) != 0 &&
            (dir.st_mode & S_IWOTH) != 0 && link.st_uid != ::geteuid())
            return at.string();
        std::error_code ec;
        const std::filesystem::path to = std::filesystem::read_symlink(at, ec);
        if (ec) return std::nullopt;
        at = to.is_absolute() ? to : folder / to;
    }
    return std::nullopt;
}

// Whether the chain of links that starts at `path` passes through /dev or /proc, where a link
// names an open file or a device (/dev/stdout, /proc/self/fd/1).
bool linksIntoDevices(const std::string& path) {
    // Each name is made absolute and its dots resolved before the prefix test, so ../dev/null is
    // recognised from /tmp as well. The test comes before the link is followed: /dev/stdout has to
    // be caught by its own name, not by where it leads.
    std::filesystem::path at = path;
    for (int hops = 0; hops < kMaxLinks; ++hops) {
        std::error_code ec;
        const std::string name = std::filesystem::absolute(at, ec).lexically_normal().string();
        if (name.rfind("/proc/", 0) == 0 || name.rfind("/dev/", 0) == 0) return true;
        if (!std::filesystem::is_symlink(at, ec)) return false;
        const std::filesystem::path to = std::filesystem::read_symlink(at, ec);
        if (ec) return false;
        at = to.is_absolute() ? to : (at.parent_path().empty() ? "." : at.parent_path()) / to;
    }
    return false;
}

}  // namespace

// Compares device and inode after following links, so two hard links or a link and its file count
// as the same. A path that cannot be looked up equals nothing, not even itself.
bool sameFile(const std::string& a, const std::string& b) {
    struct stat sa {};
    struct stat sb {};
    if (::stat(a.c_str(), &sa) != 0 || ::stat(b.c_str(), &sb) != 0) return false;
    return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

OutputFile::OutputFile(std::string target) : target_(std::move(target)) {}

OutputFile::~OutputFile() {
    removeTemporary();
}

// Can be called again without harm: the slot of -1 marks that there is nothing to remove, and the
// empty name makes a later commit() refuse.
void OutputFile::removeTemporary() {
    if (temporarySlot_ >= 0) removeTemporaryFile(temporarySlot_);
    temporarySlot_ = -1;
    temporary_.clear();
}

// Either sets inPlace_ or points destination_ at the file behind the link, so that the rename in
// commit() replaces that file and the link stays. The ownership check comes first, before anything
// is opened through the link.
bool OutputFile::followLink(std::string& error) {
    if (std::optional<std::string> planted = linkOfAnotherUserInSharedFolder(target_)) {
        error = "Cannot write " + target_ + ": the link " + *planted +
                " belongs to another user in a folder shared by all users; it is not followed";
        return false;
    }
    if (linksIntoDevices(target_)) {
        inPlace_ = true;
        return true;
    }
    // The kernel follows the link, with its own protections; what it opened tells where the
    // file lies.
    const int fd = ::open(target_.c_str(), O_PATH | O_CLOEXEC);
    // O_PATH only locates the file: it neither reads nor truncates it, and needs no right to read
    // it.
    if (fd < 0) {
        const int saved = errno;
        if (saved == ENOENT) {
            std::error_code ec;
            const std::filesystem::path to = std::filesystem::read_symlink(target_, ec);
            error = "Cannot write " + target_ + ": it is a link to " + to.string() +
                    ", which names no file";
        } else {
            error = "Cannot write " + target_ + ": " + reason(saved);
        }
        return false;
    }
    struct stat st {};
    std::error_code ec;
    // The kernel shows the path of an open file as a link under /proc/self/fd.
    const std::filesystem::path opened =
        std::filesystem::read_symlink("/proc/self/fd/" + std::to_string(fd), ec);
    const bool known = ::fstat(fd, &st) == 0;
    const int saved = errno;
    ::close(fd);
    if (!known || ec) {
        error = "Cannot write " + target_ + ": " + reason(known ? ec.value() : saved);
        return false;
    }
    if (S_ISDIR(st.st_mode)) {
        error = "Cannot write " + target_ + ": it is a folder";
        return false;
    }
    if (!S_ISREG(st.st_mode)) {
        inPlace_ = true;
        return true;
    }
    destination_ = opened.string();
    throughLink_ = true;
    // Remembered so that commit() can tell whether the same file still lies at that path.
    linkedDevice_ = st.st_dev;
    linkedInode_ = st.st_ino;
    return true;
}

bool OutputFile::open(std::string& error) {
    standardOutput_ = target_ == "-";
    destination_ = target_;
    struct stat st {};
    // lstat sees the link itself; the stat in the other branch would look through it. A target
    // that does not exist passes both branches and becomes a new file.
    if (!standardOutput_ && ::lstat(target_.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
        if (!followLink(error)) return false;
    } else if (!standardOutput_ && ::stat(target_.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
        if (S_ISDIR(st.st_mode)) {
            error = "Cannot write " + target_ + ": it is a folder";
            return false;
        }
        inPlace_ = true;
    }
    inPlace_ = inPlace_ || standardOutput_;
    // The temporary file lies beside the destination because rename() works only within one file
    // system. An output written in place needs no rename, and a folder such as /dev is no place
    // for the file, so it goes to the temporary folder.
    std::filesystem::path folder = std::filesystem::path(destination_).parent_path();
    if (inPlace_) {
        const char* tmp = std::getenv("TMPDIR");
        folder = tmp != nullptr && *tmp != '\0' ? tmp : "/tmp";
    }
    if (folder.empty()) folder = ".";
    // For web/a.htm this gives web/.a.htm.XXXXXX, hidden by its leading dot.
    std::string pattern =
        (folder / ("." +
                   (standardOutput_ ? std::string("stdout")
                                    : std::filesystem::path(destination_).filename().string()) +
                   ".XXXXXX"))
            .string();
    const int slot = createTemporaryFile(pattern.data());
    if (slot < 0) {
        error = "Cannot write " + target_ + ": " + reason(errno);
        return false;
    }
    temporarySlot_ = slot;
    temporary_ = pattern;
    return true;
}

bool OutputFile::commit(std::string& error) {
    if (temporary_.empty()) {
        error = "Cannot write " + target_ + ": nothing was written";
        return false;
    }
    // The temporary file is read whole before the target is touched, so a failed read leaves the
    // target as it was. The file itself stays until the destructor removes it.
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
    if (::stat(destination_.c_str(), &st) == 0) {
        mode = st.st_mode & 07777;
    } else {
        // The mask can only be read by setting it, so it is set to 0 and put back at once. A mask
        // of 022 turns 0666 into 0644.
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode &= ~mask;
    }
    // When the file has gone, st keeps its zeros and does not match either.
    if (throughLink_ && (st.st_dev != linkedDevice_ || st.st_ino != linkedInode_)) {
        error = "Cannot write " + target_ +
                ": the file its link names changed while the output "
                "was written";
        return false;
    }
    ::chmod(temporary_.c_str(), mode);
    // A file system that fills up may say so only when the data reaches the disk.
    const int fd = ::open(temporary_.c_str(), O_RDONLY | O_CLOEXEC);
    // EINVAL means that the file cannot be synced at all, which is no failed write. The sync comes
    // before the rename, so the new name does not stand for data that never reached the disk.
    if (fd < 0 || (::fsync(fd) != 0 && errno != EINVAL)) {
        error = "Cannot write " + target_ + ": " + reason(errno);
        if (fd >= 0) ::close(fd);
        return false;
    }
    ::close(fd);
    if (::rename(temporary_.c_str(), destination_.c_str()) != 0) {
        error = "Cannot write " + target_ + ": " + reason(errno);
        return false;
    }
    // The temporary name no longer exists after the rename, so it is taken off the list and the
    // destructor finds nothing to remove. When the rename fails, the slot is kept and the file is
    // still cleaned up.
    forgetTemporaryFile(temporarySlot_);
    temporarySlot_ = -1;
    temporary_.clear();
    return true;
}

// Opening empties an existing file at once, so a failure after that leaves it cut short; commit()
// comes here only for targets it cannot replace by a rename.
bool writeWholeFile(const std::string& path, std::string_view bytes, std::string& error) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) {
        error = "Cannot write " + path + ": " + reason(errno);
        return false;
    }
    bool ok = writeAll(fd, bytes);
    int saved = errno;
    // A file system that fills up may say so only when the data reaches the disk.
    if (ok && ::fsync(fd) != 0 && errno != EINVAL && errno != EROFS) {
        ok = false;
        saved = errno;
    }
    // close() can report a write that failed late. Its error counts only when nothing failed
    // before, so that the message gives the first reason.
    if (::close(fd) != 0 && ok) {
        ok = false;
        saved = errno;
    }
    if (!ok) error = "Cannot write " + path + ": " + reason(saved);
    return ok;
}

}  // namespace tavilkora
