// The Help, About and Parameters commands as the main window runs them.
#include <QAction>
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
        ASSERT_EQ(app->window->scriptSelector->count(), 2);
    }
};

TEST_F(HelpCommandTest, OpensBesideTheMainWindowWithoutAPage) {
    app->window->move(30, 40);
    app->window->helpAction->trigger();
    ASSERT_NE(app->help, nullptr);
    EXPECT_TRUE(app->help->isVisible());
    EXPECT_EQ(app->help->windowTitle(), QStringLiteral("Help "));
    EXPECT_EQ(app->help->pos(),
              app->window->pos() + QPoint(app->window->px(2760), app->window->px(576)));
    EXPECT_FALSE(app->help->textPage->isVisibleTo(app->help));
    EXPECT_FALSE(app->help->chart->isVisibleTo(app->help));
    // Not modal: the main window goes on taking commands.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    QTest::keyClicks(app->window->inputEdit, QStringLiteral("ka"));
    EXPECT_EQ(app->window->inputEdit->toPlainText(), QStringLiteral("ka"));
}

TEST_F(HelpCommandTest, FollowsTheScriptSelectedAtTheCommand) {
    app->window->helpAction->trigger();
    app->help->generalButton->click();
    EXPECT_EQ(app->help->pageText(), QStringLiteral("Gujarati notes\r\n"));
    // Changing the selector while the window is open changes the set at the next Help only.
    app->window->scriptSelector->setCurrentIndex(1);
    app->help->generalButton->click();
    EXPECT_EQ(app->help->pageText(), QStringLiteral("Gujarati notes\r\n"));
    app->window->helpAction->trigger();
    EXPECT_EQ(app->help->helpFiles[0], QStringLiteral("hing.txt"));
    app->help->generalButton->click();
    EXPECT_EQ(app->help->pageText(), QStringLiteral("Hindi notes\r\n"));
}

TEST_F(HelpCommandTest, PagesAndPrintHelpThroughTheWindow) {
    app->window->helpAction->trigger();
    app->help->vowelsButton->click();
    EXPECT_EQ(app->help->windowTitle(), QStringLiteral("Help          Vowels"));
    EXPECT_EQ(app->help->chart->size(), QSize(app->window->px(306), app->window->px(153)));
    app->help->printHelpButton->click();
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].title, QStringLiteral("Print Help"));
    EXPECT_TRUE(dialogs.messages[0].text.endsWith(folder.root() + QStringLiteral("/gujhelp.htm")));
    // The fixture's consonant chart is no bitmap: reported, the vowels stay.
    app->help->consonantsButton->click();
    ASSERT_EQ(dialogs.messages.size(), 2u);
    EXPECT_TRUE(dialogs.messages[1].text.contains(QStringLiteral("gujc.bmp")));
    EXPECT_EQ(app->help->windowTitle(), QStringLiteral("Help          Vowels"));
}

TEST_F(HelpCommandTest, DoneAndHelpAgain) {
    app->window->helpAction->trigger();
    HelpWindow* first = app->help;
    app->help->generalButton->click();
    app->help->doneButton->click();
    EXPECT_FALSE(app->help->isVisible());
    app->window->helpAction->trigger();
    EXPECT_EQ(app->help, first);  // one window, shown again
    EXPECT_TRUE(app->help->isVisible());
    EXPECT_EQ(app->help->windowTitle(), QStringLiteral("Help "));
    EXPECT_FALSE(app->help->textPage->isVisibleTo(app->help));
}

using AboutCommandTest = EditorTest;

TEST_F(AboutCommandTest, ShowsHidesAndShowsAgain) {
    ASSERT_TRUE(start());
    app->window->move(10, 100);
    std::vector<bool> visible;
    for (int i = 0; i < 3; ++i) {
        app->window->aboutAction->trigger();
        ASSERT_NE(app->about, nullptr);
        visible.push_back(app->about->isVisible());
    }
    EXPECT_EQ(visible, (std::vector<bool>{true, false, true}));
    EXPECT_EQ(app->about->versionLabel->text(), QStringLiteral("1.2"));
    EXPECT_EQ(app->about->dateLabel->text(), QStringLiteral("Jan 18,2001"));
    EXPECT_EQ(app->about->pos().y(), app->window->pos().y() + app->window->px(1440));
    EXPECT_EQ(app->about->pos().x(), app->window->px(2880));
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
        for (const QLineEdit* f : app->param->fields) out << f->text();
        return out;
    }
    void done() { QTest::mouseClick(app->param->doneButton, Qt::LeftButton); }
};

TEST_F(ParamCommandTest, DoneStoresWhatTheFieldsSpell) {
    app->window->parametersAction->trigger();
    EXPECT_TRUE(app->param->isVisible());
    EXPECT_FALSE(app->param->isModal());
    app->param->fields[0]->setText(QStringLiteral("6.5in"));
    app->param->fields[2]->setText(QStringLiteral("abc"));
    app->param->fields[6]->setText(QString());
    done();
    EXPECT_FALSE(app->param->isVisible());
    EXPECT_EQ(app->fs.pageParams.width, 6.5f);
    EXPECT_EQ(app->fs.pageParams.top, 0.0f);
    EXPECT_EQ(app->fs.pageParams.indent, 0.0f);
    EXPECT_EQ(app->fs.pageParams.height, 9.0f);
    // "Done" neither resizes the panes nor starts a run.
    EXPECT_EQ(app->window->outputEdit->width(), app->window->px(7.2 * 1440));
    EXPECT_TRUE(app->window->inputEdit->isVisible());
}

TEST_F(ParamCommandTest, AZeroWidthOrHeightBecomesSevenOrNineWhenOpened) {
    app->window->parametersAction->trigger();
    app->param->fields[0]->setText(QStringLiteral("0"));
    app->param->fields[1]->setText(QStringLiteral("x"));
    app->param->fields[2]->setText(QStringLiteral("0"));
    done();
    EXPECT_EQ(app->fs.pageParams.width, 0.0f);
    app->window->parametersAction->trigger();
    EXPECT_EQ(fields(), (QStringList{"7", "9", "0", "0.75", "0.25", "0.5", "0.5"}));
    EXPECT_EQ(app->fs.pageParams.width, 7.0f);
    EXPECT_EQ(app->fs.pageParams.height, 9.0f);
}

TEST_F(ParamCommandTest, ClosingThroughTheFrameKeepsTheFieldsForTheNextRun) {
    app->window->parametersAction->trigger();
    app->param->fields[0]->setText(QStringLiteral("3"));
    app->param->close();
    EXPECT_FALSE(app->param->isVisible());
    EXPECT_EQ(app->param->fields[0]->text(), QStringLiteral("3"));
    EXPECT_EQ(app->fs.pageParams.width, 7.0f);  // not stored
    QTest::keyClicks(app->window->inputEdit, QStringLiteral("ka"));
    app->window->refreshBarAction->trigger();
    EXPECT_EQ(app->fs.pageParams.width, 3.0f);  // but read by the run
    EXPECT_EQ(app->window->outputEdit->width(), app->window->px(3 * 1440));
}

TEST_F(ParamCommandTest, OpeningAgainShowsTheStoredValuesNotTheTypedOnes) {
    app->window->parametersAction->trigger();
    app->param->fields[3]->setText(QStringLiteral("2"));
    app->param->close();
    app->window->parametersAction->trigger();
    EXPECT_EQ(app->param->fields[3]->text(), QStringLiteral("0.75"));
}

}  // namespace
}  // namespace tavilkora::testing
