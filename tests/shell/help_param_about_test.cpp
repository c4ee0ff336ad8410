// The Help, About and Parameters commands as the main window runs them.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "dialogs/about_box.h"
#include "dialogs/help_window.h"
#include "dialogs/page_setup_dialog.h"
#include "shell/main_window.h"
#include "tests/dialogs/dialogs_test_support.h"
#include "tests/shell/shell_test_support.h"

namespace tavilkora::testing {
namespace {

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
        ASSERT_EQ(app->window().scriptSelector->count(), 2);
    }
};

TEST_F(HelpCommandTest, OpensBesideTheMainWindowWithoutAPage) {
    app->window().move(30, 40);
    app->window().helpAction->trigger();
    ASSERT_NE(app->helpWindow(), nullptr);
    EXPECT_TRUE(app->helpWindow()->isVisible());
    EXPECT_EQ(app->helpWindow()->windowTitle(), QStringLiteral("Help "));
    EXPECT_EQ(app->helpWindow()->pos(),
              app->window().pos() + QPoint(app->window().px(2760), app->window().px(576)));
    EXPECT_FALSE(app->helpWindow()->textPage->isVisibleTo(app->helpWindow()));
    EXPECT_FALSE(app->helpWindow()->chart->isVisibleTo(app->helpWindow()));
    // Not modal: the main window goes on taking commands.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    QTest::keyClicks(app->window().inputEdit, QStringLiteral("ka"));
    EXPECT_EQ(app->window().inputEdit->toPlainText(), QStringLiteral("ka"));
}

TEST_F(HelpCommandTest, FollowsTheScriptSelectedAtTheCommand) {
    app->window().helpAction->trigger();
    app->helpWindow()->generalButton->click();
    EXPECT_EQ(app->helpWindow()->pageText(), QStringLiteral("Gujarati notes\r\n"));
    // Changing the selector while the window is open changes the set at the next Help only.
    app->window().scriptSelector->setCurrentIndex(1);
    app->helpWindow()->generalButton->click();
    EXPECT_EQ(app->helpWindow()->pageText(), QStringLiteral("Gujarati notes\r\n"));
    app->window().helpAction->trigger();
    EXPECT_EQ(app->helpWindow()->helpFiles[0], QStringLiteral("hing.txt"));
    app->helpWindow()->generalButton->click();
    EXPECT_EQ(app->helpWindow()->pageText(), QStringLiteral("Hindi notes\r\n"));
}

TEST_F(HelpCommandTest, PagesAndPrintHelpThroughTheWindow) {
    app->window().helpAction->trigger();
    app->helpWindow()->vowelsButton->click();
    EXPECT_EQ(app->helpWindow()->windowTitle(), QStringLiteral("Help          Vowels"));
    EXPECT_EQ(app->helpWindow()->chart->size(), QSize(app->window().px(306), app->window().px(153)));
    app->helpWindow()->printHelpButton->click();
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].title, QStringLiteral("Print Help"));
    EXPECT_TRUE(dialogs.messages[0].text.endsWith(folder.root() + QStringLiteral("/gujhelp.htm")));
    // The fixture's consonant chart is no bitmap: reported, the vowels stay.
    app->helpWindow()->consonantsButton->click();
    ASSERT_EQ(dialogs.messages.size(), 2u);
    EXPECT_TRUE(dialogs.messages[1].text.contains(QStringLiteral("gujc.bmp")));
    EXPECT_EQ(app->helpWindow()->windowTitle(), QStringLiteral("Help          Vowels"));
}

TEST_F(HelpCommandTest, DoneAndHelpAgain) {
    app->window().helpAction->trigger();
    HelpWindow* first = app->helpWindow();
    app->helpWindow()->generalButton->click();
    app->helpWindow()->doneButton->click();
    EXPECT_FALSE(app->helpWindow()->isVisible());
    app->window().helpAction->trigger();
    EXPECT_EQ(app->helpWindow(), first);  // one window, shown again
    EXPECT_TRUE(app->helpWindow()->isVisible());
    EXPECT_EQ(app->helpWindow()->windowTitle(), QStringLiteral("Help "));
    EXPECT_FALSE(app->helpWindow()->textPage->isVisibleTo(app->helpWindow()));
}

using AboutCommandTest = EditorTest;

