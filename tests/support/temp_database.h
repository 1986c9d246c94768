#pragma once

#include <QStringList>
#include <QTemporaryDir>

#include <optional>
#include <string>
#include <vector>

// Daylight saving from the last Sunday of March to the last Sunday of October,
// written as a rule so the tests need no time zone database.
inline constexpr const char* kTestTimeZone = "CET-1CEST,M3.5.0,M10.5.0/3";

void UseTimeZone(const char* tz);

// Run on a fresh diary, turns it into one of the first kind (user_version 0),
// as an older Tresvane made it: the entry table without the dose, the
// medicine list without the kind. Empty tables, so run it first.
inline constexpr const char* kDiaryOfTheFirstKind =
    "DROP TABLE entry; DROP TABLE medtype;"
    "CREATE TABLE entry (id INTEGER PRIMARY KEY, ts TEXT, medid INTEGER, plvl NUMERIC, plvlprv NUMERIC,"
    " rtime NUMERIC, rlvl NUMERIC, locid INTEGER, notes TEXT);"
    "CREATE INDEX entry_ts ON entry (ts); CREATE INDEX entry_locid_ts ON entry (locid, ts);"
    "CREATE TABLE medtype (id INTEGER PRIMARY KEY, name TEXT);"
    "PRAGMA user_version = 0;";

// A fresh folder as current folder, holding a diary file made from the schema.
class TempDatabase {
  public:
    enum Content { kSchema, kNoFile };
    explicit TempDatabase(Content content = kSchema);
    ~TempDatabase();
    TempDatabase(const TempDatabase&) = delete;
    TempDatabase& operator=(const TempDatabase&) = delete;

    static constexpr const char* kFileName = "tresvn_diab.s3db";
    QString folder() const { return dir.path(); }
    std::string filePath() const;

    // Runs statements on the file through a connection of its own; fails the test on error.
    void exec(const std::string& sql) const;

    using Row = std::vector<std::string>;
    // Every value as text through the engine's own conversion (null as "<null>").
    std::vector<Row> rows(const std::string& query) const;

  private:
    QTemporaryDir dir;
    QString previousFolder;
};

std::string ReadFile(const std::string& path);

// Rows as "a|b|c", one string each.
QStringList TextsOf(const std::vector<TempDatabase::Row>& rows);
