#include "chart_entries.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <tuple>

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

    // Adds a cell showing `typed` above the glyphs of each of `spellings`; returns its index,
    // or -1 when the spellings give no glyphs at all.
    int add(const std::string& typed, const std::vector<std::string>& spellings) {
        std::vector<std::string> glyphs;
        bool any = false;
        for (const std::string& s : spellings) {
            glyphs.push_back(convert(s));
            any = any || !glyphs.back().empty();
        }
        if (!any) return -1;
        auto [it, fresh] = index_.emplace(glyphs, chart_.entries.size());
        if (fresh) {
            chart_.entries.push_back({{typed}, glyphs});
        } else {
            std::vector<std::string>& typedList = chart_.entries[it->second].typed;
            if (std::find(typedList.begin(), typedList.end(), typed) == typedList.end())
                typedList.push_back(typed);
        }
        return static_cast<int>(it->second);
    }

    // A cell whose label is not itself a spelling, with glyph groups made elsewhere.
    void addCell(const std::string& label, std::vector<std::string> glyphs) {
        chart_.entries.push_back({{label}, std::move(glyphs)});
    }

    std::string convert(const std::string& spelling) {
        std::vector<std::string> messages;
        std::string codes = convertTyped(tables_, spelling, &messages);
        for (const std::string& m : messages)
            chart_.problems.push_back("\"" + spelling + "\": " + m);
        return codes;
    }

    Chart& chart() { return chart_; }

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

std::vector<char32_t> codePoints(std::string_view utf8) {
    std::vector<char32_t> out;
    for (std::size_t i = 0; i < utf8.size();) {
        auto b = static_cast<unsigned char>(utf8[i]);
        int extra = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : 0;
        char32_t cp = extra == 0 ? b : (b & (0x3F >> extra));
        for (int k = 1; k <= extra && i + static_cast<std::size_t>(k) < utf8.size(); ++k)
            cp = (cp << 6) |
                 (static_cast<unsigned char>(utf8[i + static_cast<std::size_t>(k)]) & 0x3F);
        out.push_back(cp);
        i += static_cast<std::size_t>(extra) + 1;
    }
    return out;
}

// Every Indic block of Unicode puts its virama at offset 0x4D and its nukta at 0x3C.
bool isIndic(char32_t cp) {
    return cp >= 0x0900 && cp <= 0x0DFF;
}
bool hasVirama(const std::vector<char32_t>& cps) {
    return std::any_of(cps.begin(), cps.end(),
                       [](char32_t c) { return isIndic(c) && (c & 0x7F) == 0x4D; });
}
bool hasNukta(const std::vector<char32_t>& cps) {
    return std::any_of(cps.begin(), cps.end(),
                       [](char32_t c) { return isIndic(c) && (c & 0x7F) == 0x3C; });
}

// A character typed on its own reaches the table as itself: not folded, and of the class
// wanted.
bool typedAs(const ScriptTables& tables, char c, CharClass wanted) {
    char seen = c;
    const CharClass cls = classifyChar(tables, seen);
    return seen == c && cls == wanted;
}

bool allLetters(const std::string& key) {
    return !key.empty() && std::all_of(key.begin(), key.end(), [](char c) {
        return std::isalpha(static_cast<unsigned char>(c)) != 0;
    });
}

// A mark typed as a letter, such as ITRANS's M (anusvara) or H (visarga): a one-letter vowel
// unit that writes, alone and after a consonant alike, what a mark unit ("~") or a character of
// the map (":") writes.
bool isMarkLetter(const ScriptTables& tables, char c) {
    const std::string key(1, c);
    if (!std::isalpha(static_cast<unsigned char>(c))) return false;
    const int m = findVowel(tables, key);
    if (m <= 0 || tables.vowel(m).key != key) return false;
    const VowelEntry& e = tables.vowel(m);
    if (e.independentForm.empty() || e.independentForm != e.signForm) return false;
    for (int n = 1; n <= tables.vowelCount; ++n) {
        const VowelEntry& other = tables.vowel(n);
        if (other.key.size() == 1 && !std::isalpha(static_cast<unsigned char>(other.key[0])) &&
            other.independentForm == e.independentForm && other.signForm == e.signForm)
            return true;
    }
    const std::string& mapCodes = tables.classString(kMapCodes);
    const std::string& mapKeys = tables.classString(kMapKeys);
    for (std::size_t p = 0; p < mapCodes.size() && p < mapKeys.size(); ++p)
        if (!std::isalnum(static_cast<unsigned char>(mapKeys[p])) &&
            e.independentForm == mapCodes.substr(p, 1))
            return true;
    return false;
}

