#pragma once

#include <QFont>
#include <QImage>
#include <QString>

#include "chart_entries.h"

namespace tavilkora::charts {

struct RenderOptions {
    QString title;
    QString source;   // where the chart came from, printed small under the title
    QFont glyphFont;  // the display font; codes are drawn as the Latin-1 characters they are
    QFont labelFont;  // what to type, in a face where l, I and 1 differ
    QFont titleFont;
    int maxWidth = 600;  // the picture must fit the help window
    int maxHeight = 400;
};

// Draws the chart as a grid of cells, each with its glyphs above what to type for them,
// under a title line; as wide as needed up to maxWidth, shrinking the glyphs when the grid
// would be taller than maxHeight. Glyphs in black and spellings in dark blue, on white.
QImage renderChart(const Chart& chart, RenderOptions options);

// Writes the image as a Windows bitmap; false when it cannot be written.
bool writeBitmap(const QImage& image, const QString& path);

}  // namespace tavilkora::charts
