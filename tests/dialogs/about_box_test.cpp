// The About box: what it shows, where, and the command that shows and hides it in turn.
#include "dialogs/about_box.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include "dialogs/design.h"
#include "tests/dialogs/dialogs_test_support.h"

namespace tavilkora::testing {
namespace {

// Design measures are in twips, 1440 to the inch, so expected values go through the screen's own
// resolution. At 96 dpi 15 twips make a pixel, and the box's 4395 x 2265 become 293 x 151.
int px(double twips) {
    return twipsToPixels(twips, screenDpi());
}

TEST(AboutBox, ShowsTheProductNameVersionAndDate) {
    AboutBox about;
    about.toggle(0, 0);
    EXPECT_EQ(about.windowTitle(), QStringLiteral("About"));
    EXPECT_EQ(about.size(), QSize(px(4395), px(2265)));
    EXPECT_EQ(about.productName->text(), QStringLiteral("Tavilkora"));
    EXPECT_TRUE(about.productName->font().bold());
    EXPECT_GT(about.productName->font().pointSizeF(), 2 * about.versionLabel->font().pointSizeF());
    EXPECT_EQ(about.line->frameShape(), QFrame::HLine);
    EXPECT_EQ(about.versionLabel->text(), QStringLiteral("1.2"));
    EXPECT_EQ(about.dateLabel->text(), QStringLiteral("Jan 18,2001"));
    EXPECT_EQ(about.versionLabel->pos(), QPoint(px(2640), px(360)));
    EXPECT_EQ(about.dateLabel->pos(), QPoint(px(2640), px(600)));
    for (const QLabel* label : {about.versionLabel, about.dateLabel}) {
        EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(Qt::blue));
        EXPECT_TRUE(label->font().bold());
        // 8.25 has an exact binary form, so an exact comparison holds.
        EXPECT_EQ(label->font().pointSizeF(), 8.25);
    }
    EXPECT_TRUE(about.findChildren<QPushButton*>().isEmpty());
}

TEST(AboutBox, TheCommandAlternatesBetweenShowingAndHiding) {
    AboutBox about;
    std::vector<bool> seen;
    // The box starts hidden, so three calls cover showing, hiding and showing again; the version
    // text has to survive all three.
    for (int i = 0; i < 3; ++i) {
        about.toggle(200, 0);
        seen.push_back(about.isVisible());
        EXPECT_EQ(about.versionLabel->text(), QStringLiteral("1.2")) << i;
    }
    EXPECT_EQ(seen, (std::vector<bool>{true, false, true}));
    EXPECT_FALSE(about.isModal());
}

TEST(AboutBox, StandsBelowTheMainWindowsTopAndFromTheScreensLeftEdge) {
    AboutBox about;
    about.toggle(300, 40);
    // toggle takes the vertical coordinate first: at 96 dpi the arguments 300 and 40 give x = 40 +
    // 192 = 232 and y = 300 + 96 = 396.
    EXPECT_EQ(about.pos(), QPoint(40 + px(2880), 300 + px(1440)));
}

}  // namespace
}  // namespace tavilkora::testing
