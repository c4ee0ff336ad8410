/*
 * Turns the command line into an Options record, driven by one table of rows that serves both the
 * parser and the help text. parseOptions first looks for --out-dir, since that decides whether an
 * output option is followed by a file name, then goes through the arguments once: a known option
 * takes its argument and runs its row's function, and other words become input paths or errors.
 * Rules that join several options are checked after that pass. The row functions share one way of
 * answering: no value means go on, a value is the exit status to stop with.
 */
#include "convert/options.h"

#include <array>
#include <cerrno>
#include <cstdlib>
#include <iostream>
#include <span>
#include <string_view>

#include "base/numbers.h"
#include "base/unwritten.h"
#include "tavilkora_version.h"

namespace tavilkora {

namespace {

// What the help says before its options, and after them.
constexpr const char* kUsageHead =
    "Usage: tavilkora-convert [--table FILE.fi] [--size N] [--justify]\n"
    "                         [--page W,H,T,L,R,B,I] [--strict] [--list-words]\n"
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
    "\n";

constexpr const char* kUsageTail =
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

// The plain int becomes a filled optional where a row function or parseOptions returns it, so one
// return statement both tells the error and ends the parsing with status 2.
int usageError(const std::string& message) {
    std::cerr << "tavilkora-convert: " << tavilkora::visibleText(message) << "\n"
              << "Try 'tavilkora-convert --help' for more information.\n";
    return 2;
}

// A whole text that is one decimal number (blanks around it allowed).
std::optional<double> wholeNumber(const std::string& text) {
    // Plain decimal numbers only: no "inf", "nan" or hexadecimal.
    if (text.find_first_not_of("0123456789.+-eE ") != std::string::npos) return std::nullopt;
    // strtod is content with a number that other text follows, so `end` has to reach the end of
    // the text. The character filter lets 1-2, e and 1 2 through, and the checks below refuse
    // them: the first stops at the minus, the second converts nothing, and the third still has its
    // 2 after the blanks are skipped.
    const char* begin = text.c_str();
    char* end = nullptr;
    // strtod tells of a number out of range, such as 1e999, through errno and does not clear it on
    // success, so an error left from before would refuse a good number.
    errno = 0;
    const double value = std::strtod(begin, &end);
    if (end == begin || errno != 0) return std::nullopt;
    while (*end == ' ') ++end;
    if (*end != '\0') return std::nullopt;
    return value;
}

// What an option does with its argument (empty for an option that takes none): an exit status
// when the program must stop, after a usage error or a --help.
using ApplyOption = std::optional<int> (*)(Options& options, const std::string& argument);

// One option of the command line. An output option (one that names an output file) takes the
// file after its argument, unless --out-dir names the folder of every output.
struct OptionRow {
    // Compared whole, so --size=12 or a shortened --siz matches no row and is refused as unknown.
    std::string_view name;
    std::string_view argument;    // as the help shows it; empty: the option takes none
    std::string_view outputFile;  // as the help shows it; empty: no output option
    std::string_view missing;     // the usage error when the argument is missing
    // The last line end is a must: optionsHelp cuts the text at line ends and would not get past a
    // last line without one.
    std::string_view help;        // its lines, each ended by a line end
    // Runs once the argument is fetched and before an output file name is, so a bad argument is
    // reported ahead of a missing file name.
    ApplyOption apply;
};

// Declared ahead to break a circle: showHelp prints this text, the text is built from kOptions,
// and kOptions holds showHelp.
std::string usageText();

// Target::None means that nothing was chosen yet, so a second output option is refused even when
// it repeats the first, as in --html a.htm --html b.htm.
std::optional<int> chooseTarget(Options& options, Target target) {
    if (options.target != Target::None)
        return usageError("give only one of --html, --screen, --pdf, --unicode and --unicode-html");
    options.target = target;
    return std::nullopt;
}

// Each target gets its own plain function, because a row holds a bare function pointer with no
// room for the target itself.
template <Target target>
std::optional<int> setTarget(Options& options, const std::string&) {
    return chooseTarget(options, target);
}

// The path is only noted, not looked up; a repeated --table overwrites the earlier one.
std::optional<int> setTable(Options& options, const std::string& path) {
    options.tablePath = path;
    return std::nullopt;
}

// The range is checked before rounding, so 0.6 is refused although it would round to 1. Rounding
// then gives 12 for 12.5 and 14 for 13.5, and cannot leave the range, since both its ends are
// whole.
std::optional<int> setSize(Options& options, const std::string& text) {
    std::optional<double> size = wholeNumber(text);
    if (!size || !(*size >= 1 && *size <= 1000))
        return usageError("--size needs a number from 1 to 1000, not '" + text + "'");
    // Whole points, halves to the even neighbour, as runs have always rounded the size.
    options.fontSize = static_cast<int>(tavilkora::roundHalfEven(*size));
    // Tells a 16 that was asked for from the default 16, which a document's settings line may
    // still replace.
    options.sizeGiven = true;
    return std::nullopt;
}

// Justification can only be switched on here, so justifyGiven is not set by the command line while
// justify is false.
std::optional<int> setJustify(Options& options, const std::string&) {
    options.justify = true;
    options.justifyGiven = true;
    return std::nullopt;
}

// Cuts the list at its commas into exactly seven fields, checks each as a number, and writes the
// page only when all seven are good, so a refused list leaves options.page as it was.
std::optional<int> setPage(Options& options, const std::string& list) {
    std::array<std::string, 7> fields;
    std::size_t n = 0;
    std::size_t from = 0;
    for (;;) {
        const std::size_t comma = list.find(',', from);
        // Seven fields are already filled here only when a comma followed the seventh, so
        // 1,2,3,4,5,6,7,8 counts as too many, and so does 1,2,3,4,5,6,7, with its trailing comma.
        // The test has to come before the store below, which would otherwise run past the array.
        if (n == fields.size()) {
            n = 8;  // too many
            break;
        }
        // When no comma is left, the length comes out huge and substr cuts it to what remains,
        // which is the last field. Two commas in a row give an empty field: it counts towards the
        // seven, and wholeNumber then refuses it.
        fields[n++] = list.substr(from, comma - from);
        if (comma == std::string::npos) break;
        from = comma + 1;
    }
    if (n != 7) return usageError("--page needs seven numbers W,H,T,L,R,B,I");
    std::array<float, 7> inches{};
    for (std::size_t k = 0; k < fields.size(); ++k) {
        std::optional<double> v = wholeNumber(fields[k]);
        if (!v || !(*v >= 0 && *v <= 100))
            return usageError("--page numbers must lie from 0 to 100 inches, not '" + fields[k] +
                              "'");
        inches[k] = static_cast<float>(*v);
    }
    // Filled by position, so the order in which PageParams takes its values has to stay that of
    // W,H,T,L,R,B,I.
    options.page = {inches[0], inches[1], inches[2], inches[3], inches[4], inches[5], inches[6]};
    options.pageGiven = true;
    return std::nullopt;
}

std::optional<int> setStrict(Options& options, const std::string&) {
    options.strict = true;
    return std::nullopt;
}

std::optional<int> setListWords(Options& options, const std::string&) {
    options.listWords = true;
    return std::nullopt;
}

std::optional<int> setLoose(Options& options, const std::string&) {
    options.loose = true;
    return std::nullopt;
}

// The range test stands before the cast, because converting a double that an int cannot hold is
// undefined. The cast drops the fraction, so 2.5 is compared with 2 and refused, while 1e1 passes
// as 10.
std::optional<int> setSuggest(Options& options, const std::string& text) {
    std::optional<double> count = wholeNumber(text);
    if (!count || !(*count >= 1 && *count <= 100) || *count != static_cast<int>(*count))
        return usageError("--suggest needs a whole number from 1 to 100, not '" + text + "'");
    options.suggestCount = static_cast<std::size_t>(*count);
    return chooseTarget(options, Target::Suggest);
}

// The folder is only noted here; givesOutDir has told parseOptions of the option before this runs.
std::optional<int> setOutDir(Options& options, const std::string& folder) {
    if (folder.empty()) return usageError("--out-dir needs a folder name");
    options.outDir = folder;
    return std::nullopt;
}

// The 0 is a value and not the absence of one, so it ends the parsing with success: arguments
// after --help are not looked at, while an error that stands before it is reported instead.
std::optional<int> showHelp(Options&, const std::string&) {
    std::cout << usageText();
    return 0;
}

std::optional<int> showVersion(Options&, const std::string&) {
    std::cout << "tavilkora-convert " TAVILKORA_VERSION "\n";
    return 0;
}

// Every option, in the order the help lists them: a new option is one more row.
constexpr std::array kOptions{
    OptionRow{"--table", "FILE.fi", "", "--table needs a file name",
              "the script table to convert with (default: the script the\n"
              "editor starts with, from the tables beside this program)\n",
              setTable},
    OptionRow{"--size", "N", "", "--size needs a number",
              "font size in points, 1 to 1000 (default 16)\n", setSize},
    OptionRow{"--justify", "", "", "", "right-justify full lines (--screen and --pdf)\n",
              setJustify},
    OptionRow{"--page", "W,H,T,L,R,B,I", "", "--page needs seven numbers W,H,T,L,R,B,I",
              "page width, height, top, left, right and bottom margins and\n"
              "paragraph indent, in inches, 0 to 100 each\n"
              "(default 7,9,1,0.75,0.25,0.5,0.5)\n",
              setPage},
    OptionRow{"--strict", "", "", "",
              "treat characters the table cannot write as an error (exit 1)\n", setStrict},
    OptionRow{"--list-words", "", "", "",
              "list on standard error the words whose letters the table does\n"
              "not all write, each with its line and the words it most likely\n"
              "means (with --strict, such a run exits 1)\n",
              setListWords},
    OptionRow{"--loose", "", "", "",
              "read casual spellings as the words they most likely mean:\n"
              "each word is replaced by its likeliest word of the table's\n"
              "language before the conversion (not with --romanise); words\n"
              "typed exactly as the table writes a known word, text between\n"
              "## marks, tags and escapes stay as they are\n",
              setLoose},
    OptionRow{"--html", "", "OUT.htm", "", "write the HTML page to OUT.htm\n",
              setTarget<Target::Html>},
    OptionRow{"--screen", "", "OUT.txt", "", "write the output pane's text to OUT.txt\n",
              setTarget<Target::Screen>},
    OptionRow{"--pdf", "", "OUT.pdf", "",
              "print into the PDF file OUT.pdf, one page of W x H inches\n",
              setTarget<Target::Pdf>},
    OptionRow{"--unicode", "", "OUT.txt", "",
              "UTF-8 text: a line for each line of INPUT.txt, <p> an empty\n"
              "line before its paragraph, <br> a line end\n",
              setTarget<Target::UnicodeText>},
    OptionRow{"--unicode-html", "", "OUT.html", "",
              "a UTF-8 web page with paragraphs and line breaks from the text\n"
              "(justified with --justify)\n",
              setTarget<Target::UnicodeHtml>},
    OptionRow{"--romanise", "", "OUT.txt", "",
              "the other way round: the romanised text of a Unicode (UTF-8\n"
              "or UTF-16) file of Gujarati, Devanagari or Bengali letters, as\n"
              "a document the editor opens with the right table (its settings\n"
              "line names the script; Windows-1252, CR LF line ends). The\n"
              "table is the first of the script of the first Indic letter\n"
              "(for Devanagari, Hindi) unless --table gives one. What no key\n"
              "writes stays between ## marks and is noted on standard error\n"
              "with its line and column (with --strict, exit 1)\n",
              setTarget<Target::Romanise>},
    OptionRow{"--suggest", "N", "OUT.txt", "--suggest needs a number of words",
              "the N (1 to 100) likeliest words of the table's language for\n"
              "the first word of each line of WORDS.txt, typed casually:\n"
              "a line of them for each line, in UTF-8, best first, separated\n"
              "by tabs; an empty line for a line without a word. Gujarati,\n"
              "Hindi, Marathi and Bengali have suggestions; they need the\n"
              "language's dictionary (hunspell, or aspell for Marathi)\n"
              "OUT may be - for standard output with any of these\n",
              setSuggest},
    OptionRow{"--out-dir", "DIR", "", "--out-dir needs a folder name",
              "convert each INPUT into DIR/NAME.EXT, NAME being its name\n"
              "without extension and EXT htm (--html), txt (--screen,\n"
              "--unicode and --romanise), pdf (--pdf) or html (--unicode-html);\n"
              "the output options then take no file name; DIR is made,\n"
              "with its parents, when it does not exist. An input whose\n"
              "output another input of the same NAME already wrote is not\n"
              "converted\n",
              setOutDir},
    OptionRow{"--help", "", "", "", "show this help and exit\n", showHelp},
    OptionRow{"--version", "", "", "", "show the program's version and exit\n", showVersion},
};

// The pointer leads into the constant table and stays valid for the whole run. Null means that the
// word is no option's name, which parseOptions then takes as an input path or an unknown option.
const OptionRow* optionNamed(std::string_view name) {
    for (const OptionRow& row : kOptions) {
        if (row.name == name) return &row;
    }
    return nullptr;
}

// The options part of the help: each option with what it takes, and its help beside it, or
// below it when the option and its arguments leave no room.
std::string optionsHelp() {
    // With its two leading blanks, "--table FILE.fi" is 17 characters long, so three blanks bring
    // its help to the column. "--romanise OUT.txt" comes to exactly 20, which would leave no blank
    // between, so its help starts on the next line.
    constexpr std::size_t kHelpColumn = 20;
    std::string text = "Options:\n";
    for (const OptionRow& row : kOptions) {
        std::string label = "  " + std::string(row.name);
        // The order is the one parseOptions reads them in: for --suggest, N and then OUT.txt.
        for (std::string_view part : {row.argument, row.outputFile}) {
            if (!part.empty()) label += " " + std::string(part);
        }
        text += label;
        std::string_view help = row.help;
        if (label.size() < kHelpColumn) {
            text += std::string(kHelpColumn - label.size(), ' ');
        } else {
            text += "\n" + std::string(kHelpColumn, ' ');
        }
        // Moves the help over line by line; the first line already stands in the column, so only
        // the later ones are indented.
        for (bool first = true; !help.empty(); first = false) {
            const std::size_t end = help.find('\n') + 1;
            if (!first) text += std::string(kHelpColumn, ' ');
            text += help.substr(0, end);
            help.remove_prefix(end);
        }
    }
    return text;
}

std::string usageText() {
    return kUsageHead + optionsHelp() + kUsageTail;
}

// Whether the command line gives --out-dir: the output options then name no file, so it must
// be known before them.
bool givesOutDir(std::span<char*> args) {
    // Steps over an option's argument as parseOptions does, so in --table --out-dir the second
    // word is the table's name and asks for no folder. Output file names are not stepped over:
    // whether an output option has one depends on the very answer sought here.
    for (std::size_t a = 0; a < args.size(); ++a) {
        const std::string_view arg = args[a];
        const OptionRow* row = optionNamed(arg);
        if (row == nullptr) continue;
        // The row is known by its function, so the option can be respelled in the table without a
        // change here.
        if (row->apply == setOutDir) return true;
        if (!row->argument.empty()) ++a;
    }
    return false;
}

}  // namespace

// Fills `options` as it goes, so after a returned status they may be half filled. When no value is
// returned, a target is chosen, at least one input is listed, and an output file name was read
// unless --out-dir was given.
std::optional<int> parseOptions(int argc, char** argv, Options& options) {
    // Leaves out the program's own name. Without further arguments the span is empty, and the run
    // ends at the missing output option below.
    const std::span<char*> args(argv + 1, static_cast<std::size_t>(argc > 1 ? argc - 1 : 0));
    // Settled before the main pass, because --out-dir may stand after the output option: in --html
    // --out-dir web a.txt b.txt, --html would otherwise take --out-dir as its file name.
    const bool batch = givesOutDir(args);
    for (std::size_t a = 0; a < args.size(); ++a) {
        const std::string_view arg = args[a];
        const OptionRow* row = optionNamed(arg);
        if (row == nullptr) {
            // A lone - is too short for this test and becomes an input path, as does an empty
            // word. A file whose name starts with a dash can be given as ./-notes.txt.
            if (arg.size() > 1 && arg[0] == '-')
                return usageError("unknown option " + std::string(arg));
            if (!options.inputPaths.empty() && !batch)
                return usageError("more than one input file");
            options.inputPaths.emplace_back(arg);
            continue;
        }
        std::string argument;
        if (!row->argument.empty()) {
            // The next word is taken whatever it looks like, so in --size --justify the text
            // --justify goes to setSize, which refuses it.
            if (a + 1 == args.size()) return usageError(std::string(row->missing));
            argument = args[++a];
        }
        if (std::optional<int> stop = row->apply(options, argument)) return stop;
        if (!row->outputFile.empty() && !batch) {
            // In --suggest 5 out.txt words.txt, the 5 was taken as the argument above, out.txt is
            // taken here, and words.txt is left for the next round as the input.
            if (a + 1 == args.size())
                return usageError(std::string(arg) + " needs an output file name");
            options.outputPath = args[++a];
        }
    }
    // These checks wait for the end of the pass because options may come in any order: --loose can
    // stand before or after the output option it does not go with.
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
