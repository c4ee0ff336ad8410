/*
 * Connects the word lists, the typing suggestions and the spelling marks to the window, and
 * reports the words a run could not write whole. Stored choices are read first, because the View
 * menu entries start from them; a toggled entry changes prefs_ and writes the file at once.
 * typing_ and marks_ are both built on words_, so a new script or a forgetting goes to words_
 * first and marks_ is refreshed afterwards. marks_ queries the formatter through two callbacks set
 * here.
 */
#include "shell/editor_suggestions.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QMenu>
#include <QPlainTextEdit>
#include <QSettings>
#include <QStatusBar>
#include <QTextDocument>

#include "dialogs/dialogs.h"
#include "shell/app_folders.h"
#include "shell/formatter_session.h"
#include "shell/main_window.h"
#include "suggest/unmatched_words.h"

namespace tavilkora {

namespace {

const QString kTitle = QStringLiteral("Tavilkora");

// Words the box names at most; the rest are counted.
constexpr std::size_t kListedWords = 25;

// EditorSuggestions is not a QObject and has no tr() of its own. Translations are looked up by
// this context together with the source text, so changing either one loses the translation.
QString tr(const char* text) {
    return QCoreApplication::translate("tavilkora::EditorSuggestions", text);
}

// The state is set here, before the caller connects to toggled, so restoring a stored choice does
// not run the handler and write the file again. The menu owns the action.
QAction* checkable(QMenu* menu, const char* name, const QString& text, bool on,
                   const QString& tip) {
    QAction* a = menu->addAction(text);
    a->setObjectName(QLatin1String(name));
    a->setCheckable(true);
    a->setChecked(on);
    a->setStatusTip(tip);
    return a;
}

}  // namespace

EditorSuggestions::EditorSuggestions(MainWindow& window, const AppFolders& folders,
                                     Dialogs& dialogs, FormatterSession& formatter)
    : window_(window),
      dialogs_(dialogs),
      preferencesPath_(QDir(folders.configDir).filePath(QStringLiteral("suggestions.ini"))),
      prefs_([this] {
          // A missing file or key falls back to the second argument: list and spell check on,
          // correction off. The members' declaration order matters, since this needs
          // preferencesPath_ and typing_ needs prefs_.
          const QSettings ini(preferencesPath_, QSettings::IniFormat);
          SuggestionPreferences p;
          p.showList = ini.value(QStringLiteral("suggestions/list"), true).toBool();
          p.correctAsYouType = ini.value(QStringLiteral("suggestions/correct"), false).toBool();
          p.spellCheck = ini.value(QStringLiteral("suggestions/spellcheck"), true).toBool();
          return p;
      }()),
      words_(folders.dataDir, QDir(folders.dataDir).filePath(QStringLiteral("fonts")),
             folders.userDataDir),
      typing_(window.inputPane(), words_, prefs_),
      marks_(window.outputPane(), window.inputPane(), words_) {
    QMenu* view = window_.menu(WindowMenu::View);
    view->addSeparator();
    showListAction = checkable(view, "suggestionsAction", tr("S&uggestions"), prefs_.showList,
                               tr("A list of words under the word being typed"));
    correctAction =
        checkable(view, "correctAsYouTypeAction", tr("&Correct As I Type"), prefs_.correctAsYouType,
                  tr("At a blank, a casual spelling becomes the listed word it most likely means"));
    spellCheckAction = checkable(view, "spellCheckAction", tr("Check S&pelling"), prefs_.spellCheck,
                                 tr("Words of the output in no word list are underlined"));
    forgetAction = view->addAction(tr("&Forget Remembered Words"));
    forgetAction->setObjectName(QStringLiteral("forgetWordsAction"));
    forgetAction->setStatusTip(
        tr("The words taken from the suggestions or typed exactly are "
           "no longer ranked first"));
    // The window is only the connection's context; the handler uses this object, which has to live
    // as long as the action can be toggled.
    QObject::connect(showListAction, &QAction::toggled, &window_, [this](bool on) {
        prefs_.showList = on;
        keepPreferences();
    });
    QObject::connect(correctAction, &QAction::toggled, &window_, [this](bool on) {
        prefs_.correctAsYouType = on;
        keepPreferences();
    });
    // The handler below was not connected when the box was checked, so the stored choice is
    // applied to the marks by hand.
    marks_.setEnabled(prefs_.spellCheck);
    QObject::connect(spellCheckAction, &QAction::toggled, &window_, [this](bool on) {
        prefs_.spellCheck = on;
        keepPreferences();
        marks_.setEnabled(on);
    });
    QObject::connect(forgetAction, &QAction::triggered, &window_, [this] { forgetRemembered(); });
    // The pane's words are checked only in the font whose words are loaded.
    marks_.paneMatchesScript = [this, &formatter] {
        return QString::fromStdString(formatter.outputPaneFont()) == words_.fontName();
    };
    // An input line starts at an output line and runs on to the next one's start.
    marks_.inputLineOfOutputLine = [this, &formatter](int outputLine) {
        int low = 0;
        int high = window_.inputPane()->document()->blockCount() - 1;
        int found = -1;
        while (low <= high) {
            const int middle = low + (high - low) / 2;
            const int at = formatter.outputLineOfInputLine(middle);
            if (at >= 0 && at <= outputLine) {
                found = middle;
                low = middle + 1;
            } else {
                high = middle - 1;
            }
        }
        return found;
    };
    typing_.onRememberFailed = [this](const QString& problem) { sayProblem(problem); };
    marks_.onRememberFailed = [this](const QString& problem) { sayProblem(problem); };
}

void EditorSuggestions::selectScript(const ScriptInfo& script, const QString& tablePath) {
    words_.selectScript(script, tablePath);
    marks_.refresh();
}

void EditorSuggestions::keepPreferences() {
    // All three choices are written, whichever one changed. The settings object is local, and its
    // destructor writes pending values to the file.
    QSettings ini(preferencesPath_, QSettings::IniFormat);
    ini.setValue(QStringLiteral("suggestions/list"), prefs_.showList);
    ini.setValue(QStringLiteral("suggestions/correct"), prefs_.correctAsYouType);
    ini.setValue(QStringLiteral("suggestions/spellcheck"), prefs_.spellCheck);
}

void EditorSuggestions::forgetRemembered() {
    QString problem;
    if (!words_.forgetAll(problem)) {
        sayProblem(problem);
        return;
    }
    marks_.refresh();
    window_.statusBar()->showMessage(tr("The remembered words are forgotten"));
}

void EditorSuggestions::sayProblem(const QString& problem) {
    window_.statusBar()->showMessage(tr("The words cannot be remembered: %1").arg(problem));
}

void EditorSuggestions::reportUnmatchedWords(const QStringList& held, std::string_view inputText,
                                             const ScriptTables& tables) {
    // The held messages decide whether there is a box at all; the input text is searched only when
    // there are some.
    if (held.isEmpty()) return;
    const std::vector<suggest::UnmatchedWord> found =
        suggest::findUnmatchedWords(tables, inputText);
    if (found.empty()) {
        // Nothing a word can be named for: the run's own messages, in one box.
        dialogs_.message(held.join(QLatin1Char('\n')), kTitle);
        return;
    }
    QStringList lines;
    for (std::size_t i = 0; i < found.size() && i < kListedWords; ++i) {
        const std::string line = suggest::describeUnmatchedWord(found[i], words_.suggester());
        lines << QString::fromUtf8(line.data(), static_cast<qsizetype>(line.size()));
    }
    // With 28 words found, 25 are listed and this line reads "... and 3 more"; with exactly 25 it
    // is left out.
    if (found.size() > kListedWords)
        lines << tr("... and %1 more").arg(found.size() - kListedWords);
    dialogs_.message(tr("Some letters of these words are not written:") + QLatin1Char('\n') +
                         lines.join(QLatin1Char('\n')),
                     kTitle);
}

}  // namespace tavilkora
