#pragma once

#include <QFont>
#include <QString>

class QWidget;

namespace tavilkora {

// Window geometry is designed in twips; a pixel is 1440 / logical DPI twips.
int twipsToPixels(double twips, double logicalDpi);

// The logical DPI of the primary screen, 96 when there is none.
double screenDpi();

// Places `w` at a rectangle given in twips.
void placeTwips(QWidget* w, double dpi, double left, double top, double width, double height);

// A font named as designed; where the name is not installed, the hint picks a look-alike.
QFont designFont(const QString& family, double points, bool bold,
                 QFont::StyleHint hint = QFont::SansSerif);

}  // namespace tavilkora
