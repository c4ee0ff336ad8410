// Reading Gujarati back as Unicode: the decoder alone over a 16 MB document's codes, and whole
// runs of the same 16 MB romanised document into Unicode text, the Unicode web page and the
// 8-bit HTML page, with the real table and the real font data. The "...Zipf" runs convert
// 16 MB of words drawn from a vocabulary of 150,000 as often as real text uses its words, where
// the runs' word caches do what they do on real documents.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "decode/glyph_decoder.h"
#include "format/format_run.h"
#include "translit/transliterate.h"

namespace {

// Feeds one generated text to several conversions and reports how fast each runs and how much it
// writes. decodeCodes times only the decoder, over codes that codeLines() has transliterated from
// the text beforehand. The other three benchmarks go through run(), which times formatDocument
// with a new formatter and output for each pass. The text, tables, decoder and codes are
// function-local statics, built on first call and shared afterwards; building the codes pulls in
// the text and the tables.
constexpr std::size_t kBytes = 16'000'000;

// Romanised Gujarati words of many shapes: conjuncts, rephs, i-signs, nasals, candra vowels.
constexpr const char* kWords[] = {
    "namaste",    "gujaraatii",  "bhaashaa",  "kirti",         "karma",   "shrii",    "pratishThaa",
    "saMskRRiti", "vidyaarthii", "kOleja",    "bE~ka",         "hu~",     "chhu~",    "amadaavaada",
    "rashTriiya", "sthaapanaa",  "dharma",    "arthashaastra", "kShamaa", "GYaana",   "patnii",
    "paMDita",    "sUrya",       "shraddhaa", "uddhaara",      "rupiyaa", "hRRidaya", "2026",
    "maaru~",     "naama",       "priya",     "chhe."};

// Appends a word and what follows it: a blank, or a line end after about 70 bytes.
void appendWord(std::string& text, std::string_view word, std::size_t& lineStart) {
    text += word;
    if (text.size() - lineStart > 70) {
        text += "\r\n";
        lineStart = text.size();
    } else {
        text += ' ';
    }
}

const std::string& document() {
    static const std::string text = [] {
        std::string t;
        t.reserve(kBytes + 100);
        std::mt19937 random(11);
        std::size_t lineStart = 0;
        while (t.size() < kBytes) {
            appendWord(t, kWords[random() % std::size(kWords)], lineStart);
        }
        return t;
    }();
    return text;
}

tavilkora::ScriptTables& tables();

// A word of the table's own keys: one to five syllables, each a consonant key and a vowel key.
std::string keyWord(std::mt19937& random) {
    const tavilkora::ScriptTables& t = tables();
    auto pick = [&](int count) { return std::uniform_int_distribution<int>(1, count)(random); };
    std::string word;
    for (int s = pick(5); s > 0; --s) {
        word += t.consonant(pick(t.consonantCount)).key;
        word += t.vowel(pick(t.vowelCount)).key;
    }
    return word;
}

// Words with frequencies falling off as 1/rank: a few again and again, most seldom.
const std::string& zipfDocument() {
    static const std::string text = [] {
        std::mt19937 random(1949);
        constexpr std::size_t kVocabulary = 150000;
        std::vector<std::string> words(kVocabulary);
        std::vector<double> cumulative(kVocabulary);
        double total = 0;
        for (std::size_t r = 0; r < kVocabulary; ++r) {
            words[r] = keyWord(random);
            total += 1.0 / static_cast<double>(r + 1);
            cumulative[r] = total;
        }
        std::uniform_real_distribution<double> draw(0.0, total);
        std::string t;
        t.reserve(kBytes + 100);
        std::size_t lineStart = 0;
        while (t.size() < kBytes) {
            const auto rank = static_cast<std::size_t>(
                std::upper_bound(cumulative.begin(), cumulative.end(), draw(random)) -
                cumulative.begin());
            appendWord(t, words[std::min(rank, kVocabulary - 1)], lineStart);
        }
        return t;
    }();
    return text;
}

tavilkora::ScriptTables& tables() {
    static tavilkora::ScriptTables t = [] {
        tavilkora::ScriptTables loaded;
        if (!tavilkora::loadScriptTable(loaded, TAVILKORA_GUJARATI_TABLE, nullptr).ok) std::abort();
        return loaded;
    }();
    return t;
}

const tavilkora::GlyphDecoder& decoder() {
    static const tavilkora::GlyphDecoder d = [] {
        std::string error;
        auto loaded = tavilkora::GlyphDecoder::fromManifest(TAVILKORA_GOPIKA_MANIFEST, error);
        if (!loaded) std::abort();
        return *loaded;
    }();
    return d;
}

// Measuring is not what these runs are about: every code one unit wide.
class UnitSurface : public tavilkora::MeasureSurface {
  public:
    void setFont(std::string_view, int) override {}
    double textWidth(std::string_view text) override {
        return 120.0 * static_cast<double>(text.size());
    }
    double textHeight(std::string_view) override { return 240.0; }
    // True because width is proportional to the byte count: pieces of 3 and 2 bytes measure 360 +
    // 240 = 600, the same as all 5 together.
    bool isAdditive() const override { return true; }
};

// Counts the bytes and drops them, so no file writing enters the timings.
class CountingOutput : public tavilkora::HtmlOutput {
  public:
    bool open(const std::string&, std::string&) override { return true; }
    void write(std::string_view b) override { written += b.size(); }
    bool close(std::string&) override { return true; }
    std::size_t written = 0;
};

// The codes of the whole document, a line for each source line.
const std::vector<std::string>& codeLines() {
    static const std::vector<std::string> lines = [] {
        // Starts with one empty line so that out.back() is valid for the first word.
        std::vector<std::string> out(1);
        const std::string& text = document();
        std::string codes;
        std::size_t pos = 0;
        while (pos < text.size()) {
            std::size_t end = text.find_first_of(" \r", pos);
            if (end == std::string::npos) end = text.size();
            codes.clear();
            tavilkora::TranslitEnv env{tables(), codes, nullptr, text,
                                       static_cast<std::int64_t>(end + 1)};
            tavilkora::transliterateWord(env, std::string_view(text).substr(pos, end - pos));
            out.back() += codes;
            // document() writes "\r" only as part of "\r\n", so a break is two bytes: in
            // "ab\r\ncd" end is 2 and the next word starts at 4.
            if (end < text.size() && text[end] == '\r') {
                out.emplace_back();
                pos = end + 2;
            } else {
                out.back() += ' ';
                pos = end + 1;
            }
        }
        return out;
    }();
    return lines;
}

void decodeCodes(benchmark::State& state) {
    const std::vector<std::string>& lines = codeLines();
    std::size_t bytes = 0;
    // Counts code bytes, not romanised ones, so this rate has a different base from the rates
    // run() reports.
    for (const std::string& l : lines) bytes += l.size();
    std::string out;
    for (auto _ : state) {
        // decodeAppend adds to the string, so without this the output would grow with every pass
        // and output_bytes would cover more than one.
        out.clear();
        for (const std::string& l : lines) decoder().decodeAppend(l, out);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
    state.counters["output_bytes"] = static_cast<double>(out.size());
}

void run(benchmark::State& state, tavilkora::OutputMode mode,
         const std::string& text = document()) {
    tavilkora::RunSettings settings;
    settings.script = {"gujarati1.fi", "Gopika", "Gujarati", {}};
    settings.inputText = text;
    UnitSurface measure;
    std::size_t written = 0;
    for (auto _ : state) {
        tavilkora::FormatterState formatter;
        formatter.fontName = settings.script.font;  // the table is loaded already
        CountingOutput out;
        tavilkora::RunServices services{tables(), measure};
        services.htmlOutput = &out;
        services.decoder = &decoder();
        tavilkora::formatDocument(formatter, mode, settings, services);
        written = out.written;
        benchmark::DoNotOptimize(written);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
    state.counters["output_bytes"] = static_cast<double>(written);
}

// BENCHMARK registers functions that take only the state, so each mode gets a small wrapper.
void htmlRun(benchmark::State& state) {
    run(state, tavilkora::OutputMode::Html);
}
void unicodeTextRun(benchmark::State& state) {
    run(state, tavilkora::OutputMode::UnicodeText);
}
void unicodeHtmlRun(benchmark::State& state) {
    run(state, tavilkora::OutputMode::UnicodeHtml);
}

void htmlRunZipf(benchmark::State& state) {
    run(state, tavilkora::OutputMode::Html, zipfDocument());
}
void unicodeTextRunZipf(benchmark::State& state) {
    run(state, tavilkora::OutputMode::UnicodeText, zipfDocument());
}
void unicodeHtmlRunZipf(benchmark::State& state) {
    run(state, tavilkora::OutputMode::UnicodeHtml, zipfDocument());
}

BENCHMARK(decodeCodes)->Unit(benchmark::kMillisecond);
BENCHMARK(htmlRun)->Unit(benchmark::kMillisecond);
BENCHMARK(unicodeTextRun)->Unit(benchmark::kMillisecond);
BENCHMARK(unicodeHtmlRun)->Unit(benchmark::kMillisecond);
BENCHMARK(htmlRunZipf)->Unit(benchmark::kMillisecond);
BENCHMARK(unicodeTextRunZipf)->Unit(benchmark::kMillisecond);
BENCHMARK(unicodeHtmlRunZipf)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
