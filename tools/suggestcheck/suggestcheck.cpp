// Measures the suggestions on the Dakshina dev split of one language:
//   suggestcheck --data data/suggest --dakshina DIR --lang gu --table T.fi --manifest M.tsv
//                [--sample N] [--min-first P] [--min-top5 P] [--min-sentence P]
//                [--lexicon FILE] [--sentences PREFIX] [--pair-weight W] [--mistakes N]
// (--sentences PREFIX reads PREFIX.roman.txt and PREFIX.native.txt for the dev sentences.)
// prints the share of the lexicon's romanisations whose first suggestion is the word, whose word
// is among the first five, and the share of sentence words that the whole-text choice gets
// right. Below a --min floor it exits with 1; without the Dakshina files or the dictionary, 77.
// --mistakes N lists the N commonest ways a first suggestion differs from the word meant: the
// letters of the word that differ and what stands in their place, with how often.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "decode/glyph_decoder.h"
#include "script/script_tables.h"
#include "suggest/suggester.h"

namespace {

using namespace tavilkora::suggest;

// ok tells only whether the file could be opened: an empty file gives ok true and no lines, so a
// caller must not read an empty result as a missing file.
std::vector<std::string> readLines(const std::string& path, bool& ok) {
    std::vector<std::string> lines;
    std::ifstream in(path, std::ios::binary);
    ok = static_cast<bool>(in);
    std::string line;
    while (std::getline(in, line)) {
        // Binary mode keeps the \r of a CRLF file. Left in place it would become part of a line's
        // last field, such as the romanisation in a lexicon line of two fields.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

// Any run of whitespace separates tokens, so no token is empty and the position of a token is the
// position of its word. The sentence check pairs the two scripts by that position.
std::vector<std::string> tokens(const std::string& line) {
    std::vector<std::string> out;
    std::istringstream in(line);
    std::string token;
    while (in >> token) out.push_back(token);
    return out;
}

// A token without the punctuation around it.
std::string core(std::string token) {
    // These marks are all single ASCII bytes. A byte of a multi-byte UTF-8 character never equals
    // one of them, so stripping byte by byte cannot cut a native letter in two.
    const std::string punctuation = ".,;:!?\"'()[]{}|-";
    while (!token.empty() && punctuation.find(token.back()) != std::string::npos) token.pop_back();
    while (!token.empty() && punctuation.find(token.front()) != std::string::npos)
        token.erase(0, 1);
    // A danda takes several bytes in UTF-8, so it is searched for as a string and not through the
    // set above. The token is cut at the danda, which drops it and whatever follows.
    for (const char* danda : {"\u0964", "\u0965"}) {
        const std::size_t at = token.find(danda);
        if (at != std::string::npos) token.erase(at);
    }
    return token;
}

// Where a word and the suggestion in its place differ: what stands between their common start
// and end in each, as "word part -> suggestion part".
std::string difference(const std::string& meant, const std::string& got, char32_t block) {
    // The words are compared by units and not by bytes, so a difference never begins or ends
    // inside a UTF-8 character.
    const auto a = toUnits(meant, block, FinalVowel::Plain);
    const auto b = toUnits(got, block, FinalVowel::Plain);
    // Without units for both words there is nothing to align, so the entry names the two whole
    // words.
    if (!a || !b) return meant + " -> " + got;
    std::size_t start = 0;
    while (start < a->size() && start < b->size() && (*a)[start] == (*b)[start]) ++start;
    std::size_t end = 0;
    // The common end may only use what the common start left over. For meant "x x" and got "x",
    // start is 1 and nothing of got remains, so end stays 0 and the result is "x -> -". Without
    // the limit the shared x would count twice and the range in got would run backwards.
    while (end < a->size() - start && end < b->size() - start &&
           (*a)[a->size() - 1 - end] == (*b)[b->size() - 1 - end])
        ++end;
    const auto names = [&](const UnitString& units, std::size_t from, std::size_t to) {
        std::string out;
        for (std::size_t i = from; i < to; ++i)
            out += (out.empty() ? "" : " ") + unitName(static_cast<unsigned char>(units[i]), block);
        // "-" stands for an empty part: on the left the suggestion has something extra, on the
        // right it lacks something.
        return out.empty() ? std::string("-") : out;
    };
    return names(*a, start, a->size() - end) + " -> " + names(*b, start, b->size() - end);
}

// A whole of 0 gives 0.0 instead of a division by zero, so a run that measured nothing falls below
// any positive floor. 1 of 4 gives 25.0.
double percent(std::size_t part, std::size_t whole) {
    return whole == 0 ? 0.0 : 100.0 * static_cast<double>(part) / static_cast<double>(whole);
}

}  // namespace

int main(int argc, char** argv) {
    std::string data, dakshina, lang, table, manifest, lexiconPath, sentencesPath;
    std::size_t sample = 0;
    // A share is never negative, so a floor left at 0 cannot be missed.
    double minFirst = 0, minTop5 = 0, minSentence = 0;
    bool show = false;
    std::size_t mistakesShown = 0;
    SuggestOptions options;
    WordWeights weights;
    double contextSmoothing = 0;  // the model's own unless given
    // Options come as name and value, hence the step of two. Switches need a value as well: --show
    // and --dictionary-known are on for "1" and off for anything else.
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string arg = argv[i], value = argv[i + 1];
        if (arg == "--data")
            data = value;
        else if (arg == "--dakshina")
            dakshina = value;
        else if (arg == "--lang")
            lang = value;
        else if (arg == "--table")
            table = value;
        else if (arg == "--manifest")
            manifest = value;
        else if (arg == "--lexicon")
            lexiconPath = value;
        else if (arg == "--sentences")
            sentencesPath = value;
        else if (arg == "--pair-weight")
            options.pairWeight = std::stod(value);
        else if (arg == "--text-readings")
            options.textReadings = std::stoul(value);
        else if (arg == "--pair-margin")
            options.textPairMargin = std::stod(value);
        else if (arg == "--yield-ratio")
            options.exactYieldRatio = std::stod(value);
        else if (arg == "--yield-margin")
            options.exactYieldMargin = std::stod(value);
        else if (arg == "--sample")
            sample = std::stoul(value);
        else if (arg == "--min-first")
            minFirst = std::stod(value);
        else if (arg == "--min-top5")
            minTop5 = std::stod(value);
        else if (arg == "--min-sentence")
            minSentence = std::stod(value);
        else if (arg == "--mistakes")
            mistakesShown = std::stoul(value);
        else if (arg == "--show")
            show = value == "1";
        else if (arg == "--margin")
            options.scoreMargin = std::stod(value);
        else if (arg == "--text-margin")
            options.textScoreMargin = std::stod(value);
        else if (arg == "--text-beam")
            options.textBeamWidth = std::stoul(value);
        else if (arg == "--rarest")
            options.rarestSpelling = std::stod(value);
        else if (arg == "--text-rarest")
            options.textRarestSpelling = std::stod(value);
        else if (arg == "--beam")
            options.beamWidth = std::stoul(value);
        else if (arg == "--share")
            options.dictionaryShare = std::stod(value);
        else if (arg == "--spelling-weight")
            options.spellingWeight = std::stod(value);
        else if (arg == "--join")
            options.joinedWords = std::stod(value);
        else if (arg == "--context-slack")
            options.contextSlack = std::stod(value);
        else if (arg == "--context-smoothing")
            contextSmoothing = std::stod(value);
        else if (arg == "--dictionary-known")
            weights.dictionaryKnown = value == "1";
        else if (arg == "--known-uses")
            weights.knownUses = std::stod(value);
        else if (arg == "--power")
            weights.power = std::stod(value);
        else if (arg == "--unit-smoothing")
            weights.unitSmoothing = value == "discount" ? WordModel::UnitSmoothing::Discount
                                                        : WordModel::UnitSmoothing::WittenBell;
        else if (arg == "--dictionary-count")
            weights.dictionaryCount = std::stod(value);
        else {
            std::cerr << "suggestcheck: unknown option " << arg << '\n';
            return 2;
        }
    }
    if (data.empty() || dakshina.empty() || lang.empty() || table.empty() || manifest.empty()) {
        std::cerr << "usage: suggestcheck --data DIR --dakshina DIR --lang L --table T.fi "
                     "--manifest M.tsv [--sample N] [--min-first P] [--min-top5 P] "
                     "[--min-sentence P]\n";
        return 2;
    }
    const std::string base = dakshina + "/" + lang + "/" + lang;
    bool ok = false;
    // Another lexicon (a part of train held out by suggestlearn) in place of the dev split's.
    if (lexiconPath.empty()) lexiconPath = base + ".translit.sampled.dev.tsv";
    // The Dakshina files and the dictionary are looked for before the table and the manifest are
    // loaded, so a machine without them reports a skip and not a failure of the later steps.
    const auto lexicon = readLines(lexiconPath, ok);
    if (!ok) {
        std::cout << "suggestcheck: " << lexiconPath << " is missing; skipped\n";
        // 77 is the exit status that Automake's test harness counts as a skipped test, distinct
        // from 1 for a missed floor and 2 for a bad call or unreadable input.
        return 77;
    }
    // Other sentences (held out of train by suggestlearn) in place of the dev split's.
    if (sentencesPath.empty()) sentencesPath = base + ".romanized.dev";
    const auto romanLines = readLines(sentencesPath + ".roman.txt", ok);
    // readLines overwrites its flag on each call, so the second file needs a flag of its own. With
    // a shared one, a missing roman file would be hidden by a native file that opens.
    bool nativeOk = false;
    const auto nativeLines = readLines(sentencesPath + ".native.txt", nativeOk);
    ok = ok && nativeOk;
    if (!ok) {
        std::cout << "suggestcheck: the dev sentences of " << lang << " are missing; skipped\n";
        return 77;
    }
    const auto dictionary = installedDictionaryWords(lang);
    if (dictionary.empty()) {
        std::cout << "suggestcheck: no dictionary of " << lang << " is installed; skipped\n";
        return 77;
    }

    tavilkora::ScriptTables tables;
    const auto load = tavilkora::loadScriptTable(tables, table, nullptr);
    if (!load.ok) {
        std::cerr << "suggestcheck: " << load.error << '\n';
        return 2;
    }
    std::string error;
    const auto decoder = tavilkora::GlyphDecoder::fromManifest(manifest, error);
    if (!decoder) {
        std::cerr << "suggestcheck: " << error << '\n';
        return 2;
    }
    // The clock starts after the dictionary, the table and the decoder are ready, so the load time
    // printed at the end covers the suggestion models only.
    const auto started = std::chrono::steady_clock::now();
    auto models = loadSuggestModels(data, lang, dictionary, weights, error);
    if (!models) {
        std::cerr << "suggestcheck: " << error << '\n';
        return 2;
    }
    // Set before the suggester is built from the models, so that every suggestion below is made
    // with it. A value of 0 or less keeps the model's own smoothing.
    if (contextSmoothing > 0) models->spelling.setContextSmoothing(contextSmoothing);
    const double loadMs =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started)
            .count();
    const Suggester suggester(*models, tables, *decoder, nullptr, options);

