/*
 * Finds out whether a path holds a diary and words the answer for the user. OpenCheckedDiaryFile
 * goes from the cheapest test to the dearest: the kind of file, its header, then the engine and
 * the tables, and the first test that fails decides the result. On kOk the connection stays open
 * for the caller, whereas CheckDiaryFile closes it in every case. DiaryFileReason gives the result
 * as a clause and DiaryFileMessage as a sentence with the file's name.
 */
#include "file_check.h"

#include "database_connection.h"
#include "diary_file.h"
#include "result_code.h"
#include "sqlite_api.h"
#include "translate.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <string_view>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// The length is given because the magic ends in a NUL, at which a view made from the bare literal
// would stop.
constexpr std::string_view kSqliteMagic{"SQLite format 3\0", 16};
constexpr std::size_t kHeaderBytes = 100;

// Only the first letter changes, so that a system message can follow a colon within a sentence.
// tolower is undefined for negative values, hence the cast to unsigned char.
std::string Lowered(std::string text) {
    if (!text.empty()) {
        text[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(text[0])));
    }
    return text;
}

DiaryFileCheck Found(DiaryFileKind kind, std::string reason = {}) {
    DiaryFileCheck check;
    check.kind = kind;
    check.reason = std::move(reason);
    return check;
}

// Reads the header: enough to tell an empty file and a foreign one from a
// database without the engine.
DiaryFileCheck CheckHeader(const std::string& path) {
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) {
        return Found(DiaryFileKind::kUnreadable, Lowered(std::strerror(errno)));
    }
    char header[kHeaderBytes];
    std::size_t got = 0;
    // read may return less than was asked, say 60 bytes and then 40, so it is repeated until the
    // header is full or the file ends.
    while (got < kHeaderBytes) {
        const ssize_t n = ::read(descriptor, header + got, kHeaderBytes - got);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            // Saved first, since close may itself change errno.
            const int error = errno;
            ::close(descriptor);
            return Found(DiaryFileKind::kUnreadable, Lowered(std::strerror(error)));
        }
        if (n == 0) {
            break;
        }
        got += static_cast<std::size_t>(n);
    }
    ::close(descriptor);
    if (got == 0) {
        return Found(DiaryFileKind::kEmptyFile);
    }
    // The length is tested first: in a shorter file the rest of header was never filled and must
    // not be compared. A file of 1 to 99 bytes is thus no database, even if it begins with the
    // magic.
    if (got < kHeaderBytes || std::string_view(header, kSqliteMagic.size()) != kSqliteMagic) {
        return Found(DiaryFileKind::kNotDatabase);
    }
    return Found(DiaryFileKind::kOk);
}

std::string JoinNames(const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& name : names) {
        text += (text.empty() ? "" : ", ") + name;
    }
    return text;
}

} // namespace

// The names must be in lower case, because MissingTables compares them with lower(name).
const std::vector<std::string>& DiaryTables() {
    static const std::vector<std::string> tables = {"entry", "medtype", "medlocation", "prefs"};
    return tables;
}

EngineAnswer AskEngine(DatabaseConnection& connection, const std::string& statement) {
    EngineAnswer answer;
    if (!connection.isOpen) {
        // No result code of SQLite is negative, so a closed connection cannot be mistaken for an
        // answer of the engine.
        answer.code = -1;
        return answer;
    }
    // Captures nothing, as only such a lambda converts to the C callback; the answer comes in
    // through out instead. An SQL NULL arrives as a null pointer and becomes an empty text, so
    // callers cannot tell the two apart. Returning anything but 0 would make the engine abort the
    // statement.
    const auto collect = [](void* out, int columns, char** values, char**) {
        std::vector<std::string> row;
        for (int i = 0; i < columns; ++i) {
            row.emplace_back(values[i] != nullptr ? values[i] : "");
        }
        static_cast<EngineAnswer*>(out)->rows.push_back(std::move(row));
        return 0;
    };
    // Rows collected before a failure stay in the answer, so the code has to be looked at before
    // the rows.
    answer.code = sqliteApi.exec(connection.handle, statement.c_str(), collect, &answer, nullptr);
    return answer;
}

// Success says nothing about the file's contents; in OpenCheckedDiaryFile it is MissingTables that
// first makes the engine read them. With readOnly the connection refuses writes for as long as
// query_only stays set.
bool OpenExisting(DatabaseConnection& connection, const std::string& path, bool readOnly) {
    if (!connection.Open(EnginePath(path))) {
        return false;
    }
    // Neither pragma touches the file.
    const std::string settings = std::string(readOnly ? "PRAGMA query_only = 1; " : "") +
                                 "PRAGMA busy_timeout = " + std::to_string(kBusyWaitMs);
    if (!IsResult(AskEngine(connection, settings).code, SqliteResult::kOk)) {
        connection.Close();
        return false;
    }
    return true;
}

TableCheck MissingTables(DatabaseConnection& connection) {
    TableCheck check;
    // The engine matches table names regardless of case, and so does the check.
    const EngineAnswer tables =
        AskEngine(connection, "SELECT lower(name) FROM sqlite_master WHERE type = 'table'");
    check.code = tables.code;
    // missing is still empty here, which would look like a complete diary: callers must look at
    // code first.
    if (!IsResult(tables.code, SqliteResult::kOk)) {
        return check;
    }
    for (const std::string& table : DiaryTables()) {
        const bool present = std::any_of(tables.rows.begin(), tables.rows.end(),
                                         [&](const auto& row) { return row.at(0) == table; });
        if (!present) {
            check.missing.push_back(table);
        }
    }
    return check;
}

