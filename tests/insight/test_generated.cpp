// A generated diary of a few hundred entries, read and computed by the
// program and, independently, by expected_figures.py with Python's sqlite3 and
// statistics modules; every figure must agree.
#include "insight_fixture.h"

#include "database_connection.h"
#include "record_set.h"
#include "temp_database.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTest>

#include <cstdint>
#include <memory>

namespace {

// A fixed 31-bit generator, so every run writes the same diary.
class Draw {
  public:
    // Returns a number from 0 to below - 1, so below must be positive. The low bits of such a
    // generator repeat after short cycles, which is why the lowest eight are dropped. The unsigned
    // product may wrap at 2^32 without harm, as 2^31 divides it.
    int operator()(int below) {
        state = (state * 1103515245u + 12345u) % 2147483648u;
        return static_cast<int>((state >> 8) % static_cast<std::uint32_t>(below));
    }

  private:
    // Another seed gives another diary, and the minimum counts checked in againstPython would have
    // to hold for that one too.
    std::uint32_t state = 20250301;
};

// About six entries a day from 20 February to 30 April 2025, the change to
// summer time included. One in ten has no reading, some readings are decimals;
// medicine 6 and location 9 have no row, and some entries name no medicine.
// Most have a dose, some in half units; some days have none.
std::string GeneratedEntries() {
    // All draws share one state, so an added or removed draw changes everything generated after
    // it.
    Draw draw;
    std::string sql = "INSERT INTO entry (ts, medid, plvl, plvlprv, rtime, rlvl, locid, notes, dose) VALUES ";
    const QDate first(2025, 2, 20);
    bool firstRow = true;
    for (QDate date = first; date <= QDate(2025, 4, 30); date = date.addDays(1)) {
        // Gives 3 to 8 entries, so no day is left without one and the INSERT has at least one row.
        const int count = 3 + draw(6);
        for (int i = 0; i < count; ++i) {
            char ts[32];
            // The times are drawn independently, so the rows of a day are not inserted in time
            // order.
            std::snprintf(ts, sizeof ts, "%s %02d:%02d:%02d", qPrintable(date.toString(Qt::ISODate)),
                          draw(24), draw(60), draw(60));
            const int kind = draw(10);
            // Kind 0 writes the zero that stands for no reading, kind 1 a value from 40.5 to
            // 329.5, and the other eight kinds a whole number from 40 to 329.
            const std::string smbg = kind == 0   ? "0"
                                     : kind == 1 ? std::to_string(40 + draw(290)) + ".5"
                                                 : std::to_string(40 + draw(290));
            const std::string calories = draw(3) == 0 ? "0" : std::to_string(200 + draw(700));
            const std::string carbs = draw(3) == 0 ? "0" : std::to_string(10 + draw(80));
            // The exponent makes a decimal out of a whole number: 55 becomes 55e-1, which is 5.5,
            // and the highest draw gives 8.4. About one entry in forty has such a value.
            const std::string a1c = draw(40) == 0 ? std::to_string(55 + draw(30)) + "e-1" : "0";
            const int medicine = draw(7);
            // Half the entries without a medicine are readings without an injection: no site either.
            const bool injection = medicine != 0 || draw(2) == 0;
            // Of the eight kinds two give no dose, one gives 1.5 to 20.5 and five give 1 to 30.
            // Only the chosen branch draws again.
            const int doseKind = draw(8);
            const std::string dose = doseKind < 2    ? "NULL"
                                     : doseKind == 2 ? std::to_string(1 + draw(20)) + ".5"
                                                     : std::to_string(1 + draw(30));
            // On the 9th, 18th and 27th the drawn dose is replaced by NULL. This yields days that
            // have entries but no dose, which the comparison of daysWithDoses with daysWithEntries
            // needs.
            sql += (firstRow ? "('" : ", ('") + std::string(ts) + "', " +
                   (medicine == 0 ? std::string("NULL") : std::to_string(medicine)) + ", " + smbg + ", " +
                   calories + ", " + carbs + ", " + a1c + ", " +
                   (injection ? std::to_string(1 + draw(9)) : std::string("NULL")) + ", '', " +
                   (date.day() % 9 == 0 ? std::string("NULL") : dose) + ")";
            firstRow = false;
        }
    }
    return sql;
}

// Runs the script on the same database file and returns its figures. A script that does not start,
// takes over 60 seconds, crashes or exits with an error gives an empty object, which the caller
// has to check for.
QJsonObject Expected(const TempDatabase& db, const Period& period, CalendarDay today) {
    QProcess python;
    python.start(QStringLiteral(TRESVANE_PYTHON3),
                 {QStringLiteral(TRESVANE_EXPECTED_FIGURES), QString::fromStdString(db.filePath()),
                  QString::fromStdString(DayText(period.first)), QString::fromStdString(DayText(period.last)),
                  QString::fromStdString(DayText(today))});
    if (!python.waitForFinished(60000) || python.exitStatus() != QProcess::NormalExit ||
        python.exitCode() != 0) {
        qWarning("expected_figures.py: %s", python.readAllStandardError().constData());
        return {};
    }
    // Output that is not valid JSON also ends as an empty object, because the document is then
    // null.
    return QJsonDocument::fromJson(python.readAllStandardOutput()).object();
}

// Turns a JSON null into the invalid QVariant that Mismatch takes as "none expected". A missing
// key is undefined rather than null and is read as 0.
QVariant Optional(const QJsonValue& value) {
    return value.isNull() ? QVariant() : QVariant(value.toDouble());
}

} // namespace

