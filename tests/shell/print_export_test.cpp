#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "dialogs/frm_param.h"
#include "format/qt/qt_printer.h"
#include "shell/frm_main.h"
#include "tests/shell/shell_test_support.h"

namespace tavilkora::testing {
namespace {

class PrintExportTest : public EditorTest {
  protected:
    void SetUp() override {
        EditorTest::SetUp();
        ASSERT_TRUE(start());
    }
    void type(const QString& text) { QTest::keyClicks(app->window->txtIn, text); }
};

TEST_F(PrintExportTest, WriteHtmWritesThePageAndSaysWhere) {
    type(QStringLiteral("ka ki"));
    const QString path = workPath(QStringLiteral("page.htm"));
    dialogs.files.push_back(path);
    app->window->Command1->click();
    ASSERT_EQ(dialogs.fileRequests.size(), 1u);
    EXPECT_EQ(dialogs.fileRequests[0].kind, FileDialogRequest::Save);
    EXPECT_EQ(dialogs.fileRequests[0].startDir, folder.root());
    EXPECT_EQ(dialogs.fileRequests[0].fileName, QString());  // unnamed: nothing proposed yet
    EXPECT_EQ(readFile(path), QByteArray("<HTML>\r\n<HEAD><TITLE></TITLE>\r\n</HEAD>\r\n<BODY>\r\n"
                                         "<FONT  FACE=Gopika SIZE=4 >\r\n K iK\r\n</body>\r\n"
                                         "</html>\r\n"));
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].title, QStringLiteral("HTM File"));
    EXPECT_EQ(dialogs.messages[0].text, QStringLiteral("Look at the file \r\n") + path);
    // The input pane stays as it was.
    EXPECT_TRUE(app->window->txtIn->isVisible());
}

TEST_F(PrintExportTest, WriteHtmProposesTheDocumentNameCutAtItsFirstDot) {
    const QString doc = workPath(QStringLiteral("my.doc.txt"));
    writeFile(doc, "7,9,0.75,0.25,1,0.5,0.5,16,0,\r\nka\r\n");
    dialogs.files.push_back(doc);
    app->window->mniopen->trigger();
    dialogs.files.push_back(std::nullopt);  // cancelled: nothing written, nothing said
    app->window->Command1->click();
    ASSERT_EQ(dialogs.fileRequests.size(), 2u);
    EXPECT_EQ(dialogs.fileRequests[1].fileName, workPath(QStringLiteral("my.htm")));
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(PrintExportTest, WriteHtmIntoAMissingFolderSaysSo) {
    type(QStringLiteral("ka"));
    dialogs.files.push_back(workPath(QStringLiteral("gone/page.htm")));
    app->window->Command1->click();
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_NE(dialogs.messages[0].title, QStringLiteral("HTM File"));
    EXPECT_FALSE(app->window->txtWait->isVisible());
}

TEST_F(PrintExportTest, PrintRunsToThePrinter) {
    const QString pdf = workPath(QStringLiteral("out.pdf"));
    app->makePrinter = [pdf](QString&) { return makePdfPrinter(pdf, 7, 9); };
    type(QStringLiteral("ka ki"));
    app->window->print->trigger();
    EXPECT_TRUE(dialogs.messages.empty()) << dialogs.messageTexts().join('\n').toStdString();
    EXPECT_TRUE(readFile(pdf).startsWith("%PDF"));
    // Printing leaves the panes as they were.
    EXPECT_TRUE(app->window->txtIn->isVisible());
}

TEST_F(PrintExportTest, PrintWithoutAPrinterSaysSo) {
    app->makePrinter = [](QString& error) {
        error = "No default printer is installed";
        return std::unique_ptr<QPrinter>();
    };
    app->window->print->trigger();
    EXPECT_EQ(dialogs.messageTexts(), QStringList{"No default printer is installed"});
}

TEST_F(PrintExportTest, ParametersDialogStoresItsFieldsOnDone) {
    app->window->mnuParam->trigger();
    EXPECT_TRUE(app->param->isVisible());
    app->param->Text1[0]->setText(QStringLiteral("6.5in"));
    app->param->Text1[2]->setText(QStringLiteral("abc"));
    app->param->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
    EXPECT_FALSE(app->param->isVisible());
    EXPECT_EQ(app->fs.pageParams.width, 6.5f);
    EXPECT_EQ(app->fs.pageParams.top, 0.0f);
    app->param->Text1[0]->setText(QStringLiteral("0"));
    app->param->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
    app->window->mnuParam->trigger();
    EXPECT_EQ(app->param->Text1[0]->text(), QStringLiteral("7"));
    EXPECT_EQ(app->param->Text1[2]->text(), QStringLiteral("0"));
}

TEST_F(PrintExportTest, AWidthTypedIntoTheOpenDialogLaysOutTheNextRefresh) {
    app->window->mnuParam->trigger();
    app->param->Text1[0]->setText(QStringLiteral("3"));
    type(QStringLiteral("ka"));
    app->window->mnurefresh->trigger();
    EXPECT_EQ(app->fs.pageParams.width, 3.0f);
    EXPECT_EQ(app->window->txtOut->width(), app->window->px(3 * 1440));
}

}  // namespace
}  // namespace tavilkora::testing
