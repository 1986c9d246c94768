#pragma once

#include <QDeadlineTimer>
#include <QMessageBox>
#include <QTimer>

#include <functional>

// For the few tests that run the real boxes instead of the recorder.

// The message box shown right now, or null.
QMessageBox* ShownMessageBox();

// Runs an action on the next real box once it is shown, for its lifetime:
// made before the code that shows the box, whose own loop then runs the
// action. Polled, so the box may come after other windows. Should no box show
// within limitMs, or the action leave it open, the test fails and every box
// is cancelled, so that its loop ends instead of waiting for the time-out.
class RealBoxWatch {
  public:
    explicit RealBoxWatch(std::function<void(QMessageBox*)> onBox, int limitMs = 10000);
    RealBoxWatch(const RealBoxWatch&) = delete;
    RealBoxWatch& operator=(const RealBoxWatch&) = delete;

    // Whether a box showed and the action ran on it.
    bool answered() const { return done; }

  private:
    void Poll();

    std::function<void(QMessageBox*)> action;
    QDeadlineTimer deadline;
    QTimer poll;
    bool done = false;
};
