#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "romanise/romaniser.h"
#include "script/script_catalogue.h"
#include "script/script_tables.h"

namespace tavilkora {

class FormatterSession;
class MainWindow;

// What a paste said, kept for the run that follows it: that run clears the status bar first.
struct PasteNote {
    QString message;    // for the status bar
    QStringList lines;  // for its tool tip: every note in full

    bool empty() const { return message.isEmpty(); }
};

// The Indic script most of the letters of `text` are in; empty when it holds none. A text that
// holds any letter of `preferred` is taken to be in `preferred`. The dandas, which every script
// here uses, are no letters of any one.
std::string_view indicScriptOfText(std::u32string_view text, std::string_view preferred = {});

// Turns Unicode Indic text that comes into the input pane into the romanised text of the selected
// table. Text in another Indic script than the table's first selects the first table of that
// script that can be read back as Unicode. The romaniser is built once per table and kept while
// that table (its file, its font's decoder) stays the same.
class RomanisedPaste {
  public:
    // `scripts` is the editor's list of tables in the selector's order, found in `dataDir`.
    RomanisedPaste(MainWindow& window, FormatterSession& formatter,
                   const std::vector<ScriptInfo>& scripts, QString dataDir);
    ~RomanisedPaste();

    // The text the input pane takes instead of pasted `text`: none for text without Indic letters
    // (it pastes as it is) or when the table cannot be read back. Says in the status bar which
    // table it switched to and what it kept between "##".
    std::optional<QString> textFor(const QString& text);

    // What the last paste said, once: the next run shows it again beside its own notes.
    PasteNote takeNote();

  private:
    struct Cached {
        std::string tablePath;
        QDateTime modified;
        qint64 size = 0;
        const GlyphDecoder* decoder = nullptr;
        std::unique_ptr<ScriptTables> tables;
        std::unique_ptr<Romaniser> romaniser;
    };

    // The romaniser of script list entry `index`; null with `problem` saying why.
    const Romaniser* romaniserFor(int index, QString& problem);
    // Selects the first table of `script` that can be read back; false when none is installed.
    bool selectTableOf(std::string_view script);
    void say(PasteNote note);

    MainWindow& window_;
    FormatterSession& formatter_;
    const std::vector<ScriptInfo>& scripts_;
    QString dataDir_;
    std::optional<Cached> cached_;
    PasteNote note_;
};

}  // namespace tavilkora
