#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace tavilkora::lint {

// What a table author is told about. Every kind is a problem: the linter fails on any of them.
enum class ProblemKind {
    kLoad,           // the file cannot be read
    kLoader,         // the loader's own warning about malformed content
    kStructure,      // lines the loader consumes unread, repeated or misplaced sections
    kGroupStep,      // a group step that does not lead the search to the next group
    kSplitGroup,     // records whose first letter already has a group earlier in the table
    kShadowed,       // a key that an earlier key of its group always matches first
    kDuplicate,      // a key written twice in one table
    kUnreachable,    // a key or letter the scanner can never hand to its table
    kNoUnit,         // typed letters that no unit starts, or vowel text that splits wrongly
    kUnwrittenCode,  // a glyph of the font that no record writes
    kMissingGlyph,   // a record that writes a code the font has no glyph for
};

// Short, stable name of a kind, as printed ("shadowed", "group-step", ...).
const char* kindName(ProblemKind kind);

struct Problem {
    ProblemKind kind;
    int line = 0;  // 1-based line of the file, 0 when the problem belongs to the whole file
    std::string message;
};

// The codes a display font has glyphs for, with the text each one stands for (for messages).
struct FontCodes {
    std::array<bool, 256> present{};
    std::array<std::string, 256> text{};
};

// Reads the codes of a font from its manifest: one glyph a line, the code first (decimal or 0x
// hex), then a tab or a blank and what the glyph is. When a tab-separated header line starting
// "code" names columns "name" and "text", those describe the glyph. Other lines are skipped.
// Returns false and sets `error` when the file cannot be read or names no code at all.
bool readFontCodes(const std::filesystem::path& path, FontCodes& codes, std::string& error);

// Lints a script table given as the file's bytes. With `font` the codes are checked against it.
std::vector<Problem> lintTableText(std::string_view content, const FontCodes* font = nullptr);

// The same for a file; an unreadable file gives one kLoad problem.
std::vector<Problem> lintTableFile(const std::filesystem::path& path,
                                   const FontCodes* font = nullptr);

}  // namespace tavilkora::lint
