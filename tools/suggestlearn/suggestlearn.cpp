// Learns the shipped suggestion data of one language from the Dakshina files:
//   suggestlearn --dakshina DIR --lang gu --out data/suggest [--top 100000] [--iterations 8]
//                [--context-iterations 3] [--fewest-times 2]
//                [--hold-out K] [--hold-out-sentences K] [--min-pair 1] [--pairs 300000]
// LANG.spelling.tsv: how people type each unit, from the romanisation lexicon's train split,
// alone (--iterations rounds) and then between its neighbours (--context-iterations rounds;
// the counts of contexts seen fewer than --fewest-times times are left out).
// LANG.words.tsv: the most used words of the Wikipedia sentences with their counts, and the
// train split's native words. LANG.pairs.tsv: how often two listed words follow each other in
// those sentences (--min-pair times at least, the --pairs most seen).
// With --hold-out-sentences K every K-th sentence is left out of the counts and pairs and
// written, as runs of words the lexicon has romanisations for, to
// LANG.heldout-sentences.native.txt and .roman.txt: sentences to tune the whole-text choice on
// (suggestcheck --sentences).
// With --hold-out K every K-th native word of the train split is left out of both and written,
// with all its romanisations, to LANG.heldout.tsv: data to tune the suggestions on without the
// dev split.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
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

// How many punctuation marks open a token ("(word" has one).
std::size_t leadingMarks(const std::string& token) {
    std::size_t n = 0;
    while (n < token.size() && std::string(".,;:!?\"'()[]{}|-").find(token[n]) != std::string::npos)
        ++n;
    return n;
}

// Whether a token ends with its word, no punctuation or danda after it.
bool endsClean(const std::string& token) {
    if (token.empty() || std::string(".,;:!?\"'()[]{}|-").find(token.back()) != std::string::npos)
        return false;
    return token.find("\u0964") == std::string::npos && token.find("\u0965") == std::string::npos;
}

// A sentence held out of the counts, written as the runs of its words that the lexicon has
// romanisations for (words with only blanks between them, two at least), each word typed as
// one of the ways people typed it, in turn.
void holdSentence(const std::string& line, char32_t block,
                  const std::unordered_map<std::string, std::vector<std::string>>& romanOf,
                  std::size_t& turn, std::ofstream& native, std::ofstream& roman) {
    std::vector<std::pair<std::string, std::string>> run;
    const auto flush = [&] {
        if (run.size() >= 2) {
            for (std::size_t k = 0; k < run.size(); ++k) {
                native << (k ? " " : "") << run[k].first;
                roman << (k ? " " : "") << run[k].second;
            }
            native << '\n';
            roman << '\n';
        }
        run.clear();
    };
    std::istringstream tokens(line);
    std::string token;
    while (tokens >> token) {
        const std::vector<std::string> words = wordsOf(token);
        std::optional<tavilkora::suggest::UnitString> units;
        if (leadingMarks(token) > 0) flush();
        if (words.size() != 1 || !(units = toUnits(words.front(), block))) {
            flush();
            continue;
        }
        const auto it = romanOf.find(tavilkora::suggest::toUtf8(*units, block));
        if (it == romanOf.end()) {
            flush();
            continue;
        }
        run.emplace_back(words.front(), it->second[turn++ % it->second.size()]);
        if (!endsClean(token)) flush();
    }
    flush();
}

}  // namespace

