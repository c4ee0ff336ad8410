/*
 * Finds text in the input pane and selects it, wrapping round to the start when nothing follows.
 * findFrom counts positions from 1, while SearchState and the view's selection count from 0, so
 * its callers convert both ways. findText asks for the string and stores it in the shared state,
 * from which findNext goes on.
 */
#include "commands/find.h"

#include <QCoreApplication>

namespace tavilkora {

namespace {

Qt::CaseSensitivity caseOf(const SearchState& search) {
    return search.ignoreCase ? Qt::CaseInsensitive : Qt::CaseSensitive;
}

}  // namespace

std::optional<qsizetype> findFrom(const QString& text, const QString& needle, qsizetype start,
                                  Qt::CaseSensitivity cs) {
    // An empty needle matches at `start` itself, or at 1 when `start` lies outside the text; an
    // empty text has no match.
    if (needle.isEmpty()) {
        if (text.isEmpty()) return std::nullopt;
        return start >= 1 && start <= text.size() ? start : 1;
    }
    if (start >= 1 && start <= text.size()) {
        const qsizetype at = text.indexOf(needle, start - 1, cs);
        if (at >= 0) return at + 1;
    }
    // Reached as well when `start` lies past the end, as it does after a match that closes the
    // text.
    const qsizetype at = text.indexOf(needle, 0, cs);
    if (at >= 0) return at + 1;
    return std::nullopt;
}

bool findText(EditorView& view, SearchState& search) {
    view.showInputPane();
    view.focusInputPane();
    search.findText = view.inputBox(QCoreApplication::translate("tavilkora::Find", "Search string"),
                                    search.findText)
                          .value_or(QString());
    search.findLen = search.findText.size();
    search.findPos = search.findPos == 0 ? 1 : search.findPos + search.findLen + 1;
    const std::optional<qsizetype> p =
        findFrom(view.inputText(), search.findText, search.findPos, caseOf(search));
    if (!p) return false;
    search.findPos = *p - 1;
    search.findLen = search.findText.size();
    view.showInputPane();
    view.setSelection(search.findPos, search.findLen);
    view.repaintInputPane();
    return true;
}

bool findNext(EditorView& view, SearchState& search) {
    search.findLen = search.findText.size();
    // The 0-based findPos plus the length plus 1 is the 1-based position just after the last
    // match. For "ab" in "abab", findPos 0 searches from 3 and stores 2; the next search starts at
    // 5, past the end, and wraps to the first match.
    const std::optional<qsizetype> p = findFrom(
        view.inputText(), search.findText, search.findPos + search.findLen + 1, caseOf(search));
    if (!p) return false;
    search.findPos = *p - 1;
    search.findLen = search.findText.size();
    view.setSelection(search.findPos, search.findLen);
    view.showInputPane();
    view.repaintInputPane();
    return true;
}

}  // namespace tavilkora
