#include "suggest/spelling_model.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace tavilkora::suggest {
namespace {

constexpr int kLetterCodes = 27 * 27 * 27;  // spellings of up to three letters, and none

int codeOf(std::string_view letters) {
    int code = 0;
    for (char c : letters) code = code * 27 + (c - 'a' + 1);
    return code;
}

std::string lettersOf(int code) {
    std::string out;
    while (code > 0) {
        out.insert(out.begin(), static_cast<char>('a' + code % 27 - 1));
        code /= 27;
    }
    return out;
}

bool validCode(int code) {
    // No letter code 0 ("no letter") inside a spelling.
    while (code > 0) {
        if (code % 27 == 0) return false;
        code /= 27;
    }
    return true;
}

}  // namespace

std::string typedLetters(std::string_view word) {
    std::string out;
    out.reserve(word.size());
    for (char c : word) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c < 'a' || c > 'z') return {};
        out += c;
    }
    return out;
}

SpellingModel SpellingModel::learn(const std::vector<TypedPair>& pairs, int iterations) {
    std::vector<double> prob(static_cast<std::size_t>(kUnitCount) * kLetterCodes, 0.0);
    auto at = [&](std::vector<double>& table, unsigned char unit, int code) -> double& {
        return table[static_cast<std::size_t>(unit) * kLetterCodes + code];
    };
    // Start from every spelling alike, not typing a unit less likely than typing it.
    for (int u = 0; u < kUnitCount; ++u)
        for (int code = 0; code < kLetterCodes; ++code)
            if (validCode(code))
                at(prob, static_cast<unsigned char>(u), code) = code == 0 ? 0.1 : 1.0;

    std::vector<double> counts(prob.size());
    std::vector<double> forward, backward;
    for (int iteration = 0; iteration < iterations; ++iteration) {
        std::fill(counts.begin(), counts.end(), 0.0);
        for (const TypedPair& pair : pairs) {
            const std::size_t n = pair.units.size(), m = pair.typed.size();
            const std::size_t width = m + 1;
            forward.assign((n + 1) * width, 0.0);
            backward.assign((n + 1) * width, 0.0);
            forward[0] = 1;
            for (std::size_t i = 0; i < n; ++i) {
                const auto unit = static_cast<unsigned char>(pair.units[i]);
                for (std::size_t j = 0; j <= m; ++j) {
                    const double f = forward[i * width + j];
                    if (f == 0) continue;
                    for (std::size_t k = 0; k <= kMaxTypedLength && j + k <= m; ++k)
                        forward[(i + 1) * width + j + k] +=
                            f * at(prob, unit, codeOf(std::string_view(pair.typed).substr(j, k)));
                }
            }
            const double total = forward[n * width + m];
            if (total <= 0 || !std::isfinite(total)) continue;
            backward[n * width + m] = 1;
            for (std::size_t i = n; i-- > 0;) {
                const auto unit = static_cast<unsigned char>(pair.units[i]);
                for (std::size_t j = 0; j <= m; ++j) {
                    double b = 0;
                    for (std::size_t k = 0; k <= kMaxTypedLength && j + k <= m; ++k)
                        b += at(prob, unit, codeOf(std::string_view(pair.typed).substr(j, k))) *
                             backward[(i + 1) * width + j + k];
                    backward[i * width + j] = b;
                }
            }
            for (std::size_t i = 0; i < n; ++i) {
                const auto unit = static_cast<unsigned char>(pair.units[i]);
                for (std::size_t j = 0; j <= m; ++j) {
                    const double f = forward[i * width + j];
                    if (f == 0) continue;
                    for (std::size_t k = 0; k <= kMaxTypedLength && j + k <= m; ++k) {
                        const int code = codeOf(std::string_view(pair.typed).substr(j, k));
                        const double share =
                            f * at(prob, unit, code) * backward[(i + 1) * width + j + k] / total;
                        at(counts, unit, code) += share * pair.weight;
                    }
                }
            }
        }
        for (int u = 0; u < kUnitCount; ++u) {
            double sum = 0;
            for (int code = 0; code < kLetterCodes; ++code)
                sum += at(counts, static_cast<unsigned char>(u), code);
            for (int code = 0; code < kLetterCodes; ++code)
                at(prob, static_cast<unsigned char>(u), code) =
                    sum > 0 ? at(counts, static_cast<unsigned char>(u), code) / sum : 0.0;
        }
    }
    SpellingModel model;
    for (int u = 0; u < kUnitCount; ++u)
        for (int code = 0; code < kLetterCodes; ++code) {
            const double p = at(prob, static_cast<unsigned char>(u), code);
            if (p > 1e-5 && validCode(code)) model.spellings_[u][lettersOf(code)] = p;
        }
    model.index();
    return model;
}

