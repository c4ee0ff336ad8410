// tavilkora-convert as a program: arguments, exit status, standard error and output files.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <QGuiApplication>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <set>

#include "format/qt/qt_measure.h"
#include "tests/convert/convert_runner.h"
#include "tests/format/format_fakes.h"
#include "translit/transliterate.h"

namespace tavilkora::testing {
namespace {

// Runs the converter as a separate program in a temporary folder and checks what comes back: exit
// status, standard output, standard error and the output file. A test writes its input and tables
// through app, calls run() and reads the result back through the same app, so file names in the
// arguments are relative to that folder. The statuses form a contract: 0 for a finished run, 1 for
// a run stopped by an incomplete tag, 2 for wrong arguments or for a file or font that cannot be
// used. Several tests put "old output" in place first, because a run that fails must leave it
// untouched.
class Convert : public ::testing::Test {
  protected:
    // These two files are shared by the tests built on this fixture. The expected bytes of the
    // HTML test follow from in.txt, and dejavu.fi serves the runs that draw or measure, since it
    // names a font the tests expect on the system.
    void SetUp() override {
        app.write("in.txt", "ka ga\r\n<p>ki  kha\r\n");
        app.write("dejavu.fi", "DejaVu Sans :English with a real font\r\n");
    }
    Outcome run(const std::vector<std::string>& args) { return convert(app.path, args); }
    TempAppDir app;
};

// The page is compared byte for byte, so the CR LF line ends and the doubled blank after FONT are
// part of the expectation. FACE is the font name of fixture.fi, and SIZE=4 is what a run without
// --size writes.
const std::string kHead =
    "<HTML>\r\n<HEAD><TITLE></TITLE>\r\n<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; "
    "charset=windows-1252\">\r\n</HEAD>\r\n<BODY>\r\n<FONT  FACE=Test SIZE=4 >\r\n";
const std::string kTail = "</body>\r\n</html>\r\n";

TEST_F(Convert, HelpExplainsTheProgramOnStandardOutput) {
    Outcome o = run({"--help"});
    EXPECT_EQ(o.status, 0);
    // rfind with position 0 can match only at the start, so this asks that the help begins with
    // the usage line, not merely that it holds it.
    EXPECT_EQ(o.out.rfind("Usage: tavilkora-convert [--table FILE.fi]", 0), 0u) << o.out;
    EXPECT_NE(o.out.find("Exit status: 0"), std::string::npos);
    EXPECT_EQ(o.err, "");
}

// The help lists its options from the program's table of options: every option it lists is
// one the program takes, and one the manual page documents.
TEST_F(Convert, EveryOptionTheHelpListsIsTakenAndDocumented) {
    const Outcome help = run({"--help"});
    ASSERT_EQ(help.status, 0);
    std::ifstream manFile(TAVILKORA_CONVERT_MAN, std::ios::binary);
    std::string man{std::istreambuf_iterator<char>(manFile), std::istreambuf_iterator<char>()};
    ASSERT_FALSE(man.empty()) << TAVILKORA_CONVERT_MAN;
    // The manual page source writes a hyphen as "\-". Undoing that lets "--size" be found in the
    // form the help prints. Each replacement removes a backslash, so the loop comes to an end.
    for (std::size_t at; (at = man.find("\\-")) != std::string::npos;) man.replace(at, 2, "-");
    std::set<std::string> listed;
    const std::string& text = help.out;
    // Cuts away the usage text, which names options too. Without an "Options:" heading, find gives
    // npos and substr throws, which fails the test.
    const std::string optionsPart = text.substr(text.find("\nOptions:\n"));
    for (std::size_t at = 0; (at = optionsPart.find("\n  --", at)) != std::string::npos;) {
        // The match covers a newline, two blanks and "--", so three characters on is the first
        // hyphen: "\n  --size N" yields "--size". An option at the very end gives npos for end,
        // and the next find then ends the loop.
        const std::size_t begin = at + 3;
        const std::size_t end = optionsPart.find_first_of(" \n", begin);
        listed.insert(optionsPart.substr(begin, end - begin));
        at = end;
    }
    // Guards the loop below: if the help's layout changed and nothing were collected, the loop
    // would run no check and the test would pass.
    EXPECT_GE(listed.size(), 10u) << optionsPart;
    for (const std::string& option : listed) {
        // An option of its own paragraph: ".B --justify" or ".BI --size \" N\"".
        const bool documented = man.find("\n.B " + option + "\n") != std::string::npos ||
                                man.find("\n.BI " + option + " ") != std::string::npos;
        EXPECT_TRUE(documented) << option << " is not in the man page";
        // A name the program does not take is an unknown option; any other fails otherwise.
        const Outcome o = run({option, "in.txt"});
        EXPECT_EQ(o.err.find("unknown option"), std::string::npos) << option << ": " << o.err;
    }
}

// With the fixture table, "ka" becomes K, "ga" becomes %, "ki" becomes iK, its vowel sign written
// before the consonant, and "kha" becomes X. The two blanks between "ki" and "kha" become two
// &nbsp;, and <p> gets a numbered paragraph comment before it. Both output streams stay empty on
// success.
TEST_F(Convert, HtmlIsTheFileOfWriteHtm) {
    Outcome o = run({"--table", "fixture.fi", "--html", "out.htm", "in.txt"});
    EXPECT_EQ(o.status, 0);
    EXPECT_EQ(o.err, "");
    EXPECT_EQ(o.out, "");
    EXPECT_EQ(app.read("out.htm"),
              kHead + " K %\r\n <!--   para  1  -->\r\n<p> iK&nbsp;&nbsp;X\r\n" + kTail);
}

TEST_F(Convert, ScreenWritesTheOutputPaneOfTheSameRun) {
    std::string text;
    // Every ninth piece, from i = 0 to 117, starts a new indented line, which makes 14 line ends
    // in the source; the other 106 pieces are plain words that leave the layout something to break
    // and justify.
    for (int i = 0; i < 120; ++i) text += i % 9 ? "word " : "\r\n  longer words ";
    app.write("long.txt", text);
    Outcome o = run({"--table", "dejavu.fi", "--size", "12", "--justify", "--page",
                     "4,3,0.5,0.5,0.5,0.5,0.25", "--screen", "out.txt", "long.txt"});
    EXPECT_EQ(o.status, 0) << o.err;

    // The same run in this process, with the same measuring.
    RunRig rig;
    // These settings must mirror the command line above one for one: table, size, justification
    // and the seven page numbers in the order width, height, top, left, right, bottom, indent. A
    // change to one side alone makes the two texts differ.
    rig.settings.script = {"dejavu.fi", "DejaVu Sans", "English with a real font", {}};
    rig.settings.tablePath = app.path / "dejavu.fi";
    rig.settings.fontSize = 12;
    rig.settings.rightJustify = true;
    rig.settings.page = {4, 3, 0.5f, 0.5f, 0.5f, 0.5f, 0.25f};
    rig.settings.inputText = text;
    QtMeasureSurface measure;
    RunServices services{rig.tables, measure};
    ASSERT_EQ(
        rig.keep(formatDocument(rig.state, OutputMode::Screen, rig.settings, services)).status,
        RunStatus::Complete);
    EXPECT_EQ(app.read("out.txt"), rig.pane.text);
    // The source has only 14 line ends, so more than 20 in the pane shows that lines were really
    // broken by width. Otherwise two equal but unbroken texts would satisfy the comparison.
    EXPECT_GT(std::count(rig.pane.text.begin(), rig.pane.text.end(), '\n'), 20);
}

TEST_F(Convert, AFractionalSizeIsRoundedHalfToEven) {
    std::string text;
    // The text is 960 characters with no line end in it, so the breaks in the output come from the
    // measured width of the words and thus from the font size.
    for (int i = 0; i < 60; ++i) text += "words of a line ";
    app.write("long.txt", text);
    auto screen = [&](const std::string& size) {
        Outcome o =
            run({"--table", "dejavu.fi", "--size", size, "--screen", "out.txt", "long.txt"});
        EXPECT_EQ(o.status, 0) << size << ": " << o.err;
        return app.read("out.txt");
    };
    const std::string twelve = screen("12");
    const std::string fourteen = screen("14");
    ASSERT_NE(twelve, fourteen);  // the size shows in where the lines break
    // A tie goes to the even neighbour: 12.5 lies between 12 and 13 and becomes 12, 13.5 lies
    // between 13 and 14 and becomes 14. Both are needed, because rounding halves up would turn
    // 12.5 into 13, and cutting off the fraction would turn 13.5 into 13.
    EXPECT_EQ(screen("12.5"), twelve);
    EXPECT_EQ(screen("13.5"), fourteen);
}

// A PDF draws an Indic table's codes only in its own font: a font of the system is taken when
// fontconfig lists a family of exactly that name, never one it would put in its place.
struct SystemFontCase {
    const char* name;
    const char* font;
    // True when the run must succeed and write a PDF, false when it must stop with status 2 and
    // leave the earlier file alone.
    bool drawn;
};

class PdfInASystemFont : public Convert, public ::testing::WithParamInterface<SystemFontCase> {};

TEST_P(PdfInASystemFont, IsDrawnOnlyInThatFamily) {
    const SystemFontCase& c = GetParam();
    // The fixture table begins with its four-letter font name, Test. Replacing those four
    // characters gives the same conversion records under another font, so the font name is the one
    // thing that varies between the cases.
    app.write("system.fi", fixtureTable().replace(0, 4, c.font));
    // Stands in the way of the output on purpose: a successful run must replace it, and a refused
    // run must leave it as it is.
    app.write("out.pdf", "old output");
    const Outcome o = run({"--table", "system.fi", "--pdf", "out.pdf", "in.txt"});
    if (c.drawn) {
        EXPECT_EQ(o.status, 0) << o.err;
        EXPECT_EQ(app.read("out.pdf").substr(0, 5), "%PDF-");
    } else {
        EXPECT_EQ(o.status, 2);
        EXPECT_NE(o.err.find("the font " + std::string(c.font) + " of system.fi is not installed"),
                  std::string::npos)
            << o.err;
        EXPECT_EQ(app.read("out.pdf"), "old output");
    }
}

// The third case is the delicate one: "DejaVu" is only the beginning of an installed family's
// name, so a loose match would accept it, while the converter must refuse it just as it refuses a
// wholly unknown family.
INSTANTIATE_TEST_SUITE_P(Fonts, PdfInASystemFont,
                         ::testing::Values(SystemFontCase{"InstalledFamily", "DejaVu Sans", true},
                                           SystemFontCase{"NoSuchFamily", "Nowhere Sans", false},
                                           SystemFontCase{"PartOfAFamilyName", "DejaVu", false}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(Convert, PdfHoldsThePrintedPagesOfTheGivenSize) {
    if (std::system("command -v pdftotext >/dev/null 2>&1") != 0) GTEST_SKIP() << "no pdftotext";
    app.write("words.txt", "alpha beta<br>gamma");
    // The page numbers are width 5, height 4, top 1, left 0.75, right 0.25, bottom 0.5 and indent
    // 0.5, in inches. All four margins but the bottom one differ from each other, and the checks
    // below use the width, the height and the top.
    Outcome o = run({"--table", "dejavu.fi", "--page", "5,4,1,0.75,0.25,0.5,0.5", "--pdf",
                     "out.pdf", "words.txt"});
    EXPECT_EQ(o.status, 0) << o.err;
    const std::string command = "pdftotext -bbox '" + (app.path / "out.pdf").string() + "' '" +
                                (app.path / "out.html").string() + "'";
    ASSERT_EQ(std::system(command.c_str()), 0);
    const std::string boxes = app.read("out.html");
    // PDF lengths are in points, 72 to the inch: 5 inches give 360 and 4 inches give 288.
    EXPECT_NE(boxes.find("<page width=\"360.000000\" height=\"288.000000\">"), std::string::npos)
        << boxes;
    for (const char* w : {">alpha<", ">beta<", ">gamma<"}) {
        EXPECT_NE(boxes.find(w), std::string::npos) << w;
    }
    // The first line's top is the top margin, one inch.
    EXPECT_NE(boxes.find("yMin=\"72.0"), std::string::npos) << boxes;
}

TEST_F(Convert, IncompleteTagStopsWithExitOneAndTheMessage) {
    app.write("bad.txt", "ka\r\nga <kha\r\nki");
    app.write("out.htm", "old output");
    Outcome o = run({"--table", "fixture.fi", "--html", "out.htm", "bad.txt"});
    EXPECT_EQ(o.status, 1);
    EXPECT_EQ(o.err,
              "tavilkora-convert: line 2, column 4: incomplete tag \"<kha\"; out.htm was not "
              "written\n");
    EXPECT_EQ(app.read("out.htm"), "old output");
}

// One run that must stop at an unclosed tag: the output option, the table to convert with, the
// input, and the place and tag text that the message must give.
struct IncompleteTagCase {
    const char* name;
    const char* option;
    const char* table;
    const char* input;
    const char* message;  // after "tavilkora-convert: "
};

class ConvertIncompleteTag : public Convert,
                             public ::testing::WithParamInterface<IncompleteTagCase> {};

// Whatever the output, a run that stops at a tag keeps the old file and leaves no temporary.
TEST_P(ConvertIncompleteTag, KeepsTheOldOutputAndSaysWhereItStopped) {
    const IncompleteTagCase& c = GetParam();
    app.write("bad.txt", c.input);
    app.write("out", "old output");
    // Gives the font Test its Unicode data. The Unicode outputs refuse a font without it with
    // status 2, so without this file those cases would fail before they reached the tag.
    app.write("Test.manifest.tsv", "code\trole\tunicode\n32\tspace\t \n75\tletter\tક\n");
    Outcome o = run({"--table", c.table, c.option, "out", "bad.txt"});
    EXPECT_EQ(o.status, 1);
    EXPECT_EQ(o.err, std::string("tavilkora-convert: ") + c.message + "; out was not written\n");
    EXPECT_EQ(app.read("out"), "old output");
    // The whole folder is searched, because a temporary's full name cannot be foretold; only its
    // beginning, a dot, the output name and another dot, is known.
    for (const auto& entry : std::filesystem::directory_iterator(app.path))
        EXPECT_FALSE(entry.path().filename().string().starts_with(".out.")) << entry.path();
}

// Lines and columns count from 1, and CR LF, a lone CR and a lone LF each end a line. In the Html
// case "ka <p>ka " fills columns 1 to 9, so "<br" is at 10; in the Screen case "two <b>three</b> "
// fills 17, so "<i" is at 18. Leading blanks count as well. The quoted tag is cut at its first
// blank or after 20 characters, and " ..." then marks the cut: "<" and the letters a to s make
// exactly 20.
INSTANTIATE_TEST_SUITE_P(
    Cases, ConvertIncompleteTag,
    ::testing::Values(
        IncompleteTagCase{"Html", "--html", "fixture.fi", "ka\r\nka <p>ka <br\r\n",
                          "line 2, column 10: incomplete tag \"<br\""},
        IncompleteTagCase{"UnicodeTextAfterLeadingBlanks", "--unicode", "fixture.fi",
                          "ka\r\n\r\n   <p ka ka\r\nka",
                          "line 3, column 4: incomplete tag \"<p ...\""},
        IncompleteTagCase{"UnicodeHtmlLongTag", "--unicode-html", "fixture.fi",
                          "<abcdefghijklmnopqrstuvwxyz",
                          "line 1, column 1: incomplete tag \"<abcdefghijklmnopqrs ...\""},
        IncompleteTagCase{"Screen", "--screen", "dejavu.fi", "one\rtwo <b>three</b> <i four",
                          "line 2, column 18: incomplete tag \"<i ...\""},
        IncompleteTagCase{"Pdf", "--pdf", "dejavu.fi", "one\ntwo\n<",
                          "line 3, column 1: incomplete tag \"<\""}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(Convert, RunMessagesGoToStandardErrorOneALine) {
    // "q" is a vowel letter that no vowel record matches.
    app.write("vowel.txt", "kq\r\nzz");
    Outcome o = run({"--table", "fixture.fi", "--html", "out.htm", "vowel.txt"});
    EXPECT_EQ(o.status, 0);
    // The message quotes the source with its CR LF, which would split it over two lines. On
    // standard error each of the two characters becomes a blank, hence the two blanks between "kq"
    // and "zz", and a reader can rely on one message to a line. The unmatched vowel does not
    // change the exit status.
    std::string expected = unmatchedVowelMessage("q", "kq\r\nzz", 5);
    EXPECT_EQ(expected, "string q   kq\r\nzz not found");
    // The message, then the one warning for what the table has no key for.
    EXPECT_EQ(o.err,
              "string q   kq  zz not found\n"
              "line 2, column 1: 'z' has no key in fixture.fi (2 times)\n");
}

// A command line that must be refused with status 2, and the exact complaint that must open
// standard error.
struct FailureCase {
    const char* name;
    std::vector<std::string> args;
    const char* firstLine;  // of standard error
};

class ConvertFailure : public Convert, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(ConvertFailure, ExitsTwoSayingWhatIsWrong) {
    Outcome o = run(GetParam().args);
    EXPECT_EQ(o.status, 2);
    // Only the first line is compared, so the program may add further lines after it. If there is
    // no newline, find gives npos and the whole text is compared.
    EXPECT_EQ(o.err.substr(0, o.err.find('\n')), GetParam().firstLine);
    EXPECT_EQ(o.out, "");
}

// The cases fall into three groups: a wrong choice of arguments, a number that cannot be used, and
// a file that cannot be read or written. UnknownOption gives no output option either, so it also
// fixes that the unknown option is what gets reported. TwoInputs names the same file twice, which
// still counts as two. "nan" and "16pt" show that a size must be a finite number with nothing
// after it, and PageNumberTooLarge that a single value out of range is quoted by itself.
INSTANTIATE_TEST_SUITE_P(
    Cases, ConvertFailure,
    ::testing::Values(
        FailureCase{
            "NoTarget",
            {"in.txt"},
            "tavilkora-convert: give one of --html, --screen, --pdf, --unicode and --unicode-html"},
        FailureCase{"TwoTargets",
                    {"--html", "a.htm", "--pdf", "b.pdf", "in.txt"},
                    "tavilkora-convert: give only one of --html, --screen, --pdf, --unicode and "
                    "--unicode-html"},
        FailureCase{
            "TargetWithoutFile", {"--html"}, "tavilkora-convert: --html needs an output file name"},
        FailureCase{"NoInput", {"--html", "o.htm"}, "tavilkora-convert: no input file given"},
        FailureCase{"TwoInputs",
                    {"--html", "o.htm", "in.txt", "in.txt"},
                    "tavilkora-convert: more than one input file"},
        FailureCase{
            "UnknownOption", {"--frob", "in.txt"}, "tavilkora-convert: unknown option --frob"},
        FailureCase{"SizeZero",
                    {"--size", "0", "--html", "o.htm", "in.txt"},
                    "tavilkora-convert: --size needs a number from 1 to 1000, not '0'"},
        FailureCase{"SizeNotANumber",
                    {"--size", "16pt", "--html", "o.htm", "in.txt"},
                    "tavilkora-convert: --size needs a number from 1 to 1000, not '16pt'"},
        FailureCase{"SizeNotFinite",
                    {"--size", "nan", "--html", "o.htm", "in.txt"},
                    "tavilkora-convert: --size needs a number from 1 to 1000, not 'nan'"},
        FailureCase{"PageTooFewNumbers",
                    {"--page", "7,9,1", "--html", "o.htm", "in.txt"},
                    "tavilkora-convert: --page needs seven numbers W,H,T,L,R,B,I"},
        FailureCase{"PageTooManyNumbers",
                    {"--page", "7,9,1,1,1,1,1,1", "--html", "o.htm", "in.txt"},
                    "tavilkora-convert: --page needs seven numbers W,H,T,L,R,B,I"},
        FailureCase{"PageNumberTooLarge",
                    {"--page", "7,9,1,0.75,0.25,0.5,200", "--html", "o.htm", "in.txt"},
                    "tavilkora-convert: --page numbers must lie from 0 to 100 inches, not '200'"},
        FailureCase{"MissingInput",
                    {"--table", "fixture.fi", "--html", "o.htm", "missing.txt"},
                    "tavilkora-convert: Cannot read missing.txt: No such file or directory"},
        FailureCase{"MissingTable",
                    {"--table", "nope.fi", "--html", "o.htm", "in.txt"},
                    "tavilkora-convert: Cannot read nope.fi: No such file or directory"},
        FailureCase{"HtmlNotWritable",
                    {"--table", "fixture.fi", "--html", "no/dir/o.htm", "in.txt"},
                    "tavilkora-convert: Cannot write no/dir/o.htm: No such file or directory"},
        FailureCase{"ScreenNotWritable",
                    {"--table", "fixture.fi", "--screen", "no/dir/o.txt", "in.txt"},
                    "tavilkora-convert: Cannot write no/dir/o.txt: No such file or directory"},
        FailureCase{"PdfNotWritable",
                    {"--table", "dejavu.fi", "--pdf", "no/dir/o.pdf", "in.txt"},
                    "tavilkora-convert: Cannot write no/dir/o.pdf: No such file or directory"}),
    [](const auto& row) { return std::string(row.param.name); });

// A folder holding a copy of the converter, so that the tables and fonts beside it are its own.
class ConvertDefaults : public ::testing::Test {
  protected:
    void SetUp() override {
        program = app.path / "tavilkora-convert";
        std::filesystem::copy_file(TAVILKORA_CONVERT, program);
        // With these two tables gone, the converter finds beside itself only the tables a test
        // adds. The default choice depends on every table in the folder, so a leftover would
        // change it.
        std::filesystem::remove(app.path / "english.fi");
        std::filesystem::remove(app.path / "fixture.fi");
        app.write("in.txt", "ka");
    }
    // Three candidates for the default: an English table that comes first by name and has an
    // installed font, a Gujarati one whose extension is in capitals and must be found all the
    // same, and one whose font does not exist. The font GopikaTest is left for the test to install
    // or not.
    void addTables() {
        app.write("a_english.fi", "DejaVu Sans:English\r\n");
        app.write("b_gujarati.FI", fixtureTable().replace(0, 4, "GopikaTest"));
        app.write("c_other.fi", "No Such Font :Hindi\r\n");
    }
    // Runs the copied program without --table, so the page that comes back shows which table it
    // chose by itself: FACE names the font, and the body shows whether "ka" was converted.
    std::string htmlOf(const std::string& out) {
        Outcome o = convert(app.path, {"--html", out, "in.txt"}, program.string());
        EXPECT_EQ(o.status, 0) << o.err;
        return app.read(out);
    }
    TempAppDir app;
    std::filesystem::path program;
};

TEST_F(ConvertDefaults, PrefersTheScriptWhoseFontBeginsWithGopika) {
    addTables();
    std::filesystem::create_directory(app.path / "fonts");
    std::filesystem::copy_file(TAVILKORA_TEST_FONT, app.path / "fonts" / "GopikaTest.ttf");
    const std::string html = htmlOf("out.htm");
    EXPECT_NE(html.find("FACE=GopikaTest SIZE=4"), std::string::npos) << html;
    // The body is checked as well as the font name: K is what the Gujarati table makes of "ka",
    // while an English table would leave the letters as they are.
    EXPECT_NE(html.find("\r\n K\r\n"), std::string::npos) << html;
}

// Byte order would put "Gujarati2.fi" first; the converter takes the table the editor starts
// with, which lists names ignoring case.
TEST_F(ConvertDefaults, OfTwoGopikaTablesItTakesTheFirstInNameOrderIgnoringCase) {
    // Both tables name the same font, so FACE cannot tell them apart. Only the body can: this one
    // turns "ka" into K, the other passes "ka" through. In bytes "G" sorts before "g"; ignoring
    // case, "gujarati1" comes before "gujarati2".
    app.write("gujarati1.fi", fixtureTable().replace(0, 4, "GopikaTest"));
    app.write("Gujarati2.fi", "GopikaTest :English, words pass through\r\n");
    std::filesystem::create_directory(app.path / "fonts");
    std::filesystem::copy_file(TAVILKORA_TEST_FONT, app.path / "fonts" / "GopikaTest.ttf");
    const std::string html = htmlOf("out.htm");
    EXPECT_NE(html.find("FACE=GopikaTest SIZE=4"), std::string::npos) << html;
    EXPECT_NE(html.find("\r\n K\r\n"), std::string::npos) << html;  // gujarati1.fi converts
}

// The HTML page names the font and the Unicode text reads its codes through the font's
// data: neither needs the font itself, so neither moves to another script without it.
TEST_F(ConvertDefaults, KeepsTheGujaratiTableWhenItsFontIsNotInstalled) {
    addTables();  // no fonts folder: GopikaTest is not installed
    const std::string html = htmlOf("out.htm");
    EXPECT_NE(html.find("FACE=GopikaTest SIZE=4"), std::string::npos) << html;
    EXPECT_NE(html.find("\r\n K\r\n"), std::string::npos) << html;

    // Code 75 is the letter K, which the table writes for "ka", and the data gives it the Gujarati
    // letter. The single word of in.txt needs no entry for a blank.
    app.write("GopikaTest.manifest.tsv", "code\trole\tunicode\n75\tletter\tક\n");
    const Outcome o = convert(app.path, {"--unicode", "-", "in.txt"}, program.string());
    EXPECT_EQ(o.status, 0) << o.err;
    EXPECT_EQ(o.out, "ક\n");
}

// The screen and the PDF draw with the font: without it they stop, naming it, and write
// nothing, rather than draw its codes as Latin letters or convert with another script.
TEST_F(ConvertDefaults, TheOutputsThatDrawStopWithoutTheFont) {
    addTables();
    // The runs that draw need this second program beside the copied converter; the HTML and
    // Unicode runs of this fixture work without it.
    std::filesystem::copy_file(TAVILKORA_CONVERT_LAYOUT, app.path / "tavilkora-convert-layout");
    for (const char* mode : {"--screen", "--pdf"}) {
        // Written anew for each mode, so that the check for untouched output does not lean on the
        // round before.
        app.write("out", "old output");
        const Outcome o = convert(app.path, {mode, "out", "in.txt"}, program.string());
        EXPECT_EQ(o.status, 2) << mode;
        EXPECT_EQ(o.err,
                  "tavilkora-convert: the font GopikaTest of b_gujarati.FI is not "
                  "installed (neither in " +
                      (app.path / "fonts" / "").string() +
                      " nor among the system's fonts), so its letters cannot be drawn; "
                      "out was not written\n")
            << mode;
        EXPECT_EQ(app.read("out"), "old output") << mode;
    }
    // With the font beside the program, the same runs draw.
    std::filesystem::create_directory(app.path / "fonts");
    std::filesystem::copy_file(TAVILKORA_TEST_FONT, app.path / "fonts" / "GopikaTest.ttf");
    for (const char* mode : {"--screen", "--pdf"}) {
        const Outcome o = convert(app.path, {mode, "out", "in.txt"}, program.string());
        EXPECT_EQ(o.status, 0) << mode << ": " << o.err;
        EXPECT_NE(app.read("out"), "old output") << mode;
    }
}

// SetUp has removed the tables and this test adds none, so there is nothing to choose from. The
// converter must then say where it looked and which option helps, rather than write an unconverted
// page.
TEST_F(ConvertDefaults, WithoutAUsableTableItSaysSo) {
    Outcome o = convert(app.path, {"--html", "out.htm", "in.txt"}, program.string());
    EXPECT_EQ(o.status, 2);
    EXPECT_EQ(o.err, "tavilkora-convert: no script table with an installed font in " +
                         app.path.string() + "; give one with --table\n");
}

// A table of the user's own may bring its font: in its folder or in a "fonts" folder beside it.
TEST_F(Convert, TheOutputsThatDrawFindTheFontBesideTheTable) {
    for (const char* fonts : {"mine", "mine/fonts"}) {
        // Clears the folder between the rounds; otherwise the font copied into "mine" in the first
        // round would still be found in the second, and "mine/fonts" would go untested.
        std::filesystem::remove_all(app.path / "mine");
        std::filesystem::create_directories(app.path / fonts);
        app.write("mine/own.fi", fixtureTable().replace(0, 4, "GopikaTest"));
        std::filesystem::copy_file(TAVILKORA_TEST_FONT, app.path / fonts / "GopikaTest.ttf");
        for (const char* mode : {"--screen", "--pdf"}) {
            Outcome o = run({"--table", "mine/own.fi", mode, "out", "in.txt"});
            EXPECT_EQ(o.status, 0) << fonts << ' ' << mode << ": " << o.err;
            EXPECT_FALSE(app.read("out").empty()) << fonts << ' ' << mode;
        }
    }
}

// Installed, the program lies in bin/ and its tables and fonts in ../share/tavilkora.
TEST_F(ConvertDefaults, InstalledItReadsTheTablesAndFontsInShare) {
    const std::filesystem::path bin = app.path / "usr" / "bin";
    const std::filesystem::path share = app.path / "usr" / "share" / "tavilkora";
    std::filesystem::create_directories(bin);
    std::filesystem::create_directories(share / "fonts");
    // The program is moved, not copied, so nothing is left beside the tables' old place to fall
    // back on. From here on the member program names a file that no longer exists, which is why
    // the run below is given the new path instead of going through htmlOf().
    std::filesystem::rename(program, bin / "tavilkora-convert");
    std::filesystem::copy_file(TAVILKORA_TEST_FONT, share / "fonts" / "GopikaTest.ttf");
    // The stream is a temporary, closed at the end of this statement, so the table is complete on
    // disk before the converter starts.
    std::ofstream(share / "gujarati1.fi", std::ios::binary)
        << fixtureTable().replace(0, 4, "GopikaTest");
    Outcome o =
        convert(app.path, {"--html", "out.htm", "in.txt"}, (bin / "tavilkora-convert").string());
    ASSERT_EQ(o.status, 0) << o.err;
    const std::string html = app.read("out.htm");
    EXPECT_NE(html.find("FACE=GopikaTest SIZE=4"), std::string::npos) << html;
    EXPECT_NE(html.find("\r\n K\r\n"), std::string::npos) << html;
}

}  // namespace
}  // namespace tavilkora::testing

int main(int argc, char** argv) {
    // Listing the tests happens without the tests' environment, and without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Must exist before the tests and outlive them, because Qt's font measuring, used in this
    // process by the screen test, needs an application object. The platform has to be chosen
    // before this line, since Qt reads the variable while constructing it.
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