int main(int argc, char** argv) {
    std::string dakshina, lang, outDir;
    std::size_t top = 100000;
    int iterations = 8;
    int contextIterations = 3;
    double fewestTimes = 2;
    std::size_t holdOut = 0;
    double minPair = 1;
    std::size_t sentenceHoldOut = 0;
    std::size_t maxPairs = 300000;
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
        else if (arg == "--context-iterations")
            contextIterations = std::stoi(value);
        else if (arg == "--fewest-times")
            fewestTimes = std::stod(value);
        else if (arg == "--hold-out")
            holdOut = std::stoul(value);
        else if (arg == "--hold-out-sentences")
            sentenceHoldOut = std::stoul(value);
        else if (arg == "--min-pair")
            minPair = std::stod(value);
        else if (arg == "--pairs")
            maxPairs = std::stoul(value);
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
    std::unordered_map<std::string, std::vector<std::string>> romanOf;  // the lexicon's, all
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
        auto units = toUnits(native, block);
        if (units && sentenceHoldOut > 0)
            romanOf[tavilkora::suggest::toUtf8(*units, block)].push_back(roman);
        if (holding) {
            heldOut << line << '\n';
            continue;
        }
        const std::string typed = typedLetters(roman);
        if (!units || typed.empty()) continue;
        trainWords[tavilkora::suggest::toUtf8(*units, block)] = true;
        pairs.push_back({std::move(*units), typed, count.empty() ? 1.0 : std::stod(count)});
    }
    std::cerr << "suggestlearn: " << pairs.size() << " typed pairs\n";
    const SpellingModel model = SpellingModel::learn(pairs, iterations, contextIterations);

    const std::string notice =
        "# Derived from the Dakshina data set v1.0 (Roark et al., LREC 2020), CC BY-SA 4.0\n"
        "# (https://creativecommons.org/licenses/by-sa/4.0/); see README.md in this folder.\n";
    {
        std::ofstream out(outDir + "/" + lang + ".spelling.tsv", std::ios::binary);
        out << notice << "# unit<TAB>letters typed for it (- for none)<TAB>probability\n"
            << model.toText(block, 0.002, fewestTimes);
    }

    bool ok = false;
    const std::string wiki = readCommand("gzip -dc '" + base + ".wiki.part1.txt.gz'", ok);
    if (!ok) {
        std::cerr << "suggestlearn: cannot read " << base << ".wiki.part1.txt.gz\n";
        return 1;
    }
    std::unordered_map<std::string, double> uses;
    // Words that follow each other with only a blank between them, in order of first sight.
    std::vector<std::pair<std::string, std::string>> followed;
    std::istringstream text(wiki);
    std::ofstream heldNative, heldRoman;
    if (sentenceHoldOut > 0) {
        heldNative.open(outDir + "/" + lang + ".heldout-sentences.native.txt", std::ios::binary);
        heldRoman.open(outDir + "/" + lang + ".heldout-sentences.roman.txt", std::ios::binary);
    }
    std::size_t sentences = 0, romanisations = 0;
    while (std::getline(text, line)) {
        if (sentenceHoldOut > 0 && sentences++ % sentenceHoldOut == sentenceHoldOut - 1) {
            holdSentence(line, block, romanOf, romanisations, heldNative, heldRoman);
            continue;
        }
        std::istringstream tokens(line);
        std::string token, before;
        while (tokens >> token) {
            const std::vector<std::string> words = wordsOf(token);
            std::optional<tavilkora::suggest::UnitString> units;
            if (words.size() == 1 && (units = toUnits(words.front(), block))) {
                const std::string word = tavilkora::suggest::toUtf8(*units, block);
                uses[word] += 1;
                if (!before.empty() && leadingMarks(token) == 0)
                    followed.emplace_back(before, word);
                // Punctuation after a word ends the run of words that follow each other.
                before = endsClean(token) ? word : std::string();
            } else {
                before.clear();
            }
        }
    }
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

    // The pairs of listed words seen at least --min-pair times, the most seen first up to
    // --pairs of them, by the words' lines in the word list.
    std::unordered_map<std::string, std::uint32_t> lineOf;
    for (std::size_t i = 0; i < sorted.size(); ++i)
        lineOf.emplace(sorted[i].first, static_cast<std::uint32_t>(i));
    std::unordered_map<std::uint64_t, double> pairCounts;
    for (const auto& [first, second] : followed) {
        const auto a = lineOf.find(first), b = lineOf.find(second);
        if (a != lineOf.end() && b != lineOf.end())
            pairCounts[static_cast<std::uint64_t>(a->second) << 32 | b->second] += 1;
    }
    std::vector<std::pair<std::uint64_t, double>> pairList;
    for (const auto& entry : pairCounts)
        if (entry.second >= minPair) pairList.push_back(entry);
    std::sort(pairList.begin(), pairList.end(), [](const auto& a, const auto& b) {
        return a.second != b.second ? a.second > b.second : a.first < b.first;
    });
    if (pairList.size() > maxPairs) pairList.resize(maxPairs);
    std::sort(pairList.begin(), pairList.end());
    std::ofstream pairsOut(outDir + "/" + lang + ".pairs.tsv", std::ios::binary);
    pairsOut << notice
             << "# first<TAB>second<TAB>times seen one after the other in the Wikipedia "
                "sentences; words by their line in "
             << lang << ".words.tsv, from 0\n";
    for (const auto& [key, count] : pairList)
        pairsOut << (key >> 32) << '\t' << (key & 0xffffffffu) << '\t'
                 << static_cast<std::uint64_t>(count) << '\n';
    std::cerr << "suggestlearn: " << pairList.size() << " word pairs\n";
    return 0;
}
