#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/unwritten.h"

namespace tavilkora {

// Input text as the engine reads it, and what could not be kept of it.
struct DecodedInput {
    std::string text;  // one byte per character (Windows-1252), line ends as CR LF
    std::vector<UnwrittenCharacter> unwritten;
};

// Reads a text file's bytes for a run. Bytes that are valid UTF-8 and hold at least one
// multi-byte character are read as UTF-8: each character Windows-1252 holds becomes its byte (a
// Latin "é" stays "é"), letters of Indic scripts and other characters are left out and reported
// with their line and column. A joiner in romanised text is read as the key that asks for it: a
// ZWJ between two consonants as {} (they stay apart, r{}ya the eyelash ra), a ZWNJ after a
// consonant as _ (its virama shown); elsewhere, and between ## marks, it is reported as
// any other character outside the set. Any other bytes are taken one byte per character, as
// documents are. Line ends (CR LF, a lone CR, a lone LF) all become CR LF, so that every line of a
// file written on any system is a line of the run.
DecodedInput decodeInputText(std::string_view bytes);

// UTF-8 text with each joiner that stands for a key read as that key, as decodeInputText reads
// it; every other character, and a joiner that stands for none, stays as it is. The editor reads
// romanised text it opens or is given so.
std::string readJoinersAsKeys(std::string_view utf8);

// What decodeInputText(bytes) gives, made in the bytes' own memory, so that a large text is
// not held twice.
DecodedInput decodeInputTextInPlace(std::string bytes);

}  // namespace tavilkora
