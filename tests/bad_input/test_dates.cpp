// Dates and times at the pickers' limits and across daylight saving changes
// (the tests run in CET/CEST): the stored time stamp is what the pickers
// showed, and a recall shows it again.
#include "form_driver.h"
#include "input_driver.h"
#include "resources/main_ids.h"

#include "controls.h"
#include "resources/main_ids.h"
#include "shell/app.h"

#include <QDateTime>
#include <QLocale>
#include <QPushButton>
#include <QTest>

#include <memory>
#include <utility>

namespace {

const std::string kChoices = "INSERT INTO medtype (id, name) VALUES (1, 'Lantus');"
                             "INSERT INTO medlocation (id, name) VALUES (1, 'Thigh');";
const QString kSaved = QStringLiteral("Entry Saved!");
const std::string kStamp = "SELECT ts FROM entry";

Moment Local(QDate date, QTime time) {
    return QDateTime(date, time).toSecsSinceEpoch();
}

// Both pickers at one moment, as the form reset leaves them at that time.
void SetNow(CVQTrackDlg& w, Moment now) {
    DatePickerOf(w)->SetMoment(now);
    TimePickerOf(w)->SetMoment(now);
}

// Types a date into the date picker as after a click on each of its parts:
// year, month, day, and the year once more, since the picker refuses a year
// that makes the date shown so far impossible or earlier than it goes.
void TypeDate(DateTimePicker* picker, QDate date) {
    picker->setFocus(Qt::MouseFocusReason);
    const bool monthName = picker->displayFormat().contains(QLatin1String("MMM"));
    const QString month =
        monthName ? QLocale().monthName(date.month(), QLocale::ShortFormat) : QString::number(date.month());
    for (const auto& [section, keys] :
         {std::pair{QDateTimeEdit::YearSection, QString::number(date.year())},
          std::pair{QDateTimeEdit::MonthSection, month},
          std::pair{QDateTimeEdit::DaySection, QString::number(date.day())},
          std::pair{QDateTimeEdit::YearSection, QString::number(date.year())}}) {
        picker->setSelectedSection(section);
        QTest::keyClicks(picker, keys);
    }
}

// Types into the time picker from the hours on; it moves on by itself.
void TypeTime(DateTimePicker* picker, const QString& digits) {
    picker->setFocus(Qt::MouseFocusReason);
    picker->setSelectedSection(QDateTimeEdit::HourSection);
    QTest::keyClicks(picker, digits);
}

// What the two pickers show, joined like a stored time stamp.
QString PickersShow(const CVQTrackDlg& w) {
    return DatePickerOf(w)->date().toString(Qt::ISODate) + " " + TimePickerOf(w)->text();
}

QString StoredStamp(const MainWindowFixture& f) {
    const auto rows = f.db.rows(kStamp);
    return rows.size() == 1 ? QString::fromStdString(rows[0][0])
                            : QStringLiteral("<%1 rows>").arg(rows.size());
}

std::string Entry(const char* ts) {
    return kChoices +
           "INSERT INTO entry (id, ts, medid, locid, plvl, plvlprv, rtime, rlvl, notes) VALUES (4, '" + ts +
           "', 1, 1, 1, 2, 3, 4, 'n');";
}

} // namespace

class DateTests : public QObject {
    Q_OBJECT

  private slots:
    void datesAndTimesAtTheLimits_data() {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QString>("time");
        QTest::addColumn<QString>("stamp");
        QTest::newRow("earliest date the picker takes") << QDate(1752, 9, 14) << "000000"
                                                        << "1752-09-14 00:00:00";
        QTest::newRow("day before it: the year is refused") << QDate(1752, 9, 13) << "120000"
                                                            << "2021-09-13 12:00:00";
        QTest::newRow("last day before 1900") << QDate(1899, 12, 31) << "235959"
                                              << "1899-12-31 23:59:59";
        QTest::newRow("first day of 1900") << QDate(1900, 1, 1) << "000000"
                                           << "1900-01-01 00:00:00";
        QTest::newRow("start of 1970") << QDate(1970, 1, 1) << "000000"
                                       << "1970-01-01 00:00:00";
        QTest::newRow("leap day 2000") << QDate(2000, 2, 29) << "235959"
                                       << "2000-02-29 23:59:59";
        QTest::newRow("leap day 2024") << QDate(2024, 2, 29) << "000000"
                                       << "2024-02-29 00:00:00";
        QTest::newRow("latest date and time") << QDate(9999, 12, 31) << "235959"
                                              << "9999-12-31 23:59:59";
    }

