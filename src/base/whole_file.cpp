/*
 * Writes a file under a temporary name and renames it over the target once everything has
 * succeeded, or writes straight into the path for devices and in-place use. The calls run open,
 * write as often as needed, then commit; the destructor discards whatever was not committed. An
 * empty `temporary_` marks in-place writing, and `fd_` is -1 whenever nothing is open. Write
 * errors are held in `failure_` until commit reports them.
 */
#include "base/whole_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace tavilkora {

WholeFileWriter::WholeFileWriter(std::string path, bool privateFile, Placement placement)
    : path_(std::move(path)), privateFile_(privateFile), placement_(placement) {}

WholeFileWriter::~WholeFileWriter() {
    discard();
}

std::string WholeFileWriter::failure(int error) {
    lastError_ = error != 0 ? error : EIO;
    return "Cannot write " + path_ + ": " + std::strerror(lastError_);
}

bool WholeFileWriter::open(std::string& error) {
    // Drops an unfinished earlier attempt, so that one writer can be opened again.
    discard();
    failure_ = 0;
    lastError_ = 0;
    destination_ = path_;
    struct stat st {};
    // A private file's link is replaced itself, so it is looked at, not followed.
    const bool exists =
        (privateFile_ ? ::lstat(path_.c_str(), &st) : ::stat(path_.c_str(), &st)) == 0;
    if (exists && S_ISDIR(st.st_mode)) {
        error = failure(EISDIR);
        return false;
    }
    // A link shows up here only for a private file, as stat follows links; it is not special,
    // because the rename can replace it.
    const bool special = exists && !S_ISREG(st.st_mode) && !S_ISLNK(st.st_mode);
    if (placement_ == Placement::InPlace || special) {
        // `temporary_` stays empty on this path, so commit renames nothing and discard removes
        // nothing. The old content is gone as soon as this call succeeds.
        fd_ = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC,
                     privateFile_ ? 0600 : 0666);
        if (fd_ < 0) {
            error = failure(errno);
            return false;
        }
        return true;
    }
    struct stat link {};
    if (!privateFile_ && exists && ::lstat(path_.c_str(), &link) == 0 && S_ISLNK(link.st_mode)) {
        char resolved[PATH_MAX];
        if (::realpath(path_.c_str(), resolved) != nullptr) destination_ = resolved;
    }
    const std::size_t slash = destination_.rfind('/');
    const std::string folder =
        slash == std::string::npos ? std::string(".") : destination_.substr(0, slash + 1);
    const std::string name =
        slash == std::string::npos ? destination_ : destination_.substr(slash + 1);
    // The temporary file lies in the target's own folder because rename cannot cross file systems:
    // "docs/a.txt" gives "docs/.a.txt.XXXXXX", whose last six characters mkostemp fills in.
    std::string pattern =
        (slash == std::string::npos ? std::string() : folder) + "." + name + ".XXXXXX";
    const int fd = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (fd < 0) {
        error = failure(errno);
        return false;
    }
    fd_ = fd;
    temporary_ = std::move(pattern);
    mode_t mode = 0600;
    if (!privateFile_) {
        if (exists) {
            mode = st.st_mode & 07777;
        } else {
            // The mask can be read only by setting it, so the old value is put back at once. A
            // mask of 022 gives 0666 & ~022 = 0644.
            const mode_t mask = ::umask(0);
            ::umask(mask);
            mode = 0666 & ~mask;
        }
    }
    if (::fchmod(fd_, mode) != 0) {
        // The message is made before discard(), whose close and unlink may change errno.
        error = failure(errno);
        discard();
        return false;
    }
    return true;
}

void WholeFileWriter::write(std::string_view bytes) {
    // After a failure later bytes are dropped too, so that nothing is appended behind a gap.
    if (fd_ < 0 || failure_ != 0) return;
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd_, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            failure_ = errno != 0 ? errno : EIO;
            return;
        }
        // The system may take only part of the bytes; the loop goes on with the rest.
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
}

bool WholeFileWriter::commit(std::string& error) {
    // Also the answer to a second commit, since the first one closes the file.
    if (fd_ < 0) {
        error = failure(EBADF);
        return false;
    }
    int problem = failure_;
    // A file system that fills up may say so only when the data reaches the disk. A device
    // may not flush at all.
    if (problem == 0 && ::fsync(fd_) != 0 && errno != EINVAL && errno != EROFS) problem = errno;
    // `fd_` becomes -1 even when the close fails, so discard() cannot close the same number twice.
    if (::close(std::exchange(fd_, -1)) != 0 && problem == 0) problem = errno;
    if (problem == 0 && !temporary_.empty() &&
        ::rename(temporary_.c_str(), destination_.c_str()) != 0)
        problem = errno;
    if (problem != 0) {
        error = failure(problem);
        discard();
        return false;
    }
    // The temporary name no longer exists after the rename; forgetting it keeps the destructor
    // from unlinking it.
    temporary_.clear();
    return true;
}

void WholeFileWriter::discard() {
    if (fd_ >= 0) ::close(std::exchange(fd_, -1));
    if (!temporary_.empty()) ::unlink(temporary_.c_str());
    temporary_.clear();
}

bool replaceFileWith(const std::string& path, std::string_view bytes, std::string& error,
                     bool privateFile) {
    WholeFileWriter writer(path, privateFile);
    if (!writer.open(error)) return false;
    // The result needs no check here, because commit reports the first failed write.
    writer.write(bytes);
    return writer.commit(error);
}

}  // namespace tavilkora
