#pragma once

#include <QFrame>
#include <QObject>
#include <QString>
#include <QTimer>
#include <functional>
#include <vector>

#include "suggest/suggester.h"

class QLabel;
class QPlainTextEdit;
class QVBoxLayout;

namespace tavilkora {

class SuggestionWords;

// The small list under the word being typed: each suggestion's number, the word in the display
// font (as the output pane draws it) and its exact spelling in small type. It never takes the
// focus; a click on a row takes that row.
class SuggestionList : public QFrame {
  public:
    struct Row {
        QString codes;  // the display font's codes, one character each
        QString keys;   // the table's exact spelling
    };

    explicit SuggestionList(QWidget* parent);

    void setRows(const std::vector<Row>& rows, const QString& fontFamily, int pointSize);
    int rowCount() const { return static_cast<int>(rows_.size()); }
    const Row& row(int index) const { return rows_[static_cast<std::size_t>(index)]; }
    // The row Tab takes, moved by the arrow keys.
    int current() const { return current_; }
    void setCurrent(int index);
    QWidget* rowWidget(int index) const { return rowWidgets_[static_cast<std::size_t>(index)]; }

    std::function<void(int index)> onChosen;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QVBoxLayout* layout_;
    std::vector<Row> rows_;
    std::vector<QWidget*> rowWidgets_;
    int current_ = 0;
};

// What the list and Correct As I Type do, as the View menu sets them.
struct SuggestionPreferences {
    bool showList = true;
    bool correctAsYouType = false;
    bool spellCheck = true;  // the output pane's underline
};

// Watches the keys typed into the input pane and keeps the list under the word being typed:
// a number key, Tab or a click puts the chosen word's exact spelling in place of the typed one
// (one undo step), Esc closes the list, any other key goes on as typed. Only the caret's line
// is read, so a long document costs nothing more.
class TypingSuggestions : public QObject {
  public:
    TypingSuggestions(QPlainTextEdit* edit, SuggestionWords& words, SuggestionPreferences& prefs);
    ~TypingSuggestions() override;
    TypingSuggestions(const TypingSuggestions&) = delete;
    TypingSuggestions& operator=(const TypingSuggestions&) = delete;

    SuggestionList* list() const { return list_; }
    bool listShown() const;
    // The typed word the list is for; empty when none is shown.
    const QString& typedWord() const { return word_.text; }
    // Puts suggestion `index` of the list in place of the typed word.
    void take(int index);
    // The size of the input pane's script text, for the list's words.
    void setPointSize(int points) { pointSize_ = points; }

    // Runs after a word was taken or kept, with a reason when remembering it failed.
    std::function<void(const QString& problem)> onRememberFailed;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // A word of the caret's line: where it starts in the document, and its letters.
    struct TypedWord {
        int position = -1;
        QString text;
    };
    TypedWord wordBeforeCaret() const;
    void update();
    void hideList();
    // At a blank after a word: Correct As I Type, and remembering a word typed exactly.
    void wordEnded();
    void replaceWord(const TypedWord& word, const QString& keys);
    void remember(const std::string& word);

    QPlainTextEdit* edit_;
    SuggestionWords& words_;
    SuggestionPreferences& prefs_;
    SuggestionList* list_;
    QTimer after_;  // runs once the key has reached the pane
    TypedWord word_;
    std::vector<suggest::Suggestion> shown_;
    int dismissedAt_ = -1;  // Esc closed the list of the word starting here
    int pointSize_ = 18;
};

}  // namespace tavilkora
