#pragma once

// Reading back a printed PDF: each word with its page and top-left corner, in points, as
// `pdftotext -bbox` (poppler-utils) sees them.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace tavilkora::testing {

struct PdfWord {
    int page = 0;  // from 1
    double x = 0;  // points from the left edge
    double y = 0;  // points from the top edge
};

inline bool havePdftotext() {
    return std::system("command -v pdftotext >/dev/null 2>&1") == 0;
}

// What `pdftotext -bbox` prints for `pdf`; empty when it cannot run.
inline std::string pdftotextBoxes(const std::string& pdf) {
    const std::string command = "pdftotext -bbox '" + pdf + "' - 2>/dev/null";
    std::string out;
    std::FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return out;
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        out.append(buffer, n);
    pclose(pipe);
    return out;
}

// The words of `pdf`; a word that occurs twice keeps its last place. `pageBox`, when given,
// receives the last page's size as "W x H" in points.
inline std::map<std::string, PdfWord> pdfWords(const std::string& pdf,
                                               std::string* pageBox = nullptr) {
    std::map<std::string, PdfWord> words;
    const std::string out = pdftotextBoxes(pdf);
    const std::regex pageRe(R"re(<page width="([\d.]+)" height="([\d.]+)">)re");
    const std::regex wordRe(R"re(<word xMin="([\d.]+)" yMin="([\d.]+)"[^>]*>([^<]*)</word>)re");
    int page = 0;
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);) {
        std::smatch m;
        if (std::regex_search(line, m, pageRe)) {
            ++page;
            if (pageBox) *pageBox = m[1].str() + " x " + m[2].str();
        } else if (std::regex_search(line, m, wordRe)) {
            words[m[3].str()] = {page, std::stod(m[1].str()), std::stod(m[2].str())};
        }
    }
    return words;
}

// Each word of `pdf` in reading order with its whole box, in points from the page's top-left.
struct PdfWordBox {
    std::string text;
    int page = 0;  // from 1
    double xMin = 0, yMin = 0, xMax = 0, yMax = 0;
    double pageWidth = 0, pageHeight = 0;
};

inline std::vector<PdfWordBox> pdfWordBoxes(const std::string& pdf) {
    std::vector<PdfWordBox> words;
    const std::string out = pdftotextBoxes(pdf);
    // Read by hand: a pattern per line is too slow for pages of thousands of words.
    const auto number = [](const std::string& line, const char* name) {
        const std::size_t at = line.find(std::string(name) + "=\"");
        return at == std::string::npos ? -1.0
                                       : std::atof(line.c_str() + at + std::strlen(name) + 2);
    };
    int page = 0;
    double width = 0, height = 0;
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);) {
        if (line.find("<page ") != std::string::npos) {
            ++page;
            width = number(line, "width");
            height = number(line, "height");
        } else if (const std::size_t open = line.find("<word "); open != std::string::npos) {
            const std::size_t from = line.find('>', open) + 1;
            const std::size_t to = line.find("</word>", from);
            if (from == 0 || to == std::string::npos) continue;
            words.push_back({line.substr(from, to - from), page, number(line, "xMin"),
                             number(line, "yMin"), number(line, "xMax"), number(line, "yMax"),
                             width, height});
        }
    }
    return words;
}

}  // namespace tavilkora::testing
