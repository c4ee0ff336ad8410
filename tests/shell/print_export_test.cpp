// "Write HTM" and "&Print" as the main window runs them, with the boxes answered by a fake and
// the printer replaced by a PDF file where a test needs to see the pages.
#include <sys/resource.h>
#include <unistd.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPrinterInfo>
#include <QPushButton>
#include <QTest>
#include <csignal>

#include "dialogs/page_setup_dialog.h"
#include "format/qt/qt_printer.h"
#include "shell/main_window.h"
#include "shell/print_job.h"
#include "tests/shell/printed_pages.h"
#include "tests/shell/shell_test_support.h"
#include "tests/shell/window_parts.h"

namespace tavilkora::testing {
namespace {

// The opening of a page exported in the Gujarati script, whose font is Gopika. Expected pages are
// built as this text plus the converted words, so it holds only for tests that leave the script
// alone; the English test spells out its own opening, with another FACE.
const QByteArray kHeader =
    "<HTML>\r\n<HEAD><TITLE></TITLE>\r\n<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; "
    "charset=windows-1252\">\r\n</HEAD>\r\n<BODY>\r\n<FONT  FACE=Gopika SIZE=4 >\r\n";

// Starts the whole program for each test with the Gujarati script selected. Answers to dialogs are
// queued before the command that asks for them, and what the program showed is read from dialogs
// afterwards.
class PrintExportTest : public EditorTest {
  protected:
    void SetUp() override {
        EditorTest::SetUp();
        // A script whose words pass unchanged, so printed words can be read back.
        writeFile(folder.path(QStringLiteral("english.fi")), fixtureTableFor("Tavtest   :English"));
        // The script file has to be on disk before the start, since the selector is expected to
        // list it right after.
        ASSERT_TRUE(start());
        // The tests choose scripts by position, 0 for English and 1 for Gujarati. Were the order
        // different, they would quietly run with the wrong script, so it is checked here.
        ASSERT_EQ(part<QComboBox>(app->window(), "scriptSelector")->itemText(0),
                  QStringLiteral("Tavtest   :English"));
        // Gujarati, as at startup.
        part<QComboBox>(app->window(), "scriptSelector")->setCurrentIndex(1);
    }
    void type(const QString& text) { QTest::keyClicks(app->window().inputPane(), text); }
    // Sets the text in one go, line ends and tags included, instead of key by key. The modified
    // flag is cleared last, so the document counts as unmodified whatever setting the text did to
    // it.
    void setText(const QString& text) {
        app->setInputText(text);
        app->documents().setModified(false);
    }
    void chooseEnglish() { part<QComboBox>(app->window(), "scriptSelector")->setCurrentIndex(0); }
    // Queues the answer first because the click runs the command to its end, dialogs included. No
    // value means that the user cancels the file dialog.
    void writeHtm(const std::optional<QString>& answer) {
        dialogs.files.push_back(answer);
        part<QPushButton>(app->window(), "writeHtmlButton")->click();
    }
    // What the window shows the user, to see that a failed command changed nothing.
    QStringList windowState() const {
        const MainWindow& w = app->window();
        // The order matters: the two-page print test picks entries 0, 1 and 3 by index. The output
        // pane's width is included because a run can resize that pane.
        return {w.inputPane()->isVisible() ? "in" : "-",
                w.outputPane()->isVisible() ? "out" : "-",
                part<QLineEdit>(w, "waitIndicator")->isVisible() ? "wait" : "-",
                w.outputPane()->toPlainText(),
                part<QLineEdit>(w, "wordCountBox")->text(),
                QString::number(w.outputPane()->width()),
                app->inputText(),
                app->documents().state().textModified ? "modified" : "-"};
    }
};

// ---------------------------------------------------------------- Write HTM

TEST_F(PrintExportTest, WriteHtmWritesThePageAndSaysWhere) {
    type(QStringLiteral("ka ki"));
    const QString path = workPath(QStringLiteral("page.htm"));
    writeHtm(path);
    ASSERT_EQ(dialogs.fileRequests.size(), 1u);
    const FileDialogRequest& r = dialogs.fileRequests[0];
    EXPECT_EQ(r.kind, FileDialogRequest::Save);
    EXPECT_EQ(r.startDir, folder.root());
    EXPECT_EQ(r.filter, QStringLiteral("*.htm (*.htm)"));
    EXPECT_EQ(r.fileName, QString());  // unnamed and never exported: nothing proposed
    // "ka ki" comes out as " K iK": the page text starts with a space, and the i of "ki" is placed
    // before its consonant.
    EXPECT_EQ(readFile(path), kHeader + " K iK\r\n</body>\r\n</html>\r\n");
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].title, QStringLiteral("HTM File"));
    EXPECT_EQ(dialogs.messages[0].text, QStringLiteral("Look at the file \r\n") + path);
    EXPECT_TRUE(app->window().inputPane()->isVisible());
    EXPECT_FALSE(part<QLineEdit>(app->window(), "waitIndicator")->isVisible());
}

