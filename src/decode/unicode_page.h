#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "script/script_catalogue.h"

namespace tavilkora {

// How Unicode text of a script is labelled where it leaves the program: the language tag of a
// web page or clipboard fragment, and the CSS font list that draws it (Unicode fonts a reader is
// likely to have, then a generic family).
struct UnicodeLanguage {
    std::string tag;           // "gu", "hi", "mr", "bn", "en"
    std::string fontFamilies;  // a CSS font-family value
};

// The labels of `script`; a Latin table (or none) is English in its own font `fontName`.
UnicodeLanguage unicodeLanguageOf(std::optional<Script> script, std::string_view fontName);

// `text` with &, <, > and " written as HTML entities.
std::string escapeHtml(std::string_view text);

}  // namespace tavilkora