    // Every k-th entry, so that a sample is fixed and spread over the whole split.
    const std::size_t lexiconStep = sample && lexicon.size() > sample ? lexicon.size() / sample : 1;
    std::size_t asked = 0, first = 0, top5 = 0;
    std::map<std::string, std::size_t> mistakes;  // by difference()
    const auto lexiconStart = std::chrono::steady_clock::now();
    for (std::size_t i = 0; i < lexicon.size(); i += lexiconStep) {
        std::istringstream fields(lexicon[i]);
        std::string native, roman;
        // Only the first two fields are read. A third one, the count, has no weight here, so each
        // romanisation counts once; a line with fewer than two fields is not counted at all.
        if (!std::getline(fields, native, '\t') || !std::getline(fields, roman, '\t')) continue;
        // Going to units and back gives the word the spelling that toUtf8 writes, since the
        // comparison below is of exact bytes. A word without units is kept as it stands.
        const std::string expected = toUnits(native, models->block)
                                         ? toUtf8(*toUnits(native, models->block), models->block)
                                         : native;
        const auto found = suggester.suggest(roman, 5);
        // Counted before the result is looked at, so a romanisation that gets no suggestion lowers
        // both shares.
        ++asked;
        bool hit = false;
        for (std::size_t k = 0; k < found.size(); ++k)
            if (found[k].word == expected) {
                // Only rank 0 adds to first, while any rank found adds to top5. A word found at k
                // = 2 raises top5 alone and leaves hit false, so it is still recorded as a mistake
                // below.
                first += k == 0;
                ++top5;
                hit = k == 0;
                break;
            }
        // An entry without suggestions is a miss, but it has no first suggestion to compare with
        // and so does not enter the mistakes.
        if (!hit && !found.empty())
            ++mistakes[difference(expected, found.front().word, models->block)];
        if (show && !hit) {
            // Columns of a --show row: what was typed, the word expected, whether the suggester
            // knows that word, whether its exact spelling gives it, then the suggestions with
            // their scores, a star after each known one.
            std::string line = roman + "\t" + expected + "\t" +
                               (suggester.isKnown(expected) ? "listed" : "unlisted") + "\t" +
                               (suggester.exactSpelling(roman).word == expected ? "exact" : "") +
                               "\t";
            for (const Suggestion& s : found)
                line += s.word + (s.known ? "* " : " ") + std::to_string(s.score) + " ";
            std::printf("%s\n", line.c_str());
        }
    }
    if (mistakesShown > 0) {
        // The map is ordered by its text, so the entries are turned round into count and text to
        // be sorted by count.
        std::vector<std::pair<std::size_t, std::string>> commonest;
        for (const auto& [what, times] : mistakes) commonest.emplace_back(times, what);
        std::sort(commonest.begin(), commonest.end(),
                  [](const auto& x, const auto& y) { return x.first > y.first; });
        if (commonest.size() > mistakesShown) commonest.resize(mistakesShown);
        for (const auto& [times, what] : commonest)
            std::printf("mistake\t%zu\t%s\n", times, what.c_str());
    }
    const double lexiconMs =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - lexiconStart)
            .count();

    const std::size_t sentenceStep =
        sample && romanLines.size() > sample / 4 ? romanLines.size() / (sample / 4) : 1;
    std::size_t words = 0, right = 0;
    for (std::size_t i = 0; i < romanLines.size() && i < nativeLines.size(); i += sentenceStep) {
        const auto roman = tokens(romanLines[i]);
        const auto native = tokens(nativeLines[i]);
        // Words are matched by position alone. When the two sides differ in length the pairing is
        // unknown, so the sentence is left out of the total and not counted as wrong.
        if (roman.size() != native.size()) continue;
        // The sentence is chosen as one text: words of letters only, a comma where the typed
        // sentence had punctuation after a word; the other words on their own.
        std::string text;
        // inText[k] is the place of word k among the words of the text, or npos when it is asked
        // on its own. "kem 2 cho, bhai" becomes the text "kem, cho, bhai" with inText 0, npos, 1,
        // 2 and a count of 3.
        std::vector<std::size_t> inText(roman.size(), std::string::npos);
        std::size_t inTextCount = 0;
        for (std::size_t k = 0; k < roman.size(); ++k) {
            const std::string typed = core(roman[k]);
            if (typed.empty() || !std::all_of(typed.begin(), typed.end(), [](char c) {
                    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
                })) {
                // The skipped word still breaks the text, so that its neighbours do not look
                // adjacent. The blank added here is why the next word checks for one before adding
                // its own.
                if (!text.empty()) text += ", ";
                continue;
            }
            if (!text.empty() && text.back() != ' ') text += ' ';
            text += typed;
            if (roman[k].find(typed) != 0 || roman[k].size() != typed.size()) text += ',';
            inText[k] = inTextCount++;
        }
        const TextChoice sentence = suggester.chooseText(text);
        // If the suggester split the text into another number of words, the indices no longer
        // point at the right ones. All of them are dropped and each word is asked alone instead.
        if (sentence.words.size() != inTextCount)
            std::fill(inText.begin(), inText.end(), std::string::npos);
        for (std::size_t k = 0; k < roman.size(); ++k) {
            const auto expected = toUnits(core(native[k]), models->block);
            const std::string typed = core(roman[k]);
            // A word whose native side has no units, or whose typed side has no letters, cannot be
            // judged and stays out of the total.
            if (!expected || typedLetters(typed).empty()) continue;
            ++words;
            const std::string chosen =
                inText[k] != std::string::npos ? sentence.words[inText[k]].word : [&] {
                    // Runs only for words without a place in the text. Just the first word of the
                    // answer is compared, and an empty answer counts as a miss.
                    const TextChoice alone = suggester.chooseText(typed);
                    return alone.words.empty() ? std::string() : alone.words.front().word;
                }();
            const bool hit = !chosen.empty() && chosen == toUtf8(*expected, models->block);
            right += hit;
            // A miss with nothing chosen is in the total but prints no row.
            if (show && !hit && !chosen.empty())
                std::printf("sentence\t%s\t%s\t%s\n", typed.c_str(),
                            toUtf8(*expected, models->block).c_str(), chosen.c_str());
        }
    }
    std::printf(
        "%s: first %.1f%%, first five %.1f%% of %zu romanisations; sentence words %.1f%% "
        "of %zu (load %.0f ms, %.2f ms a word)\n",
        lang.c_str(), percent(first, asked), percent(top5, asked), asked, percent(right, words),
        words, loadMs, asked ? lexiconMs / static_cast<double>(asked) : 0.0);
    // The shares are compared unrounded and a share equal to its floor passes. With a floor of 80,
    // a share of 79.96 is printed as 80.0 and still fails.
    const bool below = percent(first, asked) < minFirst || percent(top5, asked) < minTop5 ||
                       percent(right, words) < minSentence;
    if (below) std::printf("%s: below the floor\n", lang.c_str());
    return below ? 1 : 0;
}
