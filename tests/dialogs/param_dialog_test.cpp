// The page layout parameters dialog: its controls, number texts, "Done" and closing.
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "dialogs/design.h"
#include "dialogs/page_setup_dialog.h"
#include "tests/dialogs/dialogs_test_support.h"

namespace tavilkora::testing {
namespace {

// Checks the page layout dialog against a fixed design and then in use. The design's measures are
// in twips, 1/1440 inch, and are converted for the current screen, so the expected places follow
// its resolution: 1215 twips are 81 pixels at 96 dpi. The two number functions are tested directly
// with tables, without a dialog. The remaining tests fill the fields with setFields, edit or close
// the dialog, and look at what readFields returns and whether onDone ran.
int px(double twips) {
    return twipsToPixels(twips, screenDpi());
}

// Position and size are converted one by one, so rounding applies to each of them. The right edge
// is px(left) + px(width), which can differ by a pixel from px(left + width).
QRect twips(double left, double top, double width, double height) {
    return QRect(px(left), px(top), px(width), px(height));
}

TEST(ParamDialog, EveryControlAtItsPlace) {
    PageSetupDialog dialog;
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Page Layout Parameters"));
    EXPECT_EQ(dialog.size(), QSize(px(4680), px(3840)));
    EXPECT_FALSE(dialog.isModal());

    // The index is the label's place in dialog.labels, where the captions of the seven fields come
    // first, in field order, and the two headings and "Indent" follow their own numbers.
    struct LabelCase {
        int index;
        const char* caption;
        QRect place;
    };
    // The table is built inside the test because its places depend on the screen. At namespace
    // scope it would be computed before main has created the QApplication.
    for (const LabelCase& l : {LabelCase{6, "Page Parameters", twips(120, 120, 1695, 255)},
                               LabelCase{0, "Width", twips(1560, 600, 735, 255)},
                               LabelCase{1, "Height", twips(1560, 1200, 1215, 255)},
                               LabelCase{7, "Margins", twips(2520, 120, 735, 255)},
                               LabelCase{2, "Top", twips(3840, 600, 1215, 255)},
                               LabelCase{3, "Left", twips(3840, 1080, 1215, 255)},
                               LabelCase{4, "Right", twips(3840, 1560, 1215, 255)},
                               LabelCase{5, "Bottom", twips(3840, 2040, 1215, 255)},
                               LabelCase{8, "Indent", twips(3840, 2520, 735, 255)}}) {
        const QLabel* label = dialog.labels[static_cast<std::size_t>(l.index)];
        // Ends the test on a missing label, since the checks below dereference it.
        ASSERT_NE(label, nullptr) << l.index;
        EXPECT_EQ(label->text(), QLatin1String(l.caption));
        EXPECT_EQ(label->geometry(), l.place) << l.caption;
        EXPECT_TRUE(label->font().bold()) << l.caption;
        EXPECT_EQ(label->font().pointSizeF(), 8.25);
        EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(Qt::blue)) << l.caption;
    }

    // In the order of dialog.fields: width and height in the left column, then the four margins
    // and the indent in the right one, each 480 twips below the last.
    const QRect fields[7] = {twips(240, 480, 1215, 495),   twips(240, 1080, 1215, 495),
                             twips(2520, 480, 1215, 495),  twips(2520, 960, 1215, 495),
                             twips(2520, 1440, 1215, 495), twips(2520, 1920, 1215, 495),
                             twips(2520, 2400, 1215, 495)};
    for (std::size_t i = 0; i < 7; ++i) EXPECT_EQ(dialog.fields[i]->geometry(), fields[i]) << i;

