/*
 * Reads query results in two ways that share the compile step. Query copies the rows into one
 * packed buffer, which the cursor methods then decode; WalkRows keeps nothing and hands each row
 * to a visitor while the statement stands on it. In a held result, the row marks and the last
 * known row start turn a row number into a buffer offset. A held result must be closed before the
 * next Query, and a read that fails midway leaves nothing held.
 */
#include "record_set.h"

#include "database_connection.h"
#include "result_code.h"
#include "stored_values.h"

#include <charconv>
#include <cstring>
#include <new>

namespace {

std::string_view Cstr(const unsigned char* text) {
    return text == nullptr ? std::string_view() : std::string_view(reinterpret_cast<const char*>(text));
}

// Query and RowStart must use the same step. A larger one keeps fewer marks but makes RowStart
// skip more rows.
constexpr int kRowsPerMark = 16;

StorageClass ColumnClass(sqlite3_stmt* statement, int column) {
    return static_cast<StorageClass>(sqliteApi.column_type(statement, column));
}

// Every value is converted by its own storage class. Integers are read as the
// engine's decimal text so that 64-bit values come through whole.
std::string_view Converted(sqlite3_stmt* statement, int column, StorageClass storageClass,
                           std::string& scratch) {
    switch (storageClass) {
    case StorageClass::kFloat: {
        // Fixed notation with six decimals and always a point, whatever the
        // locale of the process: the same text as "%f" in the C locale.
        scratch.resize(400); // room for the largest double in full
        const double value = sqliteApi.column_double(statement, column);
        const auto written = std::to_chars(scratch.data(), scratch.data() + scratch.size(), value,
                                           std::chars_format::fixed, 6);
        // The view points into scratch, so the next float converted with the same scratch
        // overwrites it. Query copies each value out before converting another.
        return std::string_view(scratch.data(), static_cast<std::size_t>(written.ptr - scratch.data()));
    }
    case StorageClass::kInteger:
    case StorageClass::kText:
    // A blob is read through the text accessor: it adds the terminating zero, so
    // the text ends at the blob's first zero byte and never runs past its end.
    case StorageClass::kBlob:
        return Cstr(sqliteApi.column_text(statement, column));
    default:
        // NULL becomes an empty text, so a held result tells it from a stored empty text only by
        // columnTypes, and only for the first row.
        return std::string_view();
    }
}

// Reads one stored length and moves past it.
std::size_t ReadLength(const char*& at) {
    std::size_t length = 0;
    int shift = 0;
    unsigned char byte = 0;
    // The low seven bits come first: the bytes 0xAC 0x02 give 44 + (2 << 7) = 300.
    do {
        byte = static_cast<unsigned char>(*at++);
        length |= static_cast<std::size_t>(byte & 0x7f) << shift;
        shift += 7;
    } while ((byte & 0x80) != 0);
    return length;
}

// A statement that does not compile leaves no compiled statement; its column
// count then reads as 0.
sqlite3_stmt* Prepared(DatabaseConnection& connection, std::string_view statement) {
    sqlite3_stmt* compiled = nullptr;
    sqliteApi.prepare(connection.handle, statement.data(), static_cast<int>(statement.size()), &compiled,
                      nullptr);
    return compiled;
}

} // namespace

std::string_view WalkedRow::Text(int column) {
    if (column < 0 || column >= columnCount) {
        return std::string_view();
    }
    return Converted(statement, column, ColumnClass(statement, column),
                     scratch[static_cast<std::size_t>(column)]);
}

double WalkedRow::Number(int column) const {
    return column < 0 || column >= columnCount ? 0 : sqliteApi.column_double(statement, column);
}

StoredView WalkedRow::Stored(int column) {
    if (column < 0 || column >= columnCount) {
        return {};
    }
    // The class is asked before the value is read, because reading a value as text may convert it
    // and leave its reported type undefined.
    const StorageClass storageClass = ColumnClass(statement, column);
    switch (storageClass) {
    case StorageClass::kNull:
        return {StorageClass::kNull, std::string_view()};
    case StorageClass::kFloat: {
        std::string& text = scratch[static_cast<std::size_t>(column)];
        text = StoredRealText(sqliteApi.column_double(statement, column));
        return {StorageClass::kFloat, text};
    }
    case StorageClass::kInteger:
        // The engine's own text would be written with its printf into memory
        // it allocates, for every value of a long read; the digits are the same.
        if (sqliteApi.column_int64 != nullptr) {
            std::string& text = scratch[static_cast<std::size_t>(column)];
            text.resize(20); // "-9223372036854775808"
            const auto written = std::to_chars(text.data(), text.data() + text.size(),
                                               sqliteApi.column_int64(statement, column));
            return {storageClass,
                    std::string_view(text.data(), static_cast<std::size_t>(written.ptr - text.data()))};
        }
        return {storageClass, Cstr(sqliteApi.column_text(statement, column))};
    default:
        return {storageClass, Cstr(sqliteApi.column_text(statement, column))};
    }
}

