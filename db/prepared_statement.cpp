/*
 * Compiles one statement and runs it repeatedly through the engine's function table. Prepare comes
 * first, then the Bind calls, then Run, which leaves the statement ready for new values. A failed
 * bind only sets a flag, so callers learn of it from Run's result.
 */
#include "prepared_statement.h"

#include "database_connection.h"
#include "result_code.h"

#include <climits>

PreparedStatement::~PreparedStatement() {
    Release();
}

bool PreparedStatement::Prepare(DatabaseConnection& connection, std::string_view statement) {
    Release();
    if (!connection.libraryLoaded || !connection.isOpen || !sqliteApi.CanBind()) {
        return false;
    }
    // The return code is not needed: on an error the engine leaves compiled null. Passing the
    // length lets the view lack a terminating zero.
    sqliteApi.prepare(connection.handle, statement.data(), static_cast<int>(statement.size()), &compiled,
                      nullptr);
    return compiled != nullptr;
}

void PreparedStatement::Release() {
    if (compiled != nullptr) {
        sqliteApi.finalize(compiled);
        compiled = nullptr;
    }
    bindFailed = false;
}

int PreparedStatement::ParameterCount() const {
    return compiled == nullptr ? 0 : sqliteApi.bind_parameter_count(compiled);
}

void PreparedStatement::Check(int code) {
    bindFailed |= !IsResult(code, SqliteResult::kOk);
}

void PreparedStatement::BindText(int parameter, std::string_view text) {
    if (text.size() > INT_MAX) {
        bindFailed = true;
        return;
    }
    // A null pointer would bind NULL, not an empty text.
    Check(sqliteApi.bind_text(compiled, parameter, text.data() == nullptr ? "" : text.data(),
                              static_cast<int>(text.size()), nullptr));
}

void PreparedStatement::BindInteger(int parameter, std::int64_t value) {
    Check(sqliteApi.bind_int64(compiled, parameter, value));
}

void PreparedStatement::BindReal(int parameter, double value) {
    Check(sqliteApi.bind_double(compiled, parameter, value));
}

void PreparedStatement::BindNull(int parameter) {
    Check(sqliteApi.bind_null(compiled, parameter));
}

bool PreparedStatement::Run() {
    if (compiled == nullptr) {
        return false;
    }
    // After a failed bind the statement is not stepped, so no row is written with a value missing.
    const bool done = !bindFailed && IsResult(sqliteApi.step(compiled), SqliteResult::kDone);
    sqliteApi.reset(compiled);
    // A reset keeps the bindings; without this, a parameter left unbound next time would repeat
    // its old value instead of being NULL.
    sqliteApi.clear_bindings(compiled);
    bindFailed = false;
    return done;
}
