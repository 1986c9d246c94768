#pragma once

#include "text_buffer.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

class DatabaseConnection;
struct sqlite3_stmt;

// Storage classes as the engine reports them.
enum class StorageClass : int { kInteger = 1, kFloat = 2, kText = 3, kBlob = 4, kNull = 5 };

// One query's whole result, held in memory as texts and walked with a cursor.
//
// The texts live in one buffer, row after row, each value written as its
// length (7 bits a byte, high bit set while more follow) and then its bytes.
// Only every 16th row's start is kept; the reader finds the others from there
// and remembers where the current row starts, so walking the rows in order
// costs nothing extra. A list of a million entries takes little more memory
// than its texts.
class CSmartDBRecordSet {
  public:
    // Results of Query.
    enum QueryCode {
        kQueryOk = 0,
        kNoLibrary = 1,
        kNotOpen = 2,
        kStillHolding = 3,
        kNoColumns = 4,
        // The engine stopped delivering rows before the end (busy, locked or
        // damaged file). Nothing is held: a partial list would pass for a
        // complete one.
        kReadFailed = 5,
    };

    CSmartDBRecordSet() = default;
    virtual ~CSmartDBRecordSet();
    CSmartDBRecordSet(const CSmartDBRecordSet&) = delete;
    CSmartDBRecordSet& operator=(const CSmartDBRecordSet&) = delete;

    virtual bool InitInstance();

    int Query(DatabaseConnection& connection, std::string_view statement);
    bool Close();
    bool IsEnd() const;
    void MoveNext();
    // The view stays valid until the next Close or Query.
    std::optional<std::string_view> GetText(int column) const;
    // The first values.size() columns of the current row in one pass, for
    // callers that read every row whole; false, with nothing written, without
    // a current row or for more values than columns. Views as for GetText.
    bool GetRow(std::span<std::string_view> values) const;

    // Bytes held for the result, and the bytes of its texts alone.
    std::size_t HeldBytes() const;
    std::size_t TextBytes() const;

    bool hasResult = false;
    std::vector<std::string> columnNames;
    std::vector<StorageClass> columnTypes;
    int columnCount = 0;
    int cursor = -1;
    int rowCount = -1;

  private:
    void AppendValue(std::string_view text);
    void Discard();
    std::size_t RowStart(int row) const;

    TextBuffer buffer;
    std::vector<std::size_t> rowMarks;
    std::size_t textBytes = 0;
    mutable int knownRow = -1;
    mutable std::size_t knownRowStart = 0;
};

// A value as stored, for callers that must name exactly what the file holds:
// its storage class and its text. Integers come as the engine's decimal text,
// so 64-bit values stay whole; reals as their shortest exact decimal
// (StoredRealText); texts as stored, up to a first NUL; null as kNull with no text.
struct StoredView {
    StorageClass storageClass = StorageClass::kNull;
    std::string_view text;
};

// One row of a walk (WalkRows), read from the engine column by column as the
// caller asks, so that columns not read cost nothing. Each column is read one
// way only: the engine may convert a value when it is read.
class WalkedRow {
  public:
    // As Query would hold it; the view lasts until the walk moves on. Empty
    // for a column that does not exist.
    std::string_view Text(int column);
    // The engine's own reading of the value as a number, without a detour
    // through its text: 0 for NULL, for a column that does not exist and for
    // a text that does not begin with a number.
    double Number(int column) const;
    // As stored; views as for Text. Null for a column that does not exist.
    StoredView Stored(int column);
    // The engine's own text of the value, its storage class not asked: one
    // engine call, for a long read that only shows values. Reals as the engine
    // writes them (at most 15 significant digits, "120.0"); empty for NULL and
    // for a column that does not exist. Views as for Text.
    std::string_view EngineText(int column) const;
    // An integer as the engine reads it (an integer id, say), without a text
    // written and read back: 0 for NULL and for a column that does not exist.
    std::int64_t Integer(int column) const;

    int columnCount = 0;

  private:
    friend int WalkRows(DatabaseConnection&, std::string_view, bool (*)(void*, WalkedRow&), void*);

    sqlite3_stmt* statement = nullptr;
    std::vector<std::string> scratch; // one a column: a row may hold several floats
};

// Steps a query straight from the engine and hands each row to onRow, keeping
// nothing: for callers that read a large result once, in order. onRow returns
// false to stop there (a stop is no failure); one that returns nothing reads
// every row. Result codes as Query's, except kStillHolding; on kReadFailed the
// rows already handed over are not the whole result.
using RowVisitor = bool (*)(void* context, WalkedRow& row);
int WalkRows(DatabaseConnection& connection, std::string_view statement, RowVisitor onRow, void* context);

template <typename OnRow>
int WalkRows(DatabaseConnection& connection, std::string_view statement, OnRow onRow) {
    return WalkRows(
        connection, statement,
        [](void* context, WalkedRow& row) {
            OnRow& visit = *static_cast<OnRow*>(context);
            if constexpr (std::is_void_v<std::invoke_result_t<OnRow&, WalkedRow&>>) {
                visit(row);
                return true;
            } else {
                return static_cast<bool>(visit(row));
            }
        },
        &onRow);
}
