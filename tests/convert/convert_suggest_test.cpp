// tavilkora-convert --suggest and --loose: casual spellings read through the shipped suggestion
// data and the installed dictionaries. Without a language's dictionary its cases are skipped.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "suggest/word_sources.h"
#include "tests/convert/convert_runner.h"
#include "tests/format/format_fakes.h"

namespace tavilkora::testing {
namespace {

// Path of a file in the application folder, whose place is compiled in as TAVILKORA_APP_DIR. The
// tests use it to read the real tables, since the folder a test writes to is a temporary one.
std::string tableOf(const char* file) {
    return std::string(TAVILKORA_APP_DIR) + "/" + file;
}

// Takes a language code such as "gu", not the name "Gujarati". A dictionary that is found but
// yields no words counts as not installed, so the test is skipped rather than failed.
bool dictionaryInstalled(const char* language) {
    return !suggest::installedDictionaryWords(language).empty();
}

// The tab-separated fields of a line.
std::vector<std::string> fieldsOf(const std::string& line) {
    // There is always one more field than there are tabs, so an empty line gives a single empty
    // field and element 0 of the result can be read without a check.
    std::vector<std::string> fields;
    std::size_t from = 0;
    for (;;) {
        const std::size_t tab = line.find('\t', from);
        // For the last field tab is npos, and npos - from still exceeds what is left, so substr
        // stops at the end of the line. "a\tb" gives "a" from 0, then "b" from 2.
        fields.push_back(line.substr(from, tab - from));
        if (tab == std::string::npos) return fields;
        from = tab + 1;
    }
}

// A newline ends a line instead of separating two: "a\n\nb\n" gives "a", "" and "b", and empty
// text gives no lines. A last line without its newline still counts. Carriage returns are kept.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t from = 0;
    // Stopping once from reaches the size is what keeps a final newline from adding an empty line,
    // which would upset the line counts the tests check.
    while (from < text.size()) {
        const std::size_t end = text.find('\n', from);
        lines.push_back(text.substr(from, end - from));
        if (end == std::string::npos) break;
        from = end + 1;
    }
    return lines;
}

// googletest builds a new fixture for each test, so each has its own app folder and no output file
// left by another test. The files a test writes through app are the ones it then names in the
// arguments of run.
class ConvertSuggest : public ::testing::Test {
  protected:
    Outcome run(const std::vector<std::string>& args) { return convert(app.path, args); }
    TempAppDir app;
};

// One spelling and the word expected for it. The table decides how the program reads it; the
// language code serves only to check for the dictionary, so the two must agree.
struct CasualCase {
    // Becomes part of the test's name, so it must be unique in the suite and have only letters,
    // digits and underscores.
    const char* name;
    const char* table;
    const char* language;
    const char* typed;  // as people type it, not in the table's scheme
    const char* first;  // the word meant, which must come first
};

// Uses WithParamInterface, not TestWithParam, because ConvertSuggest already derives from Test and
// a second Test base would be ambiguous.
class CasualSpellings : public ConvertSuggest, public ::testing::WithParamInterface<CasualCase> {};

TEST_P(CasualSpellings, IntendedWordComesFirst) {
    const CasualCase& c = GetParam();
    if (!dictionaryInstalled(c.language)) GTEST_SKIP() << "no dictionary for " << c.language;
    app.write("words.txt", std::string(c.typed) + "\n");
    // With "-" as the output file the suggestions come on standard output, so they are read from
    // o.out and not from a file in app.
    const Outcome o = run({"--table", tableOf(c.table), "--suggest", "5", "-", "words.txt"});
    ASSERT_EQ(o.status, 0) << o.err;
    EXPECT_EQ(o.err, "");
    const std::vector<std::string> lines = linesOf(o.out);
    ASSERT_EQ(lines.size(), 1u) << o.out;
    const std::vector<std::string> fields = fieldsOf(lines[0]);
    // All five words asked for must come, but only the first is compared, so the order of the
    // others may change with the dictionary.
    EXPECT_EQ(fields.size(), 5u) << o.out;
    EXPECT_EQ(fields[0], c.first) << o.out;
}

// "pani" appears for three languages with three different answers, such as पानी in Hindi and पाणी
// in Marathi, so it also shows that the table given selects the words.
INSTANTIATE_TEST_SUITE_P(
    Languages, CasualSpellings,
    ::testing::Values(CasualCase{"GujaratiLanguage", "gujarati1.fi", "gu", "gujarati", "ગુજરાતી"},
                      CasualCase{"GujaratiGreeting", "gujarati1.fi", "gu", "namaste", "નમસ્તે"},
                      CasualCase{"HindiGreeting", "hindi.fi", "hi", "namaste", "नमस्ते"},
                      CasualCase{"HindiWater", "hindi.fi", "hi", "pani", "पानी"},
                      CasualCase{"MarathiWater", "marathi.fi", "mr", "pani", "पाणी"},
                      CasualCase{"BengaliWater", "bengali.fi", "bn", "pani", "পানি"}),
    [](const ::testing::TestParamInfo<CasualCase>& row) { return row.param.name; });

// A line for each input line: as many words as asked for, the first word of a line of several,
// and an empty line for an empty one.
TEST_F(ConvertSuggest, LineForEachInputLineWithTheWordsAskedFor) {
    if (!dictionaryInstalled("gu")) GTEST_SKIP() << "no Gujarati dictionary";
    // Five lines: a word, an empty line, two words, a line of spaces only, and a word with no line
    // end. The last must still give a complete output line, and the spaces must count as empty.
    app.write("words.txt", "gujarati\r\n\r\nnamaste gujarati\r\n   \r\ngujarati");
    Outcome o = run({"--table", tableOf("gujarati1.fi"), "--suggest", "1", "out.txt", "words.txt"});
    ASSERT_EQ(o.status, 0) << o.err;
    EXPECT_EQ(app.read("out.txt"), "ગુજરાતી\n\nનમસ્તે\n\nગુજરાતી\n");
    // Writes to the same out.txt, so the count of five below also shows that a run replaces the
    // earlier output; appending would give ten lines.
    o = run({"--table", tableOf("gujarati1.fi"), "--suggest", "3", "out.txt", "words.txt"});
    ASSERT_EQ(o.status, 0) << o.err;
    const std::vector<std::string> lines = linesOf(app.read("out.txt"));
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(fieldsOf(lines[0]).size(), 3u) << lines[0];
    EXPECT_EQ(fieldsOf(lines[0])[0], "ગુજરાતી");
    EXPECT_EQ(lines[1], "");
    EXPECT_EQ(fieldsOf(lines[2])[0], "નમસ્તે");
}

// The text is a std::string, unlike in the other cases, so that a case can build a long input
// instead of spelling it out.
struct OddInputCase {
    const char* name;
    std::string text;
    std::size_t lines;  // of the --suggest output
};

class OddInputs : public ConvertSuggest, public ::testing::WithParamInterface<OddInputCase> {};

// Input that is no casual word gives a line for each line and no crash, in either mode.
TEST_P(OddInputs, HandledWithoutFailing) {
    const OddInputCase& c = GetParam();
    if (!dictionaryInstalled("gu")) GTEST_SKIP() << "no Gujarati dictionary";
    app.write("in.txt", c.text);
    Outcome o = run({"--table", tableOf("gujarati1.fi"), "--suggest", "4", "out.txt", "in.txt"});
    ASSERT_EQ(o.status, 0) << o.err;
    const std::string suggested = app.read("out.txt");
    // Only the number of lines is checked, because what is suggested for such input is not fixed
    // here. An empty file must give no line at all.
    EXPECT_EQ(linesOf(suggested).size(), c.lines) << suggested;
    o = run({"--table", tableOf("gujarati1.fi"), "--loose", "--unicode", "loose.txt", "in.txt"});
    ASSERT_EQ(o.status, 0) << o.err;
    // Differs from the run before only by --loose, so equal files mean that --loose changed
    // nothing.
    o = run({"--table", tableOf("gujarati1.fi"), "--unicode", "plain.txt", "in.txt"});
    ASSERT_EQ(o.status, 0) << o.err;
    // None of these has a word to read otherwise.
    EXPECT_EQ(app.read("loose.txt"), app.read("plain.txt"));
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, OddInputs,
    ::testing::Values(OddInputCase{"VeryLongWord", std::string(10000, 'k') + "\n", 1},
                      OddInputCase{"Digits", "12345\n", 1}, OddInputCase{"Symbols", "!@$%^&*\n", 1},
                      OddInputCase{"EmptyFile", "", 0}),
    [](const ::testing::TestParamInfo<OddInputCase>& row) { return row.param.name; });

// --loose reads a casual spelling as the word meant, which the table alone does not write.
TEST_F(ConvertSuggest, LooseWritesTheIntendedWord) {
    if (!dictionaryInstalled("gu")) GTEST_SKIP() << "no Gujarati dictionary";
    app.write("in.txt", "namaste gujarati\r\n");
    Outcome o =
        run({"--table", tableOf("gujarati1.fi"), "--loose", "--unicode", "out.txt", "in.txt"});
    ASSERT_EQ(o.status, 0) << o.err;
    EXPECT_EQ(app.read("out.txt"), "નમસ્તે ગુજરાતી\n");
    o = run({"--table", tableOf("gujarati1.fi"), "--unicode", "out.txt", "in.txt"});
    ASSERT_EQ(o.status, 0) << o.err;
    // Without this the check above would also pass if the table alone wrote these words and
    // --loose did nothing.
    EXPECT_NE(app.read("out.txt"), "નમસ્તે ગુજરાતી\n");
}

// A document whose settings line names its language is read with that language's words.
TEST_F(ConvertSuggest, LooseReadsWithTheLanguageOfTheDocument) {
    if (!dictionaryInstalled("hi")) GTEST_SKIP() << "no Hindi dictionary";
    // The first line is the settings line, with the language's name among its fields. It is not
    // text to convert, so only the second line appears in the expected output.
    app.write("doc.txt", "7,9,0.75,0.25,1,0.5,0.5,16,Hindi,0,\r\nnamaste pani\r\n");
    // No --table: the tables beside the program, the Hindi one by the settings line.
    const Outcome o = run({"--loose", "--unicode", "out.txt", "doc.txt"});
    ASSERT_EQ(o.status, 0) << o.err;
    EXPECT_EQ(app.read("out.txt"), "नमस्ते पानी\n");
}

struct KeptCase {
    const char* name;
    const char* text;
};

class LooseKeeps : public ConvertSuggest, public ::testing::WithParamInterface<KeptCase> {};

// An exact spelling of a known word, text between ## marks and tags convert as without --loose.
TEST_P(LooseKeeps, SameOutputAsWithout) {
    if (!dictionaryInstalled("gu")) GTEST_SKIP() << "no Gujarati dictionary";
    app.write("in.txt", GetParam().text);
    // Each output mode is compared with itself, with and without --loose, so no expected text has
    // to be kept for the three formats.
    for (const char* mode : {"--unicode", "--unicode-html", "--html"}) {
        Outcome o = run({"--table", tableOf("gujarati1.fi"), mode, "plain.out", "in.txt"});
        ASSERT_EQ(o.status, 0) << o.err;
        o = run({"--table", tableOf("gujarati1.fi"), "--loose", mode, "loose.out", "in.txt"});
        ASSERT_EQ(o.status, 0) << o.err;
        EXPECT_EQ(app.read("loose.out"), app.read("plain.out")) << mode;
    }
}

// "gujarAtI" is the table's own spelling, while the "gujarati" between marks is a casual one that
// --loose would otherwise read as a word. The last text joins both with tags.
INSTANTIATE_TEST_SUITE_P(Texts, LooseKeeps,
                         ::testing::Values(KeptCase{"ExactKnownWord", "gujarAtI\r\n"},
                                           KeptCase{"BetweenMarks", "##gujarati namaste##\r\n"},
                                           KeptCase{"Tags", "<p>gujarAtI<br>##gujarati##\r\n"}),
                         [](const ::testing::TestParamInfo<KeptCase>& row) {
                             return row.param.name;
                         });

// A copy of the program whose folder has the tables and fonts but no suggestion data says which
// file it cannot read, and writes nothing.
TEST_F(ConvertSuggest, MissingSuggestionDataIsNamed) {
    if (!dictionaryInstalled("gu")) GTEST_SKIP() << "no Gujarati dictionary";
    namespace fs = std::filesystem;
    const fs::path appFolder = TAVILKORA_APP_DIR;
    fs::copy_file(TAVILKORA_CONVERT, app.path / "tavilkora-convert");
    fs::copy_file(appFolder / "gujarati1.fi", app.path / "gujarati1.fi");
    // The suggest folder is left out on purpose; it is the only thing whose absence the runs below
    // should report.
    fs::copy(appFolder / "fonts", app.path / "fonts", fs::copy_options::recursive);
    app.write("in.txt", "gujarati\r\n");
    // The element type is written out for each list because a range-for cannot deduce it from
    // nested braces alone.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--table", "gujarati1.fi", "--suggest", "2", "out.txt",
                                   "in.txt"},
          std::vector<std::string>{"--table", "gujarati1.fi", "--loose", "--unicode", "out.txt",
                                   "in.txt"}}) {
        // The third argument runs the copied program in place of the default one, so that it looks
        // for its data beside itself in app.path.
        const Outcome o = convert(app.path, args, (app.path / "tavilkora-convert").string());
        EXPECT_EQ(o.status, 2) << o.err;
        // Built from the same path object as the copy, so the whole path must match, not just the
        // file name.
        EXPECT_NE(o.err.find("cannot read " + (app.path / "suggest" / "gu.spelling.tsv").string()),
                  std::string::npos)
            << o.err;
        EXPECT_FALSE(fs::exists(app.path / "out.txt"));
    }
}

