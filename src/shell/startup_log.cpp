#include "shell/startup_log.h"

#include <QFile>

namespace tavilkora {

void StartupLog::clear() {
    QFile f(path_);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.close();
}

void StartupLog::writeLog(int mode, std::string_view text) {
    QFile f(path_);
    const QIODevice::OpenMode how = mode == 1 ? (QIODevice::WriteOnly | QIODevice::Truncate)
                                              : (QIODevice::WriteOnly | QIODevice::Append);
    // The log is a record only: a folder without write access does not stop the program.
    if (!f.open(how)) return;
    f.write(text.data(), static_cast<qint64>(text.size()));
    f.write("\r\n", 2);
}

}  // namespace tavilkora
