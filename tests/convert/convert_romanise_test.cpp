// tavilkora-convert --romanise: Unicode text of an Indic script back to the romanised document
// the editor opens with that script's table.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/convert/convert_runner.h"
#include "tests/format/format_fakes.h"
#include "tests/support/utf16_bytes.h"

namespace tavilkora::testing {
namespace {

std::string tableOf(const char* file) {
    return std::string(TAVILKORA_APP_DIR) + "/" + file;
}

// The first line of `bytes`, without its line end.
std::string firstLine(const std::string& bytes) {
    return bytes.substr(0, bytes.find("\r\n"));
}

class ConvertRomanise : public ::testing::Test {
  protected:
    Outcome run(const std::vector<std::string>& args) { return convert(app.path, args); }
    TempAppDir app;
};

struct SampleCase {
    const char* name;
    const char* table;
    std::string romanised;     // typed, for the first Unicode text
    const char* languageWord;  // the script word the romanised document's settings line holds
    bool tableGiven;           // --romanise is told the table; else it finds it by the letters
};

class RomanisedSamples : public ConvertRomanise,
                         public ::testing::WithParamInterface<SampleCase> {};

// Romanised text made Unicode, romanised again and converted by the document's own settings
// line gives the same Unicode: the table the letters name is the one the document opens with.
TEST_P(RomanisedSamples, RoundTripGivesTheSameUnicode) {
    const SampleCase& sample = GetParam();
    app.write("typed.txt", sample.romanised);
    Outcome o = run({"--table", tableOf(sample.table), "--unicode", "first.txt", "typed.txt"});
    ASSERT_EQ(o.status, 0) << o.err;
    std::vector<std::string> args = {"--romanise", "doc.txt", "first.txt"};
    if (sample.tableGiven) args.insert(args.begin(), {"--table", tableOf(sample.table)});
    o = run(args);
    ASSERT_EQ(o.status, 0) << o.err;
    EXPECT_EQ(o.err, "");
    const std::string doc = app.read("doc.txt");
    EXPECT_EQ(firstLine(doc),
              std::string("7,9,0.75,0.25,1,0.5,0.5,16,") + sample.languageWord + ",0,");
    // The editor's form: Windows-1252 (here ASCII), every line ended by CR LF.
    for (std::size_t at = 0; (at = doc.find('\n', at)) != std::string::npos; ++at)
        ASSERT_EQ(doc[at - 1], '\r') << at;
    for (const char c : doc) ASSERT_LT(static_cast<unsigned char>(c), 0x80) << doc;
    o = run({"--unicode", "second.txt", "doc.txt"});
    ASSERT_EQ(o.status, 0) << o.err;
    EXPECT_EQ(app.read("second.txt"), app.read("first.txt"));
    EXPECT_NE(app.read("first.txt"), "");
}

INSTANTIATE_TEST_SUITE_P(
    Scripts, RomanisedSamples,
    ::testing::Values(
        SampleCase{"Gujarati", "gujarati1.fi",
                   "namaste. aapanu.n svaagata chhe.\r\nkaa ki kii ku kuu ke kai ko kau\r\n"
                   "aMsha chaa.Nda duHkha jagat.h karma pra shrii kSh j~naana kyaa vyakti\r\n",
                   "Gujarati", false},
        // Devanagari letters name the first table of the script: Hindi.
        SampleCase{"Hindi", "hindi.fi",
                   "namaste. aap kaise hai~?\r\nsa.Dak chaa.Nda duHkha karma shrii kSh\r\n",
                   "Hindi", false},
        SampleCase{"Marathi", "marathi.fi", "baaLa karma namaste\r\npra shrii vyakti\r\n",
                   "Marathi", true},
        SampleCase{"Bengali", "bengali.fi",
                   "u.tsaba niYe karma shrii\r\nnamaste duHkha jagat.h kyaa\r\n", "Bengali",
                   false}),
    [](const auto& row) { return std::string(row.param.name); });

// English words and ASCII digits are no letters of the script: kept between "##", they come
// back as they were; the script's own digits are romanised.
TEST_F(ConvertRomanise, LatinAndDigitsStayBetweenMarks) {
    app.write("in.txt", "નમસ્તે Tavilkora 2026 ૨૦૨૬\n");
    Outcome o = run({"--romanise", "doc.txt", "in.txt"});
    ASSERT_EQ(o.status, 0) << o.err;
    EXPECT_EQ(app.read("doc.txt"),
              "7,9,0.75,0.25,1,0.5,0.5,16,Gujarati,0,\r\nnamaste ##Tavilkora## ##2026## 2026\r\n");
    o = run({"--unicode", "-", "doc.txt"});
    EXPECT_EQ(o.out, "નમસ્તે Tavilkora 2026 ૨૦૨૬\n");
}

// A cluster no key writes is kept between "##", noted with its line and column, and with
// --strict the run exits 1; the document is written all the same, in UTF-8, which the editor
// writes for characters beyond its 8-bit set.
TEST_F(ConvertRomanise, AClusterNoKeyWritesIsNotedWithItsPlace) {
    app.write("in.txt", "નમસ્તે\r\nક \u0ABEક ખ\r\n");
    for (const bool strict : {false, true}) {
        std::vector<std::string> args = {"--romanise", "doc.txt", "in.txt"};
        if (strict) args.insert(args.begin(), "--strict");
        const Outcome o = run(args);
        EXPECT_EQ(o.status, strict ? 1 : 0);
        EXPECT_EQ(o.err,
                  "tavilkora-convert: in.txt: line 2, column 3: '\u0ABE' has no key in the "
                  "table\n");
        EXPECT_EQ(app.read("doc.txt"),
                  "7,9,0.75,0.25,1,0.5,0.5,16,Gujarati,0,\r\nnamaste\r\nka ##\u0ABE##ka kha\r\n");
    }
}

// A Unicode document the editor saved keeps its page, size and justification, and its
// settings line is no text; the notes count the file's lines.
TEST_F(ConvertRomanise, ASavedDocumentKeepsItsSettings) {
    app.write("in.txt", "5,8,0.75,0.25,1,0.5,0.5,12,Gujarati,1,\r\nનમસ્તે\r\nક \u0ABEક\r\n");
    Outcome o = run({"--romanise", "doc.txt", "in.txt"});
    EXPECT_EQ(o.status, 0) << o.err;
    EXPECT_EQ(o.err,
              "tavilkora-convert: in.txt: line 3, column 3: '\u0ABE' has no key in the table\n");
    EXPECT_EQ(app.read("doc.txt"),
              "5,8,0.75,0.25,1,0.5,0.5,12,Gujarati,1,\r\nnamaste\r\nka ##\u0ABE##ka\r\n");
    o = run({"--size", "14", "--romanise", "doc.txt", "in.txt"});
    EXPECT_EQ(o.status, 0) << o.err;
    EXPECT_EQ(firstLine(app.read("doc.txt")), "5,8,0.75,0.25,1,0.5,0.5,14,Gujarati,1,");
}

struct EncodingCase {
    const char* name;
    std::string bytes;
};

class RomaniseEncodings : public ConvertRomanise,
                          public ::testing::WithParamInterface<EncodingCase> {};

TEST_P(RomaniseEncodings, GiveWhatTheUtf8TextGives) {
    app.write("in.txt", GetParam().bytes);
    const Outcome o = run({"--romanise", "-", "in.txt"});
    EXPECT_EQ(o.status, 0) << o.err;
    EXPECT_EQ(o.out, "7,9,0.75,0.25,1,0.5,0.5,16,Gujarati,0,\r\nnamaste\r\nkema Cho?\r\n");
}

INSTANTIATE_TEST_SUITE_P(
    Files, RomaniseEncodings,
    ::testing::Values(EncodingCase{"Utf8", "નમસ્તે\nકેમ છો?\n"},
                      EncodingCase{"Utf8WithByteOrderMark", "\xEF\xBB\xBFનમસ્તે\r\nકેમ છો?\r\n"},
                      EncodingCase{"Utf16LittleEndian", utf16Bytes(u"નમસ્તે\r\nકેમ છો?\r\n", true)},
                      EncodingCase{"Utf16BigEndianWithLoneCr",
                                   utf16Bytes(u"નમસ્તે\rકેમ છો?\r", false)}),
    [](const auto& row) { return std::string(row.param.name); });

struct BadInputCase {
    const char* name;
    std::string bytes;
    std::string where;
};

class RomaniseBadInput : public ConvertRomanise,
                         public ::testing::WithParamInterface<BadInputCase> {};

// A damaged or binary file is refused where it breaks, and the old output stays.
TEST_P(RomaniseBadInput, IsRefusedWithItsLineAndColumnAndNothingIsWritten) {
    app.write("in.txt", GetParam().bytes);
    app.write("doc.txt", "old output");
    const Outcome o = run({"--romanise", "doc.txt", "in.txt"});
    EXPECT_EQ(o.status, 2);
    EXPECT_EQ(o.err,
              "tavilkora-convert: in.txt: " + GetParam().where + "; doc.txt was not written\n");
    EXPECT_EQ(app.read("doc.txt"), "old output");
}

INSTANTIATE_TEST_SUITE_P(
    Files, RomaniseBadInput,
    ::testing::Values(BadInputCase{"InvalidUtf8", "નમસ્તે\nકેમ \xE0\xAA છો?\n",
                                   "line 2, column 5: a broken UTF-8 sequence"},
                      BadInputCase{"LoneSurrogateInUtf16",
                                   utf16Bytes(u"નમસ્તે\r\nકે\xDBFF"
                                              u"મ\r\n",
                                              true),
                                   "line 2, column 3: a broken UTF-16 character"},
                      BadInputCase{
                          "HalfBinary",
                          std::string("નમસ્તે\nકેમ") + std::string("\0\x01\x02\x03\xFF\xFE", 6),
                          "line 2, column 4: not a text file"}),
    [](const auto& row) { return std::string(row.param.name); });

// Text without letters of a script that can be romanised needs its table named.
TEST_F(ConvertRomanise, TextWithoutIndicLettersNeedsATable) {
    app.write("in.txt", "hello 2026\n");
    const Outcome o = run({"--romanise", "doc.txt", "in.txt"});
    EXPECT_EQ(o.status, 2);
    EXPECT_EQ(o.err,
              "tavilkora-convert: in.txt has no Gujarati, Devanagari or Bengali letters to "
              "romanise; give its table with --table; doc.txt was not written\n");
    EXPECT_FALSE(std::filesystem::exists(app.path / "doc.txt"));
}

// The output is never a file the run reads: its input, or the table it was given.
TEST_F(ConvertRomanise, NeverWritesOverItsInputOrTable) {
    app.write("in.txt", "નમસ્તે\n");
    std::filesystem::copy_file(tableOf("gujarati1.fi"), app.path / "gujarati1.fi");
    Outcome o = run({"--romanise", "in.txt", "in.txt"});
    EXPECT_EQ(o.status, 2);
    EXPECT_NE(o.err.find("are the same file"), std::string::npos) << o.err;
    EXPECT_EQ(app.read("in.txt"), "નમસ્તે\n");
    const std::string shipped = app.read("gujarati1.fi");
    o = run({"--table", "gujarati1.fi", "--romanise", "gujarati1.fi", "in.txt"});
    EXPECT_EQ(o.status, 2);
    EXPECT_EQ(app.read("gujarati1.fi"), shipped);
    // The Unicode data of a table's font beside the table.
    app.write("Test.manifest.tsv", "code\trole\tunicode\n75\tletter\tક\n");
    o = run({"--table", "fixture.fi", "--romanise", "Test.manifest.tsv", "in.txt"});
    EXPECT_EQ(o.status, 2);
    EXPECT_NE(o.err.find("are the same file"), std::string::npos) << o.err;
    EXPECT_EQ(app.read("Test.manifest.tsv"), "code\trole\tunicode\n75\tletter\tક\n");
}

// A batch romanises each input into DIR/NAME.txt, each with the table of its own letters.
TEST_F(ConvertRomanise, ABatchRomanisesEachInputWithItsScript) {
    std::filesystem::create_directory(app.path / "out");
    app.write("guj.txt", "નમસ્તે\n");
    app.write("ben.txt", "নমস্তে\n");
    app.write("broken.txt", "નમસ્તે \xE0\n");
    const Outcome o = run({"--romanise", "--out-dir", "out", "guj.txt", "broken.txt", "ben.txt"});
    EXPECT_EQ(o.status, 2);
    EXPECT_EQ(o.err,
              "tavilkora-convert: broken.txt: broken.txt: line 1, column 8: a broken UTF-8 "
              "sequence; out/broken.txt was not written\n");
    EXPECT_EQ(app.read("out/guj.txt"), "7,9,0.75,0.25,1,0.5,0.5,16,Gujarati,0,\r\nnamaste\r\n");
    EXPECT_EQ(app.read("out/ben.txt"), "7,9,0.75,0.25,1,0.5,0.5,16,Bengali,0,\r\nnamaste\r\n");
    EXPECT_FALSE(std::filesystem::exists(app.path / "out/broken.txt"));
}

}  // namespace
}  // namespace tavilkora::testing
