#include "chart_render.h"

#include <QFontMetricsF>
#include <QImageWriter>
#include <QPainter>
#include <QStringList>
#include <algorithm>
#include <cmath>

namespace tavilkora::charts {

namespace {

constexpr int kMargin = 6;
constexpr int kPad = 4;
constexpr int kSmallestGlyphs = 14;

QString codesText(const std::string& codes) {
    QString s;
    for (char c : codes) s.append(QChar(static_cast<unsigned char>(c)));
    return s;
}

// How far ink reaches left of the pen position (negative) and right of it: a glyph may reach
// beyond its advance. Qt reports absurd boxes for characters it does not draw (the soft
// hyphen), so a box far wider than the text is not believed.
QRectF inkBox(const QFontMetricsF& fm, const QString& s) {
    const double advance = fm.horizontalAdvance(s);
    QRectF box = fm.boundingRect(s);
    if (!box.isValid() || box.width() > advance + 4 * fm.height()) box = QRectF(0, 0, advance, 1);
    return box;
}

double inkLeft(const QFontMetricsF& fm, const QString& s) {
    return std::min(0.0, inkBox(fm, s).left());
}

double glyphWidth(const QFontMetricsF& fm, const QString& s) {
    if (s.isEmpty()) return 0;
    return std::max(fm.horizontalAdvance(s), inkBox(fm, s).right()) - inkLeft(fm, s);
}

struct Cell {
    std::vector<QString> glyphs;
    QStringList labels;  // lines of what to type
};

// The spellings of one cell, as few lines as fit `width`.
QStringList labelLines(const std::vector<std::string>& typed, const QFontMetricsF& fm,
                       double width) {
    QStringList lines;
    QString line;
    for (const std::string& t : typed) {
        QString word = QString::fromLatin1(t.data(), static_cast<qsizetype>(t.size()));
        QString longer = line.isEmpty() ? word : line + "  " + word;
        if (!line.isEmpty() && fm.horizontalAdvance(longer) > width) {
            lines << line;
            line = word;
        } else {
            line = longer;
        }
    }
    if (!line.isEmpty()) lines << line;
    return lines;
}

struct Grid {
    int cellWidth = 0;
    int cellHeight = 0;
    int columns = 1;
    int rows = 0;
    int titleHeight = 0;
    int width = 0;
    int height = 0;
    std::vector<Cell> cells;
};

Grid layOut(const Chart& chart, const RenderOptions& o) {
    Grid g;
    const QFontMetricsF fg(o.glyphFont);
    const QFontMetricsF fl(o.labelFont);
    const QFontMetricsF ft(o.titleFont);
    const double groupGap = fg.horizontalAdvance(QChar(' ')) + 4;

    double glyphRow = 0;
    std::vector<double> rowWidths;
    for (const ChartEntry& e : chart.entries) {
        Cell c;
        double w = 0;
        for (const std::string& codes : e.glyphs) {
            c.glyphs.push_back(codesText(codes));
            w += glyphWidth(fg, c.glyphs.back());
        }
        w += groupGap * static_cast<double>(e.glyphs.size() - 1);
        glyphRow = std::max(glyphRow, w);
        g.cells.push_back(std::move(c));
    }
    // Labels may be as wide as the widest glyphs or a few letters, whichever is more.
    const double labelWidth = std::max(glyphRow, fl.horizontalAdvance("MMMMMM"));
    double contentWidth = glyphRow;
    int labelRows = 1;
    for (std::size_t i = 0; i < g.cells.size(); ++i) {
        g.cells[i].labels = labelLines(chart.entries[i].typed, fl, labelWidth);
        for (const QString& l : g.cells[i].labels)
            contentWidth = std::max(contentWidth, fl.horizontalAdvance(l));
        labelRows = std::max(labelRows, static_cast<int>(g.cells[i].labels.size()));
    }
    g.cellWidth = static_cast<int>(std::ceil(contentWidth)) + 2 * kPad;
    g.cellHeight = static_cast<int>(std::ceil(fg.height() + labelRows * fl.height())) + 2 * kPad;
    g.titleHeight = static_cast<int>(std::ceil(ft.height()));

    const int n = std::max<int>(1, static_cast<int>(g.cells.size()));
    const int usable = o.maxWidth - 2 * kMargin;
    int columns = std::clamp(usable / std::max(1, g.cellWidth), 1, n);
    g.rows = (n + columns - 1) / columns;
    g.columns = (n + g.rows - 1) / g.rows;  // as even as the rows allow
    g.width = std::max(2 * kMargin + g.columns * g.cellWidth,
                       2 * kMargin + static_cast<int>(std::ceil(ft.horizontalAdvance(o.title))));
    g.width = std::min(g.width, o.maxWidth);
    g.height = kMargin + g.titleHeight + kMargin + g.rows * g.cellHeight + kMargin;
    return g;
}

}  // namespace

QImage renderChart(const Chart& chart, RenderOptions o) {
    Grid g = layOut(chart, o);
    while (g.height > o.maxHeight && o.glyphFont.pixelSize() > kSmallestGlyphs) {
        o.glyphFont.setPixelSize(o.glyphFont.pixelSize() - 2);
        g = layOut(chart, o);
    }

    QImage image(g.width, g.height, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::TextAntialiasing);

    const QFontMetricsF fg(o.glyphFont);
    const QFontMetricsF fl(o.labelFont);
    const QFontMetricsF ft(o.titleFont);
    const double groupGap = fg.horizontalAdvance(QChar(' ')) + 4;

    p.setPen(Qt::black);
    p.setFont(o.titleFont);
    p.drawText(QPointF(kMargin, kMargin + ft.ascent()), o.title);
    if (!o.source.isEmpty()) {
        QFont small = o.labelFont;
        small.setPixelSize(std::max(8, o.labelFont.pixelSize() - 3));
        const QFontMetricsF fs(small);
        const double x = g.width - kMargin - fs.horizontalAdvance(o.source);
        if (x > kMargin + ft.horizontalAdvance(o.title) + 8) {
            p.setFont(small);
            p.setPen(QColor(128, 128, 128));
            p.drawText(QPointF(x, kMargin + ft.ascent()), o.source);
        }
    }

    const int top = kMargin + g.titleHeight + kMargin;
    for (std::size_t i = 0; i < g.cells.size(); ++i) {
        const Cell& c = g.cells[i];
        const int col = static_cast<int>(i) % g.columns;
        const int row = static_cast<int>(i) / g.columns;
        const QRect cell(kMargin + col * g.cellWidth, top + row * g.cellHeight, g.cellWidth,
                         g.cellHeight);
        p.setPen(QColor(200, 200, 200));
        p.drawRect(cell.adjusted(0, 0, -1, -1));

        double rowWidth = groupGap * static_cast<double>(c.glyphs.size() - 1);
        for (const QString& s : c.glyphs) rowWidth += glyphWidth(fg, s);
        double x = cell.left() + (cell.width() - rowWidth) / 2;
        const double baseline = cell.top() + kPad + fg.ascent();
        p.setPen(Qt::black);
        p.setFont(o.glyphFont);
        for (const QString& s : c.glyphs) {
            p.drawText(QPointF(x - inkLeft(fg, s), baseline), s);
            x += glyphWidth(fg, s) + groupGap;
        }

        p.setFont(o.labelFont);
        p.setPen(QColor(0, 0, 160));
        double y = cell.top() + kPad + fg.height() + fl.ascent();
        for (const QString& l : c.labels) {
            p.drawText(QPointF(cell.left() + (cell.width() - fl.horizontalAdvance(l)) / 2, y), l);
            y += fl.height();
        }
    }
    p.end();
    return image;
}

bool writeBitmap(const QImage& image, const QString& path) {
    QImageWriter writer(path, "bmp");
    return writer.write(image.convertToFormat(QImage::Format_RGB888));
}

}  // namespace tavilkora::charts