DiaryFileCheck CheckDiaryFile(DatabaseConnection& connection, const std::string& path) {
    DiaryFileCheck check = OpenCheckedDiaryFile(connection, path);
    connection.Close();
    return check;
}

DiaryFileCheck OpenCheckedDiaryFile(DatabaseConnection& connection, const std::string& path) {
    // Lets go of whatever was open before, so that an early return below does not leave the caller
    // on the former file.
    connection.Close();
    std::error_code error;
    // Given an error_code, status reports a failure instead of throwing. It follows links: a link
    // to a diary counts as a regular file, a dangling one as not found.
    const fs::file_status status = fs::status(path, error);
    switch (status.type()) {
    case fs::file_type::not_found:
        return Found(DiaryFileKind::kMissing);
    case fs::file_type::none:
        return Found(DiaryFileKind::kUnreadable, Lowered(error.message()));
    case fs::file_type::regular:
        break;
    case fs::file_type::directory:
        return Found(DiaryFileKind::kNotAFile, Translate("DiaryFile", "it is a folder"));
    default:
        return Found(DiaryFileKind::kNotAFile, Translate("DiaryFile", "it is not an ordinary file"));
    }
    DiaryFileCheck check = CheckHeader(path);
    // Settled before the engine is asked, because SQLite takes an empty file for a valid database
    // without tables, and it would be reported as lacking all four.
    if (check.kind != DiaryFileKind::kOk) {
        return check;
    }
    if (!OpenExisting(connection, path, true)) {
        return Found(DiaryFileKind::kUnreadable, Translate("DiaryFile", "the SQLite engine cannot open it"));
    }
    TableCheck tables = MissingTables(connection);
    // Kept apart from damage: a lock held by another program passes, and the file may be a sound
    // diary.
    if (IsResult(tables.code, SqliteResult::kBusy) || IsResult(tables.code, SqliteResult::kLocked)) {
        connection.Close();
        return Found(DiaryFileKind::kBusy);
    }
    if (!IsResult(tables.code, SqliteResult::kOk)) {
        connection.Close();
        return Found(DiaryFileKind::kDamaged);
    }
    if (!tables.missing.empty()) {
        connection.Close();
        check.kind = DiaryFileKind::kLacksTables;
        check.missingTables = std::move(tables.missing);
    }
    // Still kOk from the header check unless tables are missing. The connection handed over is
    // open with query_only set.
    return check;
}

std::string DiaryFileReason(const DiaryFileCheck& check) {
    switch (check.kind) {
    case DiaryFileKind::kOk:
        return Translate("DiaryFile", "it is a Tresvane diary");
    case DiaryFileKind::kMissing:
        return Translate("DiaryFile", "it does not exist");
    case DiaryFileKind::kEmptyFile:
        return Translate("DiaryFile", "it is an empty file");
    case DiaryFileKind::kNotAFile:
        // Already a whole translated clause, such as "it is a folder", unlike the system's reason
        // below, which needs words around it.
        return check.reason;
    case DiaryFileKind::kUnreadable:
        //: %1 is the system's reason.
        return FormatText(Translate("DiaryFile", "it cannot be read: %1"), {check.reason});
    case DiaryFileKind::kNotDatabase:
        return Translate("DiaryFile", "it is not a database");
    case DiaryFileKind::kDamaged:
        return Translate("DiaryFile", "it is damaged: the SQLite engine cannot read it");
    case DiaryFileKind::kLacksTables:
        //: %1 names the table as the file does (entry, medtype, medlocation, prefs): it stays as it is.
        return FormatText(check.missingTables.size() == 1
                              ? Translate("DiaryFile", "it lacks the table %1")
                              //: %1 lists the tables as the file names them: they stay as they are.
                              : Translate("DiaryFile", "it lacks the tables %1"),
                          {JoinNames(check.missingTables)});
    case DiaryFileKind::kBusy:
        return Translate("DiaryFile", "it is in use by another program");
    }
    // Reached only by a value outside the enumeration. Having no default in the switch lets the
    // compiler point out a kind added later.
    return {};
}

std::string DiaryFileMessage(const std::string& name, const DiaryFileCheck& check) {
    switch (check.kind) {
    case DiaryFileKind::kOk:
        //: %1 is the diary's file name.
        return FormatText(Translate("DiaryFile", "%1 is a Tresvane diary"), {name});
    case DiaryFileKind::kMissing:
        return FormatText(Translate("DiaryFile", "%1 does not exist"), {name});
    case DiaryFileKind::kUnreadable:
        //: %1 is the diary's file name, %2 the system's reason.
        return FormatText(Translate("DiaryFile", "%1 cannot be read: %2"), {name, check.reason});
    case DiaryFileKind::kDamaged:
        return FormatText(Translate("DiaryFile", "%1 is damaged: the SQLite engine cannot read it"), {name});
    case DiaryFileKind::kBusy:
        return FormatText(
            Translate("DiaryFile", "%1 is in use by another program; try again when it has finished"),
            {name});
    // Takes the empty file, the path that is no ordinary file, the foreign file and the one
    // lacking tables, as in "x.db is not a Tresvane diary: it lacks the table prefs". The kinds
    // above have their own sentences, since a missing, unreadable, damaged or busy file may well
    // be a diary.
    default:
        //: %1 is the file's name, %2 why it is not a diary, such as "it is an empty file".
        return FormatText(Translate("DiaryFile", "%1 is not a Tresvane diary: %2"),
                          {name, DiaryFileReason(check)});
    }
}