// One row: the document's full path and the full path the file dialog must offer for it. None of
// these files has to exist.
struct ProposalCase {
    const char* name;
    const char* currentFile;
    const char* proposed;
};

class HtmProposal : public PrintExportTest, public ::testing::WithParamInterface<ProposalCase> {};

// The dialog is cancelled, so nothing is written under the paths in the table, yet the request
// with the proposed name is still recorded. The current file is set directly in the state, without
// opening anything.
TEST_P(HtmProposal, IsTheDocumentsNameBesideItWithItsLastExtensionReplaced) {
    app->documents().state().currentFile = QLatin1String(GetParam().currentFile);
    writeHtm(std::nullopt);
    ASSERT_EQ(dialogs.fileRequests.size(), 1u);
    EXPECT_EQ(dialogs.fileRequests[0].fileName, QLatin1String(GetParam().proposed));
}

// Only a dot inside the file name, and not at its start, begins an extension. In
// "/work/my.docs/letter" the last dot belongs to the folder, so ".htm" is appended; cutting there
// would give "/work/my.htm". ".notes" keeps its whole name for the same reason. "page.htm" would
// otherwise propose the document itself and invite overwriting it, hence "page-page.htm".
INSTANTIATE_TEST_SUITE_P(
    Names, HtmProposal,
    ::testing::Values(ProposalCase{"Plain", "/work/story.txt", "/work/story.htm"},
                      ProposalCase{"TwoDots", "/work/my.doc.txt", "/work/my.doc.htm"},
                      ProposalCase{"DotInAFolder", "/work/v1.2/story.txt", "/work/v1.2/story.htm"},
                      ProposalCase{"DotFolderNoExtension", "/work/my.docs/letter",
                                   "/work/my.docs/letter.htm"},
                      ProposalCase{"NoDot", "/work/story", "/work/story.htm"},
                      ProposalCase{"HiddenName", "/work/.notes", "/work/.notes.htm"},
                      ProposalCase{"AnHtmDocument", "/work/page.htm", "/work/page-page.htm"}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(PrintExportTest, AnUnnamedDocumentIsOfferedTheLastExportsName) {
    type(QStringLiteral("ka"));
    const QString first = workPath(QStringLiteral("first.htm"));
    writeHtm(first);
    // The second dialog is cancelled, as only its proposal is of interest. The document still has
    // no name of its own, so the offer can come only from the export before.
    writeHtm(std::nullopt);
    ASSERT_EQ(dialogs.fileRequests.size(), 2u);
    EXPECT_EQ(dialogs.fileRequests[1].fileName, first);
}

TEST_F(PrintExportTest, CancellingWritesNothingAndSaysNothing) {
    type(QStringLiteral("ka"));
    const QStringList before = windowState();
    writeHtm(std::nullopt);
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_EQ(windowState(), before);
    EXPECT_TRUE(QDir(work.path()).entryList(QDir::Files).isEmpty());
}

// The widgets are changed without any separate step to apply them. The formatter's state after the
// export shows that the run read them, and the page shows which of them have an effect there.
TEST_F(PrintExportTest, TheSettingsAreTakenAtTheCommand) {
    chooseEnglish();
    part<QCheckBox>(app->window(), "justifyCheck")->setChecked(true);
    // The first entry is size 10, as the formatter's state shows below. The page still says
    // SIZE=4, just as in kHeader.
    part<QComboBox>(app->window(), "sizeSelector")->setCurrentIndex(0);
    app->pageSetup().fields[3]->setText(QStringLiteral("3"));  // margins do not touch the page
    setText(QStringLiteral("ka  ki\r\n  kha<p>x"));
    const QString path = workPath(QStringLiteral("english.htm"));
    writeHtm(path);
    EXPECT_EQ(app->formatter().state().fontName, "Tavtest");
    EXPECT_EQ(app->formatter().state().fontSize, 10);
    EXPECT_TRUE(app->formatter().state().rightJustify);
    EXPECT_EQ(app->formatter().state().pageParams.left, 3.0f);
    // Each of the two spaces between "ka" and "ki" becomes &nbsp;, as do the two that open the
    // second line. The line end becomes a line break plus <br>. The <p> tag starts a new line of
    // its own, with the numbered paragraph comment put before it.
    EXPECT_EQ(readFile(path).toStdString(),
              "<HTML>\r\n<HEAD><TITLE></TITLE>\r\n<META HTTP-EQUIV=\"Content-Type\" "
              "CONTENT=\"text/html; charset=windows-1252\">\r\n</HEAD>\r\n<BODY>\r\n"
              "<FONT  FACE=Tavtest SIZE=4 >\r\n"
              " ka&nbsp;&nbsp;ki\r\n"
              "<br>&nbsp;&nbsp;kha<!--   para  1  -->\r\n<p> x\r\n</body>\r\n</html>\r\n");
}

TEST_F(PrintExportTest, APathWithLettersBeyondAsciiIsShownAsChosen) {
    type(QStringLiteral("ka"));
    // The first special letter exists in Latin-1 and the second, a Gujarati one, does not, so a
    // detour through an 8-bit character set would lose it in the file name or in the message.
    const QString path = workPath(QStringLiteral("k\u00e4se \u0a95.htm"));
    writeHtm(path);
    EXPECT_TRUE(QFile::exists(path));
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].text, QStringLiteral("Look at the file \r\n") + path);
}

