// The page sizes of the page layout parameters dialog, and the help window's size and charts.
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <memory>

#include "dialogs/design.h"
#include "dialogs/help_window.h"
#include "dialogs/page_setup_dialog.h"
#include "tests/dialogs/dialogs_test_support.h"

namespace tavilkora::testing {
namespace {

// ---------------------------------------------------------------- page sizes

struct PresetCase {
    const char* name;
    int index;  // in the selector
    const char* width;
    const char* height;
};

class PagePreset : public ::testing::TestWithParam<PresetCase> {};

// Starts from a size that matches no preset, so that both the selector and the two size fields
// have to change, and from margins unlike one another, so that a mixed-up field would show.
TEST_P(PagePreset, SetsWidthAndHeightAndLeavesTheMargins) {
    const PresetCase& c = GetParam();
    PageSetupDialog dialog;
    PageParams page;
    page.width = 5;
    page.height = 6;
    page.top = 0.25f;
    page.left = 1.5f;
    page.indent = 0.75f;
    dialog.setFields(page);
    EXPECT_EQ(dialog.presetSelector->currentIndex(), 0);  // 5 x 6 is none of them
    std::vector<PageParams> reported;
    // Installed after setFields, so the list holds only reports made from here on.
    dialog.onFieldsChanged = [&](const PageParams& p) { reported.push_back(p); };
    dialog.show();
    dialog.presetSelector->setCurrentIndex(c.index);
    // QComboBox emits activated only when a user picks an entry, not on setCurrentIndex, so the
    // test emits it itself to stand for the pick.
    emit dialog.presetSelector->activated(c.index);
    EXPECT_EQ(dialog.fields[0]->text(), QLatin1String(c.width));
    EXPECT_EQ(dialog.fields[1]->text(), QLatin1String(c.height));
    for (std::size_t i = 2; i < dialog.fields.size(); ++i) {
        SCOPED_TRACE(i);
        const PageParams read = dialog.readFields();
        // The three margins are binary fractions, which a float holds exactly, so they can be
        // compared without a tolerance.
        EXPECT_EQ(read.top, 0.25f);
        EXPECT_EQ(read.left, 1.5f);
        EXPECT_EQ(read.indent, 0.75f);
    }
    // The next run is told, as for typed numbers.
    ASSERT_FALSE(reported.empty());
    // Compared with what the dialog reads back, not with a literal: 8.27 and 11.69 have no exact
    // float form, and both sides here come from the same fields.
    EXPECT_EQ(reported.back().width, dialog.readFields().width);
    EXPECT_EQ(reported.back().height, dialog.readFields().height);
    EXPECT_EQ(dialog.presetSelector->currentIndex(), c.index);
}

// The index is the entry's place in the selector, where 0 is the entry for sizes that match no
// preset.
INSTANTIATE_TEST_SUITE_P(Sizes, PagePreset,
                         ::testing::Values(PresetCase{"A4", 1, "8.27", "11.69"},
                                           PresetCase{"Letter", 2, "8.5", "11"},
                                           PresetCase{"Default", 3, "7", "9"}),
                         [](const auto& row) { return std::string(row.param.name); });

// The selector follows the typed numbers as well as setting them. The default PageParams select 7
// x 9; typing 8.5 leaves 8.5 x 9, which is no preset, and typing 11 then completes Letter.
TEST(PagePresetSelector, ShowsThePresetTheTypedSizeIsAndSitsClearOfTheFields) {
    PageSetupDialog dialog;
    dialog.setFields(PageParams{});
    dialog.show();
    QStringList captions;
    for (int i = 0; i < dialog.presetSelector->count(); ++i)
        captions << dialog.presetSelector->itemText(i);
    EXPECT_EQ(captions, (QStringList{"Other", "A4", "Letter", "7 x 9 in"}));
    EXPECT_EQ(dialog.presetSelector->currentText(), QStringLiteral("7 x 9 in"));
    dialog.fields[0]->setText(QStringLiteral("8.5"));
    EXPECT_EQ(dialog.presetSelector->currentText(), QStringLiteral("Other"));
    dialog.fields[1]->setText(QStringLiteral("11"));
    EXPECT_EQ(dialog.presetSelector->currentText(), QStringLiteral("Letter"));
    // Inside the dialog, over no other control, its caption readable.
    const QRect inside = dialog.rect();
    // The controls the selector and its caption must keep clear of. Neither of those two may be in
    // this list, since a widget's rectangle intersects itself.
    std::vector<const QWidget*> others(dialog.fields.begin(), dialog.fields.end());
    others.insert(others.end(), dialog.labels.begin(), dialog.labels.end());
    others.push_back(dialog.doneButton);
    others.push_back(dialog.horizontalRule);
    others.push_back(dialog.verticalRule);
    for (const QWidget* mine : {static_cast<const QWidget*>(dialog.presetSelector),
                                static_cast<const QWidget*>(dialog.presetLabel)}) {
        EXPECT_TRUE(inside.contains(mine->geometry())) << mine->objectName().toStdString();
        for (const QWidget* other : others)
            EXPECT_FALSE(mine->geometry().intersects(other->geometry()))
                << mine->objectName().toStdString() << " overlaps "
                << other->objectName().toStdString();
    }
    EXPECT_LE(dialog.presetLabel->fontMetrics().horizontalAdvance(dialog.presetLabel->text()),
              dialog.presetLabel->width());
    EXPECT_EQ(dialog.presetLabel->buddy(), dialog.presetSelector);
}

// ---------------------------------------------------------------- the help window

class HelpWindowSize : public ::testing::Test {
  protected:
    // The pages have to be on disk before openHelp, which is where the tests expect the window to
    // take its size from them.
    void SetUp() override {
        // A chart larger than the design's page area and a line longer than it is wide.
        writeBytes(path("gujg.txt"), QByteArray("Short\r\n") + QByteArray(60, 'w') + "\r\n");
        writeBytes(path("guje.txt"), "Example\r\n");
        writeBytes(path("gujc.bmp"), bmpBytes(560, 380));
        writeBytes(path("gujv.bmp"), bmpBytes(480, 260));
        // The negative height stores the rows top-down; the chart is still expected to be 250
        // pixels high.
        writeBytes(path("gujs.bmp"), bmpBytes(590, -250));
        help = std::make_unique<HelpWindow>(dir.path(), dialogs);
    }
    QString path(const char* name) const { return QDir(dir.path()).filePath(name); }
    int px(double twips) const { return twipsToPixels(twips, screenDpi()); }
    // A chart's size on the screen, from its pixels.
    QSize chartSize(int width, int height) const {
        // Rounds to whole twips first and to pixels after, as two steps. A height of 250 gives
        // 3822.5 twips, which lround takes to 3823 and rounding to even to 3822; at 96 dpi both
        // lie between 254.8 and 254.9 pixels, so the choice does not show.
        return QSize(px(static_cast<double>(std::lround(width * 15.29))),
                     px(static_cast<double>(std::lround(height * 15.29))));
    }
    void scrollsNot() const {
        // Pending layout events have to run first, or the scroll bars could still hold their
        // earlier ranges. A maximum of 0 means there is nothing to scroll.
        QCoreApplication::processEvents();
        EXPECT_EQ(help->pictureFrame->horizontalScrollBar()->maximum(), 0);
        EXPECT_EQ(help->pictureFrame->verticalScrollBar()->maximum(), 0);
    }

