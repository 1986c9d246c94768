// Which backups the thinning keeps: the newest of each of the last 7 days
// that have one, then of 4 ISO weeks, then of 12 months, in local time.
#include "diary_fixture.h"

#include "backup.h"

#include <QTest>

#include <algorithm>
#include <ctime>
#include <memory>
#include <set>

namespace {

QStringList Stamps(const std::vector<Moment>& moments) {
    QStringList stamps;
    for (const Moment moment : moments) {
        stamps << QString::fromStdString(BackupStamp(moment));
    }
    return stamps;
}

// A moment days after another's local date, at a local time of day.
Moment DaysLater(Moment start, int days, int hour, int minute) {
    const std::time_t t = static_cast<std::time_t>(start);
    std::tm fields{};
    localtime_r(&t, &fields);
    return LocalMoment(fields.tm_year + 1900, fields.tm_mon + 1, fields.tm_mday + days, hour, minute);
}

std::string DatePart(Moment moment) {
    return FormatDatePart(moment);
}

// The moments at 08:00 of these days of one month.
std::vector<Moment> Days(int year, int month, std::initializer_list<int> days) {
    std::vector<Moment> moments;
    for (const int day : days) {
        moments.push_back(LocalMoment(year, month, day));
    }
    return moments;
}

std::vector<Moment> Joined(std::initializer_list<std::vector<Moment>> parts) {
    std::vector<Moment> all;
    for (const auto& part : parts) {
        all.insert(all.end(), part.begin(), part.end());
    }
    return all;
}

} // namespace

class RotationTests : public QObject {
    Q_OBJECT

  private slots:
    void keeps_data() {
        QTest::addColumn<std::vector<Moment>>("made");
        QTest::addColumn<Moment>("now");
        QTest::addColumn<std::vector<Moment>>("kept");
        const Moment now = LocalMoment(2025, 6, 10, 9);

        QTest::newRow("none") << std::vector<Moment>{} << now << std::vector<Moment>{};
        QTest::newRow("one") << Days(2025, 6, {10}) << now << Days(2025, 6, {10});
        QTest::newRow("three on one day: the newest")
            << std::vector<Moment>{LocalMoment(2025, 6, 10, 0, 5), LocalMoment(2025, 6, 10, 8, 59),
                                   LocalMoment(2025, 6, 10, 7)}
            << now << std::vector<Moment>{LocalMoment(2025, 6, 10, 8, 59)};
        // 1 June is the Sunday of ISO week 22; 2 and 3 June open week 23.
        QTest::newRow("ten days: 7 daily, then the newest of each week")
            << Days(2025, 6, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}) << now
            << Days(2025, 6, {10, 9, 8, 7, 6, 5, 4, 3, 1});
        // Days that have a backup count, however far apart.
        QTest::newRow("one a month for two and a half years") <<
            [] {
                std::vector<Moment> made;
                for (int i = 0; i < 30; ++i) {
                    made.push_back(LocalMoment(2022, 12 + i, 15));
                }
                return made;
            }() << now <<
            [] {
                std::vector<Moment> kept;
                for (int i = 29; i >= 7; --i) {
                    kept.push_back(LocalMoment(2022, 12 + i, 15));
                }
                return kept;
            }();
        // Made while the clock was ahead: kept, and no reason to drop today's.
        QTest::newRow("stamped after now")
            << Joined(
                   {Days(2025, 6, {10}), {LocalMoment(2031, 1, 1)}, Days(2025, 5, {1, 2, 3, 4, 5, 6, 7, 8})})
            << now
            << Joined({{LocalMoment(2031, 1, 1)}, Days(2025, 6, {10}), Days(2025, 5, {8, 7, 6, 5, 4, 3, 2})});
        // The copy taken at 00:30 on the day the clocks go forward and the one at
        // 03:30 are of one day, and 23:59 of the day before is another.
        QTest::newRow("around the spring clock change")
            << std::vector<Moment>{LocalMoment(2025, 3, 29, 23, 59), LocalMoment(2025, 3, 30, 0, 30),
                                   LocalMoment(2025, 3, 30, 3, 30)}
            << LocalMoment(2025, 3, 30, 12)
            << std::vector<Moment>{LocalMoment(2025, 3, 30, 3, 30), LocalMoment(2025, 3, 29, 23, 59)};
    }
    void keeps() {
        QFETCH(std::vector<Moment>, made);
        QFETCH(Moment, now);
        QFETCH(std::vector<Moment>, kept);
        QCOMPARE(Stamps(BackupsToKeep(made, now)), Stamps(kept));
    }

    // One start a day, at changing times, from March 2024 to June 2025, each
    // start making a backup and thinning the folder as the program does.
    void fifteenMonthsOfDailyStarts() {
        const Moment first = LocalMoment(2024, 3, 1);
        std::vector<Moment> folder;
        Moment now = first;
        for (int day = 0; DatePart(now) != "2025-06-01"; ++day) {
            now = DaysLater(first, day, (day * 5) % 24, (day * 7) % 60);
            folder.push_back(now);
            folder = BackupsToKeep(folder, now);
            QVERIFY2(std::find(folder.begin(), folder.end(), now) != folder.end(), DatePart(now).c_str());
            QVERIFY(folder.size() <= static_cast<std::size_t>(std::min(day + 1, 23)));
        }
        std::set<std::string> days;
        for (const Moment kept : folder) {
            days.insert(DatePart(kept));
        }
        QCOMPARE(days.size(), folder.size());

        // 1 June 2025 is a Sunday. Daily: its week. Weekly: the Sundays of the
        // four weeks before. Monthly: each of the 12 months before that keeps
        // its last Sunday, the newest copy that outlived its week.
        const QStringList expected = {
            "2025-06-01", "2025-05-31", "2025-05-30", "2025-05-29", "2025-05-28", "2025-05-27",
            "2025-05-26",                                           // daily
            "2025-05-25", "2025-05-18", "2025-05-11", "2025-05-04", // weekly
            "2025-04-27", "2025-03-30", "2025-02-23", "2025-01-26", "2024-12-29", "2024-11-24",
            "2024-10-27", "2024-09-29", "2024-08-25", "2024-07-28", "2024-06-30", "2024-05-26", // monthly
        };
        QStringList keptDays;
        for (const Moment kept : folder) {
            keptDays << QString::fromStdString(DatePart(kept));
        }
        QCOMPARE(keptDays, expected);
    }
};

std::unique_ptr<QObject> MakeRotationTests() {
    return std::make_unique<RotationTests>();
}

#include "test_rotation.moc"
