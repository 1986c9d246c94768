#pragma once

// The wait cursor for as long as the object lives: an action that may wait
// for another program's lock on the diary shows that it is busy. Nested ones
// stack; message boxes shown meanwhile show the ordinary arrow.
class CWaitCursor {
  public:
    CWaitCursor();
    ~CWaitCursor();
    CWaitCursor(const CWaitCursor&) = delete;
    CWaitCursor& operator=(const CWaitCursor&) = delete;
};
