#pragma once
// A font's codes by glyph name, read from the mapping file the decoder reads too, so that the
// decoder's tests can spell codes by the glyphs' names.
#include <fstream>
#include <map>
#include <sstream>
#include <string>

namespace tavilkora::testing_glyphs {

inline std::map<std::string, char> codesByName(const std::string& mapPath) {
    std::map<std::string, char> codes;
    std::ifstream in(mapPath);
    std::string line;
    bool header = false;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        if (!header) {
            header = true;
            continue;
        }
        std::istringstream cells(line);
        int code = 0;
        std::string name;
        cells >> code;
        cells.ignore(1);
        std::getline(cells, name, '\t');
        codes[name] = static_cast<char>(code);
    }
    return codes;
}

}  // namespace tavilkora::testing_glyphs
