// What the dialogs tell screen readers and translators: every control a user can act on has a
// name a screen reader can say, and every text of the dialogs goes through the translation of
// its window's context.
#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QTranslator>
#include <functional>

#include "dialogs/about_box.h"
#include "dialogs/help_window.h"
#include "dialogs/page_setup_dialog.h"
#include "tests/dialogs/dialogs_test_support.h"
#include "tests/support/interface_checks.h"

namespace tavilkora::testing {
namespace {

// ---------------------------------------------------------------- accessible names

TEST(NamelessControls, AreFoundWhereverTheyAre) {
    QWidget window;
    // Three controls get a name by a different route each: an accessible name set directly, a
    // label whose buddy is the field, and the button's own caption. None of them may turn up in
    // the result.
    auto* named = new QLineEdit(&window);
    named->setAccessibleName(QStringLiteral("Width"));
    auto* labelled = new QLineEdit(&window);
    (new QLabel(QStringLiteral("Height"), &window))->setBuddy(labelled);
    new QPushButton(QStringLiteral("Done"), &window);
    auto* bare = new QLineEdit(&window);
    // An object name only tells the control apart in the result. It is not something a screen
    // reader says, so "bare" is still reported as nameless.
    bare->setObjectName(QStringLiteral("bare"));
    auto* iconOnly = new QPushButton(&window);
    iconOnly->setObjectName(QStringLiteral("iconOnly"));
    // The view's parent is a plain widget inside the window, so a search through the direct
    // children alone would miss it.
    auto* view = new QPlainTextEdit(new QWidget(&window));  // deeper down
    view->setObjectName(QStringLiteral("view"));
    EXPECT_EQ(namelessControls(window),
              (QStringList{QStringLiteral("QLineEdit bare"), QStringLiteral("QPushButton iconOnly"),
                           QStringLiteral("QPlainTextEdit view")}));
}

// Gives each test its own temporary folder with one small file for each help page the tests open,
// written before the test body runs. The folder and its contents go away with the fixture, so a
// test may delete files from it freely.
class DialogNames : public ::testing::Test {
  protected:
    void SetUp() override {
        writeBytes(path("gujg.txt"), "General\r\n");
        writeBytes(path("guje.txt"), "   Type:  ka\r\n");
        writeBytes(path("gujc.bmp"), bmpBytes(4, 4));
    }
    QString path(const char* name) const { return QDir(dir.path()).filePath(name); }

