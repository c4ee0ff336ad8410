/*
 * Runs the editor's start() on a prepared folder and checks what it leaves behind: the lines of
 * log.txt, the messages caught in dialogs, the script list and the state of the window's controls.
 * A test first adds, replaces or removes files in folder, because start() reads them, and only
 * then starts the editor and looks at app. A start that fails returns false and gives one message,
 * and the log then shows how far it came. The order of kRequired ties these tests together, since
 * the log is compared with it from its first line.
 */
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "dialogs/page_setup_dialog.h"
#include "shell/main_window.h"
#include "tests/shell/shell_test_support.h"
#include "tests/shell/window_parts.h"

namespace tavilkora::testing {
namespace {

// Listed in the order in which the start tests them. A change in their number also affects the 6
// and the 12 in the next test and the range of MissingRequiredFile.
const QStringList kRequired = {"gujg.txt", "gujc.bmp", "gujv.bmp",
                               "gujs.bmp", "guje.txt", "gujarati1.fi"};

using StartupTest = EditorTest;

TEST_F(StartupTest, NormalStartLogsEveryStepInOrder) {
    ASSERT_TRUE(start());
    EXPECT_TRUE(dialogs.messages.empty());
    const QStringList log = readLines(folder.path(QStringLiteral("log.txt")));
    // Twelve is the 8 lines before the table loader's plus the 4 after them. With fewer, the
    // indexes and the length passed to mid() below would not hold; with the 5 loader lines the log
    // has 17, and mid(8, 5) takes exactly those.
    ASSERT_GE(log.size(), 12);
    EXPECT_EQ(log.mid(0, 6), kRequired);
    EXPECT_EQ(log[6], QStringLiteral("Gopika"));
    EXPECT_EQ(log[7], QStringLiteral("fon Gopika"));
    // The table loader's own lines: one per section of the fixture table.
    const QStringList loader = log.mid(8, log.size() - 12);
    EXPECT_EQ(loader, (QStringList{"tempcount 4", "spCount 1", "esccount 3", "conscount 11",
                                   "vowelCcount 10"}));
    EXPECT_EQ(log.mid(log.size() - 4),
              (QStringList{"Params Read", "History read", "Page Params done", "Caption written"}));
}

TEST_F(StartupTest, NewUnnamedDocumentAndDefaultControls) {
    ASSERT_TRUE(start());
    MainWindow& w = app->window();
    EXPECT_EQ(w.windowTitle(), captionFor(QStringLiteral("unnamed")));
    // Pins the place of the name inside the caption as well: it starts at offset 29 and takes the
    // 7 characters of "unnamed".
    EXPECT_EQ(w.windowTitle().mid(29, 7), QStringLiteral("unnamed"));
    EXPECT_TRUE(part<QAction>(w, "newAction")->isEnabled());
    EXPECT_TRUE(part<QAction>(w, "openAction")->isEnabled());
    EXPECT_FALSE(part<QAction>(w, "saveAction")->isEnabled());
    EXPECT_FALSE(part<QAction>(w, "saveAsAction")->isEnabled());
    EXPECT_EQ(part<QComboBox>(w, "sizeSelector")->count(), 6);
    EXPECT_EQ(part<QComboBox>(w, "sizeSelector")->itemText(0), QStringLiteral("10"));
    EXPECT_EQ(part<QComboBox>(w, "sizeSelector")->currentText(), QStringLiteral("16"));
    // The selector shows the table's heading with the blanks before the colon kept, while the font
    // name taken from it has none.
    EXPECT_EQ(part<QComboBox>(w, "scriptSelector")->currentText(),
              QStringLiteral("Gopika    :Gujarati"));
    EXPECT_EQ(app->settings().scriptIndex, 0);
    EXPECT_EQ(app->documents().state().workDir, folder.root());
    EXPECT_TRUE(app->documents().state().fileUnnamed);
    EXPECT_FALSE(app->documents().state().textModified);
    EXPECT_EQ(app->formatter().state().fontName, "");  // set by the first run only
    QStringList fields;
    // The texts are compared as one list, so the order of the fields counts as well as their
    // values.
    for (QLineEdit* f : app->pageSetup().fields) fields << f->text();
    EXPECT_EQ(fields, (QStringList{"7", "9", "1", "0.75", "0.25", "0.5", "0.5"}));
    EXPECT_EQ(w.outputPageWidth(), w.px(7.2 * 1440));
    // Both panes side by side, the caret in the input pane.
    EXPECT_EQ(w.paneLayout(), PaneLayout::SideBySide);
    // isVisible() is true only when the parents are shown too, so this also proves that the window
    // itself is up.
    EXPECT_TRUE(w.inputPane()->isVisible());
    EXPECT_TRUE(w.outputPane()->isVisible());
    EXPECT_TRUE(part<QAction>(w, "livePreviewAction")->isChecked());
    EXPECT_EQ(part<QWidget>(w, "topBar")->width(), w.centralWidget()->width());
}

// The parameter is an index into kRequired, which gives both the file to remove and the length of
// the log to expect.
class MissingRequiredFile : public EditorTest, public ::testing::WithParamInterface<int> {};

TEST_P(MissingRequiredFile, EndsWithItsMessageAndLogsTheNamesTestedSoFar) {
    const int missing = GetParam();
    ASSERT_TRUE(QFile::remove(folder.path(kRequired[missing])));
    EXPECT_FALSE(start());
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].text, QStringLiteral("Missing ") + kRequired[missing]);
    EXPECT_EQ(dialogs.messages[0].title, QStringLiteral("Error"));
    // A name is logged even when its file is absent, hence the + 1. With missing = 2 the log holds
    // gujg.txt, gujc.bmp and gujv.bmp, and nothing after them.
    EXPECT_EQ(readLines(folder.path(QStringLiteral("log.txt"))), kRequired.mid(0, missing + 1));
}

