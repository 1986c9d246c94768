// Text values placed in statements as quoted literals, run through the
// program's own binding of the engine: whatever the text, it is stored and
// found as itself and never changes the statement around it.

#include "check.h"
#include "database_connection.h"
#include "record_set.h"
#include "stored_values.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

using Column = std::vector<std::string>;

DatabaseConnection& Connection() {
    // Never destroyed: the engine stays loaded until the process ends.
    static DatabaseConnection* connection = new DatabaseConnection();
    return *connection;
}

// The values of a one-column query, or nothing when the engine cannot compile it.
std::optional<Column> QueryColumn(std::string_view statement) {
    // One record set for the whole run, like the main window's.
    static CSmartDBRecordSet records;
    const int code = records.Query(Connection(), statement);
    if (code == CSmartDBRecordSet::kNoColumns) {
        return std::nullopt;
    }
    FUZZ_REQUIRE(code == CSmartDBRecordSet::kQueryOk);
    FUZZ_REQUIRE(records.columnCount == 1);
    Column values;
    for (; !records.IsEnd(); records.MoveNext()) {
        const std::optional<std::string_view> text = records.GetText(0);
        FUZZ_REQUIRE(text.has_value());
        values.emplace_back(*text);
    }
    FUZZ_REQUIRE(records.Close());
    return values;
}

Column Rows(std::string_view statement) {
    std::optional<Column> values = QueryColumn(statement);
    FUZZ_REQUIRE(values.has_value());
    return *values;
}

bool OnlyTableIntact() {
    return Rows("SELECT name FROM sqlite_master") == Column{"t"};
}

std::string Insert(std::string_view value) {
    return "INSERT INTO t (v) VALUES (" + SqlTextLiteral(value) + ")";
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string value(reinterpret_cast<const char*>(data), size);
    const std::string literal = SqlTextLiteral(value);

    DatabaseConnection& connection = Connection();
    FUZZ_REQUIRE(connection.libraryLoaded);
    // One database for the run, emptied for each input.
    static const bool created = connection.Open(":memory:") && connection.Execute("CREATE TABLE t (v TEXT)");
    FUZZ_REQUIRE(created);
    FUZZ_REQUIRE(OnlyTableIntact());
    FUZZ_REQUIRE(connection.Execute("DELETE FROM t"));

    const std::size_t zero = value.find('\0');
    if (zero != std::string::npos) {
        // The engine reads a statement only up to its first zero byte, which lies
        // inside the literal: the cut statement has an open quote and must be
        // refused, not run in part.
        FUZZ_REQUIRE(!connection.Execute(Insert(value)));
        FUZZ_REQUIRE(Rows("SELECT count(*) FROM t") == Column{"0"});
        // Nor may a lookup of the text find the row holding what comes before the zero.
        FUZZ_REQUIRE(connection.Execute(Insert(value.substr(0, zero))));
        const std::optional<Column> found = QueryColumn("SELECT v FROM t WHERE v=" + literal);
        FUZZ_REQUIRE(!found.has_value() || found->empty());
        FUZZ_REQUIRE(OnlyTableIntact());
        return 0;
    }

    FUZZ_REQUIRE(connection.Execute(Insert(value)));
    FUZZ_REQUIRE(Rows("SELECT v FROM t") == Column{value});
    FUZZ_REQUIRE(Rows("SELECT v FROM t WHERE v=" + literal) == Column{value});
    // Inside a search pattern, as a search for the text builds it.
    FUZZ_REQUIRE(Rows("SELECT v FROM t WHERE v LIKE " + SqlTextLiteral("%" + value + "%")) == Column{value});

    const std::string reversed(value.rbegin(), value.rend());
    FUZZ_REQUIRE(connection.Execute("UPDATE t SET v=" + SqlTextLiteral(reversed) + " WHERE v=" + literal));
    FUZZ_REQUIRE(Rows("SELECT v FROM t") == Column{reversed});
    FUZZ_REQUIRE(OnlyTableIntact());
    return 0;
}
