#pragma once

#include <string_view>

namespace tavilkora {

// Windows-1252, the 8-bit set of documents, help pages and the engine's input: the Unicode
// character of each byte. The five codes the set leaves undefined map to U+0080-U+009F, as in
// ISO-8859-1, so that every byte survives a load and a save unchanged.
char16_t cp1252ToUnicode(unsigned char byte);

// The byte of Unicode character `c` in Windows-1252, or -1 when the set has none.
int unicodeToCp1252(char32_t c);

// The Indic script whose Unicode block holds `c` ("Gujarati", "Devanagari", ...), or an empty
// view for any other character.
std::string_view indicScriptOf(char32_t c);

}  // namespace tavilkora
