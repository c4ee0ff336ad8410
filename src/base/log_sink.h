#pragma once

#include <string_view>

namespace tavilkora {

// Where the startup log's lines go. Mode 1 starts the log anew with `text` as its only line;
// any other mode appends `text` as one line.
class LogSink {
  public:
    virtual ~LogSink() = default;
    virtual void writeLog(int mode, std::string_view text) = 0;
};

}  // namespace tavilkora
