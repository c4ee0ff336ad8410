/*
 * Builds a fixed-size window with absolutely placed children, its captions being literals that do
 * not go through translation. The DPI is read once, in the constructor, and toggle reuses it for
 * the window's position. The two Label7 entries stay blank until toggle sets their text.
 */
#include "dialogs/frm_about.h"

#include <QFrame>
#include <QLabel>

#include "dialogs/design.h"

namespace tavilkora {

frmAbout::frmAbout(QWidget* parent) : QWidget(parent, Qt::Window), dpi_(screenDpi()) {
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QStringLiteral("About"));
    setFixedSize(twipsToPixels(4395, dpi_), twipsToPixels(2265, dpi_));

    productName = new QLabel(QStringLiteral("Tavilkora"), this);
    productName->setObjectName(QStringLiteral("productName"));
    productName->setFont(designFont(QStringLiteral("Arial"), 18, true));
    productName->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    placeTwips(productName, dpi_, 240, 240, 2280, 600);

    const QFont labelFont = designFont(QStringLiteral("Arial"), 8.25, true);
    // One top per Label7 entry, in the same order; a larger array needs more tops here, or the
    // loop reads past the end.
    const double tops[2] = {360, 600};
    for (std::size_t i = 0; i < Label7.size(); ++i) {
        Label7[i] = new QLabel(this);
        Label7[i]->setObjectName(QStringLiteral("Label7_%1").arg(i));
        Label7[i]->setFont(labelFont);
        // Works on a copy of the palette, so only the text colour changes.
        QPalette p = Label7[i]->palette();
        p.setColor(QPalette::WindowText, Qt::blue);
        Label7[i]->setPalette(p);
        placeTwips(Label7[i], dpi_, 2640, tops[i], 1575, 255);
    }

    line = new QFrame(this);
    line->setObjectName(QStringLiteral("line"));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Plain);
    placeTwips(line, dpi_, 240, 1080, 3915, 15);
}

void frmAbout::toggle(int mainTop, int screenLeft) {
    // Moved before it is shown, so that it appears in place; a call that hides the box moves it
    // too.
    move(screenLeft + twipsToPixels(2880, dpi_), mainTop + twipsToPixels(1440, dpi_));
    if (isVisible())
        hide();
    else
        show();
    Label7[0]->setText(QStringLiteral("1.2"));
    Label7[1]->setText(QStringLiteral("Jan 18,2001"));
}

}  // namespace tavilkora
