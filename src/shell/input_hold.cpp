#include "shell/input_hold.h"

#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>

namespace tavilkora {

namespace {

enum class Kind { PassOn, Hold, Drop };

Kind kindOf(const QEvent& event) {
    switch (event.type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::ContextMenu:
        case QEvent::InputMethod:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::TouchCancel:
        case QEvent::TabletPress:
        case QEvent::TabletRelease:
        case QEvent::Close:
            return Kind::Hold;
        // A pointer that moved, a drag in progress: nothing worth doing later.
        case QEvent::MouseMove:
        case QEvent::TabletMove:
        case QEvent::DragEnter:
        case QEvent::DragMove:
        case QEvent::DragLeave:
        case QEvent::Drop:
            return Kind::Drop;
        default:
            return Kind::PassOn;
    }
}

}  // namespace

InputHold::~InputHold() {
    replay();
}

bool InputHold::poll() {
    QCoreApplication::instance()->installEventFilter(this);
    QCoreApplication::processEvents();
    QCoreApplication::instance()->removeEventFilter(this);
    return stopAsked_;
}

void InputHold::replay() {
    for (auto& [receiver, event] : held_)
        if (receiver != nullptr) QCoreApplication::postEvent(receiver, event.release());
    held_.clear();
}

bool InputHold::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride) {
        // Claimed for the widget, so that no shortcut (F5 among them) fires inside the run; the
        // key itself arrives next and is held.
        event->accept();
        return true;
    }
    const Kind kind = kindOf(*event);
    if (kind == Kind::PassOn) return false;
    if (kind == Kind::Drop) return true;
    const bool escape = event->type() == QEvent::KeyPress &&
                        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape;
    if (escape || (stopsOn_ == StopsOn::AnyInput && event->type() != QEvent::KeyRelease &&
                   event->type() != QEvent::MouseButtonRelease)) {
        stopAsked_ = true;
        if (escape) return true;  // it has done its work
    }
    held_.emplace_back(watched, std::unique_ptr<QEvent>(event->clone()));
    return true;
}

}  // namespace tavilkora
