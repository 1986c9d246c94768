/*
 * Gives a test its own folder and database file, with helpers to fill the file and read it back.
 * The constructor remembers the current folder, moves into the temporary one and, for kSchema,
 * runs the schema script through exec. Current folder and time zone belong to the whole process,
 * so two of these objects must end in reverse order of their making. Failures are thrown as
 * std::runtime_error.
 */
#include "temp_database.h"

#include "database_connection.h"
#include "sqlite_api.h"

#include <QDir>
#include <QTest>

#include <cstdlib>
#include <ctime>
#include <fstream>
#include <sstream>
#include <stdexcept>

void UseTimeZone(const char* tz) {
    setenv("TZ", tz, 1);
    // Makes the C library take up the changed TZ variable.
    tzset();
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw std::runtime_error("cannot read " + path);
    }
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TempDatabase::TempDatabase(Content content) : previousFolder(QDir::currentPath()) {
    if (!dir.isValid() || !QDir::setCurrent(dir.path())) {
        throw std::runtime_error("no temporary folder");
    }
    if (content == kSchema) {
        exec(ReadFile(TRESVANE_SCHEMA_FILE));
    }
}

TempDatabase::~TempDatabase() {
    // Runs before the member dir is destroyed, so the process has left the folder by the time it
    // is removed.
    QDir::setCurrent(previousFolder);
}

std::string TempDatabase::filePath() const {
    return QDir(dir.path()).filePath(kFileName).toStdString();
}

void TempDatabase::exec(const std::string& sql) const {
    DatabaseConnection connection;
    if (!connection.Open(filePath())) {
        throw std::runtime_error("cannot open " + filePath());
    }
    if (!connection.Execute(sql)) {
        throw std::runtime_error("fixture statement failed:\n" + sql);
    }
}

std::vector<TempDatabase::Row> TempDatabase::rows(const std::string& query) const {
    DatabaseConnection connection;
    if (!connection.Open(filePath())) {
        throw std::runtime_error("cannot open " + filePath());
    }
    std::vector<Row> result;
    // Captures nothing, so that it converts to the plain function pointer the engine takes; the
    // result vector comes in through out. Returning 0 asks for the next row.
    auto collect = [](void* out, int columns, char** values, char**) {
        Row row;
        for (int i = 0; i < columns; ++i) {
            row.emplace_back(values[i] != nullptr ? values[i] : "<null>");
        }
        static_cast<std::vector<Row>*>(out)->push_back(std::move(row));
        return 0;
    };
    // The engine's own row callback, so fixture reads do not depend on the record set under test.
    if (sqliteApi.exec(connection.handle, query.c_str(), collect, &result, nullptr) != 0) {
        throw std::runtime_error("fixture query failed:\n" + query);
    }
    return result;
}

// The row {"1", "<null>"} becomes "1|<null>"; no rows give an empty list.
QStringList TextsOf(const std::vector<TempDatabase::Row>& rows) {
    QStringList result;
    for (const TempDatabase::Row& row : rows) {
        QStringList cells;
        for (const std::string& cell : row) {
            cells.append(QString::fromStdString(cell));
        }
        result.append(cells.join(QLatin1Char('|')));
    }
    return result;
}
