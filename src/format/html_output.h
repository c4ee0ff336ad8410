#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace tavilkora {

// Where an HTML run writes its bytes. The file implementation is the one the programs use;
// tests and the fuzzer write to memory.
class HtmlOutput {
  public:
    virtual ~HtmlOutput() = default;

    // Creates the file at `path` or empties it. False, with `error` naming the file and the
    // reason, when it cannot be opened for writing.
    virtual bool open(const std::string& path, std::string& error) = 0;

    // Appends bytes exactly as given (line ends included).
    virtual void write(std::string_view bytes) = 0;

    // Closes the file. False, with `error` naming the file and the reason, when any write or the
    // close failed. Safe to call when open() failed or after a close.
    virtual bool close(std::string& error) = 0;
};

// The HTML output of the programs: a file on disk, written as bytes.
std::unique_ptr<HtmlOutput> makeFileHtmlOutput();

}  // namespace tavilkora
