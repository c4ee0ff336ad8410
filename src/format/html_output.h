#pragma once

#include <cstring>
#include <memory>
#include <string>
#include <string_view>

namespace tavilkora {

// Where an HTML run writes its bytes. The file implementation is the one the programs use;
// tests and the fuzzer write to memory.
class HtmlOutput {
  public:
    virtual ~HtmlOutput() = default;

    // Starts the file at `path`. False, with `error` naming the file and the reason, when it
    // cannot be opened for writing.
    virtual bool open(const std::string& path, std::string& error) = 0;

    // Appends bytes exactly as given (line ends included).
    virtual void write(std::string_view bytes) = 0;

    // Closes the file; what was written is the file from now on. False, with `error` naming the
    // file and the reason, when any write or the close failed. Safe to call when open() failed
    // or after a close.
    virtual bool close(std::string& error) = 0;
};

// The HTML output of the programs: a file on disk, written as bytes. It takes the old file's
// place only at the close, whole: until then, and after any failure, the old file stays.
// `inPlace`: the bytes go straight into `path`, a temporary file that the caller renames into
// place itself once the run is complete.
std::unique_ptr<HtmlOutput> makeFileHtmlOutput(bool inPlace = false);

// Bytes for an HtmlOutput gathered in memory and handed on in blocks: a run writes a token at a
// time, and a copy costs less than a call per token.
class OutputBuffer {
  public:
    explicit OutputBuffer(HtmlOutput& out) : out_(out), bytes_(std::make_unique<char[]>(kBlock)) {}

    void write(std::string_view bytes) {
        if (bytes.size() > kBlock - used_) {
            flush();
            if (bytes.size() > kBlock) {
                out_.write(bytes);
                return;
            }
        }
        std::memcpy(bytes_.get() + used_, bytes.data(), bytes.size());
        used_ += bytes.size();
    }

    // Hands on what was gathered.
    void flush() {
        if (used_ > 0) out_.write(std::string_view(bytes_.get(), used_));
        used_ = 0;
    }

  private:
    static constexpr std::size_t kBlock = 64 * 1024;

    HtmlOutput& out_;
    std::unique_ptr<char[]> bytes_;
    std::size_t used_ = 0;
};

}  // namespace tavilkora
