/*
 * Turns design measurements in twips into pixels and builds fonts for the dialogs.
 */
#include "dialogs/design.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <cmath>

namespace tavilkora {

int twipsToPixels(double twips, double logicalDpi) {
    // Rounds to the nearest pixel: 2265 twips at 120 DPI are 188.75, so 189.
    return static_cast<int>(std::lround(twips * logicalDpi / 1440.0));
}

double screenDpi() {
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        return screen->logicalDotsPerInch();
    return 96.0;
}

void placeTwips(QWidget* w, double dpi, double left, double top, double width, double height) {
    // Position and size are rounded separately, so a right or bottom edge can land a pixel off its
    // own rounded value.
    w->setGeometry(twipsToPixels(left, dpi), twipsToPixels(top, dpi), twipsToPixels(width, dpi),
                   twipsToPixels(height, dpi));
}

QFont designFont(const QString& family, double points, bool bold, QFont::StyleHint hint) {
    QFont f(family);
    f.setStyleHint(hint);
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}

}  // namespace tavilkora
