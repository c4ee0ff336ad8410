/*
 * Gathers the raw material of the suggestion models: shipped text files, the dictionaries
 * installed on the system, and the conversion of their UTF-8 words into units. Loading runs in a
 * fixed order: spelling model, word list, word pairs, then the dictionary's words, after which the
 * word model is finished. A large dictionary is converted on worker threads that each fill a list
 * of their own, and the loading thread alone adds to the models. A missing spelling or word file
 * ends the load with an error text, while a missing pair file or dictionary only leaves its part
 * empty.
 */
#include "suggest/word_sources.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <thread>
#include <utility>

#include "decode/glyph_decoder.h"

namespace tavilkora::suggest {
namespace {

// An empty file gives an empty string; nullopt means that it could not be opened or that reading
// failed midway.
std::optional<std::string> readWhole(const std::filesystem::path& path) {
    std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "rb"), std::fclose);
    if (!file) return std::nullopt;
    std::string text;
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    // Without a size the text stays empty, the first fread asks for nothing, and the loop below
    // reads everything.
    if (!ec) text.resize(static_cast<std::size_t>(size));
    std::size_t got = std::fread(text.data(), 1, text.size(), file.get());
    text.resize(got);
    // A file that grew, or whose size is not known ahead (a pipe), is read on to its end.
    char buffer[65536];
    while ((got = std::fread(buffer, 1, sizeof buffer, file.get())) > 0) text.append(buffer, got);
    if (std::ferror(file.get())) return std::nullopt;
    return text;
}

// The caller gets empty text both when the command cannot be started and when it prints nothing.
std::string readPipe(const char* command) {
    std::string text;
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command, "r"), pclose);
    if (!pipe) return text;
    char buffer[65536];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe.get())) > 0) text.append(buffer, n);
    return text;
}

// Calls `each` for every line of `text`, without its line end.
template <typename Each>
void forEachLine(std::string_view text, Each each) {
    while (!text.empty()) {
        // With no line end left, `end` is npos and the rest is the last line. A closing line end
        // adds no empty line after it, but empty lines in between are passed on.
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        each(line);
    }
}

// A word list's count ("uses"), as strtod reads it: the number at the start of `text`, 0 when
// there is none.
double countOf(std::string_view text) {
    double value = 0;
    // from_chars would stop at the x of "0x1F" and give 0 where strtod gives 31, so hex goes the
    // slow way.
    const bool hex = text.size() > 1 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X');
    if (!text.empty() && text[0] >= '0' && text[0] <= '9' && !hex) {
        const auto read = std::from_chars(text.data(), text.data() + text.size(), value);
        if (read.ec == std::errc()) return value;
    }
    // The copy supplies the terminating zero that strtod needs and a view lacks. Leading blanks,
    // signs and numbers out of range for from_chars also end up here.
    return std::strtod(std::string(text).c_str(), nullptr);
}

}  // namespace

std::optional<UnitString> WordUnitReader::operator()(std::string_view utf8Word) {
    characters_.clear();
    unicode_text::appendFromUtf8(utf8Word, characters_);
    // Text already in NFC comes back as it went, buffer and all.
    characters_ = unicode_text::toNfc(std::move(characters_));
    return toUnits(std::u32string_view(characters_), block_, FinalVowel::Plain);
}

std::string languageCodeOf(const ScriptInfo& script) {
    const std::string word = languageWordOf(script.description);
    if (word == "Gujarati") return "gu";
    if (word == "Hindi") return "hi";
    if (word == "Marathi") return "mr";
    if (word == "Bengali") return "bn";
    return {};
}

// Hindi and Marathi share a block, so the language cannot be told back from the result.
char32_t blockOfLanguage(std::string_view language) {
    if (language == "gu") return 0x0A80;
    if (language == "hi" || language == "mr") return 0x0900;
    if (language == "bn") return 0x0980;
    return 0;
}

