// Copy, Copy All as Unicode and File > Export in the running editor, with the Gujarati table and
// the Gopika font (and its manifest) that the build made, and an English table beside them.
#include <unistd.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <cstdlib>
#include <memory>

#include "format/latin_size.h"
#include "format/qt/qt_measure.h"
#include "shell/main_window.h"
#include "tests/shell/shell_test_support.h"
#include "tests/shell/window_parts.h"

namespace tavilkora::testing {
namespace {

// The build's own application folder. The tests only copy from it and change the copies.
const QString kAppDir = QStringLiteral(TAVILKORA_APP_DIR);
// What typed "namaste" must become. Its first character is the letter NA, which the tests of
// unknown codes cut off with mid(1).
const QString kNamaste = QStringLiteral("નમસ્તે");
const QString kGujarati = QStringLiteral("ગુજરાતી");
// The whole message when the manifest is missing. When the file is there but cannot be used, ": "
// and the details follow it.
const QString kNoData =
    QStringLiteral("The font Gopika has no Unicode data (fonts/Gopika.manifest.tsv)");

// Replaces `to` by a copy of `from`.
void copyOver(const QString& from, const QString& to) {
    // QFile::copy() does not overwrite and fails when the target exists, so the old file has to go
    // first.
    QFile::remove(to);
    ASSERT_TRUE(QFile::copy(from, to)) << from.toStdString();
}

// Runs the editor on a scratch application folder that holds the real Gujarati table, font and
// manifest. Each test starts with the Gujarati entry selected, the window active and a known text
// on the clipboard.
class UnicodeEditorTest : public EditorTest {
  protected:
    void SetUp() override {
        EditorTest::SetUp();
        copyOver(kAppDir + QStringLiteral("/gujarati1.fi"),
                 folder.path(QStringLiteral("gujarati1.fi")));
        copyOver(kAppDir + QStringLiteral("/fonts/Gopika.ttf"),
                 folder.path(QStringLiteral("fonts/Gopika.ttf")));
        copyOver(kAppDir + QStringLiteral("/fonts/Gopika.manifest.tsv"), manifestPath());
        // The second table names a different font, Tavtest, so a test can tell by the font's name
        // which table a piece of text was set with.
        writeFile(folder.path(QStringLiteral("english.fi")), fixtureTableFor("Tavtest   :English"));
        // Comes after the copies and before start(), so a derived fixture can spoil or remove a
        // file and the editor starts with the result.
        prepareFolder();
        ASSERT_TRUE(start());
        app->window().activateWindow();
        // A widget has the keyboard focus only while its window is active, and Copy and Select All
        // depend on which pane has it.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&app->window()));
        // The tests switch tables by index, so the order of the entries and the one selected at
        // the start are checked here once.
        ASSERT_EQ(part<QComboBox>(app->window(), "scriptSelector")->currentIndex(), kGujaratiEntry);
        // A marker: a command that stops early must leave this text in place, and a copy that did
        // nothing cannot pass for one that worked.
        clipboard()->setText(QStringLiteral("before"));
    }
    // Changes the application folder before the editor starts.
    virtual void prepareFolder() {}

    static constexpr int kEnglishEntry = 0;  // english.fi sorts before gujarati1.fi
    static constexpr int kGujaratiEntry = 1;

    MainWindow& w() { return app->window(); }
    QString manifestPath() const {
        return folder.path(QStringLiteral("fonts/Gopika.manifest.tsv"));
    }
    static QClipboard* clipboard() { return QGuiApplication::clipboard(); }
    // The plain text and the HTML are two separate forms of one copy. They are read one by one
    // because a program may paste either.
    static QString copiedText() { return clipboard()->mimeData()->text(); }
    static QString copiedHtml() { return clipboard()->mimeData()->html(); }

