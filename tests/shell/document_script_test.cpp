/*
 * Checks that the script selector and the script word in a document's settings line follow each
 * other: saving writes the script of the selected table, and opening selects the table for the
 * document's script. A word with no matching table, or no word at all, leaves the selection alone.
 * The Hindi table must be in the folder before the editor starts, and a dialog's answer must be
 * queued before the action that asks for it.
 */
#include <QAction>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QTest>

#include "shell/main_window.h"
#include "tests/shell/shell_test_support.h"
#include "tests/shell/window_parts.h"

namespace tavilkora::testing {
namespace {

// An editor with a Gujarati and a Hindi table: a document carries the script it was written in.
class DocumentScriptTest : public EditorTest {
  protected:
    void SetUp() override {
        EditorTest::SetUp();
        // Written before start() so that the selector comes up with both tables. The asserts pin
        // Gujarati as the first choice, which the tests switch away from or expect to be kept.
        writeFile(folder.path(QStringLiteral("hindi.fi")), fixtureTableFor("Tavtest   :Hindi"));
        ASSERT_TRUE(start());
        ASSERT_EQ(selector()->count(), 2);
        ASSERT_EQ(selector()->currentText(), QStringLiteral("Gopika    :Gujarati"));
    }
    QComboBox* selector() const { return part<QComboBox>(app->window(), "scriptSelector"); }
    void open(const QString& path) {
        dialogs.files.push_back(path);
        part<QAction>(app->window(), "openAction")->trigger();
    }
};

TEST_F(DocumentScriptTest, AHindiDocumentIsSavedAsHindiAndOpensWithTheHindiTable) {
    selector()->setCurrentIndex(selector()->findText(QStringLiteral("Tavtest   :Hindi")));
    QTest::keyClicks(app->window().inputPane(), QStringLiteral("ka"));
    const QString path = workPath(QStringLiteral("letter.txt"));
    dialogs.files.push_back(path);
    part<QAction>(app->window(), "saveAsAction")->trigger();
    EXPECT_EQ(readFile(path), QByteArray("7,9,0.75,0.25,1,0.5,0.5,16,Hindi,0,\r\nka"));

    part<QAction>(app->window(), "newAction")->trigger();
    // Moves away from Hindi, so that only opening the file can bring it back.
    selector()->setCurrentIndex(selector()->findText(QStringLiteral("Gopika    :Gujarati")));
    open(path);
    EXPECT_EQ(selector()->currentText(), QStringLiteral("Tavtest   :Hindi"));
    app->refresh();
    EXPECT_EQ(app->formatter().state().fontName, "Tavtest");
    // The refresh has saved as well: Open completed the last line, so "ka" is now followed by CR
    // LF.
    EXPECT_EQ(readFile(path), QByteArray("7,9,0.75,0.25,1,0.5,0.5,16,Hindi,0,\r\nka\r\n"));
}

TEST_F(DocumentScriptTest, ADocumentOfAScriptThatIsNotInstalledSaysSoAndKeepsTheSelection) {
    const QString path = workPath(QStringLiteral("tamil.txt"));
    writeFile(path, "7,9,0.75,0.25,1,0.5,0.5,16,Tamil,0,\r\nka\r\n");
    open(path);
    EXPECT_EQ(selector()->currentText(), QStringLiteral("Gopika    :Gujarati"));
    EXPECT_TRUE(app->window().statusBar()->currentMessage().contains(QStringLiteral("Tamil")));
    // The unknown script does not stop the text from loading.
    EXPECT_EQ(app->inputText(), QStringLiteral("ka\r\n"));
}

TEST_F(DocumentScriptTest, AnOlderDocumentWithoutAScriptWordKeepsTheScriptTheUserChose) {
    selector()->setCurrentIndex(selector()->findText(QStringLiteral("Tavtest   :Hindi")));
    const QString path = workPath(QStringLiteral("old.txt"));
    writeFile(path, "7,9,0.75,0.25,1,0.5,0.5,16,0,\r\nka\r\n");
    open(path);
    EXPECT_EQ(selector()->currentText(), QStringLiteral("Tavtest   :Hindi"));
}

}  // namespace
}  // namespace tavilkora::testing
