#pragma once

#include <QProcess>
#include <QString>

// Another program holding the diary in an open write transaction: the sqlite3
// command line, fed through its standard input and kept waiting there.
//  - kReserved: BEGIN IMMEDIATE and an insert; others may still read.
//  - kExclusive: BEGIN EXCLUSIVE; others can neither read nor write.
class LockHolder {
  public:
    enum Kind { kReserved, kExclusive };

    LockHolder(const QString& file, Kind kind);
    ~LockHolder();
    LockHolder(const LockHolder&) = delete;
    LockHolder& operator=(const LockHolder&) = delete;

    // True once the program reported the transaction open.
    bool held() const { return locked; }
    // Why the lock is not held, for the failure message.
    QString problem() const { return trouble; }

    // Rolls the transaction back and waits for the program to end; false when
    // it did not end cleanly. Idempotent.
    bool release();

    // Lets go of the lock ms milliseconds from now, by itself: the test's own
    // thread is then free to wait on the lock in an action of a window.
    // False when the order could not be handed over.
    bool releaseIn(int ms);

    static QString KindName(Kind kind);

  private:
    QProcess process;
    bool locked = false;
    bool released = false;
    bool rolledBackByItself = false;
    QString trouble;
};
