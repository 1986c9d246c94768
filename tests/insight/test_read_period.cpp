// ReadPeriod on a real diary: which entries a period holds, entries whose
// medicine or site row is gone, the locations and their latest use, and the
// moments of entries on the days that change to and from summer time.
#include "insight_fixture.h"

#include "database_connection.h"
#include "record_set.h"
#include "stored_values.h"
#include "temp_database.h"

#include <QFile>
#include <QTest>
#include <QTime>

#include <memory>
#include <string>
#include <vector>

namespace {

std::optional<PeriodData> Read(const TempDatabase& db, QDate first, QDate last) {
    DatabaseConnection connection;
    CSmartDBRecordSet records;
    return ReadPeriod(connection, records, db.filePath(), PeriodOf(first, last));
}

void AddEntry(const TempDatabase& db, const std::string& ts, int medid = 1, int locid = 1,
              const std::string& numbers = "120, 0, 0, 0") {
    db.exec("INSERT INTO entry (ts, medid, locid, plvl, plvlprv, rtime, rlvl, notes) VALUES ('" + ts + "', " +
            std::to_string(medid) + ", " + std::to_string(locid) + ", " + numbers + ", '')");
}

// The tables of a diary of the first kind: no dose, no medicine kind, user_version 0.
const char* const kFirstKindSchema =
    "CREATE TABLE entry (id INTEGER PRIMARY KEY, ts TEXT, medid INTEGER, plvl NUMERIC, plvlprv NUMERIC, "
    "rtime NUMERIC, rlvl NUMERIC, locid INTEGER, notes TEXT);"
    "CREATE INDEX entry_ts ON entry (ts);"
    "CREATE INDEX entry_locid_ts ON entry (locid, ts);"
    "CREATE TABLE medtype (id INTEGER PRIMARY KEY, name TEXT);"
    "CREATE TABLE medlocation (id INTEGER PRIMARY KEY, name TEXT);"
    "CREATE TABLE prefs (lastmed INTEGER, nextloc INTEGER, warntime INTEGER);"
    "INSERT INTO prefs (lastmed, nextloc, warntime) VALUES (0, 0, 0);";

QString DoseKindName(DoseKind kind) {
    switch (kind) {
    case DoseKind::kBolus:
        return QStringLiteral("bolus");
    case DoseKind::kBasal:
        return QStringLiteral("basal");
    case DoseKind::kMixed:
        return QStringLiteral("mixed");
    case DoseKind::kUnknown:
        return QStringLiteral("unknown");
    case DoseKind::kNotInsulin:
        break;
    }
    return QStringLiteral("not insulin");
}

QStringList Timestamps(const PeriodData& data) {
    QStringList found;
    for (const EntryRow& row : data.entries) {
        found.append(QString::fromUtf8(row.timestamp.data(), qsizetype(row.timestamp.size())));
    }
    return found;
}

} // namespace

class ReadPeriodTests : public QObject {
    Q_OBJECT

  private slots:
    // Both days are whole: from 00:00:00 of the first to 23:59:59 of the last, oldest first.
    void periodBounds() {
        TempDatabase db;
        db.exec("INSERT INTO medtype (name) VALUES ('Humalog'); INSERT INTO medlocation (name) VALUES "
                "('Thigh left')");
        for (const char* ts : {"2025-01-20 23:59:59", "2025-01-09 23:59:59", "2025-01-10 00:00:00",
                               "2025-01-15 12:00:00", "2025-01-21 00:00:00"}) {
            AddEntry(db, ts);
        }
        const auto data = Read(db, QDate(2025, 1, 10), QDate(2025, 1, 20));
        QVERIFY(data);
        QCOMPARE(Timestamps(*data),
                 (QStringList{"2025-01-10 00:00:00", "2025-01-15 12:00:00", "2025-01-20 23:59:59"}));
        QCOMPARE(data->firstEntryDay, std::optional(CalendarDay{2025, 1, 9}));
        // A time stamp that names no day does not hide the first one that does.
        AddEntry(db, "");
        AddEntry(db, " 2024-01-01 08:00:00");
        QCOMPARE(Read(db, QDate(2025, 1, 10), QDate(2025, 1, 20))->firstEntryDay,
                 std::optional(CalendarDay{2025, 1, 9}));
        const auto one = Read(db, QDate(2025, 1, 21), QDate(2025, 1, 21));
        QVERIFY(one);
        QCOMPARE(Timestamps(*one), QStringList{"2025-01-21 00:00:00"});
    }

