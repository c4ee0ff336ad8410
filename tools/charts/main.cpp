// tavilkora-charts: draws the help window's chart bitmaps from a script table and its font.
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>
#include <QStringList>
#include <QTemporaryDir>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "chart_entries.h"
#include "chart_render.h"
#include "script/script_tables.h"

namespace {

using namespace tavilkora;
using namespace tavilkora::charts;

constexpr const char* kUsage =
    "Usage: tavilkora-charts --table FILE.fi --font FONT.ttf [options]\n"
    "\n"
    "Draws the consonant, vowel and special-character charts of a script as Windows\n"
    "bitmaps: each cell shows the glyphs the table gives and what to type for them.\n"
    "\n"
    "Options:\n"
    "  --table FILE.fi      the script table\n"
    "  --font FONT.ttf      the table's display font\n"
    "  --font-codes FILE    the font's codes, one a line (code, then its Unicode text):\n"
    "                       puts the entries into alphabet order\n"
    "  --language NAME      the script's name for the titles (default Gujarati)\n"
    "  --vowel-order LIST   spellings in the order the vowel chart shows them,\n"
    "                       separated by blanks (others follow in table order)\n"
    "  --in-context LIST    spellings that show where escapes are typed, such as\n"
    "                       k&i1;a: the special chart shows each escape that way\n"
    "  --consonants OUT.bmp --vowels OUT.bmp --special OUT.bmp\n"
    "                       where to write each chart (a chart not asked for is skipped)\n"
    "  --max-width N --max-height N\n"
    "                       the largest picture, in pixels (default 600 x 400)\n"
    "  --help               show this help and exit\n"
    "\n"
    "Exit status: 0 on success, 1 when a chart would show a spelling the engine cannot\n"
    "convert cleanly or a file cannot be read or written, 2 for a usage error.\n";

// Runs of blanks count as one separator, and blanks at either end add no empty word: " a  i "
// gives "a" and "i". A tab is not a blank here and stays inside its word.
std::vector<std::string> splitBlanks(const std::string& text) {
    std::vector<std::string> words;
    std::size_t p = 0;
    while ((p = text.find_first_not_of(' ', p)) != std::string::npos) {
        // When no blank follows, find returns npos, the largest size_t, so min yields the end of
        // the text. The next search then starts at size(), finds nothing and ends the loop.
        std::size_t end = std::min(text.find(' ', p), text.size());
        words.push_back(text.substr(p, end - p));
        p = end;
    }
    return words;
}

// Returns the exit status so that main can report and leave in one statement; 2 marks a mistake on
// the command line, against 1 from fail().
int usageError(const std::string& message) {
    std::cerr << "tavilkora-charts: " << message << "\n"
              << "Try 'tavilkora-charts --help' for more information.\n";
    return 2;
}

int fail(const std::string& message) {
    std::cerr << "tavilkora-charts: " << message << '\n';
    return 1;
}

// The font manifest: tab-separated lines, the code first; a header line starting "code" names
// the column that holds the code's Unicode text ("text"), otherwise it is the second.
bool readCodeTexts(const std::string& path, CodeTexts& texts) {
    // Binary mode leaves a CR in place on every platform, so the loop strips it itself.
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    // Counted from 0, so 1 is the second field, which holds the text unless a header line says
    // otherwise.
    std::size_t textColumn = 1;
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::vector<std::string> fields;
        std::size_t start = 0;
        for (std::size_t tab; (tab = line.find('\t', start)) != std::string::npos; start = tab + 1)
            fields.push_back(line.substr(start, tab - start));
        // The piece after the last tab is added even when empty, so fields is never empty and
        // front() is valid on a blank line too.
        fields.push_back(line.substr(start));
        if (fields.front() == "code") {
            // Starts at 1 because field 0 is the code. A header without a "text" column leaves
            // textColumn as it was.
            for (std::size_t k = 1; k < fields.size(); ++k)
                if (fields[k] == "text") textColumn = k;
            continue;
        }
        char* end = nullptr;
        // Base 0 lets strtol take decimal and 0x hex, so "65" and "0x41" name the same code.
        long code = std::strtol(fields.front().c_str(), &end, 0);
        // An empty field needs its own test: strtol then stops at once on the terminating null,
        // which looks like a full read. Lines such as "12x" stop at the x and are passed over, and
        // the range test keeps the index below 256.
        if (fields.front().empty() || *end != '\0' || code < 0 || code > 255) continue;
        // A row too short to reach the text column leaves the code without a new text, and is no
        // error.
        if (textColumn < fields.size()) texts[static_cast<std::size_t>(code)] = fields[textColumn];
    }
    // Success means only that the file could be opened; a file with no usable line gives empty
    // texts.
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    std::string table, font, fontCodes, language = "Gujarati", vowelOrder, inContext;
    std::string outConsonants, outVowels, outSpecial;
    int maxWidth = 600, maxHeight = 400;
    for (int a = 1; a < argc; ++a) {
        std::string arg = argv[a];
        if (arg == "--help") {
            std::cout << kUsage;
            return 0;
        }
        // Takes the next argument whatever it looks like and moves a past it through the
        // reference, so the for loop does not read it as an option. At the end of argv it returns
        // false and leaves out alone.
        auto value = [&](std::string& out) {
            if (a + 1 >= argc) return false;
            out = argv[++a];
            return true;
        };
        std::string number;
        bool ok = true;
        if (arg == "--table")
            ok = value(table);
        else if (arg == "--font")
            ok = value(font);
        else if (arg == "--font-codes")
            ok = value(fontCodes);
        else if (arg == "--language")
            ok = value(language);
        else if (arg == "--vowel-order")
            ok = value(vowelOrder);
        else if (arg == "--in-context")
            ok = value(inContext);
        else if (arg == "--consonants")
            ok = value(outConsonants);
        else if (arg == "--vowels")
            ok = value(outVowels);
        else if (arg == "--special")
            ok = value(outSpecial);
        else if (arg == "--max-width" || arg == "--max-height") {
            ok = value(number);
            // A missing value gives 0 here and text without a leading number gives 0 from atoi, so
            // the one test below rejects both, as it does 99.
            int n = ok ? std::atoi(number.c_str()) : 0;
            if (n < 100) return usageError(arg + " needs a number of at least 100");
            (arg == "--max-width" ? maxWidth : maxHeight) = n;
        } else
            return usageError("unknown argument " + arg);
        // Reached with ok false only by the options that take text; the two size options have
        // returned their own message by then.
        if (!ok) return usageError(arg + " needs a value");
    }
    if (table.empty() || font.empty()) return usageError("--table and --font are required");

