/*
 * Builds a fixed-size dialog of seven number fields and copies their contents to and from a
 * PageFields. setFields formats the seven values into the fields and readFields parses them back,
 * so the text in the fields is the only copy kept here. Field i is element i of PageFields in both
 * directions. Done runs onDone first and then hides the dialog, which keeps its fields and their
 * text.
 */
#include "shell/frm_param.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <cmath>
#include <string>

#include "script/numbers.h"
#include "shell/frm_main.h"
#include "shell/shell_state.h"

namespace tavilkora {

frmParam::frmParam(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmParam"));
    setWindowTitle(QStringLiteral("Page Layout Parameters"));
    setModal(false);
    // Positions below are in twips, 1440 to the inch, so a field 1215 wide takes 81 pixels at 96
    // dpi, the value used without a parent.
    const double dpi = parent ? static_cast<double>(parent->logicalDpiX()) : 96.0;
    auto place = [dpi](QWidget* w, double l, double t, double wd, double h) {
        w->setGeometry(twipsToPixels(l, dpi), twipsToPixels(t, dpi), twipsToPixels(wd, dpi),
                       twipsToPixels(h, dpi));
    };
    setFixedSize(twipsToPixels(4680, dpi), twipsToPixels(3840, dpi));

    QFont labelFont(QStringLiteral("MS Sans Serif"));
    labelFont.setStyleHint(QFont::SansSerif);
    labelFont.setPointSizeF(8.25);
    labelFont.setBold(true);
    // The index only makes the object name. From 0 to 5 it matches the field the label stands
    // beside, but the label of field 6 has index 8.
    auto label = [&](const QString& text, int index, double l, double t, double w) {
        auto* lab = new QLabel(text, this);
        lab->setObjectName(QStringLiteral("Label1_%1").arg(index));
        lab->setFont(labelFont);
        QPalette p = lab->palette();
        p.setColor(QPalette::WindowText, Qt::blue);
        lab->setPalette(p);
        place(lab, l, t, w, 255);
    };
    label(QStringLiteral("Page Parameters"), 6, 120, 120, 1695);
    label(QStringLiteral("Width"), 0, 1560, 600, 735);
    label(QStringLiteral("Height"), 1, 1560, 1200, 1215);
    label(QStringLiteral("Margins"), 7, 2520, 120, 735);
    label(QStringLiteral("Top"), 2, 3840, 600, 1215);
    label(QStringLiteral("Left"), 3, 3840, 1080, 1215);
    label(QStringLiteral("Right"), 4, 3840, 1560, 1215);
    label(QStringLiteral("Bottom"), 5, 3840, 2040, 1215);
    label(QStringLiteral("Indent"), 8, 3840, 2520, 735);

    // In PageFields order: width and height in the left column, the four margins and the indent in
    // the right one. Moving an entry puts its field beside another label.
    const std::array<std::pair<double, double>, 7> places = {{{240, 480},
                                                              {240, 1080},
                                                              {2520, 480},
                                                              {2520, 960},
                                                              {2520, 1440},
                                                              {2520, 1920},
                                                              {2520, 2400}}};
    for (int i = 0; i < 7; ++i) {
        Text1[i] = new QLineEdit(this);
        Text1[i]->setObjectName(QStringLiteral("Text1_%1").arg(i));
        place(Text1[i], places[i].first, places[i].second, 1215, 495);
    }

    auto* line1 = new QFrame(this);
    line1->setFrameShape(QFrame::VLine);
    place(line1, 2280, 120, 15, 4800);
    auto* line2 = new QFrame(this);
    line2->setFrameShape(QFrame::HLine);
    place(line2, 120, 1680, 2160, 15);

    auto* done = new QPushButton(QStringLiteral("Done"), this);
    done->setObjectName(QStringLiteral("Command1"));
    place(done, 3360, 3120, 1215, 495);
    connect(done, &QPushButton::clicked, this, [this] {
        if (onDone) onDone();
        hide();
    });
}

void frmParam::setFields(const PageFields& page) {
    for (int i = 0; i < 7; ++i) Text1[i]->setText(formatSingle(page[i]));
}

// Parses the texts anew on each call, so an edit counts from the next call on, whether or not Done
// was pressed.
PageFields frmParam::readFields() const {
    PageFields page{};
    for (int i = 0; i < 7; ++i) {
        const std::string text = Text1[i]->text().toStdString();
        page[i] = static_cast<float>(parseLeadingNumber(text));
    }
    return page;
}

}  // namespace tavilkora
