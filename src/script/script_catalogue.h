#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tavilkora {

// The script a table writes, as its description names it.
enum class Script { English = 1, Hindi, Gujarati, Marathi, Bengali };

// One entry of the script list: a script table file and the first line it starts with.
struct ScriptInfo {
    std::string fileName;  // the table file's name, without folder
    std::string font;  // display font: the first line before its first ":", trailing blanks removed
    std::string description;  // the rest after that ":", trailing blanks removed; "Guj..." etc.
    std::string firstLine;    // the whole line, trailing blanks removed, as the selector shows it
};

// The entry that a table file's first line describes: the font before the first ":" and the
// description after it, trailing blanks removed, and the line itself. Empty when the line has no
// ":".
std::optional<ScriptInfo> scriptInfoFromLine(std::string_view firstLine, std::string fileName);

// The script that a description's first three characters name ("Eng", "Hin", "Guj", "Mar",
// "Ben", exact case); none for any other description.
std::optional<Script> scriptForDescription(std::string_view description);

// The language word a description starts with, its leading ASCII letters ("Gujarati" of
// "Gujarati (ITRANS)"): the script word that documents carry in their settings line.
std::string languageWordOf(std::string_view description);

// The first entry whose language word is `word`, ignoring ASCII case; none when no entry has it.
std::optional<std::size_t> findScriptByLanguage(const std::vector<ScriptInfo>& scripts,
                                                std::string_view word);

// The Unicode script ("Gujarati", "Devanagari", "Bengali") that a table of `entry` writes, as
// indicScriptOf names it; empty for a table of no Indic script.
std::string_view unicodeScriptOf(const ScriptInfo& entry);

// The first line of a file, up to its first CR or LF; empty when the file cannot be read.
std::string readFirstLine(const std::filesystem::path& path);

// The script list holds at most this many entries.
inline constexpr std::size_t kScriptListCapacity = 11;

// The script list of `folder`, the same for the editor and the converter: the regular files
// whose name ends in ".fi" in any letter case (hidden files, whose name begins with ".", left
// out), in name order ignoring ASCII case with byte order breaking ties, skipping those whose
// first line has no ":" or whose font `installed` rejects; at most kScriptListCapacity entries.
// Empty when the folder cannot be read.
std::vector<ScriptInfo> listScripts(const std::filesystem::path& folder,
                                    const std::function<bool(const std::string& font)>& installed);

// The font of the first English entry (its description begins "Eng"): the font for text that
// passes unconverted. None when the list has no English table.
std::optional<std::string> latinFontOf(const std::vector<ScriptInfo>& scripts);

// The entry selected at startup: the first whose font begins with "Gopika", else the first (0,
// also for an empty list).
std::size_t defaultScriptIndex(const std::vector<ScriptInfo>& scripts);

}  // namespace tavilkora