TEST_F(AboutCommandTest, ShowsHidesAndShowsAgain) {
    ASSERT_TRUE(start());
    app->window().move(10, 100);
    std::vector<bool> visible;
    for (int i = 0; i < 3; ++i) {
        app->window().aboutAction->trigger();
        ASSERT_NE(app->aboutBox(), nullptr);
        visible.push_back(app->aboutBox()->isVisible());
    }
    EXPECT_EQ(visible, (std::vector<bool>{true, false, true}));
    EXPECT_EQ(app->aboutBox()->versionLabel->text(), QStringLiteral("1.2"));
    EXPECT_EQ(app->aboutBox()->dateLabel->text(), QStringLiteral("Jan 18,2001"));
    EXPECT_EQ(app->aboutBox()->pos().y(), app->window().pos().y() + app->window().px(1440));
    EXPECT_EQ(app->aboutBox()->pos().x(), app->window().px(2880));
    EXPECT_TRUE(dialogs.messages.empty());
}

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
    app->window().parametersAction->trigger();
    EXPECT_TRUE(app->pageSetup().isVisible());
    EXPECT_FALSE(app->pageSetup().isModal());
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
    EXPECT_TRUE(app->window().inputEdit->isVisible());
}

TEST_F(ParamCommandTest, AZeroWidthOrHeightBecomesSevenOrNineWhenOpened) {
    app->window().parametersAction->trigger();
    app->pageSetup().fields[0]->setText(QStringLiteral("0"));
    app->pageSetup().fields[1]->setText(QStringLiteral("x"));
    app->pageSetup().fields[2]->setText(QStringLiteral("0"));
    done();
    EXPECT_EQ(app->formatter().state().pageParams.width, 0.0f);
    app->window().parametersAction->trigger();
    EXPECT_EQ(fields(), (QStringList{"7", "9", "0", "0.75", "0.25", "0.5", "0.5"}));
    EXPECT_EQ(app->formatter().state().pageParams.width, 7.0f);
    EXPECT_EQ(app->formatter().state().pageParams.height, 9.0f);
}

TEST_F(ParamCommandTest, ClosingThroughTheFrameKeepsTheFieldsForTheNextRun) {
    app->window().parametersAction->trigger();
    app->pageSetup().fields[0]->setText(QStringLiteral("3"));
    app->pageSetup().close();
    EXPECT_FALSE(app->pageSetup().isVisible());
    EXPECT_EQ(app->pageSetup().fields[0]->text(), QStringLiteral("3"));
    EXPECT_EQ(app->formatter().state().pageParams.width, 7.0f);  // not stored
    QTest::keyClicks(app->window().inputEdit, QStringLiteral("ka"));
    app->window().refreshBarAction->trigger();
    EXPECT_EQ(app->formatter().state().pageParams.width, 3.0f);  // but read by the run
    EXPECT_EQ(app->window().outputPageWidth(), app->window().px(3 * 1440));
}

TEST_F(ParamCommandTest, TheControlsKeepTheSettingsThatTheNextRunUses) {
    app->window().sizeSelector->setCurrentIndex(5);
    app->window().justifyCheck->setChecked(true);
    app->pageSetup().fields[6]->setText(QStringLiteral("1.25"));
    EXPECT_EQ(app->settings().fontSize, 20);
    EXPECT_TRUE(app->settings().rightJustify);
    EXPECT_EQ(app->settings().page.indent, 1.25f);
    EXPECT_EQ(app->settings().page.width, 7.0f);
    QTest::keyClicks(app->window().inputEdit, QStringLiteral("ka"));
    app->window().refreshBarAction->trigger();
    EXPECT_EQ(app->formatter().state().fontSize, 20);
    EXPECT_TRUE(app->formatter().state().rightJustify);
    EXPECT_EQ(app->formatter().state().pageParams.indent, 1.25f);
}

TEST_F(ParamCommandTest, OpeningAgainShowsTheStoredValuesNotTheTypedOnes) {
    app->window().parametersAction->trigger();
    app->pageSetup().fields[3]->setText(QStringLiteral("2"));
    app->pageSetup().close();
    app->window().parametersAction->trigger();
    EXPECT_EQ(app->pageSetup().fields[3]->text(), QStringLiteral("0.75"));
}

}  // namespace
}  // namespace tavilkora::testing
