#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "script/script_tables.h"
#include "table_lint.h"

namespace tavilkora::lint {
namespace {

// A small table with nothing wrong in it: letters k h g r and a i u, a closer unit, r-vowels
// for every vowel, one escape and a map. The cases below break it one way at a time.
constexpr const char* kClean = R"(T    :Test
#   k    s f    h    p
1   khgr
1   aiu
1   46
1   0
'
#   k   c
2   1   49
2   !   33
'
#   k    v       n
4   &kh; 107+104 1
4   &om; 200     0
'
#   k    s f    h    p
5   kh   2 65   66
5   k    0 67   68
5   g    1 69   70
5   r    1 71   72
5   h    1 73   74
'
#   k    s f    h        p
6   ^    1 0    0        0
6   a    1 0    0        0
6   ii   2 97   98       0
6   i    0 99   100      1
6   u    1 101  102      0
6   ra   4 0    110      0
6   rii  0 0    97+110   0
6   ri   0 0    100+110  2
6   ru   0 0    102+110  0
'
)";

// Changes the first match and no later one, so `from` must be long enough to hit the intended
// record. It may span several lines: each newline it gains or loses moves the lines below it, and
// the expected numbers must follow.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
    std::size_t p = text.find(from);
    // EXPECT and not ASSERT, because gtest's ASSERT macros return without a value and cannot stand
    // in a function that returns a string. After a miss the test is marked failed but goes on with
    // the unchanged table.
    EXPECT_NE(p, std::string::npos) << "the clean table has no line " << from;
    if (p != std::string::npos) text.replace(p, from.size(), to);
    return text;
}

struct Expected {
    ProblemKind kind;
    int line;
};

// One row of the suite. The name becomes part of the gtest name, so it must be unique and made of
// letters and digits. With an empty `from` the table stays as it is and `to` is not looked at.
struct LintCase {
    const char* name;
    const char* from;  // a line of the clean table ("" for none)
    const char* to;    // what replaces it
    std::vector<Expected> expected;
    const char* append = "";  // lines added at the end
};

// gtest finds this operator when it prints a parameter; without it a failing row would be shown as
// raw bytes.
std::ostream& operator<<(std::ostream& os, const LintCase& c) {
    return os << c.name;
}

// Lists the problems for failure output, since the compared kind and line pairs leave out the
// message that explains them.
std::string describe(const std::vector<Problem>& problems) {
    std::ostringstream s;
    for (const Problem& p : problems)
        s << "  " << p.line << ": " << kindName(p.kind) << ": " << p.message << '\n';
    return s.str();
}

class LintCases : public ::testing::TestWithParam<LintCase> {};

TEST_P(LintCases, ReportsExactlyTheExpectedProblems) {
    const LintCase& c = GetParam();
    // Testing the first character tells an empty `from` from a real one. replaced() returns a
    // std::string, which makes the whole conditional one, so the + joins text and does not add two
    // pointers.
    const std::string table = (*c.from ? replaced(kClean, c.from, c.to) : kClean) + c.append;
    std::vector<Problem> problems = lintTableText(table);
    // Reduced to pairs because they sort and compare without further code, and leave the wording
    // to the LintMessages tests.
    std::vector<std::pair<ProblemKind, int>> got;
    for (const Problem& p : problems) got.emplace_back(p.kind, p.line);
    std::vector<std::pair<ProblemKind, int>> want;
    for (const Expected& e : c.expected) want.emplace_back(e.kind, e.line);
    // Sorting both sides makes the order of reports irrelevant, while their number still counts: a
    // problem reported twice does not match one expected once.
    std::sort(got.begin(), got.end());
    std::sort(want.begin(), want.end());
    EXPECT_EQ(got, want) << "problems found:\n" << describe(problems);
    for (const Problem& p : problems) EXPECT_FALSE(p.message.empty());
}

using K = ProblemKind;

