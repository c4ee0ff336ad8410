/*
 * Underlines unknown words in the output pane and offers corrections that rewrite the input pane.
 * Signals from the pane and the word lists start a zero-delay timer, whose refresh() splits the
 * lines in view into words, looks them up through a cache and rebuilds the marks together with the
 * underlines. A right click is matched against those marks, and the menu finds the typed word
 * behind a mark by converting the input line's words to codes. Cached answers rest on the word
 * lists and the ignored words, so outdated ones must be dropped with forgetCache() before the next
 * refresh().
 */
#include "shell/spell_marks.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <algorithm>

#include "shell/output_edit.h"
#include "shell/suggestion_words.h"

namespace tavilkora {

namespace {

// The character format property of the underline's selections, to tell them from others.
constexpr int kSpellMark = QTextFormat::UserProperty + 7;

// How many suggestions the menu of a marked word offers.
constexpr std::size_t kMenuSuggestions = 5;

bool isBlank(QChar c) {
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}

// Keeps the low byte of each UTF-16 unit, so U+00E5 becomes 0xE5 and the result has one byte per
// character of the text.
std::string codesOf(const QString& text) {
    std::string codes;
    codes.reserve(static_cast<std::size_t>(text.size()));
    for (QChar c : text) codes += static_cast<char>(c.unicode() & 0xFF);
    return codes;
}

}  // namespace

SpellMarks::SpellMarks(QPlainTextEdit* output, QPlainTextEdit* input, SuggestionWords& words)
    : output_(output), input_(input), words_(words) {
    // Single shot with no delay: several signals within one pass of the event loop restart the
    // same timer and end in one refresh().
    later_.setSingleShot(true);
    later_.setInterval(0);
    connect(&later_, &QTimer::timeout, this, [this] { refresh(); });
    // A run's new text, a scroll or a resize brings other lines into view.
    connect(output_, &QPlainTextEdit::textChanged, this, [this] { later_.start(); });
    connect(output_->verticalScrollBar(), &QScrollBar::valueChanged, this,
            [this] { later_.start(); });
    // Answers cached before the lists were loaded may be wrong now, so they go before the new
    // check.
    connect(&words_, &SuggestionWords::loaded, this, [this] {
        forgetCache();
        later_.start();
    });
    // Context menu events of a scroll area arrive at its viewport, not at the edit itself.
    output_->viewport()->installEventFilter(this);
}

// Refreshes when switching off too, since that is what removes the underlines already drawn.
void SpellMarks::setEnabled(bool on) {
    enabled_ = on;
    refresh();
}

// A cached known word returns at once and leaves `word` untouched. A cached unknown one is decoded
// again, because the caller stores its text in the mark; only codes seen for the first time are
// looked up and cached.
bool SpellMarks::isKnownCodes(const std::string& codes, std::string& word) {
    const auto found = known_.find(codes);
    if (found != known_.end() && found->second) return true;
    word = words_.decode(codes);
    if (found != known_.end()) return false;
    const bool known = words_.isListed(word) || ignored_.count(word) > 0;
    known_.emplace(codes, known);
    return known;
}

void SpellMarks::refresh() {
    marks_.clear();
    QList<QTextEdit::ExtraSelection> kept;
    // setExtraSelections() replaces the whole list, so selections without the spell property are
    // carried over or they would vanish.
    for (const QTextEdit::ExtraSelection& s : output_->extraSelections())
        if (!s.format.hasProperty(kSpellMark)) kept << s;
    // An unset paneMatchesScript counts as a match.
    const bool checking = enabled_ && words_.ready() && (!paneMatchesScript || paneMatchesScript());
    if (!checking) {
        output_->setExtraSelections(kept);
        return;
    }
    QTextCharFormat wavy;
    wavy.setUnderlineStyle(QTextCharFormat::WaveUnderline);
    wavy.setUnderlineColor(Qt::red);
    wavy.setProperty(kSpellMark, true);
    // Only the lines in view: a long document costs no more than a short one.
    const QTextBlock first = output_->cursorForPosition(QPoint(0, 0)).block();
    const QTextBlock last =
        output_
            ->cursorForPosition(QPoint(output_->viewport()->width(), output_->viewport()->height()))
            .block();
    QList<QTextEdit::ExtraSelection> selections = kept;
    for (QTextBlock block = first; block.isValid(); block = block.next()) {
        const QString text = block.text();
        // One flag per character of the line, set for text marked as Latin, which is not checked.
        // Fragment positions count from the start of the document: in a block at 120, a fragment
        // at 125 of length 3 sets flags 5 to 7.
        std::vector<bool> latin(static_cast<std::size_t>(text.size()), false);
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.charFormat().boolProperty(kLatinTextProperty)) continue;
            for (int p = fragment.position(); p < fragment.position() + fragment.length(); ++p)
                if (p - block.position() < text.size())
                    latin[static_cast<std::size_t>(p - block.position())] = true;
        }
        for (int i = 0; i < text.size();) {
            if (isBlank(text[i]) || latin[static_cast<std::size_t>(i)]) {
                ++i;
                continue;
            }
            // A word runs to the next blank or Latin character. The character at `i` is neither,
            // so `end` moves at least one on and the loop advances.
            int end = i;
            while (end < text.size() && !isBlank(text[end]) &&
                   !latin[static_cast<std::size_t>(end)])
                ++end;
            // Digits and punctuation at either end are no part of the word.
            int from = i;
            int to = end;
            while (from < to &&
                   !words_.drawsLetter(static_cast<unsigned char>(text[from].unicode())))
                ++from;
            while (to > from &&
                   !words_.drawsLetter(static_cast<unsigned char>(text[to - 1].unicode())))
                --to;
            i = end;
            if (from == to) continue;
            const std::string codes = codesOf(text.mid(from, to - from));
            std::string word;
            if (isKnownCodes(codes, word)) continue;
            // The position is document-wide, as showMenuAt() compares it with cursor positions. If
            // only characters 3 to 6 of a run draw letters, the mark starts 3 past the block's
            // start and has length 4.
            Mark mark{block.position() + from, to - from, codes, word};
            QTextEdit::ExtraSelection s;
            s.cursor = QTextCursor(output_->document());
            s.cursor.setPosition(mark.position);
            s.cursor.setPosition(mark.position + mark.length, QTextCursor::KeepAnchor);
            s.format = wavy;
            selections << s;
            marks_.push_back(std::move(mark));
        }
        // Tested after the block is done, so the last line in view is checked as well.
        if (block == last) break;
    }
    output_->setExtraSelections(selections);
}

