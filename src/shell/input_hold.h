#pragma once

#include <QObject>
#include <QPointer>
#include <memory>
#include <utility>
#include <vector>

class QEvent;

namespace tavilkora {

// Lets the event loop run for a moment inside a long formatting run, so that the window repaints
// and the user can stop the run, while nothing the user does reaches the window meanwhile: keys,
// clicks and the close box are held and replayed, in order, once the run is over. A run never has
// to cope with the document or the window changing under it.
class InputHold : public QObject {
  public:
    enum class StopsOn {
        Escape,    // Esc stops the run (Refresh)
        AnyInput,  // any key or click stops it: the live preview gives way to typing
    };

    explicit InputHold(StopsOn stopsOn) : stopsOn_(stopsOn) {}
    ~InputHold() override;
    InputHold(const InputHold&) = delete;
    InputHold& operator=(const InputHold&) = delete;

    // Handles the events waiting in the queue. True once the user has asked the run to stop.
    bool poll();
    bool stopAsked() const { return stopAsked_; }

    // Sends the held events on to where they were going, in order, once the event loop runs
    // again after the run. The destructor does it too.
    void replay();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    StopsOn stopsOn_;
    bool stopAsked_ = false;
    std::vector<std::pair<QPointer<QObject>, std::unique_ptr<QEvent>>> held_;
};

}  // namespace tavilkora
