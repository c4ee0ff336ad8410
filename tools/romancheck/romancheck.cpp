// romancheck: romanises Unicode words or sentences through the engine's Romaniser, converts the
// result back through the table and the font's decoder, and lists every text that does not come
// back as itself, with the reason.
//
//   romancheck --table T.fi --manifest M.tsv (--dic FILE.dic | --aspell LANG | --lines FILE[.gz])
//              [--sample N] [--seed S] [--min PERCENT] [--quiet] [--show]
//
// --dic reads a hunspell word list, --aspell the expanded word list of an aspell dictionary,
// --lines one text a line (gzip files are read through gzip). --sample N draws N of them with a
// fixed seed (words: evenly spread; lines: at random). A text passes when it is romanised by keys
// alone (no part between "##" marks) and converts back to itself. Exit status 1 when the share
// that passes is below --min, 77 when the input is not installed.
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "decode/glyph_decoder.h"
#include "romanise/romaniser.h"
#include "script/script_tables.h"
#include "tools/common/command_output.h"

namespace {

using tavilkora::Romaniser;

using tavilkora::tools::readCommand;

// Wraps the text in single quotes, inside which the shell expands nothing. A single quote cannot
// stand there, so each one closes the string, adds an escaped quote and opens it again: it's
// becomes 'it'\''s'. An empty text still gives '', one empty argument.
std::string shellQuoted(const std::string& text) {
    std::string out = "'";
    for (char c : text) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

// Blank lines are kept, so the callers drop them themselves. A newline at the very end adds no
// extra line, and a carriage return before the newline is removed, so files with Windows line ends
// give the same texts.
std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

// A hunspell list: a count line, then one word a line with its flags after "/".
std::vector<std::string> dicWords(const std::string& text) {
    std::vector<std::string> words;
    bool first = true;
    for (std::string line : splitLines(text)) {
        // Only a first line made wholly of digits counts as the count line, so a list without one
        // keeps its first word. The emptiness test is needed because all_of is true for an empty
        // range.
        const bool countLine =
            first && !line.empty() &&
            std::all_of(line.begin(), line.end(), [](char c) { return c >= '0' && c <= '9'; });
        first = false;
        if (countLine) continue;
        // Without a "/" find gives npos and substr keeps the whole line; "word/AB" becomes "word".
        line = line.substr(0, line.find('/'));
        while (!line.empty() && (line.back() == ' ' || line.back() == '\t')) line.pop_back();
        if (!line.empty()) words.push_back(line);
    }
    return words;
}

// Takes words however they are spread over lines, since the expanded aspell list can put several
// forms on one line.
std::vector<std::string> blankSeparated(const std::string& text) {
    std::vector<std::string> words;
    std::istringstream in(text);
    std::string w;
    while (in >> w) words.push_back(w);
    // unique removes only neighbours that are equal, so the sort must come first. A form reached
    // from two roots is then tested and counted once.
    std::sort(words.begin(), words.end());
    words.erase(std::unique(words.begin(), words.end()), words.end());
    return words;
}

std::string codePoints(const std::u32string& text) {
    std::string out;
    // Room for the longest case: a blank, "U+", eight hex digits and the closing zero take 12
    // bytes.
    char buffer[16];
    for (char32_t c : text) {
        std::snprintf(buffer, sizeof buffer, "%sU+%04X", out.empty() ? "" : " ",
                      static_cast<unsigned>(c));
        out += buffer;
    }
    return out;
}

// What NFC changed in `text`: the code points it took out and those it put in.
std::string nfcChange(const std::string& text, const std::string& nfc) {
    // Compares the two texts as sorted bags of code points, because set_difference needs sorted
    // ranges. Position is lost: a text in which NFC only reordered marks gives nothing on either
    // side of the arrow.
    std::u32string before = tavilkora::unicode_text::fromUtf8(text);
    std::u32string after = tavilkora::unicode_text::fromUtf8(nfc);
    std::sort(before.begin(), before.end());
    std::sort(after.begin(), after.end());
    std::u32string removed, added;
    std::set_difference(before.begin(), before.end(), after.begin(), after.end(),
                        std::back_inserter(removed));
    std::set_difference(after.begin(), after.end(), before.begin(), before.end(),
                        std::back_inserter(added));
    // Repeats are dropped so that a text with the change once and one with it twice fall under the
    // same key in the summary. Where U+09DF became U+09AF U+09BC, the result is "NFC: U+09DF ->
    // U+09AF U+09BC".
    removed.erase(std::unique(removed.begin(), removed.end()), removed.end());
    added.erase(std::unique(added.begin(), added.end()), added.end());
    return "NFC: " + codePoints(removed) + " -> " + codePoints(added);
}

// The kind of failure a note stands for, for the summary.
std::string kindOf(const tavilkora::RomaniseNote& note, const Romaniser& romaniser) {
    // The tests run from the particular to the general and the first match wins, so moving one
    // changes the counts. Offsets from the block's start serve for several scripts, as the Indic
    // blocks of Unicode are laid out alike.
    const char32_t block = romaniser.scriptBlock();
    if (note.reason == tavilkora::RomaniseNoteReason::OtherScript) return "text in another script";
    if (note.reason == tavilkora::RomaniseNoteReason::Markup)
        return "a character that romanised text may read as markup (<, #)";
    const std::u32string text = tavilkora::unicode_text::fromUtf8(note.text);
    if (text.empty()) return "nothing";
    // The two joiners lie outside the script's block, so they must be caught before the offset
    // tests below, which would not take them for signs.
    if (text[0] == 0x200D)
        return "a ZWJ after a virama where the codes cannot tell it (a half form the font "
               "draws anyway, or the eyelash ra)";
    if (text[0] == 0x200C)
        return "a ZWNJ where the decoder writes none (after a virama at a word's end, or between "
               "letters)";
    // The subtraction is unsigned and wraps to a huge number for a character below the block. The
    // mask in the next test makes sure that the character lies in the block's 128 places: U+0ABE
    // with block U+0A80 gives offset 0x3E, a vowel sign.
    const char32_t at = text[0] - block;
    const bool sign = (text[0] & ~char32_t{0x7F}) == block &&
                      ((at >= 0x01 && at <= 0x03) || at == 0x3C || (at >= 0x3E && at <= 0x4D) ||
                       (at >= 0x55 && at <= 0x57) || at == 0x62 || at == 0x63);
    // Offset 0x4D is the virama and 0x2F the letter ya. This has to precede the general sign
    // cases, which would otherwise claim the virama.
    if (sign && text.size() >= 2 && at == 0x4D && text[1] == block + 0x2F)
        return "a ya-phala after an independent vowel, which no key writes";
    if (sign && at == 0x3C) return "a nukta on a letter that has no key with it";
    // A sign that keys write on a consonant stands where it cannot; one they never write has no
    // key.
    if (sign && !romaniser.romaniseWord(std::u32string(1, block + 0x15) + text.substr(0, 1)))
        return "no key for the sign " + codePoints(std::u32string(1, text[0]));
    if (sign) return "a sign with no letter before it (a sign after a virama or another sign)";
    if (note.reason == tavilkora::RomaniseNoteReason::CannotFollow)
        return "a letter that cannot follow those before it (after a virama drawn before it, "
               "which reads back with a ZWNJ, or after a stray sign)";
    // Names only the first code point, so notes whose texts begin alike are counted together.
    return "no key for " + codePoints(std::u32string(1, text[0]));
}

}  // namespace

// Loads the table and decoder, gathers the texts from one source, thins them if asked, then takes
// each through romaniseText and convertBack and prints the tallies. Wrong usage, or a table or
// manifest that does not load, ends with status 2, apart from the 1 and 77 that speak of the
// result and the input.
int main(int argc, char** argv) {
    std::string table, manifest, dic, aspell, lines;
    std::size_t sample = 0;
    unsigned seed = 2027;
    double minimum = 0;
    bool quiet = false;
    bool show = false;  // prints every text's romanisation
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Captures i by reference and moves it on, so the loop does not read the value as an
        // option. It exits by itself, since a return here would leave only the lambda.
        auto value = [&]() -> std::string {
            if (i + 1 >= argc) {
                std::cerr << "romancheck: " << arg << " needs a value\n";
                std::exit(2);
            }
            return argv[++i];
        };
        if (arg == "--table")
            table = value();
        else if (arg == "--manifest")
            manifest = value();
        else if (arg == "--dic")
            dic = value();
        else if (arg == "--aspell")
            aspell = value();
        else if (arg == "--lines")
            lines = value();
        else if (arg == "--sample")
            sample = std::stoul(value());
        else if (arg == "--seed")
            seed = static_cast<unsigned>(std::stoul(value()));
        else if (arg == "--min")
            minimum = std::stod(value());
        else if (arg == "--quiet")
            quiet = true;
        else if (arg == "--show")
            show = true;
        else {
            std::cerr << "romancheck: unknown option " << arg << '\n';
            return 2;
        }
    }
    if (table.empty() || manifest.empty() || (dic.empty() && aspell.empty() && lines.empty())) {
        std::cerr << "usage: romancheck --table T.fi --manifest M.tsv (--dic F | --aspell L | "
                     "--lines F) [--sample N] [--seed S] [--min PERCENT] [--quiet] [--show]\n";
        return 2;
    }
    tavilkora::ScriptTables tables;
    const tavilkora::TableLoadResult load = tavilkora::loadScriptTable(tables, table, nullptr);
    if (!load.ok) {
        std::cerr << "romancheck: " << load.error << '\n';
        return 2;
    }
    std::string error;
    const auto decoder = tavilkora::GlyphDecoder::fromManifest(manifest, error);
    if (!decoder) {
        std::cerr << "romancheck: " << error << '\n';
        return 2;
    }

