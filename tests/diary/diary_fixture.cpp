/*
 * Builds diary files in named states and reads files back for comparison. MakeFileState clears the
 * path, writes the plain states as bytes, and makes the database states by first building a good
 * diary with ExecOn and then handing it to Damage. ExecOn and RowsOf open a connection of their
 * own for each call, so no lock or cached page carries over from one to the next. Failures to
 * write, open or query are thrown as std::runtime_error, so a broken fixture does not pass for a
 * test result.
 */
#include "diary_fixture.h"

#include "database_connection.h"
#include "sqlite_api.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <filesystem>
#include <stdexcept>

#include <linux/capability.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Enough entries, with long notes, that the entry table spans many pages.
const char* const kEntries =
    "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 300)"
    " INSERT INTO entry (ts, medid, locid, plvl, plvlprv, rtime, rlvl, notes)"
    " SELECT printf('2023-01-%02d %02d:%02d:00', 1 + i / 60, i / 60, i % 60), 1, 1, i, 0, 0, 0,"
    " printf('%.*c', 100, 'x') FROM n;"
    "INSERT INTO medtype (name) VALUES ('Lantus'), ('Humalog');";

void Resize(const std::string& path, qint64 size) {
    QFile file(QString::fromStdString(path));
    if (!file.resize(size)) {
        throw std::runtime_error("cannot resize " + path);
    }
}

// ReadWrite keeps the bytes that are already there. WriteOnly alone would empty the file on
// opening, and only the new bytes would be left.
void Overwrite(const std::string& path, qint64 offset, const QByteArray& bytes) {
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadWrite) || !file.seek(offset) || file.write(bytes) != bytes.size()) {
        throw std::runtime_error("cannot overwrite " + path);
    }
}

// The engine takes ":memory:" and the empty name for no file at all.
std::string AsFile(const std::string& path) {
    // A leading "./" turns ":memory:" into "./:memory:", which names a real file. Absolute paths
    // pass through unchanged.
    return path.starts_with('/') ? path : "./" + path;
}

} // namespace

void WriteBytes(const std::string& path, const QByteArray& bytes) {
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size()) {
        throw std::runtime_error("cannot write " + path);
    }
}

QStringList FolderContents(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
}

// Names are relative to folder. Whatever is not a regular file is entered as "<folder>", so that a
// new empty folder makes two snapshots differ as well.
std::map<std::string, std::string> Snapshot(const std::string& folder) {
    std::map<std::string, std::string> files;
    for (const auto& item : fs::recursive_directory_iterator(folder)) {
        const std::string name = fs::relative(item.path(), folder).string();
        files[name] = item.is_regular_file() ? ReadFile(item.path().string()) : std::string("<folder>");
    }
    return files;
}

// Gives 0 when stat fails, as it does for a missing file.
ino_t Inode(const std::string& path) {
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 ? status.st_ino : 0;
}

void ExecOn(const std::string& path, const std::string& sql) {
    DatabaseConnection connection;
    if (!connection.Open(AsFile(path)) || !connection.Execute(sql)) {
        throw std::runtime_error("fixture statement failed on " + path + ":\n" + sql);
    }
}

std::vector<TempDatabase::Row> RowsOf(const std::string& path, const std::string& query) {
    if (!fs::is_regular_file(path)) {
        throw std::runtime_error("no file " + path);
    }
    DatabaseConnection connection;
    if (!connection.Open(AsFile(path))) {
        throw std::runtime_error("cannot open " + path);
    }
    std::vector<TempDatabase::Row> rows;
    // The engine's callback is a plain C function pointer, so the lambda captures nothing and gets
    // the result vector through the void pointer. Returning 0 lets the query go on to the next
    // row.
    auto collect = [](void* out, int columns, char** values, char**) {
        TempDatabase::Row row;
        for (int i = 0; i < columns; ++i) {
            row.emplace_back(values[i] != nullptr ? values[i] : "<null>");
        }
        static_cast<std::vector<TempDatabase::Row>*>(out)->push_back(std::move(row));
        return 0;
    };
    if (sqliteApi.exec(connection.handle, query.c_str(), collect, &rows, nullptr) != 0) {
        throw std::runtime_error("fixture query failed on " + path + ":\n" + query);
    }
    return rows;
}

void MakeFileState(const std::string& path, const QString& state) {
    std::error_code ignored;
    // The error code overload does not throw. An empty folder is removed too, but one with
    // contents stays, and the failure is ignored.
    fs::remove(path, ignored);
    if (state == "missing") {
        return;
    }
    if (state == "folder") {
        fs::create_directory(path);
        return;
    }
    if (state == "random bytes") {
        return WriteBytes(path, RandomBytes(64 * 1024));
    }
    if (state == "text file") {
        return WriteBytes(path, "lastmed,nextloc,warntime\n0,0,0\n");
    }
    if (state == "empty file") {
        return WriteBytes(path, {});
    }
    // The remaining states start from a good diary, because Damage asks the engine for the page
    // size and so needs a readable database. A misspelled state also gets this far and makes
    // Damage throw.
    ExecOn(path, ReadFile(TRESVANE_SCHEMA_FILE) + kEntries);
    if (state != "good") {
        Damage(path, state);
    }
}

void Damage(const std::string& path, const QString& state) {
    const qint64 size = static_cast<qint64>(fs::file_size(path));
    const qint64 page = std::stoll(RowsOf(path, "PRAGMA page_size").at(0).at(0));
    if (state == "header only") {
        // An SQLite header is 100 bytes long, so the file now ends inside it.
        Resize(path, 60);
    } else if (state == "cut in half") {
        // Dividing and multiplying by the page size rounds half the size down to a whole page.
        // With pages of 4096 bytes and a file of 61440, half is 30720, which becomes 7 pages or
        // 28672 bytes.
        Resize(path, size / 2 / page * page);
    } else if (state == "damaged page") {
        // Past the first page, which holds the table list.
        Overwrite(path, size / 2 / page * page + 100, QByteArray(2000, '\x55'));
    } else if (state == "no prefs") {
        ExecOn(path, "DROP TABLE prefs;");
    } else if (state == "no medtype and prefs") {
        ExecOn(path, "DROP TABLE prefs; DROP TABLE medtype;");
    } else if (state == "entry is a view") {
        ExecOn(path, "DROP TABLE entry; CREATE VIEW entry AS SELECT 1 AS id;");
    } else if (state == "tables in capitals") {
        // SQLite matches table names without regard to case, so the old table must go before PREFS
        // can be created.
        ExecOn(path,
               "DROP TABLE prefs; CREATE TABLE PREFS (lastmed INTEGER, nextloc INTEGER, warntime INTEGER);"
               "INSERT INTO PREFS VALUES (0, 0, 0);");
    } else if (state == "another program's database") {
        ExecOn(path, "DROP TABLE entry; DROP TABLE medtype; DROP TABLE medlocation; DROP TABLE prefs;"
                     "CREATE TABLE contacts (name TEXT, phone TEXT);");
    } else {
        throw std::runtime_error("no such damage: " + state.toStdString());
    }
}

bool FileModesBind() {
    // A user other than root is bound by the modes. Root is bound only if the capability is gone
    // from the bounding set, where prctl gives 1 while it is present.
    return geteuid() != 0 || prctl(PR_CAPBSET_READ, CAP_DAC_OVERRIDE) != 1;
}
