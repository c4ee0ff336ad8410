// The PDF device and the FreeType measure surface, with the project's Gopika font and DejaVu
// Sans: each PDF is read back with poppler's pdftotext, pdfinfo and pdffonts.
#include "format/pdf/pdf_printer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <limits>
#include <map>
#include <optional>
#include <sstream>

#include "base/charset.h"
#include "decode/glyph_decoder.h"
#include "format/pdf/freetype_measure.h"
#include "tests/format/format_fakes.h"
#include "tests/support/pdf_words.h"

namespace tavilkora::testing {
namespace {

// Gopika codes of two words: n, m, half s, t, e-sign; and k, aa-sign, n.
const std::string kNamaste = "X_\xbeT~";
const std::string kKaan = "ElX";

std::string utf8(char32_t c) {
    std::string out;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
    return out;
}

// What the converter would say the words stand for: a hand table for Gopika; other fonts are
// Latin ones whose codes are Windows-1252.
std::string wordText(std::string_view font, std::string_view codes) {
    if (font == "Gopika") {
        static const std::map<std::string, std::string, std::less<>> words = {
            {kNamaste, "નમસ્તે"}, {kKaan, "કાન"}, {"X", "ન"}};
        const auto it = words.find(codes);
        return it == words.end() ? std::string() : it->second;
    }
    std::string out;
    for (char c : codes) out += utf8(cp1252ToUnicode(static_cast<unsigned char>(c)));
    return out;
}

std::filesystem::path locate(std::string_view font) {
    if (font == "Gopika") return GOPIKA_TTF;
    if (font == "NotAFont") return GOPIKA_MANIFEST;  // a file, but no font
    if (font == "Missing") return "/nonexistent/Missing.ttf";
    return {};  // fontconfig
}

std::string output(const std::string& command) {
    std::string out;
    std::FILE* pipe = popen((command + " 2>/dev/null").c_str(), "r");
    if (pipe == nullptr) return out;
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        out.append(buffer, n);
    pclose(pipe);
    return out;
}

// The text of `page` (from 1) as pdftotext reads it, blanks and line ends at the end trimmed.
std::string pageText(const std::string& pdf, int page) {
    const std::string p = std::to_string(page);
    std::string text = output("pdftotext -f " + p + " -l " + p + " '" + pdf + "' -");
    text.erase(text.find_last_not_of(" \n\f") + 1);
    return text;
}

int pageCount(const std::string& pdf) {
    const std::string info = output("pdfinfo '" + pdf + "'");
    const std::size_t at = info.find("Pages:");
    return at == std::string::npos ? -1 : std::atoi(info.c_str() + at + 6);
}

bool havePoppler() {
    return havePdftotext() && std::system("command -v pdfinfo >/dev/null 2>&1") == 0;
}

// One job into memory, saved to out.pdf for poppler when done. Measures with the device's faces.
struct PdfJob {
    explicit PdfJob(double widthInches = 4, double heightInches = 3,
                    PdfPrinterDevice::ToUnicode toUnicode = wordText)
        : device(widthInches, heightInches, locate, std::move(toUnicode),
                 [this](std::string_view b) {
                     bytes += b;
                     return true;
                 }),
          measure(device.fontFaces()) {}

    // Ends the job; the file's path, or empty when the device failed.
    std::string finish() {
        if (!device.endDocument()) return {};
        const std::string pdf = (dir.path / "out.pdf").string();
        std::ofstream(pdf, std::ios::binary) << bytes;
        return pdf;
    }

    TempAppDir dir;
    std::string bytes;
    PdfPrinterDevice device;
    FreeTypeMeasureSurface measure;
};

class PdfPrinter : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!havePoppler()) GTEST_SKIP() << "no pdftotext/pdfinfo (poppler-utils)";
    }
};

TEST_F(PdfPrinter, GujaratiWordsReadBackAsUnicodeFromTheEmbeddedFont) {
    PdfJob job;
    ASSERT_TRUE(job.device.beginDocument()) << job.device.errorText();
    job.device.setFont("Gopika", 20);
    job.device.setPosition(1440, 720);
    job.device.print(kNamaste + " " + kKaan);
    const std::string pdf = job.finish();
    ASSERT_FALSE(pdf.empty()) << job.device.errorText();

    EXPECT_EQ(pageText(pdf, 1), "નમસ્તે કાન");
    // The 8-bit font itself is in the file, not a substitute.
    const std::string fonts = output("pdffonts '" + pdf + "'");
    EXPECT_NE(fonts.find("Gopika"), std::string::npos) << fonts;
    EXPECT_NE(fonts.find(" yes "), std::string::npos) << fonts;
}

