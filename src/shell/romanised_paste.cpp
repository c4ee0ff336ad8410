/*
 * Turns pasted text in an Indic script into romanised text for a script table, and reports in the
 * status bar what could not be turned. textFor finds the script, selects a table for it if the
 * present one writes another, gets a romaniser from romaniserFor and passes the outcome to say.
 * One romaniser is cached and rebuilt when its table file or decoder changes. The last report
 * stays in note_ until say replaces it or takeNote hands it over.
 */
#include "shell/romanised_paste.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStatusBar>
#include <map>
#include <utility>

#include "base/charset.h"
#include "document/input_text.h"
#include "shell/formatter_session.h"
#include "shell/main_window.h"
#include "shell/wait_cursor.h"

namespace tavilkora {

namespace {

// The notes the status bar names; the tool tip lists them all.
constexpr std::size_t kNotesNamed = 3;

QString tr(const char* text) {
    return QCoreApplication::translate("tavilkora::RomanisedPaste", text);
}

// Unicode has the two dandas in the Devanagari block, but other Indic scripts use them too, so
// they tell nothing about the script of a text.
bool isDanda(char32_t c) {
    return c == 0x0964 || c == 0x0965;
}

// Line ends as the pane's own paste takes them.
QString withLineFeeds(QString text) {
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

}  // namespace

// One letter of the preferred script decides at once, however many others there are; otherwise the
// script with the most letters is returned. With three letters of one script and five of another,
// the first is returned if preferred, else the second. The result is empty when the text has no
// script letters.
std::string_view indicScriptOfText(std::u32string_view text, std::string_view preferred) {
    std::map<std::string_view, std::size_t> letters;
    std::string_view first;
    for (const char32_t c : text) {
        if (isDanda(c)) continue;
        const std::string_view script = indicScriptOf(c);
        if (script.empty()) continue;
        if (!preferred.empty() && script == preferred) return preferred;
        if (first.empty()) first = script;
        ++letters[script];
    }
    std::string_view most = first;  // the first met wins a tie
    for (const auto& [script, count] : letters)
        if (count > letters[most]) most = script;
    return most;
}

RomanisedPaste::RomanisedPaste(MainWindow& window, FormatterSession& formatter,
                               const std::vector<ScriptInfo>& scripts, QString dataDir)
    : window_(window), formatter_(formatter), scripts_(scripts), dataDir_(std::move(dataDir)) {}

RomanisedPaste::~RomanisedPaste() = default;

// The romaniser belongs to cached_, so the pointer holds only until a later call rebuilds the
// cache. An index outside the list gives null and leaves `problem` as it was.
const Romaniser* RomanisedPaste::romaniserFor(int index, QString& problem) {
    if (index < 0 || static_cast<std::size_t>(index) >= scripts_.size()) return nullptr;
    const ScriptInfo& entry = scripts_[static_cast<std::size_t>(index)];
    const GlyphDecoder* decoder =
        formatter_.decoders().decoderFor(entry, formatter_.state().script, &problem);
    if (decoder == nullptr) return nullptr;
    const QString path = QDir(dataDir_).filePath(QString::fromStdString(entry.fileName));
    const QFileInfo file(path);
    const std::string tablePath = QFile::encodeName(path).toStdString();
    // A table is edited by hand: a changed file is learnt again.
    if (cached_ && cached_->tablePath == tablePath && cached_->decoder == decoder &&
        cached_->modified == file.lastModified() && cached_->size == file.size())
        return cached_->romaniser.get();
    // The old entry goes before the table is read, so a failed load leaves nothing cached and the
    // next call reads the file again.
    cached_.reset();
    auto tables = std::make_unique<ScriptTables>();
    const TableLoadResult load = loadScriptTable(*tables, tablePath, nullptr);
    if (!load.ok) {
        problem =
            QCoreApplication::translate("tavilkora::Editor", "Cannot read the script table ") +
            QString::fromStdString(load.error);
        return nullptr;
    }
    Cached made;
    made.tablePath = tablePath;
    made.modified = file.lastModified();
    made.size = file.size();
    made.decoder = decoder;
    // The tables are on the heap, so their address stays the same when `made` is moved into
    // cached_. They must be in `made` before the next statement, which builds the romaniser from
    // them.
    made.tables = std::move(tables);
    made.romaniser = std::make_unique<Romaniser>(*made.tables, *decoder);
    cached_ = std::move(made);
    return cached_->romaniser.get();
}

// Takes the first table in list order that writes the script and has a decoder; one without a
// decoder is passed over, since romaniserFor could do nothing with it.
bool RomanisedPaste::selectTableOf(std::string_view script) {
    for (std::size_t i = 0; i < scripts_.size(); ++i) {
        if (unicodeScriptOf(scripts_[i]) != script) continue;
        if (formatter_.decoders().decoderFor(scripts_[i], formatter_.state().script) == nullptr)
            continue;
        window_.selectScript(static_cast<int>(i));
        return true;
    }
    return false;
}

std::optional<QString> RomanisedPaste::textFor(const QString& text) {
    const std::u32string code = text.toStdU32String();
    const int selected = window_.selectedScript();
    if (selected < 0 || static_cast<std::size_t>(selected) >= scripts_.size()) return std::nullopt;
    const std::string_view tableScript =
        unicodeScriptOf(scripts_[static_cast<std::size_t>(selected)]);
    // The present table's script is preferred, so mixed text with even one of its letters does not
    // switch tables.
    const std::string_view script = indicScriptOfText(code, tableScript);
    if (script.empty()) {
        // Romanised text: its joiners are the keys they stand for, as a converted file's are.
        const std::string typed = text.toStdString();
        std::string keyed = readJoinersAsKeys(typed);
        // Unchanged text gives no result, and say is not reached on this path, so the report of an
        // earlier paste stays.
        if (keyed == typed) return std::nullopt;
        return QString::fromStdString(keyed);
    }

    const WaitCursor wait;
    PasteNote note;
    QStringList said;
    const QString scriptName =
        QString::fromUtf8(script.data(), static_cast<qsizetype>(script.size()));
    if (script != tableScript) {
        if (selectTableOf(script)) {
            const ScriptInfo& now = scripts_[static_cast<std::size_t>(window_.selectedScript())];
            said << tr("The pasted text is in %1: the table is now %2")
                        .arg(scriptName, QString::fromStdString(languageWordOf(now.description)));
        } else {
            said << tr("The pasted text is in %1, which no installed table writes: it is kept "
                       "between ## as it is")
                        .arg(scriptName);
        }
    }
    QString problem;
    // The selection is read again because selectTableOf may have changed it. If no romaniser can
    // be had, the new table stays selected; outputCodesFor puts the old one back itself.
    const Romaniser* romaniser = romaniserFor(window_.selectedScript(), problem);
    if (romaniser == nullptr) {
        said << tr("Pasted as it is: %1").arg(problem);
        note.message = said.join(QStringLiteral(". "));
        note.lines = said;
        say(std::move(note));
        return std::nullopt;
    }
    const RomaniseResult result = romaniser->romaniseText(std::u32string_view(code));
    QStringList described;
    for (const RomaniseNote& n : result.notes) described << QString::fromStdString(describeNote(n));
    if (!described.isEmpty()) {
        const qsizetype count = described.size();
        // With five notes, the first three are named, followed by "; and 2 more".
        QString named = described.mid(0, kNotesNamed).join(QStringLiteral("; "));
        if (count > static_cast<qsizetype>(kNotesNamed))
            named += tr("; and %1 more").arg(count - static_cast<qsizetype>(kNotesNamed));
        said << (count == 1 ? tr("1 part of the pasted text is kept between ##: %1").arg(named)
                            : tr("%1 parts of the pasted text are kept between ##: %2")
                                  .arg(QString::number(count), named));
    }
    note.message = said.join(QStringLiteral(". "));
    // The tool tip lists each note in full in place of the summary, which is the last entry of
    // `said`. After a table switch with five kept parts, `said` has two entries, and the tool tip
    // gets the switch and the five notes, six lines.
    note.lines = said.mid(0, said.size() - (described.isEmpty() ? 0 : 1)) + described;
    say(std::move(note));
    return withLineFeeds(QString::fromStdString(result.romanised));
}

void RomanisedPaste::say(PasteNote note) {
    QStatusBar* bar = window_.statusBar();
    if (note.empty()) {
        // A clean paste takes away what the paste before it said, and nothing else.
        if (!note_.empty() && bar->currentMessage() == note_.message) {
            bar->clearMessage();
            bar->setToolTip(QString());
        }
    } else {
        bar->showMessage(note.message);
        bar->setToolTip(note.lines.join(QLatin1Char('\n')));
    }
    // The old note is needed for the comparison above, so it is replaced last.
    note_ = std::move(note);
}

PasteNote RomanisedPaste::takeNote() {
    // Leaves an empty note behind, so each report is handed over once; the status bar itself is
    // not touched.
    return std::exchange(note_, PasteNote{});
}

}  // namespace tavilkora
