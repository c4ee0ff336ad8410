/*
 * Paints a chart as an image: a title line, then bordered cells with glyph groups above the
 * spellings that give them. layOut measures the text and places the cells; renderChart repeats it
 * with smaller glyphs while the result is too high, then paints into the rectangles it got.
 * Painting measures the glyph rows again, so both must use the same gap and width rules or the
 * text no longer sits centred in its cell.
 */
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

// One character for each code byte, with the byte's value as its code point (0xC0 becomes U+00C0);
// nothing is decoded as UTF-8.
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

// Measures from the leftmost ink to the advance or the rightmost ink, whichever is further. An
// advance of 10 with ink from -2 to 13 gives 15.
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
        // Only a line that already holds something is broken, so a spelling wider than the limit
        // gets a line to itself; layOut then widens the cell for it.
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

// cells and rects run in parallel, in the order of the chart's entries.
struct Grid {
    int titleHeight = 0;
    int width = 0;
    int height = 0;
    std::vector<Cell> cells;
    std::vector<QRect> rects;
};

Grid layOut(const Chart& chart, const RenderOptions& o) {
    Grid g;
    const QFontMetricsF fg(o.glyphFont);
    const QFontMetricsF fl(o.labelFont);
    const QFontMetricsF ft(o.titleFont);
    const double groupGap = fg.horizontalAdvance(QChar(' ')) + 4;

    std::vector<int> widths;
    int labelRows = 1;
    for (const ChartEntry& e : chart.entries) {
        Cell c;
        double glyphRow = groupGap * static_cast<double>(e.glyphs.size() - 1);
        for (const std::string& codes : e.glyphs) {
            c.glyphs.push_back(codesText(codes));
            glyphRow += glyphWidth(fg, c.glyphs.back());
        }
        // Spellings may spread as wide as the glyphs or a few letters, whichever is more.
        c.labels = labelLines(e.typed, fl, std::max(glyphRow, fl.horizontalAdvance("MMMMMM")));
        double content = glyphRow;
        for (const QString& l : c.labels) content = std::max(content, fl.horizontalAdvance(l));
        // The cell with the most label lines sets the height of all cells, which keeps the rows
        // level.
        labelRows = std::max(labelRows, static_cast<int>(c.labels.size()));
        widths.push_back(static_cast<int>(std::ceil(content)) + 2 * kPad);
        g.cells.push_back(std::move(c));
    }
    const int cellHeight =
        static_cast<int>(std::ceil(fg.height() + labelRows * fl.height())) + 2 * kPad;
    g.titleHeight = static_cast<int>(std::ceil(ft.height()));
    const int top = kMargin + g.titleHeight + kMargin;
    const int usable = o.maxWidth - 2 * kMargin;
    const int n = static_cast<int>(g.cells.size());

    int right = 0;
    int rows = n == 0 ? 0 : 1;
    if (chart.uniform && n > 0) {
        const int w = *std::max_element(widths.begin(), widths.end());
        // At least one column, even when a cell is wider than the usable width, and never more
        // columns than cells.
        int columns = std::clamp(usable / std::max(1, w), 1, n);
        rows = (n + columns - 1) / columns;
        // Ten cells with room for eight columns need two rows; this makes them 5 and 5 instead of
        // 8 and 2.
        columns = (n + rows - 1) / rows;  // as even as the rows allow
        for (int i = 0; i < n; ++i)
            g.rects.emplace_back(kMargin + (i % columns) * w, top + (i / columns) * cellHeight, w,
                                 cellHeight);
        right = kMargin + columns * w;
    } else {
        // Cells as wide as their content, row after row; every full row is spread over the
        // whole width so that the rows end together.
        std::vector<std::vector<int>> lines(1);
        int x = 0;
        for (int i = 0; i < n; ++i) {
            // The test for x keeps a cell that is too wide by itself from leaving an empty row
            // before it.
            if (x > 0 && x + widths[i] > usable) {
                lines.emplace_back();
                x = 0;
            }
            lines.back().push_back(i);
            x += widths[i];
        }
        // lines starts with one empty row, so a chart without cells has to be counted separately.
        rows = n == 0 ? 0 : static_cast<int>(lines.size());
        for (std::size_t r = 0; r < lines.size(); ++r) {
            int used = 0;
            for (int i : lines[r]) used += widths[i];
            // The last row keeps its natural widths, since a few cells stretched over the whole
            // width would look out of proportion.
            const bool spread = r + 1 < lines.size();
            const int extra = spread ? usable - used : 0;
            int cx = kMargin;
            for (std::size_t k = 0; k < lines[r].size(); ++k) {
                const int i = lines[r][k];
                // Each share is the difference of two rounded-down running totals, so the shares
                // add up to exactly extra: 10 pixels over three cells give 3, 3 and 4.
                const int share =
                    extra * static_cast<int>(k + 1) / static_cast<int>(lines[r].size()) -
                    extra * static_cast<int>(k) / static_cast<int>(lines[r].size());
                g.rects.emplace_back(cx, top + static_cast<int>(r) * cellHeight, widths[i] + share,
                                     cellHeight);
                cx += widths[i] + share;
            }
            right = std::max(right, cx);
        }
    }
    g.width = std::max(right + kMargin,
                       2 * kMargin + static_cast<int>(std::ceil(ft.horizontalAdvance(o.title))));
    // The limit wins over the title: one that is too long is cut off at the image's edge.
    g.width = std::min(g.width, o.maxWidth);
    g.height = top + rows * cellHeight + kMargin;
    return g;
}

}  // namespace