    // Members are destroyed in reverse order, so the window goes first, before the dialogs and the
    // folder it was constructed with.
    QTemporaryDir dir;
    RecordingDialogs dialogs;
    std::unique_ptr<HelpWindow> help;
};

TEST_F(HelpWindowSize, OpensLargeEnoughForEveryChartAndTheLongestLine) {
    const QSize screen = help->screen()->availableGeometry().size();
    // On a smaller screen the window could not grow to hold the charts, and the checks below would
    // fail for a reason that has nothing to do with the window.
    ASSERT_GE(screen.width(), 800) << "the offscreen screen is too small for this test";
    help->openHelp("Gujarati", QPoint(0, 0));
    const QSize opened = help->size();
    // 6675 x 3885 twips is the design size, which the window keeps when its pages fit; here the
    // charts and the long line must have enlarged it in both directions.
    EXPECT_GT(opened.width(), px(6675));
    EXPECT_GT(opened.height(), px(3885));
    EXPECT_LE(opened.width(), screen.width());
    // The notes' longest line shows whole.
    const QFontMetrics metrics(help->textPage->font());
    EXPECT_GE(help->textPage->viewport()->width(),
              metrics.horizontalAdvance(QString(60, QLatin1Char('w'))));
    // Each chart shows whole at its size, the window as it opened.
    const std::pair<QPushButton * HelpWindow::*, QSize> charts[] = {
        {&HelpWindow::consonantsButton, chartSize(560, 380)},
        {&HelpWindow::vowelsButton, chartSize(480, 260)},
        {&HelpWindow::specialButton, chartSize(590, 250)}};
    for (const auto& [button, size] : charts) {
        (help.get()->*button)->click();
        SCOPED_TRACE(help->windowTitle().toStdString());
        EXPECT_EQ(help->chart->size(), size);
        // The room for the largest chart is made at the opening, so changing pages must not resize
        // the window again.
        EXPECT_EQ(help->size(), opened);
        scrollsNot();
    }
    EXPECT_LE(help->pictureFrame->geometry().bottom(), help->generalButton->geometry().top());
}

TEST_F(HelpWindowSize, TheChartFollowsTheSizeTheUserGivesTheWindow) {
    help->openHelp("Gujarati", QPoint(0, 0));
    help->consonantsButton->click();
    const QSize natural = chartSize(560, 380);
    ASSERT_EQ(help->chart->size(), natural);
    struct Step {
        int dw, dh;
    };
    // The steps add up: the first enlarges the opened window by 200 x 150, and the second leaves
    // it 100 x 50 smaller than it opened. The chart is thus tried both above and below its natural
    // size.
    for (const Step& step : {Step{200, 150}, Step{-300, -200}}) {
        SCOPED_TRACE(step.dw);
        help->resize(help->size() + QSize(step.dw, step.dh));
        QCoreApplication::processEvents();
        const QSize frame = help->pictureFrame->size();
        const QSize shown = help->chart->size();
        // As large as the page area holds it, in its proportions.
        EXPECT_TRUE(shown.width() == frame.width() || shown.height() == frame.height())
            << shown.width() << "x" << shown.height() << " in " << frame.width() << "x"
            << frame.height();
        EXPECT_LE(shown.width(), frame.width());
        EXPECT_LE(shown.height(), frame.height());
        // Both sides are whole pixels, so the ratio can only be kept approximately.
        EXPECT_NEAR(static_cast<double>(shown.width()) / shown.height(),
                    static_cast<double>(natural.width()) / natural.height(), 0.02);
        // One check for both steps: the chart must be wider than natural after the enlargement and
        // must not be after the reduction.
        EXPECT_EQ(step.dw > 0, shown.width() > natural.width());
        scrollsNot();
        // The bitmap is drawn over the whole chart, not at its own size in a corner.
        const QImage drawn = help->chart->grab().toImage();
        // A point close to the far corner shows the bitmap's colour only if the bitmap was
        // stretched to the chart's size. The colour is the default of bmpBytes.
        EXPECT_EQ(drawn.pixelColor(drawn.width() - 2, drawn.height() - 2),
                  QColor(0x33, 0x66, 0x99));
    }
    // The next chart comes up at the user's size too.
    const QSize window = help->size();
    help->vowelsButton->click();
    EXPECT_EQ(help->size(), window);
    EXPECT_LE(help->chart->width(), help->pictureFrame->width());
    scrollsNot();
}

}  // namespace
}  // namespace tavilkora::testing
