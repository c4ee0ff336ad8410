#pragma once

#include <optional>
#include <string>

#include "format/formatter_state.h"

namespace tavilkora {

enum class Target { None, Html, Screen, Pdf, UnicodeText, UnicodeHtml };

// The converter's command line.
struct Options {
    std::string tablePath;
    int fontSize = 16;
    bool justify = false;
    bool strict = false;
    PageParams page;  // the editor's default page unless --page is given
    Target target = Target::None;
    std::string outputPath;
    std::string inputPath;
};

// Parses the command line into `options`; an exit status when the program must stop (after
// --help, or a usage error told on standard error).
std::optional<int> parseOptions(int argc, char** argv, Options& options);

}  // namespace tavilkora
