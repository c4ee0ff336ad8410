#pragma once

#include <QString>

namespace tavilkora {

// True when the file at `path` can be opened for reading (then closed at once); false for a
// missing file, a missing folder, a folder, or no access.
bool fileExists(const QString& path);

}  // namespace tavilkora