    QTemporaryDir dir;
    // Takes the place of the real message boxes: messages are collected in a list, so no test
    // waits for a user and the list can be checked afterwards.
    RecordingDialogs dialogs;
};

TEST_F(DialogNames, EveryControlOfTheHelpWindowOnEachPage) {
    HelpWindow help(dir.path(), dialogs);
    // Answers each romanised text with the same Gujarati letter, so the answer has as many entries
    // as the question: three texts give three letters. The last member stays empty here; it is
    // where a failure is explained.
    help.openHelp("Gujarati", QPoint(0, 0), [](const QStringList& romanised) {
        return ScriptExamples{QStringList(romanised.size(), QStringLiteral("ક")),
                              {QStringLiteral("Noto Sans Gujarati")},
                              {}};
    });
    EXPECT_EQ(namelessControls(help), QStringList()) << "general notes";
    // The same text widget shows both the notes and the examples, so its name has to change with
    // the page. That is why the names are checked again after every click.
    EXPECT_EQ(help.textPage->accessibleName(), QStringLiteral("General Notes"));
    help.consonantsButton->click();
    EXPECT_EQ(namelessControls(help), QStringList()) << "consonants";
    EXPECT_EQ(help.chart->accessibleName(), QStringLiteral("Consonants"));
    help.examplesButton->click();
    EXPECT_EQ(namelessControls(help), QStringList()) << "examples";
    EXPECT_EQ(help.textPage->accessibleName(), QStringLiteral("Examples"));
    // Buttons with a short caption are called by the page they show.
    EXPECT_EQ(help.specialButton->accessibleName(), QStringLiteral("Special characters"));
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(DialogNames, EveryFieldIsCalledByItsLabel) {
    PageSetupDialog dialog;
    dialog.setFields(PageParams{});
    EXPECT_EQ(namelessControls(dialog), QStringList());
    QStringList names;
    for (const QLineEdit* field : dialog.fields) names << field->accessibleName();
    // The comparison also fixes the order of the fields, which the loop below relies on when it
    // uses one index for both the fields and their names.
    EXPECT_EQ(names, (QStringList{"Width", "Height", "Top", "Left", "Right", "Bottom", "Indent"}));
    for (std::size_t i = 0; i < dialog.fields.size(); ++i) {
        EXPECT_FALSE(dialog.fields[i]->accessibleDescription().isEmpty()) << i;
        // The label is the field's own, for keyboard mnemonics and assistive tools alike.
        const auto labels = dialog.findChildren<QLabel*>();
        // Both conditions must hold for one and the same label: it points to the field as its
        // buddy, and its raw text equals the accessible name. A mnemonic mark in the caption
        // alone, as in "&Width", would break the match.
        EXPECT_TRUE(std::any_of(labels.begin(), labels.end(), [&](const QLabel* l) {
            return l->buddy() == dialog.fields[i] && l->text() == names[static_cast<qsizetype>(i)];
        })) << i;
    }
}

TEST_F(DialogNames, TheAboutBoxSaysWhatItsValuesAre) {
    AboutBox about;
    about.toggle(0, 0);
    EXPECT_EQ(namelessControls(about), QStringList());
    // The label's text is the bare value, so the description has to say what the value stands for.
    EXPECT_EQ(about.versionLabel->accessibleDescription(), QStringLiteral("Version"));
    EXPECT_EQ(about.dateLabel->accessibleDescription(), QStringLiteral("Release date"));
}

// The real boxes, looked at while they are up.
TEST_F(DialogNames, TheMessageAndInputBoxes) {
    QWidget parent;
    QtDialogs boxes;
    boxes.setParent(&parent);
    QStringList seen;
    QTimer answer;
    answer.setInterval(10);
    // Both box calls below block in their own event loop until the box is closed, so the checks
    // can only run from a timer. It has to be started before the first call, and it keeps
    // repeating because it serves both boxes.
    QObject::connect(&answer, &QTimer::timeout, [&] {
        QWidget* box = QApplication::activeModalWidget();
        // A tick may come while no box is up; the next one tries again.
        if (box == nullptr) return;
        seen << QString::fromLatin1(box->metaObject()->className());
        // This must not become an ASSERT: that would leave the lambda before the box is rejected,
        // and the blocked call would never return.
        EXPECT_EQ(namelessControls(*box), QStringList()) << box->metaObject()->className();
        if (auto* dialog = qobject_cast<QDialog*>(box)) dialog->reject();
    });
    answer.start();
    boxes.message(QStringLiteral("Text"), QStringLiteral("Title"));
    boxes.inputBox(QStringLiteral("Find what?"), QStringLiteral("Find"), QString());
    EXPECT_EQ(seen, (QStringList{"QMessageBox", "QInputDialog"}));
}

// ---------------------------------------------------------------- translation

TEST(UntranslatedTexts, AreFound) {
    // Has to exist before the texts are made, because translate() looks them up at the moment of
    // the call. A translated text comes back as "[context|text]", which is how the check tells it
    // from a plain one.
    MarkingTranslator translator;
    QWidget window;
    window.setWindowTitle(QCoreApplication::translate("tavilkora::X", "Title"));
    new QPushButton(QStringLiteral("Plain"), &window);
    new QLabel(QCoreApplication::translate("QObject", "Other context"), &window);
    (new QLineEdit(&window))
        ->setAccessibleName(QCoreApplication::translate("tavilkora::X", "Name"));
    // "Plain" carries no mark at all, and the label's mark names a context outside the tavilkora
    // namespace. The title and the accessible name have the right kind of mark and are left out.
    EXPECT_EQ(untranslatedTexts(window),
              (QStringList{QStringLiteral("Plain"), QStringLiteral("[QObject|Other context]")}));
}

// Adds the marking translator to the same files and recorder. As a member it is there before the
// test body builds a dialog, so texts translated in a constructor are marked too.
class DialogTexts : public DialogNames {
  protected:
    MarkingTranslator translator;
};

TEST_F(DialogTexts, OfTheHelpWindowAndItsMessages) {
    HelpWindow help(dir.path(), dialogs);
    // This converter fails: no texts, no fonts, only a reason. The examples page has to put that
    // reason into its translated sentence.
    help.openHelp("Gujarati", QPoint(0, 0), [](const QStringList&) {
        return ScriptExamples{{}, {}, QStringLiteral("no data")};
    });
    EXPECT_EQ(untranslatedTexts(help), QStringList());
    // The title is put together from two separately translated parts, so it carries two marks with
    // plain blanks between them.
    EXPECT_EQ(help.windowTitle(), QStringLiteral("[tavilkora::HelpWindow|Help]          "
                                                 "[tavilkora::HelpWindow|General Notes]"));
    help.consonantsButton->click();
    EXPECT_EQ(untranslatedTexts(help), QStringList());
    help.examplesButton->click();
    EXPECT_TRUE(help.textPage->toPlainText().startsWith(QStringLiteral(
        "[tavilkora::HelpWindow|The examples cannot be shown in their script: no data]")))
        << help.textPage->toPlainText().toStdString();
    // Opening the same window again replaces the failing converter with one that works.
    help.openHelp("Gujarati", QPoint(0, 0), [](const QStringList& romanised) {
        return ScriptExamples{QStringList(romanised.size(), QStringLiteral("ક")),
                              {QStringLiteral("Noto Sans Gujarati")},
                              {}};
    });
    help.examplesButton->click();
    // Only the caption is translated; the letter comes from the converter and stays outside the
    // mark.
    EXPECT_TRUE(help.textPage->toPlainText().contains(
        QStringLiteral("   [tavilkora::HelpWindow|Gives:] ક")))
        << help.textPage->toPlainText().toStdString();

    help.printHelpButton->click();
    // Without its picture the consonants page cannot be loaded, so the click below leads to a
    // message instead of a chart.
    QFile::remove(path("gujc.bmp"));
    help.consonantsButton->click();
    // Stops the test on a wrong count, since the loop would pass without checking anything if the
    // list were empty.
    ASSERT_EQ(dialogs.messages.size(), 2u);
    for (const RecordingDialogs::Shown& m : dialogs.messages) {
        EXPECT_TRUE(m.title.startsWith(QLatin1String("[tavilkora::HelpWindow|")))
            << m.title.toStdString();
        EXPECT_TRUE(m.text.startsWith(QLatin1String("[tavilkora::HelpWindow|")))
            << m.text.toStdString();
    }
}

TEST_F(DialogTexts, OfThePageSetupDialog) {
    PageSetupDialog dialog;
    EXPECT_EQ(untranslatedTexts(dialog), QStringList());
    // The accessible name goes through the translation as well. Without the translator, the same
    // field is called plain "Width".
    EXPECT_EQ(dialog.fields[0]->accessibleName(),
              QStringLiteral("[tavilkora::PageSetupDialog|Width]"));
}

TEST_F(DialogTexts, OfTheAboutBox) {
    AboutBox about;
    about.toggle(0, 0);
    EXPECT_EQ(untranslatedTexts(about), QStringList());
}

}  // namespace
}  // namespace tavilkora::testing