    // Fills the input pane only; nothing is formatted until a command runs. The text then counts
    // as unmodified.
    void setText(const QString& text) {
        app->setInputText(text);
        app->documents().setModified(false);
    }
    // Refreshes `text` into the output pane and selects all of it.
    void showInOutputPane(const QString& text) {
        setText(text);
        // The refresh formats the text with the selected table. Settings such as the justify box
        // or the script must therefore be set before this helper is called.
        part<QAction>(w(), "refreshMenuAction")->trigger();
        ASSERT_TRUE(w().outputPane()->isVisible());
        // As the user's click or drag in the pane would.
        w().outputPane()->setFocus();
        w().outputPane()->selectAll();
    }
    // Sets only the editor's idea of the document, and needs both fields for it. No file is
    // created, so a test that wants one on disk writes it first.
    void nameDocument(const QString& path) {
        app->documents().state().currentFile = path;
        app->documents().state().fileUnnamed = false;
    }
    // Runs an export whose file dialog answers `answer`.
    void exportWith(QAction* action, const std::optional<QString>& answer) {
        // The answer has to be queued before the trigger, because the dialog is asked for while
        // trigger() runs. std::nullopt stands for a cancelled dialog.
        dialogs.files.push_back(answer);
        action->trigger();
    }
    QString statusText() { return w().statusBar()->currentMessage(); }
};

// ---------------------------------------------------------------- Copy

enum class CopyRoute { EditMenu, Keyboard, PaneMenu };

// The names serve both as endings of the test names and as the printed form of the parameter.
const char* routeName(CopyRoute route) {
    switch (route) {
        case CopyRoute::EditMenu:
            return "EditMenu";
        case CopyRoute::Keyboard:
            return "Keyboard";
        case CopyRoute::PaneMenu:
            return "PaneMenu";
    }
    // Reached only for a value that is none of the enumerators above.
    return "";
}
// GoogleTest finds this function through the parameter's namespace, so it has to stay beside the
// type. Without it, a failure would not show the route's name.
void PrintTo(CopyRoute route, std::ostream* os) {
    *os << routeName(route);
}

// Runs the same copy by three routes, which must all end in the same clipboard contents: a route
// that fell back to the widget's own copy would leave the font's codes there.
class UnicodeCopyRoute : public UnicodeEditorTest, public ::testing::WithParamInterface<CopyRoute> {
  protected:
    void copyTheWay() {
        switch (GetParam()) {
            case CopyRoute::EditMenu:
                part<QAction>(w(), "copyAction")->trigger();
                break;
            case CopyRoute::Keyboard:
                // The keys go to the pane itself and not to the menu, so this route also shows
                // that the pane does not answer the shortcut in its own way.
                QTest::keySequence(w().outputPane(), QKeySequence::Copy);
                break;
            case CopyRoute::PaneMenu: {
                // Qt hands the new menu to the caller, and the menu owns its entries, so it must
                // live until the entry has been triggered.
                std::unique_ptr<QMenu> menu(w().outputPane()->createStandardContextMenu());
                // Looked up by the object name Qt gives the entry, which does not change with the
                // language as its text does.
                QAction* copy = menu->findChild<QAction*>(QStringLiteral("edit-copy"));
                ASSERT_NE(copy, nullptr);
                copy->trigger();
                break;
            }
        }
    }
};

TEST_P(UnicodeCopyRoute, TheOutputPaneCopiesUnicodeTextAndALabelledFragment) {
    showInOutputPane(QStringLiteral("namaste gujaraatii"));
    copyTheWay();
    EXPECT_EQ(copiedText(), kNamaste + ' ' + kGujarati);
    const QString html = copiedHtml();
    // Only the beginning is compared, up to the first font name, so more styles may follow. The
    // quotes are written as &quot; because the style itself stands in double quotes.
    EXPECT_TRUE(
        html.startsWith(QStringLiteral("<meta charset=\"utf-8\"><div lang=\"gu\" "
                                       "style=\"font-family: &quot;Noto Sans Gujarati&quot;")))
        << html.toStdString();
    // The converted text must stand last inside the div, which closes the fragment.
    EXPECT_TRUE(html.endsWith(kNamaste + ' ' + kGujarati + QStringLiteral("</div>")))
        << html.toStdString();
    EXPECT_EQ(statusText(), QString());  // every code was known
}

INSTANTIATE_TEST_SUITE_P(Routes, UnicodeCopyRoute,
                         ::testing::Values(CopyRoute::EditMenu, CopyRoute::Keyboard,
                                           CopyRoute::PaneMenu),
                         [](const auto& row) { return std::string(routeName(row.param)); });

TEST_F(UnicodeEditorTest, CopyMenuEntriesAndTheirShortcut) {
    QStringList edit;
    // Takes seven entries from the fourth on, that is, positions 3 to 9. Adding an entry before
    // them shifts this window and fails the test.
    for (QAction* a : part<QMenu>(w(), "editMenu")->actions().mid(3, 7))
        edit << (a->isSeparator() ? QStringLiteral("-") : a->text());
    EXPECT_EQ(edit, (QStringList{"Cu&t", "&Copy", "&Paste", "Paste as R&omanised", "Select &All",
                                 "Copy All as &Unicode", "-"}));
    EXPECT_EQ(part<QAction>(w(), "copyAction")->shortcut(), QKeySequence(QKeySequence::Copy));
    QStringList exports;
    for (QAction* a : part<QMenu>(w(), "exportMenu")->actions()) exports << a->text();
    EXPECT_EQ(exports, (QStringList{"Unicode &Text...", "Unicode &Web Page...", "&PDF..."}));
}

// Laid-out lines carry the margin and, justified, blanks between the words: none of that is the
// writer's text.
TEST_F(UnicodeEditorTest, JustifiedLinesCopyAsOrdinaryText) {
    // Set before the refresh, because the blanks are put between the words when the lines are laid
    // out.
    part<QCheckBox>(w(), "justifyCheck")->setChecked(true);
    QStringList words;
    // Every third word differs, from the first on, which makes 14 of one and 26 of the other. The
    // uneven pattern lets a lost or swapped word show up in the final comparison.
    for (int i = 0; i < 40; ++i) words << (i % 3 == 0 ? "gujaraatii" : "namaste");
    showInOutputPane(words.join(' '));
    QStringList paneLines;  // the lines with text, not those of the top margin
    for (const QString& line : w().outputPane()->toPlainText().split('\n'))
        if (!line.trimmed().isEmpty()) paneLines << line;
    // With three lines or more the second is not the last one, which a justified paragraph leaves
    // unstretched.
    ASSERT_GE(paneLines.size(), 3);
    // The second line, a full one: the first has the paragraph's indent and a slack of its own.
    ASSERT_TRUE(paneLines[1].startsWith(' '));                           // the margin
    ASSERT_TRUE(paneLines[1].trimmed().contains(QStringLiteral("  ")));  // justified
    // This command keeps the pane's line breaks, so the copied lines can be matched with the
    // pane's lines one to one.
    app->desktop().copyAsLaidOutAction->trigger();  // the lines as the pane shows them
    const QStringList lines = copiedText().split('\n');
    // The empty lines of the top margin were left out of paneLines, so they must be missing from
    // the copy as well.
    EXPECT_EQ(lines.size(), paneLines.size());
    QStringList copiedWords;
    for (const QString& line : lines) {
        // No margin may be left at either end and, below, no stretched gap between two words.
        // Splitting at single blanks then gives back exactly the words.
        EXPECT_EQ(line, line.trimmed());
        EXPECT_FALSE(line.contains(QStringLiteral("  "))) << line.toStdString();
        copiedWords << line.split(' ');
    }
    QStringList expected;
    // Built from the typed words and not from the pane, so it also proves that none was lost or
    // doubled at a line break.
    for (const QString& word : words) expected << (word == "namaste" ? kNamaste : kGujarati);
    EXPECT_EQ(copiedWords, expected);
    // In the HTML the breaks between lines of one paragraph are written as tags, with a newline
    // after each.
    EXPECT_TRUE(copiedHtml().contains(lines[0] + QStringLiteral("<br>\n") + lines[1]));
}

// The Edit menu's Select All and Copy act on the output pane when it has the focus.
TEST_F(UnicodeEditorTest, SelectAllAndCopyOfTheEditMenuCopyTheOutputPaneAsUnicode) {
    showInOutputPane(QStringLiteral("namaste gujaraatii"));
    // Moving the cursor drops the selection that showInOutputPane() made but leaves the focus in
    // the pane, so Select All below still acts there.
    w().outputPane()->moveCursor(QTextCursor::Start);  // nothing selected: nothing to copy
    EXPECT_FALSE(part<QAction>(w(), "copyAction")->isEnabled());
    part<QAction>(w(), "selectAllAction")->trigger();
    part<QAction>(w(), "copyAction")->trigger();
    EXPECT_EQ(copiedText(), kNamaste + ' ' + kGujarati);
    EXPECT_TRUE(copiedHtml().contains(QStringLiteral("lang=\"gu\"")));
}

TEST_F(UnicodeEditorTest, LinesBrokenByTagsAreLinesOfThePastedText) {
    // One typed line with a tag in the middle: the break in the copy comes from the tag alone.
    showInOutputPane(QStringLiteral("namaste<br>gujaraatii"));
    part<QAction>(w(), "copyAction")->trigger();
    EXPECT_EQ(copiedText(), kNamaste + '\n' + kGujarati);
}

TEST_F(UnicodeEditorTest, APartOfTheOutputCopiesThatPart) {
    showInOutputPane(QStringLiteral("namaste<br>gujaraatii"));
    // The second line with text, after those of the top margin.
    QTextBlock second = w().outputPane()->document()->firstBlock();
    // Blank margin lines are passed without being counted, because the counter is only reached for
    // a line with text. If there is no second one, the loop ends on an invalid block, which the
    // check below catches.
    for (int withText = 0; second.isValid(); second = second.next())
        if (!second.text().trimmed().isEmpty() && ++withText == 2) break;
    ASSERT_TRUE(second.isValid());
    QTextCursor cursor(second);
    // The selection runs from the very start of the block and so takes in the margin's blanks, yet
    // the copy must hold the word alone.
    cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    w().outputPane()->setTextCursor(cursor);
    part<QAction>(w(), "copyAction")->trigger();
    EXPECT_EQ(copiedText(), kGujarati);
}

TEST_F(UnicodeEditorTest, TheInputPaneCopiesWhatWasTyped) {
    setText(QStringLiteral("namaste gujaraatii"));
    w().inputPane()->setFocus();
    // Position and length: "namaste " fills places 0 to 7, and the next word starts at 8 and has
    // 10 letters.
    app->setSelection(8, 10);
    part<QAction>(w(), "copyAction")->trigger();
    EXPECT_EQ(copiedText(), QStringLiteral("gujaraatii"));
    // A copy from the input pane is ordinary text and carries no language label.
    EXPECT_FALSE(copiedHtml().contains(QStringLiteral("lang=")));
    // The keyboard does the same in the input pane.
    clipboard()->setText(QStringLiteral("before"));
    app->setSelection(0, 7);
    QTest::keySequence(w().inputPane(), QKeySequence::Copy);
    EXPECT_EQ(copiedText(), QStringLiteral("namaste"));
}

TEST_F(UnicodeEditorTest, EnglishCopiesItsWordsAsTheyWereTyped) {
    // The table is changed before the refresh, so the pane is filled in the English font.
    part<QComboBox>(w(), "scriptSelector")->setCurrentIndex(kEnglishEntry);
    // The curly quotes lie outside ASCII and must come back unchanged, neither converted nor
    // turned into straight ones.
    showInOutputPane(QStringLiteral("plain \u201Cquoted\u201D words"));
    part<QAction>(w(), "copyAction")->trigger();
    EXPECT_EQ(copiedText(), QStringLiteral("plain \u201Cquoted\u201D words"));
    EXPECT_TRUE(copiedHtml().contains(QStringLiteral("lang=\"en\"")));
    EXPECT_TRUE(copiedHtml().contains(QStringLiteral("&quot;Tavtest&quot;")));
}

// The pane is read with the font of the run that filled it, whatever the selector shows now.
TEST_F(UnicodeEditorTest, ThePaneIsReadInTheFontItWasWrittenIn) {
    showInOutputPane(QStringLiteral("namaste"));
    part<QComboBox>(w(), "scriptSelector")->setCurrentIndex(kEnglishEntry);
    // Selected again after the change of table, so the test does not depend on the old selection
    // surviving it.
    w().outputPane()->selectAll();
    part<QAction>(w(), "copyAction")->trigger();
    // The expected text is Gujarati although the selector shows English: reading the codes with
    // the selected table would give something else.
    EXPECT_EQ(copiedText(), kNamaste);
}

// Text between "##" marks stands in the pane in the English table's font, as typed, and is
// copied as typed.
TEST_F(UnicodeEditorTest, PassedThroughTextShowsInTheEnglishFontAndCopiesAsTyped) {
    showInOutputPane(QStringLiteral("namaste ##TRUE \u201Cq\u201D## gujaraatii"));
    const QString pane = w().outputPane()->toPlainText();
    const qsizetype at = pane.indexOf(QStringLiteral("TRUE"));
    // indexOf() gives -1 when the text is missing, and the position below would then point to the
    // wrong place.
    ASSERT_GE(at, 0) << pane.toStdString();
    QTextCursor cursor(w().outputPane()->document());
    // charFormat() describes the character before the cursor, so the cursor stands behind the "T"
    // and not in front of it.
    cursor.setPosition(static_cast<int>(at) + 1);
    EXPECT_EQ(cursor.charFormat().fontFamilies().toStringList(), QStringList{"Tavtest"});
    EXPECT_TRUE(pane.contains(QStringLiteral("\u201Cq\u201D")));
    part<QAction>(w(), "copyAction")->trigger();
    // The marks themselves are gone, the text between them is untouched, and the words on both
    // sides are converted as usual.
    EXPECT_EQ(copiedText(), kNamaste + QStringLiteral(" TRUE \u201Cq\u201D ") + kGujarati);
}

// Its capitals stand as tall as Gopika's letters, as in print and in the PDF: at the pane's
// size the Latin text looked a size larger than the Gujarati around it.
TEST_F(UnicodeEditorTest, PassedThroughTextIsMatchedToTheScriptsSize) {
    showInOutputPane(QStringLiteral("namaste ##TRUE## gujaraatii"));
    const QString pane = w().outputPane()->toPlainText();
    const qsizetype at = pane.indexOf(QStringLiteral("TRUE"));
    ASSERT_GE(at, 0) << pane.toStdString();
    QTextCursor cursor(w().outputPane()->document());
    // One place further again, so that the format read is that of the "T" and not of the blank
    // before it.
    cursor.setPosition(static_cast<int>(at) + 1);
    const QFont paneFont = w().outputPane()->font();
    // The comparison below names Gopika, so it only means something if the pane really uses that
    // font.
    ASSERT_EQ(paneFont.family(), QStringLiteral("Gopika"));
    const double size = cursor.charFormat().fontPointSize();
    EXPECT_GT(size, 0);
    // The Latin letters must come out smaller than the pane's own size, not merely different from
    // it.
    EXPECT_LT(size, paneFont.pointSize());
    QtMeasureSurface measure;
    // Compared exactly, without a tolerance: the pane has to use the very size this function gives
    // and not a rounded one.
    EXPECT_EQ(size, matchedLatinSize(measure, "Gopika", "Tavtest", paneFont.pointSize()));
}

TEST_F(UnicodeEditorTest, AMarkLeftOpenIsNamedInTheStatusBar) {
    showInOutputPane(QStringLiteral("namaste\r\n##open"));
    EXPECT_EQ(statusText(),
              QStringLiteral("line 2: \"##\" left open; it is closed at the end of the line"));
}

// ---------------------------------------------------------------- Copy All as Unicode

TEST_F(UnicodeEditorTest, CopyAllPutsTheWholeTextAndItsParagraphsOnTheClipboard) {
    part<QCheckBox>(w(), "justifyCheck")->setChecked(true);
    // Three kinds of break in one text: a typed line end, a break tag and a paragraph tag. The
    // plain text gives one newline for each of the first two and two for the third.
    setText(QStringLiteral("namaste gujaraatii\r\nnamaste<br>gujaraatii\r\n<p>namaste"));
    // Works from the input text: there was no refresh, so the output pane has nothing to offer.
    part<QAction>(w(), "copyAllUnicodeAction")->trigger();
    EXPECT_TRUE(dialogs.messages.empty()) << dialogs.messageTexts().join('\n').toStdString();
    EXPECT_EQ(copiedText(), kNamaste + ' ' + kGujarati + '\n' + kNamaste + '\n' + kGujarati +
                                QStringLiteral("\n\n") + kNamaste);
    const QString html = copiedHtml();
    EXPECT_TRUE(html.startsWith(QStringLiteral("<meta charset=\"utf-8\"><div lang=\"gu\"")))
        << html.toStdString();
    // Justifying is passed on as a style; the text itself gets no extra blanks.
    EXPECT_TRUE(html.contains(QStringLiteral("; text-align: justify\">"))) << html.toStdString();
    // In the HTML a typed line end is a bare newline, which a browser shows as a blank, while the
    // break tag becomes a tag again and the paragraph tag starts a second <p>.
    EXPECT_TRUE(html.endsWith(QStringLiteral("\"><p>") + kNamaste + ' ' + kGujarati + '\n' +
                              kNamaste + QStringLiteral("<br>\n") + kGujarati +
                              QStringLiteral("\n</p>\n<p>") + kNamaste +
                              QStringLiteral("</p>\n</div>")))
        << html.toStdString();
    // The clipboard takes a fragment and not a whole page, unlike the exported web page.
    EXPECT_FALSE(html.contains(QStringLiteral("<body")));
    // The panes are as they were: the command shows nothing but the result.
    EXPECT_TRUE(w().inputPane()->isVisible());
    EXPECT_FALSE(part<QLineEdit>(w(), "waitIndicator")->isVisible());
}

TEST_F(UnicodeEditorTest, CopyAllStoppedByAnIncompleteTagLeavesTheClipboard) {
    // The tag is never closed, so the run stops with a message after part of the text has been
    // read.
    setText(QStringLiteral("namaste\r\ngujaraatii <b"));
    part<QAction>(w(), "copyAllUnicodeAction")->trigger();
    EXPECT_EQ(dialogs.messageTexts(), QStringList{"Incomplete Tag 2"});
    // Still the marker from SetUp(): nothing of the converted part may reach the clipboard.
    EXPECT_EQ(copiedText(), QStringLiteral("before"));
}

// Qt's cursor shapes start at 0, the arrow, so -1 is free to mean that no override is set.
int overrideShape() {
    const QCursor* cursor = QGuiApplication::overrideCursor();
    return cursor != nullptr ? cursor->shape() : -1;
}

TEST_F(UnicodeEditorTest, TheWaitCursorShowsWhileTheTextIsFormattedButNotOverABox) {
    std::vector<int> duringRuns;  // at each word count the runs show
    // The word count changes while the text is being formatted, which gives the test a way to look
    // at the cursor in the middle of a run.
    QObject::connect(part<QLineEdit>(w(), "wordCountBox"), &QLineEdit::textChanged,
                     part<QLineEdit>(w(), "wordCountBox"),
                     [&duringRuns] { duringRuns.push_back(overrideShape()); });
    std::vector<int> overBoxes;
    dialogs.onMessage = [&overBoxes] { overBoxes.push_back(overrideShape()); };
    setText(QStringLiteral("namaste"));
    part<QAction>(w(), "copyAllUnicodeAction")->trigger();
    // Without this check the loop would pass with nothing in it if the word count never changed.
    ASSERT_FALSE(duringRuns.empty());
    for (int shape : duringRuns) EXPECT_EQ(shape, Qt::WaitCursor);
    // The override must be taken back when the command ends; left in place, it would cover every
    // window of the application.
    EXPECT_EQ(overrideShape(), -1);

    setText(QStringLiteral("namaste <b"));
    part<QAction>(w(), "copyAllUnicodeAction")->trigger();
    EXPECT_EQ(dialogs.messageTexts(), QStringList{"Incomplete Tag 2"});
    // Exactly one box, and over it the arrow: the user has to answer it and should not see a wait
    // cursor there.
    EXPECT_EQ(overBoxes, std::vector<int>{Qt::ArrowCursor});
    EXPECT_EQ(overrideShape(), -1);
}

// ---------------------------------------------------------------- Export

TEST_F(UnicodeEditorTest, ExportUnicodeTextWritesUtf8Lines) {
    setText(QStringLiteral("namaste gujaraatii\r\nnamaste"));
    const QString path = workPath(QStringLiteral("story.txt"));
    exportWith(part<QAction>(w(), "exportUnicodeTextAction"), path);
    EXPECT_TRUE(dialogs.messages.empty()) << dialogs.messageTexts().join('\n').toStdString();
    // The typed carriage return is gone, lines end in a single newline, and so does the last line
    // although none was typed there.
    EXPECT_EQ(readFile(path), (kNamaste + ' ' + kGujarati + '\n' + kNamaste + '\n').toUtf8());
    // The whole message is compared, so it may carry no note about codes without Unicode.
    EXPECT_EQ(statusText(), QStringLiteral("Exported to ") + path);
    ASSERT_EQ(dialogs.fileRequests.size(), 1u);
    const FileDialogRequest& r = dialogs.fileRequests[0];
    EXPECT_EQ(r.kind, FileDialogRequest::Save);
    EXPECT_EQ(r.filter, QStringLiteral("Text files (*.txt)"));
    // The document has no name yet, so the proposal is a fixed name in the application folder.
    EXPECT_EQ(r.fileName, folder.path(QStringLiteral("untitled.txt")));
    EXPECT_TRUE(r.confirmReplace);
    EXPECT_EQ(r.defaultSuffix, QStringLiteral("txt"));
}

TEST_F(UnicodeEditorTest, ExportUnicodeWebPageIsTitledWithTheDocumentsName) {
    // The name contains angle brackets, which the title must show as text: "<1>" has to become
    // "&lt;1&gt;". The file itself need not exist.
    nameDocument(workPath(QStringLiteral("notes <1>.txt")));
    setText(QStringLiteral("namaste<br>gujaraatii"));
    const QString path = workPath(QStringLiteral("page.html"));
    exportWith(part<QAction>(w(), "exportUnicodeWebPageAction"), path);
    EXPECT_TRUE(dialogs.messages.empty()) << dialogs.messageTexts().join('\n').toStdString();
    const QString page = QString::fromUtf8(readFile(path));
    // Inside this loop the name `part` is the expected string and hides the helper of the same
    // name that finds widgets.
    for (const QString& part :
         {QStringLiteral("<html lang=\"gu\">"), QStringLiteral("<meta charset=\"utf-8\">"),
          QStringLiteral("<title>notes &lt;1&gt;.txt</title>"),
          QStringLiteral("<p>") + kNamaste + QStringLiteral("<br>\n") + kGujarati +
              QStringLiteral("</p>")})
        EXPECT_TRUE(page.contains(part)) << part.toStdString() << "\n" << page.toStdString();
    ASSERT_EQ(dialogs.fileRequests.size(), 1u);
    EXPECT_EQ(dialogs.fileRequests[0].filter, QStringLiteral("Web pages (*.html *.htm)"));
    EXPECT_EQ(dialogs.fileRequests[0].defaultSuffix, QStringLiteral("html"));
}

TEST_F(UnicodeEditorTest, ExportPdfIsThePrintedPageWithSearchableWords) {
    // The words can only be read back with an outside tool, so without it the test is skipped and
    // not failed.
    if (std::system("command -v pdftotext >/dev/null 2>&1") != 0) GTEST_SKIP() << "no pdftotext";
    // Holds both converted Gujarati and passed-through Latin text, since each must be found in the
    // finished file as real characters.
    setText(QStringLiteral("namaste gujaraatii<br>##PDF 2026##"));
    const QString path = workPath(QStringLiteral("story.pdf"));
    exportWith(part<QAction>(w(), "exportPdfAction"), path);
    EXPECT_TRUE(dialogs.messages.empty()) << dialogs.messageTexts().join('\n').toStdString();
    ASSERT_EQ(dialogs.fileRequests.size(), 1u);
    EXPECT_EQ(dialogs.fileRequests[0].filter, QStringLiteral("PDF files (*.pdf)"));
    EXPECT_EQ(statusText(), QStringLiteral("Exported to ") + path);
    const QString text = workPath(QStringLiteral("story.txt"));
    const std::string command =
        "pdftotext '" + path.toStdString() + "' '" + text.toStdString() + "'";
    // A nonzero result would leave no text file to read, so the test stops here.
    ASSERT_EQ(std::system(command.c_str()), 0);
    const QString words = QString::fromUtf8(readFile(text));
    // Looks for the words anywhere in the result, because the tool adds line and page breaks of
    // its own.
    EXPECT_TRUE(words.contains(kNamaste + ' ' + kGujarati)) << words.toStdString();
    EXPECT_TRUE(words.contains(QStringLiteral("PDF 2026"))) << words.toStdString();
}

struct ExportProposalCase {
    const char* name;
    const char* document;  // in the scratch folder; null for an unnamed document
    bool webPage;
    const char* proposed;  // in the scratch folder, or the application folder when unnamed
};
// Without this function GoogleTest would print the bytes of the struct, including pointer values
// that say nothing to the reader.
void PrintTo(const ExportProposalCase& c, std::ostream* os) {
    *os << c.name;
}

class UnicodeExportProposal : public UnicodeEditorTest,
                              public ::testing::WithParamInterface<ExportProposalCase> {};

TEST_P(UnicodeExportProposal, IsTheDocumentsNameWithTheFormatsExtension) {
    const ExportProposalCase& c = GetParam();
    if (c.document != nullptr) nameDocument(workPath(QLatin1String(c.document)));
    // The dialog is cancelled, but its request has been recorded by then, and the proposed name is
    // all this test needs from it.
    exportWith(c.webPage ? part<QAction>(w(), "exportUnicodeWebPageAction")
                         : part<QAction>(w(), "exportUnicodeTextAction"),
               std::nullopt);
    ASSERT_EQ(dialogs.fileRequests.size(), 1u);
    // A named document proposes a file in its own folder, an unnamed one in the application
    // folder.
    const QString expected = c.document != nullptr ? workPath(QLatin1String(c.proposed))
                                                   : folder.path(QLatin1String(c.proposed));
    EXPECT_EQ(dialogs.fileRequests[0].fileName, expected);
    // Cancelled: nothing was run, written or said.
    EXPECT_TRUE(dialogs.messages.empty());
    // The single blank is what the box shows before any run, so the text was not formatted for a
    // cancelled export.
    EXPECT_EQ(part<QLineEdit>(w(), "wordCountBox")->text(), QStringLiteral(" "));
    EXPECT_EQ(statusText(), QString());
}

// Only the part after the last dot is replaced: "my.story.txt" gives "my.story.html". "story.doc"
// can become "story.txt" as it is, because that name differs from the document's.
INSTANTIATE_TEST_SUITE_P(
    Names, UnicodeExportProposal,
    ::testing::Values(
        ExportProposalCase{"UnnamedText", nullptr, false, "untitled.txt"},
        ExportProposalCase{"UnnamedWebPage", nullptr, true, "untitled.html"},
        ExportProposalCase{"WebPage", "story.txt", true, "story.html"},
        ExportProposalCase{"DotsInTheName", "my.story.txt", true, "my.story.html"},
        // The text would have the document's own name.
        ExportProposalCase{"TextBesideTheDocument", "story.txt", false, "story-unicode.txt"},
        ExportProposalCase{"DocumentOfAnotherExtension", "story.doc", false, "story.txt"}),
    [](const auto& row) { return std::string(row.param.name); });

// One target that cannot be written, with the words that must explain it to the user.
struct ExportFailureCase {
    const char* name;
    const char* path;    // in the scratch folder unless absolute
    const char* reason;  // a part of the message after the path
    bool asUserOnly;     // root may write anything: the case needs an ordinary user
};
void PrintTo(const ExportFailureCase& c, std::ostream* os) {
    *os << c.name;
}

class UnicodeExportFailure : public UnicodeEditorTest,
                             public ::testing::WithParamInterface<ExportFailureCase> {};

TEST_P(UnicodeExportFailure, SaysWhichFileAndWhyAndLeavesNothingHalfWritten) {
    const ExportFailureCase& c = GetParam();
    if (c.asUserOnly && geteuid() == 0) GTEST_SKIP() << "root may write any file";
    // A relative path is placed in the scratch folder, while an absolute one such as a device is
    // used unchanged.
    const QString path =
        c.path[0] == '/' ? QString::fromLatin1(c.path) : workPath(QLatin1String(c.path));
    // On Linux this device accepts being opened but refuses written data for lack of space, which
    // stands in for a full disk.
    if (path == QLatin1String("/dev/full") && !isCharDevice("/dev/full"))
        GTEST_SKIP() << "no /dev/full here";
    // Every case gets the folder and the read-only file, whichever target it uses, so the checks
    // at the end are the same for all.
    QDir(work.path()).mkdir(QStringLiteral("folder.txt"));
    const QString readOnly = workPath(QStringLiteral("read-only.txt"));
    writeFile(readOnly, "old text\n");
    ASSERT_TRUE(QFile::setPermissions(readOnly, QFileDevice::ReadOwner));
    // Listed after the preparations and before the export: an extra name afterwards would be a
    // file that the failed export left behind.
    const QStringList before = QDir(work.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);

    setText(QStringLiteral("namaste"));
    exportWith(part<QAction>(w(), "exportUnicodeTextAction"), path);
    // Exactly one message, and the check must stop the test otherwise, since the first message is
    // read next.
    ASSERT_EQ(dialogs.messages.size(), 1u) << dialogs.messageTexts().join('\n').toStdString();
    const QString text = dialogs.messages[0].text;
    EXPECT_TRUE(text.startsWith(QStringLiteral("Cannot export to ") + path + QStringLiteral(": ")))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QLatin1String(c.reason))) << text.toStdString();
    EXPECT_EQ(QDir(work.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
    // Holds in every case, but counts most when the export was aimed at this file: its old content
    // must survive.
    EXPECT_EQ(readFile(readOnly), QByteArray("old text\n"));
    // A missing folder is reported and not created on the way.
    EXPECT_FALSE(QFile::exists(workPath(QStringLiteral("gone"))));
    if (path == QLatin1String("/dev/full")) {
        // The device must still be a device: an export that put a finished file in its place would
        // have turned it into a regular one.
        EXPECT_TRUE(isCharDevice("/dev/full"));
    }
    // The wait cursor has to be gone on the failing path too.
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_FALSE(statusText().startsWith(QStringLiteral("Exported")));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UnicodeExportFailure,
    ::testing::Values(ExportFailureCase{"MissingFolder", "gone/story.txt", "does not exist", false},
                      ExportFailureCase{"AFolder", "folder.txt", "it is a folder", false},
                      ExportFailureCase{"DiskFull", "/dev/full", "No space left on device", false},
                      ExportFailureCase{"ReadOnlyFile", "read-only.txt", "not writable", true}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(UnicodeEditorTest, ExportNeverReplacesTheOpenDocument) {
    const QString document = workPath(QStringLiteral("story.txt"));
    writeFile(document, "7,9,0.75,0.25,1,0.5,0.5,16,0,\r\nnamaste");
    nameDocument(document);
    setText(QStringLiteral("namaste"));
    // The proposed name would avoid the document, but the user can still pick it, so the answer
    // here is the document's own path.
    exportWith(part<QAction>(w(), "exportUnicodeTextAction"), document);
    EXPECT_EQ(dialogs.messageTexts(),
              QStringList{QStringLiteral("Cannot export to ") + document +
                          QStringLiteral(": it is the open document's own file")});
    // Compared byte by byte, with the first line and its line end, so even rewriting the same
    // words would be noticed.
    EXPECT_EQ(readFile(document), QByteArray("7,9,0.75,0.25,1,0.5,0.5,16,0,\r\nnamaste"));
}

TEST_F(UnicodeEditorTest, AnExportStoppedByAnIncompleteTagWritesNothing) {
    setText(QStringLiteral("namaste\r\ngujaraatii <b"));
    const QString path = workPath(QStringLiteral("cut.html"));
    exportWith(part<QAction>(w(), "exportUnicodeWebPageAction"), path);
    EXPECT_EQ(dialogs.messageTexts(), QStringList{"Incomplete Tag 2"});
    // Not even an empty file may appear, so the target must not be left behind by a run that
    // stops.
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

// ---------------------------------------------------------------- codes without Unicode

// A manifest that lost the row of the letter NA.
class UnicodeUnknownCode : public UnicodeEditorTest {
  protected:
    void prepareFolder() override {
        // Works on the scratch copy, which SetUp() has put in place just before.
        const QStringList rows = QString::fromUtf8(readFile(manifestPath())).split('\n');
        qsizetype headerRow = 0;  // after the comment lines
        while (headerRow < rows.size() && rows[headerRow].startsWith('#')) ++headerRow;
        ASSERT_LT(headerRow, rows.size());
        const QStringList header = rows[headerRow].split('\t');
        // The columns are found by their names in the header row, so the test does not depend on
        // their order.
        const qsizetype codeColumn = header.indexOf(QStringLiteral("code"));
        const qsizetype unicodeColumn = header.indexOf(QStringLiteral("unicode"));
        ASSERT_GE(codeColumn, 0);
        ASSERT_GE(unicodeColumn, 0);
        QStringList kept;
        for (const QString& row : rows) {
            const QStringList cells = row.split('\t');
            // The length is checked first because comment lines and the empty piece after the last
            // newline have too few cells.
            if (cells.size() > unicodeColumn && cells[unicodeColumn] == QStringLiteral("ન")) {
                // Kept for the messages, which must name the code just as the manifest writes it.
                // If several rows give this letter, all of them are dropped and the last code is
                // the one kept.
                naCode = cells[codeColumn];
                continue;
            }
            kept << row;
        }
        // If no row was dropped, the tests below would run on a complete manifest and fail for the
        // wrong reason.
        ASSERT_FALSE(naCode.isEmpty());
        writeFile(manifestPath(), kept.join('\n').toUtf8());
    }
    QString naCode;
};

TEST_F(UnicodeUnknownCode, IsCopiedAsAReplacementCharacterAndNamedOnce) {
    showInOutputPane(QStringLiteral("namaste namaste"));
    part<QAction>(w(), "copyAction")->trigger();
    // Everything after NA still has its Unicode, so each word loses just its first letter.
    const QString rest = kNamaste.mid(1);
    EXPECT_EQ(copiedText(), QStringLiteral("\uFFFD") + rest + QStringLiteral(" \uFFFD") + rest);
    // The code occurs once in each of the two words; the message lists it a single time with the
    // count behind it.
    EXPECT_EQ(statusText(),
              QStringLiteral("No Unicode for these codes of the font Gopika, written as \uFFFD: ") +
                  naCode + QStringLiteral(" (2 times)"));
    // A clean copy takes the note away.
    setText(QStringLiteral("gujaraatii"));
    showInOutputPane(QStringLiteral("gujaraatii"));
    part<QAction>(w(), "copyAction")->trigger();
    EXPECT_EQ(copiedText(), kGujarati);
    // Also shows that the note belongs to one copy: it must not stay after a copy in which every
    // code was known.
    EXPECT_EQ(statusText(), QString());
}

TEST_F(UnicodeUnknownCode, IsNamedAfterAnExport) {
    const QString path = workPath(QStringLiteral("na.txt"));
    setText(QStringLiteral("namaste"));
    exportWith(part<QAction>(w(), "exportUnicodeTextAction"), path);
    // An unknown code does not stop the export; the file is written with the replacement character
    // in its place.
    EXPECT_EQ(readFile(path), (QStringLiteral("\uFFFD") + kNamaste.mid(1) + '\n').toUtf8());
    EXPECT_TRUE(
        statusText().startsWith(QStringLiteral("Exported to ") + path + QStringLiteral(". ")))
        << statusText().toStdString();
    // The code occurs once here, so no count follows it and the message ends with the code.
    EXPECT_TRUE(statusText().endsWith(QStringLiteral(": ") + naCode)) << statusText().toStdString();
}

// ---------------------------------------------------------------- fonts without Unicode data

struct NoDataCase {
    const char* name;
    const char* manifest;  // null: no manifest at all
    // Decides which message is expected: the plain one, or the one that goes on with the details
    // of the faulty file.
    bool broken;
};
void PrintTo(const NoDataCase& c, std::ostream* os) {
    *os << c.name;
}

class UnicodeUnavailable : public UnicodeEditorTest,
                           public ::testing::WithParamInterface<NoDataCase> {
  protected:
    void prepareFolder() override {
        // The real manifest always goes. A case with text of its own then gets that in its place,
        // while a null one leaves the font without a manifest.
        QFile::remove(manifestPath());
        if (GetParam().manifest != nullptr) writeFile(manifestPath(), GetParam().manifest);
    }
    // Lists the commands that need the font's Unicode data. The PDF command is not among them.
    QList<QAction*> unicodeCommands() {
        return {part<QAction>(w(), "copyAllUnicodeAction"),
                part<QAction>(w(), "exportUnicodeTextAction"),
                part<QAction>(w(), "exportUnicodeWebPageAction")};
    }
};

TEST_P(UnicodeUnavailable, DisablesTheUnicodeCommandsAndSaysWhy) {
    for (QAction* a : unicodeCommands()) {
        EXPECT_FALSE(a->isEnabled()) << a->text().toStdString();
        if (GetParam().broken) {
            // For a faulty file the tip goes on after the plain message and names the full path,
            // so the user can find it.
            EXPECT_TRUE(a->toolTip().startsWith(kNoData + QStringLiteral(": ")));
            EXPECT_TRUE(a->toolTip().contains(manifestPath())) << a->toolTip().toStdString();
        } else {
            EXPECT_EQ(a->toolTip(), kNoData);
        }
        // The same reason must show in the status bar, where a user who only moves through the
        // menu sees it.
        EXPECT_EQ(a->statusTip(), a->toolTip());
    }
    // English needs no font data; the commands follow the selector.
    part<QComboBox>(w(), "scriptSelector")->setCurrentIndex(kEnglishEntry);
    for (QAction* a : unicodeCommands()) {
        EXPECT_TRUE(a->isEnabled()) << a->text().toStdString();
        // The old reason has to be cleared when the command becomes usable again.
        EXPECT_EQ(a->statusTip(), QString());
    }
    part<QComboBox>(w(), "scriptSelector")->setCurrentIndex(kGujaratiEntry);
    // The way back matters too: the state must be worked out again at each change of table, not
    // only at the start.
    for (QAction* a : unicodeCommands()) EXPECT_FALSE(a->isEnabled()) << a->text().toStdString();
}

TEST_P(UnicodeUnavailable, TheOutputPaneCopiesItsCodesAndSaysWhy) {
    showInOutputPane(QStringLiteral("namaste"));
    part<QAction>(w(), "copyAction")->trigger();
    // Qt puts U+2029 between the blocks of a selection, while the clipboard has newlines, so one
    // is turned into the other before comparing. Nothing else is changed: the pane's own codes are
    // copied as they stand.
    EXPECT_EQ(copiedText(), w().outputPane()->textCursor().selectedText().replace(
                                QChar::ParagraphSeparator, QLatin1Char('\n')));
    EXPECT_FALSE(copiedText().contains(kNamaste));
    // Only the beginning is compared, because the broken manifest adds its details after it. The
    // reason comes in the status bar and not in a box.
    EXPECT_TRUE(statusText().startsWith(kNoData)) << statusText().toStdString();
    EXPECT_TRUE(dialogs.messages.empty());
}

// The broken manifest has a header and one row but no "unicode" column, so it can be read as a
// table and still gives no character for any code.
INSTANTIATE_TEST_SUITE_P(Cases, UnicodeUnavailable,
                         ::testing::Values(NoDataCase{"NoManifest", nullptr, false},
                                           NoDataCase{"BrokenManifest", "code\trole\n75\tletter\n",
                                                      true}),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace tavilkora::testing
