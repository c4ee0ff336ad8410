// The Unicode targets: UTF-8 text and the UTF-8 web page, from the fixture table's codes.
#include <gtest/gtest.h>

#include "tests/format/format_fakes.h"

namespace tavilkora::testing {
namespace {

// What the fixture table's codes stand for: "ka" K, "ga" %, "kha" X, the i-sign i.
const GlyphDecoder& fixtureDecoder() {
    // Built on first use and shared by the tests. Code 105 has the prebase role, and "ki" has to
    // come out as U+0A95 U+0ABF, with the sign after its letter and without the dotted circle of
    // the table.
    static const GlyphDecoder decoder = [] {
        std::string error;
        auto d = GlyphDecoder::fromManifestText(
            "code\trole\tunicode\n32\tspace\t \n75\tletter\t\u0A95\n37\tletter\t\u0A97\n"
            "88\tletter\t\u0A96\n105\tprebase\t\u25CC\u0ABF\n",
            error);
        // A static initializer has no test to fail through an assertion, and going on would
        // dereference an empty result.
        if (!d) std::abort();
        return *d;
    }();
    return decoder;
}

struct TextCase {
    const char* name;
    const char* input;
    const char* text;
};

class UnicodeTextTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(UnicodeTextTest, WritesALineForEachSourceLine) {
    RunRig rig;
    rig.useFixture();
    // The rig holds a pointer, so a decoder has to outlive the runs that use it; the shared static
    // one does.
    rig.decoder = &fixtureDecoder();
    RunResult result = rig.run(OutputMode::UnicodeText, GetParam().input);
    EXPECT_EQ(result.status, RunStatus::Complete);
    // The text mode writes into the same html sink as the page mode.
    EXPECT_EQ(rig.html.bytes, GetParam().text);
    EXPECT_TRUE(result.unknownCodes.empty());
}

// Output lines end in a bare line feed whatever the input used, and the last line gets one even
// when the source has none. A break tag right before a line end counts once: "ka<br>\r\nga" gives
// two lines, not three. A paragraph tag inside a line drops the blanks on both sides of it.
INSTANTIATE_TEST_SUITE_P(
    Cases, UnicodeTextTest,
    ::testing::Values(TextCase{"Empty", "", ""},
                      TextCase{"WordsAndBlanksAsTyped", "ka  ga ki", "ક  ગ કિ\n"},
                      TextCase{"LinesStayLines", "ka\r\nga\nkha", "ક\nગ\nખ\n"},
                      TextCase{"LeadingBlanksKept", "ka\r\n  ga", "ક\n  ગ\n"},
                      TextCase{"EmptyLineKept", "ka\r\n\r\nga", "ક\n\nગ\n"},
                      TextCase{"BreakTagEndsALine", "ka<br>ga", "ક\nગ\n"},
                      TextCase{"BreakTagAtTheEndEndsItOnce", "ka<br>\r\nga", "ક\nગ\n"},
                      TextCase{"ParagraphTagIsAnEmptyLineBefore", "ka\r\n<p>ga", "ક\n\nગ\n"},
                      TextCase{"ParagraphTagInsideALine", "ka <p> ga", "ક\n\nગ\n"},
                      TextCase{"OtherTagsLeaveNothing", "ka<b>ga</b>", "કગ\n"}),
    [](const auto& row) { return std::string(row.param.name); });

// A text without line ends is one line, which is written as it grows: around the line's
// written part the tags and blanks do what they do in a short line. "%" stands for a long run
// of words, in the input and in the text.
struct LongLineCase {
    const char* name;
    std::string input;
    std::string text;
};

class UnicodeLongLineTest : public ::testing::TestWithParam<LongLineCase> {};

TEST_P(UnicodeLongLineTest, WritesWhatAShortLineWrites) {
    const auto expand = [](std::string pattern, const std::string& words) {
        const std::size_t at = pattern.find('%');
        return at == std::string::npos ? pattern : pattern.replace(at, 1, words);
    };
    std::string typed = "ka";
    std::string decoded = "\u0A95";
    for (int i = 0; i < 40000; ++i) {  // some 160 KB of text
        typed += i % 2 ? " ka" : " ga";
        decoded += i % 2 ? " \u0A95" : " \u0A97";
    }
    RunRig rig;
    rig.useFixture();
    rig.decoder = &fixtureDecoder();
    RunResult result = rig.run(OutputMode::UnicodeText, expand(GetParam().input, typed));
    EXPECT_EQ(result.status, RunStatus::Complete);
    EXPECT_TRUE(rig.html.bytes == expand(GetParam().text, decoded));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UnicodeLongLineTest,
    ::testing::Values(LongLineCase{"Alone", "%", "%\n"},
                      LongLineCase{"BlanksBeforeABreakAreDropped", "%   <br>ga", "%\nગ\n"},
                      LongLineCase{"BreakAtTheLineEndEndsItOnce", "%<br>\r\nga", "%\nગ\n"},
                      LongLineCase{"BlanksAfterABreakDoNotIndent", "%<br>   ga", "%\nગ\n"},
                      LongLineCase{"ParagraphAfterIt", "% <p> ga", "%\n\nગ\n"},
                      LongLineCase{"AfterABreak", "ga<br>%", "ગ\n%\n"},
                      LongLineCase{"ThenAnEmptyLine", "%\r\n\r\nga", "%\n\nગ\n"},
                      LongLineCase{"TrailingBlanksAtTheEnd", "%    ", "%\n"}),
    [](const auto& row) { return std::string(row.param.name); });

struct HtmlCase {
    const char* name;
    const char* input;
    // What stands between the opening body tag's line and the closing one; the head is checked in
    // a test of its own.
    const char* body;
};

class UnicodeHtmlTest : public ::testing::TestWithParam<HtmlCase> {};

TEST_P(UnicodeHtmlTest, MakesParagraphsFromTheTextAndItsTags) {
    RunRig rig;
    rig.useFixture();
    rig.decoder = &fixtureDecoder();
    RunResult result = rig.run(OutputMode::UnicodeHtml, GetParam().input);
    EXPECT_EQ(result.status, RunStatus::Complete);
    const std::string& page = rig.html.bytes;
    const std::size_t body = page.find("<body>\n");
    // This has to be fatal: npos + 7 wraps round to 6, and the comparison below would run against
    // the page's head.
    ASSERT_NE(body, std::string::npos) << page;
    // The opening body tag and its line feed are 7 characters, so the comparison begins with the
    // first paragraph.
    EXPECT_EQ(page.substr(body + 7), std::string(GetParam().body) + "</body>\n</html>\n");
}

// A plain line end stays inside the paragraph, while an empty line, an indented line or a
// paragraph tag starts a new one. Three blanks between words become three non-breaking spaces, so
// their width survives in a browser.
INSTANTIATE_TEST_SUITE_P(
    Cases, UnicodeHtmlTest,
    ::testing::Values(HtmlCase{"Empty", "", ""},
                      HtmlCase{"OneParagraph", "ka ga\r\nki", "<p>ક ગ\nકિ</p>\n"},
                      HtmlCase{"EmptyLineEndsAParagraph", "ka\r\n\r\nga", "<p>ક</p>\n<p>ગ</p>\n"},
                      HtmlCase{"IndentedLineStartsOne", "ka\r\n   ga", "<p>ક</p>\n<p>ગ</p>\n"},
                      HtmlCase{"ParagraphTag", "ka<p>ga", "<p>ક</p>\n<p>ગ</p>\n"},
                      HtmlCase{"BreakTag", "ka<br>ga", "<p>ક<br>\nગ</p>\n"},
                      HtmlCase{"BlanksInsideKept", "ka   ga", "<p>ક&nbsp;&nbsp;&nbsp;ગ</p>\n"},
                      HtmlCase{"OtherTagsCopied", "<b>ka</b>", "<p><b>ક</b></p>\n"}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(UnicodeHtml, LabelsThePageWithItsLanguageCharsetFontAndJustification) {
    RunRig rig;
    rig.useFixture();
    rig.decoder = &fixtureDecoder();
    rig.settings.rightJustify = true;
    rig.settings.fontSize = 18;
    rig.settings.title = "notes <1> & more";
    rig.run(OutputMode::UnicodeHtml, "ka");
    const std::string& page = rig.html.bytes;
    // Each part is searched for on its own, so their order in the page is not checked. The
    // rightJustify setting shows up as justified text, and the title's angle brackets and
    // ampersand must arrive escaped.
    for (const char* part :
         {"<!DOCTYPE html>\n<html lang=\"gu\">", "<meta charset=\"utf-8\">",
          "<title>notes &lt;1&gt; &amp; more</title>", "font-family: \"Noto Sans Gujarati\"",
          "sans-serif; font-size: 18pt", "text-align: justify"})
        EXPECT_NE(page.find(part), std::string::npos) << part << "\n" << page;
}

TEST(UnicodeHtml, EnglishKeepsItsWordsAndEscapesThem) {
    RunRig rig;
    rig.decoder = &fixtureDecoder();
    // Declared before the runs and kept to the end of the test, because the rig only points at it.
    // No fixture table is loaded here, so the page is labelled English with the font Plain.
    const GlyphDecoder latin = GlyphDecoder::windows1252();
    rig.decoder = &latin;
    rig.run(OutputMode::UnicodeHtml, "a<b c&d \x93q\x94");
    const std::string& page = rig.html.bytes;
    EXPECT_NE(page.find("<html lang=\"en\">"), std::string::npos);
    EXPECT_NE(page.find("font-family: \"Plain\", sans-serif"), std::string::npos);
    // "<b c&d \x93q\x94" has no ">": the tokenizer stops at the incomplete tag.
    rig.run(OutputMode::UnicodeHtml, "a&b \x93q\x94");
    // In Windows-1252 the codes 0x93 and 0x94 are curly quotes, so they must appear as U+201C and
    // U+201D.
    EXPECT_NE(rig.html.bytes.find("<p>a&amp;b \u201Cq\u201D</p>"), std::string::npos)
        << rig.html.bytes;
}

// Each word's Unicode is read once and kept beside its codes; a word met again writes what it
// wrote the first time, in either target, however long it is, and after other words.
struct RepeatCase {
    const char* name;
    std::string word;
    std::string unicode;
};

class UnicodeRepeatTest : public ::testing::TestWithParam<RepeatCase> {};

TEST_P(UnicodeRepeatTest, AWordMetAgainWritesTheSameUnicode) {
    const RepeatCase& c = GetParam();
    RunRig rig;
    rig.useFixture();
    rig.decoder = &fixtureDecoder();
    // The word, then other words, then the word again, on one line and on the next.
    std::string input = c.word + " ga " + c.word + " kha ki\r\n" + c.word + " " + c.word;
    RunResult result = rig.run(OutputMode::UnicodeText, input);
    EXPECT_EQ(result.status, RunStatus::Complete);
    EXPECT_EQ(rig.html.bytes, c.unicode + " \u0A97 " + c.unicode + " \u0A96 \u0A95\u0ABF\n" +
                                  c.unicode + " " + c.unicode + "\n");
    EXPECT_TRUE(result.unknownCodes.empty());

    rig.run(OutputMode::UnicodeHtml, c.word + " " + c.word + "<br>" + c.word);
    EXPECT_NE(
        rig.html.bytes.find("<p>" + c.unicode + " " + c.unicode + "<br>\n" + c.unicode + "</p>"),
        std::string::npos)
        << rig.html.bytes;
}

std::string times(int n, const std::string& text) {
    std::string out;
    for (int i = 0; i < n; ++i) out += text;
    return out;
}

INSTANTIATE_TEST_SUITE_P(
    Words, UnicodeRepeatTest,
    ::testing::Values(RepeatCase{"OneLetter", "ka", "\u0A95"},
                      RepeatCase{"AnISignDrawnBefore", "ki", "\u0A95\u0ABF"},
                      // Ten letters: the word past its 16th byte, its codes and their Unicode
                      // take 44 bytes, as many as a 64-byte place of a fixed cache holds.
                      RepeatCase{"JustFitsItsEntry", times(5, "kaga"), times(5, "\u0A95\u0A97")},
                      // Twelve take 56, more than such a place holds.
                      RepeatCase{"TooLongToKeep", times(6, "kaga"), times(6, "\u0A95\u0A97")}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(UnicodeRun, UnknownCodesAreReplacedAndCounted) {
    RunRig rig;
    rig.useFixture();
    std::string error;
    auto partial =
        GlyphDecoder::fromManifestText("code\trole\tunicode\n75\tletter\t\u0A95\n", error);
    ASSERT_TRUE(partial);
    rig.decoder = &*partial;
    RunResult result = rig.run(OutputMode::UnicodeText, "ka ga ga");
    EXPECT_EQ(rig.html.bytes, "ક \uFFFD \uFFFD\n");
    ASSERT_EQ(result.unknownCodes.size(), 1u);
    // Each unknown glyph leaves its own U+FFFD, but the result holds one entry per code with its
    // count: two times "ga" gives '%' with 2.
    EXPECT_EQ(result.unknownCodes[0], (std::pair<unsigned char, std::int64_t>{'%', 2}));
}

// A word whose codes the data does not know is counted each time it is met, not only the
// first time, however often it repeats; the words around it are kept as usual.
TEST(UnicodeRun, AWordOfUnknownCodesIsCountedEachTime) {
    RunRig rig;
    rig.useFixture();
    std::string error;
    auto partial =
        GlyphDecoder::fromManifestText("code\trole\tunicode\n75\tletter\t\u0A95\n", error);
    ASSERT_TRUE(partial);
    rig.decoder = &*partial;
    RunResult result = rig.run(OutputMode::UnicodeHtml, times(50, "kaga ka "));
    EXPECT_NE(rig.html.bytes.find(times(49, "\u0A95\uFFFD \u0A95 ") + "\u0A95\uFFFD \u0A95</p>"),
              std::string::npos)
        << rig.html.bytes;
    ASSERT_EQ(result.unknownCodes.size(), 1u);
    EXPECT_EQ(result.unknownCodes[0], (std::pair<unsigned char, std::int64_t>{'%', 50}));
}

TEST(UnicodeRun, WithoutDecoderNothingIsWritten) {
    RunRig rig;
    rig.useFixture();
    // The decoder stays unset, and the run must fail before it opens the output, so that no empty
    // page is left behind.
    RunResult result = rig.run(OutputMode::UnicodeHtml, "ka");
    EXPECT_EQ(result.status, RunStatus::OutputError);
    EXPECT_EQ(result.error,
              "The font Test has no Unicode data, so its text cannot be written as Unicode");
    EXPECT_FALSE(rig.html.isOpen);
    EXPECT_TRUE(rig.html.bytes.empty());
}

}  // namespace
}  // namespace tavilkora::testing
