#pragma once

#include <QDialog>
#include <array>
#include <functional>

#include "format/formatter_state.h"

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace tavilkora {

// The page layout parameters dialog: page width and height, the four margins and the paragraph
// indent, in inches. Not modal; it exists (hidden) from startup on, and the numbers its fields
// spell are what the next formatting run uses, whether or not "Done" was pressed.
class PageSetupDialog : public QDialog {
    Q_OBJECT

  public:
    explicit PageSetupDialog(QWidget* parent = nullptr);

    // Width, height, top, left, right, bottom, indent: the order of PageParams.
    std::array<QLineEdit*, 7> fields{};
    // In reading order: "Page Parameters", Width, Height, "Margins", Top, Left, Right, Bottom,
    // Indent.
    std::array<QLabel*, 9> labels{};
    QPushButton* doneButton = nullptr;
    // The page sizes offered beside the fields: the first entry stands for the size the fields
    // hold when it is none of them.
    QComboBox* presetSelector = nullptr;
    QLabel* presetLabel = nullptr;
    QFrame* verticalRule = nullptr;
    QFrame* horizontalRule = nullptr;

    // Shows `page` in the fields, each as its shortest text.
    void setFields(const PageParams& page);

    // The fields as numbers: the leading number of each text, 0 when there is none.
    PageParams readFields() const;

    // Runs with readFields() whenever a field's text changes, typed or set.
    std::function<void(const PageParams&)> onFieldsChanged;

    // "Done": runs before the dialog hides; the owner stores the fields.
    std::function<void()> onDone;

    // A page size the dialog offers, in inches.
    struct PagePreset {
        const char* caption;
        float width;
        float height;
    };
    // A4, Letter and the default 7 x 9 in page, in the selector's order after its first entry.
    static const std::array<PagePreset, 3>& pagePresets();

  private:
    // Shows in the selector the preset the fields hold, or its first entry.
    void showPresetOfFields();

    QRect twipsRect(double left, double top, double width, double height) const;

    double dpi_;
};

}  // namespace tavilkora
