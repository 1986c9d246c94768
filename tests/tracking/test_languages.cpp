// The main window in another language: its messages translated, its numbers
// typed and shown with the locale's decimal separator and its dates in the
// locale's order, while the diary keeps the stored forms.
#include "diary_rows.h"
#include "form_driver.h"
#include "resources/main_ids.h"

#include "controls.h"
#include "language.h"
#include "shell/app.h"

#include <QLineEdit>
#include <QTest>

namespace {
const char* const kStored = "SELECT plvl, typeof(plvl), dose, typeof(dose), medid FROM entry ORDER BY id";

void DateTheForm(CVQTrackDlg& w) {
    const Moment moment = LocalMoment(2011, 3, 5, 8, 4, 9);
    DatePickerOf(w)->SetMoment(moment);
    TimePickerOf(w)->SetMoment(moment);
}
} // namespace

class LanguageTests : public QObject {
    Q_OBJECT

  private slots:
    // Whatever a test left, the next one starts in English.
    void cleanup() { InstallTranslations(QLocale::c()); }

    void numbersAndDatesOfTheLocale_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("saved");
        QTest::addColumn<QString>("noInjection");
        QTest::addColumn<QString>("date"); // 5 March 2011 as the locale's short date writes it
        QTest::newRow("German") << "de_DE"
                                << "Eintrag gespeichert!"
                                << "Keine Injektion"
                                << "05.03.2011";
        QTest::newRow("French") << "fr_FR" << QString::fromUtf8("Entrée enregistrée\u00a0!")
                                << "Pas d'injection"
                                << "05/03/2011";
        QTest::newRow("Polish") << "pl_PL" << QString::fromUtf8("Wpis został zapisany!")
                                << QString::fromUtf8("Bez wstrzyknięcia") << "5.03.2011";
    }

    // "6,1" and "6.1" store the same number; the list, a recalled entry and
    // its Update go by the locale's comma; "No injection" picked in the
    // language still saves a reading without a medicine.
    void numbersAndDatesOfTheLocale() {
        QFETCH(QString, locale);
        QFETCH(QString, saved);
        QFETCH(QString, noInjection);
        QFETCH(QString, date);
        InstallTranslations(QLocale(locale));
        MainWindowFixture f(kPlainChoices);
        QCOMPARE(f.open(), 0);
        CVQTrackDlg& w = *f.window;
        QCOMPARE(ComboItems(MedicineComboOf(w)).value(0), noInjection);

        for (const char* separator : {",", "."}) {
            f.boxes.clear();
            DateTheForm(w);
            Fill(w, {"Lantus", "Thigh left", QLatin1String("6") + separator + "1", "", "", "", ""});
            Type(DoseEditOf(w), QLatin1String("4") + separator + "5");
            Click(w, MainIds::kSave);
            QCOMPARE(OnlyBox(f.boxes).text, saved);
        }
        const TempDatabase::Row stored{"6.1", "real", "4.5", "real", "1"};
        QCOMPARE(f.db.rows(kStored), (std::vector<TempDatabase::Row>{stored, stored}));
        const QStringList listed{date + " 08:04:09", "Lantus", "4,5", "Thigh left", "6,1", "0", "0"};
        QCOMPARE(ListedRows(w), (std::vector<QStringList>{listed, listed}));

        // Recalled as the list shows it, and stored again unchanged by Update.
        f.boxes.clear();
        Activate(w, 0);
        QVERIFY(f.boxes.calls().empty());
        QCOMPARE(SmbgEditOf(w)->text(), QStringLiteral("6,1"));
        QCOMPARE(DoseEditOf(w)->text(), QStringLiteral("4,5"));
        Click(w, MainIds::kSave);
        QCOMPARE(OnlyBox(f.boxes).text, saved);
        QCOMPARE(f.db.rows(kStored), (std::vector<TempDatabase::Row>{stored, stored}));

        f.boxes.clear();
        DateTheForm(w);
        Fill(w, {"Lantus", "", "5,4", "", "", "", ""});
        Pick(MedicineComboOf(w), noInjection);
        Click(w, MainIds::kSave);
        QCOMPARE(OnlyBox(f.boxes).text, saved);
        QCOMPARE(f.db.rows(kStored).back(), (TempDatabase::Row{"5.4", "real", "<null>", "null", "<null>"}));
        QCOMPARE(ListedRows(w).front(), (QStringList{date + " 08:04:09", "", "", "", "5,4", "0", "0"}));
    }

    // Find takes a date as the list shows it, and the stored form, in the person's language;
    // in English a date in another order is text like any other.
    void findTakesTheDateAsShown_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("found"); // the times of the rows listed, top first
        const QStringList thatDay{"19:30:00", "08:04:09"};
        QTest::newRow("German date") << "de_DE"
                                     << "05.03.2011" << thatDay;
        QTest::newRow("German date and time") << "de_DE"
                                              << "05.03.2011 08:04" << QStringList{"08:04:09"};
        QTest::newRow("German, stored form") << "de_DE"
                                             << "2011-03-05" << thatDay;
        QTest::newRow("German, date in a note") << "de_DE"
                                                << "06.03.2011" << QStringList{"08:00:00"};
        QTest::newRow("French date") << "fr_FR"
                                     << "05/03/2011" << thatDay;
        QTest::newRow("Polish date") << "pl_PL"
                                     << "5.03.2011" << thatDay;
        QTest::newRow("English, another order") << "C"
                                                << "05.03.2011" << QStringList{};
        QTest::newRow("German, no date") << "de_DE"
                                         << "32.03.2011" << QStringList{};
    }

    void findTakesTheDateAsShown() {
        QFETCH(QString, locale);
        QFETCH(QString, typed);
        QFETCH(QStringList, found);
        InstallTranslations(QLocale(locale));
        MainWindowFixture f(kPlainChoices +
                            "INSERT INTO entry (ts, medid, locid, plvl, plvlprv, rtime, rlvl, notes) VALUES "
                            "('2011-03-05 08:04:09', 1, 1, 6.1, 0, 0, 0, 'morning'),"
                            "('2011-03-05 19:30:00', 1, 1, 7.2, 0, 0, 0, 'evening'),"
                            "('2011-03-07 08:00:00', 1, 1, 5.9, 0, 0, 0, 'seen on 06.03.2011');");
        QCOMPARE(f.open(), 0);
        RunFind(*f.window, typed);
        QStringList times;
        for (const QStringList& row : ListedRows(*f.window)) {
            times.append(row.first().right(8));
        }
        QCOMPARE(times, found);
    }

    void fieldCheckOfTheLocale_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message"); // empty: no warning
        const QString german = QString::fromUtf8(
            "Der Blutzucker sollte eine Zahl sein. Nachkommastellen dürfen nach \u201e,\u201c "
            "oder einem Punkt stehen, z.\u00a0B. 6,1.");
        QTest::newRow("German, comma") << "de_DE"
                                       << "6,1" << QString();
        QTest::newRow("German, point") << "de_DE"
                                       << "6.1" << QString();
        QTest::newRow("German, two commas") << "de_DE"
                                            << "6,1,2" << german;
        QTest::newRow("German, comma and point") << "de_DE"
                                                 << "6,1.2" << german;
        QTest::newRow("German, letters") << "de_DE"
                                         << "x" << german;
        // In English a comma is no decimal separator, and the message is the one it always was.
        QTest::newRow("English, comma") << "C"
                                        << "6,1"
                                        << "Pain Level should be whole number.";
    }

    // The SMBG field's check reads the text as the save does.
    void fieldCheckOfTheLocale() {
        QFETCH(QString, locale);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        InstallTranslations(QLocale(locale));
        MainWindowFixture f(kPlainChoices);
        QVERIFY(OpenActive(f));
        CVQTrackDlg& w = *f.window;
        QLineEdit* field = SmbgEditOf(w);
        field->setFocus(Qt::MouseFocusReason);
        Enter(field, typed);
        NotesEditOf(w)->setFocus(Qt::TabFocusReason);
        if (message.isEmpty()) {
            QVERIFY(f.boxes.calls().empty());
        } else {
            QCOMPARE(OnlyBox(f.boxes).text, message);
            QCOMPARE(w.focusWidget(), field);
        }
        QCOMPARE(field->text(), typed);
    }
};

std::unique_ptr<QObject> MakeLanguageTests() {
    return std::make_unique<LanguageTests>();
}

#include "test_languages.moc"