INSTANTIATE_TEST_SUITE_P(
    Tables, LintCases,
    ::testing::Values(
        LintCase{"CleanTable", "", "", {}},
        LintCase{
            "CodeThatIsNoNumber", "5   g    1 69   70", "5   g    1 nan  70", {{K::kLoader, 19}}},
        LintCase{"CodeListPartThatIsNoNumber",
                 "5   g    1 69   70",
                 "5   g    1 69   abc+70",
                 {{K::kLoader, 19}}},
        LintCase{"CodeWithLettersAfterItsDigits",
                 "5   g    1 69   70",
                 "5   g    1 69x  70",
                 {{K::kLoader, 19}}},
        LintCase{"MapCodeThatIsNoNumber", "2   !   33", "2   !   abc", {{K::kLoader, 10}}},
        LintCase{"PlacementThatIsNoNumber",
                 "6   u    1 101  102      0",
                 "6   u    1 101  102      x",
                 {{K::kLoader, 28}}},
        LintCase{"LoaderWarningForACodeAbove255",
                 "5   g    1 69   70",
                 "5   g    1 300  70",
                 {{K::kLoader, 19}}},
        LintCase{"LayoutLineDirectlyAfterASectionIsLost",
                 "2   !   33\n'",
                 "2   !   33\n#   k   c\n'",
                 {{K::kStructure, 11}}},
        LintCase{"ShortHeaderSwallowsTheMapLayout",
                 "1   0\n'\n#   k   c",
                 "#   k   c",
                 {{K::kStructure, 6}, {K::kLoader, 7}, {K::kLoader, 8}}},
        LintCase{"SecondRunOfASectionOverwritesTheFirst",
                 "6   ru   0 0    102+110  0\n'",
                 "6   ru   0 0    102+110  0\n'\n6   ^    1 0    0        0\n'",
                 {{K::kStructure, 34}, {K::kNoUnit, 4}, {K::kNoUnit, 4}, {K::kNoUnit, 4}}},
        LintCase{"GroupStepShorterThanItsGroup",
                 "5   kh   2 65   66",
                 "5   kh   1 65   66",
                 {{K::kGroupStep, 17}, {K::kLoader, 18}}},
        LintCase{"GroupStepThatJumpsPastTheNextGroup",
                 "5   kh   2 65   66",
                 "5   kh   3 65   66",
                 {{K::kGroupStep, 17}, {K::kGroupStep, 19}}},
        LintCase{"LastGroupStepShorterThanItsGroup",
                 "6   ra   4 0    110      0",
                 "6   ra   2 0    110      0",
                 {{K::kGroupStep, 29}, {K::kLoader, 31}, {K::kLoader, 32}}},
        LintCase{"KeyStandingApartFromItsGroup",
                 "5   kh   2 65   66\n5   k    0 67   68\n5   g    1 69   70",
                 "5   k    1 67   68\n5   g    1 69   70\n5   kh   1 65   66",
                 {{K::kSplitGroup, 19}}},
        LintCase{"ShorterConsonantKeyFirstShadowsTheLonger",
                 "5   kh   2 65   66\n5   k    0 67   68",
                 "5   k    2 67   68\n5   kh   0 65   66",
                 {{K::kShadowed, 18}}},
        LintCase{"ShorterVowelKeyFirstShadowsTheLonger",
                 "6   ii   2 97   98       0\n6   i    0 99   100      1",
                 "6   i    2 99   100      1\n6   ii   0 97   98       0",
                 {{K::kShadowed, 27}}},
        LintCase{"DuplicateVowelKey",
                 "6   i    0 99   100      1",
                 "6   ii   0 99   100      1",
                 {{K::kDuplicate, 27}}},
        LintCase{"DuplicateMapKey", "2   !   33", "2   1   33", {{K::kDuplicate, 10}}},
        LintCase{
            "DuplicateEscape", "4   &om; 200     0", "4   &kh; 200     0", {{K::kDuplicate, 14}}},
        LintCase{"ConsonantKeyWithALetterOutsideTheSet",
                 "5   g    1 69   70",
                 "5   gx   1 69   70",
                 {{K::kUnreachable, 19}}},
        LintCase{"FoldedCapitalInTheLetterSet", "1   khgr", "1   khgrK", {{K::kUnreachable, 3}}},
        LintCase{"MapKeyThatIsALetter", "2   !   33", "2   a   33", {{K::kUnreachable, 10}}},
        LintCase{"EscapeWithoutItsSemicolon",
                 "4   &om; 200     0",
                 "4   &om  200     0",
                 {{K::kUnreachable, 14}}},
        // The formatter takes ## out of the text before any table sees it.
        LintCase{"EscapeKeyHoldingThePassThroughMark",
                 "4   &om; 200     0",
                 "4   &##; 200     0",
                 {{K::kUnreachable, 14}}},
        LintCase{"AmpersandInTheMapHidesEveryEscape",
                 "2   !   33",
                 "2   &   38",
                 {{K::kUnreachable, 13}}},
        LintCase{"ConsonantLetterWithoutAUnit", "1   khgr", "1   khgrs", {{K::kNoUnit, 3}}},
        LintCase{"VowelLetterWithoutAUnit", "1   aiu", "1   aiue", {{K::kNoUnit, 4}}},
        LintCase{"EscapeValueNoUnitCovers",
                 "4   &kh; 107+104 1",
                 "4   &kh; 107+120 1",
                 {{K::kNoUnit, 13}}},
        LintCase{"EscapeWithAnEmptyValue",
                 "4   &kh; 107+104 1",
                 "4   &kh; kh      1",
                 {{K::kNoUnit, 13}}},
        LintCase{"NoUnitTakesTheCloser",
                 "6   ^    1 0    0        0\n6   a",
                 "6   a",
                 {{K::kNoUnit, 24}}},
        LintCase{
            "HeaderLinesNumberedOneToFour", "1   aiu\n1   46\n1   0", "2   aiu\n3   46\n4   0", {}},
        LintCase{"AcceptedProblemIsNotReported",
                 "1   khgr",
                 "1   khgrs",
                 {},
                 "' tablelint: accept no-unit letter 's'\n"},
        LintCase{"AcceptThatMatchesNothingIsReported",
                 "",
                 "",
                 {{K::kStructure, 34}},
                 "' tablelint: accept no-unit letter 's'\n"},
        LintCase{"AcceptWithoutTextIsReported",
                 "",
                 "",
                 {{K::kStructure, 34}},
                 "' tablelint: accept no-unit\n"},
        LintCase{"RVowelMissingForAVowel", "6   ru   0 0    102+110  0\n", "", {{K::kNoUnit, 24}}},
        // The letter lines ("7"): the loader's warnings, and what it reads but never uses.
        LintCase{"FoldLineWithALetterThatCannotFold",
                 "1   0\n'",
                 "1   0\n#   k    v\n7   fold Kx\n'",
                 {{K::kLoader, 8}}},
        LintCase{"LetterLineOfNoKnownName",
                 "1   0\n'",
                 "1   0\n#   k    v\n7   flod K\n'",
                 {{K::kLoader, 8}}},
        LintCase{"FoldIntoNoLetterOfTheTable",
                 "1   0\n'",
                 "1   0\n#   k    v\n7   fold Kw\n'",
                 {{K::kNoUnit, 8}}},
        LintCase{"JoinCharacterInNoKey",
                 "1   0\n'",
                 "1   0\n#   k    v\n7   join .\n'",
                 {{K::kUnreachable, 8}}},
        LintCase{"JoinCharacterThatFolds",
                 "1   0\n'",
                 "1   0\n#   k    v\n7   fold H\n7   join H\n'",
                 {{K::kUnreachable, 8}}},
        LintCase{"KeyWithAJoinCharacterIsTyped",
                 "5   g    1 69   70",
                 "5   g~   1 69   70",
                 {},
                 "#   k    v\n7   join ~\n"}),
    [](const ::testing::TestParamInfo<LintCase>& row) { return std::string(row.param.name); });

