/*
 * Supplies what text needs when it leaves as HTML: a language tag with a CSS font list, and
 * escaping of special characters. The two functions share no state. The font list carries its own
 * double quotes, so inside a double-quoted attribute it has to pass through escapeHtml first.
 */
#include "decode/unicode_page.h"

namespace tavilkora {

UnicodeLanguage unicodeLanguageOf(std::optional<Script> script, std::string_view fontName) {
    // No script counts as English, the one case that uses fontName.
    switch (script.value_or(Script::English)) {
        case Script::Gujarati:
            return {"gu",
                    "\"Noto Sans Gujarati\", \"Noto Serif Gujarati\", \"Lohit Gujarati\", "
                    "sans-serif"};
        case Script::Hindi:
            return {"hi", "\"Noto Sans Devanagari\", \"Lohit Devanagari\", sans-serif"};
        case Script::Marathi:
            return {"mr", "\"Noto Sans Devanagari\", \"Lohit Marathi\", sans-serif"};
        case Script::Bengali:
            return {"bn", "\"Noto Sans Bengali\", \"Lohit Bengali\", sans-serif"};
        case Script::English:
            break;
    }
    std::string families;
    if (!fontName.empty()) {
        // A CSS string: quotes and backslashes in a font name would end it.
        families += '"';
        for (char c : fontName) {
            if (c == '"' || c == '\\') families += '\\';
            // Dropped rather than escaped, so that the name cannot form a tag inside a style
            // block.
            if (c == '<' || c == '>') continue;
            families += c;
        }
        families += "\", ";
    }
    families += "sans-serif";
    return {"en", families};
}

std::string escapeHtml(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
            // Escape a text once only: a second pass would turn &lt; into &amp;lt;.
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

}  // namespace tavilkora
