#pragma once

#include <QObject>
#include <QProxyStyle>
#include <functional>

class QAction;

namespace tavilkora {

class MainWindow;

// The style of the output pane's horizontal scroll bar: the platform's, with its thumb drawn
// darker than the groove, so that a thumb almost as wide as the bar still reads as the thumb.
class DarkThumbStyle : public QProxyStyle {
  public:
    explicit DarkThumbStyle(const QString& baseStyle);
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget = nullptr) const override;
};

// How large the output pane shows its text: a factor of the size the run measured with, or
// always as large as lets the page's width fill the pane.
struct OutputZoomSetting {
    double factor = 1.0;
    bool fitPageWidth = false;
};

// View > Zoom In, Zoom Out, Fit Page Width and Actual Size, and Ctrl with the wheel over the
// output pane. The layout stays that of the page: only the pane's drawing grows or shrinks.
class OutputZoom : public QObject {
    Q_OBJECT

  public:
    // Adds the commands to the window's View menu.
    explicit OutputZoom(MainWindow& window);

    static constexpr double kMinFactor = 0.25;
    static constexpr double kMaxFactor = 4.0;

    void zoomIn();
    void zoomOut();
    // Zooms so that the page's width fills the pane, and keeps it so as the pane or the page
    // changes, until another zoom command.
    void fitPageWidth();
    void actualSize();
    // `steps` notches of the wheel: up enlarges.
    void zoomBySteps(double steps);

    // Shows `setting` (a remembered one); factors outside the range are brought into it.
    void apply(OutputZoomSetting setting);
    OutputZoomSetting setting() const { return setting_; }

    // Runs after every change the user made, to remember it.
    std::function<void()> onChanged;

    QAction* zoomInAction = nullptr;
    QAction* zoomOutAction = nullptr;
    QAction* fitPageWidthAction = nullptr;
    QAction* actualSizeAction = nullptr;

  private:
    // The factor at which the page's width fills the pane.
    double fittingFactor() const;
    void show(OutputZoomSetting setting, bool byUser);

    MainWindow& window_;
    OutputZoomSetting setting_;
};

}  // namespace tavilkora
