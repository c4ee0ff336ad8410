#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <string_view>

#include "script/script_catalogue.h"
#include "script/script_tables.h"
#include "shell/spell_marks.h"
#include "shell/suggestion_list.h"
#include "shell/suggestion_words.h"

class QAction;

namespace tavilkora {

class Dialogs;
class FormatterSession;
class MainWindow;
struct AppFolders;

// The editor's suggestions: the list under the typed word, Correct As I Type, the spell-check
// underline of the output pane, the remembered words and their View menu entries, and the one
// box that names the words a run could not write whole. The choices of the View menu are kept
// in the user's configuration folder (suggestions.ini).
class EditorSuggestions {
  public:
    EditorSuggestions(MainWindow& window, const AppFolders& folders, Dialogs& dialogs,
                      FormatterSession& formatter);

    // The selected script: its word lists load in the background.
    void selectScript(const ScriptInfo& script, const QString& tablePath);
    // After a run of Refresh: its messages about letters the table cannot write, held back
    // from their boxes. When there are any, one box lists each word of `inputText` (the
    // documents' 8-bit set) that `tables` cannot write whole, with its line and suggestions.
    void reportUnmatchedWords(const QStringList& held, std::string_view inputText,
                              const ScriptTables& tables);

    SuggestionWords& words() { return words_; }
    TypingSuggestions& typing() { return typing_; }
    SpellMarks& marks() { return marks_; }
    const SuggestionPreferences& preferences() const { return prefs_; }

    // View menu entries.
    QAction* showListAction = nullptr;
    QAction* correctAction = nullptr;
    QAction* spellCheckAction = nullptr;
    QAction* forgetAction = nullptr;

  private:
    void keepPreferences();
    void forgetRemembered();
    void sayProblem(const QString& problem);

    MainWindow& window_;
    Dialogs& dialogs_;
    QString preferencesPath_;
    SuggestionPreferences prefs_;
    SuggestionWords words_;
    TypingSuggestions typing_;
    SpellMarks marks_;
};

}  // namespace tavilkora