bool SpellMarks::eventFilter(QObject* watched, QEvent* event) {
    if (watched == output_->viewport() && event->type() == QEvent::ContextMenu) {
        // The event's position is in viewport coordinates, which cursorForPosition() expects.
        // Returning true keeps the pane's usual menu from opening; where there is no mark the
        // event goes on to it.
        const auto* menuEvent = static_cast<QContextMenuEvent*>(event);
        const int position = output_->cursorForPosition(menuEvent->pos()).position();
        if (showMenuAt(position, menuEvent->globalPos()) != nullptr) return true;
    }
    return QObject::eventFilter(watched, event);
}

namespace {

// The typed word of `line` (an input line) whose letters write `codes`: where it starts in the
// document and its text; none when no word of the line writes them.
struct InputWord {
    // Stays -1 when nothing matched, which showMenuAt() takes as no suggestions to offer.
    int position = -1;
    QString text;
};

// Converts each word of the line to codes and compares the result with the mark's codes. In a line
// starting at 40, "(bharat)," at column 5 is tried as "bharat" and would give position 46.
InputWord findTypedWord(const QTextBlock& line, const std::string& codes, SuggestionWords& words) {
    const QString text = line.text();
    for (int i = 0; i < text.size();) {
        if (isBlank(text[i])) {
            ++i;
            continue;
        }
        int end = i;
        while (end < text.size() && !isBlank(text[end])) ++end;
        // The letters of the word, without what stands before or after them.
        int from = i;
        int to = end;
        // Only ASCII letters count, so a typed word starts and ends with one.
        const auto letter = [&](int at) {
            return text[at].isLetter() && text[at].unicode() < 0x80;
        };
        while (from < to && !letter(from)) ++from;
        while (to > from && !letter(to - 1)) --to;
        i = end;
        if (from == to) continue;
        const QString typed = text.mid(from, to - from);
        QByteArray written = words.codesOf(typed.toLatin1().toStdString());
        // Compared as the pane's words are marked: without digits and punctuation at the ends.
        while (!written.isEmpty() &&
               !words.drawsLetter(static_cast<unsigned char>(written.front())))
            written.remove(0, 1);
        while (!written.isEmpty() && !words.drawsLetter(static_cast<unsigned char>(written.back())))
            written.chop(1);
        if (written.toStdString() == codes) return {line.position() + from, typed};
    }
    return {};
}

}  // namespace

