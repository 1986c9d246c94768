#pragma once

#include <cstdint>
#include <string_view>

class DatabaseConnection;
struct sqlite3_stmt;

// A statement compiled once and run again and again with new values bound to
// its parameters, so the engine parses it once rather than once a row. Needs
// the engine's optional binding functions (SqliteApi::CanBind).
class PreparedStatement {
  public:
    PreparedStatement() = default;
    ~PreparedStatement();
    PreparedStatement(const PreparedStatement&) = delete;
    PreparedStatement& operator=(const PreparedStatement&) = delete;

    // False when the engine cannot bind, the connection is not open or the
    // statement does not compile. Must be released before the connection closes.
    bool Prepare(DatabaseConnection& connection, std::string_view statement);
    void Release();
    bool IsPrepared() const { return compiled != nullptr; }
    int ParameterCount() const;

    // Parameters are numbered from 1. A text is not copied: it must stay
    // unchanged until Run.
    void BindText(int parameter, std::string_view text);
    void BindInteger(int parameter, std::int64_t value);
    void BindReal(int parameter, double value);
    void BindNull(int parameter);

    // Runs the statement once with the values bound and makes it ready for the
    // next ones; false when a value could not be bound or the engine refused
    // the statement.
    bool Run();

  private:
    void Check(int code);

    sqlite3_stmt* compiled = nullptr;
    bool bindFailed = false;
};