TEST_F(PdfPrinter, WordsWithoutKnownTextKeepTheirGlyphsAndTheOthersTheirText) {
    // One word with text, one without, and words whose text is not UTF-8 (cairo would refuse
    // the whole job for one of them).
    PdfJob job(4, 3, [](std::string_view font, std::string_view codes) -> std::string {
        if (codes == "ET") return "";
        if (codes == "TE") return "\xff\xfe";
        if (codes == "Tl") return std::string("a\0b", 3);
        if (codes == "El") return "\xe0\xaa";  // cut short
        return wordText(font, codes);
    });
    ASSERT_TRUE(job.device.beginDocument());
    job.device.setFont("Gopika", 20);
    job.device.setPosition(0, 0);
    job.device.print(kKaan + " ET TE Tl El " + kNamaste);
    const std::string pdf = job.finish();
    ASSERT_FALSE(pdf.empty()) << job.device.errorText();
    // Glyphs drawn with no text of their own read as the codes the font maps to them.
    EXPECT_EQ(pageText(pdf, 1), "કાન ET TE Tl El નમસ્તે");
}

TEST_F(PdfPrinter, TheNextPageHoldsWhatWasPrintedAfterANewPage) {
    PdfJob job;
    ASSERT_TRUE(job.device.beginDocument());
    job.device.setFont("Gopika", 16);
    job.device.setPosition(0, 0);
    job.device.print(kNamaste);
    job.device.newPage();
    job.device.setPosition(0, 0);
    job.device.print(kKaan);
    const std::string pdf = job.finish();
    ASSERT_FALSE(pdf.empty()) << job.device.errorText();
    EXPECT_EQ(pageText(pdf, 1), "નમસ્તે");
    EXPECT_EQ(pageText(pdf, 2), "કાન");
    EXPECT_EQ(pageCount(pdf), 2);
}

TEST_F(PdfPrinter, ThePageIsTheSizeGivenOrA4) {
    struct Case {
        double width, height;        // inches
        double widthPts, heightPts;  // expected
    };
    const double a4w = 210 / 25.4 * 72, a4h = 297 / 25.4 * 72;
    for (const Case& c : {Case{3, 2, 216, 144}, Case{8.5, 11, 612, 792}, Case{7.25, 3.5, 522, 252},
                          Case{0, 5, a4w, a4h}, Case{-1, -1, a4w, a4h}, Case{5, 0, a4w, a4h}}) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        PdfJob job(c.width, c.height);
        ASSERT_TRUE(job.device.beginDocument());
        const std::string pdf = job.finish();
        ASSERT_FALSE(pdf.empty());
        const std::string info = output("pdfinfo '" + pdf + "'");
        const std::size_t at = info.find("Page size:");
        ASSERT_NE(at, std::string::npos) << info;
        double w = 0, h = 0;
        ASSERT_EQ(std::sscanf(info.c_str() + at, "Page size: %lf x %lf pts", &w, &h), 2) << info;
        EXPECT_NEAR(w, c.widthPts, 0.01);
        EXPECT_NEAR(h, c.heightPts, 0.01);
    }
}

// Past 100 inches, as the page setup's numbers go, no job starts; the largest page is whole.
TEST(PdfPrinterPages, APageLargerThanAHundredInchesIsRefusedWithTheReason) {
    struct Case {
        const char* name;
        double width, height;  // inches
        bool starts;
    };
    const double inf = std::numeric_limits<double>::infinity();
    for (const Case& c : {Case{"largest", 100, 100, true}, Case{"too wide", 100.5, 9, false},
                          Case{"too tall", 7, 10000, false}, Case{"endless", inf, 9, false},
                          Case{"both", 1e300, 1e300, false}}) {
        SCOPED_TRACE(c.name);
        PdfJob job(c.width, c.height);
        EXPECT_EQ(job.device.beginDocument(), c.starts);
        if (c.starts) {
            job.device.setFont("Gopika", 20);
            job.device.setPosition(0, 0);
            job.device.print(kKaan);
            EXPECT_FALSE(job.finish().empty()) << job.device.errorText();
        } else {
            EXPECT_EQ(job.device.errorText(),
                      "cannot start the PDF: a page can be at most 100 inches wide and 100 tall");
            // Nothing is drawn or written for a job that did not start.
            job.device.print(kKaan);
            job.device.newPage();
            EXPECT_TRUE(job.device.endDocument());
            EXPECT_TRUE(job.bytes.empty());
        }
    }
}

