#include "dialogs/page_setup_dialog.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "dialogs/design.h"

namespace tavilkora {

namespace {

struct LabelPlace {
    int index;
    const char* caption;
    double left, top, width;
};

// labels(index): caption and place in twips; every label is 255 twips high.
constexpr LabelPlace kLabels[] = {
    {6, "Page Parameters", 120, 120, 1695},
    {0, "Width", 1560, 600, 735},
    {1, "Height", 1560, 1200, 1215},
    {7, "Margins", 2520, 120, 735},
    {2, "Top", 3840, 600, 1215},
    {3, "Left", 3840, 1080, 1215},
    {4, "Right", 3840, 1560, 1215},
    {5, "Bottom", 3840, 2040, 1215},
    {8, "Indent", 3840, 2520, 735},
};

// fields(i): left and top in twips; every field is 1215 x 495.
constexpr double kFieldPlaces[7][2] = {{240, 480},   {240, 1080},  {2520, 480}, {2520, 960},
                                       {2520, 1440}, {2520, 1920}, {2520, 2400}};

}  // namespace

PageSetupDialog::PageSetupDialog(QWidget* parent) : QDialog(parent), dpi_(screenDpi()) {
    setObjectName(QStringLiteral("PageSetupDialog"));
    setWindowTitle(QStringLiteral("Page Layout Parameters"));
    setModal(false);
    setFixedSize(twipsToPixels(4680, dpi_), twipsToPixels(3840, dpi_));

    const QFont labelFont = designFont(QStringLiteral("MS Sans Serif"), 8.25, true);
    for (const LabelPlace& l : kLabels) {
        auto* label = new QLabel(QLatin1String(l.caption), this);
        label->setObjectName(QStringLiteral("Label1_%1").arg(l.index));
        label->setFont(labelFont);
        QPalette p = label->palette();
        p.setColor(QPalette::WindowText, Qt::blue);
        label->setPalette(p);
        label->setGeometry(twipsRect(l.left, l.top, l.width, 255));
        labels[static_cast<std::size_t>(l.index)] = label;
    }

    for (std::size_t i = 0; i < fields.size(); ++i) {
        fields[i] = new QLineEdit(this);
        fields[i]->setObjectName(QStringLiteral("Text1_%1").arg(i));
        fields[i]->setGeometry(twipsRect(kFieldPlaces[i][0], kFieldPlaces[i][1], 1215, 495));
    }

    // verticalRule runs from (2280, 120) down to (2280, 4920), past the bottom edge; horizontalRule from
    // (120, 1680) across to (2280, 1680).
    verticalRule = new QFrame(this);
    verticalRule->setObjectName(QStringLiteral("verticalRule"));
    verticalRule->setFrameShape(QFrame::VLine);
    verticalRule->setFrameShadow(QFrame::Plain);
    verticalRule->setGeometry(twipsRect(2280, 120, 15, 4800));
    horizontalRule = new QFrame(this);
    horizontalRule->setObjectName(QStringLiteral("horizontalRule"));
    horizontalRule->setFrameShape(QFrame::HLine);
    horizontalRule->setFrameShadow(QFrame::Plain);
    horizontalRule->setGeometry(twipsRect(120, 1680, 2160, 15));

    doneButton = new QPushButton(QStringLiteral("Done"), this);
    doneButton->setObjectName(QStringLiteral("doneButton"));
    doneButton->setAutoDefault(false);
    doneButton->setGeometry(twipsRect(3360, 3120, 1215, 495));
    connect(doneButton, &QPushButton::clicked, this, [this] {
        if (onDone) onDone();
        hide();
    });
    // Closing through the frame (or Escape) only hides the dialog: the fields keep their text
    // and the next run reads them as they are.
}

QRect PageSetupDialog::twipsRect(double left, double top, double width, double height) const {
    return QRect(twipsToPixels(left, dpi_), twipsToPixels(top, dpi_), twipsToPixels(width, dpi_),
                 twipsToPixels(height, dpi_));
}

void PageSetupDialog::setFields(const PageFields& page) {
    for (std::size_t i = 0; i < fields.size(); ++i) fields[i]->setText(formatSingle(page[i]));
}

PageFields PageSetupDialog::readFields() const {
    PageFields page{};
    for (std::size_t i = 0; i < fields.size(); ++i) page[i] = readPageField(fields[i]->text());
    return page;
}

}  // namespace tavilkora
