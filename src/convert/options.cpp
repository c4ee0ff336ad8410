#include "convert/options.h"

#include <array>
#include <cerrno>
#include <cstdlib>
#include <iostream>
#include <string_view>

#include "script/numbers.h"
#include "tavilkora_version.h"
#include "translit/unwritten.h"

namespace tavilkora {

namespace {

constexpr const char* kUsage =
    "Usage: tavilkora-convert [--table FILE.fi] [--size N] [--justify]\n"
    "                         [--page W,H,T,L,R,B,I]\n"
    "                         (--html OUT.htm | --screen OUT.txt | --pdf OUT.pdf |\n"
    "                          --unicode OUT.txt | --unicode-html OUT.html) INPUT.txt\n"
    "   or: tavilkora-convert [--table FILE.fi] [--strict] --romanise OUT.txt IN.txt\n"
    "   or: tavilkora-convert [--table FILE.fi] --suggest N OUT.txt WORDS.txt\n"
    "   or: tavilkora-convert [options] (--html | --screen | --pdf | --unicode |\n"
    "                          --unicode-html | --romanise) --out-dir DIR INPUT.txt...\n"
    "\n"
    "Converts the romanised text of INPUT.txt the way the editor's commands do, without\n"
    "a window: --html writes the page that \"Write HTM\" writes, --screen the text that\n"
    "Refresh shows in the output pane, and --pdf prints the pages of \"Print\" into a\n"
    "PDF file whose text can be searched and copied as Unicode. --unicode and\n"
    "--unicode-html write the converted text as Unicode (UTF-8) text or web page.\n"
    "Markup tags such as <p> and <br> work as in the editor.\n"
    "\n"
    "Options:\n"
    "  --table FILE.fi   the script table to convert with (default: the script the\n"
    "                    editor starts with, from the tables beside this program)\n"
    "  --size N          font size in points, 1 to 1000 (default 16)\n"
    "  --justify         right-justify full lines (--screen and --pdf)\n"
    "  --page W,H,T,L,R,B,I\n"
    "                    page width, height, top, left, right and bottom margins and\n"
    "                    paragraph indent, in inches, 0 to 100 each\n"
    "                    (default 7,9,1,0.75,0.25,0.5,0.5)\n"
    "  --strict          treat characters the table cannot write as an error (exit 1)\n"
    "  --loose           read casual spellings as the words they most likely mean:\n"
    "                    each word is replaced by its likeliest word of the table's\n"
    "                    language before the conversion (not with --romanise); words\n"
    "                    typed exactly as the table writes a known word, text between\n"
    "                    ## marks, tags and escapes stay as they are\n"
    "  --html OUT.htm    write the HTML page to OUT.htm\n"
    "  --screen OUT.txt  write the output pane's text to OUT.txt\n"
    "  --pdf OUT.pdf     print into the PDF file OUT.pdf, one page of W x H inches\n"
    "  --unicode OUT.txt UTF-8 text: a line for each line of INPUT.txt, <p> an empty\n"
    "                    line before its paragraph, <br> a line end\n"
    "  --unicode-html OUT.html\n"
    "                    a UTF-8 web page with paragraphs and line breaks from the text\n"
    "                    (justified with --justify)\n"
    "  --romanise OUT.txt\n"
    "                    the other way round: the romanised text of a Unicode (UTF-8\n"
    "                    or UTF-16) file of Gujarati, Devanagari or Bengali letters, as\n"
    "                    a document the editor opens with the right table (its settings\n"
    "                    line names the script; Windows-1252, CR LF line ends). The\n"
    "                    table is the first of the script of the first Indic letter\n"
    "                    (for Devanagari, Hindi) unless --table gives one. What no key\n"
    "                    writes stays between ## marks and is noted on standard error\n"
    "                    with its line and column (with --strict, exit 1)\n"
    "  --suggest N OUT.txt\n"
    "                    the N (1 to 100) likeliest words of the table's language for\n"
    "                    the first word of each line of WORDS.txt, typed casually:\n"
    "                    a line of them for each line, in UTF-8, best first, separated\n"
    "                    by tabs; an empty line for a line without a word. Gujarati,\n"
    "                    Hindi, Marathi and Bengali have suggestions; they need the\n"
    "                    language's dictionary (hunspell, or aspell for Marathi)\n"
    "                    OUT may be - for standard output with any of these\n"
    "  --out-dir DIR     convert each INPUT into DIR/NAME.EXT, NAME being its name\n"
    "                    without extension and EXT htm (--html), txt (--screen,\n"
    "                    --unicode and --romanise), pdf (--pdf) or html (--unicode-html);\n"
    "                    the output options then take no file name; DIR is made,\n"
    "                    with its parents, when it does not exist. An input whose\n"
    "                    output another input of the same NAME already wrote is not\n"
    "                    converted\n"
    "  --help            show this help and exit\n"
    "  --version         show the program's version and exit\n"
    "\n"
    "Messages that the editor shows in message boxes during a run are written to\n"
    "standard error, one a line, and so is one warning for each distinct character\n"
    "the table cannot write (and for each glyph code the font's Unicode data does\n"
    "not know). INPUT.txt is read as the editor opens a file: UTF-16 or UTF-8 with a\n"
    "byte order mark, UTF-8, or Windows-1252; a damaged UTF-8 or UTF-16 file is\n"
    "refused with the line and column where it breaks, and so are binary data and a\n"
    "device. A document's settings line (the first line of a file the editor saved)\n"
    "sets the page, the size, the justification and the script's table where --page,\n"
    "--size, --justify and --table do not; it is not converted as text. The\n"
    "output file is replaced only by a complete output; a run that fails or stops at\n"
    "an incomplete tag leaves it as it was. --screen and --pdf draw with the table's\n"
    "font and stop when it is not installed; --html only names the font, and the\n"
    "Unicode outputs read its codes through the font's Unicode data. No display is\n"
    "needed.\n"
    "\n"
    "An output that is a file the run reads (an input, the table, or the font or\n"
    "its Unicode data) is refused before anything is written. An output that is a\n"
    "symbolic link replaces the file the link names and keeps the link; a link\n"
    "that names no file is refused, and so is a link owned by another user in a\n"
    "folder shared by all users, as /tmp (mode 1777).\n"
    "\n"
    "With --out-dir every message names its input; an input that fails does not stop\n"
    "the others, and the exit status is the worst of them all.\n"
    "\n"
    "Exit status: 0 when the whole text was converted, 1 when the run stopped at an\n"
    "incomplete tag (or, with --strict, left characters out), 2 for a usage error, an\n"
    "unusable table, a font that --screen or --pdf cannot find, a file that cannot be\n"
    "read or written, or too little memory.\n";

int usageError(const std::string& message) {
    std::cerr << "tavilkora-convert: " << tavilkora::visibleText(message) << "\n"
              << "Try 'tavilkora-convert --help' for more information.\n";
    return 2;
}

// A whole text that is one decimal number (blanks around it allowed).
std::optional<double> wholeNumber(const std::string& text) {
    // Plain decimal numbers only: no "inf", "nan" or hexadecimal.
    if (text.find_first_not_of("0123456789.+-eE ") != std::string::npos) return std::nullopt;
    const char* begin = text.c_str();
    char* end = nullptr;
    errno = 0;
    const double value = std::strtod(begin, &end);
    if (end == begin || errno != 0) return std::nullopt;
    while (*end == ' ') ++end;
    if (*end != '\0') return std::nullopt;
    return value;
}

}  // namespace

std::optional<int> parseOptions(int argc, char** argv, Options& options) {
    // With --out-dir the output options name no file, so it must be known before them.
    bool batch = false;
    for (int a = 1; a < argc; ++a) {
        const std::string_view arg = argv[a];
        if (arg == "--table" || arg == "--size" || arg == "--page" || arg == "--suggest") {
            ++a;
        } else if (arg == "--out-dir") {
            batch = true;
        }
    }
    for (int a = 1; a < argc; ++a) {
        const std::string_view arg = argv[a];
        auto value = [&](std::string& into) -> bool {
            if (a + 1 == argc) return false;
            into = argv[++a];
            return true;
        };
        auto target = [&](Target t) -> std::optional<int> {
            if (options.target != Target::None) {
                return usageError(
                    "give only one of --html, --screen, --pdf, --unicode and --unicode-html");
            }
            options.target = t;
            if (batch) return std::nullopt;
            if (!value(options.outputPath)) {
                return usageError(std::string(arg) + " needs an output file name");
            }
            return std::nullopt;
        };
        if (arg == "--help") {
            std::cout << kUsage;
            return 0;
        }
        if (arg == "--version") {
            std::cout << "tavilkora-convert " TAVILKORA_VERSION "\n";
            return 0;
        }
        if (arg == "--table") {
            if (!value(options.tablePath)) return usageError("--table needs a file name");
        } else if (arg == "--size") {
            std::string text;
            if (!value(text)) return usageError("--size needs a number");
            std::optional<double> size = wholeNumber(text);
            if (!size || !(*size >= 1 && *size <= 1000)) {
                return usageError("--size needs a number from 1 to 1000, not '" + text + "'");
            }
            // Whole points, halves to the even neighbour, as runs have always rounded the size.
            options.fontSize = static_cast<int>(tavilkora::roundHalfEven(*size));
            options.sizeGiven = true;
        } else if (arg == "--justify") {
            options.justify = true;
            options.justifyGiven = true;
        } else if (arg == "--strict") {
            options.strict = true;
        } else if (arg == "--loose") {
            options.loose = true;
        } else if (arg == "--suggest") {
            std::string text;
            if (!value(text)) return usageError("--suggest needs a number of words");
            std::optional<double> count = wholeNumber(text);
            if (!count || !(*count >= 1 && *count <= 100) || *count != static_cast<int>(*count))
                return usageError("--suggest needs a whole number from 1 to 100, not '" + text +
                                  "'");
            options.suggestCount = static_cast<std::size_t>(*count);
            if (auto stop = target(Target::Suggest)) return stop;
        } else if (arg == "--page") {
            std::string list;
            if (!value(list)) return usageError("--page needs seven numbers W,H,T,L,R,B,I");
            std::array<std::string, 7> fields;
            std::size_t n = 0;
            std::size_t from = 0;
            for (;;) {
                const std::size_t comma = list.find(',', from);
                if (n == fields.size()) {
                    n = 8;  // too many
                    break;
                }
                fields[n++] = list.substr(from, comma - from);
                if (comma == std::string::npos) break;
                from = comma + 1;
            }
            if (n != 7) return usageError("--page needs seven numbers W,H,T,L,R,B,I");
            std::array<float, 7> inches{};
            for (std::size_t k = 0; k < fields.size(); ++k) {
                std::optional<double> v = wholeNumber(fields[k]);
                if (!v || !(*v >= 0 && *v <= 100)) {
                    return usageError("--page numbers must lie from 0 to 100 inches, not '" +
                                      fields[k] + "'");
                }
                inches[k] = static_cast<float>(*v);
            }
            options.page = {inches[0], inches[1], inches[2], inches[3],
                            inches[4], inches[5], inches[6]};
            options.pageGiven = true;
        } else if (arg == "--out-dir") {
            if (!value(options.outDir) || options.outDir.empty())
                return usageError("--out-dir needs a folder name");
        } else if (arg == "--html") {
            if (auto stop = target(Target::Html)) return stop;
        } else if (arg == "--screen") {
            if (auto stop = target(Target::Screen)) return stop;
        } else if (arg == "--pdf") {
            if (auto stop = target(Target::Pdf)) return stop;
        } else if (arg == "--unicode") {
            if (auto stop = target(Target::UnicodeText)) return stop;
        } else if (arg == "--unicode-html") {
            if (auto stop = target(Target::UnicodeHtml)) return stop;
        } else if (arg == "--romanise") {
            if (auto stop = target(Target::Romanise)) return stop;
        } else if (arg.size() > 1 && arg[0] == '-') {
            return usageError("unknown option " + std::string(arg));
        } else if (options.inputPaths.empty() || batch) {
            options.inputPaths.emplace_back(arg);
        } else {
            return usageError("more than one input file");
        }
    }
    if (options.target == Target::None)
        return usageError("give one of --html, --screen, --pdf, --unicode and --unicode-html");
    if (options.inputPaths.empty()) return usageError("no input file given");
    if (options.loose && (options.target == Target::Romanise || options.target == Target::Suggest))
        return usageError(
            "--loose works with --html, --screen, --pdf, --unicode and "
            "--unicode-html only");
    return std::nullopt;
}

}  // namespace tavilkora
