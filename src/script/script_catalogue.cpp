/*
 * Builds the list of script tables from a folder and answers lookups on that list. listScripts
 * gathers the matching file names, sorts them, then reads the first line of each file in turn and
 * splits it at the colon into font and description. The other lookups work on those two texts
 * alone and open no file. Nothing is cached between calls, so an index that a lookup returns holds
 * only for the vector it was given.
 */
#include "script/script_catalogue.h"

#include <algorithm>
#include <fstream>

namespace tavilkora {

namespace {

// Only spaces are cut: a trailing tab stays, and a text of nothing but spaces becomes empty.
std::string trimRight(std::string_view s) {
    const std::size_t last = s.find_last_not_of(' ');
    return std::string(last == std::string_view::npos ? std::string_view{} : s.substr(0, last + 1));
}

char asciiLower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool isTableName(const std::string& name) {
    // The length test leaves at least one character before the extension and keeps the subtraction
    // below from wrapping.
    if (name.size() <= 3 || name.front() == '.') return false;
    const std::string_view ext = std::string_view(name).substr(name.size() - 3);
    return ext[0] == '.' && asciiLower(ext[1]) == 'f' && asciiLower(ext[2]) == 'i';
}

// Name order ignoring ASCII case, then byte order, so that the order is the same on every file
// system and "a.fi" and "A.fi" still have one.
bool comesBefore(const std::string& a, const std::string& b) {
    // The comparison stops at the end of the shorter name, so either iterator may be at its end
    // afterwards.
    const auto [ia, ib] = std::mismatch(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return asciiLower(x) == asciiLower(y);
    });
    if (ia != a.end() && ib != b.end()) {
        // Compared as unsigned, bytes above 0x7F sort after ASCII whether or not plain char is
        // signed.
        return static_cast<unsigned char>(asciiLower(*ia)) <
               static_cast<unsigned char>(asciiLower(*ib));
    }
    // Here one name begins with the other, case aside, so the shorter goes first; at equal length
    // only case differs, and "A.fi" precedes "a.fi".
    if (a.size() != b.size()) return a.size() < b.size();
    return a < b;
}

}  // namespace

std::optional<ScriptInfo> scriptInfoFromLine(std::string_view firstLine, std::string fileName) {
    const std::size_t colon = firstLine.find(':');
    if (colon == std::string_view::npos) return std::nullopt;
    // Later colons stay in the description, and so do leading blanks: "F: Guj" gives " Guj", which
    // scriptForDescription does not recognise.
    return ScriptInfo{std::move(fileName), trimRight(firstLine.substr(0, colon)),
                      trimRight(firstLine.substr(colon + 1)), trimRight(firstLine)};
}

std::optional<Script> scriptForDescription(std::string_view description) {
    const std::string_view prefix = description.substr(0, 3);
    if (prefix == "Guj") return Script::Gujarati;
    if (prefix == "Eng") return Script::English;
    if (prefix == "Ben") return Script::Bengali;
    if (prefix == "Hin") return Script::Hindi;
    if (prefix == "Mar") return Script::Marathi;
    return std::nullopt;
}

std::string_view unicodeScriptOf(const ScriptInfo& entry) {
    // An unrecognised description is treated as English here, so both end in the empty result.
    switch (scriptForDescription(entry.description).value_or(Script::English)) {
        case Script::Gujarati:
            return "Gujarati";
        case Script::Hindi:
        case Script::Marathi:
            return "Devanagari";
        case Script::Bengali:
            return "Bengali";
        case Script::English:
            break;
    }
    return {};
}

std::string languageWordOf(std::string_view description) {
    std::size_t n = 0;
    while (n < description.size() && ((description[n] >= 'A' && description[n] <= 'Z') ||
                                      (description[n] >= 'a' && description[n] <= 'z')))
        ++n;
    return std::string(description.substr(0, n));
}

std::optional<std::size_t> findScriptByLanguage(const std::vector<ScriptInfo>& scripts,
                                                std::string_view word) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
    const auto sameWord = [&](std::string_view a, std::string_view b) {
        // An empty word matches nothing, not even a description that starts with no letter.
        if (a.size() != b.size() || a.empty()) return false;
        for (std::size_t k = 0; k < a.size(); ++k)
            if (lower(a[k]) != lower(b[k])) return false;
        return true;
    };
    for (std::size_t k = 0; k < scripts.size(); ++k)
        if (sameWord(languageWordOf(scripts[k].description), word)) return k;
    return std::nullopt;
}

std::string readFirstLine(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::string line;
    if (!in || !std::getline(in, line)) return {};
    // Binary mode keeps the CR of a CRLF line end, which would otherwise end up in the
    // description.
    const std::size_t end = line.find('\r');
    if (end != std::string::npos) line.resize(end);
    return line;
}

std::vector<ScriptInfo> listScripts(const std::filesystem::path& folder,
                                    const std::function<bool(const std::string& font)>& installed) {
    std::vector<std::string> names;
    std::error_code error;
    // With the error code, a folder that cannot be opened gives an end iterator, and the list
    // comes out empty.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        std::error_code typeError;
        if (!entry.is_regular_file(typeError)) continue;
        std::string name = entry.path().filename().string();
        if (isTableName(name)) names.push_back(std::move(name));
    }
    // Directory order is unspecified, so sorting must come before the capacity cut for the same
    // tables to be kept each time.
    std::sort(names.begin(), names.end(), comesBefore);

    std::vector<ScriptInfo> list;
    for (const std::string& name : names) {
        // Only accepted entries count towards the capacity; a rejected table takes no place.
        if (list.size() == kScriptListCapacity) break;
        std::optional<ScriptInfo> info = scriptInfoFromLine(readFirstLine(folder / name), name);
        if (info && installed(info->font)) list.push_back(std::move(*info));
    }
    return list;
}

std::size_t defaultScriptIndex(const std::vector<ScriptInfo>& scripts) {
    for (std::size_t i = 0; i < scripts.size(); ++i) {
        // A font shorter than six characters is compared whole and simply differs.
        if (scripts[i].font.compare(0, 6, "Gopika") == 0) return i;
    }
    return 0;
}

std::optional<std::string> latinFontOf(const std::vector<ScriptInfo>& scripts) {
    for (const ScriptInfo& s : scripts)
        if (scriptForDescription(s.description) == Script::English) return s.font;
    return std::nullopt;
}

}  // namespace tavilkora