QImage renderChart(const Chart& chart, RenderOptions o) {
    Grid g = layOut(chart, o);
    // Only the glyph font shrinks, and each size needs a new layout because widths and rows change
    // with it. The size is tested before the step, so 15 still goes down to 13; after that the
    // image may stay higher than maxHeight. A font sized in points reports a pixel size of -1 and
    // is not shrunk.
    while (g.height > o.maxHeight && o.glyphFont.pixelSize() > kSmallestGlyphs) {
        o.glyphFont.setPixelSize(o.glyphFont.pixelSize() - 2);
        g = layOut(chart, o);
    }

    QImage image(g.width, g.height, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::TextAntialiasing);

    // Taken after the loop, so that they match the font of the last layout.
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
        // The source is left out unless more than 8 pixels separate it from the title.
        if (x > kMargin + ft.horizontalAdvance(o.title) + 8) {
            p.setFont(small);
            p.setPen(QColor(128, 128, 128));
            p.drawText(QPointF(x, kMargin + ft.ascent()), o.source);
        }
    }

    for (std::size_t i = 0; i < g.cells.size(); ++i) {
        const Cell& c = g.cells[i];
        const QRect& cell = g.rects[i];
        p.setPen(QColor(200, 200, 200));
        // A one-pixel outline is drawn one pixel beyond the rectangle's width and height; the
        // adjustment keeps it inside the cell.
        p.drawRect(cell.adjusted(0, 0, -1, -1));

        double rowWidth = groupGap * static_cast<double>(c.glyphs.size() - 1);
        for (const QString& s : c.glyphs) rowWidth += glyphWidth(fg, s);
        double x = cell.left() + (cell.width() - rowWidth) / 2;
        const double baseline = cell.top() + kPad + fg.ascent();
        p.setPen(Qt::black);
        p.setFont(o.glyphFont);
        for (const QString& s : c.glyphs) {
            // inkLeft is zero or negative, so the pen moves right until the leftmost ink starts at
            // x: with -2 and x at 50, the pen is at 52.
            p.drawText(QPointF(x - inkLeft(fg, s), baseline), s);
            x += glyphWidth(fg, s) + groupGap;
        }

        p.setFont(o.labelFont);
        p.setPen(QColor(0, 0, 160));
        // Labels start below the full glyph line height, so the first lines align across a row
        // however many lines each cell has.
        double y = cell.top() + kPad + fg.height() + fl.ascent();
        for (const QString& l : c.labels) {
            p.drawText(QPointF(cell.left() + (cell.width() - fl.horizontalAdvance(l)) / 2, y), l);
            y += fl.height();
        }
    }
    // Painting has to end before the image is handed to the caller.
    p.end();
    return image;
}

bool writeBitmap(const QImage& image, const QString& path) {
    // Naming the format makes the result a bitmap whatever extension the path has.
    QImageWriter writer(path, "bmp");
    return writer.write(image.convertToFormat(QImage::Format_RGB888));
}

}  // namespace tavilkora::charts
