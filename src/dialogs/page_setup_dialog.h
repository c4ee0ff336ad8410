#pragma once

#include <QDialog>
#include <array>
#include <functional>

#include "dialogs/page_fields.h"

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace tavilkora {

// The page layout parameters dialog. Its seven fields are the store of the page parameters that
// every formatting run reads, so it exists (hidden) from startup on. Not modal.
class PageSetupDialog : public QDialog {
  public:
    explicit PageSetupDialog(QWidget* parent = nullptr);

    // fields(0) width, 1 height, 2 top, 3 left, 4 right, 5 bottom, 6 indent.
    std::array<QLineEdit*, 7> fields{};
    // labels(0) to labels(8): Width, Height, Top, Left, Right, Bottom, "Page Parameters",
    // "Margins", Indent.
    std::array<QLabel*, 9> labels{};
    QPushButton* doneButton = nullptr;
    QFrame* verticalRule = nullptr;
    QFrame* horizontalRule = nullptr;

    // Writes the values into the fields as their shortest text.
    void setFields(const PageFields& page);

    // Reads the fields as numbers (the leading number of each text, 0 when there is none).
    PageFields readFields() const;

    // "Done": runs before the dialog hides; the owner stores the fields.
    std::function<void()> onDone;

    // The dialog's place for a rectangle given in twips, at this dialog's DPI.
    QRect twipsRect(double left, double top, double width, double height) const;

  private:
    double dpi_;
};

}  // namespace tavilkora
