// The editor's suggestions with the shipped Gujarati table, font and word lists: the list
// under the typed word, taking a choice, Correct As I Type, remembered words across restarts,
// the spell-check underline and its menu, and the one box of a Refresh's unwritten words.
#include <gtest/gtest.h>

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>

#include "shell/editor_suggestions.h"
#include "shell/main_window.h"
#include "tests/shell/shell_test_support.h"
#include "tests/shell/window_parts.h"

namespace tavilkora::testing {
namespace {

const QString kAppDir = QStringLiteral(TAVILKORA_APP_DIR);

void copyOver(const QString& from, const QString& to) {
    QFile::remove(to);
    ASSERT_TRUE(QFile::copy(from, to)) << from.toStdString();
}

class SuggestionsTest : public EditorTest {
  protected:
    void SetUp() override {
        EditorTest::SetUp();
        copyOver(kAppDir + QStringLiteral("/gujarati1.fi"),
                 folder.path(QStringLiteral("gujarati1.fi")));
        copyOver(kAppDir + QStringLiteral("/fonts/Gopika.ttf"),
                 folder.path(QStringLiteral("fonts/Gopika.ttf")));
        copyOver(kAppDir + QStringLiteral("/fonts/Gopika.manifest.tsv"),
                 folder.path(QStringLiteral("fonts/Gopika.manifest.tsv")));
        ASSERT_TRUE(QDir(folder.root()).mkpath(QStringLiteral("suggest")));
        for (const char* name : {"gu.spelling.tsv", "gu.words.tsv"})
            copyOver(kAppDir + QStringLiteral("/suggest/") + QLatin1String(name),
                     folder.path(QStringLiteral("suggest/") + QLatin1String(name)));
        ASSERT_TRUE(startWithWords());
    }

    // Starts the editor with a dictionary of its own (the installed one is not needed) and
    // waits until its word lists are loaded.
    bool startWithWords() {
        app = std::make_unique<Editor>(appFoldersFor(folder.root()), dialogs, autosaveFolder());
        app->endSystem = [this] { ended = true; };
        app->suggestions().words().dictionaryWords = [](const std::string&) {
            return std::vector<std::string>{"ગુજરાતી", "કૃષ્ણ", "છે", "કેમ"};
        };
        if (!app->start()) return false;
        app->window().activateWindow();
        if (!QTest::qWaitForWindowActive(&app->window())) return false;
        app->window().inputPane()->setFocus();
        return app->suggestions().words().waitUntilLoaded(20000);
    }
    // Ends the editor as the user would and starts it again on the same folders.
    bool restart() {
        app.reset();
        return startWithWords();
    }

  public:
    MainWindow& w() { return app->window(); }
    TypingSuggestions& typing() { return app->suggestions().typing(); }
    SuggestionList& list() { return *typing().list(); }

    // Types `keys` one at a time, each reaching the pane and the list before the next.
    void type(const QString& keys) {
        for (QChar c : keys) {
            QTest::keyClicks(w().inputPane(), QString(c));
            QCoreApplication::processEvents();
        }
    }
    void key(Qt::Key k) {
        QTest::keyClick(w().inputPane(), k);
        QCoreApplication::processEvents();
    }