TEST_F(PdfPrinter, WordsLandWhereTheMeasureSurfaceCountedThem) {
    PdfJob job(6, 4);
    ASSERT_TRUE(job.device.beginDocument());
    job.measure.setFont("Gopika", 24);
    job.device.setFont("Gopika", 24);
    // Two prints on one line: the second goes on from where the first ended.
    job.device.setPosition(1440, 720);
    job.device.print(kNamaste + "  ");
    job.device.print(kKaan);
    // A word under a font size that changed, further down.
    job.device.setFont("Gopika", 11);
    job.device.setPosition(333.5, 2500);
    job.device.print("X");
    const std::string pdf = job.finish();
    ASSERT_FALSE(pdf.empty()) << job.device.errorText();

    const auto words = pdfWords(pdf);
    ASSERT_EQ(words.size(), 3u);
    const PdfWord& first = words.at("નમસ્તે");
    const PdfWord& second = words.at("કાન");
    const PdfWord& third = words.at("ન");
    EXPECT_NEAR(first.x, 72, 0.05);
    EXPECT_NEAR(second.x, (1440 + job.measure.textWidth(kNamaste + "  ")) / 20, 0.05);
    EXPECT_NEAR(third.x, 333.5 / 20, 0.05);
    // Positions are the top of the text: the words' boxes start there.
    EXPECT_NEAR(first.y, 36, 0.05);
    EXPECT_NEAR(second.y, 36, 0.05);
    EXPECT_NEAR(third.y, 125, 0.05);
}

// The largest page, a line at every inch: each word is read back where it was put, in order.
TEST_F(PdfPrinter, ALargePageFullOfWordsKeepsEveryWordInItsPlace) {
    PdfJob job(100, 100);
    ASSERT_TRUE(job.device.beginDocument()) << job.device.errorText();
    job.device.setFont("Gopika", 12);
    job.measure.setFont("Gopika", 12);
    std::string line;
    std::vector<double> starts;  // twips from the line's start
    for (int column = 0; column < 60; ++column) {
        if (column > 0) line += "   ";
        starts.push_back(job.measure.textWidth(line));
        line += column % 2 == 0 ? kNamaste : kKaan;
    }
    for (int row = 0; row < 100; ++row) {
        job.device.setPosition(360 + row * 10, row * 1440 + 720);
        job.device.print(line);
    }
    const std::string pdf = job.finish();
    ASSERT_FALSE(pdf.empty()) << job.device.errorText();
    const std::vector<PdfWordBox> words = pdfWordBoxes(pdf);
    ASSERT_EQ(words.size(), 6000u);
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::size_t column = i % 60;
        const double row = static_cast<double>(i / 60);
        const PdfWordBox& w = words[i];
        SCOPED_TRACE("row " + std::to_string(i / 60) + ", column " + std::to_string(column));
        EXPECT_EQ(w.text, column % 2 == 0 ? "નમસ્તે" : "કાન");
        EXPECT_NEAR(w.xMin, (360 + row * 10 + starts[column]) / 20, 0.05);
        EXPECT_NEAR(w.yMin, row * 72 + 36, 0.05);
        if (HasFailure()) break;
    }
}

