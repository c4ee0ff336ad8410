/*
 * Tests a path by really opening it; the QFile's destructor closes it again on return.
 */
#include "base/qt/file_checks.h"

#include <QFile>

namespace tavilkora {

bool fileExists(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly);
}

}  // namespace tavilkora
