#pragma once

#include "dialog.h"

#include <QStringList>

#include <deque>
#include <functional>

// Drives the dialogs a test runs: each dialog that enters its modal loop takes
// the next queued action, which runs inside that loop (so it may click through
// other windows, run a nested dialog and drive that one too).
// Strict, so a test never hangs on a window nobody answers:
//  - a dialog that finds no action fails the test and is cancelled;
//  - a dialog still running when its action returns fails the test and is cancelled;
//  - actions left when the driver goes fail the test.
// One driver at a time; it owns CDialog's run hook for its lifetime.
class DialogDriver {
  public:
    using Action = std::function<void(CDialog&)>;

    DialogDriver();
    ~DialogDriver();
    DialogDriver(const DialogDriver&) = delete;
    DialogDriver& operator=(const DialogDriver&) = delete;

    void next(Action action);
    // Shorthands: end the next dialog as its OK or Cancel button would.
    void nextOk();
    void nextCancel();

    // Captions of the dialogs that entered their loops, in order.
    const QStringList& captions() const { return seen; }
    std::size_t pending() const { return actions.size(); }

  private:
    void Run(CDialog& dialog);

    std::deque<Action> actions;
    QStringList seen;
};
