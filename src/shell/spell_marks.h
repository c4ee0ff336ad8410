#pragma once

#include <QObject>
#include <QTimer>
#include <functional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

class QMenu;
class QPlainTextEdit;

namespace tavilkora {

class SuggestionWords;

// Spell check of the output pane: each word of the lines in view that is in no word list (nor
// remembered, nor ignored) is underlined with a wavy red line. The underline is drawn over the
// text, never put into it: selecting, copying and saving see the text unchanged. A right click
// on such a word offers its suggestions, "Add to Dictionary" and "Ignore".
class SpellMarks : public QObject {
  public:
    SpellMarks(QPlainTextEdit* output, QPlainTextEdit* input, SuggestionWords& words);

    // Whether the pane's codes are those of the selected script's font (a run of another script
    // wrote them otherwise); by default they are.
    std::function<bool()> paneMatchesScript;
    // The input line (0-based) whose text the output pane's line `line` shows; -1 when unknown.
    std::function<int(int outputLine)> inputLineOfOutputLine;
    // Runs when a word could not be remembered, with why.
    std::function<void(const QString& problem)> onRememberFailed;

    void setEnabled(bool on);
    bool enabled() const { return enabled_; }
    // Marks the lines in view again, at once.
    void refresh();

    // A marked word: where it is in the pane and its codes.
    struct Mark {
        int position = 0;
        int length = 0;
        std::string codes;
        std::string word;  // Unicode, UTF-8
    };
    const std::vector<Mark>& marks() const { return marks_; }
    // The menu of the marked word at `position` of the pane, shown at the pane's point `at`;
    // null for a place with no mark. It deletes itself when closed.
    QMenu* showMenuAt(int position, const QPoint& at);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // Whether the word the codes draw is known; `word` gets its Unicode text when it is not.
    bool isKnownCodes(const std::string& codes, std::string& word);
    void forgetCache() { known_.clear(); }

    QPlainTextEdit* output_;
    QPlainTextEdit* input_;
    SuggestionWords& words_;
    QTimer later_;
    bool enabled_ = true;
    std::vector<Mark> marks_;
    std::set<std::string> ignored_;                // for this session
    std::unordered_map<std::string, bool> known_;  // by codes
};

}  // namespace tavilkora
