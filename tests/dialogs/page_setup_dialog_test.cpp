// The page layout parameters dialog: its controls, number texts, "Done" and closing.
#include "dialogs/page_setup_dialog.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <utility>
#include <vector>

#include "tests/dialogs/dialogs_test_support.h"

namespace tavilkora::testing {
namespace {

// Every control the user reads or types in, with its name for messages.
std::vector<std::pair<QString, const QWidget*>> visibleControls(const PageSetupDialog& dialog) {
    // Collects nine labels, seven fields and the button, 17 entries in all. The pointers still
    // belong to the dialog, so the list must not outlive it.
    std::vector<std::pair<QString, const QWidget*>> controls;
    for (const QLabel* label : dialog.labels) controls.emplace_back(label->text(), label);
    // Has to follow the order of the dialog's fields, as both are read with the same index; a
    // wrong order would blame the wrong field in a failure message.
    const char* const names[7] = {"width", "height", "top", "left", "right", "bottom", "indent"};
    for (std::size_t i = 0; i < dialog.fields.size(); ++i)
        controls.emplace_back(QStringLiteral("%1 field").arg(QLatin1String(names[i])),
                              dialog.fields[i]);
    controls.emplace_back(QStringLiteral("Done button"), dialog.doneButton);
    return controls;
}

TEST(PageSetupDialogTest, EveryLabelAndFieldIsVisibleApartAndReadable) {
    PageSetupDialog dialog;
    dialog.setFields(PageParams{});
    // Needed before the checks below: a child widget does not count as visible while its window is
    // hidden.
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Page Layout Parameters"));
    EXPECT_FALSE(dialog.isModal());

    QStringList captions;
    for (const QLabel* label : dialog.labels) captions << label->text();
    // "Page Parameters" and "Margins" are headings without a field, so a label's index runs ahead
    // of its field's: by one for Width and Height, by two from Top on.
    EXPECT_EQ(captions, (QStringList{"Page Parameters", "Width", "Height", "Margins", "Top", "Left",
                                     "Right", "Bottom", "Indent"}));
    EXPECT_EQ(dialog.doneButton->text(), QStringLiteral("Done"));

    // The dialog's rectangle is in its own coordinates, and a control's geometry is relative to
    // its parent. The two can be compared only while the controls are direct children of the
    // dialog.
    const QRect inside = dialog.rect();
    const auto controls = visibleControls(dialog);
    for (const auto& [name, w] : controls) {
        EXPECT_TRUE(w->isVisible()) << name.toStdString();
        EXPECT_TRUE(inside.contains(w->geometry())) << name.toStdString() << " is cut off";
    }
    // Starting b after a compares each pair once and no control with itself: 136 pairs for 17
    // controls. Rectangles that merely touch do not intersect.
    for (std::size_t a = 0; a < controls.size(); ++a)
        for (std::size_t b = a + 1; b < controls.size(); ++b)
            EXPECT_FALSE(controls[a].second->geometry().intersects(controls[b].second->geometry()))
                << controls[a].first.toStdString() << " overlaps "
                << controls[b].first.toStdString();

    // Each caption fits its control at the default font, and so does the widest number a field
    // shows for a page (width and margins in inches).
    for (const QLabel* label : dialog.labels) {
        EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->width())
            << label->text().toStdString();
        EXPECT_LE(label->fontMetrics().height(), label->height()) << label->text().toStdString();
    }
    const QPushButton* done = dialog.doneButton;
    EXPECT_LE(done->fontMetrics().horizontalAdvance(done->text()), done->width());
    for (const QLineEdit* field : dialog.fields) {
        EXPECT_LE(field->fontMetrics().horizontalAdvance(QStringLiteral("0.3333333")),
                  field->width());
        EXPECT_LE(field->fontMetrics().height(), field->height());
    }