INSTANTIATE_TEST_SUITE_P(EachFile, MissingRequiredFile, ::testing::Range(0, 6),
                         [](const auto& row) {
                             // GoogleTest allows only letters, digits and underscores here, so
                             // gujg.txt becomes gujg_txt. The QString copy is needed because
                             // replace() changes its object and kRequired is const.
                             return QString(kRequired[row.param])
                                 .replace(QLatin1Char('.'), QLatin1Char('_'))
                                 .toStdString();
                         });

TEST_F(StartupTest, WithoutTheGopikaFontEnds) {
    ASSERT_TRUE(QFile::remove(folder.path(QStringLiteral("fonts/Gopika.ttf"))));
    EXPECT_FALSE(start());
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].text, QStringLiteral("Load Gopika fonts"));
    EXPECT_EQ(dialogs.messages[0].title, QStringLiteral("No fonts"));
    // The log ends with the six file names: the font check fails before the "Gopika" line is
    // written.
    EXPECT_EQ(readLines(folder.path(QStringLiteral("log.txt"))), kRequired);
}

// The Gopika font is present here, so its check passes and logs "Gopika". The only table names a
// font that is not installed, which leaves the list empty and ends the start one step later than a
// missing font does.
TEST_F(StartupTest, WithoutAnyTableOfAnInstalledFontEnds) {
    writeFile(folder.path(QStringLiteral("gujarati1.fi")), fixtureTableFor("Nofont    :Gujarati"));
    EXPECT_FALSE(start());
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].text, QStringLiteral("Needs Gopika Fonts"));
    EXPECT_EQ(dialogs.messages[0].title, QStringLiteral("Error"));
    EXPECT_EQ(readLines(folder.path(QStringLiteral("log.txt"))), kRequired + QStringList{"Gopika"});
}