// One slot holds all the checks because they share one diary and one run of each computation. A
// failed check leaves the slot at once, so the checks after it are not reached.
class GeneratedDiaryTests : public QObject {
    Q_OBJECT

  private slots:
    void againstPython() {
        // Declared before the connection and the record set, so it is destroyed after them.
        TempDatabase db;
        // One medicine of each insulin kind, one that is not insulin and one whose kind is not said.
        db.exec("DELETE FROM medtype; INSERT INTO medtype (name, kind) VALUES ('Humalog', 'rapid'), "
                "('Lantus', 'long'), ('Mixtard', 'mixed'), ('Metformin', 'other'), ('Unsaid', NULL);"
                "INSERT INTO medlocation (name) VALUES ('Abdomen left'), ('Abdomen right'), ('Thigh left'), "
                "('Thigh right'), ('Upper arm left'), ('Upper arm right'), ('Buttock left'), ('-Buttock "
                "right');" +
                GeneratedEntries());
        // The generated diary starts before this period and ends after it, so entries on both
        // sides must be left out of the period's figures.
        const Period period = PeriodOf(QDate(2025, 3, 1), QDate(2025, 4, 15));
        // Five days after the period's end, so a count of days since the last use shows whether it
        // runs to today or to the last day.
        const CalendarDay today{2025, 4, 20};
        const QJsonObject expected = Expected(db, period, today);
        // Without this stop, a failed script would show up below as misleading zeros.
        QVERIFY2(!expected.isEmpty(), "python3 gave no figures");

        DatabaseConnection connection;
        CSmartDBRecordSet records;
        const auto data = ReadPeriod(connection, records, db.filePath(), period);
        QVERIFY(data);
        const PeriodInsight insight =
            ComputeInsight(*data, period, GlucoseUnit::kMgPerDl, BoundsFor(GlucoseUnit::kMgPerDl), today);

        // Agreement on a nearly empty diary would prove little. The 46 days hold at least 138
        // entries and about 250 on average.
        QVERIFY(insight.entryCount > 200);
        QCOMPARE(insight.entryCount, expected["entries"].toInt());
        QCOMPARE(insight.daysInPeriod, expected["daysInPeriod"].toInt());
        QCOMPARE(insight.daysWithEntries, expected["daysWithEntries"].toInt());
        QCOMPARE(insight.daysWithReadings, expected["daysWithReadings"].toInt());
        const GlucoseFigures& g = insight.glucose;
        QCOMPARE(g.count, expected["count"].toInt());
        COMPARE_NEAR(g.readingsPerDay, expected["readingsPerDay"].toDouble());
        COMPARE_NEAR(g.mean, expected["mean"].toDouble());
        COMPARE_NEAR(g.median, expected["median"].toDouble());
        // Figures that can be absent go through Optional, so that a missing one differs from a
        // zero; COMPARE_NEAR is for those that must have a value.
        COMPARE_OPTIONAL(g.standardDeviation, Optional(expected["stdev"]));
        COMPARE_OPTIONAL(g.variationPercent, Optional(expected["cv"]));
        COMPARE_NEAR(g.lowest, expected["lowest"].toDouble());
        COMPARE_NEAR(g.highest, expected["highest"].toDouble());
        COMPARE_OPTIONAL(g.gmiPercent, Optional(expected["gmi"]));

        for (int i = 0; i < kRangeCount; ++i) {
            // Ranges are matched by position, so the script has to list them in the order of
            // insight.ranges.
            QCOMPARE(insight.ranges[static_cast<std::size_t>(i)].count, expected["ranges"][i].toInt());
        }
        for (int i = 0; i < 8; ++i) {
            const TimeOfDayBin& bin = insight.timeOfDay[static_cast<std::size_t>(i)];
            const QJsonValue wanted = expected["bins"][i];
            QCOMPARE(bin.count, wanted["count"].toInt());
            // The quartiles are listed as p25, median and p75, with null for one that has no
            // value.
            COMPARE_OPTIONAL(bin.p25, Optional(wanted["quartiles"][0]));
            COMPARE_OPTIONAL(bin.median, Optional(wanted["quartiles"][1]));
            COMPARE_OPTIONAL(bin.p75, Optional(wanted["quartiles"][2]));
        }

        QStringList lows;
        int veryLows = 0;
        for (const LowReading& low : insight.lows) {
            lows.append(QString::fromStdString(low.timestamp));
            veryLows += low.veryLow ? 1 : 0;
        }
        // Comparing whole lists checks the order of the lows as well as which readings are among
        // them.
        QCOMPARE(lows, expected["lows"].toVariant().toStringList());
        QCOMPARE(veryLows, expected["veryLows"].toInt());
        const QJsonArray a1c = expected["a1c"].toArray();
        // The sizes are compared first, since a mismatch leaves the slot before the loop can index
        // past the shorter list. The lists below follow the same pattern.
        QCOMPARE(insight.labA1c.size(), std::size_t(a1c.size()));
        for (std::size_t i = 0; i < insight.labA1c.size(); ++i) {
            QCOMPARE(QString::fromStdString(insight.labA1c[i].timestamp), a1c[qsizetype(i)][0].toString());
            COMPARE_NEAR(insight.labA1c[i].value, a1c[qsizetype(i)][1].toDouble());
        }
        COMPARE_OPTIONAL(insight.meanDailyCarbs, Optional(expected["carbs"]));
        COMPARE_OPTIONAL(insight.meanDailyCalories, Optional(expected["calories"]));

        const QJsonArray means = expected["dailyMeans"].toArray();
        QCOMPARE(insight.dailyMeans.size(), std::size_t(means.size()));
        for (std::size_t i = 0; i < insight.dailyMeans.size(); ++i) {
            // Each expected item is a pair of the day's text and its mean.
            QCOMPARE(QString::fromStdString(DayText(insight.dailyMeans[i].day)),
                     means[qsizetype(i)][0].toString());
            COMPARE_NEAR(insight.dailyMeans[i].mean, means[qsizetype(i)][1].toDouble());
        }

        const QJsonArray sites = expected["sites"].toArray();
        QCOMPARE(insight.sites.size(), std::size_t(sites.size()));
        for (std::size_t i = 0; i < insight.sites.size(); ++i) {
            const SiteUse& use = insight.sites[i];
            const QJsonObject wanted = sites[qsizetype(i)].toObject();
            QCOMPARE(QString::fromStdString(use.name), wanted["name"].toString());
            QCOMPARE(use.retired, wanted["retired"].toBool());
            QCOMPARE(use.entries, wanted["entries"].toInt());
            // The share is worked out here from the script's counts: 12 entries of 240 injections
            // give 5. Starting with 100.0 keeps the division from being done in integers.
            COMPARE_NEAR(use.percent, 100.0 * wanted["entries"].toInt() / expected["injections"].toInt());
            // A site without a last use compares as an empty string, which is also what a JSON
            // null turns into.
            QCOMPARE(use.lastUse ? QString::fromStdString(*use.lastUse) : QString(),
                     wanted["lastUse"].toString());
            // Two invalid variants are equal, so an absent number of days matches only null and
            // not 0.
            QCOMPARE(use.daysSinceLastUse ? QVariant(*use.daysSinceLastUse) : QVariant(),
                     wanted["days"].isNull() ? QVariant() : QVariant(wanted["days"].toInt()));
        }
        const QJsonObject insulin = expected["insulin"].toObject();
        QCOMPARE(insight.insulin.doses, insulin["doses"].toInt());
        // These minimums make sure that both insulin and other medicines really occur in the
        // compared data.
        QVERIFY(insight.insulin.doses > 100);
        QCOMPARE(insight.insulin.notInsulinDoses, insulin["notInsulin"].toInt());
        QVERIFY(insight.insulin.notInsulinDoses > 10);
        QCOMPARE(insight.insulin.daysWithDoses, insulin["days"].toInt());
        // Holds because four dates of the period, 9, 18 and 27 March and 9 April, have entries but
        // were written without doses.
        QVERIFY(insight.insulin.daysWithDoses < insight.daysWithEntries);
        COMPARE_OPTIONAL(insight.insulin.meanPerDay, Optional(insulin["mean"]));
        COMPARE_OPTIONAL(insight.insulin.lowestDay, Optional(insulin["lowest"]));
        COMPARE_OPTIONAL(insight.insulin.highestDay, Optional(insulin["highest"]));
        COMPARE_OPTIONAL(insight.insulin.basalPercent, Optional(insulin["basalPercent"]));
        COMPARE_OPTIONAL(insight.insulin.bolusPercent, Optional(insulin["bolusPercent"]));
        COMPARE_NEAR(insight.insulin.mixedOrUnknownPercent, insulin["mixedOrUnknownPercent"].toDouble());
        const QJsonArray daily = insulin["daily"].toArray();
        QCOMPARE(insight.dailyInsulin.size(), std::size_t(daily.size()));
        for (std::size_t i = 0; i < insight.dailyInsulin.size(); ++i) {
            const DailyInsulin& day = insight.dailyInsulin[i];
            const QJsonArray wanted = daily[qsizetype(i)].toArray();
            // Each day is an array of its text, then basal, bolus and mixed or unknown units, in
            // that order.
            QCOMPARE(QString::fromStdString(DayText(day.day)), wanted[0].toString());
            COMPARE_NEAR(day.basal, wanted[1].toDouble());
            COMPARE_NEAR(day.bolus, wanted[2].toDouble());
            COMPARE_NEAR(day.mixedOrUnknown, wanted[3].toDouble());
        }

        const QJsonObject medicines = expected["medicines"].toObject();
        QCOMPARE(insight.medicines.size(), std::size_t(medicines.size()));
        for (const MedicineUse& use : insight.medicines) {
            // Medicines are looked up by name, so their order is not checked. A name that the
            // script does not list gives -1, which cannot equal a count of entries.
            QCOMPARE(use.entries, medicines[QString::fromStdString(use.name)].toInt(-1));
        }
    }
};

// The class is defined only in this file, so main.cpp reaches it through this function and sees a
// plain QObject.
std::unique_ptr<QObject> MakeGeneratedDiaryTests() {
    return std::make_unique<GeneratedDiaryTests>();
}

#include "test_generated.moc"