std::vector<std::string> installedDictionaryWords(std::string_view language) {
    std::vector<std::string> words;
    if (language == "mr") {
        // aspell keeps its Marathi list compressed; it writes it out itself, and expands its
        // words' affixes when any has some (a word with flags is written "word/FLAGS").
        std::string text = readPipe("aspell -d mr dump master 2>/dev/null");
        if (text.find('/') != std::string::npos)
            text =
                readPipe("aspell -d mr dump master 2>/dev/null | aspell -l mr expand 2>/dev/null");
        // Only a starting size: an expanded line can give several words.
        words.reserve(static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')));
        forEachLine(text, [&](std::string_view line) {
            // An expanded line holds the stem and its forms, blank-separated.
            while (!line.empty()) {
                const std::size_t blank = line.find(' ');
                // A blank at position 0 comes from a leading or doubled blank and would give an
                // empty word.
                if (blank != 0) words.emplace_back(line.substr(0, blank));
                if (blank == std::string_view::npos) break;
                line.remove_prefix(blank + 1);
            }
        });
        return words;
    }
    std::vector<std::string> paths;
    if (language == "gu") paths = {"/usr/share/hunspell/gu_IN.dic"};
    if (language == "hi") paths = {"/usr/share/hunspell/hi_IN.dic"};
    if (language == "bn")
        paths = {"/usr/share/hunspell/bn_IN.dic", "/usr/share/hunspell/bn_BD.dic"};
    // The first readable list wins and the lists are not merged: bn_BD is read only when bn_IN
    // cannot be.
    for (const std::string& path : paths) {
        const auto text = readWhole(path);
        if (!text) continue;
        words.reserve(static_cast<std::size_t>(std::count(text->begin(), text->end(), '\n')));
        bool first = true;
        forEachLine(*text, [&](std::string_view line) {
            // The first line of a hunspell list is its length; flags follow a slash.
            if (std::exchange(first, false) && !line.empty() && line[0] >= '0' && line[0] <= '9')
                return;
            // "word/12" gives "word"; a line that starts with a separator gives nothing.
            std::size_t slash = 0;
            while (slash < line.size() && line[slash] != '/' && line[slash] != '\t' &&
                   line[slash] != ' ')
                ++slash;
            if (slash != 0) words.emplace_back(line.substr(0, slash));
        });
        break;
    }
    return words;
}

std::optional<SuggestModels> loadSuggestModels(const std::filesystem::path& folder,
                                               std::string_view language,
                                               const std::vector<std::string>& extraWords,
                                               const WordWeights& weights, std::string& error) {
    SuggestModels models;
    models.block = blockOfLanguage(language);
    models.knownUses = weights.knownUses;
    if (models.block == 0) {
        error = "no suggestions for language " + std::string(language);
        return std::nullopt;
    }
    // A dictionary's words are read into units on threads of their own while this one reads
    // the shipped files: most of the loading is that.
    const std::size_t parts =
        extraWords.size() > 20000
            ? std::clamp<std::size_t>(std::thread::hardware_concurrency(), 2, 4) - 1
            : 0;
    // One list per thread, so that no lock is needed, and at least one for the small dictionary
    // converted without threads. With 8 hardware threads `parts` is 3; when their number is
    // unknown (0) it is 1.
    std::vector<std::vector<UnitString>> converted(std::max<std::size_t>(parts, 1));
    const auto convert = [&](std::size_t part, std::size_t of) {
        WordUnitReader read(models.block);
        std::vector<UnitString>& into = converted[part];
        // Neighbouring parts share their bound, so no word is lost or read twice: 25000 words in 3
        // parts split at 8333 and 16666.
        const std::size_t from = extraWords.size() * part / of;
        const std::size_t to = extraWords.size() * (part + 1) / of;
        into.reserve(to - from);
        for (std::size_t i = from; i < to; ++i)
            if (auto units = read(extraWords[i])) into.push_back(std::move(*units));
    };
    // Declared after `converted` and `models`, so that an early return joins the threads before
    // the data they use is destroyed.
    std::vector<std::jthread> threads;
    for (std::size_t part = 0; part < parts; ++part) threads.emplace_back(convert, part, parts);

    const std::filesystem::path spellingPath = folder / (std::string(language) + ".spelling.tsv");
    const auto spellingText = readWhole(spellingPath);
    if (!spellingText) {
        error = "cannot read " + spellingPath.string();
        return std::nullopt;
    }
    std::string why;
    auto spelling = SpellingModel::parse(*spellingText, models.block, why);
    if (!spelling) {
        error = spellingPath.string() + ": " + why;
        return std::nullopt;
    }
    models.spelling = std::move(*spelling);

    const std::filesystem::path wordsPath = folder / (std::string(language) + ".words.tsv");
    const auto wordsText = readWhole(wordsPath);
    if (!wordsText) {
        error = "cannot read " + wordsPath.string();
        return std::nullopt;
    }
    // The pairs name their words by their line in the word list.
    const auto pairsText = readWhole(folder / (std::string(language) + ".pairs.tsv"));
    // One more than the line ends, to count a last line without one.
    const auto lines = [](const std::string& text) {
        return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1;
    };
    const std::size_t wordLines = lines(*wordsText);
    models.words.reserve(wordLines + extraWords.size(),
                         wordsText->size() / 2 + extraWords.size() * 12);
    if (pairsText) models.pairs.reserve(wordLines, wordsText->size(), lines(*pairsText));
    WordUnitReader read(models.block);
    forEachLine(*wordsText, [&](std::string_view line) {
        if (line.empty() || line.front() == '#') return;
        const std::size_t tab = line.find('\t');
        double uses = 1;
        if (tab != std::string_view::npos) uses = countOf(line.substr(tab + 1));
        const std::string_view word = line.substr(0, tab);
        // A negative or NaN count is added as 0. A line without a tab counts as one use.
        if (auto units = read(word))
            models.words.add(std::move(*units), uses > 0 ? uses : 0, uses >= weights.knownUses);
        // Done even when the word gives no units: leaving it out would shift the numbers by which
        // the pairs name later words.
        if (pairsText) models.pairs.addWord(word, uses > 0 ? uses : 0);
    });
    if (pairsText) {
        forEachLine(*pairsText, [&](std::string_view line) {
            if (line.empty() || line.front() == '#') return;
            std::uint32_t first = 0, second = 0, count = 0;
            const char* at = line.data();
            const char* end = line.data() + line.size();
            // A field that is missing, negative or too large drops the whole line; text after the
            // third is ignored.
            for (std::uint32_t* field : {&first, &second, &count}) {
                while (at < end && (*at == '\t' || *at == ' ')) ++at;
                const auto parsed = std::from_chars(at, end, *field);
                if (parsed.ec != std::errc()) return;
                at = parsed.ptr;
            }
            models.pairs.addPair(first, second, count);
        });
        models.pairs.finish();
    }
    // A small dictionary is read here, a large one waited for.
    if (parts == 0) convert(0, 1);
    // Destroying the jthreads waits for them; `converted` must not be read before.
    threads.clear();
    // A word also in the shipped list adds to its count there, but the 0.0 keeps the dictionary
    // out of its uses in text.
    for (auto& list : converted)
        for (UnitString& units : list)
            models.words.add(std::move(units), weights.dictionaryCount, weights.dictionaryKnown,
                             0.0);
    // Frees the converted lists before the model is built.
    converted = {};
    models.words.setUnitSmoothing(weights.unitSmoothing);
    // Comes after the last add, since it sorts and learns from all words. With the default
    // weights, a word of 12 uses that is also in the dictionary counts 13 and weighs 13^0.75,
    // about 6.8.
    models.words.finish(weights.power);
    return models;
}

}  // namespace tavilkora::suggest