    std::vector<std::string> texts;
    bool ok = true;
    // The sources are tried in this order, and only the first one given is read.
    if (!dic.empty()) {
        std::ifstream in(dic, std::ios::binary);
        if (!in) {
            std::cout << "romancheck: " << dic << " is not installed; skipped\n";
            return 77;
        }
        std::ostringstream bytes;
        bytes << in.rdbuf();
        texts = dicWords(bytes.str());
    } else if (!aspell.empty()) {
        // The dump lists roots with their affix flags and expand writes out the forms. Error
        // output is dropped because a missing dictionary gets its own message below.
        const std::string text = readCommand("aspell -d " + shellQuoted(aspell) +
                                                 " dump master 2>/dev/null | aspell -l " +
                                                 shellQuoted(aspell) + " expand 2>/dev/null",
                                             ok);
        texts = blankSeparated(text);
        // A pipeline's status is that of its last command, so a failure of the first aspell may
        // show only as an empty list. Both tests are needed.
        if (!ok || texts.empty()) {
            std::cout << "romancheck: aspell dictionary " << aspell
                      << " is not installed; skipped\n";
            return 77;
        }
    } else {
        // Opened for gzip files too, so that a missing file is told apart before any command runs;
        // for plain files the same stream is then read.
        std::ifstream probe(lines, std::ios::binary);
        if (!probe) {
            std::cout << "romancheck: " << lines << " is not there; skipped\n";
            return 77;
        }
        // The length test keeps size() - 3 from wrapping below zero.
        const bool gz = lines.size() > 3 && lines.compare(lines.size() - 3, 3, ".gz") == 0;
        std::string text;
        if (gz) {
            text = readCommand("gzip -dc " + shellQuoted(lines), ok);
        } else {
            std::ostringstream bytes;
            bytes << probe.rdbuf();
            text = bytes.str();
        }
        for (std::string& l : splitLines(text))
            if (!l.empty()) texts.push_back(std::move(l));
    }
    // Zero means no sampling, and a sample as large as the list keeps it whole. Past this test
    // sample is smaller than the list, which the even spread below relies on.
    if (sample > 0 && sample < texts.size()) {
        std::vector<std::string> drawn;
        if (!lines.empty()) {
            std::mt19937 random(seed);
            // Shuffles indices instead of texts, keeps the first N and sorts them, so no line is
            // drawn twice and the output follows the order of the input. The use shuffle makes of
            // the generator is left to the standard library, so another library may draw other
            // lines from the same seed.
            std::vector<std::size_t> order(texts.size());
            for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
            std::shuffle(order.begin(), order.end(), random);
            order.resize(sample);
            std::sort(order.begin(), order.end());
            for (std::size_t i : order) drawn.push_back(texts[i]);
        } else {
            // With 10 texts and a sample of 4 this takes indices 0, 2, 5 and 7. The multiplication
            // must come before the division, or the steps would be rounded.
            for (std::size_t i = 0; i < sample; ++i)
                drawn.push_back(texts[i * texts.size() / sample]);
        }
        texts = std::move(drawn);
    }

