/*
 * Checks how text passes between documents and the input pane. Two free functions turn line ends
 * into the widget's separators and back, and a table of cases tries both directions. An InputPane
 * on a real QPlainTextEdit is then read after each edit, some made through the pane and some on
 * the widget directly, so that a kept text gone stale would show.
 */
#include "shell/input_pane.h"

#include <gtest/gtest.h>

#include <QPlainTextEdit>
#include <QTextCursor>

namespace tavilkora::testing {
namespace {

// `back` differs from `text` where the way is not reversible: a lone CR returns as CR LF, so
// "ka\rga" comes back one character longer.
struct LineEndCase {
    const char* name;
    QString text;    // as documents hold it
    QString widget;  // as the pane holds it
    QString back;    // read back from the pane
};

class LineEnds : public ::testing::TestWithParam<LineEndCase> {};

// The second check starts from the expected widget text, not from the first result, so each
// direction is judged alone.
TEST_P(LineEnds, CrLfIsAParagraphAndALoneLfStaysInsideItsLine) {
    const LineEndCase& c = GetParam();
    EXPECT_EQ(toWidgetText(c.text), c.widget);
    EXPECT_EQ(fromWidgetText(c.widget), c.back);
}

const QChar kPara = QChar::ParagraphSeparator;
const QChar kLine = QChar::LineSeparator;

INSTANTIATE_TEST_SUITE_P(
    Cases, LineEnds,
    ::testing::Values(
        LineEndCase{"Empty", {}, {}, {}},
        LineEndCase{"CrLf", QStringLiteral("ka\r\nga\r\n"),
                    QStringLiteral("ka") + kPara + "ga" + kPara, QStringLiteral("ka\r\nga\r\n")},
        LineEndCase{"LoneCrBecomesCrLf", QStringLiteral("ka\rga"),
                    QStringLiteral("ka") + kPara + "ga", QStringLiteral("ka\r\nga")},
        LineEndCase{"LoneLf", QStringLiteral("ka\nga\n"),
                    QStringLiteral("ka") + kLine + "ga" + kLine, QStringLiteral("ka\nga\n")},
        LineEndCase{"LfCrIsTwoEnds", QStringLiteral("ka\n\rga"),
                    QStringLiteral("ka") + kLine + kPara + "ga", QStringLiteral("ka\n\r\nga")},
        LineEndCase{"SeparatorsPastedIn", QStringLiteral("a") + kLine + "b" + kPara + "c",
                    QStringLiteral("a") + kLine + "b" + kPara + "c", QStringLiteral("a\nb\r\nc")}),
    [](const auto& row) { return std::string(row.param.name); });

// The pane keeps its text between changes; every kind of change must show in the next read.
TEST(InputPaneText, FollowsEveryChangeOfTheWidget) {
    QPlainTextEdit edit;
    InputPane pane(&edit);
    pane.setText(QStringLiteral("ka\r\nga"));
    EXPECT_EQ(pane.text(), QStringLiteral("ka\r\nga"));

    // insertPlainText() writes at the cursor, which must stand at the end for the x to follow ga.
    edit.moveCursor(QTextCursor::End);
    edit.insertPlainText(QStringLiteral("x"));  // typing or pasting
    EXPECT_EQ(pane.text(), QStringLiteral("ka\r\ngax"));
    edit.undo();
    EXPECT_EQ(pane.text(), QStringLiteral("ka\r\nga"));
    edit.redo();
    EXPECT_EQ(pane.text(), QStringLiteral("ka\r\ngax"));
    pane.replace(0, 2, QStringLiteral("kha"));
    EXPECT_EQ(pane.text(), QStringLiteral("kha\r\ngax"));
    edit.setPlainText(QStringLiteral("new"));  // the widget's own replacement
    EXPECT_EQ(pane.text(), QStringLiteral("new"));
    edit.clear();
    EXPECT_EQ(pane.text(), QString());
}

}  // namespace
}  // namespace tavilkora::testing
