/*
 * Stands in for the editor's window when commands are tested: a test sets the public fields, runs
 * a command through the EditorView interface and reads the fields back. Edits, messages, prompts,
 * tag checks, saves and runs are appended to one list in the order they happen, so their sequence
 * can be checked, while selection, pane and focus changes only overwrite state. Prompts are
 * answered from a queue that has to be filled before the command runs.
 */
#pragma once

#include <QStringList>
#include <deque>

#include "commands/editor_view.h"

namespace tavilkora::testing {

// A window without widgets: the input text and its selection, which pane shows, and a record of
// what the commands asked for.
class FakeView : public EditorView {
  public:
    QString inputText() const override { return text; }
    void replaceInputText(qsizetype start, qsizetype length, const QString& t) override {
        text.replace(start, length, t);
        selStart = start + t.size();  // the caret ends after the new text
        selLength = 0;
        ++edits;
        lastEdit = {start, length, t};
        calls << QStringLiteral("edit");
    }
    qsizetype selectionStart() const override { return selStart; }
    void setSelection(qsizetype start, qsizetype length) override {
        selStart = start;
        selLength = length;
    }
    bool inputPaneVisible() const override { return inputVisible; }
    void showInputPane() override { inputVisible = true; }
    void showOutputPane() override { inputVisible = false; }
    void focusInputPane() override { focus = QStringLiteral("in"); }
    void focusOutputPane() override { focus = QStringLiteral("out"); }
    void repaintInputPane() override {}
    void setActivityBarText(const QString& t) override { bar = t; }
    void message(const QString& t) override { calls << QStringLiteral("message:") + t; }
    std::optional<QString> inputBox(const QString& prompt, const QString& answer) override {
        // Recorded before the queue is looked at, so a cancelled prompt leaves its entry too.
        calls << QStringLiteral("input:") + prompt + QStringLiteral("|") + answer;
        // An empty queue acts as Cancel; a queued nullopt cancels one prompt and still lets a
        // later one be answered.
        if (answers.empty()) return std::nullopt;
        std::optional<QString> a = answers.front();
        answers.pop_front();
        return a;
    }
    TagCheckResult checkTag() override {
        calls << QStringLiteral("checkTag");
        // The selection runs from tagSelStart to the end of the text: with 8 characters and
        // tagSelStart 5 it is 5, length 3.
        if (tagResult == TagCheckResult::Incomplete)
            setSelection(tagSelStart, text.size() - tagSelStart);
        return tagResult;
    }
    void save() override { calls << QStringLiteral("save"); }
    void formatToScreen() override {
        calls << QStringLiteral("run");
        if (runStopsAtTag) inputVisible = true;
    }

    QString text;
    qsizetype selStart = 0;
    qsizetype selLength = 0;
    bool inputVisible = true;
    QString focus;
    QString bar = QStringLiteral("|    ");
    int edits = 0;
    struct Edit {
        // -1 means no edit yet, since 0 is a real start and also the length of a pure insertion.
        qsizetype start = -1;
        qsizetype length = -1;
        QString text;
        bool operator==(const Edit&) const = default;
    };
    Edit lastEdit;  // the range the last edit replaced, and its new text
    TagCheckResult tagResult = TagCheckResult::Complete;
    qsizetype tagSelStart = 0;
    bool runStopsAtTag = false;
    std::deque<std::optional<QString>> answers;
    QStringList calls;
};

}  // namespace tavilkora::testing
