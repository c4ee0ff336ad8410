/*
 * Sends Find and Find Next to the pane that has the focus. The input pane is left to findText and
 * the free findNext; for the output pane, selectInOutput has outputCodesFor turn the search string
 * into codes and looks for them in the pane's plain text. Both panes share one SearchState, so a
 * string entered for one serves Find Next in the other. A failed search leaves a note in the
 * status bar, which the next successful one takes away.
 */
#include "shell/pane_find.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QMenu>
#include <QStatusBar>
#include <QTextCursor>
#include <QTextDocument>
#include <string>

#include "base/qt/cp1252.h"
#include "commands/editor_view.h"
#include "shell/formatter_session.h"
#include "shell/main_window.h"
#include "shell/romanised_paste.h"
#include "translit/transliterate.h"

namespace tavilkora {

namespace {

// Dandas alone do not count as script letters, so a search for them is handled as romanised text.
bool holdsIndicLetters(const QString& text) {
    return !indicScriptOfText(text.toStdU32String()).empty();
}

}  // namespace

PaneFind::PaneFind(MainWindow& window, EditorView& view, SearchState& search,
                   FormatterSession& formatter, RomanisedPaste& paste)
    : window_(window), view_(view), search_(search), formatter_(formatter), paste_(paste) {
    QMenu* editMenu = window.menu(WindowMenu::Edit);
    ignoreCaseAction =
        new QAction(QCoreApplication::translate("tavilkora::PaneFind", "Ignore &Case"), editMenu);
    ignoreCaseAction->setObjectName(QStringLiteral("ignoreCaseAction"));
    ignoreCaseAction->setCheckable(true);
    ignoreCaseAction->setStatusTip(QCoreApplication::translate(
        "tavilkora::PaneFind", "Find in the input pane matches upper and lower case alike"));
    editMenu->insertAction(window.action(WindowAction::MarkupSeparator), ignoreCaseAction);
    // The connection ends with the action, not with this object, so this object must still exist
    // whenever the action is toggled.
    QObject::connect(ignoreCaseAction, &QAction::toggled, ignoreCaseAction,
                     [this](bool on) { search_.ignoreCase = on; });
}

bool PaneFind::inOutputPane() const {
    return window_.outputPane()->hasFocus();
}

void PaneFind::find() {
    if (!inOutputPane()) {
        findText(view_, search_) ? clearNote() : sayNotFound();
        return;
    }
    const std::optional<QString> answer = view_.inputBox(
        QCoreApplication::translate("tavilkora::Find", "Search string"), search_.findText);
    // A cancelled box counts as an empty answer and clears the stored string too, so Find Next in
    // the output pane then does nothing.
    search_.findText = answer.value_or(QString());
    if (search_.findText.isEmpty()) return;
    // Focus decides which pane Find Next searches, so it is put back on the output pane after the
    // input box.
    window_.outputPane()->setFocus();
    if (!selectInOutput(window_.outputPane()->textCursor().selectionStart())) sayNotFound();
}

void PaneFind::findNext() {
    if (!inOutputPane()) {
        tavilkora::findNext(view_, search_) ? clearNote() : sayNotFound();
        return;
    }
    if (search_.findText.isEmpty()) return;
    const QTextCursor cursor = window_.outputPane()->textCursor();
    // Searching on from the selection's end avoids finding the same hit again: with 10 to 14
    // selected, Find starts at 10 but Find Next at 14.
    if (!selectInOutput(cursor.hasSelection() ? cursor.selectionEnd() : cursor.position()))
        sayNotFound();
}

std::optional<QString> PaneFind::outputCodesFor(const QString& text) {
    QString romanised = text;
    if (holdsIndicLetters(text)) {
        // textFor can select another table as a side effect, so the present one is remembered to
        // be put back.
        const int selected = window_.selectedScript();
        const std::optional<QString> typed = paste_.textFor(text);
        paste_.takeNote();  // a search is no paste: the next run has nothing of it to say
        // Text in another script than the table's is not in the pane: the table stays.
        if (window_.selectedScript() != selected) {
            window_.selectScript(selected);
            return std::nullopt;
        }
        // The text has script letters, so an empty result means that it could not be romanised,
        // not that it needed no change.
        if (!typed) return std::nullopt;
        romanised = *typed;
    }
    std::string codes;
    const QByteArray bytes = toCp1252(romanised);
    // Words are written one by one onto the same string with a single space between them, so
    // leading, trailing and repeated spaces in the search string are dropped.
    for (const QByteArray& word : bytes.split(' ')) {
        if (word.isEmpty()) continue;
        if (!codes.empty()) codes += ' ';
        TranslitEnv env{formatter_.tables(), codes};
        transliterateWord(
            env, std::string_view(word.constData(), static_cast<std::size_t>(word.size())));
    }
    if (codes.empty()) return std::nullopt;
    return QString::fromLatin1(codes.data(), static_cast<qsizetype>(codes.size()));
}

bool PaneFind::selectInOutput(int from) {
    // The plain text has one character for each document position, so an index found in it serves
    // directly as a cursor position.
    const QString paneText = window_.outputPane()->document()->toPlainText();
    // The script text as the pane draws it, and the text as typed for Latin text shown as is.
    QStringList needles;
    if (const std::optional<QString> codes = outputCodesFor(search_.findText)) needles << *codes;
    if (!holdsIndicLetters(search_.findText) && !needles.contains(search_.findText))
        needles << search_.findText;
    qsizetype best = -1;
    qsizetype bestLength = 0;
    // Keeps the earliest hit of all needles: with the codes at 40 and the typed text at 32, 32 is
    // selected. At the same position the codes win, as they come first in the list and only a
    // smaller index replaces a hit.
    const auto consider = [&](qsizetype start, bool wrapped) {
        for (const QString& needle : needles) {
            const qsizetype at = paneText.indexOf(needle, start);
            if (at < 0 || (wrapped && at >= from)) continue;
            if (best < 0 || at < best) {
                best = at;
                bestLength = needle.size();
            }
        }
    };
    consider(from, false);
    if (best < 0) consider(0, true);  // on from the start, as Find Next does in the input pane
    if (best < 0) return false;
    QTextCursor cursor(window_.outputPane()->document());
    cursor.setPosition(static_cast<int>(best));
    cursor.setPosition(static_cast<int>(best + bestLength), QTextCursor::KeepAnchor);
    window_.outputPane()->setTextCursor(cursor);
    window_.outputPane()->ensureCursorVisible();
    clearNote();
    return true;
}

void PaneFind::sayNotFound() {
    note_ =
        QCoreApplication::translate("tavilkora::PaneFind", "Not found: %1").arg(search_.findText);
    window_.statusBar()->showMessage(note_);
}

void PaneFind::clearNote() {
    if (!note_.isEmpty() && window_.statusBar()->currentMessage() == note_)
        window_.statusBar()->clearMessage();
    note_.clear();
}

}  // namespace tavilkora
