#pragma once

#include <QString>

#include "base/log_sink.h"

namespace tavilkora {

// The startup log "log.txt": one line per entry with CR LF, the file opened and closed for every
// call, so that the lines written before a crash are on disk.
class StartupLog : public LogSink {
  public:
    explicit StartupLog(QString path) : path_(std::move(path)) {}
    void clear();
    void writeLog(int mode, std::string_view text) override;
    // One line appended.
    void add(std::string_view text) { writeLog(0, text); }
    const QString& path() const { return path_; }

  private:
    QString path_;
};

}  // namespace tavilkora
