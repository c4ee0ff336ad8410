#pragma once

#include <QByteArray>
#include <QString>
#include <vector>

#include "base/unwritten.h"

namespace tavilkora {

// Document files and help pages hold one byte per character in Windows-1252.
QString fromCp1252(const QByteArray& bytes);

// Encodes `text` as Windows-1252. Characters the set cannot hold become "?" and, when `firstBad`
// is given, the index of the first of them is stored there (-1 when every character fits).
QByteArray toCp1252(const QString& text, qsizetype* firstBad = nullptr);

// The characters of `text` that Windows-1252 cannot hold, with where each first stands (lines
// end at CR LF, CR or LF): the letters of an Indic script as one entry, any other one each.
std::vector<UnwrittenCharacter> charactersOutsideCp1252(const QString& text);

}  // namespace tavilkora
