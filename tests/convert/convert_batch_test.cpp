// tavilkora-convert --out-dir: several inputs in one process.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "tests/convert/convert_runner.h"
#include "tests/format/format_fakes.h"

namespace tavilkora::testing {
namespace {

// Gives each test its own folder with a table, two inputs and an empty output folder. The inputs
// end in .txt and .text, so the tests also show that an output name is built from the input's name
// without its extension.
class ConvertBatch : public ::testing::Test {
  protected:
    void SetUp() override {
        app.write("dejavu.fi", "DejaVu Sans :English with a real font\r\n");
        app.write("one.txt", "ka ga\r\n<p>ki  kha\r\n");
        app.write("two.text", "ga ka\r\n");
        std::filesystem::create_directory(app.path / "out");
    }
    // Runs the default converter on file names relative to app.path; tests that need an installed
    // copy call convert directly with the path of that program.
    Outcome run(const std::vector<std::string>& args) { return convert(app.path, args); }
    TempAppDir app;
};

// One output mode: its option, the extension a batch gives its files, and the table to convert
// with. The extension follows from the option, so --html gives htm but --unicode-html gives html.
struct BatchCase {
    const char* name;
    const char* option;
    const char* extension;
    const char* table;
};

class ConvertBatchModes : public ConvertBatch, public ::testing::WithParamInterface<BatchCase> {};

// Each output is what a conversion of that input alone writes.
TEST_P(ConvertBatchModes, WritesEachInputAsDirNameExtLikeASingleRun) {
    const BatchCase& c = GetParam();
    // With --out-dir the mode option takes no output name after it, so both names at the end are
    // inputs.
    Outcome o = run({"--table", c.table, c.option, "--out-dir", "out", "one.txt", "two.text"});
    ASSERT_EQ(o.status, 0) << o.err;
    EXPECT_EQ(o.err, "");
    EXPECT_EQ(o.out, "");
    for (const std::string name : {"one", "two"}) {
        const std::string batched = app.read("out/" + name + "." + c.extension);
        // Checked before the comparison, because two empty outputs would count as equal.
        ASSERT_FALSE(batched.empty()) << name;
        const std::string input = name == "one" ? "one.txt" : "two.text";
        // The single run writes to the folder above out, so its file does not disturb the count of
        // outputs at the end.
        ASSERT_EQ(run({"--table", c.table, c.option, "alone", input}).status, 0);
        // A PDF holds the time it was made, so two runs can differ in their bytes; only the header
        // at position 0 is checked here.
        if (std::string(c.extension) == "pdf") {
            EXPECT_EQ(batched.rfind("%PDF", 0), 0u);
        } else {
            EXPECT_EQ(batched, app.read("alone")) << name;
        }
    }
    // Exactly one file for each input: a leftover temporary file would raise the count.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(app.path / "out"),
                            std::filesystem::directory_iterator()),
              2);
}

INSTANTIATE_TEST_SUITE_P(Modes, ConvertBatchModes,
                         ::testing::Values(BatchCase{"Html", "--html", "htm", "fixture.fi"},
                                           BatchCase{"Unicode", "--unicode", "txt", "dejavu.fi"},
                                           BatchCase{"UnicodeHtml", "--unicode-html", "html",
                                                     "dejavu.fi"},
                                           BatchCase{"Screen", "--screen", "txt", "dejavu.fi"},
                                           BatchCase{"Pdf", "--pdf", "pdf", "dejavu.fi"}),
                         [](const auto& row) { return std::string(row.param.name); });

// The failing inputs stand between two good ones, which shows that the batch goes on after each
// failure. An unreadable file counts as 2 and an incomplete tag as 1, and the run ends with the
// higher of them.
TEST_F(ConvertBatch, AFailureNamesItsInputAndTheOthersGoOnWithTheWorstStatus) {
    app.write("bad.txt", "ka <p\r\n");
    Outcome o = run({"--table", "fixture.fi", "--html", "--out-dir", "out", "one.txt",
                     "missing.txt", "bad.txt", "two.text"});
    EXPECT_EQ(o.status, 2);
    // The messages come in the order of the inputs. In "ka <p" the tag opens at the fourth
    // character, hence column 4.
    EXPECT_EQ(o.err,
              "tavilkora-convert: missing.txt: Cannot read missing.txt: No such file or "
              "directory\n"
              "tavilkora-convert: bad.txt: line 1, column 4: incomplete tag \"<p\"; "
              "out/bad.htm was not written\n");
    EXPECT_FALSE(app.read("out/one.htm").empty());
    EXPECT_FALSE(std::filesystem::exists(app.path / "out" / "bad.htm"));  // a run that stopped
    EXPECT_FALSE(app.read("out/two.htm").empty());
    EXPECT_FALSE(std::filesystem::exists(app.path / "out" / "missing.htm"));

    // Without the missing input, the incomplete tag is the worst.
    Outcome tag =
        run({"--table", "fixture.fi", "--html", "--out-dir", "out", "bad.txt", "one.txt"});
    // The good input comes after the bad one, so a later success does not reset the status to 0.
    EXPECT_EQ(tag.status, 1) << tag.err;
}