// Of six candidates two are listed. The others drop out for a font not installed, a heading
// without a colon, an empty file and a name that does not end in .fi.
TEST_F(StartupTest, DiscoversTablesOfInstalledFontsInAnyLetterCase) {
    // gujarati1.fi is the Gopika table already.
    writeFile(folder.path(QStringLiteral("b_second.FI")),
              fixtureTableFor("Tavtest: English words:x"));
    writeFile(folder.path(QStringLiteral("c_absent.Fi")), fixtureTableFor("Nofont    :Hindi"));
    writeFile(folder.path(QStringLiteral("d_nocolon.fi")), fixtureTableFor("Tavtest"));
    writeFile(folder.path(QStringLiteral("e_empty.fi")), QByteArray());
    writeFile(folder.path(QStringLiteral("f_notatable.txt")), fixtureTableFor("Tavtest  :Other"));
    ASSERT_TRUE(start());
    ASSERT_EQ(app->scripts().size(), 2);
    // Index 0, because b_second.FI sorts before gujarati1.fi.
    const ScriptInfo& second = app->scripts()[0];
    EXPECT_EQ(second.fileName, "b_second.FI");
    EXPECT_EQ(second.font, "Tavtest");
    EXPECT_EQ(second.description, " English words:x");  // leading blank kept, split at first ":"
    EXPECT_EQ(app->scripts()[1].fileName, "gujarati1.fi");
    EXPECT_EQ(part<QComboBox>(app->window(), "scriptSelector")->count(), 2);
    EXPECT_EQ(part<QComboBox>(app->window(), "scriptSelector")->itemText(0),
              QStringLiteral("Tavtest: English words:x"));
    // The Gopika entry is the default even when it is not the first.
    EXPECT_EQ(app->settings().scriptIndex, 1);
    EXPECT_EQ(part<QComboBox>(app->window(), "scriptSelector")->currentIndex(), 1);
    const QStringList log = readLines(folder.path(QStringLiteral("log.txt")));
    // One "fon" line follows for each listed table, in list order, after the single "Gopika" line
    // of the font check.
    EXPECT_EQ(log.mid(6, 3), (QStringList{"Gopika", "fon Tavtest", "fon Gopika"}));
    EXPECT_FALSE(log.join('\n').contains(QStringLiteral("Nofont")));
}

// A prefix is enough for the default: GopikaPlus at index 0 wins over the exact Gopika at index 1.
// The count of 2 also shows that GopikaPlus counts as installed.
TEST_F(StartupTest, DefaultIsTheFirstListedFontWhoseNameStartsWithGopika) {
    writeFile(folder.path(QStringLiteral("a_plus.fi")), fixtureTableFor("GopikaPlus:Gujarati"));
    ASSERT_TRUE(start());
    ASSERT_EQ(app->scripts().size(), 2);
    EXPECT_EQ(app->scripts()[0].font, "GopikaPlus");
    EXPECT_EQ(app->settings().scriptIndex, 0);
    EXPECT_EQ(part<QComboBox>(app->window(), "scriptSelector")->currentIndex(), 0);
}

TEST_F(StartupTest, TablesWhoseNamesDifferInLetterCaseListAsTheConverterListsThem) {
    // Byte order would put "Gujarati2.fi" first; the editor and the converter both take
    // gujarati1.fi.
    writeFile(folder.path(QStringLiteral("Gujarati2.fi")),
              fixtureTableFor("Gopika    :Gujarati 2"));
    ASSERT_TRUE(start());
    ASSERT_EQ(app->scripts().size(), 2);
    EXPECT_EQ(app->scripts()[0].fileName, "gujarati1.fi");
    EXPECT_EQ(app->scripts()[1].fileName, "Gujarati2.fi");
    EXPECT_EQ(app->settings().scriptIndex, 0);
    // Accepts the bare name only, so both tables are listed only if the blanks before the colon
    // are removed before the font is looked up.
    const auto installed = [](const std::string& font) { return font == "Gopika"; };
    const std::vector<ScriptInfo> converterList =
        listScripts(QFile::encodeName(folder.root()).toStdString(), installed);
    ASSERT_EQ(converterList.size(), 2u);
    EXPECT_EQ(converterList[defaultScriptIndex(converterList)].fileName, "gujarati1.fi");
}

