// tavilkora-convert's Unicode outputs: UTF-8 text and web page, standard output, fonts with no
// Unicode data and codes the data does not know.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/convert/convert_runner.h"
#include "tests/format/format_fakes.h"

namespace tavilkora::testing {
namespace {

// Checks how the converter turns its typed Latin source into real Unicode, as plain text, as a web
// page and as the searchable words of a PDF. The tests take one of two tables: the program's own
// Gujarati table, whose font has Unicode data, or the small fixture table, whose font Test has
// none unless a test writes a manifest for it. Results are read from a file in the temporary
// folder or, with "-" as output name, from standard output. Tests that need an outside PDF tool
// skip those checks when it is not installed.
class ConvertUnicode : public ::testing::Test {
  protected:
    void SetUp() override {
        app.write("in.txt", "namaste gujaraatii<br>kem chho?\r\n<p>  maaru~ naama\r\n");
        app.write("fixture-in.txt", "ka ga ga\r\n");
    }
    Outcome run(const std::vector<std::string>& args) { return convert(app.path, args); }
    // A full path, since the table stays in the program's folder while the runs work in the
    // temporary one.
    const std::string gujarati = std::string(TAVILKORA_APP_DIR) + "/gujarati1.fi";
    TempAppDir app;
};

TEST_F(ConvertUnicode, TextHasALineForEachSourceLineToAFileOrStandardOutput) {
    // The <br> starts a new line, <p> leaves an empty line before its paragraph and drops the
    // blanks after it, and each CR LF becomes a single LF. The file and standard output must get
    // the same bytes.
    const std::string expected = "નમસ્તે ગુજરાતી\nકેમ છો?\n\nમારું નામ\n";
    Outcome o = run({"--table", gujarati, "--unicode", "out.txt", "in.txt"});
    EXPECT_EQ(o.status, 0) << o.err;
    EXPECT_EQ(o.err, "");
    EXPECT_EQ(app.read("out.txt"), expected);
    o = run({"--table", gujarati, "--unicode", "-", "in.txt"});
    EXPECT_EQ(o.status, 0) << o.err;
    EXPECT_EQ(o.out, expected);
}

TEST_F(ConvertUnicode, WebPageIsLabelledUtf8AndGujarati) {
    // The title "in" is the input's name without its extension, and --justify must reach the
    // page's style. Fragments are compared, so the rest of the page's frame may change freely.
    const Outcome o = run({"--table", gujarati, "--justify", "--unicode-html", "-", "in.txt"});
    EXPECT_EQ(o.status, 0) << o.err;
    for (const char* part : {"<html lang=\"gu\">", "<meta charset=\"utf-8\">", "<title>in</title>",
                             "\"Noto Sans Gujarati\"", "text-align: justify",
                             "<p>નમસ્તે ગુજરાતી<br>\nકેમ છો?", "<p>મારું નામ</p>"})
        EXPECT_NE(o.out.find(part), std::string::npos) << part << "\n" << o.out;
}

TEST_F(ConvertUnicode, AFontWithoutUnicodeDataIsRefusedBeforeAnyOutput) {
    for (const char* mode : {"--unicode", "--unicode-html"}) {
        const Outcome o = run({"--table", "fixture.fi", mode, "out", "fixture-in.txt"});
        EXPECT_EQ(o.status, 2) << mode;
        EXPECT_NE(o.err.find("the font Test has no Unicode data (cannot read "), std::string::npos)
            << o.err;
        // The refusal must come before the output is opened, so not even an empty file may appear.
        EXPECT_FALSE(std::filesystem::exists(app.path / "out"));
    }
}

TEST_F(ConvertUnicode, CodesTheDataDoesNotKnowAreReplacedAndToldOnce) {
    // Beside the user's table: the data knows "ka" (K) and the blank, not "ga" (%).
    app.write("Test.manifest.tsv", "code\trole\tunicode\n32\tspace\t \n75\tletter\tક\n");
    // The input "ka ga ga" becomes the codes 75, 32, 37, 32, 37. The first two are in the data,
    // and both 37s turn into U+FFFD. They share one message with a count, and the status stays 0.
    Outcome o = run({"--table", "fixture.fi", "--unicode", "out.txt", "fixture-in.txt"});
    EXPECT_EQ(o.status, 0);
    EXPECT_EQ(app.read("out.txt"), "ક \uFFFD \uFFFD\n");
    EXPECT_EQ(o.err,
              "tavilkora-convert: the code 37 of the font Test has no Unicode meaning; written as "
              "U+FFFD (2 times)\n");
    // With --strict the same loss is no longer only a warning: the run ends with status 1.
    o = run({"--table", "fixture.fi", "--strict", "--unicode", "out.txt", "fixture-in.txt"});
    EXPECT_EQ(o.status, 1);
}

TEST_F(ConvertUnicode, AnOutputThroughALinkReplacesTheFileItNamesAndKeepsTheLink) {
    app.write("real.txt", "old");
    // The link's target is relative, so it is resolved from the link's own folder. Renaming a
    // finished file onto the link itself would turn the link into a plain file and leave real.txt
    // old; the checks below rule out both.
    std::filesystem::create_symlink("real.txt", app.path / "link.txt");
    const Outcome o = run({"--table", gujarati, "--unicode", "link.txt", "in.txt"});
    EXPECT_EQ(o.status, 0) << o.err;
    EXPECT_TRUE(std::filesystem::is_symlink(app.path / "link.txt"));
    EXPECT_EQ(app.read("real.txt").rfind("નમસ્તે", 0), 0u);
}

TEST_F(ConvertUnicode, PdfWordsReadBackAsUnicodeGujarati) {
    if (std::system("command -v pdftotext >/dev/null 2>&1") != 0) GTEST_SKIP() << "no pdftotext";
    Outcome o = run({"--table", gujarati, "--pdf", "out.pdf", "in.txt"});
    EXPECT_EQ(o.status, 0) << o.err;
    EXPECT_EQ(o.err, "");
    // The tool can give back Gujarati only if the PDF maps its font codes to Unicode, so reading
    // the words back tests that mapping and not just the drawing.
    const std::string command = "pdftotext '" + (app.path / "out.pdf").string() + "' '" +
                                (app.path / "out.txt").string() + "'";
    ASSERT_EQ(std::system(command.c_str()), 0);
    const std::string text = app.read("out.txt");
    for (const char* words : {"નમસ્તે ગુજરાતી", "કેમ છો?", "મારું નામ"})
        EXPECT_NE(text.find(words), std::string::npos) << words << "\n" << text;
    // Standard output takes the same PDF.
    o = run({"--table", gujarati, "--pdf", "-", "in.txt"});
    EXPECT_EQ(o.status, 0) << o.err;
    EXPECT_EQ(o.out.rfind("%PDF-", 0), 0u);
}

TEST_F(ConvertUnicode, TextBetweenMarksPassesAsTypedInTheEnglishFont) {
    // The first line closes its marks, and the words between them come out as typed while "aa" and
    // "chhe" are converted. The second never closes them: the line end does, with a warning and
    // status 0.
    app.write("latin.txt", "aa ##Tavilkora 2026## chhe.\r\n##open\r\n");
    Outcome o = run({"--table", gujarati, "--unicode", "-", "latin.txt"});
    EXPECT_EQ(o.status, 0);
    EXPECT_EQ(o.out, "આ Tavilkora 2026 છે.\nopen\n");
    EXPECT_EQ(o.err,
              "tavilkora-convert: line 2: \"##\" left open; it is closed at the end of the "
              "line\n");
    // Placed after the text checks, so those run even where this tool is absent and only the font
    // check is skipped.
    if (std::system("command -v pdffonts >/dev/null 2>&1") != 0) GTEST_SKIP() << "no pdffonts";
    o = run({"--table", gujarati, "--pdf", "out.pdf", "latin.txt"});
    EXPECT_EQ(o.status, 0) << o.err;
    const std::string command = "pdffonts '" + (app.path / "out.pdf").string() + "' > '" +
                                (app.path / "fonts.txt").string() + "'";
    ASSERT_EQ(std::system(command.c_str()), 0);
    // The English table beside the program names DejaVu Sans.
    EXPECT_NE(app.read("fonts.txt").find("DejaVuSans"), std::string::npos) << app.read("fonts.txt");
}

TEST_F(ConvertUnicode, APdfInAFontWithoutUnicodeDataIsStillWrittenWithAWarning) {
    // The font is there to draw with; only its Unicode data is missing.
    std::filesystem::copy_file(TAVILKORA_TEST_FONT, app.path / "Test.ttf");
    const Outcome o = run({"--table", "fixture.fi", "--pdf", "out.pdf", "fixture-in.txt"});
    EXPECT_EQ(o.status, 0) << o.err;
    EXPECT_NE(o.err.find("the font Test has no Unicode data"), std::string::npos) << o.err;
    EXPECT_NE(o.err.find("the PDF's words cannot be searched or copied"), std::string::npos);
    EXPECT_EQ(app.read("out.pdf").rfind("%PDF-", 0), 0u);
}

// One document with what the runs treat each in their own way: tags, text between marks
// (closed, inside a word, left open), letters no key writes, every line end (CR LF, LF, CR, two
// CRs), lines that start or end with blanks, an empty line, words met again and a long word,
// and no line end at the end. Its outputs are what the converter has always written for it.
struct WholeDocumentCase {
    const char* name;
    const char* mode;
    std::string written;  // the text, or the web page's body
};

class ConvertUnicodeDocument : public ::testing::TestWithParam<WholeDocumentCase> {
  protected:
    TempAppDir app;
};

TEST_P(ConvertUnicodeDocument, WritesWhatItAlwaysWrote) {
    app.write("doc.txt",
              "namaste gujaraatii<br>kem chho?\r\n<p>  maaru~ naama\n  aa ##Tavilkora 2026## "
              "chhe.\rx@y G kem chho\r\raa##a&b\"c>##chhe ##open ended\r\n\r\nnamaste namaste "
              "<b>gujaraatii</b>   \r\ngujaraatiigujaraatii naama namaste");
    const std::string gujarati = std::string(TAVILKORA_APP_DIR) + "/gujarati1.fi";
    const Outcome o = convert(app.path, {"--table", gujarati, GetParam().mode, "-", "doc.txt"});
    EXPECT_EQ(o.status, 0) << o.err;
    EXPECT_EQ(o.err,
              "line 4, column 2: '@' has no key in gujarati1.fi\n"
              "line 4, column 5: 'G' has no key in gujarati1.fi\n"
              "tavilkora-convert: line 6: \"##\" left open; it is closed at the end of the line\n");
    // The plain text has no <body> and is compared whole; the web page is compared from <body> on,
    // which leaves its head out of this test.
    const std::size_t body = o.out.find("<body>\n");
    EXPECT_EQ(body == std::string::npos ? o.out : o.out.substr(body), GetParam().written);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, ConvertUnicodeDocument,
    ::testing::Values(
        WholeDocumentCase{"Text", "--unicode",
                          "નમસ્તે ગુજરાતી\nકેમ છો?\n\nમારું નામ\n  આ Tavilkora 2026 છે.\n"
                          "ક્ષય  કેમ છો\n\nઆa&b\"c>છે open ended\n\nનમસ્તે નમસ્તે ગુજરાતી\n"
                          "ગુજરાતીગુજરાતી નામ નમસ્તે\n"},
        WholeDocumentCase{
            "WebPage", "--unicode-html",
            "<body>\n<p>નમસ્તે ગુજરાતી<br>\nકેમ છો?\n</p>\n<p>મારું નામ</p>\n"
            "<p>આ <span lang=\"en\">Tavilkora</span> <span lang=\"en\">2026</span> છે.\n"
            "ક્ષય  કેમ છો</p>\n"
            "<p>આ<span lang=\"en\">a&amp;b&quot;c&gt;</span>છે <span lang=\"en\">open</span> "
            "<span lang=\"en\">ended</span></p>\n"
            "<p>નમસ્તે નમસ્તે <b>ગુજરાતી</b>\nગુજરાતીગુજરાતી નામ નમસ્તે</p>\n</body>\n"
            "</html>\n"}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace tavilkora::testing