// The page's white sheet lies under its text: each page, drawn, shows the text in black.
TEST_F(PdfPrinter, TheTextOfEveryPageIsDrawnOverItsSheet) {
    if (std::system("command -v pdftoppm >/dev/null 2>&1") != 0) GTEST_SKIP() << "no pdftoppm";
    PdfJob job(2, 1);
    ASSERT_TRUE(job.device.beginDocument());
    job.device.setFont("Gopika", 40);
    for (int page = 0; page < 2; ++page) {
        if (page > 0) job.device.newPage();
        job.device.setPosition(144, 144);
        job.device.print(kNamaste);
    }
    const std::string pdf = job.finish();
    ASSERT_FALSE(pdf.empty()) << job.device.errorText();
    EXPECT_EQ(pageCount(pdf), 2);
    for (int page = 1; page <= 2; ++page) {
        SCOPED_TRACE("page " + std::to_string(page));
        const std::string p = std::to_string(page);
        // A grey map: "P5 width height 255" and a byte a pixel.
        const std::string image =
            output("pdftoppm -gray -r 36 -f " + p + " -l " + p + " '" + pdf + "'");
        ASSERT_GT(image.size(), 72u * 36u);
        const std::string_view pixels = std::string_view(image).substr(image.size() - 72 * 36);
        const auto darkest = static_cast<unsigned char>(
            *std::min_element(pixels.begin(), pixels.end(), [](char a, char b) {
                return static_cast<unsigned char>(a) < static_cast<unsigned char>(b);
            }));
        const auto lightest = static_cast<unsigned char>(
            *std::max_element(pixels.begin(), pixels.end(), [](char a, char b) {
                return static_cast<unsigned char>(a) < static_cast<unsigned char>(b);
            }));
        EXPECT_LT(darkest, 64);
        EXPECT_EQ(lightest, 255);
    }
}

// A formatter run into the device, measured with its faces: the lines and pages fall where the
// printer's own arithmetic put them.
TEST_F(PdfPrinter, APrinterRunPutsEachLineAtItsTwipPosition) {
    RunRig rig;
    rig.useSmallPage();  // 3 x 2 inches, top margin 0.4, bottom 0.4
    rig.settings.script = {"english.fi", "DejaVu Sans", "English", {}};
    PdfJob job(3, 2);
    RunServices services{rig.tables, job.measure};
    services.printer = &job.device;
    rig.settings.inputText = "one<br>two<br>three<br>four<br>five<br>six<br>seven";
    ASSERT_EQ(
        rig.keep(formatDocument(rig.state, OutputMode::Printer, rig.settings, services)).status,
        RunStatus::Complete);
    const std::string pdf = (job.dir.path / "out.pdf").string();
    std::ofstream(pdf, std::ios::binary) << job.bytes;

    std::string pageBox;
    const auto words = pdfWords(pdf, &pageBox);
    ASSERT_EQ(words.size(), 7u);
    EXPECT_EQ(pageBox, "216.000000 x 144.000000");
    EXPECT_NEAR(words.at("one").x,
                job.measure.textWidth(std::string(
                    rig.layout.leftSpaces.size() + rig.layout.indentSpaces.size() + 1, ' ')) /
                    20.0,
                0.05);
    EXPECT_NEAR(words.at("two").x, job.measure.textWidth(rig.layout.leftSpaces) / 20.0, 0.05);
    int page = 1;
    double y = 576;
    for (const char* w : {"one", "two", "three", "four", "five", "six", "seven"}) {
        EXPECT_EQ(words.at(w).page, page) << w;
        EXPECT_NEAR(words.at(w).y, y / 20.0, 0.05) << w;
        y += rig.layout.lineHeight;
        if (y > 2304) {
            ++page;
            y = 576;
        }
    }
    EXPECT_EQ(page, 2);
}