// Both inputs map to out/same.htm. The second is turned down with a message instead of overwriting
// the first, and the batch still goes on to one.txt.
TEST_F(ConvertBatch, OfTwoInputsOfOneNameTheFirstKeepsTheOutput) {
    std::filesystem::create_directory(app.path / "a");
    std::filesystem::create_directory(app.path / "b");
    app.write("a/same.txt", "ka\r\n");
    app.write("b/same.txt", "ga\r\n");
    Outcome html = run({"--table", "fixture.fi", "--html", "--out-dir", "out", "a/same.txt",
                        "b/same.txt", "one.txt"});
    EXPECT_EQ(html.status, 2);
    EXPECT_EQ(html.err,
              "tavilkora-convert: b/same.txt: not converted: its output out/same.htm is that of "
              "a/same.txt\n");
    // The two inputs hold different text, so comparing with a single run of a/same.txt tells whose
    // page was kept.
    ASSERT_EQ(run({"--table", "fixture.fi", "--html", "alone.htm", "a/same.txt"}).status, 0);
    EXPECT_EQ(app.read("out/same.htm"), app.read("alone.htm"));
    EXPECT_FALSE(app.read("out/one.htm").empty());
}

// The two ways an output can collide with an input: the file is there already, or it would come
// into being only when an earlier input of the same batch is converted.
struct OverInputCase {
    const char* name;
    bool inputExists;  // else the batch would write it before reading it
};

class BatchOverItsInput : public ConvertBatch,
                          public ::testing::WithParamInterface<OverInputCase> {};

// The output of one input is another input: refused before any input is converted.
TEST_P(BatchOverItsInput, IsRefusedBeforeAnythingIsWritten) {
    std::filesystem::create_directory(app.path / "in");
    app.write("in/one.txt", "ka\r\n");
    if (GetParam().inputExists) app.write("out/one.txt", "ga\r\n");
    // two.text stands first and has no conflict of its own, so an out/two.txt would betray a
    // conversion that ran before the check. Both in/one.txt and out/one.txt map to out/one.txt, so
    // each of them gets a message.
    const std::vector<std::string> args{"--table", "dejavu.fi", "--unicode",  "--out-dir",
                                        "out",     "two.text",  "in/one.txt", "out/one.txt"};
    Outcome o = run(args);
    EXPECT_EQ(o.status, 2);
    EXPECT_EQ(o.err,
              "tavilkora-convert: in/one.txt: the input out/one.txt and the output out/one.txt "
              "are the same file\n"
              "tavilkora-convert: out/one.txt: the input out/one.txt and the output out/one.txt "
              "are the same file\n");
    // An existing input must keep its bytes and stay the only file in out; in the other case out
    // must stay empty.
    if (GetParam().inputExists) {
        EXPECT_EQ(app.read("out/one.txt"), "ga\r\n");
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(app.path / "out"),
                                std::filesystem::directory_iterator()),
                  1);
    } else {
        EXPECT_TRUE(std::filesystem::is_empty(app.path / "out"));
    }
}

INSTANTIATE_TEST_SUITE_P(Inputs, BatchOverItsInput,
                         ::testing::Values(OverInputCase{"ThatExists", true},
                                           OverInputCase{"ThatTheBatchWouldWrite", false}),
                         [](const auto& row) { return std::string(row.param.name); });

// A folder name for --out-dir and the system's reason when it cannot be made.
struct OutDirCase {
    const char* name;
    const char* folder;
    const char* error;  // empty: the folder is made and the outputs written into it
};

class BatchOutDir : public ConvertBatch, public ::testing::WithParamInterface<OutDirCase> {};