// Builds the menu from the marks of the last refresh(). Both ends of a mark count: one at 10 with
// length 4 answers positions 10 to 14, as a click on the right half of the last letter gives the
// position after it.
QMenu* SpellMarks::showMenuAt(int position, const QPoint& at) {
    const auto found = std::find_if(marks_.begin(), marks_.end(), [&](const Mark& m) {
        return position >= m.position && position <= m.position + m.length;
    });
    if (found == marks_.end()) return nullptr;
    const Mark mark = *found;
    auto* menu = new QMenu(output_);
    menu->setObjectName(QStringLiteral("spellMenu"));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->setToolTipsVisible(true);

    // The word's suggestions, from what was typed for it.
    InputWord typed;
    // Without this callback, or when it gives -1, the menu has only the dictionary and ignore
    // entries.
    if (inputLineOfOutputLine) {
        const int line =
            inputLineOfOutputLine(output_->document()->findBlock(mark.position).blockNumber());
        if (line >= 0)
            typed = findTypedWord(input_->document()->findBlockByNumber(line), mark.codes, words_);
    }
    QFont scriptFont(words_.fontName());
    // Four points above the menu's font but at least 12: 9 gives 13, 7 gives 12. Font merging is
    // off so that no other font draws the codes.
    scriptFont.setPointSize(std::max(menu->font().pointSize() + 4, 12));
    scriptFont.setStyleStrategy(QFont::NoFontMerging);
    if (typed.position >= 0) {
        // Asks for ten to show up to five, because suggestions without keys or not known are
        // skipped below.
        for (const suggest::Suggestion& s :
             words_.suggest(typed.text.toLatin1().toStdString(), kMenuSuggestions * 2)) {
            // The action count equals the suggestions so far only because the separator and the
            // fixed entries are added after this loop.
            if (menu->actions().size() == static_cast<qsizetype>(kMenuSuggestions)) break;
            if (s.keys.empty() || !s.known) continue;
            QString shown = QString::fromLatin1(words_.codesOf(s.keys));
            // Menu text takes a single "&" as a shortcut mark, so a code with that value is
            // doubled to be drawn.
            shown.replace(QLatin1Char('&'), QStringLiteral("&&"));
            QAction* take = menu->addAction(shown);
            take->setFont(scriptFont);
            const QString keys = QString::fromStdString(s.keys);
            take->setToolTip(keys);
            take->setData(keys);
            const std::string word = s.word;
            // Everything is captured by value: the action fires after this function has returned
            // and its locals are gone.
            connect(take, &QAction::triggered, this, [this, typed, keys, word] {
                QTextCursor cursor(input_->document());
                cursor.setPosition(typed.position);
                cursor.setPosition(typed.position + static_cast<int>(typed.text.size()),
                                   QTextCursor::KeepAnchor);
                if (cursor.selectedText() != typed.text) return;  // the input changed meanwhile
                cursor.beginEditBlock();
                // Inserting over the selection replaces the typed word, and the edit block makes
                // it one undo step.
                cursor.insertText(keys);
                cursor.endEditBlock();
                QString problem;
                if (!words_.remember(word, problem) && onRememberFailed) onRememberFailed(problem);
            });
        }
    }
    if (!menu->actions().isEmpty()) menu->addSeparator();
    QAction* add = menu->addAction(tr("Add to Dictionary"));
    add->setObjectName(QStringLiteral("addToDictionary"));
    connect(add, &QAction::triggered, this, [this, word = mark.word] {
        QString problem;
        if (!words_.remember(word, problem) && onRememberFailed) onRememberFailed(problem);
        // The cache still holds "unknown" for these codes; without clearing it refresh() would
        // underline the word again.
        forgetCache();
        refresh();
    });
    QAction* ignore = menu->addAction(tr("Ignore"));
    ignore->setObjectName(QStringLiteral("ignoreWord"));
    connect(ignore, &QAction::triggered, this, [this, word = mark.word] {
        // Kept in memory only, so the word is ignored for as long as this object lives.
        ignored_.insert(word);
        forgetCache();
        refresh();
    });
    // popup() returns at once, so the caller gets the menu while it is still open.
    menu->popup(at);
    return menu;
}

}  // namespace tavilkora