// Arguments that end in ".fi" are bare table names here; the test turns them into full paths
// before the run.
struct ErrorCase {
    const char* name;
    std::vector<std::string> args;
    int status;
    const char* message;  // a part of what standard error says
};

class SuggestErrors : public ConvertSuggest, public ::testing::WithParamInterface<ErrorCase> {};

// Has no dictionary check, so these refusals are expected on a machine without any word lists too.
TEST_P(SuggestErrors, RefusedWithAMessage) {
    const ErrorCase& c = GetParam();
    app.write("in.txt", "gujarati\r\n");
    // A copy, because the parameter is const and the table names in it are about to be replaced.
    std::vector<std::string> args = c.args;
    for (std::string& arg : args)
        if (arg.ends_with(".fi")) arg = tableOf(arg.c_str());
    const Outcome o = run(args);
    EXPECT_EQ(o.status, c.status) << o.err;
    // A substring is enough: "english.fi writes English" still matches when the message gives the
    // table's full path, since the path ends in that name.
    EXPECT_NE(o.err.find(c.message), std::string::npos) << o.err;
    EXPECT_FALSE(std::filesystem::exists(app.path / "out.txt"));
}

// In NotANumber the count is missing, so --suggest takes "out.txt" as its number and the message
// quotes it.
INSTANTIATE_TEST_SUITE_P(
    Runs, SuggestErrors,
    ::testing::Values(
        ErrorCase{"EnglishHasNoSuggestions",
                  {"--table", "english.fi", "--suggest", "3", "out.txt", "in.txt"},
                  2,
                  "english.fi writes English, which has no suggestions"},
        ErrorCase{"EnglishLoose",
                  {"--table", "english.fi", "--loose", "--unicode", "out.txt", "in.txt"},
                  2,
                  "which has no suggestions"},
        ErrorCase{"LooseWithRomanise",
                  {"--loose", "--romanise", "out.txt", "in.txt"},
                  2,
                  "--loose works with"},
        ErrorCase{"NoCount", {"--suggest"}, 2, "--suggest needs a number of words"},
        ErrorCase{"ZeroWords",
                  {"--suggest", "0", "out.txt", "in.txt"},
                  2,
                  "--suggest needs a whole number from 1 to 100, not '0'"},
        ErrorCase{"NotANumber", {"--suggest", "out.txt", "in.txt"}, 2, "not 'out.txt'"},
        ErrorCase{"NoOutput", {"--suggest", "2"}, 2, "--suggest needs an output file name"}),
    [](const ::testing::TestParamInfo<ErrorCase>& row) { return row.param.name; });

}  // namespace
}  // namespace tavilkora::testing

