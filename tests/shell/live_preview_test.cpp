// The live preview off the user's thread: keys reach the text at once while previews run on a
// large document, the output ends with the final text, no result of an older text is ever
// shown; a change of script, size or justification shows without the typing pause; and the
// presenter's own small pieces.
#include <QCheckBox>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextCursor>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <map>
#include <optional>
#include <thread>
#include <vector>

#include "format/format_run.h"
#include "format/qt/qt_measure.h"
#include "shell/main_window.h"
#include "shell/run_presenter.h"
#include "shell/screen_runner.h"
#include "tests/shell/shell_test_support.h"
#include "tests/shell/window_parts.h"

namespace tavilkora::testing {
namespace {

// The last line of a text whose lines end in "\n" or "\r\n".
QString lastLine(const QString& text) {
    QString line = text.mid(text.lastIndexOf(QLatin1Char('\n')) + 1);
    if (line.endsWith(QLatin1Char('\r'))) line.chop(1);
    return line;
}

class LivePreviewTest : public EditorTest {
  protected:
    void SetUp() override {
        EditorTest::SetUp();
        ASSERT_TRUE(start());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&app->window()));
        ASSERT_EQ(app->window().paneLayout(), PaneLayout::SideBySide);
        ASSERT_TRUE(part<QAction>(app->window(), "livePreviewAction")->isChecked());
    }
    MainWindow& w() { return app->window(); }
    QString output() const { return app->window().outputPane()->toPlainText(); }

    // The output line the editor's table, size and page give a paragraph of its own made of
    // `paragraph` (a line that starts with blanks), computed here by a run of that line alone.
    QString lastOutputLineOf(const QString& paragraph) {
        return lastLine(QString::fromLatin1(screenOf(paragraph).text.c_str()));
    }

    // The screen text a run of `text` with the editor's table, size and page makes here.
    ScreenText screenOf(const QString& text) {
        const ScriptInfo& script =
            app->scripts()[static_cast<std::size_t>(app->settings().scriptIndex)];
        RunSettings settings;
        settings.script = script;
        settings.tablePath = folder.path(QString::fromStdString(script.fileName)).toStdString();
        settings.fontSize = app->settings().fontSize;
        settings.rightJustify = app->settings().rightJustify;
        settings.page = app->settings().page;
        settings.inputText = text.toStdString();
        FormatterState state;
        ScriptTables tables;
        QtMeasureSurface measure;
        RunServices services{tables, measure};
        const RunResult result = formatDocument(state, OutputMode::Screen, settings, services);
        EXPECT_EQ(result.status, RunStatus::Complete) << result.error;
        return result.screen;
    }

    // Whether the pane's character at `position` is drawn in `family`.
    bool drawnIn(int position, const QString& family) {
        QTextCursor cursor(w().outputPane()->document());
        cursor.setPosition(position + 1);
        return cursor.charFormat().fontFamilies().toStringList().contains(family);
    }
};

// What the user sees while typing at the end of a 5 MB document: each key is in the text as
// soon as it is delivered, in order, even while previews run; each output the pane shows is that
// of the text at that moment; and the last one is that of the final text.
TEST_F(LivePreviewTest, KeysArriveAtOnceInOrderAndOnlyTheCurrentTextsOutputShows) {
    QString big;
    const QString line = QStringLiteral("ka ga kha ki ka ga kha ka ga kha ka ga\r\n");
    big.reserve(5'000'100);
    while (big.size() < 5'000'000) big += line;
    big += QStringLiteral("  ");  // the paragraph typed into starts with blanks
    app->setInputText(big);
    w().inputPane()->moveCursor(QTextCursor::End);
    w().inputPane()->setFocus();

    // Every time the pane changes: the paragraph being typed as it stood then, and what the
    // pane's last line was.
    struct Shown {
        QString typed;
        QString outputLine;
    };
    std::vector<Shown> shown;
    QObject::connect(w().outputPane(), &QPlainTextEdit::textChanged, w().outputPane(), [&] {
        shown.push_back({lastLine(app->inputText()), lastLine(output())});
    });
    int keysDuringRuns = 0;
    QObject::connect(w().inputPane(), &QPlainTextEdit::textChanged, w().inputPane(), [&] {
        if (app->formatter().busy()) ++keysDuringRuns;
    });

    const QString typed = QStringLiteral("ka ga kha ka");
    QString expected = QStringLiteral("  ");
    for (const QChar c : typed) {
        QTest::keyClick(w().inputPane(), c.toLatin1());
        expected += c;
        // In the text at once, after the ones before it.
        ASSERT_EQ(lastLine(app->inputText()), expected);
        QTest::qWait(20);  // a moment for previews to start, end and come back
    }
    EXPECT_GT(keysDuringRuns, 0) << "the keys should have come while previews were running";

    const QString finalLine = lastOutputLineOf(expected);
    QTRY_COMPARE_WITH_TIMEOUT(lastLine(output()), finalLine, 30000);
    ASSERT_FALSE(shown.empty());
    // Each output shown was made from the text of its moment, never an older one.
    for (const Shown& s : shown) {
        if (!s.typed.startsWith(QStringLiteral("  "))) continue;  // before the typing began
        EXPECT_EQ(s.outputLine, lastOutputLineOf(s.typed)) << s.typed.toStdString();
    }
}

