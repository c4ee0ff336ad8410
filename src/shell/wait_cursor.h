#pragma once

#include <QGuiApplication>

namespace tavilkora {

// The wait cursor over the whole application while a long command runs.
class WaitCursor {
  public:
    WaitCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QGuiApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

// The ordinary cursor while a box is shown, should a command have put up the wait cursor: the
// user has to be able to answer the box.
class BoxCursor {
  public:
    BoxCursor() : active_(QGuiApplication::overrideCursor() != nullptr) {
        if (active_) QGuiApplication::setOverrideCursor(Qt::ArrowCursor);
    }
    ~BoxCursor() {
        if (active_) QGuiApplication::restoreOverrideCursor();
    }
    BoxCursor(const BoxCursor&) = delete;
    BoxCursor& operator=(const BoxCursor&) = delete;

  private:
    bool active_;
};

}  // namespace tavilkora