    // Names come by LEFT JOIN: an entry whose medicine or site row is gone still
    // counts, with an empty name. NULL numbers read as 0, decimals as stored.
    void entryFields() {
        TempDatabase db;
        db.exec("INSERT INTO medtype (id, name) VALUES (1, 'Humalog');"
                "INSERT INTO medlocation (id, name) VALUES (1, 'Thigh left'), (2, '-Arm');"
                "INSERT INTO entry (id, ts, medid, plvl, plvlprv, rtime, rlvl, locid, notes) VALUES "
                "(7, '2025-01-12 07:30:00', 1, 6.5, 420, 45, 7.2, 2, 'it''s fine'),"
                "(8, '2025-01-12 08:00:00', 99, 110, NULL, NULL, NULL, 99, NULL),"
                "(9, '2025-01-12 09:00:00', NULL, NULL, 0, 0, 0, NULL, 'x')");
        const auto data = Read(db, QDate(2025, 1, 12), QDate(2025, 1, 12));
        QVERIFY(data);
        QCOMPARE(data->entries.size(), std::size_t(3));
        const EntryRow& first = data->entries[0];
        QCOMPARE(first.id, std::int64_t(7));
        QCOMPARE(first.medicine, std::string("Humalog"));
        QCOMPARE(first.site, std::string("-Arm"));
        QCOMPARE(first.smbg, 6.5);
        QCOMPARE(first.calories, 420.0);
        QCOMPARE(first.carbs, 45.0);
        QCOMPARE(first.a1c, 7.2);
        QCOMPARE(first.notes, std::string("it's fine"));
        QCOMPARE(first.moment, *ParseEntryTimestamp("2025-01-12 07:30:00"));
        for (const EntryRow& gone : {data->entries[1], data->entries[2]}) {
            QCOMPARE(gone.medicine, std::string());
            QCOMPARE(gone.site, std::string());
            QCOMPARE(gone.calories, 0.0);
            QCOMPARE(gone.a1c, 0.0);
        }
        QCOMPARE(data->entries[1].smbg, 110.0);
        QCOMPARE(data->entries[2].smbg, 0.0);
    }

    // The dose as the engine's number, and what it counts as by its medicine's
    // kind: a row that is missing (none named, or gone) makes it insulin of no
    // known kind; a NULL or unknown kind text, a medicine that is not insulin.
    void doseAndKind_data() {
        QTest::addColumn<QString>("medid");
        QTest::addColumn<QString>("dose");
        QTest::addColumn<double>("units");
        QTest::addColumn<QString>("kind");
        QTest::newRow("rapid") << "1"
                               << "6" << 6.0 << "bolus";
        QTest::newRow("long, half units") << "2"
                                          << "21.5" << 21.5 << "basal";
        QTest::newRow("mixed") << "3"
                               << "30" << 30.0 << "mixed";
        QTest::newRow("other") << "4"
                               << "500" << 500.0 << "not insulin";
        QTest::newRow("kind NULL") << "5"
                                   << "4" << 4.0 << "not insulin";
        QTest::newRow("kind of another program") << "6"
                                                 << "4" << 4.0 << "not insulin";
        QTest::newRow("no medicine named") << "NULL"
                                           << "8" << 8.0 << "unknown";
        QTest::newRow("medicine row gone") << "99"
                                           << "8" << 8.0 << "unknown";
        QTest::newRow("text of a number") << "1"
                                          << "'7.5'" << 7.5 << "bolus";
        QTest::newRow("no dose") << "1"
                                 << "NULL" << 0.0 << "";
        QTest::newRow("negative") << "1"
                                  << "-3" << 0.0 << "";
        QTest::newRow("infinity") << "1"
                                  << "1e999" << 0.0 << "";
    }
    void doseAndKind() {
        QFETCH(QString, medid);
        QFETCH(QString, dose);
        QFETCH(double, units);
        QFETCH(QString, kind);
        TempDatabase db;
        db.exec("DELETE FROM medtype; INSERT INTO medtype (id, name, kind) VALUES (1, 'aspart', 'rapid'), "
                "(2, 'glargine', 'long'), (3, 'premix', 'mixed'), (4, 'metformin', 'other'), (5, 'unsaid', "
                "NULL), (6, 'odd', 'ultra');"
                "INSERT INTO entry (ts, medid, plvl, locid, dose) VALUES ('2025-01-12 07:30:00', " +
                medid.toStdString() + ", 120, NULL, " + dose.toStdString() + ")");
        const auto data = Read(db, QDate(2025, 1, 12), QDate(2025, 1, 12));
        QVERIFY(data);
        QCOMPARE(data->entries.size(), std::size_t(1));
        const EntryRow& entry = data->entries[0];
        QCOMPARE(entry.dose, units);
        if (!kind.isEmpty()) {
            QCOMPARE(DoseKindName(entry.doseKind), kind);
        }
        QCOMPARE(IsInsulinDose(entry),
                 kind == "bolus" || kind == "basal" || kind == "mixed" || kind == "unknown");
        QCOMPARE(entry.smbg, 120.0);
    }