// A vowel as the vowel chart shows it: a unit typed with letters only. Units that begin with
// "r" (a cluster's r moved in front of the vowel), hold the closer or a mark ("~", "M") are not.
bool isVowelProper(const ScriptTables& tables, const std::string& key) {
    return allLetters(key) && typedAs(tables, key.front(), CharClass::VowelLetter) &&
           !isMarkLetter(tables, key.back());
}

// A unit of marks typed after a vowel, such as "~" or "M": it starts with a vowel letter that
// is no letter of the alphabet, or is a mark letter.
bool isMark(const ScriptTables& tables, const std::string& key) {
    if (key.size() == 1 && typedAs(tables, key.front(), CharClass::VowelLetter) &&
        isMarkLetter(tables, key.front()))
        return true;
    return !key.empty() && typedAs(tables, key.front(), CharClass::VowelLetter) &&
           !std::isalpha(static_cast<unsigned char>(key.front())) &&
           key.find('^') == std::string::npos;
}

// "&i3;" is stem "&i", number 3; keys without a number before the ";" have none.
bool numberedEscape(const std::string& key, std::string& stem, int& number) {
    if (key.size() < 3 || key.back() != ';') return false;
    std::size_t end = key.size() - 1;
    std::size_t start = end;
    while (start > 1 && std::isdigit(static_cast<unsigned char>(key[start - 1]))) --start;
    if (start == end) return false;
    stem = key.substr(0, start);
    number = std::stoi(key.substr(start, end - start));
    return true;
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
    int k = findConsonant(tables, "k");
    if (k > 0 && tables.consonant(k).key == "k") return "k";
    for (int n = 1; n <= tables.consonantCount; ++n)
        if (!tables.consonant(n).key.empty()) return tables.consonant(n).key;
    return {};
}

Chart consonantChart(const ScriptTables& tables, const CodeTexts* texts) {
    ChartBuilder b(tables);
    std::vector<bool> root;  // by cell: some spelling is a unit that no shorter unit starts
    auto note = [&](int cell, bool isRoot) {
        if (cell < 0) return;
        if (root.size() <= static_cast<std::size_t>(cell)) root.resize(cell + 1, false);
        root[cell] = root[cell] || isRoot;
    };
    for (int n = 1; n <= tables.consonantCount; ++n) {
        const std::string& key = tables.consonant(n).key;
        if (key.empty()) continue;
        bool isRoot = true;
        for (int m = 1; m <= tables.consonantCount && isRoot; ++m) {
            const std::string& other = tables.consonant(m).key;
            if (!other.empty() && other.size() < key.size() && key.starts_with(other))
                isRoot = false;
        }
        note(b.add(key + "a", {key + "a"}), isRoot);
    }
    for (int n = 1; n <= tables.escapeCount; ++n) {
        const EscapeEntry& e = tables.escape(n);
        if (e.kind == EscapeKind::ConsonantText) note(b.add(e.key + "a", {e.key + "a"}), true);
    }
    Chart chart = std::move(b.chart());
    if (!texts) return chart;

    struct Keyed {
        std::tuple<bool, bool, std::vector<char32_t>> key;
        ChartEntry entry;
    };
    std::vector<Keyed> kept;
    for (std::size_t i = 0; i < chart.entries.size(); ++i) {
        std::vector<char32_t> cps = codePoints(unicodeOf(chart.entries[i].glyphs.front(), *texts));
        const bool cluster = hasVirama(cps);
        if (cluster && !(i < root.size() && root[i])) continue;
        kept.push_back({{cluster, hasNukta(cps), cps}, std::move(chart.entries[i])});
    }
    std::stable_sort(kept.begin(), kept.end(),
                     [](const Keyed& a, const Keyed& c) { return a.key < c.key; });
    chart.entries.clear();
    for (Keyed& k : kept) chart.entries.push_back(std::move(k.entry));
    return chart;
}

Chart vowelChart(const ScriptTables& tables, const std::vector<std::string>& order) {
    ChartBuilder b(tables);
    const std::string sample = sampleConsonant(tables);
    for (int n = 1; n <= tables.vowelCount; ++n) {
        const std::string& key = tables.vowel(n).key;
        if (isVowelProper(tables, key)) b.add(key, {key, sample + key});
    }
    for (int n = 1; n <= tables.escapeCount; ++n) {
        const EscapeEntry& e = tables.escape(n);
        if (e.kind == EscapeKind::VowelText) b.add(e.key, {e.key, sample + e.key});
    }
    Chart chart = std::move(b.chart());
    auto rank = [&](const ChartEntry& e) {
        std::size_t best = order.size();
        for (const std::string& t : e.typed) {
            auto it = std::find(order.begin(), order.end(), t);
            best = std::min(best, static_cast<std::size_t>(it - order.begin()));
        }
        return best;
    };
    std::stable_sort(chart.entries.begin(), chart.entries.end(),
                     [&](const ChartEntry& a, const ChartEntry& c) { return rank(a) < rank(c); });
    return chart;
}

