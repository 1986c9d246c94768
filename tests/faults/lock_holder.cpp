/*
 * Drives a sqlite3 child process so that a lock on the diary is held from outside the test
 * program. The constructor sends the opening statements and waits for a marker to come back; from
 * then on the child sits reading its input with the transaction open. Letting go means sending
 * more input, either at once or behind a sleep, and release() also ends the child.
 */
#include "lock_holder.h"

#include <QDeadlineTimer>

namespace {
// Hang guards only: the program answers at once on any machine.
constexpr int kGuardMs = 60000;
const QByteArray kMarker = QByteArrayLiteral("locked");
} // namespace

LockHolder::LockHolder(const QString& file, Kind kind) {
    const QString program = QStringLiteral(TRESVANE_SQLITE3_PROGRAM);
    if (program.isEmpty()) {
        trouble =
            QStringLiteral("the sqlite3 command-line program was not found when the tests were configured"
                           " (Debian package sqlite3)");
        return;
    }
    // -bail: a BEGIN that fails must end the program rather than print the marker.
    process.start(program, {QStringLiteral("-batch"), QStringLiteral("-bail"), file});
    if (!process.waitForStarted(kGuardMs)) {
        trouble = QStringLiteral("cannot start %1: %2").arg(program, process.errorString());
        return;
    }
    const QByteArray begin =
        kind == kExclusive ? QByteArrayLiteral("BEGIN EXCLUSIVE;\n")
                           : QByteArrayLiteral("BEGIN IMMEDIATE;\n"
                                               "INSERT INTO medtype (name) VALUES ('held elsewhere');\n");
    process.write(begin + "SELECT '" + kMarker + "';\n");
    QByteArray out;
    const QDeadlineTimer guard(kGuardMs);
    // Output can arrive in pieces, so it is gathered until the marker is whole, the child ends or
    // the guard runs out.
    while (!out.contains(kMarker) && process.state() == QProcess::Running && !guard.hasExpired()) {
        process.waitForReadyRead(static_cast<int>(guard.remainingTime()));
        out += process.readAllStandardOutput();
    }
    locked = out.contains(kMarker);
    if (!locked) {
        trouble = QStringLiteral("the lock was not taken: %1")
                      .arg(QString::fromLocal8Bit(out + process.readAllStandardError()));
    }
}

LockHolder::~LockHolder() {
    release();
}

bool LockHolder::release() {
    if (released) {
        return true;
    }
    released = true;
    // Also reached when the constructor never got the child started.
    if (process.state() == QProcess::NotRunning) {
        return false;
    }
    // After releaseIn() the ROLLBACK is already queued; a second one would find no transaction,
    // and its error text would make this release fail.
    process.write(rolledBackByItself ? ".quit\n" : "ROLLBACK;\n.quit\n");
    process.closeWriteChannel();
    if (!process.waitForFinished(kGuardMs)) {
        process.kill();
        process.waitForFinished(kGuardMs);
        trouble = QStringLiteral("the lock holder did not end");
        return false;
    }
    const QByteArray errors = process.readAllStandardError();
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0 || !errors.isEmpty()) {
        trouble = QStringLiteral("the lock holder ended badly: %1").arg(QString::fromLocal8Bit(errors));
        return false;
    }
    return true;
}

// The delay is passed in seconds: 1500 ms becomes "sleep 1.5".
bool LockHolder::releaseIn(int ms) {
    if (!locked || released || rolledBackByItself) {
        return false;
    }
    rolledBackByItself = true;
    // The command line sleeps in a shell of its own, then rolls back.
    process.write(QStringLiteral(".shell sleep %1\nROLLBACK;\n").arg(ms / 1000.0).toUtf8());
    // Pushes the order out now, since the caller may next block without running an event loop.
    return process.waitForBytesWritten(kGuardMs);
}

QString LockHolder::KindName(Kind kind) {
    return kind == kExclusive ? QStringLiteral("exclusive") : QStringLiteral("reserved");
}
