#pragma once

#include "database_connection.h"

// A transaction on an open connection that is rolled back when it goes out of
// scope uncommitted, so that no early return or refused step leaves it open.
class Transaction {
  public:
    // kImmediate takes the write lock at once, so that nothing changes between
    // what the transaction reads and what it writes; kDeferred takes locks as
    // the statements need them (a read transaction holds one moment's file).
    enum class Mode { kDeferred, kImmediate };

    Transaction(DatabaseConnection& connection, Mode mode)
        : target(connection),
          begun(connection.Execute(mode == Mode::kImmediate ? "BEGIN IMMEDIATE" : "BEGIN")) {}
    ~Transaction() {
        if (begun && !committed) {
            target.Execute("ROLLBACK");
        }
    }
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    // False when the engine refused to begin: another connection holds the
    // lock past the busy wait, or the file is read-only or damaged.
    bool Begun() const { return begun; }
    // False when nothing was begun or the engine refused to commit; what was
    // written is then rolled back when the transaction goes.
    bool Commit() {
        committed = begun && target.Execute("COMMIT");
        return committed;
    }

  private:
    DatabaseConnection& target;
    bool begun;
    bool committed = false;
};
