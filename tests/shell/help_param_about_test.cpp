// The Help, About and Parameters commands as the main window runs them.
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "dialogs/frm_about.h"
#include "dialogs/frm_help.h"
#include "dialogs/frm_param.h"
#include "shell/frm_main.h"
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
        ASSERT_EQ(app->window->Combo1->count(), 2);
    }
};

TEST_F(HelpCommandTest, OpensBesideTheMainWindowWithoutAPage) {
    app->window->move(30, 40);
    app->window->mnuHelp2->trigger();
    ASSERT_NE(app->help, nullptr);
    EXPECT_TRUE(app->help->isVisible());
    EXPECT_EQ(app->help->windowTitle(), QStringLiteral("Help "));
    EXPECT_EQ(app->help->pos(),
              app->window->pos() + QPoint(app->window->px(2760), app->window->px(576)));
    EXPECT_FALSE(app->help->Text1->isVisibleTo(app->help));
    EXPECT_FALSE(app->help->Picture1->isVisibleTo(app->help));
    // Not modal: the main window goes on taking commands.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    QTest::keyClicks(app->window->txtIn, QStringLiteral("ka"));
    EXPECT_EQ(app->window->txtIn->toPlainText(), QStringLiteral("ka"));
}

TEST_F(HelpCommandTest, FollowsTheScriptSelectedAtTheCommand) {
    app->window->mnuHelp2->trigger();
    app->help->btnGen->click();
    EXPECT_EQ(app->help->pageText(), QStringLiteral("Gujarati notes\r\n"));
    // Changing the selector while the window is open changes the set at the next Help only.
    app->window->Combo1->setCurrentIndex(1);
    app->help->btnGen->click();
    EXPECT_EQ(app->help->pageText(), QStringLiteral("Gujarati notes\r\n"));
    app->window->mnuHelp2->trigger();
    EXPECT_EQ(app->help->helpFiles[0], QStringLiteral("hing.txt"));
    app->help->btnGen->click();
    EXPECT_EQ(app->help->pageText(), QStringLiteral("Hindi notes\r\n"));
}

TEST_F(HelpCommandTest, PagesAndPrintHelpThroughTheWindow) {
    app->window->mnuHelp2->trigger();
    app->help->btnVow->click();
    EXPECT_EQ(app->help->windowTitle(), QStringLiteral("Help          Vowels"));
    EXPECT_EQ(app->help->Picture1->size(), QSize(app->window->px(306), app->window->px(153)));
    app->help->btnPrint->click();
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].title, QStringLiteral("Print Help"));
    EXPECT_TRUE(dialogs.messages[0].text.endsWith(folder.root() + QStringLiteral("/gujhelp.htm")));
    // The fixture's consonant chart is no bitmap: reported, the vowels stay.
    app->help->btnCons->click();
    ASSERT_EQ(dialogs.messages.size(), 2u);
    EXPECT_TRUE(dialogs.messages[1].text.contains(QStringLiteral("gujc.bmp")));
    EXPECT_EQ(app->help->windowTitle(), QStringLiteral("Help          Vowels"));
}

TEST_F(HelpCommandTest, DoneAndHelpAgain) {
    app->window->mnuHelp2->trigger();
    frmHelp* first = app->help;
    app->help->btnGen->click();
    app->help->btnDone->click();
    EXPECT_FALSE(app->help->isVisible());
    app->window->mnuHelp2->trigger();
    EXPECT_EQ(app->help, first);  // one window, shown again
    EXPECT_TRUE(app->help->isVisible());
    EXPECT_EQ(app->help->windowTitle(), QStringLiteral("Help "));
    EXPECT_FALSE(app->help->Text1->isVisibleTo(app->help));
}

using AboutCommandTest = EditorTest;

TEST_F(AboutCommandTest, ShowsHidesAndShowsAgain) {
    ASSERT_TRUE(start());
    app->window->move(10, 100);
    std::vector<bool> visible;
    for (int i = 0; i < 3; ++i) {
        app->window->mnuAbout->trigger();
        ASSERT_NE(app->about, nullptr);
        visible.push_back(app->about->isVisible());
    }
    EXPECT_EQ(visible, (std::vector<bool>{true, false, true}));
    EXPECT_EQ(app->about->Label7[0]->text(), QStringLiteral("1.2"));
    EXPECT_EQ(app->about->Label7[1]->text(), QStringLiteral("Jan 18,2001"));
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
        for (const QLineEdit* f : app->param->Text1) out << f->text();
        return out;
    }
    void done() { QTest::mouseClick(app->param->Command1, Qt::LeftButton); }
};

TEST_F(ParamCommandTest, DoneStoresWhatTheFieldsSpell) {
    app->window->mnuParam->trigger();
    EXPECT_TRUE(app->param->isVisible());
    EXPECT_FALSE(app->param->isModal());
    app->param->Text1[0]->setText(QStringLiteral("6.5in"));
    app->param->Text1[2]->setText(QStringLiteral("abc"));
    app->param->Text1[6]->setText(QString());
    done();
    EXPECT_FALSE(app->param->isVisible());
    EXPECT_EQ(app->fs.pageParams.width, 6.5f);
    EXPECT_EQ(app->fs.pageParams.top, 0.0f);
    EXPECT_EQ(app->fs.pageParams.indent, 0.0f);
    EXPECT_EQ(app->fs.pageParams.height, 9.0f);
    // "Done" neither resizes the panes nor starts a run.
    EXPECT_EQ(app->window->txtOut->width(), app->window->px(7.2 * 1440));
    EXPECT_TRUE(app->window->txtIn->isVisible());
}

TEST_F(ParamCommandTest, AZeroWidthOrHeightBecomesSevenOrNineWhenOpened) {
    app->window->mnuParam->trigger();
    app->param->Text1[0]->setText(QStringLiteral("0"));
    app->param->Text1[1]->setText(QStringLiteral("x"));
    app->param->Text1[2]->setText(QStringLiteral("0"));
    done();
    EXPECT_EQ(app->fs.pageParams.width, 0.0f);
    app->window->mnuParam->trigger();
    EXPECT_EQ(fields(), (QStringList{"7", "9", "0", "0.75", "0.25", "0.5", "0.5"}));
    EXPECT_EQ(app->fs.pageParams.width, 7.0f);
    EXPECT_EQ(app->fs.pageParams.height, 9.0f);
}

TEST_F(ParamCommandTest, ClosingThroughTheFrameKeepsTheFieldsForTheNextRun) {
    app->window->mnuParam->trigger();
    app->param->Text1[0]->setText(QStringLiteral("3"));
    app->param->close();
    EXPECT_FALSE(app->param->isVisible());
    EXPECT_EQ(app->param->Text1[0]->text(), QStringLiteral("3"));
    EXPECT_EQ(app->fs.pageParams.width, 7.0f);  // not stored
    QTest::keyClicks(app->window->txtIn, QStringLiteral("ka"));
    app->window->mnurefresh->trigger();
    EXPECT_EQ(app->fs.pageParams.width, 3.0f);  // but read by the run
    EXPECT_EQ(app->window->txtOut->width(), app->window->px(3 * 1440));
}

TEST_F(ParamCommandTest, OpeningAgainShowsTheStoredValuesNotTheTypedOnes) {
    app->window->mnuParam->trigger();
    app->param->Text1[3]->setText(QStringLiteral("2"));
    app->param->close();
    app->window->mnuParam->trigger();
    EXPECT_EQ(app->param->Text1[3]->text(), QStringLiteral("0.75"));
}

}  // namespace
}  // namespace tavilkora::testing