namespace tavilkora::testing {
namespace {

// Standard error's lines that follow the heading of the unwritten words.
std::vector<std::string> unwrittenWordLines(const std::string& err) {
    // Must equal the program's heading exactly. If its wording changes, this function returns an
    // empty list, which fails UnwrittenWords but lets WordsAreListedOnlyWhenAsked pass.
    const std::string heading = "tavilkora-convert: Some letters of these words are not written:";
    std::vector<std::string> words;
    bool listing = false;
    for (const std::string& line : linesOf(err)) {
        if (line == heading) {
            listing = true;
        } else if (listing && line.rfind("tavilkora-convert: line ", 0) == 0) {
            words.push_back(line.substr(std::string("tavilkora-convert: ").size()));
        } else {
            // The list ends at the first line of another form, so later messages that happen to
            // begin with "line" are not taken for words.
            listing = false;
        }
    }
    return words;
}

struct StrictCase {
    const char* name;
    bool strict;
    int status;
};
// googletest finds this by argument-dependent lookup, so it must stay in the namespace of
// StrictCase. Without it a failing case would be shown as raw bytes.
void PrintTo(const StrictCase& c, std::ostream* os) {
    *os << c.name;
}

class UnwrittenWords : public ConvertSuggest, public ::testing::WithParamInterface<StrictCase> {};

// "RRR" is vowel text no record of the Gujarati table matches.
TEST_P(UnwrittenWords, AreListedWithTheirLinesAndStrictFailsTheRun) {
    app.write("in.txt", "kem cho\r\nkRRRi chhe ##RRR## maRRRu\r\n<b>naRRRaam\r\n");
    std::vector<std::string> args{"--list-words", "--table", tableOf("gujarati1.fi"),
                                  "--unicode",    "out.txt", "in.txt"};
    if (GetParam().strict) args.insert(args.begin(), "--strict");
    const Outcome o = run(args);
    // Strict changes only the exit status, from 0 to 1; the list checked below must be the same in
    // both modes.
    EXPECT_EQ(o.status, GetParam().status) << o.err;
    const std::vector<std::string> words = unwrittenWordLines(o.err);
    ASSERT_EQ(words.size(), 3u) << o.err;
    // Only the start is compared, because suggestions may follow the word on the same line when a
    // dictionary is installed.
    EXPECT_EQ(words[0].rfind("line 2: kRRRi", 0), 0u) << words[0];
    EXPECT_EQ(words[1].rfind("line 2: maRRRu", 0), 0u) << words[1];
    EXPECT_EQ(words[2].rfind("line 3: naRRRaam", 0), 0u) << words[2];
    // With the word lists at hand, each comes with what it most likely means.
    if (dictionaryInstalled("gu")) {
        for (const std::string& word : words)
            EXPECT_NE(word.find("; perhaps "), std::string::npos) << word;
    }
}

INSTANTIATE_TEST_SUITE_P(Modes, UnwrittenWords,
                         ::testing::Values(StrictCase{"Plain", false, 0},
                                           StrictCase{"Strict", true, 1}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(ConvertSuggest, WordsAreListedOnlyWhenAsked) {
    app.write("in.txt", "kRRRi chhe\r\n");
    const Outcome o = run({"--table", tableOf("gujarati1.fi"), "--unicode", "out.txt", "in.txt"});
    EXPECT_EQ(o.status, 0) << o.err;
    EXPECT_TRUE(unwrittenWordLines(o.err).empty()) << o.err;
    EXPECT_NE(o.err.find("not found"), std::string::npos) << o.err;  // the run's own message
}

TEST_F(ConvertSuggest, TextWrittenWholeListsNoWords) {
    // The marked RRR is copied and not converted, so it does not count as unwritten and --strict
    // still ends with status 0.
    app.write("in.txt", "kem cho\r\n##RRR## chhe\r\n");
    const Outcome o =
        run({"--strict", "--table", tableOf("gujarati1.fi"), "--unicode", "out.txt", "in.txt"});
    EXPECT_EQ(o.status, 0) << o.err;
    EXPECT_EQ(o.err.find("not written"), std::string::npos) << o.err;
}

}  // namespace
}  // namespace tavilkora::testing
