// The Help, About and Parameters commands as the main window runs them.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>

#include "dialogs/about_box.h"
#include "dialogs/help_window.h"
#include "dialogs/page_setup_dialog.h"
#include "shell/main_window.h"
#include "tests/dialogs/dialogs_test_support.h"
#include "tests/shell/shell_test_support.h"
#include "tests/shell/window_parts.h"

namespace tavilkora::testing {
namespace {

// Gives each test a folder with two scripts, each with its own general notes, so that a page taken
// from the wrong script shows by its text. The files are written before start(), because the
// selector must list both scripts when start() returns.
class HelpCommandTest : public EditorTest {
  protected:
    void SetUp() override {
        EditorTest::SetUp();
        writeFile(folder.path(QStringLiteral("gujg.txt")), "Gujarati notes\r\n");
        writeFile(folder.path(QStringLiteral("gujv.bmp")), bmpBytes(20, 10));
        // A second script, listed after the Gujarati one.
        writeFile(folder.path(QStringLiteral("hindi.fi")), fixtureTableFor("Tavtest   :Hindi"));
        writeFile(folder.path(QStringLiteral("hing.txt")), "Hindi notes\r\n");
        ASSERT_TRUE(start());
        // The tests select index 1 for Hindi, so a selector without a second entry ends the set-up
        // here, before a test body runs.
        ASSERT_EQ(part<QComboBox>(app->window(), "scriptSelector")->count(), 2);
    }
};

TEST_F(HelpCommandTest, OpensBesideTheMainWindowOnTheGeneralNotes) {
    // Away from the screen's corner, so that a Help window placed at px(2760), px(576) of the
    // screen, instead of that far from the main window, fails the position check.
    app->window().move(30, 40);
    part<QAction>(app->window(), "helpAction")->trigger();
    ASSERT_NE(app->helpWindow(), nullptr);
    EXPECT_TRUE(app->helpWindow()->isVisible());
    EXPECT_EQ(app->helpWindow()->windowTitle(), QStringLiteral("Help          General Notes"));
    EXPECT_EQ(app->helpWindow()->pos(),
              app->window().pos() + QPoint(app->window().px(2760), app->window().px(576)));
    EXPECT_TRUE(app->helpWindow()->textPage->isVisibleTo(app->helpWindow()));
    EXPECT_EQ(app->helpWindow()->pageText(), QStringLiteral("Gujarati notes\r\n"));
    EXPECT_FALSE(app->helpWindow()->chart->isVisibleTo(app->helpWindow()));
    EXPECT_TRUE(dialogs.messages.empty());
    // Not modal: the main window goes on taking commands.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    QTest::keyClicks(app->window().inputPane(), QStringLiteral("ka"));
    EXPECT_EQ(app->window().inputPane()->toPlainText(), QStringLiteral("ka"));
}

TEST_F(HelpCommandTest, FollowsTheScriptSelectedAtTheCommand) {
    part<QAction>(app->window(), "helpAction")->trigger();
    app->helpWindow()->generalButton->click();
    EXPECT_EQ(app->helpWindow()->pageText(), QStringLiteral("Gujarati notes\r\n"));
    // Changing the selector while the window is open changes the set at the next Help only.
    part<QComboBox>(app->window(), "scriptSelector")->setCurrentIndex(1);
    // Asks for the page again instead of reading what is already there: a lookup by the selector's
    // present index would now give the Hindi notes.
    app->helpWindow()->generalButton->click();
    EXPECT_EQ(app->helpWindow()->pageText(), QStringLiteral("Gujarati notes\r\n"));
    part<QAction>(app->window(), "helpAction")->trigger();
    EXPECT_EQ(app->helpWindow()->helpFiles[0], QStringLiteral("hing.txt"));
    app->helpWindow()->generalButton->click();
    EXPECT_EQ(app->helpWindow()->pageText(), QStringLiteral("Hindi notes\r\n"));
}

TEST_F(HelpCommandTest, PagesAndPrintHelpThroughTheWindow) {
    part<QAction>(app->window(), "helpAction")->trigger();
    app->helpWindow()->vowelsButton->click();
    EXPECT_EQ(app->helpWindow()->windowTitle(), QStringLiteral("Help          Vowels"));
    EXPECT_EQ(app->helpWindow()->chart->size(),
              QSize(app->window().px(306), app->window().px(153)));
    app->helpWindow()->printHelpButton->click();
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].title, QStringLiteral("Print Help"));
    // Print Help answers with a message that ends in the path of the script's help document. Only
    // that end is fixed here; the wording before it is free.
    EXPECT_TRUE(dialogs.messages[0].text.endsWith(folder.root() + QStringLiteral("/gujhelp.htm")));
    // The fixture's consonant chart is no bitmap: reported, the vowels stay.
    app->helpWindow()->consonantsButton->click();
    ASSERT_EQ(dialogs.messages.size(), 2u);
    EXPECT_TRUE(dialogs.messages[1].text.contains(QStringLiteral("gujc.bmp")));
    EXPECT_EQ(app->helpWindow()->windowTitle(), QStringLiteral("Help          Vowels"));
}

