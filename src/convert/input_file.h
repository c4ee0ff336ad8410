#pragma once

#include <string>
#include <string_view>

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

}  // namespace tavilkora