// A word wider than the line, on paper: read back, every word lies within the printable area,
// the words together are the whole word, and no line begins inside a syllable.
TEST_F(PdfPrinter, AWordWiderThanTheLineIsBrokenWithinThePrintableArea) {
    std::string error;
    const std::optional<GlyphDecoder> decoder = GlyphDecoder::fromManifest(GOPIKA_MANIFEST, error);
    ASSERT_TRUE(decoder) << error;
    struct Case {
        const char* name;
        PageParams page;
    };
    for (const Case& c : {Case{"small page", {3, 2, 0.4f, 0.2f, 0.2f, 0.4f, 0.3f}},
                          Case{"no margins", {3, 2, 0, 0, 0, 0, 0}}}) {
        SCOPED_TRACE(c.name);
        RunRig rig;
        rig.settings.page = c.page;
        rig.settings.script = {"english.fi", "Gopika", "English", {}};
        PdfJob job(c.page.width, c.page.height,
                   [&decoder](std::string_view, std::string_view codes) {
                       return decoder->decode(codes);
                   });
        RunServices services{rig.tables, job.measure};
        services.printer = &job.device;
        services.decoder = &*decoder;
        std::string wide;
        for (int i = 0; i < 30; ++i) wide += kNamaste;
        rig.settings.inputText = kKaan + " " + wide + " " + kKaan;
        ASSERT_EQ(
            rig.keep(formatDocument(rig.state, OutputMode::Printer, rig.settings, services)).status,
            RunStatus::Complete);
        const std::string pdf = (job.dir.path / "out.pdf").string();
        std::ofstream(pdf, std::ios::binary) << job.bytes;

        const std::vector<PdfWordBox> words = pdfWordBoxes(pdf);
        ASSERT_GE(words.size(), 4u);
        // The left margin is made of blanks, as wide as whole blanks come nearest to it.
        const double left = job.measure.textWidth(rig.layout.leftSpaces) / 20.0;
        const double right = (c.page.width - c.page.right) * 72.0;
        EXPECT_NEAR(left, c.page.left * 72.0, job.measure.textWidth(" ") / 20.0);
        std::string whole;
        for (std::size_t i = 0; i < words.size(); ++i) {
            const PdfWordBox& w = words[i];
            SCOPED_TRACE(w.text);
            EXPECT_GE(w.xMin, left - 0.01);
            EXPECT_LE(w.xMax, right + 0.01);
            EXPECT_GE(w.yMin, 0);
            EXPECT_LE(w.yMax, w.pageHeight + 0.01);
            if (i > 0 && i + 1 < words.size()) {
                whole += w.text;
                // Lines begin at ન, મ or સ્તે: never at a half form's consonant or a sign.
                EXPECT_TRUE(w.text.rfind("ન", 0) == 0 || w.text.rfind("મ", 0) == 0 ||
                            w.text.rfind("સ્તે", 0) == 0);
            }
        }
        EXPECT_EQ(words.front().text, "કાન");
        EXPECT_EQ(words.back().text, "કાન");
        std::string expected;
        for (int i = 0; i < 30; ++i) expected += "નમસ્તે";
        EXPECT_EQ(whole, expected);
    }
}

// Text that ends with a line end just as a page is full leaves the next sheet with nothing but
// the margin blanks of an empty last line: no such sheet comes out.
TEST_F(PdfPrinter, ALastSheetWithOnlyBlanksIsNotWritten) {
    RunRig rig;
    rig.useSmallPage();  // 3 x 2 inches, top margin 0.4, bottom 0.4
    rig.settings.script = {"english.fi", "DejaVu Sans", "English", {}};
    struct Case {
        const char* text;
        int runPages;  // the sheets the run went on to
        int pages;     // the sheets in the PDF
    };
    // DejaVu Sans at 16 points: five lines fill a page.
    for (const Case& c :
         {Case{"a<br>b<br>c<br>d<br>e<br>", 2, 1}, Case{"a<br>b<br>c<br>d<br>e", 1, 1},
          Case{"a<br>b<br>c<br>d<br>e<br>f", 2, 2}}) {
        SCOPED_TRACE(c.text);
        PdfJob job(3, 2);
        RunServices services{rig.tables, job.measure};
        services.printer = &job.device;
        rig.settings.inputText = c.text;
        ASSERT_EQ(
            rig.keep(formatDocument(rig.state, OutputMode::Printer, rig.settings, services)).status,
            RunStatus::Complete);
        const std::string pdf = (job.dir.path / "out.pdf").string();
        std::ofstream(pdf, std::ios::binary) << job.bytes;
        EXPECT_EQ(pageCount(pdf), c.pages);
        EXPECT_EQ(rig.last.pageNumber, c.runPages);
        EXPECT_NE(pageText(pdf, 1).find('e'), std::string::npos);
    }
}

