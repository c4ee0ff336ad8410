#include "shell/suggestion_list.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QVBoxLayout>
#include <algorithm>

#include "shell/suggestion_words.h"

namespace tavilkora {

namespace {

// Suggestions the list shows at most: one for each number key a hand reaches without looking.
constexpr std::size_t kListLength = 5;

bool isLetter(QChar c) {
    return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) ||
           (c >= QLatin1Char('A') && c <= QLatin1Char('Z'));
}

// Letters and the marks that stand inside romanised words (".n", "~N", "^", "_").
bool isWordCharacter(QChar c) {
    return isLetter(c) || c == QLatin1Char('.') || c == QLatin1Char('~') || c == QLatin1Char('^') ||
           c == QLatin1Char('_');
}

// True when `before`, the start of a line up to a word, leaves the word in text a run does not
// convert: between "##" marks, in a tag, or in an escape.
bool inUnconvertedText(const QString& before) {
    if (before.count(QStringLiteral("##")) % 2 == 1) return true;
    if (before.lastIndexOf(QLatin1Char('<')) > before.lastIndexOf(QLatin1Char('>'))) return true;
    return before.endsWith(QLatin1Char('&'));
}

std::string latin1(const QString& text) {
    return text.toLatin1().toStdString();
}

}  // namespace

// ---------------------------------------------------------------- SuggestionList

SuggestionList::SuggestionList(QWidget* parent) : QFrame(parent), layout_(new QVBoxLayout(this)) {
    setObjectName(QStringLiteral("suggestionList"));
    setFrameShape(QFrame::Box);
    setFocusPolicy(Qt::NoFocus);
    setAutoFillBackground(true);
    layout_->setContentsMargins(2, 2, 2, 2);
    layout_->setSpacing(0);
    hide();
}

void SuggestionList::setRows(const std::vector<Row>& rows, const QString& fontFamily,
                             int pointSize) {
    for (QWidget* w : rowWidgets_) delete w;
    rowWidgets_.clear();
    rows_ = rows;
    QFont wordFont(fontFamily);
    wordFont.setPointSize(pointSize);
    // The codes mean letters only in the display font: no other font may draw them.
    wordFont.setStyleStrategy(QFont::NoFontMerging);
    QFont small = font();
    small.setPointSizeF(std::max(small.pointSizeF() * 0.8, 6.0));
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        auto* row = new QWidget(this);
        row->setFocusPolicy(Qt::NoFocus);
        row->setAutoFillBackground(true);
        row->setCursor(Qt::PointingHandCursor);
        auto* line = new QHBoxLayout(row);
        line->setContentsMargins(4, 0, 6, 0);
        auto* number = new QLabel(QString::number(i + 1), row);
        number->setFont(small);
        auto* word = new QLabel(rows_[i].codes, row);
        word->setObjectName(QStringLiteral("word"));
        word->setFont(wordFont);
        auto* keys = new QLabel(rows_[i].keys, row);
        keys->setObjectName(QStringLiteral("keys"));
        keys->setFont(small);
        keys->setForegroundRole(QPalette::PlaceholderText);
        line->addWidget(number);
        line->addWidget(word);
        line->addStretch(1);
        line->addWidget(keys);
        row->installEventFilter(this);
        layout_->addWidget(row);
        // Rows made while the list shows would otherwise show only later, after it took the
        // size of a list without them.
        row->show();
        rowWidgets_.push_back(row);
    }
    setCurrent(0);
    layout_->activate();
    adjustSize();
}

void SuggestionList::setCurrent(int index) {
    if (rows_.empty()) return;
    current_ = std::clamp(index, 0, rowCount() - 1);
    for (int i = 0; i < rowCount(); ++i)
        rowWidgets_[static_cast<std::size_t>(i)]->setBackgroundRole(
            i == current_ ? QPalette::Highlight : QPalette::Base);
}

bool SuggestionList::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress) {
        const auto* press = static_cast<QMouseEvent*>(event);
        const auto found = std::find(rowWidgets_.begin(), rowWidgets_.end(), watched);
        if (press->button() == Qt::LeftButton && found != rowWidgets_.end() && onChosen) {
            // The list is rebuilt by the choice: the row goes later.
            const int index = static_cast<int>(found - rowWidgets_.begin());
            QMetaObject::invokeMethod(
                this, [this, index] { onChosen(index); }, Qt::QueuedConnection);
            return true;
        }
    }
    return QFrame::eventFilter(watched, event);
}

// ---------------------------------------------------------------- TypingSuggestions

TypingSuggestions::TypingSuggestions(QPlainTextEdit* edit, SuggestionWords& words,
                                     SuggestionPreferences& prefs)
    : edit_(edit), words_(words), prefs_(prefs), list_(new SuggestionList(edit->window())) {
    after_.setSingleShot(true);
    after_.setInterval(0);
    connect(&after_, &QTimer::timeout, this, [this] { update(); });
    list_->onChosen = [this](int index) { take(index); };
    edit_->installEventFilter(this);
    // A caret moved away from the word (a click, an arrow, a command) closes the list.
    connect(edit_, &QPlainTextEdit::cursorPositionChanged, this, [this] {
        if (!listShown()) return;
        const QTextCursor caret = edit_->textCursor();
        if (caret.hasSelection() || caret.position() != word_.position + word_.text.size())
            hideList();
    });
}

TypingSuggestions::~TypingSuggestions() {
    delete list_;
}

bool TypingSuggestions::listShown() const {
    return list_->isVisible();
}

