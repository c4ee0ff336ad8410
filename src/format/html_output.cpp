/*
 * Gathers a run's bytes in memory and writes them to a file on disk in large blocks. The first
 * failed write is remembered instead of being reported at once; bytes that come after it are
 * dropped, and close() returns the error.
 */
#include "format/html_output.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace tavilkora {
namespace {

std::string describe(const std::string& path, int error) {
    return "Cannot write " + path + ": " + std::strerror(error);
}

class FileHtmlOutput : public HtmlOutput {
  public:
    ~FileHtmlOutput() override {
        // A file that close() did not reach is still written out and closed here, but an error has
        // nowhere to go.
        if (file_ == nullptr) return;
        writePending();
        std::fclose(file_);
    }

    bool open(const std::string& path, std::string& error) override {
        path_ = path;
        failure_ = 0;
        errno = 0;
        file_ = std::fopen(path.c_str(), "wb");
        if (file_ == nullptr) {
            // Standard C does not require fopen to set errno, so EIO stands in when it is still 0.
            error = describe(path, errno != 0 ? errno : EIO);
            return false;
        }
        return true;
    }

    // Runs write a token at a time: the bytes are gathered and written in large blocks.
    void write(std::string_view bytes) override {
        if (file_ == nullptr || failure_ != 0 || bytes.empty()) return;
        if (pending_.capacity() < kBlock) pending_.reserve(kBlock);
        pending_ += bytes;
        if (pending_.size() >= kBlock) writePending();
    }

    bool close(std::string& error) override {
        if (file_ == nullptr) return true;
        writePending();
        errno = 0;
        const bool flushed = std::fflush(file_) == 0;
        // Saved before fclose, which can overwrite errno and runs even when the flush failed.
        const int flushError = errno;
        const bool closed = std::fclose(file_) == 0;
        const int closeError = errno;
        file_ = nullptr;
        // The earliest failure is kept: a write error outranks the flush, and the flush outranks
        // the close.
        if (failure_ == 0 && !flushed) failure_ = flushError != 0 ? flushError : EIO;
        if (failure_ == 0 && !closed) failure_ = closeError != 0 ? closeError : EIO;
        if (failure_ != 0) {
            error = describe(path_, failure_);
            return false;
        }
        return true;
    }

  private:
    static constexpr std::size_t kBlock = 1 << 20;

    void writePending() {
        if (failure_ == 0 && !pending_.empty()) {
            errno = 0;
            if (std::fwrite(pending_.data(), 1, pending_.size(), file_) != pending_.size())
                failure_ = errno != 0 ? errno : EIO;
        }
        // Emptied after a failure too, so the unwritten bytes are not tried again.
        pending_.clear();
    }

    std::string pending_;
    std::FILE* file_ = nullptr;
    std::string path_;
    int failure_ = 0;
};

}  // namespace

std::unique_ptr<HtmlOutput> makeFileHtmlOutput() {
    return std::make_unique<FileHtmlOutput>();
}

}  // namespace tavilkora
