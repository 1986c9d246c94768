/*
 * Supplies the fault tests with a starting diary, one typed entry with the text it should be
 * stored as, and ways to read a diary back as plain text. Database contents become string lists,
 * so a test can compare states with one check. Special marker texts keep a missing table or
 * unreadable file distinct from an empty one.
 */
#include "faults_fixture.h"

#include "controls.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTest>

const std::string kDiary =
    "INSERT INTO medtype (id, name) VALUES (1, 'Lantus'), (2, 'Humalog');"
    "INSERT INTO medlocation (id, name) VALUES (1, 'Abdomen left'), (2, 'Thigh left');"
    "INSERT INTO entry (id, ts, medid, locid, plvl, plvlprv, rtime, rlvl, notes) VALUES"
    " (7, '2024-05-01 08:00:00', 1, 1, 5, 300, 45, 7, 'a'),"
    " (8, '2024-05-02 08:00:00', 2, 2, 6, 250, 30, 6, 'b');";

const Form kTypedEntry{"Humalog", "Thigh left", "5.5", "320", "6", "40", "typed note"};

// Id 9 follows the 7 and 8 of kDiary. The form lists 6 before 40, the table holds rtime 40 before
// rlvl 6.
const QString kTypedEntryStored = QStringLiteral("9|2024-06-01 09:30:00|2|2|5.5|320|40|6|typed note");

Moment TypedMoment() {
    return QDateTime(QDate(2024, 6, 1), QTime(9, 30, 0)).toSecsSinceEpoch();
}

QStringList Snapshot(const TempDatabase& db) {
    QStringList all;
    for (const TempDatabase::Row& table :
         db.rows("SELECT name FROM sqlite_master WHERE type='table' ORDER BY name")) {
        for (const QString& row : TextsOf(db.rows("SELECT * FROM " + table[0] + " ORDER BY rowid"))) {
            all.append(QString::fromStdString(table[0]) + QLatin1Char('|') + row);
        }
        // Gives an empty table a line too, so dropping it changes the snapshot.
        all.append(QString::fromStdString(table[0]) + QStringLiteral(" ends"));
    }
    return all;
}

QStringList Stored(const TempDatabase& db, const char* table, const std::string& query) {
    if (db.rows(std::string("SELECT name FROM sqlite_master WHERE type='table' AND name='") + table + "'")
            .empty()) {
        return {QStringLiteral("<no table>")};
    }
    return TextsOf(db.rows(query));
}

QString DiaryPath(const TempDatabase& db) {
    return QDir(db.folder()).filePath(TempDatabase::kFileName);
}

QByteArray FileBytes(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return QByteArrayLiteral("<unreadable>");
    }
    return file.readAll();
}

// A failed check returns from this helper only; the calling test runs on. Captions must match in
// number and order.
void ExpectBoxesFrom(const MessageBoxRecorder& boxes, const QStringList& captions, const QWidget* owner) {
    QStringList seen;
    for (const MessageBoxCall& call : boxes.calls()) {
        seen.append(call.caption);
        QVERIFY2(call.owner == owner,
                 qPrintable(QStringLiteral("box \"%1\" has another owner").arg(call.text)));
    }
    QCOMPARE(seen, captions);
}
