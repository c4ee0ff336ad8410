// Reading the output pane and the fonts back as Unicode, without the window: the selection's
// blanks, the clipboard's HTML and the decoders of the fonts folder.
#include "shell/unicode_output.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "tests/shell/shell_test_support.h"

namespace tavilkora::testing {
namespace {

// Built on the first call and then shared by reference, so the manifest is parsed once for the
// tests that use it. A manifest that does not parse aborts the whole test program, since there
// would be no decoder to return a reference to.
const GlyphDecoder& fixtureDecoder() {
    static const GlyphDecoder decoder = [] {
        std::string error;
        std::optional<GlyphDecoder> d = GlyphDecoder::fromManifestText(kFixtureManifest, error);
        if (!d) std::abort();
        return *d;
    }();
    return decoder;
}

struct SelectionCase {
    // Becomes the suffix of the generated test's name, so it must be unique in the table and hold
    // only letters, digits or underscores.
    const char* name;
    // Read up to its terminating zero, so a case cannot hold U+0000 itself.
    const char16_t* selection;  // the pane's characters: codes, blanks, line separators
    const char* text;
};
// GoogleTest finds this by argument lookup and shows the case's name in a failure instead of the
// struct's raw bytes.
void PrintTo(const SelectionCase& c, std::ostream* os) {
    *os << c.name;
}

class OutputSelectionUnicode : public ::testing::TestWithParam<SelectionCase> {};

TEST_P(OutputSelectionUnicode, ReadsEachLineAsOrdinaryText) {
    UnknownCodes unknown;
    const QString text =
        decodeOutputSelection(QString::fromUtf16(GetParam().selection), fixtureDecoder(), &unknown);
    EXPECT_EQ(text, QString::fromUtf8(GetParam().text));
    // Codes used in the table below must be in the fixture manifest, or this fails even where the
    // text matches.
    EXPECT_TRUE(unknown.empty());
}

// In the second case the six leading and two trailing blanks go, and the runs of four and three
// blanks between codes shrink to one space each. "iK" comes out as ક followed by its vowel sign,
// the reverse of the order on the pane. Lines of nothing but blanks count as empty: between texts
// a run of them leaves one empty line, at either end none.
INSTANTIATE_TEST_SUITE_P(
    Cases, OutputSelectionUnicode,
    ::testing::Values(
        SelectionCase{"Word", u"K", "ક"},
        SelectionCase{"MarginIndentAndJustifyingBlanksGo", u"      K    %   iK  ", "ક ગ કિ"},
        SelectionCase{"LinesOfTheSelection", u"    K %\u2029  iK", "ક ગ\nકિ"},
        SelectionCase{"EmptyLineKept", u"K\u2029\u2029%", "ક\n\nગ"},
        SelectionCase{"RunOfEmptyLinesIsOne", u"K\u2029\u2029   \u2029  \u2029%", "ક\n\nગ"},
        SelectionCase{"MarginLinesAtTheEndsGo", u"   \u2029\u2029  K\u2029   \u2029", "ક"},
        SelectionCase{"LineSeparatorAndNewline", u"K\u2028X\n%", "ક\nખ\nગ"},
        SelectionCase{"OnlyBlanks", u"     ", ""}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(OutputSelectionUnicode, UnknownCodesBecomeReplacementCharactersAndAreCounted) {
    UnknownCodes unknown;
    const QString text =
        decodeOutputSelection(QStringLiteral("K Z\u2029Z\u00e9"), fixtureDecoder(), &unknown);
    EXPECT_EQ(text, QStringLiteral("ક \uFFFD\n\uFFFD\uFFFD"));
    // One tally covers the whole selection: Z occurs once on each line and is counted twice.
    const std::vector<std::pair<unsigned char, std::int64_t>> expected{{'Z', 2}, {0xE9, 1}};
    EXPECT_EQ(unknown.list(), expected);
    // Codes are written in decimal, 'Z' as 90 and 0xE9 as 233, and a count follows only a code met
    // more than once.
    EXPECT_EQ(unknownCodesNote(unknown.list(), "Gopika"),
              QStringLiteral("No Unicode for these codes of the font Gopika, written as \uFFFD: "
                             "90 (2 times), 233"));
}

TEST(ClipboardHtml, LabelsTheEscapedTextWithItsLanguageAndFonts) {
    const UnicodeLanguage gujarati{"gu", "\"Noto Sans Gujarati\", sans-serif"};
    // Each newline gains a <br> and stays in the text. Escaping belongs to this step:
    // clipboardHtml below takes finished HTML and passes its <br> through unchanged.
    EXPECT_EQ(textAsHtml(QStringLiteral("a<b & \"c\"\n\nd")),
              QStringLiteral("a&lt;b &amp; &quot;c&quot;<br>\n<br>\nd"));
    // The font names' quotes would end the style attribute.
    EXPECT_EQ(clipboardHtml(QStringLiteral("ક<br>\nગ"), gujarati, false),
              QStringLiteral("<meta charset=\"utf-8\"><div lang=\"gu\" style=\"font-family: "
                             "&quot;Noto Sans Gujarati&quot;, sans-serif\">ક<br>\nગ</div>"));
    EXPECT_TRUE(clipboardHtml(QStringLiteral("ક"), gujarati, true)
                    .contains(QStringLiteral("sans-serif; text-align: justify\">")));
}

TEST(ClipboardHtml, PageBodyIsWhatTheBodyHolds) {
    // The newline right after <body> is dropped, while the one before </body> stays. Text without
    // a body tag comes back whole.
    EXPECT_EQ(pageBody("<html><head><title>x</title></head>\n<body>\n<p>ક</p>\n</body>\n</html>\n"),
              "<p>ક</p>\n");
    EXPECT_EQ(pageBody("<p>no page</p>"), "<p>no page</p>");
}

// A fonts folder of its own for each case.
class FontDecoders : public ::testing::Test {
  protected:
    // Must build the same file name that UnicodeDecoders looks for, or the tests that write a
    // manifest would find no decoder.
    QString manifestPath(const char* font) const {
        return QDir(fonts.path()).filePath(QLatin1String(font) + QStringLiteral(".manifest.tsv"));
    }
    QTemporaryDir fonts;
};

TEST_F(FontDecoders, AMissingManifestMeansNoDecoderAndSaysWhichFile) {
    UnicodeDecoders decoders(fonts.path());
    QString problem;
    EXPECT_EQ(decoders.decoderFor("Gopika", Script::Gujarati, &problem), nullptr);
    EXPECT_EQ(problem,
              QStringLiteral("The font Gopika has no Unicode data (fonts/Gopika.manifest.tsv)"));
}

TEST_F(FontDecoders, ABrokenManifestSaysWhereItIsBroken) {
    // The row for code 75 stops after two of the header's three columns.
    writeFile(manifestPath("Gopika"), "code\trole\tunicode\n75\tletter\n");
    UnicodeDecoders decoders(fonts.path());
    QString problem;
    EXPECT_EQ(decoders.decoderFor("Gopika", Script::Gujarati, &problem), nullptr);
    EXPECT_TRUE(problem.startsWith(
        QStringLiteral("The font Gopika has no Unicode data (fonts/Gopika.manifest.tsv): ")))
        << problem.toStdString();
    // The detail after the fixed prefix gives the real path in the temporary folder, where the
    // prefix only says "fonts/".
    EXPECT_TRUE(problem.contains(manifestPath("Gopika"))) << problem.toStdString();
}

TEST_F(FontDecoders, AManifestIsReadOncePerFont) {
    writeFile(manifestPath("Gopika"), kFixtureManifest);
    UnicodeDecoders decoders(fonts.path());
    const GlyphDecoder* first = decoders.decoderFor("Gopika", Script::Gujarati);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->decode("K iK"), "ક કિ");
    // With the file gone, the second call can succeed only from what is already held. The equal
    // pointers also show that the first decoder stays in place between calls.
    ASSERT_TRUE(QFile::remove(manifestPath("Gopika")));
    EXPECT_EQ(decoders.decoderFor("Gopika", Script::Gujarati), first);
}

struct ScriptCase {
    const char* name;
    const char* description;          // of the script list entry
    // Empty when no run has been made yet.
    std::optional<Script> runScript;  // the script the run before wrote
    bool latin;                       // read as Windows-1252 rather than through the manifest
};
void PrintTo(const ScriptCase& c, std::ostream* os) {
    *os << c.name;
}

class EntryDecoder : public FontDecoders, public ::testing::WithParamInterface<ScriptCase> {};

TEST_P(EntryDecoder, FollowsTheScriptTheRunWillWrite) {
    writeFile(manifestPath("Gopika"), kFixtureManifest);
    UnicodeDecoders decoders(fonts.path());
    ScriptInfo entry;
    entry.font = "Gopika";
    entry.description = GetParam().description;
    const GlyphDecoder* decoder = decoders.decoderFor(entry, GetParam().runScript);
    ASSERT_NE(decoder, nullptr);
    // Two bytes tell the readings apart. Windows-1252 leaves K alone and makes 0x93 the opening
    // quote U+201C; the manifest turns K into ક and has no entry for 0x93, which gives U+FFFD.
    EXPECT_EQ(decoder->decode("K\x93"), GetParam().latin ? "K\u201C" : "ક\uFFFD");
}

// A script named in the description wins over the run before, as "English" does after a Gujarati
// run. "Words" names none, so the previous run's script decides, and without one the manifest is
// used.
INSTANTIATE_TEST_SUITE_P(
    Cases, EntryDecoder,
    ::testing::Values(ScriptCase{"Gujarati", "Gujarati (ITRANS)", std::nullopt, false},
                      ScriptCase{"English", "English", Script::Gujarati, true},
                      ScriptCase{"NoneNamedKeepsEnglish", "Words", Script::English, true},
                      ScriptCase{"NoneNamedKeepsGujarati", "Words", Script::Gujarati, false},
                      ScriptCase{"NoneNamedBeforeAnyRun", "Words", std::nullopt, false}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(FontDecoders, EnglishNeedsNoManifest) {
    // The folder is still empty here, so this decoder cannot have come from a manifest.
    UnicodeDecoders decoders(fonts.path());
    const GlyphDecoder* decoder = decoders.decoderFor("DejaVu Sans", Script::English);
    ASSERT_NE(decoder, nullptr);
    EXPECT_EQ(decoder->decode("a \x93q\x94"), "a \u201Cq\u201D");
}

}  // namespace
}  // namespace tavilkora::testing
