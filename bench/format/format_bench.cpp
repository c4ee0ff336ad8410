// Whole formatting runs over a generated romanised document of 100 KB, 1 MB and 5 MB: the HTML
// run, and the screen run measuring with Qt (offscreen) as Refresh does. The screen run is also
// timed with a surface that measures the whole line after every token, to show what adding up
// widths saves. The runs named "...Gujarati" convert with the shipped Gujarati table and measure
// with the Gopika font, on words made of that table's own keys; the others use the small test
// fixture; "...PlainWalk" is the Gujarati run without the look-ups by first byte, the search as
// it was before them; "...Zipf" draws the words of its document as often as real text does.
// bytePass is the floor: one byte-map pass over the same document.
#include <benchmark/benchmark.h>

#include <QFontDatabase>
#include <QGuiApplication>
#include <algorithm>
#include <array>
#include <cstdio>
#include <map>
#include <random>
#include <vector>

#include "bench/support/byte_pass.h"
#include "format/format_run.h"
#include "format/qt/qt_measure.h"
#include "tests/support/fixture_tables.h"
#include "tests/translit/unindexed_tables.h"

namespace {

// Romanised text for the fixture script: words of one to four syllables, lines of about 70
// characters, a new paragraph every eight lines and a "p" tag now and then.
const std::string& document(std::size_t bytes) {
    static std::map<std::size_t, std::string> made;
    std::string& text = made[bytes];
    if (!text.empty()) return text;
    static const char* syllables[] = {"ka",  "ga", "ki", "kha", "tu", "ro", "sha",  "ya",
                                      "hai", "va", "Ti", "raa", "so", "ge", "&ks;a"};
    std::mt19937 random(7);
    std::size_t line = 0;
    while (text.size() < bytes) {
        const int count = 1 + static_cast<int>(random() % 4);
        for (int s = 0; s < count; ++s) text += syllables[random() % std::size(syllables)];
        if (random() % 60 == 0) text += "<p>";
        if (text.size() - (text.rfind('\n') == std::string::npos ? 0 : text.rfind('\n')) > 70) {
            text += "\r\n";
            if (++line % 8 == 0) text += "  ";
        } else {
            text += ' ';
        }
    }
    return text;
}

// The shipped table and a document of its own keys: consonant keys followed by vowel keys, one
// to four syllables a word, lines of about 70 characters, a paragraph every eight lines.
tavilkora::ScriptTables& gujaratiTables() {
    static tavilkora::ScriptTables t = [] {
        tavilkora::ScriptTables loaded;
        tavilkora::loadScriptTable(loaded, TAVILKORA_GUJARATI_TABLE, nullptr);
        return loaded;
    }();
    return t;
}

// Lines of about 70 characters of the words `nextWord` gives, until the text has `bytes`; a
// "p" tag after every `paragraphLines` lines when that is not 0.
template <typename NextWord>
std::string linesOfWords(std::size_t bytes, NextWord nextWord, int paragraphLines) {
    std::string text;
    std::size_t lineStart = 0;
    int line = 0;
    while (text.size() < bytes) {
        text += nextWord();
        if (text.size() - lineStart > 70) {
            text += "\r\n";
            lineStart = text.size();
            if (paragraphLines > 0 && ++line % paragraphLines == 0) text += "<p>";
        } else {
            text += ' ';
        }
    }
    return text;
}

// A word of the shipped table's own keys: one to `most` syllables, each a consonant key followed
// by a vowel key.
std::string keyWord(std::mt19937& random, int most) {
    const tavilkora::ScriptTables& t = gujaratiTables();
    auto pick = [&](int count) { return std::uniform_int_distribution<int>(1, count)(random); };
    std::string word;
    for (int s = pick(most); s > 0; --s) {
        word += t.consonant(pick(t.consonantCount)).key;
        word += t.vowel(pick(t.vowelCount)).key;
    }
    return word;
}

const std::string& gujaratiDocument(std::size_t bytes) {
    static std::map<std::size_t, std::string> made;
    std::string& text = made[bytes];
    if (text.empty()) {
        std::mt19937 random(20010118);
        text = linesOfWords(
            bytes, [&] { return keyWord(random, 4); }, 8);
    }
    return text;
}

// Words as real text uses them: a vocabulary of 150,000 words of the table's own keys, drawn with
// frequencies falling off as 1/rank, a few words again and again and most seldom. On such text
// the run's word cache does what it does on real documents.
const std::string& gujaratiZipfDocument(std::size_t bytes) {
    static std::map<std::size_t, std::string> made;
    std::string& text = made[bytes];
    if (!text.empty()) return text;
    std::mt19937 random(1949);
    constexpr std::size_t kVocabulary = 150000;
    std::vector<std::string> words(kVocabulary);
    std::vector<double> cumulative(kVocabulary);
    double total = 0;
    for (std::size_t r = 0; r < kVocabulary; ++r) {
        words[r] = keyWord(random, 5);
        total += 1.0 / static_cast<double>(r + 1);
        cumulative[r] = total;
    }
    std::uniform_real_distribution<double> draw(0.0, total);
    text = linesOfWords(
        bytes,
        [&]() -> const std::string& {
            const auto rank = static_cast<std::size_t>(
                std::upper_bound(cumulative.begin(), cumulative.end(), draw(random)) -
                cumulative.begin());
            return words[std::min(rank, kVocabulary - 1)];
        },
        0);
    return text;
}

tavilkora::ScriptTables& tables() {
    static tavilkora::ScriptTables t = [] {
        tavilkora::ScriptTables loaded;
        tavilkora::loadScriptTableText(loaded, tavilkora::testing::fixtureTable(), nullptr);
        return loaded;
    }();
    return t;
}

tavilkora::RunSettings settingsFor(std::size_t bytes) {
    tavilkora::RunSettings settings;
    settings.script = {"fixture.fi", "DejaVu Sans", "Gujarati fixture", {}};
    settings.rightJustify = true;  // on the default page and font size
    settings.inputText = document(bytes);
    return settings;
}

class NullHtml : public tavilkora::HtmlOutput {
  public:
    bool open(const std::string&, std::string&) override { return true; }
    void write(std::string_view b) override { written += b.size(); }
    bool close(std::string&) override { return true; }
    std::size_t written = 0;
};

// The Qt surface, but declared non-additive: the builder measures the whole line every time.
class WholeLineSurface : public tavilkora::QtMeasureSurface {
  public:
    bool isAdditive() const override { return false; }
};

// The Gujarati table without its look-ups by first byte: the plain walk over all records.
tavilkora::ScriptTables& gujaratiPlainWalk() {
    static tavilkora::ScriptTables t = tavilkora::testing::unindexed(gujaratiTables());
    return t;
}

enum class Table { Fixture, Gujarati, GujaratiPlainWalk, GujaratiZipf };

tavilkora::RunSettings settingsFor(Table table, std::size_t bytes) {
    if (table == Table::Fixture) return settingsFor(bytes);
    tavilkora::RunSettings settings;
    settings.script = {"gujarati1.fi", "Gopika", "Gujarati (ITRANS)", {}};
    settings.rightJustify = true;
    settings.inputText =
        table == Table::GujaratiZipf ? gujaratiZipfDocument(bytes) : gujaratiDocument(bytes);
    return settings;
}

tavilkora::ScriptTables& tablesFor(Table table) {
    switch (table) {
        case Table::Fixture:
            return tables();
        case Table::Gujarati:
        case Table::GujaratiZipf:
            break;
        case Table::GujaratiPlainWalk:
            return gujaratiPlainWalk();
    }
    return gujaratiTables();
}

template <Table table>
void htmlRun(benchmark::State& state) {
    const auto bytes = static_cast<std::size_t>(state.range(0));
    const tavilkora::RunSettings settings = settingsFor(table, bytes);
    tavilkora::QtMeasureSurface measure;
    for (auto _ : state) {
        tavilkora::FormatterState formatter;
        formatter.fontName = settings.script.font;  // tables already loaded
        NullHtml out;
        tavilkora::RunServices services{tablesFor(table), measure};
        services.htmlOutput = &out;
        tavilkora::formatDocument(formatter, tavilkora::OutputMode::Html, settings, services);
        benchmark::DoNotOptimize(out.written);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}

template <typename Surface, Table table = Table::Fixture>
void screenRun(benchmark::State& state) {
    const auto bytes = static_cast<std::size_t>(state.range(0));
    const tavilkora::RunSettings settings = settingsFor(table, bytes);
    Surface measure;
    for (auto _ : state) {
        tavilkora::FormatterState formatter;
        formatter.fontName = settings.script.font;
        tavilkora::RunServices services{tablesFor(table), measure};
        const tavilkora::RunResult result =
            tavilkora::formatDocument(formatter, tavilkora::OutputMode::Screen, settings, services);
        benchmark::DoNotOptimize(result.screen.text.size());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}

constexpr std::int64_t kKB = 1000;

// The floor of any converter: each byte of the Gujarati document through a 256-entry map into
// a buffer sized once.
void bytePass(benchmark::State& state) {
    const std::string& text = gujaratiDocument(static_cast<std::size_t>(state.range(0)));
    tavilkora::bench::runBytePass(state, text);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
    state.SetLabel("baseline");
}

BENCHMARK(bytePass)->Arg(1000 * kKB)->Unit(benchmark::kMillisecond);
BENCHMARK(htmlRun<Table::Fixture>)
    ->Name("htmlRun")
    ->Arg(100 * kKB)
    ->Arg(1000 * kKB)
    ->Arg(5000 * kKB)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(htmlRun<Table::Gujarati>)
    ->Name("htmlRunGujarati")
    ->Arg(100 * kKB)
    ->Arg(1000 * kKB)
    ->Arg(5000 * kKB)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(htmlRun<Table::GujaratiPlainWalk>)
    ->Name("htmlRunGujaratiPlainWalk")
    ->Arg(1000 * kKB)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(screenRun<tavilkora::QtMeasureSurface, Table::Gujarati>)
    ->Name("screenRunGujarati")
    ->Arg(100 * kKB)
    ->Arg(1000 * kKB)
    ->Arg(5000 * kKB)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(htmlRun<Table::GujaratiZipf>)
    ->Name("htmlRunGujaratiZipf")
    ->Arg(1000 * kKB)
    ->Arg(20000 * kKB)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(screenRun<tavilkora::QtMeasureSurface, Table::GujaratiZipf>)
    ->Name("screenRunGujaratiZipf")
    ->Arg(1000 * kKB)
    ->Arg(20000 * kKB)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(screenRun<tavilkora::QtMeasureSurface>)
    ->Name("screenRun")
    ->Arg(100 * kKB)
    ->Arg(1000 * kKB)
    ->Arg(5000 * kKB)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(screenRun<WholeLineSurface>)
    ->Name("screenRunMeasuringWholeLines")
    ->Arg(100 * kKB)
    ->Arg(1000 * kKB)
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // The Gujarati runs measure with the font the editor draws them in.
    if (QFontDatabase::addApplicationFont(TAVILKORA_GOPIKA_FONT) < 0) {
        std::fprintf(stderr, "format_bench: cannot load %s\n", TAVILKORA_GOPIKA_FONT);
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