    // Captions sit beside or above what they name: each margin label on its field's row.
    for (std::size_t i = 2; i < 7; ++i) {
        // Index 2 pairs the field Top with label 4, and index 6 pairs Indent with label 8. The
        // label must start to the right of its field, and their heights only have to overlap, so a
        // small vertical offset is allowed.
        const QRect field = dialog.fields[i]->geometry();
        const QRect label = dialog.labels[i + 2]->geometry();
        EXPECT_GT(label.left(), field.right()) << i;
        EXPECT_TRUE(label.top() < field.bottom() && label.bottom() > field.top()) << i;
    }
    EXPECT_EQ(dialog.verticalRule->frameShape(), QFrame::VLine);
    EXPECT_EQ(dialog.horizontalRule->frameShape(), QFrame::HLine);
}

// One number and the text a field must show for it. The name becomes part of the test's name, so
// it must be unique and made of letters and digits.
struct TextCase {
    const char* name;
    float value;
    const char* text;
};

class FieldText : public ::testing::TestWithParam<TextCase> {};

TEST_P(FieldText, IsTheShortestWithSevenDigitsAtMost) {
    PageSetupDialog dialog;
    PageParams page;
    // The left margin stands for all the fields here; it is shown in field 3.
    page.left = GetParam().value;
    dialog.setFields(page);
    EXPECT_EQ(dialog.fields[3]->text(), QLatin1String(GetParam().text));
}

// At most seven significant digits are kept and trailing zeros dropped, so a third becomes
// "0.3333333". 1234567 just fits; 12345678 has eight digits, so it is rounded and written with an
// exponent, 1.234568e+07. Negative zero loses its sign.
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
                      TextCase{"Thousandth", 1e-3f, "0.001"}, TextCase{"LetterSize", 8.5f, "8.5"}),
    [](const auto& row) { return std::string(row.param.name); });

// A text as a user may type it and the number that has to be read from it.
struct ReadCase {
    const char* name;
    const char* text;
    float value;
};

class FieldReading : public ::testing::TestWithParam<ReadCase> {};

TEST_P(FieldReading, TakesTheLeadingNumber) {
    PageSetupDialog dialog;
    dialog.fields[6]->setText(QString::fromLatin1(GetParam().text));
    // Exact comparison works because each expected value, such as 6.5 or 2.25, can be held by a
    // float without rounding.
    EXPECT_EQ(dialog.readFields().indent, GetParam().value);
}

// Leading blanks are skipped and reading stops at the first character that cannot continue the
// number: "6.5in" gives 6.5 and "1,5" gives 1. A text without a number gives 0 rather than an
// error.
INSTANTIATE_TEST_SUITE_P(
    Cases, FieldReading,
    ::testing::Values(ReadCase{"WithUnit", "6.5in", 6.5f}, ReadCase{"Letters", "abc", 0.0f},
                      ReadCase{"Empty", "", 0.0f}, ReadCase{"LeadingBlanks", "   2.25", 2.25f},
                      ReadCase{"BareFraction", ".5", 0.5f}, ReadCase{"Negative", "-1", -1.0f},
                      ReadCase{"Exponent", "1e1", 10.0f}, ReadCase{"CommaStops", "1,5", 1.0f}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(PageSetupDialogTest, FieldsRoundTripThroughTheirTexts) {
    PageSetupDialog dialog;
    // The members come in the same order as the fields. These values survive seven digits
    // unchanged, so the page read back can be compared exactly.
    const PageParams page{7.0f, 9.0f, 1.0f, 0.75f, 0.25f, 0.5f, 0.5f};
    dialog.setFields(page);
    QStringList texts;
    for (const QLineEdit* f : dialog.fields) texts << f->text();
    EXPECT_EQ(texts, (QStringList{"7", "9", "1", "0.75", "0.25", "0.5", "0.5"}));
    EXPECT_EQ(dialog.readFields(), page);
    // Seven digits do not always bring back the same float: a third is shown as 0.3333333, which
    // reads back as the neighbouring float. Hence the comparisons below that allow a few such
    // steps.
    const PageParams odd{1.0f / 3.0f, 11.69f, 0.0f, 100.0f, -2.0f, 1e-3f, 8.26f};
    dialog.setFields(odd);
    const PageParams back = dialog.readFields();
    EXPECT_FLOAT_EQ(back.width, odd.width);
    EXPECT_FLOAT_EQ(back.height, odd.height);
    EXPECT_FLOAT_EQ(back.top, odd.top);
    EXPECT_FLOAT_EQ(back.left, odd.left);
    EXPECT_FLOAT_EQ(back.right, odd.right);
    EXPECT_FLOAT_EQ(back.bottom, odd.bottom);
    EXPECT_FLOAT_EQ(back.indent, odd.indent);
}

TEST(PageSetupDialogTest, EveryChangeOfAFieldIsPassedOnAsNumbers) {
    PageSetupDialog dialog;
    std::vector<PageParams> seen;
    dialog.onFieldsChanged = [&](const PageParams& page) { seen.push_back(page); };
    dialog.setFields(PageParams{});
    // Drops whatever filling the fields reported, so that only the two changes below are counted.
    seen.clear();
    // Text set by the program has to be reported just like typed text. Each report carries the
    // whole page, so the new right margin comes with the unchanged width of 7.
    dialog.fields[4]->setText(QStringLiteral("1.5cm"));
    QTest::keyClicks(dialog.fields[0], QStringLiteral("5"));
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].right, 1.5f);
    EXPECT_EQ(seen[0].width, 7.0f);
    EXPECT_EQ(seen[1].right, 1.5f);
    EXPECT_EQ(seen[1].width, 75.0f);  // typed at the end of "7"
}