Chart specialChart(const ScriptTables& tables, const CodeTexts* texts,
                   const std::vector<std::string>& contexts) {
    ChartBuilder b(tables);
    b.chart().uniform = false;
    const std::string sample = sampleConsonant(tables);

    // An r before a consonant (reph) and after it (rakar), when the table has the letter r.
    int r = findConsonant(tables, "r");
    if (!sample.empty() && sample != "r" && r > 0 && tables.consonant(r).key == "r") {
        b.add("r" + sample + "a", {"r" + sample + "a"});
        b.add(sample + "ra", {sample + "ra"});
    }

    // Marks, on the sample consonant: after its "a" when that is how they change the syllable,
    // otherwise straight after the consonant.
    if (!sample.empty()) {
        const std::string plain = convertTyped(tables, sample + "a");
        for (int n = 1; n <= tables.vowelCount; ++n) {
            const std::string& key = tables.vowel(n).key;
            if (!isMark(tables, key)) continue;
            std::string typed = sample + "a" + key;
            std::vector<std::string> messages;
            if (convertTyped(tables, typed, &messages) == plain || !messages.empty())
                typed = sample + key;
            b.add(typed, {typed});
        }
    }

    // Escapes that write glyphs, each in the context given for it; a numbered run of them
    // shares one cell.
    auto spelled = [&](const std::string& key, const std::string& asIn) {
        for (const std::string& c : contexts) {
            std::size_t at = c.find(asIn);
            if (at != std::string::npos) return c.substr(0, at) + key + c.substr(at + asIn.size());
        }
        return key;
    };
    for (int n = 1; n <= tables.escapeCount;) {
        const EscapeEntry& e = tables.escape(n);
        if (e.kind != EscapeKind::GlyphCodes && e.kind != EscapeKind::GlyphCodesAfter) {
            ++n;
            continue;
        }
        std::string stem;
        int number = 0;
        int last = n;
        if (numberedEscape(e.key, stem, number)) {
            std::string nextStem;
            int next = 0;
            while (last < tables.escapeCount &&
                   numberedEscape(tables.escape(last + 1).key, nextStem, next) &&
                   nextStem == stem && next == number + (last + 1 - n) &&
                   tables.escape(last + 1).kind == e.kind)
                ++last;
        }
        // The context given for any member of a run serves them all.
        std::string asIn = e.key;
        for (int m = n; m <= last; ++m) {
            if (spelled(tables.escape(m).key, tables.escape(m).key) != tables.escape(m).key) {
                asIn = tables.escape(m).key;
                break;
            }
        }
        if (last == n) {
            const std::string typed = spelled(e.key, asIn);
            b.add(typed, {typed});
        } else {
            std::vector<std::string> glyphs;
            for (int m = n; m <= last; ++m)
                glyphs.push_back(b.convert(spelled(tables.escape(m).key, asIn)));
            b.addCell(spelled(e.key, asIn) + " ... " + spelled(tables.escape(last).key, asIn),
                      std::move(glyphs));
        }
        n = last + 1;
    }

    if (tables.periodCode != '\0') b.add(".", {"."});

    // The character map: the digits together, punctuation that looks as typed together, the
    // rest one by one.
    std::string digits, asTyped;
    std::vector<char> single;
    for (char c : tables.classString(kMapKeys)) {
        if (!typedAs(tables, c, CharClass::Mapped)) continue;
        if (std::isdigit(static_cast<unsigned char>(c))) {
            digits += c;
            continue;
        }
        std::string code = convertTyped(tables, std::string(1, c));
        if (texts && code.size() == 1 && unicodeOf(code, *texts) == std::string(1, c))
            asTyped += c;
        else
            single.push_back(c);
    }
    for (char c : single) b.add(std::string(1, c), {std::string(1, c)});
    std::sort(digits.begin(), digits.end());
    if (!digits.empty()) b.add(digits, {digits});
    if (!asTyped.empty()) {
        std::string label;
        for (char c : asTyped) label += (label.empty() ? "" : " ") + std::string(1, c);
        std::string glyphs;
        for (char c : asTyped) glyphs += b.convert(std::string(1, c));
        b.addCell(label, {glyphs});
    }
    return std::move(b.chart());
}

}  // namespace tavilkora::charts