// The kinds above pin lines; these pin what the messages tell the author.
TEST(LintMessages, ShadowingNamesTheKeyThatWinsAndWhere) {
    std::string table = replaced(kClean, "5   kh   2 65   66\n5   k    0 67   68",
                                 "5   k    2 67   68\n5   kh   0 65   66");
    std::vector<Problem> problems = lintTableText(table);
    // ASSERT, because indexing problems[0] in an empty vector would be undefined behaviour.
    ASSERT_EQ(problems.size(), 1u) << describe(problems);
    EXPECT_NE(problems[0].message.find("\"kh\""), std::string::npos);
    EXPECT_NE(problems[0].message.find("\"k\" at line 17"), std::string::npos);
}

TEST(LintMessages, GroupStepSaysWhatTheStepShouldBe) {
    std::vector<Problem> problems =
        lintTableText(replaced(kClean, "5   kh   2 65   66", "5   kh   3 65   66"));
    ASSERT_FALSE(problems.empty());
    EXPECT_NE(problems[0].message.find("should be 2"), std::string::npos) << problems[0].message;
    EXPECT_NE(problems[0].message.find("\"g\" at line 19"), std::string::npos)
        << problems[0].message;
}

// Without `ru` the vowel `u` has no r-form, while `a`, `ii` and `i` keep theirs. The step of 4 on
// `ra` now reaches past the three records left, and the single expected problem means that this is
// not reported.
TEST(LintMessages, RVowelNamesTheMissingUnit) {
    std::vector<Problem> problems =
        lintTableText(replaced(kClean, "6   ru   0 0    102+110  0\n", ""));
    ASSERT_EQ(problems.size(), 1u) << describe(problems);
    EXPECT_NE(problems[0].message.find("\"u\" into \"ru\""), std::string::npos)
        << problems[0].message;
}