    const Romaniser romaniser(tables, *decoder);
    std::size_t passed = 0, exact = 0;
    std::map<std::string, std::size_t> causes;
    std::map<std::string, std::size_t> normalised;
    std::map<std::string, std::size_t> kinds;  // texts that fail, by kind of failure
    for (const std::string& text : texts) {
        const tavilkora::RomaniseResult r = romaniser.romaniseText(text);
        const std::string back = romaniser.convertBack(r.romanised);
        if (show) std::cout << "SHOW\t" << text << '\t' << r.romanised << '\n';
        std::string nfc;
        // appendUtf8 adds to its target, so nfc has to start empty for each text. The comparison
        // is against this form, and a text not in NFC can therefore still pass.
        tavilkora::unicode_text::appendUtf8(
            tavilkora::unicode_text::toNfc(tavilkora::unicode_text::fromUtf8(text)), nfc);
        std::vector<std::string> reasons;
        // A set, so a text adds at most one to each kind however many notes it has. The reasons
        // are a list, and a note that occurs twice in a text counts twice among the causes.
        std::set<std::string> textKinds;
        if (back != nfc) textKinds.insert("converts back differently");
        for (const tavilkora::RomaniseNote& note : r.notes)
            textKinds.insert(kindOf(note, romaniser));
        for (const std::string& k : textKinds) ++kinds[k];
        if (back != nfc) reasons.push_back("converts back differently");
        if (back == nfc && back != text) {
            // Canonically the same text: listed with the characters NFC changed, not failed.
            ++normalised[nfcChange(text, nfc)];
        }
        for (const tavilkora::RomaniseNote& note : r.notes)
            reasons.push_back(
                (note.reason == tavilkora::RomaniseNoteReason::OtherScript    ? "another script: "
                 : note.reason == tavilkora::RomaniseNoteReason::CannotFollow ? "cannot follow: "
                 : note.reason == tavilkora::RomaniseNoteReason::Markup       ? "markup: "
                                                                              : "no key: ") +
                note.text);
        // Counted apart from passed, as neither includes the other: a text with notes may come
        // back byte for byte, and one that passes may differ from its input by NFC.
        if (back == text) ++exact;
        if (reasons.empty()) {
            ++passed;
            continue;
        }
        for (const std::string& reason : reasons) ++causes[reason];
        if (!quiet) {
            std::cout << "FAIL\t" << text << '\t' << r.romanised << '\t' << back << '\t';
            for (std::size_t i = 0; i < reasons.size(); ++i)
                std::cout << (i ? "; " : "") << reasons[i];
            std::cout << '\n';
        }
    }
    std::cout << "causes:\n";
    std::vector<std::pair<std::size_t, std::string>> sorted;
    for (const auto& [reason, count] : causes) sorted.push_back({count, reason});
    // Sorting through reverse iterators puts the largest count first; equal counts follow in
    // reverse order of their text.
    std::sort(sorted.rbegin(), sorted.rend());
    for (const auto& [count, reason] : sorted) std::cout << "  " << count << "\t" << reason << '\n';
    std::cout << "texts that fail, by kind of failure:\n";
    std::vector<std::pair<std::size_t, std::string>> byKind;
    for (const auto& [kind, count] : kinds) byKind.push_back({count, kind});
    std::sort(byKind.rbegin(), byKind.rend());
    for (const auto& [count, kind] : byKind) std::cout << "  " << count << "\t" << kind << '\n';
    std::cout << "back in NFC, not byte for byte (canonically the same text):\n";
    for (const auto& [change, count] : normalised)
        std::cout << "  " << count << "\t" << change << '\n';
    // An empty list counts as 100 percent, which avoids dividing zero by zero and meets a minimum
    // of up to 100.
    const double share =
        texts.empty() ? 100.0
                      : 100.0 * static_cast<double>(passed) / static_cast<double>(texts.size());
    const double exactShare =
        texts.empty() ? 100.0
                      : 100.0 * static_cast<double>(exact) / static_cast<double>(texts.size());
    std::printf(
        "%zu texts: %zu (%.3f%%) romanised by keys alone and back as themselves (in NFC); %zu "
        "(%.3f%%) back byte for byte\n",
        texts.size(), passed, share, exact, exactShare);
    // The small allowance keeps a rounding error in the share from failing a run that exactly
    // meets the minimum. With the default minimum of 0 the status is 0 whatever the share.
    return share + 1e-9 < minimum ? 1 : 0;
}
