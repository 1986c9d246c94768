#include "record_set.h"

#include "database_connection.h"

#include <cstdio>
#include <cstring>

namespace {

constexpr int kRow = 100;
constexpr int kDone = 101;

std::string_view Cstr(const unsigned char* text) {
    return text == nullptr ? std::string_view() : std::string_view(reinterpret_cast<const char*>(text));
}

// Every value is converted by its own storage class. Integers are read as the
// engine's decimal text so that 64-bit values come through whole.
void AppendConverted(sqlite3_stmt* statement, int column, int storageClass, std::string& scratch,
                     std::string_view& text) {
    switch (storageClass) {
    case kFloat: {
        const double value = sqliteApi.column_double(statement, column);
        const int length = std::snprintf(nullptr, 0, "%f", value);
        scratch.resize(static_cast<std::size_t>(length) + 1);
        std::snprintf(scratch.data(), scratch.size(), "%f", value);
        text = std::string_view(scratch.data(), static_cast<std::size_t>(length));
        return;
    }
    case kInteger:
    case kText:
    // A blob is read through the text accessor: it adds the terminating zero, so
    // the text ends at the blob's first zero byte and never runs past its end.
    case kBlob:
        text = Cstr(sqliteApi.column_text(statement, column));
        return;
    default:
        text = std::string_view();
        return;
    }
}

} // namespace

CSmartDBRecordSet::~CSmartDBRecordSet() {
    Close();
}

bool CSmartDBRecordSet::InitInstance() {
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
    if (hasResult) {
        return kStillHolding;
    }
    if (!connection.isOpen) {
        return kNotOpen;
    }

    // Lists left behind by InitInstance must not mix with the new result.
    Discard();
    sqlite3_stmt* compiled = nullptr;
    // A statement that does not compile leaves no compiled statement; its
    // column count then reads as 0 below.
    sqliteApi.prepare(connection.handle, statement.data(), static_cast<int>(statement.size()), &compiled,
                      nullptr);
    const int columns = compiled == nullptr ? 0 : sqliteApi.column_count(compiled);
    for (int i = 0; i < columns; ++i) {
        const char* name = sqliteApi.column_name(compiled, i);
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
    while ((stepCode = sqliteApi.step(compiled)) == kRow) {
        rowStarts.push_back(buffer.size());
        for (int i = 0; i < columnCount; ++i) {
            const int storageClass = sqliteApi.column_type(compiled, i);
            if (rowsRead == 0) {
                columnTypes.push_back(storageClass);
            }
            std::string_view text;
            AppendConverted(compiled, i, storageClass, scratch, text);
            AppendValue(text);
        }
        ++rowsRead;
    }
    sqliteApi.finalize(compiled);

    if (stepCode != kDone) {
        Discard();
        return kReadFailed;
    }
    rowCount = rowsRead;
    cursor = 0;
    return kQueryOk;
}

void CSmartDBRecordSet::AppendValue(std::string_view text) {
    std::size_t length = text.size();
    do {
        unsigned char byte = length & 0x7f;
        length >>= 7;
        if (length != 0) {
            byte |= 0x80;
        }
        buffer.push_back(static_cast<char>(byte));
    } while (length != 0);
    buffer.append(text);
    textBytes += text.size();
}

void CSmartDBRecordSet::Discard() {
    // Swapping with empty containers hands the memory back at once.
    std::string().swap(buffer);
    std::vector<std::size_t>().swap(rowStarts);
    columnNames.clear();
    columnTypes.clear();
    textBytes = 0;
    columnCount = 0;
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
    return !hasResult || cursor == rowCount;
}

void CSmartDBRecordSet::MoveNext() {
    if (cursor < rowCount) {
        ++cursor;
    }
}

std::optional<std::string_view> CSmartDBRecordSet::GetText(int column) const {
    if (!hasResult || cursor < 0 || cursor >= rowCount || column < 0 || column >= columnCount) {
        return std::nullopt;
    }
    const char* at = buffer.data() + rowStarts[static_cast<std::size_t>(cursor)];
    for (int i = 0;; ++i) {
        std::size_t length = 0;
        int shift = 0;
        unsigned char byte = 0;
        do {
            byte = static_cast<unsigned char>(*at++);
            length |= static_cast<std::size_t>(byte & 0x7f) << shift;
            shift += 7;
        } while ((byte & 0x80) != 0);
        if (i == column) {
            return std::string_view(at, length);
        }
        at += length;
    }
}

std::size_t CSmartDBRecordSet::HeldBytes() const {
    return buffer.capacity() + rowStarts.capacity() * sizeof(std::size_t);
}

std::size_t CSmartDBRecordSet::TextBytes() const {
    return textBytes;
}
