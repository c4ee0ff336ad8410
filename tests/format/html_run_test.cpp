// The HTML target, byte for byte.
#include <gtest/gtest.h>

#include "tests/format/format_fakes.h"
#include "tests/support/table_builder.h"

namespace tavilkora::testing {
namespace {

// Runs the formatter in HTML mode over short source texts and compares what comes out with the
// expected bytes. Most tests go through RunRig, whose MemoryHtml gathers the page in memory, and
// check either the whole page, as head, body and tail, or one distinctive piece of it. The
// parameterized suites cover line ends, blanks, tags, ampersands and font names, and the single
// tests cover converted words, notes to the user and runs that stop early. The last suite gives
// the formatter no output object, so that page goes to a real file.
const std::string kHead =
    "<HTML>\r\n<HEAD><TITLE></TITLE>\r\n<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; "
    "charset=windows-1252\">\r\n</HEAD>\r\n<BODY>\r\n<FONT  FACE=Plain SIZE=4 >\r\n";
// Closes a page only when the run completes; a run stopped by an incomplete tag ends without it.
const std::string kTail = "</body>\r\n</html>\r\n";

// The body is only what stands between kHead and kTail, so a row stays free of the fixed parts.
struct HtmlCase {
    const char* name;
    const char* input;
    const char* body;
};

class HtmlBodyTest : public ::testing::TestWithParam<HtmlCase> {};

TEST_P(HtmlBodyTest, WritesEachSourceLineAsOneLineOfTheFile) {
    RunRig rig;
    RunResult result = rig.run(OutputMode::Html, GetParam().input);
    EXPECT_EQ(result.status, RunStatus::Complete);
    EXPECT_EQ(rig.html.bytes, kHead + GetParam().body + kTail);
}

// Up to two line-end characters close one line: "a\n\nb" gives two lines, while "\r\n\r\n" is two
// pairs and leaves an empty line, written as "<br>". A lowercase "<p>" gets a numbered comment and
// a line end in front and a blank behind, but "<P>" passes as typed. Single blanks stay, and
// blanks in a run each become "&nbsp;".
INSTANTIATE_TEST_SUITE_P(
    Cases, HtmlBodyTest,
    ::testing::Values(
        HtmlCase{"EmptyText", "", ""},
        HtmlCase{"OrdinaryLineGetsOneBlankInFront", "a b", " a b\r\n"},
        HtmlCase{"EmptyLineIsALineBreak", "\r\n", "<br>\r\n"},
        HtmlCase{"LineOfBlanksCountsAsEmpty", "a\r\n    \r\nb", " a\r\n<br>\r\n b\r\n"},
        HtmlCase{"ThreeLeadingBlanksStartAParagraph", "   abc", "<br>&nbsp;&nbsp;&nbsp;abc\r\n"},
        HtmlCase{"TwoBlanksBetweenWords", "a  b", " a&nbsp;&nbsp;b\r\n"},
        HtmlCase{"ParagraphTagsAreNumbered", "<p>x<p>",
                 " <!--   para  1  -->\r\n<p> x<!--   para  2  -->\r\n<p> \r\n"},
        HtmlCase{"OtherTagsPassUnchanged", "a<br>b<font color=red>c<P>",
                 " a<br>b<font color=red>c<P>\r\n"},
        HtmlCase{"TrailingLineEndAddsNoLine", "abc\r\n", " abc\r\n"},
        HtmlCase{"CrLfCrLfIsAnEmptyLineBetween", "a\r\n\r\nb", " a\r\n<br>\r\n b\r\n"},
        HtmlCase{"TwoLineFeedsEndOneLine", "a\n\nb", " a\r\n b\r\n"},
        HtmlCase{"TwoCarriageReturnsEndOneLine", "a\r\rb", " a\r\n b\r\n"},
        HtmlCase{"LoneCarriageReturn", "a\rb", " a\r\n b\r\n"},
        HtmlCase{"TrailingBlanksOfALineAreDropped", "a   \r\nb", " a\r\n b\r\n"}),
    [](const auto& row) { return std::string(row.param.name); });

// Typed English passes unchanged, so an "&" that would start a character reference is escaped:
// the browser shows what was typed. A lone "&" needs nothing; tags stay markup.
INSTANTIATE_TEST_SUITE_P(
    Ampersands, HtmlBodyTest,
    ::testing::Values(HtmlCase{"TypedReferenceShowsAsTyped", "&amp;lt;", " &amp;amp;lt;\r\n"},
                      HtmlCase{"BeforeALetter", "AT&T", " AT&amp;T\r\n"},
                      HtmlCase{"BeforeADigitOrAHash", "5&6 &#38;", " 5&amp;6 &amp;#38;\r\n"},
                      HtmlCase{"LoneOrDoubledStaysAsItIs", "x & y &&", " x & y &&\r\n"},
                      HtmlCase{"NextToATag", "a&b<br>&c", " a&amp;b<br>&amp;c\r\n"}),
    [](const auto& row) { return std::string(row.param.name); });

// The face includes its quotes where the page writes them, so a row also settles whether the name
// is quoted.
struct FontNameCase {
    const char* name;
    const char* font;
    const char* face;  // as the page writes it
};

class HtmlFontName : public ::testing::TestWithParam<FontNameCase> {};

// The searched text runs on to " SIZE=4 >", so the value must end exactly where the row says; a
// name cut short or left with extra characters would not match.
TEST_P(HtmlFontName, IsOneAttributeValue) {
    RunRig rig;
    rig.settings.script.font = GetParam().font;
    rig.run(OutputMode::Html, "a");
    EXPECT_NE(rig.html.bytes.find(std::string("<FONT  FACE=") + GetParam().face + " SIZE=4 >"),
              std::string::npos)
        << rig.html.bytes;
}

INSTANTIATE_TEST_SUITE_P(
    Names, HtmlFontName,
    ::testing::Values(FontNameCase{"OneWordStaysUnquoted", "Gopika", "Gopika"},
                      FontNameCase{"WithABlankIsQuoted", "DejaVu Sans", "\"DejaVu Sans\""},
                      FontNameCase{"QuotesAndAmpersandsAreEscaped", "A \"B\" & C",
                                   "\"A &quot;B&quot; &amp; C\""},
                      FontNameCase{"EmptyIsQuoted", "", "\"\""}),
    [](const auto& row) { return std::string(row.param.name); });

// Text between "##" marks gets a FONT element of its own. This name has no blank, yet the quote in
// it is enough to have the value quoted.
TEST(HtmlRun, ALatinFontNameWithAQuoteStaysInsideItsAttribute) {
    RunRig rig;
    rig.settings.latinFont = "Odd\"Name";
    rig.run(OutputMode::Html, "##x##");
    EXPECT_NE(rig.html.bytes.find("<FONT FACE=\"Odd&quot;Name\">x</FONT>"), std::string::npos)
        << rig.html.bytes;
}

TEST(HtmlRun, ConvertsWordsWithTheSelectedTable) {
    RunRig rig;
    rig.useFixture();
    RunResult result = rig.run(OutputMode::Html, "ka ga ki\r\n  kha");
    EXPECT_EQ(result.status, RunStatus::Complete);
    const std::string head =
        "<HTML>\r\n<HEAD><TITLE></TITLE>\r\n<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; "
        "charset=windows-1252\">\r\n</HEAD>\r\n<BODY>\r\n<FONT  FACE=Test SIZE=4 >\r\n";
    // Three words on the first line and one on the second make the count of 4. The two leading
    // blanks of "  kha" turn into a line break and two "&nbsp;".
    EXPECT_EQ(rig.html.bytes, head + " K % iK\r\n<br>&nbsp;&nbsp;X\r\n" + kTail);
    EXPECT_EQ(result.wordCount, 4);
}

// The table turns "?" into code 60, "!" into 62 and "%" into 38, so "?!%?" converts to "<>&<".
// Only the two "<" are escaped: unlike a typed "&" before a letter, the converted one goes out
// bare.
TEST(HtmlRun, EscapesOpeningBracketsOfConvertedWordsOnly) {
    RunRig rig;
    TableBuilder b("Marks     :Gujarati marks");
    b.layout({5});
    b.row({"1", ""});
    b.row({"", ""});
    b.row({"", "46"});
    b.row({"", "0"});
    b.add("'");
    b.layout({5, 9});
    b.row({"2", "?", "60"});
    b.row({"2", "!", "62"});
    b.row({"2", "%", "38"});
    b.add("'");
    rig.app.write("marks.fi", b.text());
    rig.settings.script = {"marks.fi", "Marks", "Gujarati marks", {}};
    rig.settings.tablePath = rig.app.path / "marks.fi";
    rig.run(OutputMode::Html, "?!%?");
    EXPECT_NE(rig.html.bytes.find("\r\n &lt;>&&lt;\r\n</body>"), std::string::npos)
        << rig.html.bytes;
}

TEST(HtmlRun, LayoutSettingsDoNotChangeTheFile) {
    const std::string text = "one two three four five six seven eight nine ten\r\n  <p>eleven";
    RunRig plain;
    plain.run(OutputMode::Html, text);
    RunRig laidOut;
    laidOut.settings.rightJustify = true;
    // With 2 inches of width and side margins of 1.5 and 0.1, 0.4 inch is left, room for four
    // characters of 144 twips. A laid-out output would have to break this text; the file must not.
    laidOut.settings.page = {2, 1, 0.5f, 1.5f, 0.1f, 0.3f, 0.9f};
    laidOut.run(OutputMode::Html, text);
    EXPECT_EQ(plain.html.bytes, laidOut.html.bytes);
}

// MemoryHtml only records the path, so the folder need not exist.
TEST(HtmlRun, ReportsTheFileInABoxOfItsOwn) {
    RunRig rig;
    rig.settings.htmlPath = "/somewhere/doc.htm";
    const RunResult result = rig.run(OutputMode::Html, "a");
    EXPECT_EQ(rig.html.openedPath, "/somewhere/doc.htm");
    EXPECT_EQ(rig.html.closes, 1);
    EXPECT_EQ(result.notes,
              (std::vector<RunNote>{{"Look at the file \r\n/somewhere/doc.htm", "HTM File"}}));
}

TEST(HtmlRun, IncompleteTagClosesTheFileWithWhatWasWritten) {
    RunRig rig;
    RunResult result = rig.run(OutputMode::Html, "a\r\nb <c\r\nd");
    EXPECT_EQ(result.status, RunStatus::IncompleteTag);
    // The blank before the tag is already written, but the line gets no line end and the page no
    // tail.
    EXPECT_EQ(rig.html.bytes, kHead + " a\r\n b ");
    EXPECT_FALSE(rig.html.isOpen);
    EXPECT_EQ(rig.messages.messages, std::vector<std::string>{"Incomplete Tag 2"});
    // One character before the "<", as long as "<c", to be selected; no note of a file written.
    ASSERT_TRUE(result.inputSelection.has_value());
    // Counting from 0, "b" is 3, the blank 4 and "<" 5, so the selection starts at 4.
    EXPECT_EQ(result.inputSelection->start, 4);
    EXPECT_EQ(result.inputSelection->length, 2);
    EXPECT_EQ(result.notes, (std::vector<RunNote>{{"Incomplete Tag 2", ""}}));
}

// The run reads a line's tokens a few at a time: a tag far along a long line is met where it
// stands, with everything before it written in order.
TEST(HtmlRun, ATagAfterManyWordsIsMetWhereItStands) {
    // Gives "a b c<br>d e" and so on, 40 letters in all. Single blanks and "<br>" pass unchanged,
    // so the same string serves as input and as expected output.
    std::string words = "a";  // the letters pass as they are
    for (int n = 1; n < 40; ++n)
        words += (n % 7 == 3 ? "<br>" : " ") + std::string(1, static_cast<char>('a' + n % 26));
    RunRig complete;
    EXPECT_EQ(complete.run(OutputMode::Html, "a\r\n" + words).status, RunStatus::Complete);
    EXPECT_EQ(complete.html.bytes, kHead + " a\r\n " + words + "\r\n" + kTail);

    RunRig stopped;
    const std::string text = "a\r\n" + words + " <c\r\nd";
    EXPECT_EQ(stopped.run(OutputMode::Html, text).status, RunStatus::IncompleteTag);
    EXPECT_EQ(stopped.html.bytes, kHead + " a\r\n " + words + " ");
    // As for a short line: one character before the "<", as long as "<c".
    const RunResult& last = stopped.last;
    ASSERT_TRUE(last.inputSelection.has_value());
    // The search cannot stop at one of the "<br>" tags, since "<c" occurs only in the unclosed
    // tag.
    EXPECT_EQ(last.inputSelection->start, static_cast<std::int64_t>(text.find("<c")) - 1);
    EXPECT_EQ(last.inputSelection->length, 2);
}

TEST(HtmlRun, AFileThatCannotBeOpenedIsAnErrorAndWritesNothing) {
    RunRig rig;
    rig.html.canOpen = false;
    rig.settings.htmlPath = "/locked/doc.htm";
    RunResult result = rig.run(OutputMode::Html, "a b");
    EXPECT_EQ(result.status, RunStatus::OutputError);
    EXPECT_EQ(result.error, "Cannot write /locked/doc.htm: Permission denied");
    EXPECT_TRUE(rig.html.bytes.empty());
    EXPECT_TRUE(result.notes.empty());
}

// The error holds the reason alone; the test puts "Cannot write", the path and a colon in front.
struct FileCase {
    const char* name;
    const char* path;   // relative paths are taken in the temporary folder
    const char* error;  // empty when the export succeeds
};

class HtmlFileTest : public ::testing::TestWithParam<FileCase> {};

TEST_P(HtmlFileTest, ReportsFileFailuresWithTheFileAndTheReason) {
    RunRig rig;
    // Built by hand instead of through rig.run, which would set the in-memory output and keep the
    // page off the disk.
    RunServices services{rig.tables, rig.measure};
    std::string path = GetParam().path;
    // "/dev/full" must stay absolute to reach the device.
    if (path[0] != '/') path = (rig.app.path / path).string();
    rig.settings.htmlPath = path;
    rig.settings.inputText = "a <b>";
    RunResult result =
        rig.keep(formatDocument(rig.state, OutputMode::Html, rig.settings, services));
    const std::string error = GetParam().error;
    if (error.empty()) {
        EXPECT_EQ(result.status, RunStatus::Complete);
        EXPECT_EQ(rig.app.read(GetParam().path), kHead + " a <b>\r\n" + kTail);
    } else {
        EXPECT_EQ(result.status, RunStatus::OutputError);
        EXPECT_EQ(result.error, "Cannot write " + path + ": " + error);
    }
}

// The missing folder fails before anything can be written, while "/dev/full" is the Linux device
// that refuses data as a full disk does, so the reason has to come back from the writing. Both
// reasons are the system's own error texts.
INSTANTIATE_TEST_SUITE_P(Files, HtmlFileTest,
                         ::testing::Values(FileCase{"Written", "out.htm", ""},
                                           FileCase{"MissingFolder", "no/such/folder/out.htm",
                                                    "No such file or directory"},
                                           FileCase{"DeviceFull", "/dev/full",
                                                    "No space left on device"}),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace tavilkora::testing