std::string_view WalkedRow::EngineText(int column) const {
    return column < 0 || column >= columnCount ? std::string_view()
                                               : Cstr(sqliteApi.column_text(statement, column));
}

std::int64_t WalkedRow::Integer(int column) const {
    if (column < 0 || column >= columnCount) {
        return 0;
    }
    // The engine's 64-bit accessor is optional; without it the number is parsed from the engine's
    // text.
    return sqliteApi.column_int64 != nullptr ? sqliteApi.column_int64(statement, column)
                                             : ReadInteger(EngineText(column));
}

int WalkRows(DatabaseConnection& connection, std::string_view statement, RowVisitor onRow, void* context) {
    if (!connection.libraryLoaded) {
        return CSmartDBRecordSet::kNoLibrary;
    }
    if (!connection.isOpen) {
        return CSmartDBRecordSet::kNotOpen;
    }
    WalkedRow row;
    row.statement = Prepared(connection, statement);
    row.columnCount = row.statement == nullptr ? 0 : sqliteApi.column_count(row.statement);
    // This covers both a statement that does not compile and one that yields no columns, such as a
    // plain UPDATE. The latter is never stepped, so it changes nothing, but it still has to be
    // finalized.
    if (row.columnCount == 0) {
        if (row.statement != nullptr) {
            sqliteApi.finalize(row.statement);
        }
        return CSmartDBRecordSet::kNoColumns;
    }
    int stepCode = 0;
    bool stopped = false;
    try {
        row.scratch.resize(static_cast<std::size_t>(row.columnCount));
        // The stop flag is tested before the step, so no further row is fetched once the visitor
        // has declined.
        while (!stopped && IsResult(stepCode = sqliteApi.step(row.statement), SqliteResult::kRow)) {
            stopped = !onRow(context, row);
        }
    } catch (...) {
        // The visitor or the scratch allocation may throw; the statement must be finalized before
        // the exception leaves, or nothing would release it.
        sqliteApi.finalize(row.statement);
        throw;
    }
    sqliteApi.finalize(row.statement);
    // After a stop the last step code is still kRow, so the flag is what makes it count as
    // success.
    return stopped || IsResult(stepCode, SqliteResult::kDone) ? CSmartDBRecordSet::kQueryOk
                                                              : CSmartDBRecordSet::kReadFailed;
}

CSmartDBRecordSet::~CSmartDBRecordSet() {
    Close();
}

bool CSmartDBRecordSet::InitInstance() {
    // Only the counters and the flag are reset here. The texts stay allocated until the next Query
    // discards them, and Close, seeing no result, does not free them.
    cursor = -1;
    rowCount = -1;
    columnCount = 0;
    hasResult = false;
    return true;
}

int CSmartDBRecordSet::Query(DatabaseConnection& connection, std::string_view statement) {
    if (!connection.libraryLoaded) {
        return kNoLibrary;
    }
    // A result without rows is held too, so it also has to be closed before the next Query.
    if (hasResult) {
        return kStillHolding;
    }
    if (!connection.isOpen) {
        return kNotOpen;
    }

    // Lists left behind by InitInstance must not mix with the new result.
    Discard();
    sqlite3_stmt* compiled = Prepared(connection, statement);
    const int columns = compiled == nullptr ? 0 : sqliteApi.column_count(compiled);
    for (int i = 0; i < columns; ++i) {
        const char* name = sqliteApi.column_name(compiled, i);
        // A null name is kept as an empty one, so that names and columns still match by index and
        // the count below stays right.
        columnNames.emplace_back(name == nullptr ? "" : name);
    }
    columnCount = static_cast<int>(columnNames.size());
    if (columnCount == 0) {
        if (compiled != nullptr) {
            sqliteApi.finalize(compiled);
        }
        columnNames.clear();
        return kNoColumns;
    }

    hasResult = true;
    std::string scratch;
    int rowsRead = 0;
    int stepCode = 0;
    try {
        while (IsResult(stepCode = sqliteApi.step(compiled), SqliteResult::kRow)) {
            // Taken before the row's first value is appended, so the mark is the row's own start:
            // rows 0, 16, 32 and so on get one.
            if (rowsRead % kRowsPerMark == 0) {
                rowMarks.push_back(buffer.Size());
            }
            for (int i = 0; i < columnCount; ++i) {
                const StorageClass storageClass = ColumnClass(compiled, i);
                // The types describe the first row only. Later rows may hold other classes, and a
                // result without rows leaves the list empty.
                if (rowsRead == 0) {
                    columnTypes.push_back(storageClass);
                }
                AppendValue(Converted(compiled, i, storageClass, scratch));
            }
            ++rowsRead;
        }
    } catch (const std::bad_alloc&) {
        stepCode = -1; // too large to hold: reported like any other failed read
    }
    // Reached after a full read, a failed step and a failed allocation alike, so the statement is
    // released once in each case.
    sqliteApi.finalize(compiled);

    if (!IsResult(stepCode, SqliteResult::kDone)) {
        Discard();
        return kReadFailed;
    }
    buffer.Trim();
    rowCount = rowsRead;
    cursor = 0;
    return kQueryOk;
}