    // A diary of the first kind has neither column; read as it is (a
    // read-only one cannot be upgraded), its entries come without doses and
    // the file is left as it was.
    void diaryOfTheFirstKind() {
        TempDatabase db(TempDatabase::kNoFile);
        db.exec(std::string(kFirstKindSchema) +
                "INSERT INTO medtype (id, name) VALUES (1, 'Humalog');"
                "INSERT INTO medlocation (id, name) VALUES (1, 'Thigh left');");
        AddEntry(db, "2025-01-12 07:30:00", 1, 1, "132, 0, 40, 0");
        AddEntry(db, "2025-01-12 12:00:00", 99, 1, "150, 0, 0, 0");
        const auto data = Read(db, QDate(2025, 1, 1), QDate(2025, 1, 31));
        QVERIFY(data);
        QCOMPARE(data->entries.size(), std::size_t(2));
        QCOMPARE(data->entries[0].medicine, std::string_view("Humalog"));
        QCOMPARE(data->entries[0].smbg, 132.0);
        QCOMPARE(data->entries[0].carbs, 40.0);
        for (const EntryRow& entry : data->entries) {
            QCOMPARE(entry.dose, 0.0);
            QVERIFY(!IsInsulinDose(entry));
        }
        QCOMPARE(data->sites.size(), std::size_t(1));
        QCOMPARE(TextsOf(db.rows("PRAGMA user_version")), QStringList{"0"});
        QCOMPARE(TextsOf(db.rows("SELECT count(*) FROM pragma_table_info('entry') WHERE name = 'dose'")),
                 QStringList{"0"});
    }

