#pragma once

#include "message_box.h"

#include <QStringList>

#include <deque>
#include <functional>
#include <vector>

// Answers every message box for its lifetime without showing it, and records it.
// The policy is strict, so that a box nobody expected fails the test:
//  - queued answers (answerNext) answer the next boxes, in order;
//  - a box without a queued answer is answered kIdOk when it has only an OK
//    button, and fails the test and is answered kIdCancel when it asks OK/Cancel;
//  - a queued answer the box cannot give (anything but kIdOk, kIdCancel or
//    kIdOther, kIdCancel for an OK-only box, kIdOther for a box without a third
//    button) fails the test; the box gets its default answer;
//  - answers still queued when the recorder goes fail the test: a box never came.
// One recorder at a time; its destruction brings the real boxes back.
class MessageBoxRecorder {
  public:
    MessageBoxRecorder();
    ~MessageBoxRecorder();
    MessageBoxRecorder(const MessageBoxRecorder&) = delete;
    MessageBoxRecorder& operator=(const MessageBoxRecorder&) = delete;

    void answerNext(int answer);

    // Every box so far, oldest first; clear() forgets them (queued answers stay).
    const std::vector<MessageBoxCall>& calls() const { return recorded; }
    QStringList texts() const;
    void clear() { recorded.clear(); }

    // Runs while a box "is open", after it is recorded and before it is answered:
    // a test may act on its windows meanwhile, or queue the answer from here.
    std::function<void(const MessageBoxCall&)> onBox;

  private:
    int Answer(const MessageBoxCall& call);

    std::vector<MessageBoxCall> recorded;
    std::deque<int> answers;
};
