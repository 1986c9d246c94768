#pragma once

#include <QString>

#include <atomic>
#include <cstdint>
#include <functional>

class QProgressDialog;
class QWidget;

// What work running off the window's thread shares with the window: how far
// it has come, and whether the user asked it to stop.
class WorkProgress {
  public:
    // total 0: the end is not known, the bar only shows that work goes on.
    void Set(std::uint64_t doneSoFar, std::uint64_t totalToDo) {
        total = totalToDo;
        done = doneSoFar;
    }
    const std::atomic<bool>& CancelFlag() const { return cancel; }
    bool Cancelled() const { return cancel.load(); }
    void Cancel() { cancel = true; }

    std::atomic<std::uint64_t> done = 0;
    std::atomic<std::uint64_t> total = 0;

  private:
    std::atomic<bool> cancel = false;
};

// Runs work on a thread of its own and returns when it has ended; meanwhile
// the windows stay painted and a progress dialog with Cancel, modal to owner,
// shows how far it has come: at once when showAtOnce, else once the work has
// taken longer than a moment. Cancel only asks: the work decides when to stop.
// The work must touch no widget and share no engine connection with the window.
void RunWithProgress(QWidget* owner, const QString& caption, const QString& label, bool showAtOnce,
                     const std::function<void(WorkProgress&)>& work);

// Tests: called with the progress dialog each time one shows.
using ProgressHook = std::function<void(QProgressDialog&)>;
void SetProgressHook(ProgressHook hook);