    void datesAndTimesAtTheLimits() {
        QFETCH(QDate, date);
        QFETCH(QString, time);
        QFETCH(QString, stamp);
        MainWindowFixture f(kChoices);
        QVERIFY(OpenActive(f));
        CVQTrackDlg& w = *f.window;
        SetNow(w, Local(QDate(2021, 6, 15), QTime(12, 0, 0)));
        Fill(w, {"Lantus", "Thigh", "1", "", "", "", ""});
        TypeDate(DatePickerOf(w), date);
        TypeTime(TimePickerOf(w), time);
        QString shownAtSave;
        f.boxes.onBox = [&](const MessageBoxCall&) { shownAtSave = PickersShow(w); };
        Click(w, MainIds::kSave);
        QCOMPARE(OnlyBox(f.boxes).text, kSaved);
        QCOMPARE(shownAtSave, stamp);
        QCOMPARE(StoredStamp(f), stamp);
        QCOMPARE(ListedRows(w)[0][0], stamp);

        f.boxes.clear();
        SetNow(w, Local(QDate(2021, 6, 15), QTime(12, 0, 0)));
        Activate(w, 0);
        QCOMPARE(f.boxes.texts().join(QLatin1String(" | ")), QString());
        QCOMPARE(PickersShow(w), stamp);
        Click(w, MainIds::kSave);
        QCOMPARE(OnlyBox(f.boxes).text, kSaved);
        QCOMPARE(StoredStamp(f), stamp);
    }

    // On 28 March 2021 the clocks go from 02:00 straight to 03:00.
    void hourTypedIntoTheSpringGap() {
        MainWindowFixture f(Entry("2021-03-28 01:30:00"));
        QVERIFY(OpenActive(f));
        CVQTrackDlg& w = *f.window;
        Activate(w, 0);
        QCOMPARE(PickersShow(w), QStringLiteral("2021-03-28 01:30:00"));
        TypeTime(TimePickerOf(w), "02");
        QString shownAtSave;
        f.boxes.onBox = [&](const MessageBoxCall&) { shownAtSave = PickersShow(w); };
        Click(w, MainIds::kSave);
        QCOMPARE(OnlyBox(f.boxes).text, kSaved);
        // The missing hour is not taken: on leaving, the picker goes back to
        // what it held, and that is what is stored.
        QCOMPARE(shownAtSave, QStringLiteral("2021-03-28 01:30:00"));
        QCOMPARE(StoredStamp(f), shownAtSave);
    }

    void springGapTimeOnAnotherDay() {
        MainWindowFixture f(kChoices);
        QVERIFY(OpenActive(f));
        CVQTrackDlg& w = *f.window;
        SetNow(w, Local(QDate(2021, 3, 20), QTime(12, 0, 0)));
        Fill(w, {"Lantus", "Thigh", "1", "", "", "", ""});
        TypeDate(DatePickerOf(w), QDate(2021, 3, 28));
        TypeTime(TimePickerOf(w), "023000");
        QString shownAtSave;
        f.boxes.onBox = [&](const MessageBoxCall&) { shownAtSave = PickersShow(w); };
        Click(w, MainIds::kSave);
        QCOMPARE(OnlyBox(f.boxes).text, kSaved);
        const QString stored = StoredStamp(f);
        QCOMPARE(stored, shownAtSave);

        // Recalled, the pickers show the stored time, and saving it unchanged keeps it.
        f.boxes.clear();
        Activate(w, 0);
        QCOMPARE(f.boxes.texts().join(QLatin1String(" | ")), QString());
        QCOMPARE(PickersShow(w), stored);
        Click(w, MainIds::kSave);
        QCOMPARE(OnlyBox(f.boxes).text, kSaved);
        QCOMPARE(StoredStamp(f), stored);
    }

    // On 31 October 2021 the hour from 02:00 to 03:00 passes twice.
    void autumnOverlap_data() {
        QTest::addColumn<qint64>("moment");
        const qint64 first = QDateTime(QDate(2021, 10, 31), QTime(0, 30), Qt::UTC).toSecsSinceEpoch();
        QTest::newRow("first 02:30, summer time") << first;
        QTest::newRow("second 02:30, winter time") << first + 3600;
    }

    void autumnOverlap() {
        QFETCH(qint64, moment);
        MainWindowFixture f(kChoices);
        QCOMPARE(f.open(), 0);
        CVQTrackDlg& w = *f.window;
        SetNow(w, moment);
        QCOMPARE(PickersShow(w), QStringLiteral("2021-10-31 02:30:00"));
        Fill(w, {"Lantus", "Thigh", "1", "", "", "", ""});
        Click(w, MainIds::kSave);
        QCOMPARE(OnlyBox(f.boxes).text, kSaved);
        QCOMPARE(StoredStamp(f), QStringLiteral("2021-10-31 02:30:00"));
        QCOMPARE(ListedRows(w)[0][0], QStringLiteral("2021-10-31 02:30:00"));
        Activate(w, 0);
        QCOMPARE(PickersShow(w), QStringLiteral("2021-10-31 02:30:00"));
        Click(w, MainIds::kSave);
        QCOMPARE(f.boxes.texts(), QStringList({kSaved, kSaved}));
        QCOMPARE(StoredStamp(f), QStringLiteral("2021-10-31 02:30:00"));
    }
};

std::unique_ptr<QObject> MakeDateTests() {
    return std::make_unique<DateTests>();
}

#include "test_dates.moc"
