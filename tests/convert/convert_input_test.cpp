// tavilkora-convert reads its inputs as the editor opens a file: any encoding of text, damaged
// text refused where it breaks, and a document's settings line applied instead of printed.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/convert/convert_runner.h"
#include "tests/format/format_fakes.h"
#include "tests/support/utf16_bytes.h"

namespace tavilkora::testing {
namespace {

class ConvertInput : public ::testing::Test {
  protected:
    void SetUp() override {
        app.write(
            "Test.manifest.tsv",
            "code\trole\tunicode\n32\tspace\t \n37\tletter\tG\n75\tletter\tK\n105\tletter\tI\n");
    }
    Outcome run(const std::vector<std::string>& args) { return convert(app.path, args); }
    TempAppDir app;
};

struct EncodingCase {
    const char* name;
    std::string bytes;
    std::string warnings;  // standard error
};

class InputEncodings : public ConvertInput, public ::testing::WithParamInterface<EncodingCase> {};

// Each encoding the editor opens gives every output what the editor's own 8-bit form of the
// same text gives; what the 8-bit text cannot hold is still told.
TEST_P(InputEncodings, ConvertAsTheEightBitFormOfTheSameText) {
    // Of the same name: the web page's title is the input's name.
    std::filesystem::create_directory(app.path / "same");
    app.write("same/in.txt", "ka ga\r\nki\r\n");
    app.write("in.txt", GetParam().bytes);
    for (const char* mode : {"--html", "--unicode", "--unicode-html"}) {
        const Outcome expected = run({"--table", "fixture.fi", mode, "expected", "same/in.txt"});
        ASSERT_EQ(expected.status, 0) << mode << expected.err;
        const Outcome o = run({"--table", "fixture.fi", mode, "out", "in.txt"});
        EXPECT_EQ(o.status, 0) << mode << o.err;
        EXPECT_EQ(o.err, GetParam().warnings) << mode;
        EXPECT_EQ(app.read("out"), app.read("expected")) << mode;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Files, InputEncodings,
    ::testing::Values(EncodingCase{"Utf16LittleEndian", utf16Bytes(u"ka ga\r\nki\r\n", true), ""},
                      EncodingCase{"Utf16BigEndian", utf16Bytes(u"ka ga\r\nki\r\n", false), ""},
                      EncodingCase{"Utf16WithLfLineEnds", utf16Bytes(u"ka ga\nki\n", true), ""},
                      EncodingCase{"Utf8WithByteOrderMark", "\xEF\xBB\xBFka ga\r\nki\r\n", ""},
                      EncodingCase{"Utf8WithByteOrderMarkAndLf", "\xEF\xBB\xBFka ga\nki\n", ""},
                      // U+0A95 (Gujarati KA) is no character of the 8-bit set: left out and told.
                      EncodingCase{
                          "Utf16WithAGujaratiLetter", utf16Bytes(u"ka ga\r\nki\u0A95\r\n", true),
                          "line 2: Gujarati letters in the input; type the romanised spelling\n"}),
    [](const auto& row) { return std::string(row.param.name); });

struct DamagedCase {
    const char* name;
    std::string bytes;
    std::string where;  // the message after the input's name
};

class DamagedInput : public ConvertInput, public ::testing::WithParamInterface<DamagedCase> {};

// A damaged file is refused where it breaks, by every output, and the old output stays.
TEST_P(DamagedInput, IsRefusedWithItsLineAndColumnAndNothingIsWritten) {
    app.write("in.txt", GetParam().bytes);
    for (const char* mode : {"--html", "--unicode", "--unicode-html", "--screen", "--pdf"}) {
        app.write("out", "old output");
        const Outcome o = run({"--table", "fixture.fi", mode, "out", "in.txt"});
        EXPECT_EQ(o.status, 2) << mode;
        EXPECT_EQ(o.err,
                  "tavilkora-convert: in.txt: " + GetParam().where + "; out was not written\n")
            << mode;
        EXPECT_EQ(app.read("out"), "old output") << mode;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Files, DamagedInput,
    ::testing::Values(
        // Two well-formed "é" make it UTF-8; the cut-off Gujarati letter breaks it.
        DamagedCase{"BrokenUtf8", "ka \xC3\xA9\r\nki \xC3\xA9\r\nkaa \xE0\xAA ga\r\n",
                    "line 3, column 5: a broken UTF-8 sequence"},
        DamagedCase{"BrokenUtf8AfterAByteOrderMark", "\xEF\xBB\xBFka\nk\xFF",
                    "line 2, column 2: a broken UTF-8 sequence"},
        DamagedCase{"LoneSurrogateInUtf16",
                    utf16Bytes(u"ka\r\nk\xD800"
                               u"a",
                               true),
                    "line 2, column 2: a broken UTF-16 character"},
        DamagedCase{"LowSurrogateFirstInUtf16BigEndian", utf16Bytes(u"ka ga \xDC00", false),
                    "line 1, column 7: a broken UTF-16 character"},
        DamagedCase{"Utf16CutOffInItsLastCharacter", utf16Bytes(u"ka ga", true) + "k",
                    "line 1, column 6: a broken UTF-16 character"}),
    [](const auto& row) { return std::string(row.param.name); });

// A UTF-16 file that holds a NUL character is binary data, as the editor takes it.
TEST_F(ConvertInput, Utf16WithANulCharacterIsNoText) {
    app.write("in.dat", utf16Bytes(std::u16string(u"ka ga") + u'\0' + u"ki", true));
    const Outcome o = run({"--table", "fixture.fi", "--html", "out", "in.dat"});
    EXPECT_EQ(o.status, 2);
    EXPECT_EQ(o.err, "tavilkora-convert: in.dat is not a text document\n");
    EXPECT_FALSE(std::filesystem::exists(app.path / "out"));
}

// A document as the editor saves it: the settings line (page 5 x 8 inches, margins left 0.75,
// right 0.25, top 1, bottom 0.5, indent 0.5, size 12, Hindi, right-justified), then the text.
constexpr const char* kHindiSettings = "5,8,0.75,0.25,1,0.5,0.5,12,Hindi,1,";
constexpr const char* kHindiText = "namaste hindii<br>kyaa haala hai?\r\n<p>  aapa kaise hai~?\r\n";
const std::vector<std::string> kHindiOptions = {
    "--table",  std::string(TAVILKORA_APP_DIR) + "/hindi.fi",
    "--page",   "5,8,1,0.75,0.25,0.5,0.5",
    "--size",   "12",
    "--justify"};

struct ModeCase {
    const char* name;
    const char* option;
};

class SavedDocument : public ConvertInput, public ::testing::WithParamInterface<ModeCase> {
  protected:
    void SetUp() override {
        ConvertInput::SetUp();
        std::filesystem::create_directory(app.path / "doc");
        std::filesystem::create_directory(app.path / "plain");
        app.write("doc/letter.txt", std::string(kHindiSettings) + "\r\n" + kHindiText);
        app.write("plain/letter.txt", kHindiText);
    }
};

// Converted without options, a saved document gives what its text gives with the settings
// its line holds given as options: the Hindi table, its page, size and justification, and no
// settings line among the text.
TEST_P(SavedDocument, ConvertsWithItsSettingsLineAndDoesNotShowIt) {
    const std::string mode = GetParam().option;
    const Outcome o = run({mode, "doc/out", "doc/letter.txt"});
    ASSERT_EQ(o.status, 0) << o.err;
    EXPECT_EQ(o.err, "");
    std::vector<std::string> args = kHindiOptions;
    for (const std::string& a : {mode, std::string("plain/out"), std::string("plain/letter.txt")})
        args.push_back(a);
    const Outcome expected = run(args);
    ASSERT_EQ(expected.status, 0) << expected.err;
    std::string out = app.read("doc/out");
    std::string wanted = app.read("plain/out");
    if (mode == "--pdf") {
        // The PDF's dates differ from run to run: its pages and words are compared.
        EXPECT_NE(out.find("/MediaBox [ 0 0 360 576 ]"), std::string::npos);
        if (std::system("command -v pdftotext >/dev/null 2>&1") != 0)
            GTEST_SKIP() << "no pdftotext";
        for (const char* name : {"doc", "plain"}) {
            const std::string folder = (app.path / name).string();
            ASSERT_EQ(
                std::system(
                    ("pdftotext -layout '" + folder + "/out' '" + folder + "/out.txt'").c_str()),
                0);
        }
        out = app.read("doc/out.txt");
        wanted = app.read("plain/out.txt");
        EXPECT_NE(out.find("नमस्ते"), std::string::npos) << out;
    }
    EXPECT_EQ(out, wanted);
    for (const char* settingsText : {"5,8,0.75", "Hindi,1,"})
        EXPECT_EQ(out.find(settingsText), std::string::npos) << settingsText << "\n" << out;
}

INSTANTIATE_TEST_SUITE_P(Modes, SavedDocument,
                         ::testing::Values(ModeCase{"Html", "--html"},
                                           ModeCase{"Unicode", "--unicode"},
                                           ModeCase{"UnicodeHtml", "--unicode-html"},
                                           ModeCase{"Pdf", "--pdf"},
                                           ModeCase{"Screen", "--screen"}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(ConvertInput, SavedDocumentInUnicodeIsTheHindiText) {
    app.write("letter.txt", std::string(kHindiSettings) + "\r\nnamaste\r\n");
    const Outcome o = run({"--unicode", "-", "letter.txt"});
    EXPECT_EQ(o.status, 0) << o.err;
    EXPECT_EQ(o.out, "नमस्ते\n");
}

// What the command line gives wins over the settings line; the rest still comes from it.
TEST_F(ConvertInput, CommandLineOptionsWinOverTheSettingsLine) {
    app.write("letter.txt", std::string(kHindiSettings) + "\r\nka ga\r\n");
    Outcome o = run({"--table", "fixture.fi", "--unicode", "-", "letter.txt"});
    EXPECT_EQ(o.status, 0) << o.err;
    EXPECT_EQ(o.out, "K G\n");  // the fixture's codes, not Hindi
    o = run({"--page", "4,3,0.5,0.5,0.5,0.5,0.25", "--pdf", "out.pdf", "letter.txt"});
    EXPECT_EQ(o.status, 0) << o.err;
    EXPECT_NE(app.read("out.pdf").find("/MediaBox [ 0 0 288 216 ]"), std::string::npos);
    o = run({"--pdf", "out.pdf", "letter.txt"});
    EXPECT_EQ(o.status, 0) << o.err;
    EXPECT_NE(app.read("out.pdf").find("/MediaBox [ 0 0 360 576 ]"), std::string::npos);
}

// A document of a script no installed table writes is converted with the default table, and
// the run says so; its line stays out of the text.
TEST_F(ConvertInput, ADocumentOfAScriptNotInstalledSaysSoAndUsesTheDefault) {
    app.write("letter.txt", "7,9,0.75,0.25,1,0.5,0.5,16,Tamil,0,\r\nnamaste\r\n");
    const Outcome o = run({"--unicode", "-", "letter.txt"});
    EXPECT_EQ(o.status, 0) << o.err;
    EXPECT_EQ(o.out, "નમસ્તે\n");
    EXPECT_EQ(o.err,
              "tavilkora-convert: the document is written in Tamil, which is not installed: it "
              "is converted in Gujarati\n");
}

// In a batch each document converts with its own script's table, and a text without a
// settings line with the default, whatever came before it.
TEST_F(ConvertInput, ABatchGivesEachDocumentItsOwnScript) {
    std::filesystem::create_directory(app.path / "out");
    app.write("a.txt", std::string(kHindiSettings) + "\r\nnamaste\r\n");
    app.write("b.txt", "namaste\r\n");
    app.write("c.txt", "7,9,0.75,0.25,1,0.5,0.5,16,Bengali,0,\r\nnamaste\r\n");
    app.write("d.txt", std::string(kHindiSettings) + "\r\nnamaste\r\n");
    const Outcome o = run({"--unicode", "--out-dir", "out", "a.txt", "b.txt", "c.txt", "d.txt"});
    EXPECT_EQ(o.status, 0) << o.err;
    EXPECT_EQ(app.read("out/a.txt"), "नमस्ते\n");
    EXPECT_EQ(app.read("out/b.txt"), "નમસ્તે\n");
    EXPECT_EQ(app.read("out/c.txt"), "নমস্তে\n");
    EXPECT_EQ(app.read("out/d.txt"), "नमस्ते\n");
}

// After a settings line the messages still count the file's lines.
TEST_F(ConvertInput, MessagesCountTheLinesOfTheFile) {
    app.write("letter.txt", "7,9,0.75,0.25,1,0.5,0.5,16,\r\nka\r\nka X\r\nka <b\r\n");
    const Outcome o = run({"--table", "fixture.fi", "--html", "out.htm", "letter.txt"});
    EXPECT_EQ(o.status, 1);
    EXPECT_EQ(o.err,
              "tavilkora-convert: line 4, column 4: incomplete tag \"<b\"; out.htm was not "
              "written\n");
    app.write("letter.txt", "7,9,0.75,0.25,1,0.5,0.5,16,\r\nka\r\nka X\r\n");
    const Outcome x = run({"--table", "fixture.fi", "--html", "out.htm", "letter.txt"});
    EXPECT_EQ(x.status, 0);
    EXPECT_EQ(x.err, "line 3, column 4: 'X' has no key in fixture.fi\n");
}

}  // namespace
}  // namespace tavilkora::testing
