#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "script/script_catalogue.h"
#include "suggest/remembered_words.h"
#include "suggest/suggester.h"

namespace tavilkora {

// The editor's suggestion engine for the selected script: its word lists load in the
// background (never holding the window), and the words the user took or typed exactly are
// remembered in a private file of the user's data folder, one file per language.
class SuggestionWords : public QObject {
    Q_OBJECT

  public:
    // `dataDir` holds the tables and suggest/, `fontsDir` the fonts' manifests; remembered words
    // go to `userDataDir`/words.
    SuggestionWords(QString dataDir, QString fontsDir, QString userDataDir,
                    QObject* parent = nullptr);
    ~SuggestionWords() override;

    // The dictionary words of a language: by default the ones Debian installs. Tests give
    // their own.
    std::function<std::vector<std::string>(const std::string& language)> dictionaryWords;

    // Makes `script` (its table `tablePath`) the one suggestions are for; its word lists start
    // loading unless they are loaded already. A script without suggestions gives none.
    void selectScript(const ScriptInfo& script, const QString& tablePath);

    // True once the selected script's word lists are loaded.
    bool ready() const { return current_ != nullptr; }
    // Why the selected script has no suggestions, once its loading failed; empty otherwise.
    const QString& problem() const { return problem_; }
    // Runs the event loop until ready() or a failure, at most `milliseconds`; for tests.
    bool waitUntilLoaded(int milliseconds);

    // Empty before ready().
    std::vector<suggest::Suggestion> suggest(std::string_view typed, std::size_t count) const;
    suggest::ExactSpelling exactSpelling(std::string_view typed) const;
    bool isListed(std::string_view word) const;
    const suggest::Suggester* suggester() const;

    // The display font's codes that `keys` give through the selected table, as the output pane
    // shows them; the font's name.
    QByteArray codesOf(std::string_view keys) const;
    QString fontName() const;
    // The Unicode text (UTF-8) that the display font's `codes` draw.
    std::string decode(std::string_view codes) const;
    // True when the display font's `code` draws (part of) a letter, not a digit, a blank or a
    // punctuation mark.
    bool drawsLetter(unsigned char code) const;

    // Remembers `word` (UTF-8, of the selected script) and keeps the file; false with `error`
    // when the file could not be written.
    bool remember(const std::string& word, QString& error);
    // Forgets every remembered word of every language and removes their files.
    bool forgetAll(QString& error);
    std::size_t rememberedCount() const;
    QString rememberedFile(const std::string& language) const;

  signals:
    // The selected script's word lists are loaded (or failed to load: see problem()).
    void loaded();

  private:
    struct Loaded;
    void loadInBackground(const std::string& language, const ScriptInfo& script,
                          const QString& tablePath);
    void finished(const std::string& language, std::shared_ptr<Loaded> loaded, QString error);
    suggest::RememberedWords& rememberedOf(const std::string& language);

    QString dataDir_;
    QString fontsDir_;
    QString userDataDir_;
    std::string language_;  // of the selected script
    QString problem_;
    std::map<std::string, std::shared_ptr<Loaded>> loaded_;  // by language
    std::map<std::string, std::unique_ptr<suggest::RememberedWords>> remembered_;
    std::map<std::string, bool> loading_;
    Loaded* current_ = nullptr;
    std::vector<std::thread> loaders_;
};

}  // namespace tavilkora
