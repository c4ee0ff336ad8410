#pragma once

#include <QWidget>
#include <array>

class QFrame;
class QLabel;

namespace tavilkora {

// The About box: the product name, a line, the version and the release date. No buttons; the
// About command shows and hides it in turn.
class AboutBox : public QWidget {
    Q_OBJECT

  public:
    explicit AboutBox(QWidget* parent = nullptr);

    QLabel* productName = nullptr;
    QFrame* line = nullptr;
    // The version and the release date; their captions are set when the box is shown.
    QLabel* versionLabel = nullptr;
    QLabel* dateLabel = nullptr;

    // toggleAbout's work: places the box 1440 twips below `mainTop` (the main window's top,
    // in pixels) and 2880 twips from the screen's left edge `screenLeft`, shows it when hidden
    // and hides it when shown, and sets the version and date labels.
    void toggle(int mainTop, int screenLeft);

  private:
    double dpi_;
};

}  // namespace tavilkora
