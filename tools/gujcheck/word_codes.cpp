// gujcheck-codes: prints the glyph codes the engine writes for each word, for the symbolic check.
//
//   gujcheck-codes [--unicode MANIFEST] TABLE.fi [WORDS.txt]
//
// Reads whitespace-separated words (standard input when no file is given) and prints the codes
// of each word in decimal, blank-separated, one word a line (an empty line when a word writes
// nothing). With --unicode, prints instead the Unicode text (UTF-8) that the font's manifest
// reads the codes back as. Messages about unmatched vowel text go to standard error, one a line.
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>

#include "decode/glyph_decoder.h"
#include "script/script_tables.h"
#include "translit/transliterate.h"

namespace {

class StderrMessages : public tavilkora::UserMessages {
  public:
    void showMessage(std::string_view text) override { std::cerr << text << '\n'; }
};

}  // namespace

int main(int argc, char** argv) {
    std::optional<tavilkora::GlyphDecoder> decoder;
    if (argc >= 3 && std::string_view(argv[1]) == "--unicode") {
        std::string error;
        decoder = tavilkora::GlyphDecoder::fromManifest(argv[2], error);
        if (!decoder) {
            std::cerr << "gujcheck-codes: " << error << '\n';
            return 2;
        }
        argv += 2;
        argc -= 2;
    }
    if (argc < 2 || argc > 3) {
        std::cerr << "usage: gujcheck-codes [--unicode MANIFEST] TABLE.fi [WORDS.txt]\n";
        return 2;
    }
    tavilkora::ScriptTables tables;
    tavilkora::TableLoadResult load = tavilkora::loadScriptTable(tables, argv[1], nullptr);
    if (!load.ok) {
        std::cerr << "gujcheck-codes: " << load.error << '\n';
        return 2;
    }
    for (const std::string& w : load.warnings) std::cerr << "gujcheck-codes: " << w << '\n';

    std::ostringstream bytes;
    if (argc == 3) {
        std::ifstream in(argv[2], std::ios::binary);
        if (!in) {
            std::cerr << "gujcheck-codes: cannot read " << argv[2] << '\n';
            return 2;
        }
        bytes << in.rdbuf();
    } else {
        bytes << std::cin.rdbuf();
    }
    const std::string text = bytes.str();

    StderrMessages messages;
    std::string converted;
    std::string line;
    std::size_t pos = 0;
    while ((pos = text.find_first_not_of(" \t\r\n", pos)) != std::string::npos) {
        std::size_t end = text.find_first_of(" \t\r\n", pos);
        if (end == std::string::npos) end = text.size();
        converted.clear();
        tavilkora::TranslitEnv env{tables, converted, &messages, text,
                                   static_cast<std::int64_t>(end + 1)};
        tavilkora::transliterateWord(env, std::string_view(text).substr(pos, end - pos));
        line.clear();
        if (decoder) {
            std::cout << decoder->decode(converted) << '\n';
            pos = end;
            continue;
        }
        for (unsigned char c : converted) {
            if (!line.empty()) line += ' ';
            line += std::to_string(c);
        }
        std::cout << line << '\n';
        pos = end;
    }
    return 0;
}
