/*
 * Builds a small fixed-size window from design measurements in twips, scaled by one DPI value read
 * at construction. The constructor makes the child widgets, which Qt deletes with the window, and
 * leaves the version and date labels blank. Their text is set in toggle, so the box should be
 * shown through it.
 */
#include "dialogs/about_box.h"

#include <QFrame>
#include <QLabel>

#include "dialogs/design.h"

namespace tavilkora {

AboutBox::AboutBox(QWidget* parent) : QWidget(parent, Qt::Window), dpi_(screenDpi()) {
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(tr("About"));
    // At 96 DPI this is 293 by 151 pixels. The size is fixed because the children have absolute
    // positions and no layout would move them.
    setFixedSize(twipsToPixels(4395, dpi_), twipsToPixels(2265, dpi_));

    productName = new QLabel(tr("Tavilkora"), this);
    productName->setObjectName(QStringLiteral("productName"));
    productName->setFont(designFont(QStringLiteral("Arial"), 18, true));
    productName->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    placeTwips(productName, dpi_, 240, 240, 2280, 600);

    const QFont labelFont = designFont(QStringLiteral("Arial"), 8.25, true);
    // The version and the release date stand one above the other to the right of the name.
    auto infoLabel = [&](const char* name, double top) {
        auto* label = new QLabel(this);
        label->setObjectName(QLatin1String(name));
        label->setFont(labelFont);
        QPalette p = label->palette();
        p.setColor(QPalette::WindowText, Qt::blue);
        label->setPalette(p);
        placeTwips(label, dpi_, 2640, top, 1575, 255);
        return label;
    };
    versionLabel = infoLabel("versionLabel", 360);
    dateLabel = infoLabel("dateLabel", 600);
    // The labels show bare values; a screen reader says what they are.
    versionLabel->setAccessibleDescription(tr("Version"));
    dateLabel->setAccessibleDescription(tr("Release date"));

    line = new QFrame(this);
    line->setObjectName(QStringLiteral("line"));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Plain);
    placeTwips(line, dpi_, 240, 1080, 3915, 15);
}

void AboutBox::toggle(int mainTop, int screenLeft) {
    // The arguments are already pixels; only the offsets are scaled, at 96 DPI to 192 across and
    // 96 down.
    move(screenLeft + twipsToPixels(2880, dpi_), mainTop + twipsToPixels(1440, dpi_));
    if (isVisible())
        hide();
    else
        show();
    // The second argument only tells translators the context and is not displayed.
    versionLabel->setText(tr("1.2", "version number"));
    dateLabel->setText(tr("Jan 18,2001", "release date"));
}

}  // namespace tavilkora
