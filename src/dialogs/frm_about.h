#pragma once

#include <QWidget>
#include <array>

class QFrame;
class QLabel;

namespace tavilkora {

// The About box: the product name, a line, the version and the release date. No buttons; the
// About command shows and hides it in turn.
class frmAbout : public QWidget {
  public:
    explicit frmAbout(QWidget* parent = nullptr);

    QLabel* productName = nullptr;
    QFrame* line = nullptr;
    // Label7(0) the version, Label7(1) the date; their captions are set by the About command.
    std::array<QLabel*, 2> Label7{};

    // mnuAbout_Click's work: places the box 1440 twips below `mainTop` (the main window's top,
    // in pixels) and 2880 twips from the screen's left edge `screenLeft`, shows it when hidden
    // and hides it when shown, and sets the version and date labels.
    void toggle(int mainTop, int screenLeft);

  private:
    double dpi_;
};

}  // namespace tavilkora
