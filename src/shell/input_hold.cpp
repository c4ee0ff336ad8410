#include "shell/input_hold.h"

#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QTimer>
#include <memory>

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
    if (held_.empty()) return;
    // Sent from a timer once the run has returned to the event loop, not posted: a run that a
    // posted event starts (F5 held during the live preview) would hear no keys of its own.
    auto events = std::make_shared<decltype(held_)>(std::move(held_));
    held_.clear();
    QTimer::singleShot(0, QCoreApplication::instance(), [events] {
        for (auto& [receiver, event] : *events)
            if (receiver != nullptr) QCoreApplication::sendEvent(receiver, event.get());
    });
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
