// The help window: the help sets, bitmapTwipSize, text pages, bitmap pages, captions, the examples
// in their script, Print Help, Done, and pages that cannot be shown.
#include "dialogs/help_window.h"

#include <QAbstractTextDocumentLayout>
#include <QLabel>
#include <QMap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>

#include "base/qt/cp1252.h"
#include "dialogs/design.h"
#include "tests/dialogs/dialogs_test_support.h"

namespace tavilkora::testing {
namespace {

// ---------------------------------------------------------------- help sets

struct SetCase {
    const char* name;
    const char* description;
    // Only the files' presence matters to the choice; the test gives them all the same contents.
    std::vector<const char*> present;  // files in the application folder
    const char* general;               // slot 1 of the chosen set
    const char* special;               // slot 4
};

class HelpSet : public ::testing::TestWithParam<SetCase> {};

// Slots 1 and 4 are enough to tell the sets apart, and slot 4 is the one where the Bengali name
// breaks the pattern of the others (bend.bmp).
TEST_P(HelpSet, FollowsTheDescriptionAndTheMarkerFile) {
    const SetCase& c = GetParam();
    QTemporaryDir dir;
    for (const char* name : c.present) writeBytes(QDir(dir.path()).filePath(name), "x\r\n");
    const HelpFiles files = helpFileSet(c.description, dir.path());
    EXPECT_EQ(files[0], QLatin1String(c.general));
    EXPECT_EQ(files[3], QLatin1String(c.special));
}

// The description has to begin with the language's three letters in this case, and the set's
// marker file has to exist; otherwise the Gujarati set is used. The marker for Hindi is its own
// first page, hing.txt, but for Marathi and Bengali it is a separate file, so marg.txt alone does
// not select the Marathi set.
INSTANTIATE_TEST_SUITE_P(
    Cases, HelpSet,
    ::testing::Values(
        SetCase{"Gujarati", "Gujarati", {}, "gujg.txt", "gujs.bmp"},
        SetCase{"HindiWithItsFirstPage", "Hindi (Tavtest)", {"hing.txt"}, "hing.txt", "hins.bmp"},
        SetCase{"HindiWithoutItsFirstPage", "Hindi", {}, "gujg.txt", "gujs.bmp"},
        SetCase{"LowerCaseHindi", "hindi", {"hing.txt"}, "gujg.txt", "gujs.bmp"},
        SetCase{"MarathiPageButNoMarker", "Marathi", {"marg.txt"}, "gujg.txt", "gujs.bmp"},
        SetCase{"MarathiWithMarker", "Marathi", {"mar.txt"}, "marg.txt", "mars.bmp"},
        SetCase{"BengaliSpecialPage", "Bengali", {"ben.txt"}, "beng.txt", "bend.bmp"},
        SetCase{
            "MarkerOfAnotherLanguage", "Bengali", {"mar.txt", "hing.txt"}, "gujg.txt", "gujs.bmp"},
        SetCase{"TwoLettersOnly", "Hi", {"hing.txt"}, "gujg.txt", "gujs.bmp"},
        SetCase{
            "EmptyDescription", "", {"hing.txt", "mar.txt", "ben.txt"}, "gujg.txt", "gujs.bmp"}),
    [](const auto& row) { return std::string(row.param.name); });

// A check for mere existence would accept the folder; the marker has to be a file.
TEST(HelpSet, AMarkerThatIsAFolderSelectsNothing) {
    QTemporaryDir dir;
    QDir(dir.path()).mkdir(QStringLiteral("mar.txt"));
    EXPECT_EQ(helpFileSet("Marathi", dir.path())[0], QStringLiteral("gujg.txt"));
}

TEST(HelpSet, EverySlotOfEachSet) {
    QTemporaryDir dir;
    // All three markers are present at once, so the description alone decides between the sets.
    for (const char* name : {"hing.txt", "mar.txt", "ben.txt"})
        writeBytes(QDir(dir.path()).filePath(name), "x");
    // Joins the five slots in order (general, consonants, vowels, special, examples), so that one
    // comparison covers names and order together.
    const auto all = [&](const char* d) {
        const HelpFiles f = helpFileSet(d, dir.path());
        return QStringList(f.begin(), f.end()).join(QLatin1Char(' '));
    };
    EXPECT_EQ(all("Guj"), QStringLiteral("gujg.txt gujc.bmp gujv.bmp gujs.bmp guje.txt"));
    EXPECT_EQ(all("Hin"), QStringLiteral("hing.txt hinc.bmp hinv.bmp hins.bmp hine.txt"));
    EXPECT_EQ(all("Mar"), QStringLiteral("marg.txt marc.bmp marv.bmp mars.bmp mare.txt"));
    EXPECT_EQ(all("Ben"), QStringLiteral("beng.txt benc.bmp benv.bmp bend.bmp bene.txt"));
}

// ---------------------------------------------------------------- bitmapTwipSize

struct SizeCase {
    // The sizes expected are in twips, before any conversion to the screen's pixels.
    const char* name;
    std::int32_t width, height;  // pixels in the header
    std::int32_t twipsWide, twipsHigh;
};

class BitmapTwipSize : public ::testing::TestWithParam<SizeCase> {};

// Halves need a case on either side: 764.5 must go down to 764 and 2293.5 up to 2294. Rounding
// halves always up would fail the first, and always down the second.
TEST_P(BitmapTwipSize, MultipliesBy1529HundredthsRoundingHalvesToEven) {
    const SizeCase& c = GetParam();
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath(QStringLiteral("p.bmp"));
    writeBytes(path, bmpBytes(c.width, c.height));
    const std::optional<TwipSize> size = bitmapTwipSize(path);
    ASSERT_TRUE(size);
    EXPECT_EQ(size->width, c.twipsWide);
    EXPECT_EQ(size->height, c.twipsHigh);
}

// A negative height only marks the row order, so -10 measures like 10: 152.9, rounded to 153. An
// empty bitmap is measured as 0 x 0 and is not an error.
INSTANTIATE_TEST_SUITE_P(
    Cases, BitmapTwipSize,
    ::testing::Values(SizeCase{"TwentyByTen", 20, 10, 306, 153},        // 305.8, 152.9
                      SizeCase{"FiftyIsAHalfDown", 50, 1, 764, 15},     // 764.5 -> even
                      SizeCase{"OneFiftyIsAHalfUp", 150, 3, 2294, 46},  // 2293.5, 45.87
                      SizeCase{"TopDownHeight", 4, -10, 61, 153}, SizeCase{"Empty", 0, 0, 0, 0},
                      SizeCase{"ChartSized", 572, 266, 8746, 4067}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(BitmapTwipSize, ReadsOnlyTheHeaderFields) {
    // 26 bytes are enough: the fields at 18 and 22, nothing else is looked at.
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath(QStringLiteral("h.bmp"));
    // The height occupies bytes 22 to 25, so 26 bytes is the shortest file that can be measured.
    // Even the BM signature is left at zero here.
    QByteArray head(26, '\0');
    putLe32(head, 18, 100);
    putLe32(head, 22, 2);
    writeBytes(path, head);
    const std::optional<TwipSize> size = bitmapTwipSize(path);
    ASSERT_TRUE(size);
    EXPECT_EQ(size->width, 1529);
    EXPECT_EQ(size->height, 31);  // 30.58
}

TEST(BitmapTwipSize, FilesItCannotMeasureAreErrors) {
    QTemporaryDir dir;
    const QString shortFile = QDir(dir.path()).filePath(QStringLiteral("short.bmp"));
    // One byte short of the end of the height field.
    writeBytes(shortFile, QByteArray(25, 'B'));
    const QString negative = QDir(dir.path()).filePath(QStringLiteral("neg.bmp"));
    // With a width of -3 bmpBytes works out a row of -4 bytes and writes no pixels, leaving 46
    // bytes with the whole size header in them. The file is therefore refused for its width and
    // not for its length.
    writeBytes(negative, bmpBytes(-3, 2));
    for (const QString& path :
         {shortFile, negative, QDir(dir.path()).filePath(QStringLiteral("missing.bmp"))}) {
        QString error;
        // The earlier cases pass no error string, so it is optional; when given, it has to be
        // filled on failure.
        EXPECT_FALSE(bitmapTwipSize(path, &error)) << path.toStdString();
        EXPECT_FALSE(error.isEmpty()) << path.toStdString();
    }
}

// ---------------------------------------------------------------- text pages

struct TextCase {
    // `text` is the page as read, before a text box changes its line ends.
    const char* name;
    QByteArray bytes;
    QString text;
};

class HelpText : public ::testing::TestWithParam<TextCase> {};

TEST_P(HelpText, EveryLineFollowedByCrLf) {
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath(QStringLiteral("t.txt"));
    writeBytes(path, GetParam().bytes);
    // The substitute text keeps a file that could not be read apart from an empty one, whose text
    // is the empty string.
    EXPECT_EQ(readHelpText(path).value_or(QStringLiteral("<none>")), GetParam().text);
}

// CR LF, a lone LF and a lone CR each end a line, and all come out as CR LF. A last line without
// an end is given one, but an empty file has no line and so gets none. Bytes above 0x7F are read
// as Windows-1252: 0x93 becomes U+201C.
INSTANTIATE_TEST_SUITE_P(
    Cases, HelpText,
    ::testing::Values(
        TextCase{"ThreeLines", "one\r\ntwo\r\nthree\r\n",
                 QStringLiteral("one\r\ntwo\r\nthree\r\n")},
        TextCase{"LastLineWithoutLineEnd", "one\r\ntwo", QStringLiteral("one\r\ntwo\r\n")},
        TextCase{"EmptyFile", "", QString()},
        TextCase{"EmptyLinesKept", "a\r\n\r\n\r\nb\r\n", QStringLiteral("a\r\n\r\n\r\nb\r\n")},
        TextCase{"LoneLineFeedsAndReturns", "a\nb\rc", QStringLiteral("a\r\nb\r\nc\r\n")},
        TextCase{"Windows1252", "\x93quoted\x94 caf\xe9\r\n",
                 QStringLiteral("\u201cquoted\u201d caf\u00e9\r\n")}),
    [](const auto& row) { return std::string(row.param.name); });

// ---------------------------------------------------------------- the window

class HelpWindowTest : public ::testing::Test {
  protected:
    // The three bitmaps differ in size, so the pixmap's size tells which page is showing. All are
    // far smaller than the page area, so the window keeps its design size unless a test writes a
    // larger chart.
    void SetUp() override {
        writeBytes(path("gujg.txt"), "General one\r\nGeneral two\r\nGeneral three\r\n");
        writeBytes(path("guje.txt"), "Example\r\n");
        writeBytes(path("gujc.bmp"), bmpBytes(20, 10));
        writeBytes(path("gujv.bmp"), bmpBytes(50, 4));
        writeBytes(path("gujs.bmp"), bmpBytes(30, -6));  // top-down
        help = std::make_unique<HelpWindow>(dir.path(), dialogs);
    }
    QString path(const char* name) const { return QDir(dir.path()).filePath(name); }
    int px(double twips) const { return twipsToPixels(twips, screenDpi()); }
    // What the window shows: its caption and which page.
    QString state() const {
        // isVisibleTo asks whether the page would show if the window did, so the answer does not
        // depend on the window being visible. Two visible pages would give "textpicture", which
        // matches no expected state.
        return help->windowTitle() + QStringLiteral("|") +
               (help->textPage->isVisibleTo(help.get()) ? QStringLiteral("text") : QString()) +
               (help->chart->isVisibleTo(help.get()) ? QStringLiteral("picture") : QString());
    }

    // The window is declared last, so it is destroyed before the dialogs and the folder given to
    // its constructor.
    QTemporaryDir dir;
    RecordingDialogs dialogs;
    std::unique_ptr<HelpWindow> help;
};

TEST_F(HelpWindowTest, OpensOnTheGeneralNotesBesideTheMainWindow) {
    help->openHelp("Gujarati", QPoint(100, 50));
    EXPECT_TRUE(help->isVisible());
    EXPECT_EQ(state(), QStringLiteral("Help          General Notes|text"));
    // The box reports a line end as a single LF, while the page as read keeps CR LF; the final LF
    // comes from the end of the last line.
    EXPECT_EQ(help->textPage->toPlainText(),
              QStringLiteral("General one\nGeneral two\nGeneral three\n"));
    EXPECT_TRUE(dialogs.messages.empty());
    // The window is offset from the given point by 2760 x 576 twips, which is 184 and 38.4 pixels
    // at 96 dpi.
    EXPECT_EQ(help->pos(), QPoint(100 + px(2760), 50 + px(576)));
    EXPECT_FALSE(help->isModal());
    EXPECT_EQ(help->windowModality(), Qt::NonModal);
    EXPECT_EQ(help->size(), QSize(px(6675), px(3885)));
}

// The button is a pointer to member because the cases are built before the fixture has created a
// window to take a button from.
struct PageCase {
    const char* name;
    QPushButton* HelpWindow::*button;
    const char* caption;
    bool text;
};

class HelpPage : public HelpWindowTest, public ::testing::WithParamInterface<PageCase> {};

TEST_P(HelpPage, ShowsItsPageUnderItsCaption) {
    help->openHelp("Gujarati", QPoint(0, 0));
    // A simulated mouse click, so the button has to react to real input events and not only to a
    // call of click().
    QTest::mouseClick(help.get()->*(GetParam().button), Qt::LeftButton);
    EXPECT_EQ(state(), QLatin1String(GetParam().caption) + QStringLiteral("|") +
                           (GetParam().text ? QStringLiteral("text") : QStringLiteral("picture")));
    EXPECT_TRUE(dialogs.messages.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, HelpPage,
    ::testing::Values(
        PageCase{"General", &HelpWindow::generalButton, "Help          General Notes", true},
        PageCase{"Consonants", &HelpWindow::consonantsButton, "Help          Consonants", false},
        PageCase{"Vowels", &HelpWindow::vowelsButton, "Help          Vowels", false},
        PageCase{"Special", &HelpWindow::specialButton, "Help          Special characters", false},
        PageCase{"Examples", &HelpWindow::examplesButton, "Help          Examples", true}),
    [](const auto& row) { return std::string(row.param.name); });

// The window is never opened here: the layout has to be in place once it is constructed.
TEST_F(HelpWindowTest, TheButtonsStandWhereDesigned) {
    struct Place {
        QPushButton* button;
        const char* caption;
        double left, width;
    };
    // Neighbouring buttons share a 15-twip border, one pixel at 96 dpi: General ends at 120 + 855
    // = 975 while Consonants starts at 960.
    for (const Place& p : {Place{help->generalButton, "General", 120, 855},
                           Place{help->consonantsButton, "Consonants", 960, 975},
                           Place{help->vowelsButton, "Vowels", 1920, 735},
                           Place{help->specialButton, "Special", 2640, 855},
                           Place{help->examplesButton, "Examples", 3480, 855},
                           Place{help->printHelpButton, "Print Help", 4320, 975},
                           Place{help->doneButton, "Done", 5280, 735}}) {
        EXPECT_EQ(p.button->text(), QLatin1String(p.caption));
        EXPECT_EQ(p.button->geometry(), QRect(px(p.left), px(3240), px(p.width), px(495)))
            << p.caption;
    }
    // The text box ends at 120 + 3024 = 3144 twips, 96 above the row of buttons at 3240.
    EXPECT_EQ(help->textPage->geometry(), QRect(px(120), px(120), px(6360), px(3024)));
    EXPECT_EQ(help->textPage->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_TRUE(help->textPage->font().bold());
}

TEST_F(HelpWindowTest, ATextPageShowsEveryLine) {
    help->openHelp("Gujarati", QPoint(0, 0));
    help->generalButton->click();
    // pageText keeps the CR LF line ends that the text box drops, so the two are checked
    // separately.
    EXPECT_EQ(help->pageText(), QStringLiteral("General one\r\nGeneral two\r\nGeneral three\r\n"));
    EXPECT_EQ(help->textPage->toPlainText(),
              QStringLiteral("General one\nGeneral two\nGeneral three\n"));
    EXPECT_FALSE(help->textPage->isReadOnly());
}

TEST_F(HelpWindowTest, AnEmptyTextPageGivesAnEmptyBox) {
    // Overwrites the fixture's page before the opening.
    writeBytes(path("guje.txt"), "");
    help->openHelp("Gujarati", QPoint(0, 0));
    // Puts text into the box first, so that an empty box afterwards shows that the old page was
    // cleared.
    help->generalButton->click();
    help->examplesButton->click();
    EXPECT_EQ(help->textPage->toPlainText(), QString());
    EXPECT_EQ(state(), QStringLiteral("Help          Examples|text"));
}

// The chart takes its size from the header, 20 x 10 pixels giving 306 x 153 twips, while the
// pixmap keeps the bitmap's own pixels. The scaling is thus left to the drawing.
TEST_F(HelpWindowTest, ABitmapPageIsSizedFromItsHeaderAndDrawnFromTheCorner) {
    help->openHelp("Gujarati", QPoint(0, 0));
    help->consonantsButton->click();
    EXPECT_EQ(help->pictureFrame->geometry(), QRect(px(120), px(120), px(6360), px(3024)));
    EXPECT_EQ(help->chart->geometry(), QRect(0, 0, px(306), px(153)));
    ASSERT_FALSE(help->chart->pixmap().isNull());
    EXPECT_EQ(help->chart->pixmap().size(), QSize(20, 10));
    const QImage shown = help->chart->grab().toImage();
    EXPECT_EQ(shown.pixelColor(0, 0), QColor(0x33, 0x66, 0x99));
    help->specialButton->click();  // a top-down bitmap
    // 30 x 6 pixels give 458.7 and 91.74 twips, rounded to 459 and 92.
    EXPECT_EQ(help->chart->size(), QSize(px(459), px(92)));
    EXPECT_EQ(help->chart->pixmap().size(), QSize(30, 6));
}

TEST_F(HelpWindowTest, AChartLargerThanThePageFrameGrowsTheWindowToShowItWhole) {
    // 400 x 200 pixels give 6116 x 3058 twips. The page area is 6360 x 3024, so the width fits and
    // only the height is too large.
    writeBytes(path("gujc.bmp"), bmpBytes(400, 200));
    help->openHelp("Gujarati", QPoint(0, 0));
    help->consonantsButton->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(help->chart->size(), QSize(px(6116), px(3058)));
    EXPECT_GE(help->pictureFrame->width(), help->chart->width());
    EXPECT_GE(help->pictureFrame->height(), help->chart->height());
    EXPECT_EQ(help->pictureFrame->horizontalScrollBar()->maximum(), 0);
    EXPECT_EQ(help->pictureFrame->verticalScrollBar()->maximum(), 0);
    // The buttons keep to the bottom edge, below the page.
    EXPECT_LE(help->pictureFrame->geometry().bottom(), help->generalButton->geometry().top());
    // The distance from the buttons' top to the window's bottom edge stays at the design's 645
    // twips, 43 pixels at 96 dpi, however high the window has grown.
    EXPECT_EQ(help->doneButton->geometry().top(), help->height() - px(3885 - 3240));
    // A text page afterwards fills the enlarged page area; the window keeps its size.
    const QSize grown = help->size();
    help->generalButton->click();
    EXPECT_EQ(help->size(), grown);
    EXPECT_EQ(help->textPage->geometry(), help->pictureFrame->geometry());
}

TEST_F(HelpWindowTest, AChartLargerThanTheScreenScrollsAndStaysClearOfTheButtons) {
    writeBytes(path("gujc.bmp"), bmpBytes(3000, 2000));
    // The second chart is too large as well. A small one would leave nothing to scroll, and its
    // scroll position would be 0 whatever the window did.
    writeBytes(path("gujv.bmp"), bmpBytes(2500, 2000));
    help->openHelp("Gujarati", QPoint(0, 0));
    help->consonantsButton->click();
    // The chart keeps its full size and is not shrunk to the screen; the scroll bars have to reach
    // the rest of it.
    EXPECT_EQ(help->chart->size(), QSize(px(45870), px(30580)));
    EXPECT_LE(help->size().width(), help->screen()->availableGeometry().width());
    EXPECT_LE(help->pictureFrame->geometry().bottom(), help->generalButton->geometry().top());
    QCoreApplication::processEvents();
    EXPECT_GT(help->pictureFrame->horizontalScrollBar()->maximum(), 0);
    EXPECT_GT(help->pictureFrame->verticalScrollBar()->maximum(), 0);
    EXPECT_EQ(help->pictureFrame->horizontalScrollBar()->value(), 0);
    // Moves away from the top, so that the 0 expected below can only come from a reset.
    help->pictureFrame->verticalScrollBar()->setValue(50);
    help->vowelsButton->click();  // the next chart starts at its corner again
    QCoreApplication::processEvents();
    EXPECT_EQ(help->pictureFrame->verticalScrollBar()->value(), 0);
}

// Goes from picture to text and back, since either change has to hide the page shown before.
TEST_F(HelpWindowTest, OnlyOnePageIsVisibleAtATime) {
    help->openHelp("Gujarati", QPoint(0, 0));
    help->vowelsButton->click();
    help->generalButton->click();
    EXPECT_EQ(state(), QStringLiteral("Help          General Notes|text"));
    help->vowelsButton->click();
    EXPECT_EQ(state(), QStringLiteral("Help          Vowels|picture"));
}

// `file` is the page that is spoilt and `button` the one that asks for it.
struct BrokenCase {
    const char* name;
    const char* file;
    QByteArray bytes;  // empty: the file is removed
    QPushButton* HelpWindow::*button;
};

class HelpPageBroken : public HelpWindowTest, public ::testing::WithParamInterface<BrokenCase> {};

// A page that cannot be shown must leave caption, visible page, chart geometry and pixmap
// untouched, so the new page has to be read completely before anything on the window changes.
TEST_P(HelpPageBroken, IsReportedAndTheWindowStaysAsItWas) {
    const BrokenCase& c = GetParam();
    if (c.bytes.isEmpty())
        QFile::remove(path(c.file));
    else
        writeBytes(path(c.file), c.bytes);
    help->openHelp("Gujarati", QPoint(0, 0));
    // The vowels page is spoilt in none of the cases, so it can be showing in all of them.
    help->vowelsButton->click();  // a page is showing
    dialogs.messages.clear();     // a missing general page was reported at the opening
    const QString before = state();
    const QRect pictureBefore = help->chart->geometry();
    QTest::mouseClick(help.get()->*(c.button), Qt::LeftButton);
    EXPECT_EQ(state(), before);
    EXPECT_EQ(help->chart->geometry(), pictureBefore);
    // 50 x 4 is the vowels bitmap, still loaded after the failed page.
    EXPECT_EQ(help->chart->pixmap().size(), QSize(50, 4));
    // Exactly one message: the failure is neither passed over nor reported twice.
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_TRUE(dialogs.messages[0].text.contains(path(c.file)))
        << dialogs.messages[0].text.toStdString();
    EXPECT_EQ(dialogs.messages[0].title, QStringLiteral("Tavilkora"));
}

// The last case is 46 bytes long with 0x01010101 in both size fields, a positive number, so the
// size fields alone would not give it away. It has to be refused because it is not a bitmap, while
// the two bytes of "BM" are refused for length.
INSTANTIATE_TEST_SUITE_P(
    Cases, HelpPageBroken,
    ::testing::Values(
        BrokenCase{"MissingTextPage", "gujg.txt", {}, &HelpWindow::generalButton},
        BrokenCase{"MissingBitmap", "gujc.bmp", {}, &HelpWindow::consonantsButton},
        BrokenCase{"TooShortForAHeader", "gujs.bmp", "BM", &HelpWindow::specialButton},
        BrokenCase{"NotABitmap", "gujc.bmp", QByteArray("GIF89a") + QByteArray(40, '\x01'),
                   &HelpWindow::consonantsButton}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(HelpWindowTest, WithoutItsGeneralNotesItOpensWithoutAPageAndSaysWhy) {
    QFile::remove(path("gujg.txt"));
    help->openHelp("Gujarati", QPoint(0, 0));
    EXPECT_TRUE(help->isVisible());
    // The bare caption with nothing after the bar means that neither the text box nor the chart is
    // visible.
    EXPECT_EQ(state(), QStringLiteral("Help |"));
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_TRUE(dialogs.messages[0].text.contains(path("gujg.txt")));
    help->vowelsButton->click();  // the other pages still open
    EXPECT_EQ(state(), QStringLiteral("Help          Vowels|picture"));
}

TEST_F(HelpWindowTest, AFolderInPlaceOfAPageIsReported) {
    // The file has to go first, since a folder cannot be created under a name in use.
    QFile::remove(path("guje.txt"));
    QDir(dir.path()).mkdir(QStringLiteral("guje.txt"));
    help->openHelp("Gujarati", QPoint(0, 0));
    help->examplesButton->click();
    EXPECT_EQ(state(), QStringLiteral("Help          General Notes|text"));
    EXPECT_EQ(dialogs.messages.size(), 1u);
}

// The fixture writes no gujhelp.htm, so the message must be built from the folder and the set's
// name without looking for the file.
TEST_F(HelpWindowTest, PrintHelpNamesThePrintablePageWhetherOrNotItExists) {
    help->openHelp("Gujarati", QPoint(0, 0));
    help->generalButton->click();
    help->printHelpButton->click();
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].title, QStringLiteral("Print Help"));
    EXPECT_EQ(dialogs.messages[0].text,
              QStringLiteral("Print the following file\r\nUsing your browser\r\n\r\n") +
                  dir.path() + QStringLiteral("/gujhelp.htm"));
    EXPECT_EQ(state(), QStringLiteral("Help          General Notes|text"));
}

TEST_F(HelpWindowTest, DoneHidesAndHelpShowsItAgainAtItsPlaceOnTheGeneralNotes) {
    help->openHelp("Gujarati", QPoint(10, 20));
    help->consonantsButton->click();
    // Moves the window away from where it opened, so that the position checked below shows it
    // being placed anew and not left where the user put it.
    help->move(400, 300);
    help->doneButton->click();
    EXPECT_FALSE(help->isVisible());
    help->openHelp("Gujarati", QPoint(10, 20));
    EXPECT_TRUE(help->isVisible());
    EXPECT_EQ(help->pos(), QPoint(10 + px(2760), 20 + px(576)));
    EXPECT_EQ(state(), QStringLiteral("Help          General Notes|text"));
    EXPECT_EQ(help->pageText(), QStringLiteral("General one\r\nGeneral two\r\nGeneral three\r\n"));
}

TEST_F(HelpWindowTest, TheSetIsChosenAgainAtEachHelpCommand) {
    // hing.txt serves twice: its presence selects the Hindi set and its text is that set's first
    // page.
    writeBytes(path("hing.txt"), "Hindi notes\r\n");
    writeBytes(path("hins.bmp"), bmpBytes(7, 7));
    help->openHelp("Hindi", QPoint(0, 0));
    EXPECT_EQ(help->pageText(), QStringLiteral("Hindi notes\r\n"));
    help->specialButton->click();
    // The 7 x 7 bitmap exists only in the Hindi set, so its size shows that the buttons follow the
    // set as well as the first page does.
    EXPECT_EQ(help->chart->pixmap().size(), QSize(7, 7));
    help->openHelp("Gujarati", QPoint(0, 0));
    EXPECT_EQ(help->pageText(), QStringLiteral("General one\r\nGeneral two\r\nGeneral three\r\n"));
}

// ---------------------------------------------------------------- the examples in their script

// A made-up examples page: examples indented as the shipped page has them, one that is not,
// and lines that are no examples.
const QByteArray kExamplesPage =
    "EXAMPLES\r\n"
    "Type one of these lines.\r\n"
    "\r\n"
    "1. Two words\r\n"
    "   Type:  ka ga\r\n"
    "   Means: Two\r\n"
    "2. A line break\r\n"
    "   Type:  ka<br>ga\r\n"
    "   Note:  Two lines.\r\n"
    "Type: <p>kha\r\n";

// Answers with the script text it was given for each romanised line, and records what it was
// asked.
class ScriptedRenderer {
  public:
    ExampleRenderer renderer() {
        // The function refers to this object and reads `answers` and `problem` when it is called.
        // A test can therefore change them after openHelp, and the object has to outlive the
        // window's use of the function.
        return [this](const QStringList& romanised) {
            asked.push_back(romanised);
            ScriptExamples out;
            out.problem = problem;
            // With a problem the result carries no texts and no fonts, only the reason.
            if (!problem.isEmpty()) return out;
            out.fontFamilies = {QStringLiteral("Noto Sans Gujarati")};
            // One text per line asked, in the same order; a line the test did not foresee gives
            // "?", which then shows up in the page comparison.
            for (const QString& line : romanised)
                out.texts << answers.value(line, QStringLiteral("?"));
            return out;
        };
    }
    QMap<QString, QString> answers;
    QString problem;
    // One entry for each call, so its size counts the calls and an entry's length counts the
    // examples sent together.
    std::vector<QStringList> asked;
};

class HelpExamples : public HelpWindowTest {
  protected:
    void SetUp() override {
        // The base fixture goes first: it writes its own guje.txt, which the examples page then
        // replaces.
        HelpWindowTest::SetUp();
        writeBytes(path("guje.txt"), kExamplesPage);
        // As the Unicode text of a run gives them: a line end after each line, an empty line
        // before a paragraph.
        script.answers = {{QStringLiteral("ka ga"), QStringLiteral("ક ગ\n")},
                          {QStringLiteral("ka<br>ga"), QStringLiteral("ક\nગ\n")},
                          {QStringLiteral("<p>kha"), QStringLiteral("\nખ\n")}};
    }
    // The fragments of textPage's lines that start with `start`: each one's text and its font,
    // or "unseen" for text drawn in no colour.
    QStringList fragmentsOf(const QString& start) const {
        QStringList out;
        for (QTextBlock b = help->textPage->document()->begin(); b.isValid(); b = b.next()) {
            if (!b.text().startsWith(start)) continue;
            for (auto it = b.begin(); !it.atEnd(); ++it) {
                const QTextCharFormat format = it.fragment().charFormat();
                // A format without a colour of its own uses the page's, so only one that sets a
                // fully transparent foreground counts as unseen.
                const bool unseen = format.hasProperty(QTextFormat::ForegroundBrush) &&
                                    format.foreground().color().alpha() == 0;
                // The family list is empty where a fragment sets no font and so takes the page's,
                // which is why labels are expected to end in a bare "|".
                out << it.fragment().text() + QStringLiteral("|") +
                           (unseen ? QStringLiteral("unseen")
                                   : format.fontFamilies().toStringList().join(QLatin1Char(',')));
            }
        }
        return out;
    }

    ScriptedRenderer script;
};

TEST_F(HelpExamples, EachExampleShowsItsScriptTextUnderItsSpelling) {
    help->openHelp("Gujarati", QPoint(0, 0), script.renderer());
    help->examplesButton->click();
    // The whole page goes to the renderer in one call, with the label and the spaces around it
    // removed from each spelling.
    ASSERT_EQ(script.asked.size(), 1u);
    EXPECT_EQ(script.asked[0], (QStringList{QStringLiteral("ka ga"), QStringLiteral("ka<br>ga"),
                                            QStringLiteral("<p>kha")}));
    // "Gives: " is as long as "Type:  ", seven characters, and repeats the line's indent, so the
    // script text starts in the column of the spelling. Empty lines in an answer are dropped, as
    // with the one before the paragraph's text, and an answer of two lines gives two Gives lines.
    EXPECT_EQ(help->textPage->toPlainText(), QStringLiteral("EXAMPLES\n"
                                                            "Type one of these lines.\n"
                                                            "\n"
                                                            "1. Two words\n"
                                                            "   Type:  ka ga\n"
                                                            "   Gives: ક ગ\n"
                                                            "   Means: Two\n"
                                                            "2. A line break\n"
                                                            "   Type:  ka<br>ga\n"
                                                            "   Gives: ક\n"
                                                            "   Gives: ગ\n"
                                                            "   Note:  Two lines.\n"
                                                            "Type: <p>kha\n"
                                                            "Gives: ખ\n"));
    // The page as read stays the file's text.
    EXPECT_EQ(help->pageText(), fromCp1252(kExamplesPage));
    EXPECT_EQ(state(), QStringLiteral("Help          Examples|text"));
    // The script text is drawn in the script's font, the label in the page's.
    EXPECT_EQ(
        fragmentsOf(QStringLiteral("   Gives:")),
        (QStringList{QStringLiteral("   Gives: |"), QStringLiteral("ક ગ|Noto Sans Gujarati"),
                     QStringLiteral("   Gives: |"), QStringLiteral("ક|Noto Sans Gujarati"),
                     QStringLiteral("   Gives: |unseen"), QStringLiteral("ગ|Noto Sans Gujarati")}));
    EXPECT_EQ(
        fragmentsOf(QStringLiteral("   Type:")),
        (QStringList{QStringLiteral("   Type:  ka ga|"), QStringLiteral("   Type:  ka<br>ga|")}));
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(HelpExamples, FurtherLinesOfAnExampleStandUnderItsFirst) {
    help->openHelp("Gujarati", QPoint(0, 0), script.renderer());
    help->examplesButton->click();
    QCoreApplication::processEvents();
    // Where the script text starts on the example's two lines, as the page lays them out.
    std::vector<qreal> starts;
    QTextDocument* page = help->textPage->document();
    // Leaves out the letter of the third example, so only the first two are measured. The
    // spellings are in Latin letters and never match.
    const QRegularExpression scriptLetter(QStringLiteral("[કગ]"));
    for (QTextBlock b = page->begin(); b.isValid(); b = b.next()) {
        const qsizetype first = b.text().indexOf(scriptLetter);
        if (first < 0) continue;
        page->documentLayout()->blockBoundingRect(b);  // lays the block out
        // The horizontal position of the first script letter within its laid-out line, which
        // depends on the width of the label before it.
        starts.push_back(b.layout()->lineAt(0).cursorToX(static_cast<int>(first)));
    }
    ASSERT_EQ(starts.size(), 3u);  // "ક ગ", then "ક" and "ગ" of the line break
    // The unseen label has to be as wide as the visible one above it; half a pixel is allowed for
    // fractional text widths.
    EXPECT_NEAR(starts[2], starts[1], 0.5);
    EXPECT_NEAR(starts[1], starts[0], 0.5);
}

TEST_F(HelpExamples, AreWrittenAgainEachTimeThePageIsShown) {
    help->openHelp("Gujarati", QPoint(0, 0), script.renderer());
    EXPECT_TRUE(script.asked.empty());  // the general notes have no examples
    help->examplesButton->click();
    // Changed between two showings of the same page without a new Help command, so the new text
    // can only appear if the renderer is called again.
    script.answers[QStringLiteral("ka ga")] = QStringLiteral("ખ ગ\n");  // the table was edited
    help->examplesButton->click();
    EXPECT_EQ(script.asked.size(), 2u);
    EXPECT_TRUE(help->textPage->toPlainText().contains(QStringLiteral("   Gives: ખ ગ\n")));
    // The earlier text must be gone too: the page is rebuilt, not added to.
    EXPECT_FALSE(help->textPage->toPlainText().contains(QStringLiteral("ક ગ")));
}

TEST_F(HelpExamples, WithoutARendererThePageIsTheFileAlone) {
    help->openHelp("Gujarati", QPoint(0, 0), script.renderer());
    // Leaving out the renderer must clear the one from the first call, not keep it.
    help->openHelp("Gujarati", QPoint(0, 0));  // the next Help command brings none
    help->examplesButton->click();
    EXPECT_TRUE(script.asked.empty());
    EXPECT_EQ(help->textPage->toPlainText(),
              fromCp1252(kExamplesPage).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

// The reason goes into the text box itself, followed by an empty line and the file's page without
// any Gives lines. It is no message box, because the page can still be read.
TEST_F(HelpExamples, WhatStopsTheScriptTextIsSaidOnceAboveTheExamples) {
    script.problem = QStringLiteral("The font Gopika has no Unicode data");
    help->openHelp("Gujarati", QPoint(0, 0), script.renderer());
    help->examplesButton->click();
    EXPECT_EQ(help->textPage->toPlainText(),
              QStringLiteral("The examples cannot be shown in their script: The font Gopika has no "
                             "Unicode data\n\n") +
                  fromCp1252(kExamplesPage).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    EXPECT_EQ(state(), QStringLiteral("Help          Examples|text"));
    EXPECT_TRUE(dialogs.messages.empty());
}

}  // namespace
}  // namespace tavilkora::testing