TEST(PageSetupDialogTest, DoneRunsTheStoreAndHides) {
    PageSetupDialog dialog;
    int stored = 0;
    PageParams seen{};
    // Reads the fields from inside the callback, as a real store would, so they must still hold
    // the user's texts when it runs.
    dialog.onDone = [&] {
        ++stored;
        seen = dialog.readFields();
        EXPECT_TRUE(dialog.isVisible());  // stored before the dialog hides
    };
    dialog.setFields(PageParams{});
    dialog.show();
    dialog.fields[0]->setText(QStringLiteral("6.5in"));
    // An emptied field does not hold up "Done"; it is stored as 0.
    dialog.fields[5]->setText(QString());
    QTest::mouseClick(dialog.doneButton, Qt::LeftButton);
    EXPECT_EQ(stored, 1);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(seen.width, 6.5f);
    EXPECT_EQ(seen.bottom, 0.0f);
}

TEST(PageSetupDialogTest, ClosingThroughTheFrameOrEscapeKeepsTheFieldsAndStoresNothing) {
    PageSetupDialog dialog;
    int stored = 0;
    dialog.onDone = [&] { ++stored; };
    dialog.setFields(PageParams{});
    dialog.show();
    dialog.fields[2]->setText(QStringLiteral("2.5"));
    dialog.close();
    EXPECT_FALSE(dialog.isVisible());
    // Showing the dialog again must not refill the fields: the 2.5 typed before the first closing
    // is still expected at the end, although setFields was called only once.
    dialog.show();
    dialog.fields[3]->setText(QStringLiteral("1.25"));
    // The key goes to the dialog itself, where QDialog treats Escape as a rejection.
    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_FALSE(dialog.isVisible());
    // Covers both ways of closing, since the counter is never reset.
    EXPECT_EQ(stored, 0);
    EXPECT_EQ(dialog.fields[2]->text(), QStringLiteral("2.5"));
    EXPECT_EQ(dialog.fields[3]->text(), QStringLiteral("1.25"));
}

TEST(PageSetupDialogTest, EnterInAFieldDoesNotCloseIt) {
    PageSetupDialog dialog;
    int stored = 0;
    dialog.onDone = [&] { ++stored; };
    dialog.show();
    // A line edit passes Return on to its dialog, and a QDialog then clicks its default button.
    // Push buttons in a dialog can become the default by themselves, so "Done" must be kept from
    // that or Return would store and hide.
    QTest::keyClick(dialog.fields[1], Qt::Key_Return);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(stored, 0);
}

}  // namespace
}  // namespace tavilkora::testing