// The font check wants Gopika itself, unlike the choice of the default, where a name beginning
// with it will do. The message is therefore the missing font's, although the table's own font is
// installed.
TEST_F(StartupTest, AFontStartingWithGopikaDoesNotPassTheGopikaCheck) {
    ASSERT_TRUE(QFile::remove(folder.path(QStringLiteral("fonts/Gopika.ttf"))));
    writeFile(folder.path(QStringLiteral("gujarati1.fi")), fixtureTableFor("GopikaPlus:Gujarati"));
    EXPECT_FALSE(start());
    EXPECT_EQ(dialogs.messageTexts(), QStringList{"Load Gopika fonts"});
}

TEST_F(StartupTest, KeepsAtMostElevenScripts) {
    // Twelve tables, t00.fi to t11.fi, join gujarati1.fi to make 13, two more than the list keeps.
    for (int i = 0; i < 12; ++i)
        writeFile(folder.path(QStringLiteral("t%1.fi").arg(i, 2, 10, QLatin1Char('0'))),
                  fixtureTableFor("Tavtest   :Other"));
    ASSERT_TRUE(start());
    EXPECT_EQ(app->scripts().size(), 11);
    EXPECT_EQ(part<QComboBox>(app->window(), "scriptSelector")->count(), 11);
    // Without a Gopika entry among the eleven the first one is selected and loaded.
    EXPECT_EQ(app->settings().scriptIndex, 0);
    EXPECT_EQ(part<QComboBox>(app->window(), "scriptSelector")->currentIndex(), 0);
}

TEST_F(StartupTest, ChoosingAFontSetsTheScriptIndex) {
    writeFile(folder.path(QStringLiteral("z_last.fi")), fixtureTableFor("Tavtest   :Other"));
    ASSERT_TRUE(start());
    // The start selects index 0, so going to 1 first makes both calls real changes; QComboBox
    // sends no change signal when the index stays the same.
    part<QComboBox>(app->window(), "scriptSelector")->setCurrentIndex(1);
    EXPECT_EQ(app->settings().scriptIndex, 1);
    part<QComboBox>(app->window(), "scriptSelector")->setCurrentIndex(0);
    EXPECT_EQ(app->settings().scriptIndex, 0);
}

TEST_F(StartupTest, HistoryIsReadIntoTheFileMenu) {
    // Written before start(), which reads the history. The line ends are CR LF, and neither
    // character may remain in the captions.
    writeFile(folder.path(QStringLiteral("hist.txt")), "/a/one.txt\r\n/b/two&three.txt\r\n");
    ASSERT_TRUE(start());
    MainWindow& w = app->window();
    EXPECT_TRUE(recentFileActions(w)[0]->isVisible());
    EXPECT_EQ(recentFileActions(w)[0]->text(), QStringLiteral("/a/one.txt"));
    EXPECT_EQ(recentFileActions(w)[1]->text(),
              QStringLiteral("/b/two&&three.txt"));  // shown, not an access key
    EXPECT_EQ(app->documents().recentFiles().entries[1].caption,
              QStringLiteral("/b/two&three.txt"));
    // Two entries fill two actions and the third stays hidden. The separator shows only when there
    // is an entry, as the next test confirms from the other side.
    EXPECT_FALSE(recentFileActions(w)[2]->isVisible());
    EXPECT_TRUE(part<QAction>(w, "exitSeparator")->isVisible());
}

TEST_F(StartupTest, StartsWithoutAHistoryFile) {
    ASSERT_TRUE(start());
    for (QAction* a : recentFileActions(app->window())) EXPECT_FALSE(a->isVisible());
    EXPECT_FALSE(part<QAction>(app->window(), "exitSeparator")->isVisible());
}

}  // namespace
}  // namespace tavilkora::testing
