/*
 * Checks how a line is split into blank runs, words and tags, and how the first "<" of a whole
 * text is matched with a ">". The tokenizer keeps the current line between calls: a call with text
 * starts that line, and calls with an empty string walk on through it until EndOfLine or
 * IncompleteTag. The table tests flatten that sequence into one string, so kinds, texts and order
 * are compared at once. The tag check keeps no state here: each row passes a text and compares the
 * result with the offsets it should select.
 */
#include "format/tokenizer.h"

#include <gtest/gtest.h>

#include <string>

namespace tavilkora {
namespace {

// All tokens of one line, each as "kind:text", separated by "|".
std::string tokensOf(const std::string& line) {
    LineTokenizer tokenizer;
    std::string out;
    std::string t;
    TokenKind kind = TokenKind::EndOfLine;
    tokenizer.nextToken(line, t, kind);
    // The guard bounds the walk, so a tokenizer that never reports EndOfLine fails the comparison
    // instead of hanging the test.
    for (int guard = 0; kind != TokenKind::EndOfLine && guard < 1000; ++guard) {
        if (!out.empty()) out += "|";
        // An incomplete tag shows as a fixed marker, so the rows do not depend on what the
        // tokenizer leaves in the text for that kind.
        out += std::to_string(static_cast<int>(kind)) + ":" +
               (kind == TokenKind::IncompleteTag ? std::string("<stop>") : t);
        if (kind == TokenKind::IncompleteTag) break;
        tokenizer.nextToken("", t, kind);
    }
    return out;
}

// In the expected tokens 1 is a blank run, 2 a word, 3 a tag without its brackets and 4 an
// incomplete tag. These are the enum's numeric values, so renumbering TokenKind breaks the rows.
struct TokenCase {
    const char* name;
    const char* line;
    const char* tokens;
};

class TokenizerTest : public ::testing::TestWithParam<TokenCase> {};

TEST_P(TokenizerTest, SplitsTheLineIntoBlankRunsWordsAndTags) {
    EXPECT_EQ(tokensOf(GetParam().line), GetParam().tokens);
}

// A tag runs to the first ">", so "<a<b>" is the single tag "a<b". Two typed blanks at the end
// come back as three, while a line ending in a word or a tag gives no extra blank token.
INSTANTIATE_TEST_SUITE_P(
    Lines, TokenizerTest,
    ::testing::Values(TokenCase{"WordTagWord", " a<br>b", "1: |2:a|3:br|2:b"},
                      TokenCase{"TagThenBlankRun", " <p>  x", "1: |3:p|1:  |2:x"},
                      TokenCase{"OnlyATag", "<p>", "3:p"},
                      TokenCase{"EmptyTagIsATagWithNoText", " a<>b", "1: |2:a|3:|2:b"},
                      TokenCase{"TagKeepsItsBlanks", " <font color=red>x",
                                "1: |3:font color=red|2:x"},
                      TokenCase{"LastTagWithoutCloseIsIncomplete", " a <b>c <d",
                                "1: |2:a|1: |3:b|2:c|1: |4:<stop>"},
                      TokenCase{"OpenBracketAtTheVeryEnd", " a<", "1: |2:a|4:<stop>"},
                      TokenCase{"CloseBracketAloneStaysInTheWord", " a>b c", "1: |2:a>b|1: |2:c"},
                      TokenCase{"CapitalPIsJustATag", " <P>", "1: |3:P"},
                      TokenCase{"BlankRunsKeepTheirLength", "   x    y", "1:   |2:x|1:    |2:y"},
                      TokenCase{"TagSpansFurtherTags", " <a<b>", "1: |3:a<b"},
                      TokenCase{"TrailingBlanksTakeTheAppendedBlank", " a  ", "1: |2:a|1:   "}),
    [](const auto& row) { return std::string(row.param.name); });

// Words are scanned several bytes at a time: a word of any length, starting anywhere, ends at the
// blank or "<" after it or at the end of the line.
TEST(Tokenizer, AWordOfAnyLengthEndsWhereverItEnds) {
    for (std::size_t length = 1; length <= 20; ++length) {
        // The leading blanks shift where the word starts. Length 2 with one blank gives " ab<b>ab
        // ab", so the word is ended in turn by "<", a blank and the line's end.
        for (std::size_t blanks = 0; blanks <= 8; ++blanks) {
            std::string word;
            for (std::size_t k = 0; k < length; ++k) word += static_cast<char>('a' + k % 26);
            const std::string lead(blanks, ' ');
            const std::string line = lead + word + "<b>" + word + " " + word;
            const std::string expected = (blanks > 0 ? "1:" + lead + "|" : std::string()) +
                                         "2:" + word + "|3:b|2:" + word + "|1: |2:" + word;
            EXPECT_EQ(tokensOf(line), expected) << line;
        }
    }
}

TEST(Tokenizer, AnEmptyCallContinuesTheLineAndANewLineReplacesIt) {
    LineTokenizer tokenizer;
    std::string t;
    TokenKind kind{};
    tokenizer.nextToken(" one two", t, kind);
    tokenizer.nextToken("", t, kind);
    EXPECT_EQ(t, "one");
    // "two" is still unread here; it must not turn up in the calls that follow.
    tokenizer.nextToken(" three", t, kind);  // a new line, the old one forgotten
    tokenizer.nextToken("", t, kind);
    EXPECT_EQ(t, "three");
    tokenizer.nextToken("", t, kind);
    EXPECT_EQ(kind, TokenKind::EndOfLine);
    EXPECT_EQ(t, "");
}

TEST(Tokenizer, LinesLongerThanSixteenBitPositionsWork) {
    // The line is 1 + 40000 + 5 + 30000 = 70006 bytes, so the first word ends past 32767 and the
    // last one past 65535.
    std::string line = " " + std::string(40000, 'x') + " <p> " + std::string(30000, 'y');
    EXPECT_EQ(tokensOf(line),
              "1: |2:" + std::string(40000, 'x') + "|1: |3:p|1: |2:" + std::string(30000, 'y'));
}

struct CheckCase {
    const char* name;
    const char* text;
    TagCheckResult result;
    // When false, start and length are not compared and the row's zeros mean nothing.
    bool selects;
    std::int64_t start;
    // Counts from start through the ">", or to the end of the text when none follows: "x <ab\r\n"
    // selects 4 characters from offset 3, line end included.
    std::int64_t length;
};

constexpr TagCheckResult kComplete = TagCheckResult::Complete;
constexpr TagCheckResult kIncomplete = TagCheckResult::Incomplete;

class CheckTagTest : public ::testing::TestWithParam<CheckCase> {};

TEST_P(CheckTagTest, LooksAtTheFirstOpeningBracketOnly) {
    const CheckCase& c = GetParam();
    TagCheck check = checkFirstTag(c.text);
    EXPECT_EQ(check.result, c.result);
    EXPECT_EQ(check.selects, c.selects);
    if (c.selects) {
        EXPECT_EQ(check.selection.start, c.start);
        EXPECT_EQ(check.selection.length, c.length);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, CheckTagTest,
    ::testing::Values(
        CheckCase{"NoTagAtAll", "plain text", kComplete, false, 0, 0},
        // "ab<br>c": selection from just after "<" (offset 3) through ">" (3 characters).
        CheckCase{"CompleteTag", "ab<br>c", kComplete, true, 3, 3},
        CheckCase{"CloseOnALaterLine", "a<b\r\nc>d", kComplete, true, 2, 5},
        CheckCase{"CloseOfALaterTagCloses", "x<abc\r\nd <e> f", kComplete, true, 2, 10},
        CheckCase{"NoCloseAfterTheFirst", "x <ab\r\n", kIncomplete, true, 3, 4},
        CheckCase{"FirstCompleteLaterIncomplete", "<p> a <b", kComplete, true, 1, 2}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace tavilkora
