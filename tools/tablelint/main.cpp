// tavilkora-tablelint: checks script table files for the mistakes the loader lets through.
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "table_lint.h"
#include "tavilkora_version.h"

namespace {

constexpr const char* kUsage =
    "Usage: tavilkora-tablelint [--font-codes FILE] FILE.fi...\n"
    "\n"
    "Checks each script table for what the loader lets through: its own warnings,\n"
    "lines it consumes unread, keys shadowed by an earlier key of their group, group\n"
    "steps that do not lead to the next group, duplicate keys, keys and letters that\n"
    "can never be typed, letters that start no unit and vowel text no unit covers.\n"
    "\n"
    "Options:\n"
    "  --font-codes FILE  the font's codes, one a line (code, then text): report\n"
    "                     glyphs no record writes and codes the font has no glyph for\n"
    "  --help             show this help and exit\n"
    "  --version          show the program's version and exit\n"
    "\n"
    "Each problem is printed as FILE:LINE: KIND: MESSAGE (LINE 0: the whole file).\n"
    "Exit status: 0 when no table has a problem, 1 when one has, 2 for a usage error\n"
    "or an unreadable font-codes file.\n";

// Returns the status as well as printing, so that main can end with a single return statement at
// each place where the arguments are wrong.
int usageError(const std::string& message) {
    std::cerr << "tavilkora-tablelint: " << message << "\n"
              << "Try 'tavilkora-tablelint --help' for more information.\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace tavilkora::lint;
    std::vector<std::string> tables;
    std::string fontCodesPath;
    for (int a = 1; a < argc; ++a) {
        std::string_view arg = argv[a];
        // Arguments are handled from left to right and this one ends the run at once, so tables
        // named before it are not checked, while an unknown option before it is reported first.
        if (arg == "--help") {
            std::cout << kUsage;
            return 0;
        }
        if (arg == "--version") {
            std::cout << "tavilkora-tablelint " TAVILKORA_VERSION "\n";
            return 0;
        }
        if (arg == "--font-codes") {
            // The increment moves onto the file name, so the loop does not take it for a table.
            // With the option last, a becomes argc and there is no name to read. A repeated option
            // replaces the earlier name.
            if (++a == argc) return usageError("--font-codes needs a file name");
            fontCodesPath = argv[a];
        } else if (arg.starts_with("-")) {
            return usageError("unknown option " + std::string(arg));
        } else {
            tables.emplace_back(arg);
        }
    }
    if (tables.empty()) return usageError("no script table given");

    // The codes are read once, before any table, so an unreadable file ends the run with 2 and no
    // table's problems are printed.
    FontCodes font;
    if (!fontCodesPath.empty()) {
        std::string error;
        if (!readFontCodes(fontCodesPath, font, error)) {
            std::cerr << "tavilkora-tablelint: " << error << '\n';
            return 2;
        }
    }

    bool problems = false;
    for (const std::string& table : tables) {
        // A null pointer, not an empty FontCodes, marks that no font was given; an empty one would
        // mean a font without codes.
        for (const Problem& p : lintTableFile(table, fontCodesPath.empty() ? nullptr : &font)) {
            std::cout << table << ':' << p.line << ": " << kindName(p.kind) << ": " << p.message
                      << '\n';
            // Only noted here, so that the remaining problems and tables are still reported before
            // the exit status is decided.
            problems = true;
        }
    }
    return problems ? 1 : 0;
}