// A folder that does not exist is made, with its parents; one that cannot be made is said once,
// plainly, and nothing is converted.
TEST_P(BatchOutDir, IsMadeOrSaysWhyItCannotBe) {
    const OutDirCase& c = GetParam();
    // An ordinary file where a folder is wanted: one case names it as the output folder itself,
    // another as a parent of it.
    app.write("a-file", "not a folder");
    Outcome o =
        run({"--table", "fixture.fi", "--html", "--out-dir", c.folder, "one.txt", "two.text"});
    if (std::string(c.error).empty()) {
        EXPECT_EQ(o.status, 0) << o.err;
        EXPECT_EQ(o.err, "");
        EXPECT_TRUE(std::filesystem::is_regular_file(app.path / c.folder / "two.htm"));
        ASSERT_EQ(run({"--table", "fixture.fi", "--html", "alone.htm", "one.txt"}).status, 0);
        // Guards the comparison below, which two empty pages would also pass.
        EXPECT_FALSE(app.read("alone.htm").empty());
        // For "made/" this reads made//one.htm; POSIX treats the doubled slash as one.
        EXPECT_EQ(app.read(std::string(c.folder) + "/one.htm"), app.read("alone.htm"));
    } else {
        EXPECT_EQ(o.status, 2);
        // The whole of standard error is compared, so the message must appear once although two
        // inputs were given.
        EXPECT_EQ(o.err, "tavilkora-convert: cannot create the folder " + std::string(c.folder) +
                             ": " + c.error + "\n");
        EXPECT_EQ(app.read("a-file"), "not a folder");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Folders, BatchOutDir,
    ::testing::Values(OutDirCase{"Missing", "nowhere", ""},
                      OutDirCase{"MissingWithItsParents", "new/deeper/out", ""},
                      OutDirCase{"WithATrailingSlash", "made/", ""},
                      OutDirCase{"AFile", "a-file", "Not a directory"},
                      OutDirCase{"UnderAFile", "a-file/out", "Not a directory"}),
    [](const auto& row) { return std::string(row.param.name); });

// A command line that cannot be run and the first line of the complaint about it.
struct UsageCase {
    const char* name;
    std::vector<std::string> args;
    const char* firstLine;
};

class ConvertBatchUsage : public ConvertBatch, public ::testing::WithParamInterface<UsageCase> {};

TEST_P(ConvertBatchUsage, ExitsTwoSayingWhatIsWrong) {
    Outcome o = run(GetParam().args);
    EXPECT_EQ(o.status, 2);
    // Only the first line is compared, so further lines may follow it; if there is no line break,
    // find gives npos and substr takes the whole text.
    EXPECT_EQ(o.err.substr(0, o.err.find('\n')), GetParam().firstLine);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ConvertBatchUsage,
    ::testing::Values(
        UsageCase{"NoFolder",
                  {"--html", "one.txt", "--out-dir"},
                  "tavilkora-convert: --out-dir needs a folder name"},
        UsageCase{
            "NoInputs", {"--html", "--out-dir", "out"}, "tavilkora-convert: no input file given"},
        UsageCase{"NoOutput",
                  {"--out-dir", "out", "one.txt"},
                  "tavilkora-convert: give one of --html, --screen, --pdf, --unicode and "
                  "--unicode-html"}),
    [](const auto& row) { return std::string(row.param.name); });

// Installed, the screen's text is made by the helper in ../libexec/tavilkora, with the tables
// and fonts in ../share/tavilkora; without it that fails, saying so, while the other outputs
// need it not.
TEST_F(ConvertBatch, TheLayoutOutputsRunTheHelperBesideOrInLibexec) {
    const std::filesystem::path bin = app.path / "usr" / "bin";
    const std::filesystem::path libexec = app.path / "usr" / "libexec" / "tavilkora";
    const std::filesystem::path share = app.path / "usr" / "share" / "tavilkora";
    std::filesystem::create_directories(bin);
    std::filesystem::create_directories(share / "fonts");
    std::filesystem::copy_file(TAVILKORA_TEST_FONT, share / "fonts" / "GopikaTest.ttf");
    // The first four characters of the table are replaced by GopikaTest, the name of the font file
    // copied above. The stream is a temporary, so the file is flushed and closed at the end of
    // this statement, before a program reads it.
    std::ofstream(share / "gujarati1.fi", std::ios::binary)
        << fixtureTable().replace(0, 4, "GopikaTest");
    // The program looks for its helper and data relative to its own place, so it is copied into
    // the tree and run from there.
    std::filesystem::copy_file(TAVILKORA_CONVERT, bin / "tavilkora-convert");
    const std::string program = (bin / "tavilkora-convert").string();

    Outcome missing =
        convert(app.path, {"--table", "dejavu.fi", "--screen", "o.txt", "one.txt"}, program);
    EXPECT_EQ(missing.status, 2);
    EXPECT_EQ(missing.err, "tavilkora-convert: cannot run " + libexec.string() +
                               "/tavilkora-convert-layout: No such file or directory\n");
    // The same tree without the helper still converts to HTML, so only the layout output depends
    // on it.
    EXPECT_EQ(
        convert(app.path, {"--table", "dejavu.fi", "--html", "o.htm", "one.txt"}, program).status,
        0);

    std::filesystem::create_directories(libexec);
    std::filesystem::copy_file(TAVILKORA_CONVERT_LAYOUT, libexec / "tavilkora-convert-layout");
    Outcome o =
        convert(app.path, {"--table", "dejavu.fi", "--screen", "o.txt", "one.txt"}, program);
    EXPECT_EQ(o.status, 0) << o.err;
    // The converter from the build runs on the same input, so the installed copy must give the
    // same text.
    ASSERT_EQ(run({"--table", "dejavu.fi", "--screen", "alone.txt", "one.txt"}).status, 0);
    EXPECT_EQ(app.read("o.txt"), app.read("alone.txt"));

    // Without --table: the table the editor starts with, among the installed data.
    Outcome installed = convert(app.path, {"--screen", "default.txt", "one.txt"}, program);
    EXPECT_EQ(installed.status, 0) << installed.err;
    // The installed table is to write the "ka" of one.txt as K; on failure the whole output is
    // printed.
    EXPECT_NE(app.read("default.txt").find(" K "), std::string::npos) << app.read("default.txt");
}

// The PDF is printed by the converter itself: installed without any helper, it writes the
// same pages as the program in the build's folder, and a batch of PDFs too.
TEST_F(ConvertBatch, ThePdfIsPrintedWithoutTheHelper) {
    const std::filesystem::path bin = app.path / "usr" / "bin";
    const std::filesystem::path share = app.path / "usr" / "share" / "tavilkora";
    std::filesystem::create_directories(bin);
    std::filesystem::create_directories(share / "fonts");
    std::filesystem::copy_file(TAVILKORA_TEST_FONT, share / "fonts" / "GopikaTest.ttf");
    std::ofstream(share / "gujarati1.fi", std::ios::binary)
        << fixtureTable().replace(0, 4, "GopikaTest");
    std::filesystem::copy_file(TAVILKORA_CONVERT, bin / "tavilkora-convert");
    const std::string program = (bin / "tavilkora-convert").string();

    // Without --table the installed gujarati1.fi and the font in share/fonts are used.
    const Outcome alone = convert(app.path, {"--pdf", "alone.pdf", "one.txt"}, program);
    EXPECT_EQ(alone.status, 0) << alone.err;
    const Outcome batch = convert(app.path, {"--pdf", "--out-dir", "out", "one.txt"}, program);
    EXPECT_EQ(batch.status, 0) << batch.err;
    // The same table and font given to the build's converter.
    std::filesystem::create_directory(app.path / "fonts");
    // The font and table are copied into the working folder only after the installed runs, so
    // those runs cannot have used these copies.
    std::filesystem::copy_file(TAVILKORA_TEST_FONT, app.path / "fonts" / "GopikaTest.ttf");
    std::filesystem::copy_file(share / "gujarati1.fi", app.path / "gopika.fi");
    ASSERT_EQ(run({"--table", "gopika.fi", "--pdf", "built.pdf", "one.txt"}).status, 0);

    // A PDF names the time it was made; nothing else may differ.
    const auto withoutDate = [](std::string pdf) {
        // Cuts from the key up to the closing bracket, which stays: "/CreationDate (D:...)"
        // becomes ")". A PDF without the key comes back unchanged.
        const std::size_t at = pdf.find("/CreationDate (");
        if (at != std::string::npos) pdf.erase(at, pdf.find(')', at) - at);
        return pdf;
    };
    const std::string built = withoutDate(app.read("built.pdf"));
    // The checks for the header and for the end marker make sure that a real PDF is left after the
    // cut, so the comparisons below do not pass on empty or truncated data.
    EXPECT_EQ(built.substr(0, 5), "%PDF-");
    EXPECT_NE(built.find("%%EOF"), std::string::npos);
    // Compared inside EXPECT_TRUE, so a mismatch reports a false value and not the bytes of two
    // PDFs.
    EXPECT_TRUE(withoutDate(app.read("alone.pdf")) == built);
    EXPECT_TRUE(withoutDate(app.read("out/one.pdf")) == built);
}

}  // namespace
}  // namespace tavilkora::testing
