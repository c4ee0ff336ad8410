#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "format/formatter_state.h"

namespace tavilkora {

enum class Target { None, Html, Screen, Pdf, UnicodeText, UnicodeHtml, Romanise, Suggest };

// The converter's command line.
struct Options {
    std::string tablePath;
    int fontSize = 16;
    bool justify = false;
    bool strict = false;
    bool listWords = false;        // name the words with unwritten letters, with suggestions
    bool loose = false;            // each casual word replaced by its likeliest word first
    std::size_t suggestCount = 0;  // --suggest: the words given for each input line
    PageParams page;               // the editor's default page unless --page is given
    // Whether the command line gave these: a document's settings line sets the others.
    bool sizeGiven = false;
    bool justifyGiven = false;
    bool pageGiven = false;
    Target target = Target::None;
    std::string outputPath;               // one input: its output ("-" for standard output)
    std::string outDir;                   // --out-dir: every input's output goes here
    std::vector<std::string> inputPaths;  // one, or with --out-dir any number
};

// Parses the command line into `options`; an exit status when the program must stop (after
// --help, or a usage error told on standard error).
std::optional<int> parseOptions(int argc, char** argv, Options& options);

}  // namespace tavilkora