// One way for the export to fail. The reason is the system's own error text and is looked for
// inside the message, not compared with all of it.
struct HtmFailureCase {
    const char* name;
    const char* path;  // relative to the scratch folder unless absolute
    const char* reason;
};

class HtmFailure : public PrintExportTest, public ::testing::WithParamInterface<HtmFailureCase> {};

// The command used to end silently here, so the user believed the page was written.
TEST_P(HtmFailure, IsReportedWithThePathAndTheReason) {
    const HtmFailureCase& c = GetParam();
    const QString path =
        c.path[0] == '/' ? QString::fromLatin1(c.path) : workPath(QLatin1String(c.path));
    // Made for every row, though only the AFolder row exports onto it. The folder "gone" of the
    // MissingFolder row must never be created.
    QDir(work.path()).mkdir(QStringLiteral("folder.htm"));
    // Linux offers this device, which refuses every write as a full disk would. Systems without it
    // skip the row.
    if (path == QLatin1String("/dev/full") && !isCharDevice("/dev/full"))
        GTEST_SKIP() << "no /dev/full here";
    type(QStringLiteral("ka ki"));
    writeHtm(path);
    // Exactly one message: the failure must not be followed by the "Look at the file" box.
    ASSERT_EQ(dialogs.messages.size(), 1u) << dialogs.messageTexts().join('\n').toStdString();
    const QString text = dialogs.messages[0].text;
    EXPECT_EQ(dialogs.messages[0].title, QStringLiteral("Tavilkora"));
    EXPECT_TRUE(text.contains(path)) << text.toStdString();
    EXPECT_TRUE(text.contains(QLatin1String(c.reason))) << text.toStdString();
    EXPECT_FALSE(part<QLineEdit>(app->window(), "waitIndicator")->isVisible());
    EXPECT_TRUE(app->window().inputPane()->isVisible());
    if (path == QLatin1String("/dev/full")) {
        // An export that puts a new file in place of the old one could, with enough rights,
        // replace the device itself by a plain file. The device has to be still there afterwards.
        EXPECT_TRUE(isCharDevice("/dev/full"));
    }
    // The next export works: nothing was left open or half done.
    dialogs.messages.clear();
    writeHtm(workPath(QStringLiteral("after.htm")));
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].title, QStringLiteral("HTM File"));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HtmFailure,
    ::testing::Values(HtmFailureCase{"MissingFolder", "gone/page.htm", "No such file or directory"},
                      HtmFailureCase{"AFolder", "folder.htm", "Is a directory"},
                      HtmFailureCase{"DiskFull", "/dev/full", "No space left on device"}),
    [](const auto& row) { return std::string(row.param.name); });

// A disk that fills up halfway: the system refuses writes beyond the process's file size limit
// as it refuses those beyond the free space. The page used to be opened in place, so the old
// page was lost with the new one.
TEST_F(PrintExportTest, AFailedWriteLeavesTheOldPageAsItWas) {
    const QString path = workPath(QStringLiteral("page.htm"));
    writeFile(path, "the old page");
    type(QStringLiteral("ka ki"));
    // By default this signal ends the process when a write passes the limit. Ignored, it lets the
    // write fail with "File too large" instead, which the export can report.
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    // 64 bytes is less than the page's opening lines alone, so the export cannot finish. Only the
    // soft limit is lowered; the hard one stays as it was, so the process may raise the soft one
    // again afterwards.
    const rlimit small{64, saved.rlim_max};
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    // The target exists, so the user is asked about replacing it; this is the yes.
    dialogs.replace.push_back(true);
    // The limit and the signal handling are put back straight after the export and before the
    // checks: a failed ASSERT returns at once and would leave both changed for later tests in this
    // process.
    writeHtm(path);
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previous);
    ASSERT_EQ(dialogs.messages.size(), 1u) << dialogs.messageTexts().join('\n').toStdString();
    EXPECT_EQ(dialogs.messages[0].text,
              QStringLiteral("Cannot write %1: File too large").arg(path));
    EXPECT_EQ(readFile(path), QByteArray("the old page"));
    // Hidden files are listed too, so that a partly written temporary file left in the folder is
    // noticed.
    EXPECT_EQ(QDir(work.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("page.htm")});
}