std::string SpellingModel::toText(char32_t block, double floor) const {
    std::string out;
    for (int u = 0; u < kUnitCount; ++u) {
        std::vector<std::pair<double, std::string>> sorted;
        for (const auto& [letters, p] : spellings_[u])
            if (p >= floor) sorted.emplace_back(p, letters);
        std::sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) {
            return a.first != b.first ? a.first > b.first : a.second < b.second;
        });
        for (const auto& [p, letters] : sorted) {
            char number[32];
            std::snprintf(number, sizeof number, "%.4g", p);
            out += unitName(static_cast<unsigned char>(u), block) + '\t' +
                   (letters.empty() ? std::string("-") : letters) + '\t' + number + '\n';
        }
    }
    return out;
}

std::optional<SpellingModel> SpellingModel::parse(std::string_view text, char32_t block,
                                                  std::string& error) {
    SpellingModel model;
    std::size_t lineNumber = 0;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        ++lineNumber;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty() || line.front() == '#') continue;
        const std::size_t tab1 = line.find('\t');
        const std::size_t tab2 = tab1 == std::string_view::npos ? tab1 : line.find('\t', tab1 + 1);
        const auto fail = [&](const char* what) {
            error = "line " + std::to_string(lineNumber) + ": " + what;
            return std::nullopt;
        };
        if (tab2 == std::string_view::npos) return fail("expected unit, letters and probability");
        const auto unit = unitFromName(line.substr(0, tab1), block);
        if (!unit) return fail("not a letter of the script");
        std::string letters(line.substr(tab1 + 1, tab2 - tab1 - 1));
        if (letters == "-") letters.clear();
        if (letters.size() > kMaxTypedLength ||
            (!letters.empty() && typedLetters(letters) != letters))
            return fail("letters must be one to three of a-z, or -");
        const std::string number(line.substr(tab2 + 1));
        char* stop = nullptr;
        const double p = std::strtod(number.c_str(), &stop);
        if (number.empty() || *stop != '\0' || !(p > 0) || p > 1)
            return fail("probability must be above 0 and at most 1");
        model.spellings_[*unit][letters] = p;
    }
    model.index();
    return model;
}

void SpellingModel::index() {
    readings_.assign(kLetterCodes, {});
    silent_.clear();
    for (int u = 0; u < kUnitCount; ++u)
        for (const auto& [letters, p] : spellings_[u]) {
            const Reading reading{static_cast<unsigned char>(u), static_cast<float>(std::log(p))};
            if (letters.empty())
                silent_.push_back(reading);
            else
                readings_[codeOf(letters)].push_back(reading);
        }
    const auto byProbability = [](const Reading& a, const Reading& b) {
        return a.logProbability > b.logProbability;
    };
    for (auto& list : readings_) std::sort(list.begin(), list.end(), byProbability);
    std::sort(silent_.begin(), silent_.end(), byProbability);
}

const std::vector<SpellingModel::Reading>& SpellingModel::readingsOf(
    std::string_view letters) const {
    static const std::vector<Reading> none;
    if (letters.empty() || letters.size() > kMaxTypedLength) return none;
    for (char c : letters)
        if (c < 'a' || c > 'z') return none;
    return readings_[codeOf(letters)];
}

double SpellingModel::probability(unsigned char unit, std::string_view letters) const {
    const auto it = spellings_[unit].find(std::string(letters));
    return it == spellings_[unit].end() ? 0.0 : it->second;
}

}  // namespace tavilkora::suggest