    // Drawn at build time on machines without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Build machines often have no runtime folder; a private one keeps Qt from warning.
    QTemporaryDir runtimeDir;
    // The variables must be set before QGuiApplication is constructed, because it chooses its
    // platform plugin then. runtimeDir is declared before app, so it is destroyed after it and the
    // folder lasts as long as Qt may use it.
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR") && runtimeDir.isValid())
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtimeDir.path()));
    // Fonts and text drawing need the application object, so it comes before the first
    // QFontDatabase call.
    QGuiApplication app(argc, argv);

    ScriptTables tables;
    TableLoadResult load = loadScriptTable(tables, table, nullptr);
    if (!load.ok) return fail(load.error);
    // Warnings are printed but do not change the exit status.
    for (const std::string& w : load.warnings) std::cerr << table << ": " << w << '\n';

    // Declared outside the if because order points to it and the charts are built later.
    CodeTexts texts;
    const CodeTexts* order = nullptr;
    if (!fontCodes.empty()) {
        if (!readCodeTexts(fontCodes, texts)) return fail("cannot read " + fontCodes);
        order = &texts;
    }

    // The id is -1 when Qt cannot load the file; both the id and the family list are tested before
    // front() is used.
    const int id = QFontDatabase::addApplicationFont(QString::fromStdString(font));
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    if (id < 0 || families.isEmpty()) return fail("cannot load the font " + font);

    RenderOptions o;
    o.glyphFont = QFont(families.front());
    // Pixel sizes, unlike point sizes, do not depend on the screen's resolution, so the layout is
    // the same on every machine.
    o.glyphFont.setPixelSize(30);
    // A glyph the font lacks must show as a box, never as another font's letter.
    o.glyphFont.setStyleStrategy(QFont::NoFontMerging);
    o.labelFont = QFont("DejaVu Sans Mono");
    o.labelFont.setPixelSize(13);
    o.titleFont = QFont("DejaVu Sans");
    o.titleFont.setPixelSize(14);
    o.titleFont.setBold(true);
    o.maxWidth = maxWidth;
    o.maxHeight = maxHeight;
    // Only the file name is printed, so the picture does not change with the folder the table is
    // read from: "tables/x.fi" shows as "x.fi".
    o.source = QString::fromStdString(std::filesystem::path(table).filename().string()) + ", " +
               families.front();

    const QString lang = QString::fromStdString(language);
    // out refers to one of main's own strings, which outlive the jobs.
    struct Job {
        const std::string& out;
        Chart chart;
        QString title;
    };
    // All three charts are built here, asked for or not; the loop below skips those with no output
    // path before looking at their problems.
    Job jobs[] = {
        {outConsonants, consonantChart(tables, order),
         lang + " consonants: type what is under each"},
        {outVowels, vowelChart(tables, splitBlanks(vowelOrder)),
         lang + " vowels: alone, and as signs on " +
             QString::fromStdString(sampleConsonant(tables)) + "a"},
        {outSpecial, specialChart(tables, order, splitBlanks(inContext)),
         lang + " special characters, digits and punctuation"},
    };
    int status = 0;
    for (Job& job : jobs) {
        if (job.out.empty()) continue;
        for (const std::string& p : job.chart.problems) {
            std::cerr << table << ": " << p << '\n';
            status = 1;
        }
        // status is shared by the jobs, so after the first chart with a problem no further chart
        // is drawn, though the problems of later ones are still printed. Charts written before it
        // stay on disk.
        if (status != 0) continue;
        o.title = job.title;
        QImage image = renderChart(job.chart, o);
        // A picture that is too high is only reported: it is still written and the status stays as
        // it is.
        if (image.height() > maxHeight)
            std::cerr << "tavilkora-charts: " << job.out << " is " << image.height()
                      << " pixels high, more than " << maxHeight << '\n';
        if (!writeBitmap(image, QString::fromStdString(job.out)))
            return fail("cannot write " + job.out);
    }
    return status;
}
