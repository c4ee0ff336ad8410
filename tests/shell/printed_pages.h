#pragma once

// Reading back what "&Print" printed: the words of a PDF with their pages and places
// (pdftotext -bbox), and the places the printer run should have given them.
#include <gtest/gtest.h>

#include <QString>
#include <map>
#include <string>

#include "shell/editor.h"
#include "tests/support/pdf_words.h"

namespace tavilkora::testing {

// Each word's page and top-left corner, in points.
inline std::map<std::string, PdfWord> pdfWords(const QString& pdf) {
    return pdfWords(pdf.toStdString());
}

// A text of `count` source lines "w01<br>" ... for the English fixture script: one word per
// printed line.
inline QString numberedLines(int count) {
    QString text;
    for (int i = 1; i <= count; ++i)
        text += QStringLiteral("w%1<br>\r\n").arg(i, 2, 10, QLatin1Char('0'));
    return text;
}

// Checks that word "wNN" of numberedLines() stands where the printer run puts its line: the
// first at the left margin, indent and one blank, the others at the margin and one blank; lines
// a line height apart from the top margin down, a new sheet once a line end passes the bottom
// margin. `blankPoints` is the printed width of a blank; `yShift` how far below the line's top
// the reader puts the word's top (0 for a PDF written by Qt, a few points through CUPS: it is
// measured on the first word and must stay the same on every line). Returns the sheet of the
// last word.
inline int expectPrintedLines(Editor& app, const std::map<std::string, PdfWord>& words, int count,
                              double blankPoints, double maxShift) {
    const PageLayout& fs = app.formatter().lastLayout();
    const PageParams& page = fs.pageParams;
    int sheet = 1;
    int used = 1;
    float y = page.top * 1440.0f;
    double shift = 0;
    for (int i = 1; i <= count; ++i) {
        const std::string w = QStringLiteral("w%1").arg(i, 2, 10, QLatin1Char('0')).toStdString();
        const auto found = words.find(w);
        if (found == words.end()) {
            ADD_FAILURE() << w << " was not printed";
            return 0;
        }
        const PdfWord& at = found->second;
        const std::size_t blanks = fs.leftSpaces.size() + (i == 1 ? fs.indentSpaces.size() : 0) + 1;
        EXPECT_EQ(at.page, sheet) << w;
        used = sheet;
        EXPECT_NEAR(at.x, static_cast<double>(blanks) * blankPoints, 0.5) << w;
        if (i == 1) {
            shift = at.y - y / 20.0;
            EXPECT_GE(shift, -0.5);
            EXPECT_LE(shift, maxShift);
        }
        EXPECT_NEAR(at.y, y / 20.0 + shift, 0.5) << w;
        y += fs.lineHeight;
        if (y > (page.height - page.bottom) * 1440.0f) {
            ++sheet;
            y = page.top * 1440.0f;
        }
    }
    return used;
}

}  // namespace tavilkora::testing
