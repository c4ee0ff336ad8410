// Unicode Indic text pasted or dropped into the input pane becomes the romanised text of a table
// of its script, with the shipped tables and fonts the build made.
#include "shell/romanised_paste.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDropEvent>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTest>
#include <memory>
#include <tuple>

#include "shell/main_window.h"
#include "tests/shell/shell_test_support.h"
#include "tests/shell/window_parts.h"

namespace tavilkora::testing {
namespace {

// Runs a started editor on real clipboard, key, menu and drop events, then compares the input
// pane, the selected table, the status bar and the Unicode copied back out. PasteTest fills the
// scratch folder with tables and fonts before it starts the editor, so a test can replace or
// remove one there. A paste test usually loads a clean document, pastes by some route and reads
// the state that follows. The larger suites cross a list of texts with a list of routes. The suite
// at the end calls indicScriptOfText directly and needs no window.
const QString kAppDir = QStringLiteral(TAVILKORA_APP_DIR);

// QFile::copy refuses to overwrite, so a file already at `to` is removed first. The function
// returns void because ASSERT_TRUE needs that; a failed copy ends this helper, not its caller.
void copyOver(const QString& from, const QString& to) {
    QFile::remove(to);
    ASSERT_TRUE(QFile::copy(from, to)) << from.toStdString();
}

// How the text comes into the input pane.
enum class Route { CtrlV, EditPaste, PasteAsRomanised, Drop };

// The result is the second half of a test's name, as in "Hindi_Drop", so it keeps to letters and
// differs for each route.
const char* routeName(Route route) {
    switch (route) {
        case Route::CtrlV:
            return "CtrlV";
        case Route::EditPaste:
            return "EditPaste";
        case Route::PasteAsRomanised:
            return "PasteAsRomanised";
        case Route::Drop:
            return "Drop";
    }
    // The four enumerators return above; this line gives the function a result for any other
    // value.
    return "";
}

class PasteTest : public EditorTest {
  protected:
    // The order matters: the base class comes first, then the tables and fonts go into the folder,
    // and the editor starts last, so it finds the finished folder.
    void SetUp() override {
        EditorTest::SetUp();
        for (const char* table : {"gujarati1.fi", "hindi.fi", "marathi.fi", "bengali.fi"})
            copyOver(kAppDir + '/' + QLatin1String(table), folder.path(QLatin1String(table)));
        // A font needs both files: the .ttf to draw with and the manifest to get from its codes
        // back to Unicode. PasteWithoutManifest shows what happens without the second.
        for (const char* font : {"Gopika", "Tanvika", "Barnika"}) {
            for (const char* ext : {".ttf", ".manifest.tsv"}) {
                const QString name =
                    QStringLiteral("fonts/") + QLatin1String(font) + QLatin1String(ext);
                copyOver(kAppDir + '/' + name, folder.path(name));
            }
        }
        writeFile(folder.path(QStringLiteral("english.fi")), fixtureTableFor("Tavtest   :English"));
        // Runs after the copies and before the start, so what a subclass removes here is already
        // gone when the editor starts.
        prepareFolder();
        ASSERT_TRUE(start());
        app->window().activateWindow();
        // Key events and focus checks depend on the window being active, so a test does not begin
        // before it is.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&app->window()));
        // Many tests count on this starting table: PlainPaste expects it to stay, and the Gujarati
        // cases expect no message about a change of table.
        ASSERT_EQ(tableName(), "gujarati1.fi");
    }
    virtual void prepareFolder() {}

    MainWindow& w() { return app->window(); }
    static QClipboard* clipboard() { return QGuiApplication::clipboard(); }
    QString statusText() { return w().statusBar()->currentMessage(); }
    // The selector's index is used directly as an index into scripts(), so both must have the same
    // order. With nothing selected the index is -1 and the name is empty.
    std::string tableName() {
        const int index = part<QComboBox>(w(), "scriptSelector")->currentIndex();
        return index < 0 ? std::string() : app->scripts()[static_cast<std::size_t>(index)].fileName;
    }
    // Goes through the selector, as a user would, so the editor reacts to the change of index as
    // usual.
    void selectTable(const std::string& fileName) {
        for (std::size_t i = 0; i < app->scripts().size(); ++i)
            if (app->scripts()[i].fileName == fileName)
                part<QComboBox>(w(), "scriptSelector")->setCurrentIndex(static_cast<int>(i));
        // A name that no script has leaves the selector where it was, and is caught here.
        ASSERT_EQ(tableName(), fileName);
    }
    // A clean document holding `text`, the caret at its end.
    void load(const QString& text) {
        app->setInputText(text);
        // Cleared after the text is set, so a modified document later on is the work of the paste
        // and not of this loading.
        app->documents().setModified(false);
        app->setSelection(text.size(), 0);
        // The Ctrl+V route sends its keys to the input pane, which therefore has the focus before
        // the paste.
        w().inputPane()->setFocus();
    }