TEST_F(PrintExportTest, AReadOnlyFolderLeavesTheOldPageAsItWas) {
    const QString path = workPath(QStringLiteral("page.htm"));
    writeFile(path, "the old page");
    type(QStringLiteral("ka ki"));
    // Without write permission on the folder no file can be created or renamed in it, although
    // page.htm itself stays writable.
    QFile::setPermissions(work.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    // Permission bits do not hold back a user such as root. The export is then left out and the
    // test skipped further down, after the folder's permissions are restored.
    const bool writable = ::access(QFile::encodeName(work.path()).constData(), W_OK) == 0;
    if (!writable) {
        dialogs.replace.push_back(true);
        writeHtm(path);
    }
    QFile::setPermissions(work.path(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    if (writable) GTEST_SKIP() << "this user writes any folder";
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].text,
              QStringLiteral("Cannot write %1: Permission denied").arg(path));
    EXPECT_EQ(readFile(path), QByteArray("the old page"));
}

TEST_F(PrintExportTest, AnIncompleteTagStopsTheExportWithoutTheClosingLines) {
    setText(QStringLiteral("ka\r\nki <b"));
    const QString path = workPath(QStringLiteral("cut.htm"));
    writeHtm(path);
    EXPECT_EQ(dialogs.messageTexts(), QStringList{"Incomplete Tag 2"});
    // Unlike after a failed write, the page stays on disk with what came before the tag. The text
    // ends in the space after "ki", with no closing body and html lines.
    EXPECT_EQ(readFile(path), kHeader + " K\r\n iK ");
    EXPECT_FALSE(part<QLineEdit>(app->window(), "waitIndicator")->isVisible());
    EXPECT_TRUE(app->window().inputPane()->isVisible());
}

// ---------------------------------------------------------------- Print

TEST_F(PrintExportTest, PrintLaysTwoPagesOutAtTheirPlaces) {
    if (!havePdftotext()) GTEST_SKIP() << "no pdftotext";
    const QString pdf = workPath(QStringLiteral("out.pdf"));
    // Must be set before the print action runs, since the command gets its printer from this
    // function. The page is 8.5 by 11 inches.
    app->output().makePrinter = [pdf](QString&) { return makePdfPrinter(pdf, 8.5, 11); };
    chooseEnglish();
    setText(numberedLines(45));
    const QStringList before = windowState();
    part<QAction>(app->window(), "printAction")->trigger();
    EXPECT_TRUE(dialogs.messages.empty()) << dialogs.messageTexts().join('\n').toStdString();
    // A printer run touches neither the panes nor the output text.
    QStringList after = windowState();
    // Only the panes' visibility and the output text are compared. The word count does change with
    // the run and is checked separately below.
    EXPECT_EQ(after[0], before[0]);
    EXPECT_EQ(after[1], before[1]);
    EXPECT_EQ(after[3], before[3]);
    EXPECT_EQ(part<QLineEdit>(app->window(), "wordCountBox")->text(), QStringLiteral(" 45"));
    const auto words = pdfWords(pdf);
    EXPECT_EQ(words.size(), 45u);
    // The result is the number of pages. The last argument is 0.5 here against 8.0 in the CUPS
    // test, where the words come out lower on the page.
    EXPECT_EQ(expectPrintedLines(*app, words, 45, 0.3 * 16, 0.5), 2);
}

TEST_F(PrintExportTest, WithoutAPrinterTheUserIsToldAndNothingChanges) {
    // An empty QPrinterInfo stands for having no default printer, so the real error text is tested
    // even on a machine that has one.
    app->output().makePrinter = [](QString& error) {
        return printerFor(QPrinterInfo(), QStringLiteral("unnamed"), error);
    };
    type(QStringLiteral("ka"));
    const QStringList before = windowState();
    part<QAction>(app->window(), "printAction")->trigger();
    EXPECT_EQ(dialogs.messageTexts(),
              QStringList{"Cannot print: no printer is installed, or none is set as the default "
                          "printer."});
    EXPECT_EQ(windowState(), before);
    EXPECT_EQ(app->formatter().state().fontName, "");  // no run was started
}

TEST_F(PrintExportTest, APrinterThatCannotStartTheJobIsReportedAndNothingChanges) {
    // The folder "gone" does not exist, so the PDF cannot be opened and the job fails as it
    // starts.
    const QString pdf = workPath(QStringLiteral("gone/out.pdf"));
    app->output().makePrinter = [pdf](QString&) { return makePdfPrinter(pdf, 7, 9); };
    app->pageSetup().fields[0]->setText(QStringLiteral("5"));  // the run would size the output pane
    type(QStringLiteral("ka ki"));
    const QStringList before = windowState();
    part<QAction>(app->window(), "printAction")->trigger();
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_TRUE(dialogs.messages[0].text.startsWith(QStringLiteral("Cannot print on ") + pdf))
        << dialogs.messages[0].text.toStdString();
    EXPECT_TRUE(dialogs.messages[0].text.contains(QStringLiteral("No such file or directory")));
    // The snapshot includes the output pane's width, so a run that applied the page width set
    // above before finding the printer unusable would show up here.
    EXPECT_EQ(windowState(), before);
    EXPECT_FALSE(QFile::exists(pdf));
}

TEST_F(PrintExportTest, ARunStoppedAtAnIncompleteTagDiscardsItsJob) {
    const QString pdf = workPath(QStringLiteral("out.pdf"));
    app->output().makePrinter = [pdf](QString&) { return makePdfPrinter(pdf, 7, 9); };
    setText(QStringLiteral("ka ki\r\nku <b kha"));
    part<QAction>(app->window(), "printAction")->trigger();
    EXPECT_EQ(dialogs.messageTexts(), QStringList{"Incomplete Tag 2"});
    EXPECT_FALSE(QFile::exists(pdf));  // nothing reached the printer
    // The tag is shown selected in the input pane.
    EXPECT_TRUE(app->window().inputPane()->isVisible());
    EXPECT_TRUE(
        app->window().inputPane()->textCursor().selectedText().contains(QStringLiteral("<b")));
    EXPECT_FALSE(part<QLineEdit>(app->window(), "waitIndicator")->isVisible());
}

// Records a short run without a device and then replays it on a Log, which notes each call as a
// line of text. The two must agree in calls, arguments and order.
TEST(PrintJobRecorder, RepeatsTheRunsCallsOnTheRealDevice) {
    struct Log : PrinterDevice {
        QStringList calls;
        bool beginDocument() override {
            calls << "begin";
            return true;
        }
        void setFont(std::string_view n, int s) override {
            calls
                << QStringLiteral("font %1 %2").arg(QString::fromStdString(std::string(n))).arg(s);
        }
        void setFontName(std::string_view n) override {
            calls << QStringLiteral("name ") + QString::fromStdString(std::string(n));
        }
        void setPosition(double x, double y) override {
            calls << QStringLiteral("at %1,%2").arg(x).arg(y);
        }
        void print(std::string_view t) override {
            calls << QStringLiteral("print ") + QString::fromStdString(std::string(t));
        }
        void newPage() override { calls << "page"; }
        bool endDocument() override {
            calls << "end";
            return true;
        }
        void abortDocument() override { calls << "abort"; }
        std::string errorText() const override { return {}; }
    };
    PrintJobRecorder job;
    ASSERT_TRUE(job.beginDocument());
    job.setFont("Gopika", 16);
    job.setPosition(0, 1440);
    // The leading spaces are part of the text and must survive: with the Log's own "print " in
    // front, the expected line has three spaces before the K.
    job.print("  K");
    job.newPage();
    job.setFontName("Gopika");
    job.print("iK");
    // A recording counts as complete only once endDocument has been called. This is what tells a
    // finished run from one that stopped halfway.
    EXPECT_FALSE(job.complete());
    ASSERT_TRUE(job.endDocument());
    EXPECT_TRUE(job.complete());
    // One newPage makes two pages: the first begins with the document and has no call of its own.
    EXPECT_EQ(job.pageCount(), 2);
    Log device;
    std::string error;
    ASSERT_TRUE(job.replay(device, error));
    // The replay makes the begin and end calls on the device itself, so the caller must not. No
    // "abort" appears because every call succeeded.
    EXPECT_EQ(device.calls, (QStringList{"begin", "font Gopika 16", "at 0,1440", "print   K",
                                         "page", "name Gopika", "print iK", "end"}));
}

}  // namespace
}  // namespace tavilkora::testing
