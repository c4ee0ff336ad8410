#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "document/input_text.h"
#include "document/text_file.h"

namespace tavilkora {

class TextTally;

// Reads the whole file at `path` into `bytes`; false, with `error` naming the file and the
// reason, when it cannot be read. With a `tally`, what is read is counted into it, and the
// reading stops at the first NUL byte: such a file is no text, however long it goes on. Nothing
// larger than this computer's memory is read.
bool readWholeFile(const std::string& path, std::string& bytes, std::string& error,
                   TextTally* tally = nullptr);

// What decodeInputText(bytes) gives, in the bytes' own memory when they are ASCII (the usual
// romanised text), so that a large input is not held twice.
DecodedInput decodeInputBytes(std::string bytes);

// Whether decodeInputText gives `bytes` back as they are and reports nothing: ASCII with every
// line ended by CR LF, as the editor writes its documents.
bool decodesToItself(std::string_view bytes);

// The file at `path` as the editor reads a text file, its characters in UTF-8 (decodeTextFile).
// False, with `error`, when it cannot be read or is a device; a file that is no text or is
// damaged gives its decoding with `error` set there instead.
bool readTextFile(const std::string& path, DecodedTextFile& file, std::string& error);

// One input of the converter, as a run reads it. A regular file that decodes to itself is mapped
// into memory and read where it lies, neither copied nor first cleared by the system, and its
// memory is given back as the run reads on; any other file is read and decoded.
//
// A mapped file that another program cuts short while it is read would end this program (a
// read past the file's new end is a bus error): the pages it lost read as zeros instead, and
// changedWhileRead() says so, so that the conversion can be refused. That guard is over the file
// mapped last: the converter reads one input at a time.
class InputFile {
  public:
    InputFile() = default;
    InputFile(const InputFile&) = delete;
    InputFile& operator=(const InputFile&) = delete;
    ~InputFile();

    // Reads the file at `path` as the editor reads a text file (decodeTextFile): UTF-16 or
    // UTF-8 with a byte order mark, UTF-8, or the 8-bit set. False, with `error`, when it cannot
    // be read, is binary data, or is damaged UTF-8 or UTF-16 (textError() then says where). A
    // device is refused unread: it may never end.
    bool open(const std::string& path, std::string& error);

    // The decoded text: valid while this lives.
    std::string_view text() const {
        return mapped_ ? mappedText_ : std::string_view(decoded_.text);
    }

    // The characters decoding left out.
    const std::vector<UnwrittenCharacter>& unwritten() const { return decoded_.unwritten; }

    // Why the file is not text that can be read, and where; none once it is read.
    const std::optional<TextFileError>& textError() const { return textError_; }

    // Whether the mapped file lost bytes while it was read.
    bool changedWhileRead() const;

    // Whether the text holds `needle`: for a mapped file, looked for without holding the whole
    // file in memory at once.
    bool contains(std::string_view needle);

    // The run has read the first `bytesRead` bytes of the text: a mapped file's memory before
    // them is given back, but for the last megabyte. What is read there again comes back from
    // the file, so this only ever saves memory.
    void passed(std::size_t bytesRead);

  private:
    bool map(int fd, std::size_t size, TextTally& tally);
    void giveBack(std::size_t upTo);  // the memory of the text's first `upTo` bytes

    static constexpr std::size_t kKeptBytes = std::size_t{1} << 20;
    static constexpr std::size_t kGiveBackStep = std::size_t{4} << 20;

    bool mapped_ = false;
    std::string_view mappedText_;
    std::size_t givenBack_ = 0;  // bytes from the start whose memory was given back
    DecodedInput decoded_;
    std::optional<TextFileError> textError_;
};

}  // namespace tavilkora