TEST_F(HelpCommandTest, DoneAndHelpAgain) {
    part<QAction>(app->window(), "helpAction")->trigger();
    // Kept to compare addresses after Done: the button hides the window, and the next Help must
    // show that same object instead of making another.
    HelpWindow* first = app->helpWindow();
    app->helpWindow()->generalButton->click();
    app->helpWindow()->doneButton->click();
    EXPECT_FALSE(app->helpWindow()->isVisible());
    part<QAction>(app->window(), "helpAction")->trigger();
    EXPECT_EQ(app->helpWindow(), first);  // one window, shown again
    EXPECT_TRUE(app->helpWindow()->isVisible());
    EXPECT_EQ(app->helpWindow()->windowTitle(), QStringLiteral("Help          General Notes"));
    EXPECT_TRUE(app->helpWindow()->textPage->isVisibleTo(app->helpWindow()));
}

// The Examples page with the Gujarati of each example, written by the selected table.
class HelpExamplesCommandTest : public EditorTest {
  protected:
    // The lines of the Examples page that follow the line holding `typed`, up to the next
    // line with a label ("Means:", "Note:") or the page's end.
    QStringList linesAfter(const QString& typed) const {
        QStringList lines = app->helpWindow()->textPage->toPlainText().split(QLatin1Char('\n'));
        if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();  // the last line's end
        QStringList out;
        const qsizetype at = lines.indexOf(QStringLiteral("   Type:  ") + typed);
        // A missing example comes back as a marker that names it, not as an empty list, which
        // means that the example is there with nothing under it.
        if (at < 0) return {QStringLiteral("<no example ") + typed + QStringLiteral(">")};
        // For the lines Type, Gives, Gives, Means this collects the two Gives lines and stops, so
        // an example with a line break gives a list of two.
        for (qsizetype i = at + 1; i < lines.size(); ++i) {
            if (lines[i].contains(QStringLiteral("Means:")) ||
                lines[i].contains(QStringLiteral("Note:")))
                break;
            out << lines[i];
        }
        return out;
    }
    void showExamples() {
        part<QAction>(app->window(), "helpAction")->trigger();
        app->helpWindow()->examplesButton->click();
    }
};

// The shipped table, font data and examples page that the build made.
class ShippedHelpExamples : public HelpExamplesCommandTest {
  protected:
    void SetUp() override {
        HelpExamplesCommandTest::SetUp();
        const QString built = QStringLiteral(TAVILKORA_APP_DIR "/");
        for (const char* name : {"gujarati1.fi", "guje.txt", "fonts/Gopika.manifest.tsv"}) {
            // QFile::copy() refuses to write over an existing file, so a copy left by the fixture
            // has to go first. The result is not checked because the file may not be there; if it
            // cannot be removed, the copy below fails and names it.
            QFile::remove(folder.path(QLatin1String(name)));
            ASSERT_TRUE(QFile::copy(built + QLatin1String(name), folder.path(QLatin1String(name))))
                << name;
        }
        ASSERT_TRUE(start());
        showExamples();
    }
};

struct ShippedExample {
    const char* name;
    const char* typed;  // the romanised line of data/guje.txt
    QStringList shown;  // the lines under it
};
// googletest finds this by argument-dependent lookup and prints the row's name in its messages;
// without it the struct would appear as raw bytes.
void PrintTo(const ShippedExample& c, std::ostream* os) {
    *os << c.name;
}

// TEST_P needs a fixture that also carries a parameter. The second base adds it to the set-up of
// ShippedHelpExamples, which runs anew for each row.
class ShippedExampleLine : public ShippedHelpExamples,
                           public ::testing::WithParamInterface<ShippedExample> {};

TEST_P(ShippedExampleLine, ShowsTheGujaratiTheTableWrites) {
    EXPECT_EQ(linesAfter(QString::fromLatin1(GetParam().typed)), GetParam().shown);
    EXPECT_TRUE(dialogs.messages.empty());
}

