// The window in its users' languages: which language is shown, the choice kept across starts,
// and every text of the window, its menus and dialogs translated and shown whole.
#include "shell/ui_language.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTranslator>

#include "dialogs/about_box.h"
#include "dialogs/help_window.h"
#include "dialogs/page_setup_dialog.h"
#include "shell/main_window.h"
#include "tests/shell/shell_test_support.h"
#include "tests/shell/window_parts.h"

namespace tavilkora::testing {
namespace {

// One row of the table: the stored choice and the system's locale go in, and `shown` is the
// language code that must come out. The result is a bare code and not a locale, so "gu_IN" gives
// "gu".
struct LanguageCase {
    const char* name;
    const char* choice;  // what the user chose ("" for none)
    const char* system;  // the system's locale
    const char* shown;
};

class LanguageToShow : public ::testing::TestWithParam<LanguageCase> {};

// The choice decides when it is an offered language, then the system's language, then English:
// "bn" on "gu_IN" shows "bn", "xx" on "mr_IN" shows "mr", and no choice on "fr_FR" shows "en".
TEST_P(LanguageToShow, FollowsTheChoiceThenTheSystem) {
    const LanguageCase& c = GetParam();
    EXPECT_EQ(languageToShow(QString::fromLatin1(c.choice), QLocale(QString::fromLatin1(c.system))),
              QString::fromLatin1(c.shown));
}

// The row's name becomes the end of the test's name, so it must be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Languages, LanguageToShow,
    ::testing::Values(LanguageCase{"SystemGujarati", "", "gu_IN", "gu"},
                      LanguageCase{"SystemHindi", "", "hi_IN", "hi"},
                      LanguageCase{"SystemMarathi", "", "mr_IN", "mr"},
                      LanguageCase{"SystemBengali", "", "bn_BD", "bn"},
                      LanguageCase{"SystemNotOffered", "", "fr_FR", "en"},
                      LanguageCase{"ChoiceWinsOverSystem", "bn", "gu_IN", "bn"},
                      LanguageCase{"EnglishChosenOnAGujaratiSystem", "en", "gu_IN", "en"},
                      LanguageCase{"UnknownChoiceFollowsTheSystem", "xx", "mr_IN", "mr"}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(LanguageChoice, IsKeptAndReadBackAndJunkFollowsTheSystem) {
    QTemporaryDir dir;
    // The folder "config" does not exist in the fresh scratch folder, so the first write has to
    // succeed without it.
    const QString path = QDir(dir.path()).filePath(QStringLiteral("config/language"));
    EXPECT_EQ(readLanguageChoice(path), QString());  // no file yet
    ASSERT_TRUE(writeLanguageChoice(path, QStringLiteral("mr")));
    EXPECT_EQ(readLanguageChoice(path), QStringLiteral("mr"));
    // An empty choice is a valid one to write. It reads back just as a missing file does, and so
    // means the system's language.
    ASSERT_TRUE(writeLanguageChoice(path, QString()));
    EXPECT_EQ(readLanguageChoice(path), QString());
    // 4096 letters are no language code: the reader must answer as if nothing had been chosen.
    writeFile(path, QByteArray(4096, 'g'));
    EXPECT_EQ(readLanguageChoice(path), QString());
}

TEST(LanguageChoice, AMissingTranslationLeavesTheTextsAsWritten) {
    QTemporaryDir empty;
    QTranslator translator;
    // The first call fails because its folder holds no translation. The second has the real folder
    // but asks for English, which needs none.
    EXPECT_FALSE(installUiTranslation(*QCoreApplication::instance(), translator, empty.path(),
                                      QStringLiteral("gu")));
    EXPECT_FALSE(installUiTranslation(*QCoreApplication::instance(), translator,
                                      QStringLiteral(TAVILKORA_APP_DIR), QStringLiteral("en")));
}

// Names and codes that stay in Latin letters in every language: the font's and the file
// formats' names, keys and file names.
const QRegularExpression kKeptLatin(QStringLiteral(
    R"(Gopika|HTML?|PDF|Esc|F5|CR LF|Windows-1252|UTF-8|fonts/\S+\.manifest\.tsv|English)"));
// Two letters in a row count as a word, so a lone letter, as in "A4", passes.
const QRegularExpression kLatinWord(QStringLiteral("[A-Za-z]{2,}"));

// A mnemonic in brackets goes as a whole with the blanks before it, as in "abc (&F)", which
// becomes "abc". Elsewhere only the mark goes: "&File" becomes "File".
QString withoutMnemonic(QString text) {
    text.remove(QRegularExpression(QStringLiteral(R"(\s*\(&.\))")));
    return text.remove(QLatin1Char('&'));
}

// The check functions only collect what they find in `english` and `cut`. The test looks at both
// lists at its end, so one run reports every bad text it met and not just the first.
class TranslatedWindow : public EditorTest, public ::testing::WithParamInterface<const char*> {
  protected:
    void SetUp() override {
        EditorTest::SetUp();
        // The translator goes in before start(), because tr() looks a text up at the moment it is
        // called; a text fetched earlier stays English until it is fetched again.
        ASSERT_TRUE(installUiTranslation(*QCoreApplication::instance(), translator,
                                         QStringLiteral(TAVILKORA_APP_DIR),
                                         QString::fromLatin1(GetParam())));
        ASSERT_TRUE(start());
    }
    void TearDown() override {
        // The application object outlives the test, so a translator left installed would change
        // the texts that later tests compare.
        QCoreApplication::removeTranslator(&translator);
        EditorTest::TearDown();
    }

    // Records `text` (where `where` names it) when a Latin word is left in it.
    void check(const QString& where, const QString& text) {
        // The mnemonic goes first, since a mark inside a word would hide it from kKeptLatin.
        // "&PDF..." becomes "PDF..." and then "...", which passes, while "&Export" leaves "Export"
        // and is recorded.
        QString rest = withoutMnemonic(text);
        rest.remove(kKeptLatin);
        if (rest.contains(kLatinWord)) english << where + QStringLiteral(": ") + text;
    }
    void checkMenu(const QMenu& menu) {
        check(QStringLiteral("menu"), menu.title());
        for (const QAction* action : menu.actions()) {
            if (action->isSeparator()) continue;
            // A submenu's entry is checked through the title of its menu, so the recursion takes
            // the place of the checks below.
            if (action->menu() != nullptr) {
                checkMenu(*action->menu());
                continue;
            }
            // The recent files and the languages' own names are not texts of ours.
            if (action->text().isEmpty() ||
                action->objectName().startsWith(QLatin1String("language_")) ||
                action->objectName().startsWith(QLatin1String("recentFile")))
                continue;
            check(action->objectName(), action->text());
            // An action without a tip of its own returns its text here, so this check matters
            // where a tip was set.
            check(action->objectName() + QStringLiteral(" tip"), action->toolTip());
        }
    }
    // The labels and buttons of `widget`: their text, tip and accessible name, and whether the
    // text has the room it needs.
    void checkWidgets(const QWidget& widget) {
        check(widget.objectName() + QStringLiteral(" title"), widget.windowTitle());
        // The search goes down through all levels, so widgets inside group boxes and panes are
        // checked too.
        for (const QWidget* child : widget.findChildren<QWidget*>()) {
            // Asks whether the child would show if `widget` did, which leaves out parts that are
            // hidden on purpose.
            if (!child->isVisibleTo(&widget)) continue;
            // Stays empty for widgets that are neither label nor button; their tips and accessible
            // names are still checked.
            QString text;
            if (const auto* label = qobject_cast<const QLabel*>(child)) text = label->text();
            if (const auto* button = qobject_cast<const QAbstractButton*>(child))
                text = button->text();
            check(child->objectName(), text);
            check(child->objectName() + QStringLiteral(" tip"), child->toolTip());
            check(child->objectName() + QStringLiteral(" name"), child->accessibleName());
            const auto* label = qobject_cast<const QLabel*>(child);
            // A label that wraps its words grows in height, so the width of its whole text says
            // nothing about a cut.
            if (text.trimmed().isEmpty() || (label != nullptr && label->wordWrap())) continue;
            // A button's frame takes a little of its width; a label's text has it all.
            const int room = label != nullptr ? child->contentsRect().width() : child->width() - 4;
            // remove() edits in place, so the mark is taken from a copy and the report keeps the
            // text as it is. The mark takes no room on the screen.
            QString shown = text;
            if (child->fontMetrics().horizontalAdvance(shown.remove(QLatin1Char('&'))) > room)
                cut << child->objectName() + QStringLiteral(": ") + text;
        }
    }

    QTranslator translator;
    QStringList english;
    QStringList cut;
};

TEST_P(TranslatedWindow, ShowsNoEnglishTextAndNoTextCutOff) {
    MainWindow& window = app->window();
    // The events must run before the widths are measured, because the layouts give the widgets
    // their sizes only then. The same holds for each dialog below.
    window.show();
    QApplication::processEvents();
    checkWidgets(window);
    for (const QAction* top : window.menuBar()->actions())
        if (top->menu() != nullptr) checkMenu(*top->menu());

    part<QAction>(window, "parametersAction")->trigger();
    QApplication::processEvents();
    checkWidgets(app->pageSetup());
    part<QAction>(window, "aboutAction")->trigger();
    ASSERT_NE(app->aboutBox(), nullptr);
    QApplication::processEvents();
    checkWidgets(*app->aboutBox());
    part<QAction>(window, "helpAction")->trigger();
    ASSERT_NE(app->helpWindow(), nullptr);
    QApplication::processEvents();
    checkWidgets(*app->helpWindow());

    EXPECT_TRUE(english.isEmpty()) << english.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(cut.isEmpty()) << cut.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(dialogs.messages.empty());
}

INSTANTIATE_TEST_SUITE_P(Languages, TranslatedWindow, ::testing::Values("gu", "hi", "mr", "bn"),
                         [](const auto& row) { return std::string(row.param); });

TEST_F(EditorTest, TheLanguageMenuKeepsTheChoiceForTheNextStart) {
    ASSERT_TRUE(start());
    QTemporaryDir config;
    const QString choice = QDir(config.path()).filePath(QStringLiteral("language"));
    MainWindow& window = app->window();
    // The choice goes to a scratch file that does not exist yet, which is why the system's entry
    // must start out checked.
    addLanguageMenu(window, *part<QMenu>(window, "viewMenu"), choice);
    auto* menu = part<QMenu>(window, "viewMenu")->findChild<QMenu*>(QStringLiteral("languageMenu"));
    ASSERT_NE(menu, nullptr);
    auto* bengali = menu->findChild<QAction*>(QStringLiteral("language_bn"));
    auto* system = menu->findChild<QAction*>(QStringLiteral("language_system"));
    ASSERT_NE(bengali, nullptr);
    ASSERT_NE(system, nullptr);
    EXPECT_TRUE(system->isChecked());  // nothing chosen yet
    bengali->trigger();
    EXPECT_EQ(readLanguageChoice(choice), QStringLiteral("bn"));
    EXPECT_TRUE(bengali->isChecked());
    EXPECT_FALSE(window.statusBar()->currentMessage().isEmpty());
    // Going back to the system's language clears the stored choice, so the next start sees none.
    system->trigger();
    EXPECT_EQ(readLanguageChoice(choice), QString());
}

}  // namespace
}  // namespace tavilkora::testing
