/*
 * Builds a fixed-size window of seven number fields placed in twips, keeps a page-size selector in
 * step with the first two of them, and converts between field text and PageParams. The field
 * tables share one index order, so index i picks the same parameter, position, label and
 * description throughout. Typing, setFields and a chosen page size all end in a field's
 * textChanged signal, which re-reads the fields, updates the selector and then calls
 * onFieldsChanged. The selector writes to the fields only on activated, which setCurrentIndex does
 * not emit, so the two do not drive each other in a loop.
 */
#include "dialogs/page_setup_dialog.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "base/numbers.h"
#include "base/qt/cp1252.h"
#include "dialogs/design.h"

namespace tavilkora {

namespace {

// The field of each page parameter, in the order of `fields`.
constexpr float PageParams::*kParams[7] = {
    &PageParams::width, &PageParams::height, &PageParams::top,   &PageParams::left,
    &PageParams::right, &PageParams::bottom, &PageParams::indent};

// The caption is the untranslated source text; the constructor passes it through tr() when it
// makes the label.
struct LabelPlace {
    const char* caption;
    double left, top, width;  // twips; every label is 255 twips high
};

// kFieldLabels points into this table by index, so moving an entry means changing that table too.
// Entries 0 and 3 are headings that belong to no field.
constexpr LabelPlace kLabels[9] = {
    {QT_TRANSLATE_NOOP("tavilkora::PageSetupDialog", "Page Parameters"), 120, 120, 1695},
    {QT_TRANSLATE_NOOP("tavilkora::PageSetupDialog", "Width"), 1560, 600, 735},
    {QT_TRANSLATE_NOOP("tavilkora::PageSetupDialog", "Height"), 1560, 1200, 735},
    {QT_TRANSLATE_NOOP("tavilkora::PageSetupDialog", "Margins"), 2520, 120, 735},
    {QT_TRANSLATE_NOOP("tavilkora::PageSetupDialog", "Top"), 3840, 600, 735},
    {QT_TRANSLATE_NOOP("tavilkora::PageSetupDialog", "Left"), 3840, 1080, 735},
    {QT_TRANSLATE_NOOP("tavilkora::PageSetupDialog", "Right"), 3840, 1560, 735},
    {QT_TRANSLATE_NOOP("tavilkora::PageSetupDialog", "Bottom"), 3840, 2040, 735},
    {QT_TRANSLATE_NOOP("tavilkora::PageSetupDialog", "Indent"), 3840, 2520, 735},
};

// Each field's label in kLabels, and what the field holds, for those who cannot see where the
// label stands.
constexpr std::size_t kFieldLabels[7] = {1, 2, 4, 5, 6, 7, 8};
// QT_TRANSLATE_NOOP only marks a string for the translation tools. Its context has to stay the
// full class name, because tr() looks the text up under that name.
constexpr const char* kFieldDescriptions[7] = {
    QT_TRANSLATE_NOOP("tavilkora::PageSetupDialog", "Page width in inches"),
    QT_TRANSLATE_NOOP("tavilkora::PageSetupDialog", "Page height in inches"),
    QT_TRANSLATE_NOOP("tavilkora::PageSetupDialog", "Top margin in inches"),
    QT_TRANSLATE_NOOP("tavilkora::PageSetupDialog", "Left margin in inches"),
    QT_TRANSLATE_NOOP("tavilkora::PageSetupDialog", "Right margin in inches"),
    QT_TRANSLATE_NOOP("tavilkora::PageSetupDialog", "Bottom margin in inches"),
    QT_TRANSLATE_NOOP("tavilkora::PageSetupDialog", "Paragraph indent in inches")};

// Left and top of each field in twips; every field is 1215 x 480, so that the column of margin
// fields stands edge to edge. Width and height stand under "Page Parameters", the margins and the
// indent in a column under "Margins".
constexpr double kFieldPlaces[7][2] = {{240, 480},   {240, 1080},  {2520, 480}, {2520, 960},
                                       {2520, 1440}, {2520, 1920}, {2520, 2400}};

}  // namespace

// The order of construction matters: labels come before the fields that take their names from
// them, and both before the selector, whose first update reads the fields.
PageSetupDialog::PageSetupDialog(QWidget* parent) : QDialog(parent), dpi_(screenDpi()) {
    setObjectName(QStringLiteral("pageSetupDialog"));
    setWindowTitle(tr("Page Layout Parameters"));
    setModal(false);
    // The children have fixed positions and no layout, so a resized window would not rearrange
    // them. At 96 dpi, 15 twips make a pixel and the window is 312 by 256 pixels.
    setFixedSize(twipsToPixels(4680, dpi_), twipsToPixels(3840, dpi_));

    const QFont labelFont = designFont(QStringLiteral("MS Sans Serif"), 8.25, true);
    for (std::size_t i = 0; i < labels.size(); ++i) {
        const LabelPlace& l = kLabels[i];
        auto* label = new QLabel(tr(l.caption), this);
        label->setObjectName(QStringLiteral("label%1").arg(i));
        label->setFont(labelFont);
        QPalette p = label->palette();
        p.setColor(QPalette::WindowText, Qt::blue);
        label->setPalette(p);
        label->setGeometry(twipsRect(l.left, l.top, l.width, 255));
        labels[i] = label;
    }

    for (std::size_t i = 0; i < fields.size(); ++i) {
        fields[i] = new QLineEdit(this);
        fields[i]->setObjectName(QStringLiteral("field%1").arg(i));
        fields[i]->setGeometry(twipsRect(kFieldPlaces[i][0], kFieldPlaces[i][1], 1215, 480));
        QLabel* label = labels[kFieldLabels[i]];
        // The buddy link ties a label's shortcut key to its field. The index goes through
        // kFieldLabels to step over the headings: field 2, the top margin, takes label 4.
        label->setBuddy(fields[i]);
        fields[i]->setAccessibleName(label->text());
        fields[i]->setAccessibleDescription(tr(kFieldDescriptions[i]));
        // The selector is created after these connections, hence the null test before
        // showPresetOfFields uses it. The selector is updated first, so onFieldsChanged already
        // finds it matching the fields. An empty std::function would throw if called, so the
        // callback is tested too.
        connect(fields[i], &QLineEdit::textChanged, this, [this] {
            if (presetSelector != nullptr) showPresetOfFields();
            if (onFieldsChanged) onFieldsChanged(readFields());
        });
    }

    // The vertical rule runs from under the title row past the bottom edge; the horizontal one
    // closes the width-and-height block.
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

    // The page sizes, under the width and height they set.
    presetLabel = new QLabel(tr("Page Size"), this);
    presetLabel->setObjectName(QStringLiteral("presetLabel"));
    presetLabel->setFont(labelFont);
    {
        QPalette p = presetLabel->palette();
        p.setColor(QPalette::WindowText, Qt::blue);
        presetLabel->setPalette(p);
    }
    presetLabel->setGeometry(twipsRect(240, 1800, 1935, 255));
    presetSelector = new QComboBox(this);
    presetSelector->setObjectName(QStringLiteral("presetSelector"));
    presetSelector->setAccessibleName(presetLabel->text());
    presetSelector->setAccessibleDescription(tr("Sets the page width and height"));
    // This entry takes index 0, which puts preset i of pagePresets() at index i + 1; the handler
    // below and showPresetOfFields both count on that shift.
    presetSelector->addItem(tr("Other"));
    for (const PagePreset& preset : pagePresets()) presetSelector->addItem(tr(preset.caption));
    presetSelector->setGeometry(twipsRect(240, 2100, 1935, 420));
    presetLabel->setBuddy(presetSelector);
    // Each setText runs the textChanged handler by itself. Going from 7 x 9 to A4, the fields pass
    // through 8.27 x 9, which shows the first entry and is reported to onFieldsChanged, before the
    // height brings up A4. The index is held by value, so that passing change of selection does
    // not disturb the second setText.
    connect(presetSelector, &QComboBox::activated, this, [this](int index) {
        if (index < 1) return;
        const PagePreset& preset = pagePresets()[static_cast<std::size_t>(index - 1)];
        fields[0]->setText(QString::fromStdString(shortestDecimal(preset.width)));
        fields[1]->setText(QString::fromStdString(shortestDecimal(preset.height)));
    });
    // The fields are still empty here and read as 0 by 0, which matches no preset, so the selector
    // starts on its first entry.
    showPresetOfFields();

    doneButton = new QPushButton(tr("Done"), this);
    doneButton->setAccessibleName(doneButton->text());
    doneButton->setObjectName(QStringLiteral("doneButton"));
    // Push buttons in a QDialog are auto-default unless told otherwise; Enter in a field would
    // then press this one and hide the dialog.
    doneButton->setAutoDefault(false);
    doneButton->setGeometry(twipsRect(3360, 3120, 1215, 495));
    connect(doneButton, &QPushButton::clicked, this, [this] {
        if (onDone) onDone();
        hide();
    });
    // Closing through the frame (or Escape) only hides the dialog: the fields keep their text
    // and the next run reads them as they are.
}

// The table is a function-local static, so references to it and its entries stay valid for the
// rest of the run. A new preset also needs the array size raised here and in the header.
const std::array<PageSetupDialog::PagePreset, 3>& PageSetupDialog::pagePresets() {
    static const std::array<PagePreset, 3> presets = {{
        {QT_TRANSLATE_NOOP("tavilkora::PageSetupDialog", "A4"), 8.27f, 11.69f},
        {QT_TRANSLATE_NOOP("tavilkora::PageSetupDialog", "Letter"), 8.5f, 11.0f},
        {QT_TRANSLATE_NOOP("tavilkora::PageSetupDialog", "7 x 9 in"), 7.0f, 9.0f},
    }};
    return presets;
}

// Compares for exact equality, which works because both sides are rounded to float: "8.27" and
// "8.270" both read as 8.27f and select A4, while 8.2 matches nothing and leaves index 0. Both
// width and height must match.
void PageSetupDialog::showPresetOfFields() {
    const PageParams page = readFields();
    int shown = 0;
    for (std::size_t i = 0; i < pagePresets().size(); ++i)
        if (page.width == pagePresets()[i].width && page.height == pagePresets()[i].height)
            shown = static_cast<int>(i) + 1;
    presetSelector->setCurrentIndex(shown);
}

// Converts position and size separately. At 96 dpi the left margin field becomes x 168, y 64, 81
// wide and 32 high, so it ends at 96, where the next field begins.
QRect PageSetupDialog::twipsRect(double left, double top, double width, double height) const {
    return QRect(twipsToPixels(left, dpi_), twipsToPixels(top, dpi_), twipsToPixels(width, dpi_),
                 twipsToPixels(height, dpi_));
}

// Each field whose text really changes fires textChanged at once, so onFieldsChanged can run up to
// seven times, and the earlier calls see new values mixed with old ones.
void PageSetupDialog::setFields(const PageParams& page) {
    for (std::size_t i = 0; i < fields.size(); ++i)
        fields[i]->setText(QString::fromStdString(shortestDecimal(page.*kParams[i])));
}

PageParams PageSetupDialog::readFields() const {
    PageParams page;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        // The same reading the document's settings line gets: the leading number, 0 for none.
        const QByteArray text = toCp1252(fields[i]->text());
        // The view points into the byte array, which is therefore a named variable that lives
        // until the number has been read.
        page.*kParams[i] = toSingle(parseLeadingNumber(
            std::string_view(text.constData(), static_cast<std::size_t>(text.size()))));
    }
    return page;
}

}  // namespace tavilkora
