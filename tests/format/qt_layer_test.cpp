// The Qt layer: measuring with QFontMetricsF, and a printer run into a real PDF read back with
// pdftotext -bbox. Runs under the offscreen platform with DejaVu Sans.
#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPrinter>
#include <QScreen>

#include "format/qt/qt_measure.h"
#include "format/qt/qt_printer.h"
#include "tests/format/format_fakes.h"
#include "tests/support/pdf_words.h"

namespace tavilkora::testing {
namespace {

// The expected values are worked out from Qt directly: an inch has 1440 twips, so at 96 DPI a
// pixel is 15 twips. Height and width use the same horizontal DPI.
TEST(QtMeasure, GivesTwipsFromDevicePixelsAndTheLogicalDpi) {
    QtMeasureSurface measure;
    measure.setFont("DejaVu Sans", 16);
    QFont font("DejaVu Sans");
    font.setPointSize(16);
    // Kerning shifts letters according to their neighbours. A single W is unaffected, but the font
    // should match a surface whose widths have to add up.
    font.setKerning(false);
    const QFontMetricsF metrics(font);
    const double twipsPerPixel = 1440.0 / QGuiApplication::primaryScreen()->logicalDotsPerInchX();
    EXPECT_NEAR(measure.textWidth("W"), metrics.horizontalAdvance(QChar('W')) * twipsPerPixel,
                1.0 / 64);
    EXPECT_NEAR(measure.textHeight("A"), metrics.height() * twipsPerPixel, 1.0 / 64);
    // A 16-point blank of DejaVu Sans is 0.318 em: about 102 twips whatever the DPI.
    EXPECT_NEAR(measure.textWidth(" "), 16 * 20 * 0.318, 3);
    // Guards against a substituted fixed-width font, in which both strings would be equally wide.
    EXPECT_LT(measure.textWidth("iiii"), measure.textWidth("WWWW"));
}

// The comparison is exact, not near, so the widths must be values that doubles can add without
// rounding. It is repeated after each part, so kerning or a ligature across a joint, as between
// "w" and "fi", would show at once.
TEST(QtMeasure, WidthsAddUpExactly) {
    QtMeasureSurface measure;
    measure.setFont("DejaVu Sans", 13);
    // "\xe9\xfc" is two single-byte codes, not UTF-8, and each has to count as one character.
    const std::string parts[] = {"AV", "To", " ", "\xe9\xfc", "w", "fi", "...", "Wa"};
    std::string whole;
    double sum = 0;
    for (const auto& p : parts) {
        whole += p;
        sum += measure.textWidth(p);
        EXPECT_EQ(measure.textWidth(whole), sum) << whole;
    }
}

// QFont does not accept a point size of zero, so the surface has to answer 0 for this case itself.
TEST(QtMeasure, ASizeOfZeroMeasuresNothing) {
    QtMeasureSurface measure;
    measure.setFont("DejaVu Sans", 0);
    EXPECT_EQ(measure.textWidth("abc"), 0);
    EXPECT_EQ(measure.textHeight("A"), 0);
}

// This repeats the line breaking with a real proportional font, where a limit counted in
// characters would not do. Two word lengths are mixed so that lines end at varying places.
TEST(QtMeasure, ScreenLinesStayWithinTheRightLimit) {
    RunRig rig;
    rig.settings.script = {"english.fi", "DejaVu Sans", "English", {}};
    std::string text;
    for (int i = 0; i < 400; ++i) text += (i % 3 ? "word " : "Wider words ");
    QtMeasureSurface measure;
    RunServices services{rig.tables, measure};
    rig.settings.inputText = text;
    const RunResult result =
        rig.keep(formatDocument(rig.state, OutputMode::Screen, rig.settings, services));
    ASSERT_EQ(result.status, RunStatus::Complete);
    const ScreenText& pane = result.screen;
    int lines = 0;
    std::size_t from = 0;
    // Steps past both characters of each "\r\n". Whatever follows the last one is not checked,
    // which spares a last line that is only partly filled.
    for (std::size_t end; (end = pane.text.find("\r\n", from)) != std::string::npos;
         from = end + 2) {
        const std::string line = pane.text.substr(from, end - from);
        // Blanks at a line's end may hang over the limit, so only the part up to the last visible
        // character is measured.
        const std::size_t last = line.find_last_not_of(' ');
        // Without this, an empty or blank line would count as a line and fail the check for
        // fullness.
        if (last == std::string::npos) continue;
        EXPECT_LE(measure.textWidth(line.substr(0, last + 1)), rig.layout.rightLimitTwips);
        // And the next word would not have fitted: the line is full.
        EXPECT_GT(measure.textWidth(line + "Wider"), rig.layout.rightLimitTwips * 0.9);
        ++lines;
    }
    // Makes sure the loop really saw broken lines; with none, its checks would pass without
    // testing anything.
    EXPECT_GT(lines, 20);
}

// The whole path is checked: layout in twips, drawing through QPrinter, and positions read back
// from the PDF in points, 20 twips to the point.
TEST(QtPrinter, PrintsLinesAtTheirTwipPositionsIntoAPdf) {
    if (!havePdftotext()) GTEST_SKIP() << "no pdftotext";
    RunRig rig;
    rig.useSmallPage();  // 3 x 2 inches, top margin 0.4, bottom 0.4
    rig.settings.script = {"english.fi", "DejaVu Sans", "English", {}};
    const std::string pdf = (rig.app.path / "out.pdf").string();
    // The paper size in inches has to agree with the rig's small page. The printer is declared
    // before the device and the surface that use it, so it is destroyed after them.
    std::unique_ptr<QPrinter> printer = makePdfPrinter(QString::fromStdString(pdf), 3, 2);
    QtPrinterDevice device(*printer);
    QtMeasureSurface measure(printer.get());  // measured for the device that draws
    RunServices services{rig.tables, measure};
    services.printer = &device;
    rig.settings.inputText = "one<br>two<br>three<br>four<br>five<br>six<br>seven";
    ASSERT_EQ(
        rig.keep(formatDocument(rig.state, OutputMode::Printer, rig.settings, services)).status,
        RunStatus::Complete);

    std::string pageBox;
    const auto words = pdfWords(pdf, &pageBox);
    std::string seen;
    for (const auto& [w, at] : words) seen += w + " ";
    // Checked with ASSERT because the at() calls below would throw for a missing word.
    ASSERT_EQ(words.size(), 7u) << seen;
    // The words come back in alphabetical order, not in printing order, so this shows only that
    // each is present. Order on the page is checked by position below.
    ASSERT_EQ(seen, "five four one seven six three two ");
    // In points: 3 * 72 = 216 and 2 * 72 = 144.
    EXPECT_EQ(pageBox, "216.000000 x 144.000000");
    const double lineHeight = rig.layout.lineHeight / 20.0;  // points
    const double blank = rig.layout.spaceWidth / 20.0;
    // "one" follows the margin, indent and one blank; the others the margin and no blank.
    EXPECT_NEAR(words.at("one").x,
                measure.textWidth(std::string(
                    rig.layout.leftSpaces.size() + rig.layout.indentSpaces.size() + 1, ' ')) /
                    20.0,
                0.5);
    EXPECT_NEAR(words.at("two").x, static_cast<double>(rig.layout.leftSpaces.size()) * blank, 0.5);
    // The printer's own page arithmetic: a line end that passes 2304 twips starts a sheet.
    int page = 1;
    // In twips: 0.4 inch of top margin is 576, and the limit of 2304 is the sheet's 2880 less the
    // same margin at the bottom.
    float y = 576;
    for (const char* w : {"one", "two", "three", "four", "five", "six", "seven"}) {
        EXPECT_EQ(words.at(w).page, page) << w;
        EXPECT_NEAR(words.at(w).y, y / 20.0, 0.5) << w;
        y += rig.layout.lineHeight;
        // Tested after the line is placed, so a line that starts at or before the limit still
        // belongs to the current sheet.
        if (y > 2304) {
            ++page;
            y = 576;
        }
    }
    // The seven lines have to pass the limit once, or the loop would never have tried the page
    // change.
    EXPECT_EQ(page, 2);
    EXPECT_GT(lineHeight, 10);
}

// The right limit is 2.8 inches, or 201.6 points, and each piece of the broken word must end
// before it, with half a point allowed for rounding.
TEST(QtPrinter, AWordWiderThanTheLineIsBrokenWithinThePrintableArea) {
    if (!havePdftotext()) GTEST_SKIP() << "no pdftotext";
    RunRig rig;
    rig.useSmallPage();  // 3 x 2 inches, left and right margins 0.2
    rig.settings.script = {"english.fi", "DejaVu Sans", "English", {}};
    const std::string pdf = (rig.app.path / "out.pdf").string();
    std::unique_ptr<QPrinter> printer = makePdfPrinter(QString::fromStdString(pdf), 3, 2);
    QtPrinterDevice device(*printer);
    QtMeasureSurface measure(printer.get());
    RunServices services{rig.tables, measure};
    services.printer = &device;
    const std::string wide =
        "Donaudampfschifffahrtsgesellschaftskapitaensmuetzenabzeichen" + std::string(30, 'w');
    rig.settings.inputText = "one " + wide + " two";
    ASSERT_EQ(
        rig.keep(formatDocument(rig.state, OutputMode::Printer, rig.settings, services)).status,
        RunStatus::Complete);

    // Kept as a list in the order read, since the pieces of the word must be joined again in
    // sequence.
    const std::vector<PdfWordBox> words = pdfWordBoxes(pdf);
    // "one", "two" and at least two pieces of the wide word; fewer would mean that it was not
    // broken.
    ASSERT_GE(words.size(), 4u);
    std::string whole;
    for (const PdfWordBox& w : words) {
        SCOPED_TRACE(w.text);
        EXPECT_GE(w.xMin, 0.0);
        EXPECT_LE(w.xMax, 2.8 * 72 + 0.5);
        whole += w.text;
    }
    // Joining the pieces must give back the exact letters: a break may neither lose nor repeat
    // one, nor add a hyphen.
    EXPECT_EQ(whole, "one" + wide + "two");
}

// The folders "no" and "such" do not exist, so the file cannot be opened. No PDF is read back, so
// this test runs without pdftotext.
TEST(QtPrinter, APdfThatCannotBeWrittenIsReportedWithItsFile) {
    RunRig rig;
    rig.settings.script = {"english.fi", "DejaVu Sans", "English", {}};
    const std::string pdf = (rig.app.path / "no" / "such" / "out.pdf").string();
    std::unique_ptr<QPrinter> printer = makePdfPrinter(QString::fromStdString(pdf), 7, 9);
    QtPrinterDevice device(*printer);
    QtMeasureSurface measure;
    RunServices services{rig.tables, measure};
    services.printer = &device;
    rig.settings.inputText = "a";
    RunResult result =
        rig.keep(formatDocument(rig.state, OutputMode::Printer, rig.settings, services));
    EXPECT_EQ(result.status, RunStatus::OutputError);
    // "Cannot print: " is the same prefix as with the recording device; the rest is the Qt
    // device's own reason, with the full path and the system's error text.
    EXPECT_EQ(result.error, "Cannot print: cannot write " + pdf + ": No such file or directory");
}

}  // namespace
}  // namespace tavilkora::testing

int main(int argc, char** argv) {
    // Listing the tests happens without the tests' environment, and without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Must come after the platform is set, because the constructor loads the platform plugin, and
    // before the tests, because fonts and screens need a live application. A platform already
    // named in the environment is kept.
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