TEST_F(PdfPrinter, LatinFontsFromFontconfigDrawWindows1252Quotes) {
    // With the words' text, and with none: then the glyphs alone must be the curly quotes.
    for (bool withText : {true, false}) {
        SCOPED_TRACE(withText ? "with text" : "glyphs only");
        PdfJob job(
            4, 3,
            withText ? PdfPrinterDevice::ToUnicode(wordText)
                     : [](std::string_view, std::string_view) { return std::string(); });
        ASSERT_TRUE(job.device.beginDocument());
        job.device.setFont("DejaVu Sans", 14);
        job.device.setPosition(200, 200);
        job.device.print(
            "\x93quoted\x94 \x85 \x80"
            "5");
        const std::string pdf = job.finish();
        ASSERT_FALSE(pdf.empty()) << job.device.errorText();
        EXPECT_EQ(pageText(pdf, 1), "“quoted” … €5");
        EXPECT_NE(output("pdffonts '" + pdf + "'").find("DejaVuSans"), std::string::npos);
    }
}

// One short Gopika job into `write`; what endDocument() said.
bool printShortJob(const PdfPrinterDevice::Writer& write, std::string* error = nullptr) {
    PdfPrinterDevice device(4, 3, locate, wordText, write);
    if (!device.beginDocument()) return false;
    device.setFont("Gopika", 20);
    device.setPosition(0, 0);
    device.print(kNamaste + " " + kKaan);
    const bool ok = device.endDocument();
    if (error != nullptr) *error = device.errorText();
    return ok;
}

TEST(PdfPrinterErrors, AnOutputThatCannotBeWrittenFailsTheJob) {
    std::size_t whole = 0;
    ASSERT_TRUE(printShortJob([&](std::string_view b) {
        whole += b.size();
        return true;
    }));
    // The writer fails at the first bytes, half way, and at the last bytes of the same job.
    for (std::size_t accept : {std::size_t{0}, whole / 2, whole - 1}) {
        SCOPED_TRACE(std::to_string(accept) + " of " + std::to_string(whole) + " bytes");
        std::size_t taken = 0;
        int callsAfterFailure = -1;
        std::string error;
        EXPECT_FALSE(printShortJob(
            [&](std::string_view b) {
                if (callsAfterFailure >= 0) ++callsAfterFailure;
                if (taken + b.size() > accept) {
                    callsAfterFailure = 0;
                    return false;
                }
                taken += b.size();
                return true;
            },
            &error));
        EXPECT_EQ(error, "the PDF output could not be written");
        EXPECT_EQ(callsAfterFailure, 0) << "written on after a failed write";
    }
    // A writer that throws is a writer that failed.
    std::string error;
    EXPECT_FALSE(printShortJob(
        [](std::string_view) -> bool { throw std::runtime_error("disk full"); }, &error));
    EXPECT_EQ(error, "the PDF output could not be written");
}

TEST_F(PdfPrinter, AFontThatCannotBeLoadedIsReportedOnceByNameAndTheRestIsPrinted) {
    struct Case {
        const char* font;
        const char* why;
    };
    for (const Case& c : {Case{"Missing", "no font file /nonexistent/Missing.ttf"},
                          Case{"NotAFont", "FreeType cannot read "}}) {
        SCOPED_TRACE(c.font);
        PdfJob job;
        ASSERT_TRUE(job.device.beginDocument());
        job.device.setFont(c.font, 20);
        job.device.setPosition(0, 0);
        job.device.print("one");
        job.device.setFont("Gopika", 20);
        job.device.setPosition(0, 600);
        job.device.print(kKaan);
        job.device.setFontName(c.font);
        job.device.print("two");
        job.device.newPage();
        job.device.setFont(c.font, 12);
        job.device.print("three");
        job.device.setFontName("Gopika");
        job.device.print("X");

        EXPECT_FALSE(job.device.endDocument());
        const std::string error = job.device.errorText();
        const std::string named = std::string("cannot load the font ") + c.font + " for the PDF: ";
        EXPECT_EQ(error.find(named), 0u) << error;
        EXPECT_EQ(error.find(named, 1), std::string::npos) << error;
        EXPECT_NE(error.find(c.why), std::string::npos) << error;
        // The job itself is whole: Gopika's words are there, on their pages.
        const std::string pdf = (job.dir.path / "out.pdf").string();
        std::ofstream(pdf, std::ios::binary) << job.bytes;
        EXPECT_EQ(pageText(pdf, 1), "કાન");
        EXPECT_EQ(pageText(pdf, 2), "ન");
    }
}