// In the Digits row 15 becomes ૧૫ and 1947naa becomes ૧૯૪૭ના, digits and suffix in one word. The
// br tag yields a second Gives line, while the p tag leaves no trace in the line. The lambda at
// the end makes each row's name part of its test's name, so names must be unique and hold only
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, ShippedExampleLine,
    ::testing::Values(
        ShippedExample{
            "Greeting", "namaste. tame kem chho?", {QStringLiteral("   Gives: નમસ્તે. તમે કેમ છો?")}},
        ShippedExample{"Digits",
                       "bhaarat 15 ogasT 1947naa roj aajhaad thayu~.",
                       {QStringLiteral("   Gives: ભારત ૧૫ ઓગસ્ટ ૧૯૪૭ના રોજ આઝાદ થયું.")}},
        ShippedExample{"Escape",
                       "&om; shaa~tiH shaa~tiH shaa~tiH",
                       {QStringLiteral("   Gives: ૐ શાંતિઃ શાંતિઃ શાંતિઃ")}},
        ShippedExample{"LineBreak",
                       "ek hato raajaa.<br>tene be diikaraa hataa.",
                       // The label of the further line is there, drawn in no colour.
                       {QStringLiteral("   Gives: એક હતો રાજા."),
                        QStringLiteral("   Gives: તેને બે દીકરા હતા.")}},
        ShippedExample{"Paragraph",
                       "<p>kaale ame amadaavaad ja^iishu~.",
                       {QStringLiteral("   Gives: કાલે અમે અમદાવાદ જઈશું.")}}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(ShippedHelpExamples, EveryExampleHasItsGujaratiInAGujaratiFont) {
    const QStringList lines = app->helpWindow()->textPage->toPlainText().split(QLatin1Char('\n'));
    qsizetype typed = 0;
    for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
        if (!lines[i].startsWith(QStringLiteral("   Type:  "))) continue;
        ++typed;
        EXPECT_TRUE(lines[i + 1].startsWith(QStringLiteral("   Gives: ")))
            << lines[i].toStdString();
    }
    // Guards against a pass with nothing checked: a page without Type lines would never reach the
    // check in the loop. A lower bound lets the page gain examples.
    EXPECT_GE(typed, 16);
    for (QTextBlock b = app->helpWindow()->textPage->document()->begin(); b.isValid();
         b = b.next()) {
        if (!b.text().startsWith(QStringLiteral("   Gives: "))) continue;
        // A fragment is a run of characters in one format. The Gujarati is expected in a format
        // apart from its label, so the block's last fragment should be the script alone. The step
        // back from end() is valid because a block that starts with the label has at least one
        // fragment.
        const QTextFragment script = (--b.end()).fragment();
        EXPECT_EQ(script.charFormat().fontFamilies().toStringList().value(0),
                  QStringLiteral("Noto Sans Gujarati"))
            << b.text().toStdString();
        // Nothing the font's data does not know, and no Latin letter left unconverted.
        for (QChar c : script.text())
            EXPECT_TRUE(c.script() == QChar::Script_Gujarati || !c.isLetter())
                << b.text().toStdString();
        // U+FFFD, the replacement character, is not a letter, so the loop above lets it pass and
        // it needs a check of its own.
        EXPECT_FALSE(script.text().contains(QChar(0xFFFD))) << b.text().toStdString();
    }
}

// A made-up table and font data, whose codes read as letters: what the page shows follows the
// table as it is when the page is shown.
class FixtureHelpExamples : public HelpExamplesCommandTest {
  protected:
    void SetUp() override {
        HelpExamplesCommandTest::SetUp();
        writeFile(folder.path(QStringLiteral("guje.txt")), "   Type:  ka ga kha\r\n");
        writeFile(folder.path(QStringLiteral("fonts/Gopika.manifest.tsv")), kFixtureManifest);
        ASSERT_TRUE(start());
    }
};