    // The clipboard routes replace the clipboard's text before they act. Drop carries its own data
    // and leaves the clipboard alone.
    void pasteBy(Route route, const QString& text) {
        switch (route) {
            case Route::CtrlV:
                clipboard()->setText(text);
                // Sends the platform's own key sequence for Paste to the pane, so its key handling
                // is tested and not the menu action.
                QTest::keySequence(w().inputPane(), QKeySequence::Paste);
                break;
            case Route::EditPaste:
                clipboard()->setText(text);
                part<QAction>(w(), "pasteAction")->trigger();
                break;
            case Route::PasteAsRomanised:
                clipboard()->setText(text);
                part<QAction>(w(), "pasteRomanisedAction")->trigger();
                break;
            case Route::Drop:
                dropOnInputPane(text);
                break;
        }
    }
    // Drops `text` at the end of the pane's first line, as a drag from another program would.
    void dropOnInputPane(const QString& text) {
        // A QPlainTextEdit is a scroll area whose text lies on its viewport, so that widget gets
        // the drag events.
        QWidget* viewport = w().inputPane()->viewport();
        QMimeData data;
        data.setText(text);
        // Four pixels from the right edge and six from the top is beyond the end of a short first
        // line, which puts the drop at that line's end. For the one-line texts of load() this is
        // where the caret stands, so a drop and a paste expect the same result.
        const QPointF at(viewport->width() - 4, 6);
        // A drop follows an enter and a move in Qt's drag sequence, so both are sent first with
        // the same data.
        QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(viewport, &enter);
        QDragMoveEvent move(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(viewport, &move);
        QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(viewport, &drop);
        // An ignored drop would leave the pane unchanged; this tells that apart from a drop that
        // was taken and converted wrongly.
        EXPECT_TRUE(drop.isAccepted());
    }

    // The Unicode text of the whole document, as Copy All as Unicode gives it.
    QString unicodeOfDocument() {
        // Overwrites the clipboard, so a pasted text can no longer be read from there afterwards.
        part<QAction>(w(), "copyAllUnicodeAction")->trigger();
        return clipboard()->text();
    }
    // The output pane's words after F5, read back from its codes as its Copy reads them.
    QStringList outputPaneWords() {
        // Refresh comes first so that the pane shows the present text. The pane then gets the
        // focus and a full selection for Copy. Splitting at white space makes the line breaks of
        // the layout irrelevant. The clipboard is overwritten and the focus stays in the output
        // pane.
        part<QAction>(w(), "refreshMenuAction")->trigger();
        w().outputPane()->setFocus();
        w().outputPane()->selectAll();
        part<QAction>(w(), "copyAction")->trigger();
        return clipboard()->text().split(QRegularExpression(QStringLiteral("\\s+")),
                                         Qt::SkipEmptyParts);
    }
};

// ---------------------------------------------------------------- Indic text

struct IndicCase {
    const char* name;
    QString pasted;
    std::string table;  // the table the selector shows after the paste
    QString romanised;  // what the pane takes, lines ending in CR LF as documents read
    // Empty where the table selected before the paste is already one of the text's script.
    QString said;       // the status bar after the paste
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case's name in a
// failure instead of the object's bytes.
void PrintTo(const IndicCase& c, std::ostream* os) {
    *os << c.name;
}

class IndicPaste : public PasteTest,
                   public ::testing::WithParamInterface<std::tuple<IndicCase, Route>> {};

// Checks the round trip twice: once through Copy All as Unicode and once through the codes in the
// output pane. A wrong key could look plausible in the pane, but it would not convert back to the
// pasted text.
TEST_P(IndicPaste, GivesTheTablesKeysThatConvertBackToTheText) {
    const auto& [c, route] = GetParam();
    load(QStringLiteral("namaste "));
    pasteBy(route, c.pasted);
    EXPECT_EQ(app->inputText(), QStringLiteral("namaste ") + c.romanised);
    EXPECT_EQ(tableName(), c.table);
    EXPECT_EQ(statusText(), c.said);
    EXPECT_TRUE(app->documents().state().textModified);

    // The Unicode of what the table writes is the pasted text, after the word typed before it.
    QString original = c.pasted.normalized(QString::NormalizationForm_C);
    // The Hindi case pastes CR LF and the others LF, while the copied text is compared with LF.
    // The NFC form above also makes spellings comparable: Bengali U+09DF, for one, becomes U+09AF
    // U+09BC.
    original.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    const QString all = unicodeOfDocument();
    // The word "namaste" is converted by whichever table the paste selected, so its Unicode
    // differs between cases. The comparison starts after the first blank.
    const qsizetype blank = all.indexOf(' ');
    // Without a blank indexOf gives -1, and mid(0) would then compare the whole document.
    ASSERT_GT(blank, 0) << all.toStdString();
    EXPECT_EQ(all.mid(blank + 1), original);
    // This leaves the focus in the output pane, which is why the input pane gets it back before
    // Undo.
    QStringList words = outputPaneWords();
    ASSERT_FALSE(words.isEmpty());
    // Drops the converted "namaste". The list must not be empty here, which the line above makes
    // certain.
    words.removeFirst();
    EXPECT_EQ(words,
              original.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts));

