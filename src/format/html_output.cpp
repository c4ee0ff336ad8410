#include "format/html_output.h"

#include <optional>

#include "base/whole_file.h"

namespace tavilkora {
namespace {

// The file is written whole beside the old one and takes its place at the close, so that a
// failed or interrupted run never leaves a page half written where the old one was.
class FileHtmlOutput : public HtmlOutput {
  public:
    explicit FileHtmlOutput(bool inPlace) : inPlace_(inPlace) {}

    bool open(const std::string& path, std::string& error) override {
        file_.emplace(
            path, false,
            inPlace_ ? WholeFileWriter::Placement::InPlace : WholeFileWriter::Placement::Replace);
        if (!file_->open(error)) {
            file_.reset();
            return false;
        }
        return true;
    }

    // Runs write a token at a time: the bytes are gathered and written in large blocks.
    void write(std::string_view bytes) override {
        if (!file_ || bytes.empty()) return;
        if (pending_.capacity() < kBlock) pending_.reserve(kBlock);
        pending_ += bytes;
        if (pending_.size() >= kBlock) writePending();
    }

    bool close(std::string& error) override {
        if (!file_) return true;
        writePending();
        const bool committed = file_->commit(error);
        file_.reset();
        return committed;
    }

  private:
    static constexpr std::size_t kBlock = 1 << 20;

    void writePending() {
        file_->write(pending_);
        pending_.clear();
    }

    bool inPlace_ = false;
    std::string pending_;
    std::optional<WholeFileWriter> file_;  // dropped without a close, the old file stays
};

}  // namespace

std::unique_ptr<HtmlOutput> makeFileHtmlOutput(bool inPlace) {
    return std::make_unique<FileHtmlOutput>(inPlace);
}

}  // namespace tavilkora
