// tavilkora-convert: the window-less front end on the transliteration engine.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>

#include "script/script_tables.h"
#include "translit/transliterate.h"

namespace {

constexpr const char* kUsage =
    "Usage: tavilkora-convert --table FILE.fi [INPUT.txt]\n"
    "\n"
    "Transliterates every word of INPUT.txt (standard input when no file is given)\n"
    "through the script table FILE.fi and prints the glyph codes of each word on a\n"
    "line of its own, in decimal, separated by blanks.\n"
    "\n"
    "Options:\n"
    "  --table FILE.fi   the script table to convert with\n"
    "  --help            show this help and exit\n"
    "\n"
    "Exit status: 0 on success, 2 for a usage error or a file that cannot be read.\n";

class StderrMessages : public tavilkora::UserMessages {
public:
    void showMessage(std::string_view text) override { std::cerr << text << '\n'; }
};

int usageError(const std::string& message) {
    std::cerr << "tavilkora-convert: " << message << "\n"
              << "Try 'tavilkora-convert --help' for more information.\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::string tablePath;
    std::string inputPath;
    for (int a = 1; a < argc; ++a) {
        std::string_view arg = argv[a];
        if (arg == "--help") {
            std::cout << kUsage;
            return 0;
        }
        if (arg == "--table") {
            if (++a == argc) return usageError("--table needs a file name");
            tablePath = argv[a];
        } else if (arg.starts_with("-") && arg != "-") {
            return usageError("unknown option " + std::string(arg));
        } else if (inputPath.empty()) {
            inputPath = arg;
        } else {
            return usageError("more than one input file");
        }
    }
    if (tablePath.empty()) return usageError("no script table given (--table FILE.fi)");

    tavilkora::ScriptTables tables;
    tavilkora::TableLoadResult load = tavilkora::loadScriptTable(tables, tablePath, nullptr);
    if (!load.ok) {
        std::cerr << "tavilkora-convert: " << load.error << '\n';
        return 2;
    }

    std::string text;
    if (inputPath.empty() || inputPath == "-") {
        std::ostringstream bytes;
        bytes << std::cin.rdbuf();
        text = bytes.str();
    } else {
        std::ifstream in(inputPath, std::ios::binary);
        if (!in) {
            std::cerr << "tavilkora-convert: cannot read " << inputPath << '\n';
            return 2;
        }
        std::ostringstream bytes;
        bytes << in.rdbuf();
        text = bytes.str();
    }

    StderrMessages messages;
    std::string converted;
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t start = text.find_first_not_of(" \t\r\n", pos);
        if (start == std::string::npos) break;
        std::size_t end = text.find_first_of(" \t\r\n", start);
        if (end == std::string::npos) end = text.size();
        converted.clear();
        tavilkora::TranslitEnv env{tables, converted, &messages, text,
                                   static_cast<std::int64_t>(end + 1)};
        tavilkora::transliterateWord(env, std::string_view(text).substr(start, end - start));
        std::string line;
        for (unsigned char c : converted) {
            if (!line.empty()) line += ' ';
            line += std::to_string(c);
        }
        std::cout << line << '\n';
        pos = end;
    }
    return 0;
}
