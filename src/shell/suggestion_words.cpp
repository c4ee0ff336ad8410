/*
 * Keeps one set of word lists, table and font decoder per language and answers suggestion queries
 * from the set of the selected script. Selecting a script either picks a set already loaded or
 * starts a loader thread, which builds a new one and posts it back to this object's event loop.
 * The queries go through one pointer to the selected set and give empty answers while it is null.
 * Remembered words are kept apart from these sets, one store and one file per language, and the
 * suggesters hold plain pointers to the stores.
 */
#include "shell/suggestion_words.h"

#include <sys/stat.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <optional>
#include <utility>

#include "decode/glyph_decoder.h"
#include "script/script_tables.h"
#include "shell/autosave.h"
#include "suggest/word_sources.h"
#include "translit/transliterate.h"

namespace tavilkora {

// What one language's loading made; the suggester refers to the rest, so it never moves.
struct SuggestionWords::Loaded {
    ScriptTables tables;
    GlyphDecoder decoder;
    suggest::SuggestModels models;
    std::string fontName;
    // Declared last so that it is destroyed first, while the members it refers to still exist.
    std::unique_ptr<suggest::Suggester> suggester;
};

// A different dictionaryWords has to be set before selectScript, because each load takes its own
// copy of the function when it starts.
SuggestionWords::SuggestionWords(QString dataDir, QString fontsDir, QString userDataDir,
                                 QObject* parent)
    : QObject(parent),
      dictionaryWords(
          [](const std::string& language) { return suggest::installedDictionaryWords(language); }),
      dataDir_(std::move(dataDir)),
      fontsDir_(std::move(fontsDir)),
      userDataDir_(std::move(userDataDir)) {}

// Joining blocks until each running load ends, as a loader cannot be stopped midway. The loaders
// also use stores owned by remembered_, so the join must come before the members go. A finished()
// call still queued is dropped by QObject's destructor.
SuggestionWords::~SuggestionWords() {
    // A loader still under way posts to this object: it finishes first.
    for (std::thread& loader : loaders_) loader.join();
}

QString SuggestionWords::rememberedFile(const std::string& language) const {
    return userDataDir_ + QStringLiteral("/words/") + QString::fromStdString(language) +
           QStringLiteral(".txt");
}

// Opens a language's store on first use. Loaders and suggesters keep its address, so an entry must
// stay in the map as long as this object lives.
suggest::RememberedWords& SuggestionWords::rememberedOf(const std::string& language) {
    std::unique_ptr<suggest::RememberedWords>& words = remembered_[language];
    if (!words) {
        words = std::make_unique<suggest::RememberedWords>();
        std::string error;
        // An unreadable file leaves the store empty; the next word taken writes it again.
        words->load(QFile::encodeName(rememberedFile(language)).toStdString(), error);
    }
    return *words;
}

// Clears the previous script's state first, so queries give nothing rather than words of the wrong
// language while a load runs. A language already loaded is ready on return, and loaded() is not
// emitted for it.
void SuggestionWords::selectScript(const ScriptInfo& script, const QString& tablePath) {
    language_ = suggest::languageCodeOf(script);
    current_ = nullptr;
    problem_.clear();
    if (language_.empty()) {
        problem_ = QStringLiteral("%1 has no suggestions")
                       .arg(QString::fromStdString(languageWordOf(script.description)));
        return;
    }
    rememberedOf(language_);
    if (auto found = loaded_.find(language_); found != loaded_.end()) {
        current_ = found->second.get();
        return;
    }
    // A language never asked for reads as false here. One whose load failed is false again too, so
    // selecting it once more retries.
    if (!loading_[language_]) loadInBackground(language_, script, tablePath);
}

void SuggestionWords::loadInBackground(const std::string& language, const ScriptInfo& script,
                                       const QString& tablePath) {
    loading_[language] = true;
    // The thread outlives this call, so what it needs from the reference parameters is copied into
    // values first.
    const std::string table = QFile::encodeName(tablePath).toStdString();
    const std::string manifest =
        manifestPathFor(QFile::encodeName(fontsDir_).toStdString(), script.font).string();
    const std::string folder =
        QFile::encodeName(dataDir_ + QStringLiteral("/suggest")).toStdString();
    const std::string font = script.font;
    // Looked up here and not in the loader, because the lookup may add to the remembered_ map.
    suggest::RememberedWords* remembered = &rememberedOf(language);
    // The dictionary is read on the loader's thread too; the function is copied for it.
    auto dictionary = dictionaryWords;
    loaders_.emplace_back([this, language, table, manifest, folder, font, remembered,
                           dictionary = std::move(dictionary)] {
        // Created before anything is loaded, so the table, decoder and models reach their final
        // address before the suggester refers to them.
        auto made = std::make_shared<Loaded>();
        std::string error;
        const TableLoadResult load = loadScriptTable(made->tables, table, nullptr);
        std::optional<GlyphDecoder> decoder;
        std::optional<suggest::SuggestModels> models;
        if (!load.ok) {
            error = load.error;
        } else if (decoder = GlyphDecoder::fromManifest(manifest, error); decoder) {
            models = suggest::loadSuggestModels(
                folder, language, dictionary ? dictionary(language) : std::vector<std::string>{},
                suggest::WordWeights{}, error);
        }
        QString why;
        // The models are loaded only after the table and the decoder succeeded, so a value here
        // means the decoder has one too.
        if (models) {
            made->decoder = std::move(*decoder);
            made->models = std::move(*models);
            made->fontName = font;
            made->suggester = std::make_unique<suggest::Suggester>(made->models, made->tables,
                                                                   made->decoder, remembered);
        } else {
            why = QString::fromStdString(error);
            made.reset();
        }
        // Queued, so finished() runs on this object's thread and the loader itself never changes
        // the maps or current_.
        QMetaObject::invokeMethod(
            this, [this, language, made, why] { finished(language, made, why); },
            Qt::QueuedConnection);
    });
}

// Keeps a good result even if another script was selected meanwhile. With gu selected and then hi
// before gu is done, gu is stored silently and loaded() is emitted only when hi finishes.
void SuggestionWords::finished(const std::string& language, std::shared_ptr<Loaded> loaded,
                               QString error) {
    loading_[language] = false;
    if (loaded) loaded_[language] = std::move(loaded);
    if (language != language_) return;
    // The parameter may have been moved from above, so the map tells whether the load succeeded.
    if (auto found = loaded_.find(language); found != loaded_.end()) {
        current_ = found->second.get();
    } else {
        problem_ = QStringLiteral("no suggestions: %1").arg(error);
    }
    // The parameter hides the signal of the same name, hence this->.
    emit this->loaded();
}

// The result arrives as a queued call, so sleeping here would never see it; events have to be
// processed. A value of -1 waits without limit.
bool SuggestionWords::waitUntilLoaded(int milliseconds) {
    QDeadlineTimer deadline(milliseconds);
    while (!ready() && problem_.isEmpty() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return ready();
}

std::vector<suggest::Suggestion> SuggestionWords::suggest(std::string_view typed,
                                                          std::size_t count) const {
    if (current_ == nullptr) return {};
    return current_->suggester->suggest(typed, count);
}

suggest::ExactSpelling SuggestionWords::exactSpelling(std::string_view typed) const {
    if (current_ == nullptr) return {};
    return current_->suggester->exactSpelling(typed);
}

bool SuggestionWords::isListed(std::string_view word) const {
    return current_ != nullptr && current_->suggester->isListed(word);
}

// Null until the selected script is loaded. Otherwise the pointer lives as long as this object,
// since a loaded set is neither replaced nor erased.
const suggest::Suggester* SuggestionWords::suggester() const {
    return current_ != nullptr ? current_->suggester.get() : nullptr;
}

QByteArray SuggestionWords::codesOf(std::string_view keys) const {
    if (current_ == nullptr) return {};
    std::string codes;
    TranslitEnv env{current_->tables, codes};
    transliterateWord(env, keys);
    return QByteArray::fromStdString(codes);
}

QString SuggestionWords::fontName() const {
    return current_ != nullptr ? QString::fromStdString(current_->fontName) : QString();
}

std::string SuggestionWords::decode(std::string_view codes) const {
    return current_ != nullptr ? current_->decoder.decode(codes) : std::string();
}

bool SuggestionWords::drawsLetter(unsigned char code) const {
    if (current_ == nullptr) return false;
    // A code to which the font's manifest gives no meaning counts as no letter.
    const std::optional<GlyphMeaning>& meaning = current_->decoder.meaning(code);
    return meaning && meaning->role != GlyphRole::Digit &&
           meaning->role != GlyphRole::Punctuation && meaning->role != GlyphRole::Space;
}

// Writes the file only for a new word; with no language, or a word already held, it returns true
// at once. The word joins the store before the file work, so suggestions can use it even when
// saving fails.
bool SuggestionWords::remember(const std::string& word, QString& error) {
    if (language_.empty()) return true;
    suggest::RememberedWords& words = rememberedOf(language_);
    if (words.contains(word)) return true;
    words.add(word);
    const QString path = rememberedFile(language_);
    bool refused = false;
    error = makePrivateFolder(QFileInfo(path).absolutePath(), refused);
    if (!error.isEmpty()) return false;
    std::string why;
    if (!words.save(QFile::encodeName(path).toStdString(), why)) {
        error = QString::fromStdString(why);
        return false;
    }
    ::chmod(QFile::encodeName(path).constData(), 0600);
    return true;
}

bool SuggestionWords::forgetAll(QString& error) {
    // The stores are emptied but not erased, because suggesters and loaders still point to them.
    for (auto& [language, words] : remembered_) words->clear();
    bool ok = true;
    // Names the languages outright, so files of languages not opened in this run go too. A new
    // language must be added here or its file stays behind.
    for (const char* language : {"gu", "hi", "mr", "bn"}) {
        const QString path = rememberedFile(language);
        // A missing file is no failure. After a failed removal the loop goes on, and `error` names
        // the last file that stayed.
        if (QFileInfo::exists(path) && !QFile::remove(path)) {
            error = QStringLiteral("cannot remove %1").arg(path);
            ok = false;
        }
    }
    return ok;
}

// Counts only the stores opened so far in this run, not words in files of languages not yet
// selected.
std::size_t SuggestionWords::rememberedCount() const {
    std::size_t count = 0;
    for (const auto& [language, words] : remembered_) count += words->size();
    return count;
}

}  // namespace tavilkora