// The pane changes only its lines that differ from the text before; what it then holds is what
// the whole new text would have given it, Latin text marked where it stands, before the change
// and after it.
TEST_F(LivePreviewTest, ThePaneChangedInPlaceHoldsWhatTheWholeTextWouldHold) {
    QString text;
    for (int i = 0; i < 50; ++i) text += QStringLiteral("ka ga ##open## kha\r\n");
    text += QStringLiteral("  ka");
    app->setInputText(text);
    app->refresh();
    w().inputPane()->moveCursor(QTextCursor::End);
    w().inputPane()->setFocus();
    for (const char* typed : {" ga", " ##wide## X", "\b\b\b\b\b\b\b\b\b\b"}) {
        SCOPED_TRACE(typed);
        for (const char* c = typed; *c != 0; ++c) {
            if (*c == '\b')
                QTest::keyClick(w().inputPane(), Qt::Key_Backspace);
            else
                QTest::keyClick(w().inputPane(), *c);
        }
        const ScreenText whole = screenOf(app->inputText());
        const QString expected = QString::fromLatin1(whole.text.c_str()).remove(QLatin1Char('\r'));
        QTRY_COMPARE_WITH_TIMEOUT(output(), expected, 5000);
        // Each Latin run of the whole text is marked, and the text before the first is not.
        ASSERT_FALSE(whole.latinRuns.empty());
        const QString withCrs = QString::fromLatin1(whole.text.c_str());
        for (const TextRange& r : whole.latinRuns) {
            const int position =
                static_cast<int>(r.start) - static_cast<int>(withCrs.left(r.start).count(u'\r'));
            EXPECT_TRUE(drawnIn(position, QString::fromStdString(whole.latinFont))) << r.start;
        }
        EXPECT_FALSE(drawnIn(0, QString::fromStdString(whole.latinFont)));
    }
    EXPECT_FALSE(output().contains(QStringLiteral("wide")));
}

// A change of the settings starts a preview at once: with the typing pause made very long, the
// output still follows each change.
TEST_F(LivePreviewTest, AChangeOfScriptSizeOrJustificationShowsWithoutThePause) {
    writeFile(folder.path(QStringLiteral("latin.fi")), fixtureTableFor("Tavtest   :English"));
    app.reset();
    ASSERT_TRUE(start());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w()));
    ASSERT_EQ(part<QComboBox>(w(), "scriptSelector")->count(), 2);
    QString words;
    for (int i = 0; i < 40; ++i) words += QStringLiteral("ka ga kha ");
    app->setInputText(words);
    QTRY_VERIFY_WITH_TIMEOUT(output().contains(QStringLiteral("K % X")), 3000);
    const auto slowPause = [this] { app->previewTimer().setInterval(60000); };

    // Script: the English table writes the words as they are.
    slowPause();
    const int gujarati = part<QComboBox>(w(), "scriptSelector")->currentIndex();
    part<QComboBox>(w(), "scriptSelector")->setCurrentIndex(1 - gujarati);
    QTRY_VERIFY_WITH_TIMEOUT(output().contains(QStringLiteral("ka ga kha")), 3000);
    EXPECT_EQ(app->formatter().outputPaneFont(), "Tavtest");
    slowPause();
    part<QComboBox>(w(), "scriptSelector")->setCurrentIndex(gujarati);
    QTRY_VERIFY_WITH_TIMEOUT(output().contains(QStringLiteral("K % X")), 3000);

    // Size: the pane's font follows.
    slowPause();
    const int before = w().outputPane()->font().pointSize();
    part<QComboBox>(w(), "sizeSelector")->setCurrentIndex(0);  // "10"
    QTRY_COMPARE_WITH_TIMEOUT(w().outputPane()->font().pointSize(), 10, 3000);
    EXPECT_NE(before, 10);

    // Justification: the filled lines reach the right limit with more blanks.
    slowPause();
    const QString ragged = output();
    part<QCheckBox>(w(), "justifyCheck")
        ->setChecked(!part<QCheckBox>(w(), "justifyCheck")->isChecked());
    QTRY_VERIFY_WITH_TIMEOUT(output() != ragged, 3000);
    EXPECT_EQ(output().remove(QLatin1Char(' ')), QString(ragged).remove(QLatin1Char(' ')));
}

// The screen runs' queue: a job that waits is replaced by a newer one (and handed back as
// stopped, unrun); a running one that gives way is stopped by it, one that does not (Refresh)
// runs to its end; the newest always runs.
struct QueueCase {
    const char* name;
    bool firstGivesWay;
    RunStatus first;
};

class ScreenRunnerQueue : public ::testing::TestWithParam<QueueCase> {};

