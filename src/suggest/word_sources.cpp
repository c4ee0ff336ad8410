#include "suggest/word_sources.h"

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <thread>
#include <utility>

namespace tavilkora::suggest {
namespace {

std::optional<std::string> readWhole(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream out;
    out << in.rdbuf();
    return std::move(out).str();
}

// Calls `each` for every line of `text`, without its line end.
template <typename Each>
void forEachLine(std::string_view text, Each each) {
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        each(line);
    }
}

}  // namespace

std::string languageCodeOf(const ScriptInfo& script) {
    const std::string word = languageWordOf(script.description);
    if (word == "Gujarati") return "gu";
    if (word == "Hindi") return "hi";
    if (word == "Marathi") return "mr";
    if (word == "Bengali") return "bn";
    return {};
}

char32_t blockOfLanguage(std::string_view language) {
    if (language == "gu") return 0x0A80;
    if (language == "hi" || language == "mr") return 0x0900;
    if (language == "bn") return 0x0980;
    return 0;
}

std::vector<std::string> installedDictionaryWords(std::string_view language) {
    std::vector<std::string> words;
    if (language == "mr") {
        // aspell keeps its Marathi list compressed; it writes it out itself.
        std::unique_ptr<FILE, int (*)(FILE*)> pipe(
            popen("aspell -d mr dump master 2>/dev/null | aspell -l mr expand 2>/dev/null", "r"),
            pclose);
        if (!pipe) return words;
        std::string text;
        char buffer[65536];
        std::size_t n;
        while ((n = std::fread(buffer, 1, sizeof buffer, pipe.get())) > 0) text.append(buffer, n);
        forEachLine(text, [&](std::string_view line) {
            // An expanded line holds the stem and its forms, blank-separated.
            while (!line.empty()) {
                const std::size_t blank = line.find(' ');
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
    for (const std::string& path : paths) {
        const auto text = readWhole(path);
        if (!text) continue;
        bool first = true;
        forEachLine(*text, [&](std::string_view line) {
            // The first line of a hunspell list is its length; flags follow a slash.
            if (std::exchange(first, false) && !line.empty() && line[0] >= '0' && line[0] <= '9')
                return;
            const std::size_t slash = line.find_first_of("/\t ");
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
    forEachLine(*wordsText, [&](std::string_view line) {
        if (line.empty() || line.front() == '#') return;
        const std::size_t tab = line.find('\t');
        double uses = 1;
        if (tab != std::string_view::npos)
            uses = std::strtod(std::string(line.substr(tab + 1)).c_str(), nullptr);
        if (auto units = toUnits(line.substr(0, tab), models.block, FinalVowel::Plain))
            models.words.add(std::move(*units), uses > 0 ? uses : 0, uses >= weights.knownUses);
        if (pairsText) models.pairs.addWord(std::string(line.substr(0, tab)), uses > 0 ? uses : 0);
    });
    if (pairsText) {
        forEachLine(*pairsText, [&](std::string_view line) {
            if (line.empty() || line.front() == '#') return;
            std::uint32_t first = 0, second = 0, count = 0;
            const char* at = line.data();
            const char* end = line.data() + line.size();
            for (std::uint32_t* field : {&first, &second, &count}) {
                while (at < end && (*at == '\t' || *at == ' ')) ++at;
                const auto read = std::from_chars(at, end, *field);
                if (read.ec != std::errc()) return;
                at = read.ptr;
            }
            models.pairs.addPair(first, second, count);
        });
        models.pairs.finish();
    }
    // A dictionary's words are read into units on a few threads: most of the loading is that.
    const std::size_t parts = extraWords.size() > 20000 ? 4 : 1;
    std::vector<std::vector<UnitString>> converted(parts);
    const auto convert = [&](std::size_t part) {
        for (std::size_t i = part; i < extraWords.size(); i += parts)
            if (auto units = toUnits(extraWords[i], models.block, FinalVowel::Plain))
                converted[part].push_back(std::move(*units));
    };
    std::vector<std::thread> threads;
    for (std::size_t part = 1; part < parts; ++part) threads.emplace_back(convert, part);
    convert(0);
    for (std::thread& t : threads) t.join();
    for (auto& list : converted)
        for (UnitString& units : list)
            models.words.add(std::move(units), weights.dictionaryCount, weights.dictionaryKnown,
                             0.0);
    models.words.finish(weights.power);
    return models;
}

}  // namespace tavilkora::suggest