  protected:
    QStringList rowKeys() {
        QStringList keys;
        for (int i = 0; i < list().rowCount(); ++i) keys << list().row(i).keys;
        return keys;
    }
    QString rememberedFile() const {
        return QDir(folder.root()).filePath(QStringLiteral("words/gu.txt"));
    }
};

TEST_F(SuggestionsTest, ListAppearsUnderTheWordAndFollowsEachKey) {
    type(QStringLiteral("kem guj"));
    ASSERT_TRUE(typing().listShown());
    EXPECT_EQ(typing().typedWord(), QStringLiteral("guj"));
    const QStringList early = rowKeys();
    type(QStringLiteral("rati"));
    ASSERT_TRUE(typing().listShown());
    EXPECT_EQ(typing().typedWord(), QStringLiteral("gujrati"));
    EXPECT_NE(rowKeys(), early);
    ASSERT_GE(list().rowCount(), 2);
    EXPECT_EQ(list().row(0).keys, QStringLiteral("gujaraatii"));
    // Each row shows the word in the display font, as the output pane draws it.
    auto* word = list().rowWidget(0)->findChild<QLabel*>(QStringLiteral("word"));
    ASSERT_NE(word, nullptr);
    EXPECT_EQ(QFontInfo(word->font()).family(), QStringLiteral("Gopika"));
    EXPECT_EQ(word->text(), QString::fromLatin1(app->suggestions().words().codesOf("gujaraatii")));

    // Just under the word, starting where it starts.
    QTextCursor start(w().inputPane()->document());
    start.setPosition(4);
    const QRect at = w().inputPane()->cursorRect(start);
    const QPoint wordBottom = w().inputPane()->viewport()->mapTo(&w(), at.bottomLeft());
    EXPECT_GE(list().y(), wordBottom.y());
    EXPECT_LE(list().y(), wordBottom.y() + 10);
    EXPECT_NEAR(list().x(), wordBottom.x(), 2);

    // A blank ends the word and the list; the word stays as typed.
    type(QStringLiteral(" "));
    EXPECT_FALSE(typing().listShown());
    EXPECT_EQ(app->inputText(), QStringLiteral("kem gujrati "));
}

TEST_F(SuggestionsTest, WordListsLoadInTheBackground) {
    app.reset();
    app = std::make_unique<Editor>(appFoldersFor(folder.root()), dialogs, autosaveFolder());
    app->endSystem = [this] { ended = true; };
    QSignalSpy loaded(&app->suggestions().words(), &SuggestionWords::loaded);
    ASSERT_TRUE(app->start());
    // The window is up before the lists: they arrive through the event loop.
    EXPECT_FALSE(app->suggestions().words().ready());
    EXPECT_TRUE(loaded.isEmpty());
    EXPECT_TRUE(loaded.wait(20000));
    EXPECT_TRUE(app->suggestions().words().ready());
}

struct TakeCase {
    const char* name;
    std::function<void(SuggestionsTest&)> choose;  // takes the second row
};
void PrintTo(const TakeCase& c, std::ostream* os) {
    *os << c.name;
}

class TakingASuggestion : public SuggestionsTest, public ::testing::WithParamInterface<TakeCase> {};

TEST_P(TakingASuggestion, PutsItsExactSpellingInPlaceAsOneUndoStep) {
    type(QStringLiteral("kem gujrati"));
    ASSERT_TRUE(typing().listShown());
    ASSERT_GE(list().rowCount(), 2);
    const QString keys = list().row(1).keys;
    const std::string codes = app->suggestions().words().codesOf(keys.toStdString()).toStdString();
    GetParam().choose(*this);
    QCoreApplication::processEvents();
    EXPECT_FALSE(typing().listShown());
    EXPECT_EQ(app->inputText(), QStringLiteral("kem ") + keys);
    // The caret is after the word; typing goes on from there.
    EXPECT_EQ(app->selectionStart(), app->inputText().size());
    // The word taken is remembered in the user's data folder.
    const std::string word = app->suggestions().words().decode(codes);
    EXPECT_TRUE(readFile(rememberedFile()).contains(QByteArray::fromStdString(word)));
    // No one else's to read, as the autosave folder.
    EXPECT_EQ(QFile::permissions(rememberedFile()) & 0x0077, 0);
    EXPECT_EQ(QFile::permissions(QFileInfo(rememberedFile()).absolutePath()) & 0x0077, 0);
    // One undo gives back the word as typed.
    part<QAction>(w(), "undoAction")->trigger();
    EXPECT_EQ(app->inputText(), QStringLiteral("kem gujrati"));
}

INSTANTIATE_TEST_SUITE_P(
    Ways, TakingASuggestion,
    ::testing::Values(TakeCase{"NumberKey", [](SuggestionsTest& editor) { editor.key(Qt::Key_2); }},
                      TakeCase{"Tab",
                               [](SuggestionsTest& editor) {
                                   editor.key(Qt::Key_Down);  // Tab takes the marked row
                                   editor.key(Qt::Key_Tab);
                               }},
                      TakeCase{"Click",
                               [](SuggestionsTest& editor) {
                                   QTest::mouseClick(editor.list().rowWidget(1), Qt::LeftButton);
                                   QCoreApplication::processEvents();
                               }}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(SuggestionsTest, TabTakesTheFirstAndNumbersBeyondTheListAreTyped) {
    type(QStringLiteral("gujrati"));
    ASSERT_TRUE(typing().listShown());
    const int rows = list().rowCount();
    ASSERT_LT(rows, 9);
    key(static_cast<Qt::Key>(Qt::Key_1 + rows));  // no such row: the digit is typed
    EXPECT_EQ(app->inputText(), QStringLiteral("gujrati") + QString::number(rows + 1));
    key(Qt::Key_Backspace);
    ASSERT_TRUE(typing().listShown());
    key(Qt::Key_Tab);
    EXPECT_EQ(app->inputText(), QStringLiteral("gujaraatii"));
}

TEST_F(SuggestionsTest, EscClosesTheListAndTypingOnIgnoresIt) {
    type(QStringLiteral("gujr"));
    ASSERT_TRUE(typing().listShown());
    key(Qt::Key_Escape);
    EXPECT_FALSE(typing().listShown());
    EXPECT_EQ(app->inputText(), QStringLiteral("gujr"));
    // Closed for the rest of this word, not for the next.
    type(QStringLiteral("ati"));
    EXPECT_FALSE(typing().listShown());
    type(QStringLiteral(" gujr"));
    EXPECT_TRUE(typing().listShown());
    EXPECT_EQ(app->inputText(), QStringLiteral("gujrati gujr"));
}

TEST_F(SuggestionsTest, NoListInTextThatPassesUnconvertedOrWhenTurnedOff) {
    type(QStringLiteral("##gujrati"));
    EXPECT_FALSE(typing().listShown());
    type(QStringLiteral("## <gujrati"));
    EXPECT_FALSE(typing().listShown());
    type(QStringLiteral("> gujrati"));
    EXPECT_TRUE(typing().listShown());

    app->suggestions().showListAction->trigger();  // View > Suggestions off
    type(QStringLiteral(" gujrati"));
    EXPECT_FALSE(typing().listShown());
    // Remembered: the next session starts without the list.
    ASSERT_TRUE(restart());
    EXPECT_FALSE(app->suggestions().showListAction->isChecked());
    type(QStringLiteral("gujrati"));
    EXPECT_FALSE(typing().listShown());
}

TEST_F(SuggestionsTest, CorrectAsITypeTakesTheFirstListedWordAtABlank) {
    EXPECT_FALSE(app->suggestions().correctAction->isChecked());  // off by default
    app->suggestions().correctAction->trigger();
    type(QStringLiteral("kem gujrati "));
    EXPECT_EQ(app->inputText(), QStringLiteral("kem gujaraatii "));
    // A word typed exactly, whose conversion is a listed word, is never changed, and is
    // remembered; a word corrected is not.
    type(QStringLiteral("chhe "));
    EXPECT_EQ(app->inputText(), QStringLiteral("kem gujaraatii chhe "));
    const QByteArray remembered = readFile(rememberedFile());
    EXPECT_TRUE(remembered.contains("છે")) << remembered.toStdString();
    EXPECT_FALSE(remembered.contains("ગુજરાતી")) << remembered.toStdString();
    // Undo gives back the typed spelling.
    for (int i = 0; i < 6 && !app->inputText().contains(QStringLiteral("gujrati")); ++i)
        part<QAction>(w(), "undoAction")->trigger();
    EXPECT_TRUE(app->inputText().startsWith(QStringLiteral("kem gujrati")))
        << app->inputText().toStdString();
    // Kept for the next session.
    ASSERT_TRUE(restart());
    EXPECT_TRUE(app->suggestions().correctAction->isChecked());
}

TEST_F(SuggestionsTest, RememberedWordsComeFirstAfterARestartUntilForgotten) {
    type(QStringLiteral("gujrati"));
    ASSERT_GE(list().rowCount(), 3);
    EXPECT_EQ(list().row(0).keys, QStringLiteral("gujaraatii"));
    const QString third = list().row(2).keys;
    key(Qt::Key_3);
    ASSERT_TRUE(restart());
    type(QStringLiteral("gujrati"));
    ASSERT_TRUE(typing().listShown());
    EXPECT_EQ(list().row(0).keys, third);

    app->suggestions().forgetAction->trigger();
    EXPECT_FALSE(QFile::exists(rememberedFile()));
    ASSERT_TRUE(restart());
    type(QStringLiteral("gujrati"));
    ASSERT_TRUE(typing().listShown());
    EXPECT_EQ(list().row(0).keys, QStringLiteral("gujaraatii"));
}

// ---------------------------------------------------------------- the output's underline

class SpellCheckTest : public SuggestionsTest {
  protected:
    // Refreshes `text` and gives the marked words' Unicode text.
    QStringList refreshAndMark(const QString& text) {
        app->setInputText(text);
        part<QAction>(w(), "refreshMenuAction")->trigger();
        w().outputPane()->setFocus();
        QCoreApplication::processEvents();
        app->suggestions().marks().refresh();
        QStringList words;
        for (const SpellMarks::Mark& m : app->suggestions().marks().marks())
            words << QString::fromStdString(m.word);
        return words;
    }
    int wavyUnderlines() {
        int n = 0;
        for (const QTextEdit::ExtraSelection& s : w().outputPane()->extraSelections())
            n += s.format.underlineStyle() == QTextCharFormat::WaveUnderline ? 1 : 0;
        return n;
    }
};

TEST_F(SpellCheckTest, WordsInNoListAreUnderlinedWithoutChangingTheText) {
    app->setPaneLayout(PaneLayout::SideBySide);
    const QStringList marked = refreshAndMark(QStringLiteral("kem chhe gujrati 12 ##abc##"));
    EXPECT_EQ(marked, QStringList{QStringLiteral("ગુજ્રતિ")});
    EXPECT_EQ(wavyUnderlines(), 1);
    const SpellMarks::Mark& mark = app->suggestions().marks().marks().front();
    // The underline lies over the text: the document's own formats have none.
    const QString shown = w().outputPane()->toPlainText();
    EXPECT_EQ(shown.mid(mark.position, mark.length),
              QString::fromLatin1(QByteArray::fromStdString(mark.codes)));
    QTextCursor c(w().outputPane()->document());
    c.setPosition(mark.position + 1);
    EXPECT_EQ(c.charFormat().underlineStyle(), QTextCharFormat::NoUnderline);
    // Copied, the marked text is what it is unmarked.
    w().outputPane()->selectAll();
    part<QAction>(w(), "copyAction")->trigger();
    const QString copiedMarked = QGuiApplication::clipboard()->mimeData()->text();
    const QString htmlMarked = QGuiApplication::clipboard()->mimeData()->html();
    EXPECT_FALSE(copiedMarked.isEmpty());
    // Turned off, nothing is marked, in this session and the next.
    app->suggestions().spellCheckAction->trigger();
    EXPECT_EQ(wavyUnderlines(), 0);
    w().outputPane()->selectAll();
    part<QAction>(w(), "copyAction")->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->mimeData()->text(), copiedMarked);
    EXPECT_EQ(QGuiApplication::clipboard()->mimeData()->html(), htmlMarked);
    EXPECT_EQ(w().outputPane()->toPlainText(), shown);
    ASSERT_TRUE(restart());
    EXPECT_FALSE(app->suggestions().spellCheckAction->isChecked());
    app->setPaneLayout(PaneLayout::SideBySide);
    EXPECT_TRUE(refreshAndMark(QStringLiteral("kem chhe gujrati")).isEmpty());
    EXPECT_EQ(wavyUnderlines(), 0);
}

// A word of the lists that the counted text never used (અંતરિમ comes from the lexicon alone,
// in no dictionary) is in a list all the same: only a word in none is underlined.
TEST_F(SpellCheckTest, AListedWordIsNotUnderlinedHoweverSeldomUsed) {
    app->setPaneLayout(PaneLayout::SideBySide);
    EXPECT_EQ(refreshAndMark(QStringLiteral("a~tarima gujrati")),
              QStringList{QStringLiteral("ગુજ્રતિ")});
}

struct MenuCase {
    const char* name;
    const char* action;     // object name of the action, or empty for the first suggestion
    const char* inputThen;  // the input text after it
    bool markedAfter;       // the word is still underlined
    bool remembered;
};
void PrintTo(const MenuCase& c, std::ostream* os) {
    *os << c.name;
}

class SpellMenu : public SpellCheckTest, public ::testing::WithParamInterface<MenuCase> {};

TEST_P(SpellMenu, OffersSuggestionsAddAndIgnore) {
    app->setPaneLayout(PaneLayout::SideBySide);
    ASSERT_EQ(refreshAndMark(QStringLiteral("kem gujrati")).size(), 1);
    const SpellMarks::Mark mark = app->suggestions().marks().marks().front();
    // A right click on the word, as the user makes it.
    const QRect at = w().outputPane()->cursorRect([&] {
        QTextCursor c(w().outputPane()->document());
        c.setPosition(mark.position + 1);
        return c;
    }());
    QContextMenuEvent event(QContextMenuEvent::Mouse, at.center(),
                            w().outputPane()->viewport()->mapToGlobal(at.center()));
    QCoreApplication::sendEvent(w().outputPane()->viewport(), &event);
    auto* menu = w().outputPane()->findChild<QMenu*>(QStringLiteral("spellMenu"));
    ASSERT_NE(menu, nullptr);
    QStringList names;
    QAction* first = nullptr;
    for (QAction* a : menu->actions()) {
        names << a->objectName();
        if (first == nullptr && !a->data().toString().isEmpty()) first = a;
    }
    EXPECT_TRUE(names.contains(QStringLiteral("addToDictionary")));
    EXPECT_TRUE(names.contains(QStringLiteral("ignoreWord")));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->data().toString(), QStringLiteral("gujaraatii"));
    QAction* chosen =
        *GetParam().action ? menu->findChild<QAction*>(QLatin1String(GetParam().action)) : first;
    ASSERT_NE(chosen, nullptr);
    chosen->trigger();
    menu->close();
    QCoreApplication::processEvents();
    EXPECT_EQ(app->inputText(), QLatin1String(GetParam().inputThen));
    app->suggestions().marks().refresh();
    EXPECT_EQ(!app->suggestions().marks().marks().empty(), GetParam().markedAfter);
    EXPECT_EQ(readFile(rememberedFile()).contains(QByteArray::fromStdString(mark.word)),
              GetParam().remembered);
}

INSTANTIATE_TEST_SUITE_P(
    Choices, SpellMenu,
    ::testing::Values(MenuCase{"Suggestion", "", "kem gujaraatii", true, false},
                      MenuCase{"AddToDictionary", "addToDictionary", "kem gujrati", false, true},
                      MenuCase{"Ignore", "ignoreWord", "kem gujrati", false, false}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(SpellCheckTest, ARightClickBesideTheMarksGivesThePanesOwnMenu) {
    app->setPaneLayout(PaneLayout::SideBySide);
    ASSERT_EQ(refreshAndMark(QStringLiteral("kem gujrati")).size(), 1);
    const SpellMarks::Mark& mark = app->suggestions().marks().marks().front();
    EXPECT_EQ(app->suggestions().marks().showMenuAt(mark.position - 2, QPoint()), nullptr);
}

TEST_F(SuggestionsTest, AKeyThatLeavesTheWordKeepsTheWholeList) {
    type(QStringLiteral("gujrati"));
    ASSERT_TRUE(typing().listShown());
    const QSize size = list().size();
    const QStringList keys = rowKeys();
    // Keys that type nothing, in the pane or through the window's shortcuts.
    for (Qt::Key k : {Qt::Key_Shift, Qt::Key_F5, Qt::Key_Control}) {
        key(k);
        if (!typing().listShown()) continue;  // a command may take the focus away
        EXPECT_EQ(rowKeys(), keys);
        EXPECT_EQ(list().size(), size);
        for (int i = 0; i < list().rowCount(); ++i)
            EXPECT_TRUE(list().rowWidget(i)->isVisible()) << i;
    }
}

// ---------------------------------------------------------------- Refresh's one box

TEST_F(SuggestionsTest, OneBoxNamesEveryWordARefreshCouldNotWriteWhole) {
    app->setPaneLayout(PaneLayout::Single);
    // "RRR" is vowel text no record of the table matches: before, a box came for each.
    app->setInputText(QStringLiteral("kem kRRRi chhe\r\nmaRRRu ##RRR## <b>\r\nnaRRRaam kRRRi"));
    dialogs.messages.clear();
    part<QAction>(w(), "refreshMenuAction")->trigger();
    ASSERT_EQ(dialogs.messages.size(), 1u) << dialogs.messageTexts().join("\n---\n").toStdString();
    const QStringList lines = dialogs.messages[0].text.split('\n');
    ASSERT_EQ(lines.size(), 5) << dialogs.messages[0].text.toStdString();
    EXPECT_EQ(lines[0], QStringLiteral("Some letters of these words are not written:"));
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("line 1: kRRRi"))) << lines[1].toStdString();
    EXPECT_TRUE(lines[2].startsWith(QStringLiteral("line 2: maRRRu"))) << lines[2].toStdString();
    EXPECT_TRUE(lines[3].startsWith(QStringLiteral("line 3: naRRRaam"))) << lines[3].toStdString();
    EXPECT_TRUE(lines[4].startsWith(QStringLiteral("line 3: kRRRi"))) << lines[4].toStdString();
    // Each with what it most likely means.
    EXPECT_TRUE(lines[1].contains(QStringLiteral("; perhaps "))) << lines[1].toStdString();
    EXPECT_EQ(dialogs.messages[0].title, QStringLiteral("Tavilkora"));
    // A text the table writes whole gives no box.
    dialogs.messages.clear();
    app->setInputText(QStringLiteral("kem chhe"));
    part<QAction>(w(), "refreshMenuAction")->trigger();
    EXPECT_TRUE(dialogs.messages.empty());
}

// Write HTM and the exports read the text as Refresh does: the words they could not write whole
// come in one box too, not a box for each letter.
TEST_F(SuggestionsTest, WriteHtmNamesTheWordsItCouldNotWriteWholeInOneBox) {
    app->setInputText(QStringLiteral("kem kRRRi chhe\r\nmaRRRu naRRRaam"));
    dialogs.files.push_back(workPath(QStringLiteral("page.htm")));
    dialogs.messages.clear();
    part<QPushButton>(w(), "writeHtmlButton")->click();
    const QStringList shown = dialogs.messageTexts();
    const QStringList named =
        shown.filter(QRegularExpression(QStringLiteral("^Some letters of these words")));
    ASSERT_EQ(named.size(), 1) << shown.join("\n---\n").toStdString();
    EXPECT_EQ(named[0].count(QStringLiteral("\nline ")), 3) << named[0].toStdString();
    // Besides it, only the page's own note.
    EXPECT_LE(shown.size(), 2) << shown.join("\n---\n").toStdString();
    EXPECT_TRUE(QFile::exists(workPath(QStringLiteral("page.htm"))));
}

}  // namespace
}  // namespace tavilkora::testing
