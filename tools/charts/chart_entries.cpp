#include "chart_entries.h"

#include <algorithm>
#include <cctype>
#include <map>

#include "translit/transliterate.h"

namespace tavilkora::charts {

namespace {

class CollectMessages : public UserMessages {
  public:
    explicit CollectMessages(std::vector<std::string>* out) : out_(out) {}
    void showMessage(std::string_view text) override {
        if (out_) out_->emplace_back(text);
    }

  private:
    std::vector<std::string>* out_;
};

// Builds a chart, folding spellings that give the same glyphs into one cell.
class ChartBuilder {
  public:
    explicit ChartBuilder(const ScriptTables& tables) : tables_(tables) {}

    // Adds `typed` with the glyph groups made from each spelling in `spellings` (the first of
    // them is normally `typed` itself).
    void add(const std::string& typed, const std::vector<std::string>& spellings) {
        std::vector<std::string> glyphs;
        bool any = false;
        for (const std::string& s : spellings) {
            std::vector<std::string> messages;
            glyphs.push_back(convertTyped(tables_, s, &messages));
            any = any || !glyphs.back().empty();
            for (const std::string& m : messages) chart_.problems.push_back("\"" + s + "\": " + m);
        }
        if (!any) return;
        auto [it, fresh] = index_.emplace(glyphs, chart_.entries.size());
        if (fresh) {
            chart_.entries.push_back({{typed}, glyphs});
            return;
        }
        std::vector<std::string>& typedList = chart_.entries[it->second].typed;
        if (std::find(typedList.begin(), typedList.end(), typed) == typedList.end())
            typedList.push_back(typed);
    }

    Chart take() { return std::move(chart_); }

  private:
    const ScriptTables& tables_;
    Chart chart_;
    std::map<std::vector<std::string>, std::size_t> index_;
};

std::string unicodeOf(std::string_view codes, const CodeTexts& texts) {
    std::string s;
    for (char c : codes) s += texts[static_cast<unsigned char>(c)];
    return s;
}

std::size_t codePoints(std::string_view utf8) {
    return static_cast<std::size_t>(std::count_if(utf8.begin(), utf8.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

// Alphabet order: the Unicode text of the first glyph group, single letters before the
// clusters and ligatures, entries the manifest says nothing of last.
void sortByUnicode(Chart& chart, const CodeTexts* texts) {
    if (!texts) return;
    auto key = [&](const ChartEntry& e) {
        std::string u = unicodeOf(e.glyphs.front(), *texts);
        return std::make_tuple(u.empty(), codePoints(u) > 1, u);
    };
    std::stable_sort(chart.entries.begin(), chart.entries.end(),
                     [&](const ChartEntry& a, const ChartEntry& b) { return key(a) < key(b); });
}

// A character typed on its own reaches the table as itself: not folded, and of the class
// wanted.
bool typedAs(const ScriptTables& tables, char c, int wanted) {
    char seen = c;
    int cls = classifyChar(tables, seen);
    return seen == c && cls == wanted;
}

// A vowel as the vowel chart shows it: a unit typed with letters. Units that begin with "r"
// (a cluster's r moved in front of the vowel) or hold the closer are not typed as vowels, and
// units of marks (anusvara and the like, typed with signs such as "~") go to the special chart.
bool isVowelProper(const ScriptTables& tables, const std::string& key) {
    if (key.empty() || !typedAs(tables, key.front(), kVowelLetter)) return false;
    if (key.find('^') != std::string::npos) return false;
    return std::isalpha(static_cast<unsigned char>(key.front())) != 0;
}

}  // namespace

std::string convertTyped(const ScriptTables& tables, std::string_view typed,
                         std::vector<std::string>* messages) {
    CollectMessages sink(messages);
    std::string converted;
    TranslitEnv env{tables, converted, &sink, typed, static_cast<std::int64_t>(typed.size()) + 1};
    transliterateWord(env, typed);
    return converted;
}

std::string sampleConsonant(const ScriptTables& tables) {
    int k = matchConso(tables, "k");
    if (k > 0 && tables.consonant(k).key == "k") return "k";
    for (int n = 1; n <= tables.conscount; ++n)
        if (!tables.consonant(n).key.empty()) return tables.consonant(n).key;
    return {};
}

Chart consonantChart(const ScriptTables& tables, const CodeTexts* texts) {
    ChartBuilder b(tables);
    for (int n = 1; n <= tables.conscount; ++n) {
        const std::string& key = tables.consonant(n).key;
        if (key.empty()) continue;
        b.add(key + "a", {key + "a"});
    }
    Chart chart = b.take();
    sortByUnicode(chart, texts);
    return chart;
}

Chart vowelChart(const ScriptTables& tables, const CodeTexts* texts) {
    ChartBuilder b(tables);
    const std::string sample = sampleConsonant(tables);
    for (int n = 1; n <= tables.vowelCcount; ++n) {
        const std::string& key = tables.vowel(n).key;
        if (!isVowelProper(tables, key)) continue;
        b.add(key, {key, sample + key});
    }
    Chart chart = b.take();
    sortByUnicode(chart, texts);
    return chart;
}

Chart specialChart(const ScriptTables& tables) {
    ChartBuilder b(tables);
    for (int n = 1; n <= tables.esccount; ++n) b.add(tables.escape(n).key, {tables.escape(n).key});
    for (int n = 1; n <= tables.spCount; ++n) {
        const std::string& key = tables.special(n).key;
        if (!key.empty()) b.add(key, {key});
    }
    const std::string sample = sampleConsonant(tables);
    int r = matchConso(tables, "r");
    if (!sample.empty() && sample != "r" && r > 0 && tables.consonant(r).key == "r") {
        b.add("r" + sample + "a", {"r" + sample + "a"});
        b.add(sample + "ra", {sample + "ra"});
    }
    // Marks typed after a syllable: shown on the sample consonant, after its "a" when that is
    // how they change the syllable, otherwise straight after the consonant.
    if (!sample.empty()) {
        const std::string plain = convertTyped(tables, sample + "a");
        for (int n = 1; n <= tables.vowelCcount; ++n) {
            const std::string& key = tables.vowel(n).key;
            if (key.empty() || !typedAs(tables, key.front(), kVowelLetter)) continue;
            if (isVowelProper(tables, key) || key.find('^') != std::string::npos) continue;
            std::string typed = sample + "a" + key;
            std::vector<std::string> messages;
            if (convertTyped(tables, typed, &messages) == plain || !messages.empty())
                typed = sample + key;
            b.add(typed, {typed});
        }
    }
    if (tables.periodCode != '\0') b.add(".", {"."});
    for (char c : tables.classString(kMapKeys)) {
        if (typedAs(tables, c, kMapped)) b.add(std::string(1, c), {std::string(1, c)});
    }
    return b.take();
}

}  // namespace tavilkora::charts