TEST(PdfPrinterErrors, AnAbortedJobWritesNothingMoreAndTheNextJobIsWhole) {
    std::string bytes;
    int writes = 0;
    {
        PdfPrinterDevice device(4, 3, locate, wordText, [&](std::string_view b) {
            bytes += b;
            ++writes;
            return true;
        });
        ASSERT_TRUE(device.beginDocument());
        device.setFont("Gopika", 20);
        device.setPosition(0, 0);
        device.print(kNamaste);
        device.newPage();
        const int before = writes;
        device.abortDocument();
        device.print(kKaan);
        device.newPage();
        EXPECT_EQ(writes, before);
        EXPECT_EQ(bytes.find("%%EOF"), std::string::npos);

        bytes.clear();
        ASSERT_TRUE(device.beginDocument());
        device.setFont("Gopika", 20);
        device.print(kKaan);
        EXPECT_TRUE(device.endDocument()) << device.errorText();
        EXPECT_NE(bytes.rfind("%%EOF"), std::string::npos);

        // A job left open when the device goes is discarded too.
        ASSERT_TRUE(device.beginDocument());
        device.print(kKaan);
        bytes.clear();
    }
    EXPECT_EQ(bytes.find("%%EOF"), std::string::npos);
}

// Gopika's manifest gives each code's advance in font units (1000 to the em).
std::map<int, int> manifestAdvances() {
    std::map<int, int> advances;
    std::ifstream in(GOPIKA_MANIFEST);
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#' || line.rfind("code\t", 0) == 0) continue;
        std::istringstream fields(line);
        std::string code, name, glyphs, advance;
        std::getline(fields, code, '\t');
        std::getline(fields, name, '\t');
        std::getline(fields, glyphs, '\t');
        std::getline(fields, advance, '\t');
        advances[std::stoi(code)] = std::stoi(advance);
    }
    return advances;
}

TEST(PdfMeasure, EachCodeMeasuresItsGlyphsDesignAdvance) {
    const auto advances = manifestAdvances();
    ASSERT_GT(advances.size(), 200u);
    FreeTypeMeasureSurface measure(locate);
    for (int points : {7, 16, 33}) {
        measure.setFont("Gopika", points);
        for (const auto& [code, units] : advances) {
            EXPECT_NEAR(measure.textWidth(std::string(1, static_cast<char>(code))),
                        units * points * 20.0 / 1000, 1.0 / 128)
                << "code " << code << " at " << points;
        }
    }
}

TEST(PdfMeasure, WidthsAddUpExactlyAndLinesStackByTheFontsHeight) {
    FreeTypeMeasureSurface measure(locate);
    measure.setFont("Gopika", 13);
    ASSERT_TRUE(measure.isAdditive());
    const std::string parts[] = {kNamaste, " ", kKaan, "~", "\xbe\xbe", "\x93", "Wi", "  "};
    std::string whole;
    double sum = 0;
    for (const auto& p : parts) {
        whole += p;
        sum += measure.textWidth(p);
        EXPECT_EQ(measure.textWidth(whole), sum) << whole;
    }
    const double line = measure.textHeight("A");
    EXPECT_GT(line, 13 * 20);  // ascender to descender of a Gujarati font: more than the em
    EXPECT_EQ(measure.textHeight("a\nb\nc"), 3 * line);
    // Another font is another face: DejaVu's "W" is wider than Gopika's.
    const double gopikaW = measure.textWidth("W");
    measure.setFont("DejaVu Sans", 13);
    EXPECT_NE(measure.textWidth("W"), gopikaW);
    EXPECT_TRUE(measure.fontError().empty());
}

TEST(PdfMeasure, AFontThatCannotBeLoadedOrASizeOfZeroMeasuresNothing) {
    FreeTypeMeasureSurface measure(locate);
    measure.setFont("Missing", 12);
    EXPECT_EQ(measure.textWidth("abc"), 0);
    EXPECT_EQ(measure.textHeight("A"), 0);
    EXPECT_NE(measure.fontError().find("Missing"), std::string::npos) << measure.fontError();
    measure.setFont("Gopika", 0);
    EXPECT_EQ(measure.textWidth("abc"), 0);
    EXPECT_EQ(measure.textHeight("A"), 0);
    EXPECT_TRUE(measure.fontError().empty());
}

}  // namespace
}  // namespace tavilkora::testing
