#include "shell/view_zoom.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QPainter>
#include <QScrollBar>
#include <QStyleFactory>
#include <QStyleOptionSlider>
#include <algorithm>
#include <array>
#include <cmath>

#include "shell/main_window.h"
#include "shell/output_edit.h"
#include "shell/standard_shortcuts.h"

namespace tavilkora {

namespace {

// The steps Zoom In and Zoom Out go through; a factor between two steps goes to the next one.
constexpr std::array<double, 15> kSteps = {0.25, 0.33, 0.5, 0.67, 0.75, 0.8, 0.9, 1.0,
                                           1.1,  1.25, 1.5, 1.75, 2.0,  3.0, 4.0};

}  // namespace

DarkThumbStyle::DarkThumbStyle(const QString& baseStyle)
    : QProxyStyle(QStyleFactory::create(baseStyle)) {}

void DarkThumbStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                        QPainter* painter, const QWidget* widget) const {
    QProxyStyle::drawComplexControl(control, option, painter, widget);
    if (control != CC_ScrollBar) return;
    const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option);
    if (bar == nullptr || bar->maximum <= bar->minimum) return;
    const QRect thumb = subControlRect(control, option, SC_ScrollBarSlider, widget);
    if (thumb.isEmpty()) return;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    painter->setBrush(option->palette.color(QPalette::Dark));
    painter->drawRoundedRect(QRectF(thumb).adjusted(1.5, 2.5, -1.5, -2.5), 3, 3);
    painter->restore();
}

OutputZoom::OutputZoom(MainWindow& window) : QObject(&window), window_(window) {
    QMenu* menu = window.menu(WindowMenu::View);
    QAction* before = menu->actions().value(0);
    QAction* separator = menu->insertSeparator(before);
    separator->setObjectName(QStringLiteral("zoomSeparator"));
    const auto add = [&](const char* name, const QString& caption) {
        auto* a = new QAction(caption, menu);
        a->setObjectName(QLatin1String(name));
        menu->insertAction(separator, a);
        return a;
    };
    zoomInAction = add("zoomInAction", tr("Zoom &In"));
    zoomOutAction = add("zoomOutAction", tr("Zoom &Out"));
    fitPageWidthAction = add("fitPageWidthAction", tr("&Fit Page Width"));
    fitPageWidthAction->setCheckable(true);
    actualSizeAction = add("actualSizeAction", tr("&Actual Size"));
    actualSizeAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_0));
    window.addAction(actualSizeAction);
    addPlatformKeys(window, zoomInAction, QKeySequence::ZoomIn);
    // Ctrl with "=" (the key "+" is on) enlarges as well.
    if (!keysInUse(window).contains(QKeySequence(Qt::CTRL | Qt::Key_Equal)))
        zoomInAction->setShortcuts(zoomInAction->shortcuts()
                                   << QKeySequence(Qt::CTRL | Qt::Key_Equal));
    addPlatformKeys(window, zoomOutAction, QKeySequence::ZoomOut);
    for (QAction* a : {zoomInAction, zoomOutAction, fitPageWidthAction, actualSizeAction})
        a->setStatusTip(tr("The size of the text in the output pane; the pages stay as they are"));

    connect(zoomInAction, &QAction::triggered, this, [this] { zoomIn(); });
    connect(zoomOutAction, &QAction::triggered, this, [this] { zoomOut(); });
    connect(fitPageWidthAction, &QAction::triggered, this, [this] { fitPageWidth(); });
    connect(actualSizeAction, &QAction::triggered, this, [this] { actualSize(); });
    window.outputPane()->onZoomWheel = [this](double steps) { zoomBySteps(steps); };
    // The page is often just wider than the pane, which makes the bar's thumb nearly as wide as
    // its groove; drawn lighter than the groove, as some styles draw it, the narrow strip of
    // groove left over reads as the thumb and seems to move against the arrows. A thumb darker
    // than the groove reads as what it is.
    // The page is often just wider than the pane, which makes the scroll bar's thumb nearly as
    // wide as its groove. Drawn lighter than the groove, as the usual style draws it, the strip
    // of groove left over reads as the thumb and seems to move against the arrows: the thumb is
    // drawn darker than the groove here.
    auto* style = new DarkThumbStyle(window.outputPane()->horizontalScrollBar()->style()->name());
    style->setParent(this);
    window.outputPane()->horizontalScrollBar()->setStyle(style);

    // A new pane width, or a run that laid out another page width, fits again.
    window.outputPane()->onResized = [this] {
        if (setting_.fitPageWidth) show(setting_, false);
    };
    window.outputPane()->onFontGiven = window.outputPane()->onResized;
}

void OutputZoom::zoomIn() {
    const double now = window_.outputPane()->zoomFactor();
    const auto next = std::find_if(kSteps.begin(), kSteps.end(),
                                   [now](double step) { return step > now * 1.001; });
    show({next == kSteps.end() ? kMaxFactor : *next, false}, true);
}

void OutputZoom::zoomOut() {
    const double now = window_.outputPane()->zoomFactor();
    const auto next = std::find_if(kSteps.rbegin(), kSteps.rend(),
                                   [now](double step) { return step < now * 0.999; });
    show({next == kSteps.rend() ? kMinFactor : *next, false}, true);
}

void OutputZoom::zoomBySteps(double steps) {
    // A notch is a tenth more or less; a touch pad's small deltas add up to as much.
    const double factor = window_.outputPane()->zoomFactor() * std::pow(1.1, steps);
    show({factor, false}, true);
}

void OutputZoom::fitPageWidth() {
    show({fittingFactor(), true}, true);
}

void OutputZoom::actualSize() {
    show({1.0, false}, true);
}

void OutputZoom::apply(OutputZoomSetting setting) {
    show(setting, false);
}

double OutputZoom::fittingFactor() const {
    const OutputEdit* pane = window_.outputPane();
    const int page = window_.outputPageWidth();
    if (page <= 0) return pane->zoomFactor();
    // The text starts after the document's margin on either side.
    const double room = pane->viewport()->width() - 2.0 * pane->document()->documentMargin() - 1.0;
    return room / page;
}

void OutputZoom::show(OutputZoomSetting setting, bool byUser) {
    if (setting.fitPageWidth) setting.factor = fittingFactor();
    if (!std::isfinite(setting.factor)) setting.factor = 1.0;
    setting.factor = std::clamp(setting.factor, kMinFactor, kMaxFactor);
    setting_ = setting;
    fitPageWidthAction->setChecked(setting.fitPageWidth);
    OutputEdit* pane = window_.outputPane();
    if (std::abs(pane->zoomFactor() - setting.factor) > 1e-9) pane->setZoomFactor(setting.factor);
    zoomInAction->setEnabled(setting.factor < kMaxFactor);
    zoomOutAction->setEnabled(setting.factor > kMinFactor);
    if (byUser && onChanged) onChanged();
}

}  // namespace tavilkora