// Font codes: every glyph should be reachable and every code written should have a glyph.
FontCodes codesOf(const std::vector<int>& codes) {
    FontCodes f;
    // The code itself is the index and is not range checked, so a list passed in must stay within
    // the array. The highest code used here is 200.
    for (int c : codes) f.present[static_cast<std::size_t>(c)] = true;
    return f;
}

// The codes kClean writes, each once however many records use it: 46 from the header, 49 and 33
// from the map, 200 from `&om;`, the rest from the consonant and vowel records. A code of 0 is
// left out. So are 107 and 104 of `&kh;`: with 1 in its last column that value spells the letters
// k and h, which go through the units and are not glyph codes. Keep this list in step with the
// table.
const std::vector<int> kWrittenByClean = {46, 49, 33, 200, 65, 66, 67,  68,  69,  70, 71,
                                          72, 73, 74, 97,  98, 99, 100, 101, 102, 110};

// The match must be exact in both directions: a code too many here would be reported as unwritten,
// and one too few as a missing glyph.
TEST(LintFontCodes, CleanTableAgainstExactlyItsCodesHasNoProblem) {
    FontCodes font = codesOf(kWrittenByClean);
    std::vector<Problem> problems = lintTableText(kClean, &font);
    EXPECT_TRUE(problems.empty()) << describe(problems);
}

// 150 appears in no record of kClean, so adding it to the font gives exactly one problem. The text
// column is set to check that the message carries it next to the number.
TEST(LintFontCodes, GlyphThatNoRecordWritesIsReported) {
    FontCodes font = codesOf(kWrittenByClean);
    font.present[150] = true;
    font.text[150] = "U+0A94";
    std::vector<Problem> problems = lintTableText(kClean, &font);
    ASSERT_EQ(problems.size(), 1u) << describe(problems);
    EXPECT_EQ(problems[0].kind, K::kUnwrittenCode);
    EXPECT_NE(problems[0].message.find("150 (U+0A94)"), std::string::npos) << problems[0].message;
}

// A code that only a width line writes (the sign's variant, or what goes after the cluster) is
// written; one the font has no glyph for is said.
TEST(LintFontCodes, CodesOfWidthLinesAreWrittenCodes) {
    // The codes new to the table are 150, 151 and 152; the other numbers on the width lines, 100,
    // 67, 98 and 69, are already written by vowel and consonant records.
    const std::string table =
        replaced(kClean, "1   0\n'\n",
                 "1   0\n'\n#   x      x\n7   width  100>150+151  67\n7   width  98>152  69\n");
    FontCodes font = codesOf(kWrittenByClean);
    for (int c : {150, 151, 152}) font.present[static_cast<std::size_t>(c)] = true;
    // If width lines were ignored, the three added glyphs would come back as unwritten codes, so
    // an empty result shows that they were counted.
    EXPECT_TRUE(lintTableText(table, &font).empty()) << describe(lintTableText(table, &font));
    font.present[151] = false;
    std::vector<Problem> problems = lintTableText(table, &font);
    ASSERT_EQ(problems.size(), 1u) << describe(problems);
    EXPECT_EQ(problems[0].kind, K::kMissingGlyph);
    EXPECT_NE(problems[0].message.find("code 151"), std::string::npos) << problems[0].message;
}