TypingSuggestions::TypedWord TypingSuggestions::wordBeforeCaret() const {
    const QTextCursor caret = edit_->textCursor();
    if (caret.hasSelection()) return {};
    const QTextBlock block = caret.block();
    const QString line = block.text();
    const int at = caret.positionInBlock();
    if (at == 0 || !isLetter(line[at - 1])) return {};
    if (at < line.size() && isWordCharacter(line[at])) return {};  // inside a word
    int start = at;
    while (start > 0 && isWordCharacter(line[start - 1])) --start;
    while (start < at && !isLetter(line[start])) ++start;
    if (inUnconvertedText(line.left(start))) return {};
    return {block.position() + start, line.mid(start, at - start)};
}

bool TypingSuggestions::eventFilter(QObject* watched, QEvent* event) {
    if (watched != edit_) return QObject::eventFilter(watched, event);
    if (event->type() == QEvent::FocusOut) {
        hideList();
        return false;
    }
    if (event->type() != QEvent::KeyPress) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
    if (listShown() && (mods == Qt::NoModifier || mods == Qt::ShiftModifier)) {
        const int k = key->key();
        if (k >= Qt::Key_1 && k <= Qt::Key_9 && mods == Qt::NoModifier) {
            const int index = k - Qt::Key_1;
            if (index < list_->rowCount()) {
                take(index);
                return true;
            }
        }
        if (k == Qt::Key_Tab && mods == Qt::NoModifier) {
            take(list_->current());
            return true;
        }
        if (k == Qt::Key_Escape) {
            dismissedAt_ = word_.position;
            hideList();
            return true;
        }
        if (k == Qt::Key_Down || k == Qt::Key_Up) {
            list_->setCurrent(list_->current() + (k == Qt::Key_Down ? 1 : -1));
            return true;
        }
    }
    if (key->text() == QLatin1String(" ") || key->key() == Qt::Key_Return ||
        key->key() == Qt::Key_Enter)
        wordEnded();
    // Everything else goes on as typed; the list follows once the key has reached the pane.
    after_.start();
    return false;
}

void TypingSuggestions::hideList() {
    list_->hide();
    word_ = {};
    shown_.clear();
}

void TypingSuggestions::update() {
    const TypedWord word = wordBeforeCaret();
    if (word.position != dismissedAt_) dismissedAt_ = -1;
    if (!prefs_.showList || !words_.ready() || word.text.size() < 2 ||
        word.position == dismissedAt_) {
        hideList();
        return;
    }
    const std::string typed = latin1(word.text);
    std::vector<suggest::Suggestion> found = words_.suggest(typed, kListLength * 2);
    // Only what the table can write is offered: taking it must give exactly that word.
    found.erase(std::remove_if(found.begin(), found.end(),
                               [](const suggest::Suggestion& s) { return s.keys.empty(); }),
                found.end());
    if (found.size() > kListLength) found.resize(kListLength);
    if (found.empty() || (found.size() == 1 && found.front().keys == typed)) {
        hideList();
        return;
    }
    std::vector<SuggestionList::Row> rows;
    for (const suggest::Suggestion& s : found)
        rows.push_back(
            {QString::fromLatin1(words_.codesOf(s.keys)), QString::fromStdString(s.keys)});
    word_ = word;
    shown_ = std::move(found);
    list_->setRows(rows, words_.fontName(), pointSize_);

    // Under the word, or above it when the window has no room below.
    QTextCursor start(edit_->document());
    start.setPosition(word.position);
    const QRect at = edit_->cursorRect(start);
    QWidget* parent = list_->parentWidget();
    QPoint place = edit_->viewport()->mapTo(parent, at.bottomLeft() + QPoint(0, 2));
    if (place.y() + list_->height() > parent->height())
        place.setY(edit_->viewport()->mapTo(parent, at.topLeft()).y() - list_->height() - 2);
    place.setX(std::clamp(place.x(), 0, std::max(parent->width() - list_->width(), 0)));
    list_->move(place);
    list_->show();
    list_->raise();
}

void TypingSuggestions::take(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= shown_.size()) return;
    const suggest::Suggestion chosen = shown_[static_cast<std::size_t>(index)];
    const TypedWord word = word_;
    hideList();
    replaceWord(word, QString::fromStdString(chosen.keys));
    // The list of the word just taken stays closed until the next word.
    dismissedAt_ = word.position;
    remember(chosen.word);
}

void TypingSuggestions::wordEnded() {
    hideList();
    const TypedWord word = wordBeforeCaret();
    if (word.position < 0 || !words_.ready()) return;
    const std::string typed = latin1(word.text);
    const suggest::ExactSpelling exact = words_.exactSpelling(typed);
    if (exact.known) {
        remember(exact.word);
        return;
    }
    if (!prefs_.correctAsYouType) return;
    // Only a listed word replaces a spelling whose own conversion is no word.
    const std::vector<suggest::Suggestion> best = words_.suggest(typed, 1);
    if (best.empty() || !best.front().known || best.front().keys.empty() ||
        best.front().keys == typed)
        return;
    replaceWord(word, QString::fromStdString(best.front().keys));
}

void TypingSuggestions::replaceWord(const TypedWord& word, const QString& keys) {
    QTextCursor cursor(edit_->document());
    cursor.setPosition(word.position);
    cursor.setPosition(word.position + static_cast<int>(word.text.size()), QTextCursor::KeepAnchor);
    // One undo step of its own: undo gives back the word as typed.
    cursor.beginEditBlock();
    cursor.insertText(keys);
    cursor.endEditBlock();
    edit_->setTextCursor(cursor);
}

void TypingSuggestions::remember(const std::string& word) {
    QString problem;
    if (!words_.remember(word, problem) && onRememberFailed) onRememberFailed(problem);
}

}  // namespace tavilkora