void CSmartDBRecordSet::AppendValue(std::string_view text) {
    // Ten extra bytes are enough for the length: 64 bits in groups of seven need at most ten.
    char* at = buffer.Grow(text.size() + 10);
    char* const start = at;
    std::size_t length = text.size();
    while (length >= 0x80) {
        *at++ = static_cast<char>((length & 0x7f) | 0x80);
        length >>= 7;
    }
    *at++ = static_cast<char>(length);
    // The view of a NULL value has a null data pointer, which memcpy must not be given even for
    // zero bytes.
    if (!text.empty()) {
        std::memcpy(at, text.data(), text.size());
    }
    // The copy does not advance at, so the text size is added here. A 300-byte text takes two
    // length bytes and commits 302.
    buffer.Commit(static_cast<std::size_t>(at - start) + text.size());
    textBytes += text.size();
}

void CSmartDBRecordSet::Discard() {
    buffer.Clear();
    // Swapping with an empty vector gives the memory back; clear would keep the capacity.
    std::vector<std::size_t>().swap(rowMarks);
    columnNames.clear();
    columnTypes.clear();
    textBytes = 0;
    columnCount = 0;
    // A row start remembered from the old result would send RowStart to a wrong offset in the new
    // one.
    knownRow = -1;
    hasResult = false;
}

bool CSmartDBRecordSet::Close() {
    if (!hasResult) {
        return false;
    }
    Discard();
    return true;
}

bool CSmartDBRecordSet::IsEnd() const {
    // Discard leaves cursor and rowCount as they were, so hasResult must be asked as well. A
    // result without rows has both at 0 and is at its end from the start.
    return !hasResult || cursor == rowCount;
}

void CSmartDBRecordSet::MoveNext() {
    if (cursor < rowCount) {
        ++cursor;
    }
}

std::size_t CSmartDBRecordSet::RowStart(int row) const {
    // The row must exist; callers check that first. For row 37 the walk begins at row 32, mark 2.
    // If row 36 is the known one, it begins there and skips a single row; a known row of 20 or 40
    // is of no use.
    int from = row / kRowsPerMark * kRowsPerMark;
    std::size_t offset = rowMarks[static_cast<std::size_t>(row / kRowsPerMark)];
    if (knownRow >= from && knownRow <= row) {
        from = knownRow;
        offset = knownRowStart;
    }
    const char* at = buffer.Data() + offset;
    for (; from < row; ++from) {
        for (int i = 0; i < columnCount; ++i) {
            // ReadLength moves at past the length bytes, and the right side is evaluated before
            // the left, so the sum starts from the value's first byte and lands on the next value.
            at += ReadLength(at);
        }
    }
    knownRow = row;
    knownRowStart = static_cast<std::size_t>(at - buffer.Data());
    return knownRowStart;
}

std::optional<std::string_view> CSmartDBRecordSet::GetText(int column) const {
    if (!hasResult || cursor < 0 || cursor >= rowCount || column < 0 || column >= columnCount) {
        return std::nullopt;
    }
    const char* at = buffer.Data() + RowStart(cursor);
    for (int i = 0; i < column; ++i) {
        at += ReadLength(at);
    }
    const std::size_t length = ReadLength(at);
    return std::string_view(at, length);
}

bool CSmartDBRecordSet::GetRow(std::span<std::string_view> values) const {
    // Asking for fewer values than there are columns is allowed; they are filled from column 0 on.
    if (!hasResult || cursor < 0 || cursor >= rowCount ||
        values.size() > static_cast<std::size_t>(columnCount)) {
        return false;
    }
    const char* at = buffer.Data() + RowStart(cursor);
    for (std::string_view& value : values) {
        const std::size_t length = ReadLength(at);
        value = std::string_view(at, length);
        at += length;
    }
    // A whole row ends where the next begins, so walking on finds it at once.
    if (values.size() == static_cast<std::size_t>(columnCount)) {
        // After the last row this names a row that does not exist. That does no harm: RowStart
        // uses a known row only when it is not past the row asked for.
        knownRow = cursor + 1;
        knownRowStart = static_cast<std::size_t>(at - buffer.Data());
    }
    return true;
}

std::size_t CSmartDBRecordSet::HeldBytes() const {
    // Counts reserved memory, not just the part in use; column names and types are left out.
    return buffer.Capacity() + rowMarks.capacity() * sizeof(std::size_t);
}

std::size_t CSmartDBRecordSet::TextBytes() const {
    return textBytes;
}