TEST_F(FixtureHelpExamples, FollowTheTableAsItIsWhenThePageIsShown) {
    showExamples();
    EXPECT_EQ(linesAfter(QStringLiteral("ka ga kha")),
              QStringList{QStringLiteral("   Gives: ક ગ ખ")});
    // The table now writes "ga" with the code of KHA.
    QByteArray table = readFile(folder.path(QStringLiteral("gujarati1.fi")));
    // Edits the table as bytes: the first "ga" marks the row, and the first "37" after it is taken
    // as its code. indexOf() gives -1 for no match, which the two asserts catch before the
    // replacement.
    const qsizetype row = table.indexOf("ga");
    ASSERT_GT(row, 0);
    const qsizetype code = table.indexOf("37", row);
    ASSERT_GT(code, row);
    table.replace(code, 2, "88");
    writeFile(folder.path(QStringLiteral("gujarati1.fi")), table);
    // Only the button is pressed, with no new start or Help command, so the change can reach the
    // page only if showing it reads the table again.
    app->helpWindow()->examplesButton->click();
    EXPECT_EQ(linesAfter(QStringLiteral("ka ga kha")),
              QStringList{QStringLiteral("   Gives: ક ખ ખ")});
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(FixtureHelpExamples, ATableThatCannotBeReadIsSaidOnTheExamplesPage) {
    part<QAction>(app->window(), "helpAction")->trigger();
    ASSERT_TRUE(QFile::remove(folder.path(QStringLiteral("gujarati1.fi"))));
    app->helpWindow()->examplesButton->click();
    const QStringList lines = app->helpWindow()->textPage->toPlainText().split(QLatin1Char('\n'));
    EXPECT_TRUE(
        lines[0].startsWith(QStringLiteral("The examples cannot be shown in their script: ")))
        << lines[0].toStdString();
    EXPECT_TRUE(lines[0].contains(QStringLiteral("gujarati1.fi"))) << lines[0].toStdString();
    // An empty list, not the marker of linesAfter(): the romanised line is still on the page, with
    // no Gives line under it.
    EXPECT_EQ(linesAfter(QStringLiteral("ka ga kha")), QStringList());
}

TEST_F(HelpExamplesCommandTest, AFontWithoutUnicodeDataIsSaidOnTheExamplesPage) {
    writeFile(folder.path(QStringLiteral("guje.txt")), "   Type:  ka ga kha\r\n");
    ASSERT_TRUE(start());
    showExamples();
    EXPECT_EQ(app->helpWindow()->textPage->toPlainText(),
              QStringLiteral("The examples cannot be shown in their script: The font Gopika has no "
                             "Unicode data (fonts/Gopika.manifest.tsv)\n\n   Type:  ka ga kha\n"));
    EXPECT_TRUE(dialogs.messages.empty());
}

using AboutCommandTest = EditorTest;

// Three triggers of the same action show, hide and show the box. The results are collected and
// compared as one list, so a failure prints the whole sequence.
TEST_F(AboutCommandTest, ShowsHidesAndShowsAgain) {
    ASSERT_TRUE(start());
    app->window().move(10, 100);
    std::vector<bool> visible;
    for (int i = 0; i < 3; ++i) {
        part<QAction>(app->window(), "aboutAction")->trigger();
        ASSERT_NE(app->aboutBox(), nullptr);
        visible.push_back(app->aboutBox()->isVisible());
    }
    EXPECT_EQ(visible, (std::vector<bool>{true, false, true}));
    EXPECT_EQ(app->aboutBox()->versionLabel->text(), QStringLiteral("1.2"));
    EXPECT_EQ(app->aboutBox()->dateLabel->text(), QStringLiteral("Jan 18,2001"));
    // The two directions differ: y is counted from the main window, x from the screen's left edge.
    // With the window at x = 10, an x counted from the window would be 10 too large and fail.
    EXPECT_EQ(app->aboutBox()->pos().y(), app->window().pos().y() + app->window().px(1440));
    EXPECT_EQ(app->aboutBox()->pos().x(), app->window().px(2880));
    EXPECT_TRUE(dialogs.messages.empty());
}

// Tests of the page parameters, whose fields are reached by index: 0 is the width, 1 the height, 2
// the top and 6 the indent. A new order in the dialog would break the tests without a compile
// error.
class ParamCommandTest : public EditorTest {
  protected:
    void SetUp() override {
        EditorTest::SetUp();
        ASSERT_TRUE(start());
    }
    QStringList fields() const {
        QStringList out;
        for (const QLineEdit* f : app->pageSetup().fields) out << f->text();
        return out;
    }
    void done() { QTest::mouseClick(app->pageSetup().doneButton, Qt::LeftButton); }
};

TEST_F(ParamCommandTest, DoneStoresWhatTheFieldsSpell) {
    part<QAction>(app->window(), "parametersAction")->trigger();
    EXPECT_TRUE(app->pageSetup().isVisible());
    EXPECT_FALSE(app->pageSetup().isModal());
    // A field is read by its leading number: 6.5in gives 6.5, while abc and an empty text have
    // none and give 0.
    app->pageSetup().fields[0]->setText(QStringLiteral("6.5in"));
    app->pageSetup().fields[2]->setText(QStringLiteral("abc"));
    app->pageSetup().fields[6]->setText(QString());
    done();
    EXPECT_FALSE(app->pageSetup().isVisible());
    EXPECT_EQ(app->formatter().state().pageParams.width, 6.5f);
    EXPECT_EQ(app->formatter().state().pageParams.top, 0.0f);
    EXPECT_EQ(app->formatter().state().pageParams.indent, 0.0f);
    EXPECT_EQ(app->formatter().state().pageParams.height, 9.0f);
    // "Done" neither resizes the panes nor starts a run.
    EXPECT_EQ(app->window().outputPageWidth(), app->window().px(7.2 * 1440));
    EXPECT_TRUE(app->window().inputPane()->isVisible());
}

TEST_F(ParamCommandTest, AZeroWidthOrHeightBecomesSevenOrNineWhenOpened) {
    part<QAction>(app->window(), "parametersAction")->trigger();
    app->pageSetup().fields[0]->setText(QStringLiteral("0"));
    app->pageSetup().fields[1]->setText(QStringLiteral("x"));
    app->pageSetup().fields[2]->setText(QStringLiteral("0"));
    done();
    // Done stores the zero as it is. The default comes in at the next opening, so the state is
    // checked once before it and once after.
    EXPECT_EQ(app->formatter().state().pageParams.width, 0.0f);
    part<QAction>(app->window(), "parametersAction")->trigger();
    // Width 0 opens as 7, and the height, where x was read as 0, opens as 9. The top has no such
    // rule and stays 0. The opening also writes both defaults to the formatter's state, as the
    // next checks show.
    EXPECT_EQ(fields(), (QStringList{"7", "9", "0", "0.75", "0.25", "0.5", "0.5"}));
    EXPECT_EQ(app->formatter().state().pageParams.width, 7.0f);
    EXPECT_EQ(app->formatter().state().pageParams.height, 9.0f);
}

TEST_F(ParamCommandTest, ClosingThroughTheFrameKeepsTheFieldsForTheNextRun) {
    part<QAction>(app->window(), "parametersAction")->trigger();
    app->pageSetup().fields[0]->setText(QStringLiteral("3"));
    // Closing hides the dialog without storing, so the typed 3 and the stored 7 disagree until a
    // run reads the fields.
    app->pageSetup().close();
    EXPECT_FALSE(app->pageSetup().isVisible());
    EXPECT_EQ(app->pageSetup().fields[0]->text(), QStringLiteral("3"));
    EXPECT_EQ(app->formatter().state().pageParams.width, 7.0f);  // not stored
    QTest::keyClicks(app->window().inputPane(), QStringLiteral("ka"));
    part<QAction>(app->window(), "refreshBarAction")->trigger();
    EXPECT_EQ(app->formatter().state().pageParams.width, 3.0f);  // but read by the run
    EXPECT_EQ(app->window().outputPageWidth(), app->window().px(3 * 1440));
}

TEST_F(ParamCommandTest, TheControlsKeepTheSettingsThatTheNextRunUses) {
    part<QComboBox>(app->window(), "sizeSelector")->setCurrentIndex(5);
    part<QCheckBox>(app->window(), "justifyCheck")->setChecked(true);
    // The dialog is not opened in this test: settings() follows the controls as they stand, so the
    // field counts without Done.
    app->pageSetup().fields[6]->setText(QStringLiteral("1.25"));
    EXPECT_EQ(app->settings().fontSize, 20);
    EXPECT_TRUE(app->settings().rightJustify);
    EXPECT_EQ(app->settings().page.indent, 1.25f);
    EXPECT_EQ(app->settings().page.width, 7.0f);
    QTest::keyClicks(app->window().inputPane(), QStringLiteral("ka"));
    part<QAction>(app->window(), "refreshBarAction")->trigger();
    EXPECT_EQ(app->formatter().state().fontSize, 20);
    EXPECT_TRUE(app->formatter().state().rightJustify);
    EXPECT_EQ(app->formatter().state().pageParams.indent, 1.25f);
}

// Opening fills the fields from the stored state. The 2 typed before the close was neither stored
// by Done nor read by a run, so 0.75 takes its place.
TEST_F(ParamCommandTest, OpeningAgainShowsTheStoredValuesNotTheTypedOnes) {
    part<QAction>(app->window(), "parametersAction")->trigger();
    app->pageSetup().fields[3]->setText(QStringLiteral("2"));
    app->pageSetup().close();
    part<QAction>(app->window(), "parametersAction")->trigger();
    EXPECT_EQ(app->pageSetup().fields[3]->text(), QStringLiteral("0.75"));
}

}  // namespace
}  // namespace tavilkora::testing
