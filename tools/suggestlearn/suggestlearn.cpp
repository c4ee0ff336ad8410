// Learns the shipped suggestion data of one language from the Dakshina files:
//   suggestlearn --dakshina DIR --lang gu --out data/suggest [--top 100000] [--iterations 8]
//                [--hold-out K]
// LANG.spelling.tsv: how people type each unit, from the romanisation lexicon's train split.
// LANG.words.tsv: the most used words of the Wikipedia sentences with their counts, and the
// train split's native words.
// With --hold-out K every K-th native word of the train split is left out of both and written,
// with all its romanisations, to LANG.heldout.tsv: data to tune the suggestions on without the
// dev split.
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <unordered_map>
#include <vector>

#include "decode/glyph_decoder.h"
#include "suggest/spelling_model.h"
#include "suggest/word_sources.h"
#include "tools/common/command_output.h"

namespace {

using namespace tavilkora::suggest;

using tavilkora::tools::readCommand;

// Splits a line at blanks and strips the punctuation around each word.
std::vector<std::string> wordsOf(const std::string& line) {
    std::vector<std::string> out;
    std::istringstream in(line);
    std::string token;
    while (in >> token) {
        const std::string strip = ".,;:!?\"'()[]{}|-\u2013\u2014";
        while (!token.empty() &&
               std::string(".,;:!?\"'()[]{}|-").find(token.back()) != std::string::npos)
            token.pop_back();
        while (!token.empty() &&
               std::string(".,;:!?\"'()[]{}|-").find(token.front()) != std::string::npos)
            token.erase(0, 1);
        // The dandas.
        for (const char* danda : {"\u0964", "\u0965"}) {
            const std::size_t at = token.find(danda);
            if (at != std::string::npos) token.erase(at);
        }
        if (!token.empty()) out.push_back(token);
    }
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    std::string dakshina, lang, outDir;
    std::size_t top = 100000;
    int iterations = 8;
    std::size_t holdOut = 0;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string arg = argv[i], value = argv[i + 1];
        if (arg == "--dakshina")
            dakshina = value;
        else if (arg == "--lang")
            lang = value;
        else if (arg == "--out")
            outDir = value;
        else if (arg == "--top")
            top = std::stoul(value);
        else if (arg == "--iterations")
            iterations = std::stoi(value);
        else if (arg == "--hold-out")
            holdOut = std::stoul(value);
    }
    const char32_t block = blockOfLanguage(lang);
    if (dakshina.empty() || outDir.empty() || block == 0) {
        std::cerr << "usage: suggestlearn --dakshina DIR --lang gu|hi|mr|bn --out DIR [--top N] "
                     "[--iterations N]\n";
        return 2;
    }
    const std::string base = dakshina + "/" + lang + "/" + lang;
    std::ifstream lexicon(base + ".translit.sampled.train.tsv");
    if (!lexicon) {
        std::cerr << "suggestlearn: cannot read " << base << ".translit.sampled.train.tsv\n";
        return 1;
    }
    std::vector<TypedPair> pairs;
    std::map<std::string, bool> trainWords;
    std::string line;
    std::ofstream heldOut;
    if (holdOut > 0) heldOut.open(outDir + "/" + lang + ".heldout.tsv", std::ios::binary);
    std::string lastNative;
    std::size_t natives = 0;
    bool holding = false;
    while (std::getline(lexicon, line)) {
        std::istringstream fields(line);
        std::string native, roman, count;
        if (!std::getline(fields, native, '\t') || !std::getline(fields, roman, '\t')) continue;
        std::getline(fields, count, '\t');
        // The lexicon lists each word's romanisations together.
        if (native != lastNative) {
            lastNative = native;
            holding = holdOut > 0 && natives++ % holdOut == holdOut - 1;
        }
        if (holding) {
            heldOut << line << '\n';
            continue;
        }
        auto units = toUnits(native, block);
        const std::string typed = typedLetters(roman);
        if (!units || typed.empty()) continue;
        trainWords[tavilkora::suggest::toUtf8(*units, block)] = true;
        pairs.push_back({std::move(*units), typed, count.empty() ? 1.0 : std::stod(count)});
    }
    std::cerr << "suggestlearn: " << pairs.size() << " typed pairs\n";
    const SpellingModel model = SpellingModel::learn(pairs, iterations);

    const std::string notice =
        "# Derived from the Dakshina data set v1.0 (Roark et al., LREC 2020), CC BY-SA 4.0\n"
        "# (https://creativecommons.org/licenses/by-sa/4.0/); see README.md in this folder.\n";
    {
        std::ofstream out(outDir + "/" + lang + ".spelling.tsv", std::ios::binary);
        out << notice << "# unit<TAB>letters typed for it (- for none)<TAB>probability\n"
            << model.toText(block, 0.002);
    }

    bool ok = false;
    const std::string wiki = readCommand("gzip -dc '" + base + ".wiki.part1.txt.gz'", ok);
    if (!ok) {
        std::cerr << "suggestlearn: cannot read " << base << ".wiki.part1.txt.gz\n";
        return 1;
    }
    std::unordered_map<std::string, double> uses;
    std::istringstream text(wiki);
    while (std::getline(text, line))
        for (const std::string& word : wordsOf(line))
            if (auto units = toUnits(word, block))
                uses[tavilkora::suggest::toUtf8(*units, block)] += 1;
    for (const auto& [word, unused] : trainWords) uses.emplace(word, 0.0);
    std::vector<std::pair<std::string, double>> sorted(uses.begin(), uses.end());
    std::sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) {
        return a.second != b.second ? a.second > b.second : a.first < b.first;
    });
    if (sorted.size() > top) sorted.resize(top);
    std::ofstream out(outDir + "/" + lang + ".words.tsv", std::ios::binary);
    out << notice << "# word<TAB>uses in the Wikipedia sentences (0: a word of the lexicon only)\n";
    for (const auto& [word, count] : sorted) out << word << '\t' << count << '\n';
    std::cerr << "suggestlearn: " << sorted.size() << " words\n";
    return 0;
}
