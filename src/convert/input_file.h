#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "document/input_text.h"

namespace tavilkora {

// Reads the whole file at `path` into `bytes`; false, with `error` naming the file and the
// reason, when it cannot be read.
bool readWholeFile(const std::string& path, std::string& bytes, std::string& error);

// What decodeInputText(bytes) gives, in the bytes' own memory when they are ASCII (the usual
// romanised text), so that a large input is not held twice.
DecodedInput decodeInputBytes(std::string bytes);

// Whether decodeInputText gives `bytes` back as they are and reports nothing: ASCII with every
// line ended by CR LF, as the editor writes its documents.
bool decodesToItself(std::string_view bytes);

// One input of the converter, as a run reads it. A regular file that decodes to itself is mapped
// into memory and read where it lies, neither copied nor first cleared by the system; any other
// file is read and decoded.
//
// A mapped file that another program cuts short while it is read would end this program (a
// read past the file's new end is a bus error): the pages it lost read as zeros instead, and
// changedWhileRead() says so, so that the conversion can be refused. One file is mapped at a time.
class InputFile {
  public:
    InputFile() = default;
    InputFile(const InputFile&) = delete;
    InputFile& operator=(const InputFile&) = delete;
    ~InputFile();

    // Reads the file at `path`; false, with `error`, when it cannot be read.
    bool open(const std::string& path, std::string& error);

    // The decoded text: valid while this lives.
    std::string_view text() const {
        return mapped_ ? mappedText_ : std::string_view(decoded_.text);
    }

    // The characters decoding left out.
    const std::vector<UnwrittenCharacter>& unwritten() const { return decoded_.unwritten; }

    // Whether the mapped file lost bytes while it was read.
    bool changedWhileRead() const;

  private:
    bool map(int fd, std::size_t size);

    bool mapped_ = false;
    std::string_view mappedText_;
    DecodedInput decoded_;
};

}  // namespace tavilkora