    // Every location row in stored order, retired ones marked, each with its
    // latest entry ever (not only within the period); the suggestion as New/Suggest names it.
    // A measurement reads as the engine's number: whole beyond six decimals,
    // from a text that begins with one, 0 from any other text or an infinity.
    void storedNumbers_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<double>("smbg");
        QTest::newRow("integer") << "118" << 118.0;
        QTest::newRow("many decimals") << "6.123456789" << 6.123456789;
        QTest::newRow("text of a number") << "'5.5'" << 5.5;
        QTest::newRow("text with a unit") << "'140 mg/dL'" << 140.0;
        QTest::newRow("word") << "'high'" << 0.0;
        QTest::newRow("infinity") << "1e999" << 0.0;
        QTest::newRow("text of an infinity") << "'1e999'" << 0.0;
        QTest::newRow("negative") << "-5" << -5.0;
    }
    void storedNumbers() {
        QFETCH(QString, stored);
        QFETCH(double, smbg);
        TempDatabase db;
        AddEntry(db, "2025-01-12 07:30:00", 1, 1, stored.toStdString() + ", 0, 0, 0");
        const auto data = Read(db, QDate(2025, 1, 12), QDate(2025, 1, 12));
        QVERIFY(data);
        QCOMPARE(data->entries.size(), std::size_t(1));
        QCOMPARE(data->entries[0].smbg, smbg);
    }

    // The rows' texts span several blocks of the store, one far longer than a
    // block's share, and stay whole when the data moves.
    void textsOfManyEntries() {
        TempDatabase db;
        const int count = 3000;
        std::vector<std::string> notes;
        for (int i = 0; i < count; ++i) {
            notes.push_back(std::to_string(i) + std::string(200, char('a' + i % 26)));
        }
        notes[1234] = std::string(100000, 'z');
        std::string insert = "INSERT INTO entry (ts, medid, locid, plvl, notes) VALUES ";
        for (int i = 0; i < count; ++i) {
            insert += (i == 0 ? "('2025-01-12 " : ", ('2025-01-12 ") +
                      QTime(0, 0).addSecs(i * 7).toString(QStringLiteral("HH:mm:ss")).toStdString() +
                      "', 1, 1, 1, " + SqlTextLiteral(notes[std::size_t(i)]) + ")";
        }
        db.exec(insert);
        auto read = Read(db, QDate(2025, 1, 12), QDate(2025, 1, 12));
        QVERIFY(read);
        const PeriodData data = std::move(*read);
        read.reset();
        QCOMPARE(data.entries.size(), std::size_t(count));
        for (int i = 0; i < count; ++i) {
            QCOMPARE(data.entries[std::size_t(i)].notes, std::string_view(notes[std::size_t(i)]));
        }
        QCOMPARE(data.entries.back().timestamp, std::string_view("2025-01-12 05:49:53"));
    }

    void sitesAndSuggestion() {
        TempDatabase db;
        db.exec("INSERT INTO medtype (name) VALUES ('Humalog');"
                "INSERT INTO medlocation (id, name) VALUES (1, 'Thigh left'), (2, '-Old site'), (3, 'Arm'), "
                "(4, 'abdomen'), (5, 'Buttock')");
        AddEntry(db, "2024-06-01 08:00:00", 1, 2);
        AddEntry(db, "2025-01-05 08:00:00", 1, 1);
        AddEntry(db, "2025-03-01 08:00:00", 1, 1); // after the period: not yet used as of its end
        AddEntry(db, "2025-02-10 08:00:00", 1, 3); // only after the period
        const auto data = Read(db, QDate(2025, 1, 1), QDate(2025, 1, 31));
        QVERIFY(data);
        QStringList sites;
        for (const SiteRow& site : data->sites) {
            sites.append(QString::fromStdString(site.name) + (site.retired ? " retired " : " ") +
                         QString::fromStdString(site.lastUse.value_or("never")));
        }
        QCOMPARE(sites,
                 (QStringList{"Thigh left 2025-01-05 08:00:00", "-Old site retired 2024-06-01 08:00:00",
                              "Arm never", "abdomen never", "Buttock never"}));
        // Unused ones first, in the drop-down's case-blind order; the suggestion is of today, and
        // the retired site rested longest is dropped, not replaced.
        QCOMPARE(data->suggestedSites, (std::vector<std::string>{"abdomen", "Buttock"}));
        QCOMPARE(data->firstEntryDay, std::optional(CalendarDay{2024, 6, 1}));
    }

    // As the main window's suggestion: rested longest first; a retired site among
    // the first three is dropped, not replaced.
    void suggestionLeavesRetiredOut() {
        TempDatabase db;
        db.exec("INSERT INTO medlocation (id, name) VALUES (1, 'Thigh left'), (2, '-Old site'), (3, 'Arm'), "
                "(4, '-Never used')");
        AddEntry(db, "2024-06-01 08:00:00", 1, 2);
        AddEntry(db, "2025-01-05 08:00:00", 1, 1);
        AddEntry(db, "2025-01-03 08:00:00", 1, 3);
        const auto data = Read(db, QDate(2025, 1, 1), QDate(2025, 1, 31));
        QVERIFY(data);
        QCOMPARE(data->suggestedSites, (std::vector<std::string>{"Arm", "Thigh left"}));
    }

    void emptyDiary() {
        TempDatabase db;
        db.exec("INSERT INTO medlocation (name) VALUES ('Thigh left')");
        const auto data = Read(db, QDate(2025, 1, 1), QDate(2025, 1, 31));
        QVERIFY(data);
        QVERIFY(data->entries.empty());
        QVERIFY(!data->firstEntryDay);
        QCOMPARE(data->sites.size(), std::size_t(1));
        QVERIFY(!data->sites[0].lastUse);
        QVERIFY(data->suggestedSites.empty());
    }

    // A moment per row read once a day must still equal the full reading of
    // each time stamp, on the days of 23 and 25 hours and around them.
    void momentsAroundSummerTime() {
        TempDatabase db;
        const char* const stamps[] = {"2025-03-29 23:59:59", "2025-03-30 00:00:00", "2025-03-30 01:59:59",
                                      "2025-03-30 03:00:00", "2025-03-30 12:00:00", "2025-03-30 23:59:59",
                                      "2025-03-31 00:00:00", "2025-03-31 08:15:00", "2025-10-25 12:00:00",
                                      "2025-10-26 00:30:00", "2025-10-26 03:00:00", "2025-10-26 23:00:00",
                                      "2025-10-27 06:00:00", "2025-11-05 06:00:00"};
        for (const char* ts : stamps) {
            AddEntry(db, ts);
        }
        const auto data = Read(db, QDate(2025, 3, 1), QDate(2025, 11, 30));
        QVERIFY(data);
        QCOMPARE(data->entries.size(), std::size(stamps));
        for (const EntryRow& row : data->entries) {
            QCOMPARE(row.moment, *ParseEntryTimestamp(row.timestamp));
        }
        // The 23-hour day: 03:00 follows 01:59:59 by one second.
        QCOMPARE(data->entries[3].moment - data->entries[2].moment, Moment(1));
    }

    void unreadableFile() {
        TempDatabase db(TempDatabase::kNoFile);
        QFile file(QString::fromStdString(db.filePath()));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(4096, 'x'));
        file.close();
        DatabaseConnection connection;
        CSmartDBRecordSet records;
        QVERIFY(
            !ReadPeriod(connection, records, db.filePath(), PeriodOf(QDate(2025, 1, 1), QDate(2025, 1, 2))));
        QVERIFY(!records.hasResult);
    }
};

std::unique_ptr<QObject> MakeReadPeriodTests() {
    return std::make_unique<ReadPeriodTests>();
}

#include "test_read_period.moc"
