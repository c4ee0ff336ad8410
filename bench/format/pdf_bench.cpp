// Printer runs into a PDF, as `tavilkora-convert --pdf` makes them: the shipped Gujarati table,
// the Gopika font measured and drawn with FreeType and cairo, each word with its Unicode. The
// same documents (lines of about 70 characters that run on into each other) on pages of three
// sizes: the default page with its margins, and 30 and 100 inches square without margins, where
// a line holds hundreds of words and a page tens of thousands. The cost should follow the text,
// whatever the page; bytes/s compares them.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <iostream>
#include <map>
#include <optional>
#include <random>
#include <string>

#include "format/format_run.h"
#include "format/pdf/pdf_job.h"

namespace {

// Romanised Gujarati of the table's own keys: one to four syllables a word, lines of about 70
// characters, each going on from the line before.
const std::string& document(std::size_t bytes) {
    static std::map<std::size_t, std::string> made;
    std::string& text = made[bytes];
    if (!text.empty()) return text;
    static const char* syllables[] = {"ka",  "maa", "ni",  "ru", "te", "sha", "pra", "gu",
                                      "jaa", "raa", "tii", "la", "na", "ste", "vi",  "do"};
    std::mt19937 random(11);
    std::size_t lineStart = 0;
    while (text.size() < bytes) {
        const int count = 1 + static_cast<int>(random() % 4);
        for (int s = 0; s < count; ++s) text += syllables[random() % std::size(syllables)];
        if (text.size() - lineStart > 70) {
            text += "\r\n";
            lineStart = text.size();
        } else {
            text += ' ';
        }
    }
    return text;
}

tavilkora::ScriptTables& gujaratiTables() {
    static tavilkora::ScriptTables t = [] {
        tavilkora::ScriptTables loaded;
        if (!tavilkora::loadScriptTable(loaded, TAVILKORA_GUJARATI_TABLE, nullptr).ok) {
            std::cerr << "cannot load " << TAVILKORA_GUJARATI_TABLE << '\n';
            std::exit(1);
        }
        return loaded;
    }();
    return t;
}

const tavilkora::GlyphDecoder& gopikaDecoder() {
    static const tavilkora::GlyphDecoder decoder = [] {
        std::string error;
        std::optional<tavilkora::GlyphDecoder> d =
            tavilkora::GlyphDecoder::fromManifest(TAVILKORA_GOPIKA_MANIFEST, error);
        if (!d) {
            std::cerr << error << '\n';
            std::exit(1);
        }
        return *std::move(d);
    }();
    return decoder;
}

// range(0): the page (0 the default page, else its side in inches, no margins); range(1): KB.
void pdfRun(benchmark::State& state) {
    const auto bytes = static_cast<std::size_t>(state.range(1)) * 1000;
    tavilkora::RunSettings settings;
    settings.script = {"gujarati1.fi", "Gopika", "Gujarati (ITRANS)", {}};
    settings.inputText = document(bytes);
    if (const auto side = static_cast<float>(state.range(0)); side > 0)
        settings.page = {side, side, 0, 0, 0, 0, 0};
    std::size_t written = 0;
    for (auto _ : state) {
        written = 0;
        tavilkora::PdfJob job(
            [&written](std::string_view b) {
                written += b.size();
                return true;
            },
            settings.page.width, settings.page.height,
            [](std::string_view font) -> std::filesystem::path {
                return font == "Gopika" ? TAVILKORA_GOPIKA_FONT : "";
            },
            "Gopika", &gopikaDecoder());
        tavilkora::FormatterState formatter;
        formatter.fontName = settings.script.font;  // the table is loaded already
        tavilkora::RunServices services{gujaratiTables(), job.measure()};
        services.printer = &job.device();
        services.decoder = &gopikaDecoder();
        const tavilkora::RunResult result = tavilkora::formatDocument(
            formatter, tavilkora::OutputMode::Printer, settings, services);
        if (result.status != tavilkora::RunStatus::Complete) {
            state.SkipWithError(result.error.c_str());
            break;
        }
        benchmark::DoNotOptimize(written);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
    state.counters["pdf_MB"] = static_cast<double>(written) / 1e6;
}

BENCHMARK(pdfRun)
    ->ArgNames({"page", "KB"})
    ->Args({0, 100})
    ->Args({0, 1000})
    ->Args({30, 100})
    ->Args({30, 1000})
    ->Args({100, 100})
    ->Args({100, 1000})
    ->Unit(benchmark::kMillisecond);
// The largest text on the largest page, once.
BENCHMARK(pdfRun)
    ->ArgNames({"page", "KB"})
    ->Args({0, 10000})
    ->Args({100, 10000})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
