// "&Print" on the system's default printer. In CI that is a CUPS queue "PDF" that writes PDF
// files (cups-pdf, set up by .ci/run); the printed pages are read back with pdftotext. On any
// other machine these tests print nothing: they would reach a real printer.
#include <pwd.h>
#include <unistd.h>

#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QPrinterInfo>
#include <QTest>
#include <QThread>
#include <cstdlib>

#include "shell/main_window.h"
#include "tests/shell/printed_pages.h"
#include "tests/shell/shell_test_support.h"
#include "tests/shell/window_parts.h"

namespace tavilkora::testing {
namespace {

bool inCi() {
    return !qEnvironmentVariableIsEmpty("CI");
}

// Output of a shell command, stripped of its last line end.
QString run(const QString& command) {
    std::FILE* pipe = popen(command.toLocal8Bit().constData(), "r");
    if (pipe == nullptr) return {};
    QByteArray out;
    char buffer[1024];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        out.append(buffer, static_cast<qsizetype>(n));
    pclose(pipe);
    return QString::fromLocal8Bit(out).trimmed();
}

// Every job the queue has had, finished ones too.
int jobsOfPdfQueue() {
    const QString out = run(QStringLiteral("lpstat -W all -o PDF 2>/dev/null"));
    return out.isEmpty() ? 0 : static_cast<int>(out.split(QLatin1Char('\n')).size());
}

class PrintOnTheDefaultPrinter : public EditorTest {
  protected:
    void SetUp() override {
        EditorTest::SetUp();
        writeFile(folder.path(QStringLiteral("english.fi")), fixtureTableFor("Tavtest   :English"));
    }
    // True when the default printer is the PDF queue; otherwise the test is skipped (and fails
    // in CI, which must provide the queue).
    bool pdfQueueIsTheDefault() {
        if (QPrinterInfo::defaultPrinterName() == QLatin1String("PDF")) return true;
        if (inCi()) ADD_FAILURE() << "CI has no default printer \"PDF\": .ci/run sets one up";
        return false;
    }
};

TEST_F(PrintOnTheDefaultPrinter, TwoPagesComeOutWithEveryLineInItsPlace) {
    if (!pdfQueueIsTheDefault())
        GTEST_SKIP() << "the default printer is not the CUPS PDF queue: nothing is printed here";
    if (!havePdftotext()) GTEST_SKIP() << "no pdftotext";
    // cups-pdf writes into the job owner's home as the user database names it: the tests' HOME
    // is a scratch folder.
    const passwd* owner = ::getpwuid(::getuid());
    ASSERT_NE(owner, nullptr);
    const QDir out(QFile::decodeName(owner->pw_dir) + QStringLiteral("/PDF"));
    const QDateTime started = QDateTime::currentDateTime().addSecs(-1);

    ASSERT_TRUE(start());
    // English: the words print as typed.
    part<QComboBox>(app->window(), "scriptSelector")->setCurrentIndex(0);
    app->setInputText(numberedLines(45));
    part<QAction>(app->window(), "printAction")->trigger();
    EXPECT_TRUE(dialogs.messages.empty()) << dialogs.messageTexts().join('\n').toStdString();

    // The PDF exists before it is complete: wait for the queue to empty, then for the file.
    QString pdf;
    for (int tries = 0; tries < 300 && pdf.isEmpty(); ++tries) {
        QThread::msleep(100);
        if (!run(QStringLiteral("lpstat -o PDF 2>/dev/null")).isEmpty()) continue;
        const QFileInfoList files =
            out.entryInfoList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Time);
        if (!files.isEmpty() && files.first().lastModified() >= started)
            pdf = files.first().filePath();
    }
    ASSERT_FALSE(pdf.isEmpty()) << "no PDF from the queue in " << out.path().toStdString();
    const auto words = pdfWords(pdf);
    EXPECT_EQ(words.size(), 45u);
    // Through CUPS the words' tops come out a few points low (the font's ascent), alike on
    // every line.
    EXPECT_EQ(expectPrintedLines(*app, words, 45, 0.3 * 16, 8.0), 2);
}

TEST_F(PrintOnTheDefaultPrinter, ARunStoppedAtAnIncompleteTagSendsNoJob) {
    if (!pdfQueueIsTheDefault())
        GTEST_SKIP() << "the default printer is not the CUPS PDF queue: nothing is printed here";
    ASSERT_TRUE(start());
    const int before = jobsOfPdfQueue();
    app->setInputText(QStringLiteral("ka\r\nki <b"));
    part<QAction>(app->window(), "printAction")->trigger();
    EXPECT_EQ(dialogs.messageTexts(), QStringList{"Incomplete Tag 2"});
    EXPECT_EQ(jobsOfPdfQueue(), before);
}

// .ci/run runs this once more with the scheduler stopped and TAVILKORA_EXPECT_NO_PRINTER set.
TEST_F(PrintOnTheDefaultPrinter, WithoutAnyPrinterTheUserIsTold) {
    const bool expected = !qEnvironmentVariableIsEmpty("TAVILKORA_EXPECT_NO_PRINTER");
    if (!QPrinterInfo::availablePrinters().isEmpty()) {
        if (expected) FAIL() << "a printer is still installed";
        GTEST_SKIP() << "a printer is installed: the message is checked where there is none";
    }
    ASSERT_TRUE(start());
    QTest::keyClicks(app->window().inputPane(), QStringLiteral("ka"));
    const QString output = app->window().outputPane()->toPlainText();
    part<QAction>(app->window(), "printAction")->trigger();
    EXPECT_EQ(dialogs.messageTexts(),
              QStringList{"Cannot print: no printer is installed, or none is set as the default "
                          "printer."});
    EXPECT_TRUE(app->window().inputPane()->isVisible());
    EXPECT_EQ(app->window().outputPane()->toPlainText(), output);
    EXPECT_EQ(app->formatter().state().fontName, "");  // no run was started
}

}  // namespace
}  // namespace tavilkora::testing