TEST_P(ScreenRunnerQueue, ANewerJobReplacesTheWaitingOneAndStopsOnlyOneThatGivesWay) {
    AppFolder folder;
    RunSettings settings;
    settings.script = {"gujarati1.fi", "Gopika", "Gujarati", {}};
    settings.tablePath = folder.path(QStringLiteral("gujarati1.fi")).toStdString();
    settings.inputText = "ka\r\nga\r\nkha\r\n";

    ScreenRunner runner;
    std::map<std::uint64_t, RunResult> results;
    const auto keep = [&results](RunResult r, std::uint64_t generation) {
        results[generation] = std::move(r);
    };
    std::atomic<bool> started{false};
    std::atomic<bool> release{false};
    ScreenRunner::Job first;
    first.settings = settings;
    first.generation = 1;
    first.givesWay = GetParam().firstGivesWay;
    first.progress = [&](std::size_t, std::size_t) {
        started = true;
        while (!release) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return true;
    };
    runner.submit(std::move(first), keep);
    while (!started) std::this_thread::sleep_for(std::chrono::milliseconds(1));

    bool secondAsked = false;
    for (std::uint64_t generation : {2u, 3u}) {
        ScreenRunner::Job next;
        next.settings = settings;
        next.generation = generation;
        if (generation == 2)
            next.progress = [&secondAsked](std::size_t, std::size_t) { return secondAsked = true; };
        runner.submit(std::move(next), keep);
    }
    release = true;
    QTRY_COMPARE_WITH_TIMEOUT(results.size(), std::size_t{3}, 5000);
    EXPECT_FALSE(runner.busy());
    EXPECT_EQ(results[1].status, GetParam().first);
    EXPECT_EQ(results[2].status, RunStatus::Cancelled);
    EXPECT_FALSE(secondAsked);  // it never ran
    EXPECT_EQ(results[3].status, RunStatus::Complete);
    EXPECT_EQ(results[3].bytesRead, settings.inputText.size());
    EXPECT_FALSE(results[3].screen.text.empty());
}

INSTANTIATE_TEST_SUITE_P(Jobs, ScreenRunnerQueue,
                         ::testing::Values(QueueCase{"PreviewGivesWay", true, RunStatus::Cancelled},
                                           QueueCase{"RefreshRunsToItsEnd", false,
                                                     RunStatus::Complete}),
                         [](const auto& row) { return std::string(row.param.name); });

// The run thread converts with the table a run on the user's thread loaded for the same font,
// without loading its own: gone from the folder since, the table still converts.
TEST(ScreenRunnerTable, TakesTheTableTheUsersThreadLoaded) {
    AppFolder folder;
    RunSettings settings;
    settings.script = {"gujarati1.fi", "Gopika", "Gujarati", {}};
    settings.tablePath = folder.path(QStringLiteral("gujarati1.fi")).toStdString();
    settings.inputText = "ka ga\r\nkha\r\n";
    SharedTable table;
    QtMeasureSurface measure;
    FormatterState usersThread;
    RunServices services{table, measure};
    const RunResult own = formatDocument(usersThread, OutputMode::Screen, settings, services);
    ASSERT_EQ(own.status, RunStatus::Complete) << own.error;
    ASSERT_TRUE(QFile::remove(folder.path(QStringLiteral("gujarati1.fi"))));

    ScreenRunner runner(table);
    std::optional<RunResult> result;
    ScreenRunner::Job job;
    job.settings = settings;
    runner.submit(std::move(job), [&result](RunResult r, std::uint64_t) { result = std::move(r); });
    QTRY_VERIFY_WITH_TIMEOUT(result.has_value(), 5000);
    EXPECT_EQ(result->status, RunStatus::Complete) << result->error;
    EXPECT_EQ(result->screen.text, own.screen.text);
}

// The activity bar's "|" steps right to the tenth place, back to the first, and on again.
TEST(ActivityBar, StepsToTheTenthPlaceAndBack) {
    std::string bar = "|";
    int direction = 0;
    std::vector<int> places;
    for (int i = 0; i < 20; ++i) {
        bar = nextActivityBar(bar, direction);
        places.push_back(static_cast<int>(bar.find('|')) + 1);
    }
    EXPECT_EQ(places,
              (std::vector<int>{2, 3, 4, 5, 6, 7, 8, 9, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 2, 3}));
}

struct WordCountCase {
    const char* name;
    std::int64_t count;
    const char* shown;
};

class WordCount : public ::testing::TestWithParam<WordCountCase> {};

TEST_P(WordCount, HasTheSignPlaceBeforeTheNumber) {
    EXPECT_EQ(wordCountText(GetParam().count), QString::fromLatin1(GetParam().shown));
}

INSTANTIATE_TEST_SUITE_P(Counts, WordCount,
                         ::testing::Values(WordCountCase{"None", 0, " 0"},
                                           WordCountCase{"Two", 2, " 2"},
                                           WordCountCase{"Large", 4'000'002, " 4000002"}),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace tavilkora::testing