TEST(LintFontCodes, CodeWithoutAGlyphIsReportedAtItsRecord) {
    FontCodes font = codesOf(kWrittenByClean);
    font.present[110] = false;  // the reph stroke
    std::vector<Problem> problems = lintTableText(kClean, &font);
    std::vector<int> lines;
    for (const Problem& p : problems) {
        EXPECT_EQ(p.kind, K::kMissingGlyph);
        lines.push_back(p.line);
    }
    // Not sorted first, so this also expects the problems in table order.
    EXPECT_EQ(lines, (std::vector<int>{29, 30, 31, 32})) << describe(problems);
}

// CTest runs each test in a process of its own, several at once: each process writes its files
// into a folder of its own.
// The folder goes when the process ends.
std::filesystem::path scratchDir() {
    struct Scratch {
        // The process id in the name keeps tests that run at the same time apart. Tests within one
        // process share the folder, so equal file names there refer to the same file.
        std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                    ("tavilkora-tablelint-" + std::to_string(getpid()));
        Scratch() { std::filesystem::create_directories(dir); }
        ~Scratch() {
            std::error_code ignored;
            // The overload with an error code does not throw on a failed delete; an exception
            // leaving a destructor would end the process.
            std::filesystem::remove_all(dir, ignored);
        }
    };
    // Built on the first call, so a run that writes no file makes no folder, and destroyed at
    // normal process exit.
    static const Scratch scratch;
    return scratch.dir;
}

std::filesystem::path writeTemp(const std::string& name, const std::string& text) {
    std::filesystem::path dir = scratchDir();
    std::filesystem::path p = dir / name;
    // The unnamed stream is closed at the end of this statement, so the file is complete before
    // its path reaches a reader. A file of the same name is overwritten.
    std::ofstream(p, std::ios::binary) << text;
    return p;
}

TEST(LintFontCodes, ReadsDecimalAndHexCodesAndSkipsOtherLines) {
    // Two of the five lines count: 65 in decimal and 0xC8, which is 12 * 16 + 8 = 200. The heading
    // and `box 3` do not start with a number, and 300 is above 255.
    auto path = writeTemp("codes.txt", "# code\ttext\n65\tU+0A95\n0xC8 U+0AD0\nbox 3\n300\tx\n");
    FontCodes font;
    std::string error;
    ASSERT_TRUE(readFontCodes(path, font, error)) << error;
    EXPECT_TRUE(font.present[65]);
    EXPECT_EQ(font.text[65], "U+0A95");
    EXPECT_TRUE(font.present[200]);
    EXPECT_EQ(font.text[200], "U+0AD0");
    // The total catches a code set by mistake from one of the skipped lines, which the checks
    // above would not see.
    EXPECT_EQ(std::count(font.present.begin(), font.present.end(), true), 2);
}

TEST(LintFontCodes, ReadsTheNameAndTextColumnsOfAManifest) {
    // Here the columns are named by a heading row. The three bytes in the last column of code 72
    // are the UTF-8 form of U+0A95; the row for 128 leaves that column empty.
    auto path = writeTemp("manifest.tsv",
                          "# Gopika 1.0\ncode\tname\tglyphs\tadvance\ttext\n"
                          "72\tka\tkagujr@0,0\t511\t\xE0\xAA\x95\n128\tnukta\tnukta@0,0\t0\t\n");
    FontCodes font;
    std::string error;
    ASSERT_TRUE(readFontCodes(path, font, error)) << error;
    // Name and text are joined by one blank; with an empty text, as for 128 below, the name stands
    // alone without a trailing blank.
    EXPECT_EQ(font.text[72], "ka \xE0\xAA\x95");
    EXPECT_EQ(font.text[128], "nukta");
    EXPECT_EQ(std::count(font.present.begin(), font.present.end(), true), 2);
}

TEST(LintFontCodes, FileWithoutCodesIsAnError) {
    auto path = writeTemp("nocodes.txt", "nothing here\n");
    FontCodes font;
    std::string error;
    // A file without codes must fail: accepted as an empty font, it would make each code a table
    // writes look like a missing glyph.
    EXPECT_FALSE(readFontCodes(path, font, error));
    EXPECT_FALSE(error.empty());
}

