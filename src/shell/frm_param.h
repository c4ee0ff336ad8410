#pragma once

#include <QDialog>
#include <array>
#include <functional>

#include "shell/document_file.h"

class QLineEdit;

namespace tavilkora {

// The page layout parameters dialog. Its seven fields are the store of the page parameters that
// every formatting run reads, so it exists (hidden) from startup on.
class frmParam : public QDialog {
  public:
    explicit frmParam(QWidget* parent = nullptr);

    // Text1(0) width, 1 height, 2 top, 3 left, 4 right, 5 bottom, 6 indent.
    std::array<QLineEdit*, 7> Text1{};

    // Writes the values into the fields (shortest decimal text, at most seven digits).
    void setFields(const PageFields& page);

    // Reads the fields as numbers (leading number of each text, 0 when there is none).
    PageFields readFields() const;

    // Runs when "Done" is pressed, before the dialog hides.
    std::function<void()> onDone;
};

}  // namespace tavilkora