    EXPECT_EQ(dialog.doneButton->text(), QStringLiteral("Done"));
    EXPECT_EQ(dialog.doneButton->geometry(), twips(3360, 3120, 1215, 495));
    EXPECT_EQ(dialog.verticalRule->frameShape(), QFrame::VLine);
    EXPECT_EQ(dialog.verticalRule->geometry(), twips(2280, 120, 15, 4800));
    EXPECT_EQ(dialog.horizontalRule->frameShape(), QFrame::HLine);
    EXPECT_EQ(dialog.horizontalRule->geometry(), twips(120, 1680, 2160, 15));
}

struct TextCase {
    const char* name;
    float value;
    const char* text;
};

class FieldText : public ::testing::TestWithParam<TextCase> {};

// Calls formatSingle directly, so a failure here points to the number text and not to the dialog.
TEST_P(FieldText, IsTheShortestWithSevenDigitsAtMost) {
    EXPECT_EQ(formatSingle(GetParam().value), QLatin1String(GetParam().text));
}

// The rows around seven digits show the limit: 1234567 is written in full, and one digit more
// switches to an exponent and rounds, 12345678 to 1.234568e+07. The float nearest to 0.1 is
// slightly more than 0.1, but the excess lies beyond the seventh digit and does not show.
INSTANTIATE_TEST_SUITE_P(
    Cases, FieldText,
    ::testing::Values(TextCase{"Whole", 7.0f, "7"}, TextCase{"ThreeQuarters", 0.75f, "0.75"},
                      TextCase{"Quarter", 0.25f, "0.25"}, TextCase{"Tenth", 0.1f, "0.1"},
                      TextCase{"Third", 1.0f / 3.0f, "0.3333333"},
                      TextCase{"TwoThirds", 2.0f / 3.0f, "0.6666667"}, TextCase{"Zero", 0.0f, "0"},
                      TextCase{"NegativeZero", -0.0f, "0"}, TextCase{"Negative", -1.5f, "-1.5"},
                      TextCase{"Hundred", 100.0f, "100"},
                      TextCase{"SevenDigits", 1234567.0f, "1234567"},
                      TextCase{"EightDigits", 12345678.0f, "1.234568e+07"},
                      TextCase{"LetterSize", 8.5f, "8.5"}),
    [](const auto& row) { return std::string(row.param.name); });

struct ReadCase {
    const char* name;
    const char* text;
    float value;
};

class FieldReading : public ::testing::TestWithParam<ReadCase> {};

TEST_P(FieldReading, TakesTheLeadingNumber) {
    // Exact comparison works because the expected values, such as 6.5 and 2.25, have exact binary
    // forms.
    EXPECT_EQ(readPageField(QString::fromLatin1(GetParam().text)), GetParam().value);
}

// Leading blanks are skipped, and a sign, a bare fraction and an exponent are part of the number.
// What follows it is ignored, and text that starts with no number gives 0 instead of an error.
INSTANTIATE_TEST_SUITE_P(
    Cases, FieldReading,
    ::testing::Values(ReadCase{"WithUnit", "6.5in", 6.5f}, ReadCase{"Letters", "abc", 0.0f},
                      ReadCase{"Empty", "", 0.0f}, ReadCase{"LeadingBlanks", "   2.25", 2.25f},
                      ReadCase{"BareFraction", ".5", 0.5f}, ReadCase{"Negative", "-1", -1.0f},
                      ReadCase{"Exponent", "1e1", 10.0f}, ReadCase{"CommaStops", "1,5", 1.0f}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(ParamDialog, FieldsRoundTripThroughTheirTexts) {
    PageSetupDialog dialog;
    // Width, height, top, left, right, bottom, indent: the order of dialog.fields, so texts[i]
    // below comes from page[i].
    const PageFields page{7.0f, 9.0f, 1.0f, 0.75f, 0.25f, 0.5f, 0.5f};
    dialog.setFields(page);
    QStringList texts;
    for (const QLineEdit* f : dialog.fields) texts << f->text();
    EXPECT_EQ(texts, (QStringList{"7", "9", "1", "0.75", "0.25", "0.5", "0.5"}));
    EXPECT_EQ(dialog.readFields(), page);
    const PageFields odd{1.0f / 3.0f, 11.69f, 0.0f, 100.0f, -2.0f, 1e-3f, 8.26f};
    dialog.setFields(odd);
    const PageFields back = dialog.readFields();
    // Seven digits may not bring back the same float, so closeness is enough here, unlike for the
    // short values above.
    for (std::size_t i = 0; i < 7; ++i) EXPECT_FLOAT_EQ(back[i], odd[i]) << i;
}

TEST(ParamDialog, DoneRunsTheStoreAndHides) {
    PageSetupDialog dialog;
    int stored = 0;
    PageFields seen{};
    // The callback has to run while the dialog is still up, and it finds the edited texts, not the
    // values given to setFields.
    dialog.onDone = [&] {
        ++stored;
        seen = dialog.readFields();
        EXPECT_TRUE(dialog.isVisible());  // stored before the dialog hides
    };
    dialog.setFields({7, 9, 1, 0.75f, 0.25f, 0.5f, 0.5f});
    dialog.show();
    dialog.fields[0]->setText(QStringLiteral("6.5in"));
    dialog.fields[5]->setText(QString());
    QTest::mouseClick(dialog.doneButton, Qt::LeftButton);
    EXPECT_EQ(stored, 1);
    EXPECT_FALSE(dialog.isVisible());
    // The unit after 6.5 is ignored, and the emptied bottom field reads as 0 instead of keeping
    // its 0.5.
    EXPECT_EQ(seen[kWidth], 6.5f);
    EXPECT_EQ(seen[kBottom], 0.0f);
}

TEST(ParamDialog, ClosingThroughTheFrameOrEscapeKeepsTheFieldsAndStoresNothing) {
    PageSetupDialog dialog;
    int stored = 0;
    dialog.onDone = [&] { ++stored; };
    dialog.setFields({7, 9, 1, 0.75f, 0.25f, 0.5f, 0.5f});
    dialog.show();
    // This edit is never stored, yet it must still be in the field after the dialog was closed,
    // shown again and closed with Escape.
    dialog.fields[2]->setText(QStringLiteral("2.5"));
    dialog.close();
    EXPECT_FALSE(dialog.isVisible());
    dialog.show();
    dialog.fields[3]->setText(QStringLiteral("1.25"));
    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(stored, 0);
    EXPECT_EQ(dialog.fields[2]->text(), QStringLiteral("2.5"));
    EXPECT_EQ(dialog.fields[3]->text(), QStringLiteral("1.25"));
}

TEST(ParamDialog, EnterInAFieldDoesNotCloseIt) {
    PageSetupDialog dialog;
    int stored = 0;
    dialog.onDone = [&] { ++stored; };
    dialog.show();
    // Return reaches the dialog from a line edit, and a QDialog answers it by pressing its default
    // button if there is one. Neither the store nor the hiding may follow.
    QTest::keyClick(dialog.fields[1], Qt::Key_Return);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(stored, 0);
}

}  // namespace
}  // namespace tavilkora::testing