    // One Undo takes the whole paste back.
    w().inputPane()->setFocus();
    part<QAction>(w(), "undoAction")->trigger();
    EXPECT_EQ(app->inputText(), QStringLiteral("namaste "));
}

// Three texts by four routes give twelve tests. The Gujarati text finds its table selected
// already; the other two make the editor change tables and say so.
INSTANTIATE_TEST_SUITE_P(
    Scripts, IndicPaste,
    ::testing::Combine(
        ::testing::Values(
            IndicCase{"Gujarati", QStringLiteral("આ મારું ગામ છે.\nગુજરાતી ભાષા સુંદર છે"), "gujarati1.fi",
                      QStringLiteral("aa maaru~ gaama Che.\r\ngujaraatii bhaaShaa su~dara Che"),
                      QString()},
            IndicCase{"Hindi", QStringLiteral("यह मेरा घर है।\r\nहिंदी एक सुंदर भाषा है"), "hindi.fi",
                      QStringLiteral("yaha meraa ghara hai|\r\nhi~dii eka su~dara bhaaShaa hai"),
                      QStringLiteral("The pasted text is in Devanagari: the table is now Hindi")},
            IndicCase{
                "Bengali", QStringLiteral("আমি বাংলায় গান গাই।\nবাংলা একটি সুন্দর ভাষা"),
                "bengali.fi",
                QStringLiteral("aami baa~laaYa gaana gaai|\r\nbaa~laa ekaTi sundara bhaaShaa"),
                QStringLiteral("The pasted text is in Bengali: the table is now Bengali")}),
        ::testing::Values(Route::CtrlV, Route::EditPaste, Route::PasteAsRomanised, Route::Drop)),
    [](const auto& row) {
        // The route is part of the name because the case name alone would repeat for each route,
        // and test names within a suite must differ.
        return std::string(std::get<0>(row.param).name) + "_" + routeName(std::get<1>(row.param));
    });

// A table of the text's own script stays selected, whichever of that script's tables it is.
struct OpenedFileCase {
    const char* name;
    QString text;       // the file's Unicode text
    const char* table;  // the table Open selects for it
    // True writes the file as little-endian UTF-16 with a byte order mark, false as UTF-8 without
    // one.
    bool utf16;
};

class OpenedUnicodeFile : public PasteTest, public ::testing::WithParamInterface<OpenedFileCase> {};

// Opens a Unicode file, agrees to have it romanised and checks that the text converts back. It
// then cancels the first save, to show that the file keeps its original bytes until the user
// agrees.
TEST_P(OpenedUnicodeFile, OpensAsRomanisedTextOfItsScriptAndRefreshesToTheSameWords) {
    const OpenedFileCase& c = GetParam();
    const QString path = workPath(QStringLiteral("letter.txt"));
    QByteArray bytes;
    if (c.utf16) {
        // FF FE is the byte order mark of little-endian UTF-16. The low byte of each unit follows
        // first, so U+0928 is written as 28 09.
        bytes = QByteArray("\xFF\xFE", 2);
        for (QChar ch : c.text) {
            bytes += static_cast<char>(ch.unicode() & 0xFF);
            bytes += static_cast<char>(ch.unicode() >> 8);
        }
    } else {
        bytes = c.text.toUtf8();
    }
    writeFile(path, bytes);
    // Both answers are queued before the action runs, because the dialogs are answered while
    // trigger() is still at work.
    dialogs.files.push_back(path);
    dialogs.yesNo.push_back(true);  // open it as romanised text
    part<QAction>(w(), "openAction")->trigger();
    // Stops the test before questions[0] is read from an empty list.
    ASSERT_EQ(dialogs.questions.size(), 1u);
    EXPECT_TRUE(dialogs.questions[0].text.contains(QStringLiteral("letters")));
    EXPECT_EQ(tableName(), c.table);
    const QString romanised = app->inputText();
    // The range spans the Devanagari, Bengali, Gurmukhi and Gujarati blocks, so one pattern serves
    // all the cases.
    EXPECT_FALSE(romanised.contains(QRegularExpression(QStringLiteral("[\\x{0900}-\\x{0AFF}]"))))
        << romanised.toStdString();
    // Both sides are trimmed because the file's text ends in CR LF, and the form of that last line
    // end is not what is tested.
    EXPECT_EQ(unicodeOfDocument().trimmed(),
              c.text.normalized(QString::NormalizationForm_C).trimmed());
    // The file still holds its Unicode letters: the first save asks before it writes romanised
    // text over them, and Cancel keeps them.
    EXPECT_TRUE(w().fileNote().contains(QStringLiteral("opened as romanised text")));
    dialogs.yesNoCancel.push_back(YesNoCancel::Cancel);
    app->save();
    // Compares raw bytes, so a changed encoding or a lost byte order mark would fail as well as
    // changed letters.
    EXPECT_EQ(readFile(path), bytes);
}

// The Hindi file is the one in UTF-16. Each script starts from gujarati1.fi, so two of the three
// cases also need a change of table.
INSTANTIATE_TEST_SUITE_P(
    Files, OpenedUnicodeFile,
    ::testing::Values(
        OpenedFileCase{"Gujarati",
                       QStringLiteral("\u0a86 \u0aae\u0abe\u0ab0\u0ac1\u0a82 \u0a97\u0abe\u0aae "
                                      "\u0a9b\u0ac7.\r\n"),
                       "gujarati1.fi", false},
        OpenedFileCase{
            "HindiUtf16",
            QStringLiteral(
                "\u0928\u092e\u0938\u094d\u0924\u0947 \u0926\u0941\u0928\u093f\u092f\u093e\r\n"),
            "hindi.fi", true},
        OpenedFileCase{"Bengali", QStringLiteral("\u0986\u09ae\u09bf \u0997\u09be\u0987\r\n"),
                       "bengali.fi", false}),
    [](const auto& row) { return std::string(row.param.name); });

// The counterpart of the suite above: the answer No puts the Unicode letters into the pane
// unchanged, and the file note says nothing of romanising.
TEST_F(PasteTest, AUnicodeFileOpenedAsItIsKeepsItsLetters) {
    const QString path = workPath(QStringLiteral("letter.txt"));
    const QString text = QStringLiteral("\u0a86 \u0a97\u0abe\u0aae\r\n");
    writeFile(path, text.toUtf8());
    dialogs.files.push_back(path);
    dialogs.yesNo.push_back(false);
    part<QAction>(w(), "openAction")->trigger();
    EXPECT_EQ(app->inputText(), text);
    EXPECT_FALSE(w().fileNote().contains(QStringLiteral("romanised")));
}

// Devanagari pasted while a Gujarati table is selected brings up hindi.fi. Here marathi.fi already
// writes that script, so it stays, and with no change of table there is nothing to report.
TEST_F(PasteTest, ATableOfTheTextsScriptStaysSelected) {
    selectTable("marathi.fi");
    load(QString());
    pasteBy(Route::EditPaste, QStringLiteral("घर"));
    EXPECT_EQ(app->inputText(), QStringLiteral("ghara"));
    EXPECT_EQ(tableName(), "marathi.fi");
    EXPECT_EQ(statusText(), QString());
}

// Each paste romanises with the table it ends on: a romaniser of the table before would keep
// the letters between marks.
TEST_F(PasteTest, PastesInTurnFollowTheTableEachSelects) {
    struct Step {
        QString pasted;
        std::string table;
    };
    // The four words all romanise to "ghara", so one expected text serves for each step.
    // Devanagari comes back at the end to show that returning to an earlier table works too.
    const Step steps[] = {{QStringLiteral("घर"), "hindi.fi"},
                          {QStringLiteral("ঘর"), "bengali.fi"},
                          {QStringLiteral("ઘર"), "gujarati1.fi"},
                          {QStringLiteral("घर"), "hindi.fi"}};
    for (const Step& step : steps) {
        load(QString());
        pasteBy(Route::EditPaste, step.pasted);
        EXPECT_EQ(app->inputText(), QStringLiteral("ghara")) << step.table;
        EXPECT_EQ(tableName(), step.table);
    }
}

// Tables are edited by hand: a paste after the file changed learns it again. The fixture table's
// "ka" writes code 75, which Gopika draws as છ.
TEST_F(PasteTest, ATableChangedOnDiskIsLearntAgain) {
    // This first paste makes the editor learn the shipped table, so the second one proves that the
    // changed file is read again.
    load(QString());
    pasteBy(Route::EditPaste, QStringLiteral("છ"));
    EXPECT_EQ(app->inputText(), QStringLiteral("Cha"));
    writeFile(folder.path(QStringLiteral("gujarati1.fi")), fixtureTableFor("Gopika    :Gujarati"));
    load(QString());
    pasteBy(Route::EditPaste, QStringLiteral("છ"));
    EXPECT_EQ(app->inputText(), QStringLiteral("ka"));
}

// ---------------------------------------------------------------- text that stays as it is

struct PlainCase {
    const char* name;
    QString pasted;
};

void PrintTo(const PlainCase& c, std::ostream* os) {
    *os << c.name;
}

class PlainPaste : public PasteTest,
                   public ::testing::WithParamInterface<std::tuple<PlainCase, Route>> {};

// The note is shown before the paste, so any message from the paste would replace it and be
// noticed. Undo must then bring back exactly "ka ".
TEST_P(PlainPaste, PastesAsItIsAndLeavesTheTable) {
    const auto& [c, route] = GetParam();
    w().statusBar()->showMessage(QStringLiteral("an earlier note"));
    load(QStringLiteral("ka "));
    pasteBy(route, c.pasted);
    EXPECT_EQ(app->inputText(), QStringLiteral("ka ") + c.pasted);
    EXPECT_EQ(tableName(), "gujarati1.fi");
    EXPECT_EQ(statusText(), QStringLiteral("an earlier note"));  // nothing said over it
    part<QAction>(w(), "undoAction")->trigger();
    EXPECT_EQ(app->inputText(), QStringLiteral("ka "));
}

// Three texts by three routes. U+0964 lies in the Devanagari block but serves other Indic scripts
// too, so a danda on its own must not count as Devanagari text and change the table.
INSTANTIATE_TEST_SUITE_P(
    Texts, PlainPaste,
    ::testing::Combine(
        ::testing::Values(PlainCase{"Romanised", QStringLiteral("namaste ##Tavilkora 2026##")},
                          PlainCase{"LatinWithAccents", QStringLiteral("café, naïve – ok")},
                          PlainCase{"ADandaAlone", QStringLiteral("ka \u0964")}),
        ::testing::Values(Route::CtrlV, Route::PasteAsRomanised, Route::Drop)),
    [](const auto& row) {
        return std::string(std::get<0>(row.param).name) + "_" + routeName(std::get<1>(row.param));
    });

// ---------------------------------------------------------------- joiners in romanised text

struct JoinerPasteCase {
    const char* name;
    QString pasted;
    QString romanised;  // what the pane takes
};

void PrintTo(const JoinerPasteCase& c, std::ostream* os) {
    *os << c.name;
}

class JoinerPaste : public PasteTest,
                    public ::testing::WithParamInterface<std::tuple<JoinerPasteCase, Route>> {};

TEST_P(JoinerPaste, TakesEachJoinerAsTheKeyItStandsForInOneUndoStep) {
    const auto& [c, route] = GetParam();
    selectTable("marathi.fi");
    load(QStringLiteral("ka "));
    pasteBy(route, c.pasted);
    EXPECT_EQ(app->inputText(), QStringLiteral("ka ") + c.romanised);
    EXPECT_EQ(tableName(), "marathi.fi");
    part<QAction>(w(), "undoAction")->trigger();
    EXPECT_EQ(app->inputText(), QStringLiteral("ka "));
}

INSTANTIATE_TEST_SUITE_P(
    Texts, JoinerPaste,
    ::testing::Combine(
        ::testing::Values(
            JoinerPasteCase{"EyelashRa", QStringLiteral("sAr\u200DyA"), QStringLiteral("sAr{}yA")},
            JoinerPasteCase{"ShownVirama", QStringLiteral("d\u200Cdha"), QStringLiteral("d_dha")},
            // After a vowel a joiner stands for no key: it stays, as any other character.
            JoinerPasteCase{"JoinerAfterAVowelStays", QStringLiteral("sa\u200Dha r\u200Dya"),
                            QStringLiteral("sa\u200Dha r{}ya")}),
        ::testing::Values(Route::CtrlV, Route::PasteAsRomanised, Route::Drop)),
    [](const auto& row) {
        return std::string(std::get<0>(row.param).name) + "_" + routeName(std::get<1>(row.param));
    });

// Opening a file applies the same replacement of joiners as a paste. The file has one of each
// kind, and both must be keys before the document is saved.
TEST_F(PasteTest, ARomanisedFileOpenedTakesItsJoinersAsKeysAndSavesThem) {
    selectTable("marathi.fi");
    const QString path = workPath(QStringLiteral("itrans.txt"));
    writeFile(path, QStringLiteral("sAr\u200DyA pashchAt\u200CgAmI\r\n").toUtf8());
    dialogs.files.push_back(path);
    part<QAction>(w(), "openAction")->trigger();
    EXPECT_EQ(app->inputText(), QStringLiteral("sAr{}yA pashchAt_gAmI\r\n"));

    // The document is saved in its own 8-bit set, with the keys.
    const QString saved = workPath(QStringLiteral("saved.txt"));
    dialogs.files.push_back(saved);
    part<QAction>(w(), "saveAsAction")->trigger();
    const QByteArray bytes = readFile(saved);
    // Looks for the line within the file instead of comparing all of it, because a saved document
    // begins with a settings line.
    EXPECT_TRUE(bytes.contains("sAr{}yA pashchAt_gAmI\r\n")) << bytes.toStdString();
    // An encoder for an 8-bit set commonly puts '?' for a character it lacks, so a joiner left in
    // the text would show up here.
    EXPECT_FALSE(bytes.contains('?')) << bytes.toStdString();
}

// ---------------------------------------------------------------- what no key writes

TEST_F(PasteTest, AClusterNoKeyWritesStaysBetweenMarksAndIsSaidOnceThroughThePreview) {
    load(QString());
    // Line and column refer to the pasted text: the letter is column 1, the blank 2 and the sign
    // 3. In the pane the sign stands at column 6, after "aa ##".
    pasteBy(Route::CtrlV, QStringLiteral("આ \u0AF1 છે"));
    EXPECT_EQ(app->inputText(), QStringLiteral("aa ##\u0AF1## Che"));
    const QString said = QStringLiteral(
        "1 part of the pasted text is kept between ##: line 1, column 3: '\u0AF1' has no key in "
        "the table");
    EXPECT_EQ(statusText(), said);
    EXPECT_EQ(w().statusBar()->toolTip(),
              QStringLiteral("line 1, column 3: '\u0AF1' has no key in the table"));
    // The live preview that follows the paste clears the status bar and says it again.
    const auto preview = [this] {
        // Stopping the timer keeps the preview already waiting from running as well, so each call
        // of the lambda is exactly one run. The wait lets the run finish before the status bar is
        // read.
        app->previewTimer().stop();
        app->previewNow();
        QTRY_VERIFY_WITH_TIMEOUT(!app->formatter().busy(), 3000);
    };
    preview();
    // Compares only the beginning, because the run may add notes of its own after it.
    EXPECT_TRUE(statusText().startsWith(said)) << statusText().toStdString();
    // Once: the next run has only its own notes. A document holds Windows-1252 text, so the run
    // cannot write the kept cluster either, and says so.
    preview();
    EXPECT_EQ(statusText(), QStringLiteral("Not written: line 1: Gujarati letters in the input; "
                                           "type the romanised spelling"));
}

// Five parts are kept. The status bar names the first three and counts the rest, 5 - 3 = 2, while
// the tool tip has one line for each of the five. Columns start again at 1 on the second line.
TEST_F(PasteTest, ManyNotesAreCountedTheFirstFewNamedAndAllInTheToolTip) {
    load(QString());
    pasteBy(Route::EditPaste, QStringLiteral("\u0AF1 \u0AF1 \u0AF1\n\u0AF1 \u0AF1"));
    EXPECT_EQ(app->inputText(),
              QStringLiteral("##\u0AF1## ##\u0AF1## ##\u0AF1##\r\n##\u0AF1## ##\u0AF1##"));
    const QString note = QStringLiteral("'\u0AF1' has no key in the table");
    EXPECT_EQ(statusText(), QStringLiteral("5 parts of the pasted text are kept between ##: "
                                           "line 1, column 1: ") +
                                note + QStringLiteral("; line 1, column 3: ") + note +
                                QStringLiteral("; line 1, column 5: ") + note +
                                QStringLiteral("; and 2 more"));
    EXPECT_EQ(w().statusBar()->toolTip().split('\n'),
              (QStringList{"line 1, column 1: " + note, "line 1, column 3: " + note,
                           "line 1, column 5: " + note, "line 2, column 1: " + note,
                           "line 2, column 3: " + note}));
}

TEST_F(PasteTest, AScriptNoTableWritesIsKeptAsItIsAndSaidSo) {
    load(QString());
    // The text has more Tamil letters than Gujarati ones, yet the selected table's script occurs
    // in it. The table stays, romanises its own word, and the status bar speaks only of the part
    // that was kept.
    pasteBy(Route::EditPaste, QStringLiteral("வணக்கம் ઘર"));
    EXPECT_EQ(app->inputText(), QStringLiteral("##வணக்கம்## ghara"));
    EXPECT_EQ(tableName(), "gujarati1.fi");
    EXPECT_EQ(statusText(),
              QStringLiteral("1 part of the pasted text is kept between ##: line 1, column 1: "
                             "'வணக்கம்' is in another script than the table"));
    // Mostly in a script without a table: the selected table romanises what it can.
    load(QString());
    // With no Gujarati letter at all, the message first names the script and then goes on with the
    // usual count of kept parts.
    pasteBy(Route::EditPaste, QStringLiteral("வணக்கம்"));
    EXPECT_EQ(app->inputText(), QStringLiteral("##வணக்கம்##"));
    EXPECT_TRUE(statusText().startsWith(QStringLiteral(
        "The pasted text is in Tamil, which no installed table writes: it is kept between ## as "
        "it is. 1 part of the pasted text")))
        << statusText().toStdString();
}

// ---------------------------------------------------------------- Paste as Romanised

TEST_F(PasteTest, PasteAsRomanisedIsEnabledByTextOnTheClipboardAndPastesIntoTheInputPane) {
    // The new command must stand directly below Paste in the Edit menu.
    EXPECT_EQ(
        part<QMenu>(w(), "editMenu")->actions().indexOf(part<QAction>(w(), "pasteRomanisedAction")),
        part<QMenu>(w(), "editMenu")->actions().indexOf(part<QAction>(w(), "pasteAction")) + 1);
    clipboard()->clear();
    EXPECT_FALSE(part<QAction>(w(), "pasteRomanisedAction")->isEnabled());
    // trigger() does nothing on a disabled action.
    part<QAction>(w(), "pasteRomanisedAction")->trigger();  // nothing to paste: nothing happens
    EXPECT_EQ(app->inputText(), QString());

    // A clipboard that holds data but no text must leave the action disabled, just as an empty one
    // does.
    auto image = std::make_unique<QMimeData>();
    image->setData(QStringLiteral("image/png"), QByteArray("\x89PNG"));
    // The clipboard takes ownership of the data, so the unique_ptr gives it up with release().
    clipboard()->setMimeData(image.release());
    EXPECT_FALSE(part<QAction>(w(), "pasteRomanisedAction")->isEnabled());

    // From the output pane, shown alone, where Paste cannot paste.
    load(QStringLiteral("ka "));
    // With a single pane, Refresh brings the output pane to the front and hides the input pane,
    // which the assertion below confirms.
    app->setPaneLayout(PaneLayout::Single);
    part<QAction>(w(), "refreshMenuAction")->trigger();
    ASSERT_FALSE(w().inputPane()->isVisible());
    clipboard()->setText(QStringLiteral("ગામ"));
    EXPECT_FALSE(part<QAction>(w(), "pasteAction")->isEnabled());
    EXPECT_TRUE(part<QAction>(w(), "pasteRomanisedAction")->isEnabled());
    // The keys go to the window because the input pane is hidden; the shortcut has to work from
    // there. The caret is still where load() put it, so the text lands after "ka ".
    QTest::keyClick(&w(), Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(app->inputText(), QStringLiteral("ka gaama"));
    EXPECT_TRUE(w().inputPane()->isVisible());
    EXPECT_TRUE(w().inputPane()->hasFocus());
}

// ---------------------------------------------------------------- no way back to Unicode

class PasteWithoutManifest : public PasteTest {
  protected:
    // The table and the font file stay; only the way from the font's codes back to Unicode is
    // taken away.
    void prepareFolder() override {
        QFile::remove(folder.path(QStringLiteral("fonts/Gopika.manifest.tsv")));
    }
};

// Without that data no keys can be learnt. The text goes in unchanged and without ## marks, unlike
// a cluster that merely has no key, and the message names the file that is needed.
TEST_F(PasteWithoutManifest, PastesAsItIsAndSaysWhy) {
    load(QString());
    pasteBy(Route::EditPaste, QStringLiteral("ગામ"));
    EXPECT_EQ(app->inputText(), QStringLiteral("ગામ"));
    EXPECT_EQ(tableName(), "gujarati1.fi");
    EXPECT_EQ(statusText(), QStringLiteral("Pasted as it is: The font Gopika has no Unicode data "
                                           "(fonts/Gopika.manifest.tsv)"));
}

// ---------------------------------------------------------------- the script of a text

struct ScriptOfTextCase {
    // `text` is UTF-32, so each element is one code point. `preferred` is the script that wins
    // whenever the text has a letter of it, however many letters of other scripts there are.
    const char* name;
    std::u32string text;
    std::string preferred;
    std::string script;
};

void PrintTo(const ScriptOfTextCase& c, std::ostream* os) {
    *os << c.name;
}

class ScriptOfText : public ::testing::TestWithParam<ScriptOfTextCase> {};

TEST_P(ScriptOfText, IsTheScriptOfMostLettersUnlessThePreferredOneIsThere) {
    EXPECT_EQ(indicScriptOfText(GetParam().text, GetParam().preferred), GetParam().script);
}

// In MostLetters two Bengali letters outnumber one Gujarati letter. In the tie, one against one,
// the script met first wins. In OneLetterOfThePreferred a single Devanagari letter beats three
// Bengali ones because it is of the preferred script. The last case shows that a danda does not
// turn Bengali text into Devanagari.
INSTANTIATE_TEST_SUITE_P(
    Cases, ScriptOfText,
    ::testing::Values(ScriptOfTextCase{"Latin", U"namaste 2026", "Gujarati", ""},
                      ScriptOfTextCase{"DandasBelongToNoScript", U"ka \u0964\u0965", "", ""},
                      ScriptOfTextCase{"MostLetters", U"\u0A95 \u0995\u0996", "", "Bengali"},
                      ScriptOfTextCase{"ATieGoesToTheFirst", U"\u0995 \u0A95", "", "Bengali"},
                      ScriptOfTextCase{"OneLetterOfThePreferred", U"\u0995\u0996\u0997 \u0915",
                                       "Devanagari", "Devanagari"},
                      ScriptOfTextCase{"BengaliWithADanda", U"\u0986\u09AE\u09BF\u0964", "",
                                       "Bengali"}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace tavilkora::testing