// The command line: what a build step relies on.
int runLinter(const std::string& args, std::string& output) {
    std::filesystem::path out = scratchDir() / "out.txt";
    // The shell splits this line at blanks, which lets a caller pass several arguments in one
    // string but means that paths must hold none. `2>&1` has to follow the redirection to the
    // file, or error output would miss it.
    std::string command = std::string(TABLELINT_EXE) + " " + args + " > " + out.string() + " 2>&1";
    // Waits for the command to end, so the output file is complete when it is read below.
    int status = std::system(command.c_str());
    std::ifstream in(out);
    std::ostringstream s;
    s << in.rdbuf();
    output = s.str();
    // std::system returns a wait status, not the exit code, so the macros take the code out. -1
    // marks a command that did not exit normally, and no exit code can equal it.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(LintCommand, ExitsZeroAndSaysNothingForACleanTable) {
    auto clean = writeTemp("clean.fi", kClean);
    std::string output;
    EXPECT_EQ(runLinter(clean.string(), output), 0);
    // Both output streams are captured, so this rules out notes on stderr as well.
    EXPECT_EQ(output, "");
}

TEST(LintCommand, ExitsOneAndPrintsFileLineKindForAProblem) {
    auto clean = writeTemp("clean.fi", kClean);
    auto bad = writeTemp("bad.fi", replaced(kClean, "5   kh   2 65   66\n5   k    0 67   68",
                                            "5   k    2 67   68\n5   kh   0 65   66"));
    std::string output;
    // The clean table goes first: one bad file is enough for exit code 1, and the output must
    // already begin with the bad file's name.
    EXPECT_EQ(runLinter(clean.string() + " " + bad.string(), output), 1);
    // rfind with start position 0 can match only at the beginning, so this is a starts-with test.
    // The line is 18 because the swap moved `kh` there.
    EXPECT_EQ(output.rfind(bad.string() + ":18: shadowed: ", 0), 0u) << output;
}

TEST(LintCommand, ExitsOneForACodeThatIsNoNumber) {
    auto bad = writeTemp("nan.fi", replaced(kClean, "5   g    1 69   70", "5   g    1 nan  70"));
    std::string output;
    EXPECT_EQ(runLinter(bad.string(), output), 1);
    // Compares the whole output, so the bad code must give one message and no follow-up problem.
    EXPECT_EQ(output, bad.string() + ":19: loader: code \"nan\" is no number; left out\n");
}

TEST(LintCommand, ExitsOneForRecordsPastTheCapacity) {
    std::string records;
    for (int n = 0; n < kConsonantCapacity; ++n) records += "5   h    1 73   74\n";
    auto full = writeTemp(
        "full.fi", replaced(kClean, "5   h    1 73   74\n", "5   h    1 73   74\n" + records));
    std::string output;
    EXPECT_EQ(runLinter(full.string(), output), 1);
    // The section's first record is on line 17.
    EXPECT_NE(output.find(":" + std::to_string(17 + kConsonantCapacity) + ": loader: more than " +
                          std::to_string(kConsonantCapacity) + " consonant records"),
              std::string::npos)
        << output;
}

TEST(LintCommand, UnreadableTableIsAProblem) {
    std::string output;
    // A table that cannot be opened counts as a problem found, code 1, and not as a usage error,
    // code 2.
    EXPECT_EQ(runLinter("/nonexistent/table.fi", output), 1);
    EXPECT_NE(output.find("load"), std::string::npos) << output;
}

TEST(LintCommand, UsageErrorsExitTwo) {
    std::string output;
    EXPECT_EQ(runLinter("", output), 2);
    // The table named here need not exist: an unreadable one alone would give 1, so 2 shows that
    // the unknown option decides.
    EXPECT_EQ(runLinter("--bogus x.fi", output), 2);
    auto clean = writeTemp("clean.fi", kClean);
    // An unreadable font code file is a usage error even though the table beside it is clean,
    // unlike an unreadable table.
    EXPECT_EQ(runLinter("--font-codes /nonexistent/codes.txt " + clean.string(), output), 2);
}

}  // namespace
}  // namespace tavilkora::lint
