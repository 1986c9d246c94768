// The main window: its layout, how it opens (and refuses to), the form reset,
// the drop-downs, the entry list, the preferences and the site suggestions.
#include "form_driver.h"
#include "real_message_box.h"

#include "controls.h"
#include "report_list.h"
#include "resources/dialog_templates.h"
#include "shell/app.h"

#include <QAccessible>
#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <memory>
#include <optional>

namespace {

const QString kSuggestionCaption = QStringLiteral("Tresvane - Suggestion");
const QString kNoRecent = QStringLiteral("Anywhere because no recent injections.");

// Two medicines and the eight default-like sites, ids fixed for the entries below.
const std::string kChoices =
    "INSERT INTO medtype (id, name) VALUES (1, 'Lantus'), (2, 'Humalog');"
    "INSERT INTO medlocation (id, name) VALUES (1, 'Abdomen left'), (2, 'Abdomen right'),"
    " (3, 'Thigh left'), (4, 'Thigh right');";

std::string Entry(const char* ts, int medid, int locid, const char* numbers = "0, 0, 0, 0",
                  const char* notes = "''") {
    return std::string("INSERT INTO entry (ts, medid, locid, plvl, plvlprv, rtime, rlvl, notes) VALUES ('") +
           ts + "', " + std::to_string(medid) + ", " + std::to_string(locid) + ", " + numbers + ", " + notes +
           ");";
}

std::string Prefs(int lastmed, int nextloc) {
    return "UPDATE prefs SET lastmed = " + std::to_string(lastmed) +
           ", nextloc = " + std::to_string(nextloc) + ";";
}

QString Suggestion(const QStringList& names) {
    QString text = QStringLiteral("Your furthest/best choices are...\n\n");
    for (const QString& name : names) {
        text += QLatin1Char('\t') + name + QLatin1Char('\n');
    }
    return text;
}

} // namespace

class MainWindowTests : public QObject {
    Q_OBJECT

  private slots:
    void templateLayout() {
        MainWindowFixture f;
        QCOMPARE(f.open(), 0);
        CVQTrackDlg& w = *f.window;
        QCOMPARE(w.windowTitle(), QStringLiteral("Tresvane - Diabetes"));
        QVERIFY(w.windowFlags() & Qt::WindowMinimizeButtonHint);
        QVERIFY(!(w.windowFlags() & Qt::WindowMaximizeButtonHint));
        QCOMPARE(w.minimumSize(), w.maximumSize());
        // Centred on the screen's free area, to the pixel.
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        QCOMPARE(w.geometry().left() - area.left(),
                 area.right() - w.geometry().right() - (area.width() - w.width()) % 2);
        QCOMPARE(w.geometry().top() - area.top(),
                 area.bottom() - w.geometry().bottom() - (area.height() - w.height()) % 2);

        // Tab order over the controls, from the date picker on.
        const QList<int> order{1001, 1002, 1012, 1004, 1006, 1008, 1010, 1013,
                               1014, 1016, 1018, 1017, 1015, 1019, 1020, 1021};
        QWidget* at = w.Control(order.first());
        for (int i = 1; i < order.size(); ++i) {
            QWidget* next = at->nextInFocusChain();
            while (next->focusPolicy() == Qt::NoFocus || !w.isAncestorOf(next) ||
                   next->focusProxy() != nullptr || (next->parentWidget() != &w)) {
                next = next->nextInFocusChain();
            }
            QCOMPARE(next, w.Control(order[i]));
            at = next;
        }
        QCOMPARE(w.focusWidget(), w.Control(1001));
        // Tab leaves each picker at once, like any other field.
        QTest::keyClick(w.Control(1001), Qt::Key_Tab);
        QCOMPARE(w.focusWidget(), w.Control(1002));
        QTest::keyClick(w.Control(1002), Qt::Key_Tab);
        QCOMPARE(w.focusWidget(), w.Control(1012));

        const QList<std::pair<int, QString>> buttons{{1016, "Add"},   {1018, "Delete"},
                                                     {1017, "Find"},  {1019, "New/Suggest"},
                                                     {1020, "About"}, {1021, "Configure"}};
        for (const auto& [id, text] : buttons) {
            auto* button = w.ControlAs<QPushButton>(id);
            QVERIFY2(button != nullptr, qPrintable(text));
            QCOMPARE(button->text(), text);
            QCOMPARE(button->isDefault(), id == 1016);
        }
        QVERIFY(w.ControlAs<QPlainTextEdit>(1014) != nullptr);
        QVERIFY(w.ControlAs<ReportList>(1015) != nullptr);
        QCOMPARE(w.ControlAs<DateTimePicker>(1001)->kind(), DateTimePicker::Date);
        QCOMPARE(w.ControlAs<DateTimePicker>(1002)->kind(), DateTimePicker::Time);
    }

    void controlsAreNamedByTheirLabels_data() {
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("name");
        QTest::newRow("date") << 1001 << "Date:";
        QTest::newRow("time") << 1002 << "Time:";
        QTest::newRow("smbg") << 1004 << "SMBG:";
        QTest::newRow("calories") << 1006 << "Calories:";
        QTest::newRow("a1c") << 1008 << "A1c:";
        QTest::newRow("carbohydrates") << 1010 << "Carbohydrates:";
        QTest::newRow("medicine") << 1012 << "Medicine:";
        QTest::newRow("location") << 1013 << "Location:";
        QTest::newRow("notes") << 1014 << "Notes";
    }

    void controlsAreNamedByTheirLabels() {
        QFETCH(int, id);
        QFETCH(QString, name);
        MainWindowFixture f;
        QCOMPARE(f.open(), 0);
        QAccessibleInterface* control = QAccessible::queryAccessibleInterface(f.window->Control(id));
        QVERIFY(control != nullptr);
        QCOMPARE(control->text(QAccessible::Name), name);
    }

    void refusesToOpen_data() {
        QTest::addColumn<QString>("problem");
        QTest::addColumn<QString>("message");
        QTest::newRow("engine not loaded") << "engine"
                                           << "Unable to open database file...";
        QTest::newRow("file is a folder") << "folder"
                                          << "Unable to open database file...";
        QTest::newRow("no file name") << "name"
                                      << "No database name entered...";
    }

    void refusesToOpen() {
        QFETCH(QString, problem);
        QFETCH(QString, message);
        MainWindowFixture f;
        std::optional<DiaryFileName> noName;
        if (problem == "folder") {
            QVERIFY(QFile::remove(TempDatabase::kFileName));
            QVERIFY(QDir().mkdir(TempDatabase::kFileName));
        } else if (problem == "name") {
            noName.emplace("");
        }
        const bool loaded = mainConnection.libraryLoaded;
        if (problem == "engine") {
            mainConnection.libraryLoaded = false;
        }
        const int created = f.open();
        mainConnection.libraryLoaded = loaded;

        QCOMPARE(created, -1);
        QCOMPARE(f.window->Exec(), -1);
        QVERIFY(!f.window->isVisible());
        QCOMPARE(f.window->entryList, nullptr);
        QCOMPARE(f.boxes.calls().size(), std::size_t(1));
        const MessageBoxCall& box = f.boxes.calls().front();
        QCOMPARE(box.text, message);
        QCOMPARE(box.caption, QStringLiteral("Tresvane"));
        QCOMPARE(box.owner, nullptr);
        QCOMPARE(box.buttons, MessageButtons::Ok);
    }

    void opensWithAResetForm() {
        MainWindowFixture f(kChoices + Entry("2020-01-01 10:00:00", 1, 1));
        const qint64 before = QDateTime::currentSecsSinceEpoch();
        QCOMPARE(f.open(), 0);
        const qint64 after = QDateTime::currentSecsSinceEpoch();
        CVQTrackDlg& w = *f.window;
        QVERIFY(w.isVisible());
        QVERIFY(f.boxes.calls().empty());
        QVERIFY(w.datePicker->GetMoment() >= before && w.datePicker->GetMoment() <= after);
        QCOMPARE(w.timePicker->GetMoment(), w.datePicker->GetMoment());
        for (QLineEdit* field : {w.smbgEdit, w.caloriesEdit, w.a1cEdit, w.carbsEdit}) {
            QVERIFY(field->text().isEmpty());
        }
        QVERIFY(w.notesEdit->toPlainText().isEmpty());
        QCOMPARE(w.medicineCombo->currentIndex(), -1);
        QCOMPARE(w.locationCombo->currentIndex(), -1);
        QCOMPARE(w.saveButton->text(), QStringLiteral("Add"));
        QCOMPARE(w.editEntryId, -1);
        QCOMPARE(w.closing, false);
    }

    void choicesAreSortedAndRetiredSitesLeftOut() {
        MainWindowFixture f(
            "INSERT INTO medtype (name) VALUES ('zinc'), ('Actrapid'), ('lantus'), ('Lantus'), "
            "('Insulin Glargine'), ('insulin');"
            "INSERT INTO medlocation (name) VALUES ('Thigh'), ('-Old scar'), ('arm - left'), "
            "('Abdomen'), ('-'), ('Arm right');");
        QCOMPARE(f.open(), 0);
        QCOMPARE(ComboItems(f.window->medicineCombo),
                 QStringList({"Actrapid", "insulin", "Insulin Glargine", "lantus", "Lantus", "zinc"}));
        QCOMPARE(ComboItems(f.window->locationCombo),
                 QStringList({"Abdomen", "arm - left", "Arm right", "Thigh"}));
    }

    void newSuggestResetsTheFormAndRefillsChoices() {
        MainWindowFixture f(kChoices);
        QCOMPARE(f.open(), 0);
        CVQTrackDlg& w = *f.window;
        w.smbgEdit->setText("7.5");
        w.notesEdit->setPlainText("typed");
        w.locationCombo->setCurrentIndex(1);
        w.datePicker->SetMoment(0);
        w.saveButton->setText("Update");
        w.editEntryId = 12;
        w.closing = true;
        f.db.exec("INSERT INTO medtype (name) VALUES ('Apidra');");

        f.boxes.clear();
        QTest::mouseClick(w.Control(1019), Qt::LeftButton);
        QCOMPARE(f.boxes.calls().size(), std::size_t(1));
        QCOMPARE(f.boxes.calls().front().text, kNoRecent);
        QVERIFY(w.smbgEdit->text().isEmpty());
        QVERIFY(w.notesEdit->toPlainText().isEmpty());
        QCOMPARE(w.locationCombo->currentIndex(), -1);
        QVERIFY(w.datePicker->GetMoment() > 0);
        QCOMPARE(w.saveButton->text(), QStringLiteral("Add"));
        QCOMPARE(w.editEntryId, -1);
        QCOMPARE(w.closing, false);
        QCOMPARE(ComboItems(w.medicineCombo), QStringList({"Apidra", "Humalog", "Lantus"}));
    }

    void listShowsNewestFirst() {
        MainWindowFixture f(kChoices + Entry("2021-03-05 12:00:00", 2, 3, "7, 650, 70, 6.1", "'lunch'") +
                            Entry("2021-03-05 08:00:00", 1, 1, "5.5, 300, 40, 0") +
                            Entry("2021-03-05 18:00:00", 2, 2, "6.25, 0, 20.5, 0") +
                            Entry("2021-03-04 09:00:00", 1, 4, "NULL, NULL, NULL, NULL"));
        QCOMPARE(f.open(), 0);
        const std::vector<QStringList> expected{
            {"2021-03-05 18:00:00", "Humalog", "Abdomen right", "6.250000", "0", "20.500000"},
            {"2021-03-05 12:00:00", "Humalog", "Thigh left", "7", "650", "70"},
            {"2021-03-05 08:00:00", "Lantus", "Abdomen left", "5.500000", "300", "40"},
            {"2021-03-04 09:00:00", "Lantus", "Thigh right", "", "", ""},
        };
        QCOMPARE(ListedRows(*f.window), expected);

        const ReportModel* model = f.window->entryList->Model();
        const QStringList headings{"Timestamp", "Medicine", "Location", "SMBG", "Cal", "Carbs"};
        QCOMPARE(model->columnCount(), int(headings.size()));
        for (int column = 0; column < model->columnCount(); ++column) {
            QCOMPARE(model->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString(), headings[column]);
            const auto alignment =
                model->data(model->index(0, column), Qt::TextAlignmentRole).value<Qt::Alignment>();
            QCOMPARE(alignment & Qt::AlignHorizontal_Mask, column < 3 ? Qt::AlignLeft : Qt::AlignHCenter);
        }
    }

    void listKeepsEqualTimesAndDropsOrphans() {
        MainWindowFixture f(kChoices + Entry("2022-07-01 07:00:00", 1, 1, "1, 0, 0, 0") +
                            Entry("2022-07-01 07:00:00", 2, 2, "2, 0, 0, 0") +
                            Entry("2022-07-02 07:00:00", 1, 99, "3, 0, 0, 0") +
                            Entry("2022-07-03 07:00:00", 99, 1, "4, 0, 0, 0"));
        QCOMPARE(f.open(), 0);
        const std::vector<QStringList> rows = ListedRows(*f.window);
        QCOMPARE(rows.size(), std::size_t(2));
        // Equal time stamps: the later row of the query stands on top.
        QCOMPARE(rows[0][3], QStringLiteral("2"));
        QCOMPARE(rows[1][3], QStringLiteral("1"));
        QCOMPARE(f.db.rows("SELECT count(*) FROM entry").front().front(), "4");
    }

    void emptyDiaryShowsHeadingsOnly() {
        MainWindowFixture f(kChoices);
        QCOMPARE(f.open(), 0);
        QCOMPARE(f.window->entryList->Model()->ItemCount(), 0);
        QCOMPARE(f.window->entryList->Model()->columnCount(), 6);
    }

    void preselectsTheLatestMedicine_data() {
        QTest::addColumn<int>("lastmed");
        QTest::addColumn<QString>("medicines");
        QTest::addColumn<QString>("entries");
        QTest::addColumn<QString>("selected");
        const QString two = "(1, 'Lantus'), (2, 'Humalog')";
        QTest::newRow("switched off")
            << 0 << two << QString::fromStdString(Entry("2023-01-02 08:00:00", 2, 1)) << "";
        QTest::newRow("latest by time, not by row")
            << 1 << two
            << QString::fromStdString(Entry("2023-01-02 08:00:00", 2, 1) + Entry("2023-01-01 08:00:00", 1, 1))
            << "Humalog";
        QTest::newRow("stored value 2 counts as on")
            << 2 << two << QString::fromStdString(Entry("2023-01-02 08:00:00", 1, 1)) << "Lantus";
        QTest::newRow("no entries") << 1 << two << ""
                                    << "";
        QTest::newRow("latest medicine deleted: the latest one still stored")
            << 1 << two
            << QString::fromStdString(Entry("2023-01-03 08:00:00", 7, 1) + Entry("2023-01-02 08:00:00", 2, 1))
            << "Humalog";
        QTest::newRow("name that begins another name")
            << 1 << "(1, 'Insulin'), (2, 'Insulin Glargine'), (3, 'Apidra')"
            << QString::fromStdString(Entry("2023-01-02 08:00:00", 1, 1)) << "Insulin";
        QTest::newRow("the longer name")
            << 1 << "(1, 'Insulin'), (2, 'Insulin Glargine')"
            << QString::fromStdString(Entry("2023-01-02 08:00:00", 2, 1)) << "Insulin Glargine";
        QTest::newRow("case differs from another item")
            << 1 << "(1, 'lantus'), (2, 'Lantus')"
            << QString::fromStdString(Entry("2023-01-02 08:00:00", 2, 1)) << "Lantus";
    }

    void preselectsTheLatestMedicine() {
        QFETCH(int, lastmed);
        QFETCH(QString, medicines);
        QFETCH(QString, entries);
        QFETCH(QString, selected);
        MainWindowFixture f("INSERT INTO medtype (id, name) VALUES " + medicines.toStdString() +
                            "; INSERT INTO medlocation (id, name) VALUES (1, 'Arm');" +
                            entries.toStdString() + Prefs(lastmed, 0));
        QCOMPARE(f.open(), 0);
        QCOMPARE(f.window->prefLastMed, lastmed);
        QCOMPARE(SelectedText(f.window->medicineCombo), selected);
        // Every form reset selects it again.
        f.window->medicineCombo->setCurrentIndex(-1);
        f.window->LoadChoices();
        QCOMPARE(SelectedText(f.window->medicineCombo), selected);
        QCOMPARE(f.window->medicineCombo->currentIndex() >= 0, !selected.isEmpty());
    }

    void preselectionKeepsTheTypedForm() {
        MainWindowFixture f(kChoices + Entry("2023-01-02 08:00:00", 2, 1) + Prefs(1, 0));
        QCOMPARE(f.open(), 0);
        CVQTrackDlg& w = *f.window;
        w.smbgEdit->setText("8.1");
        w.notesEdit->setPlainText("kept");
        w.datePicker->SetMoment(1000000);
        w.medicineCombo->setCurrentIndex(-1);
        w.PreselectLastMedicine();
        QCOMPARE(SelectedText(w.medicineCombo), QStringLiteral("Humalog"));
        QCOMPARE(w.smbgEdit->text(), QStringLiteral("8.1"));
        QCOMPARE(w.notesEdit->toPlainText(), QStringLiteral("kept"));
        QCOMPARE(w.datePicker->GetMoment(), 1000000);
        QCOMPARE(w.smbgText, "8.1");
    }

    void suggestsTheSitesRestedLongest_data() {
        QTest::addColumn<QString>("locations");
        QTest::addColumn<QString>("entries");
        QTest::addColumn<QString>("message");
        const QString four = "(1, 'W'), (2, 'X'), (3, 'Y'), (4, 'Z')";
        QTest::newRow("no entries") << four << "" << kNoRecent;
        QTest::newRow("four sites, three oldest")
            << four
            << QString::fromStdString(Entry("2024-05-04 08:00:00", 1, 1) +
                                      Entry("2024-05-01 08:00:00", 1, 2) +
                                      Entry("2024-05-03 08:00:00", 1, 3) + Entry("2024-05-02 08:00:00", 1, 4))
            << Suggestion({"X", "Z", "Y"});
        QTest::newRow("ranked by latest use")
            // X was used long ago but also yesterday: it has not rested at all.
            << four
            << QString::fromStdString(Entry("2024-01-01 08:00:00", 1, 2) +
                                      Entry("2024-05-09 08:00:00", 1, 2) +
                                      Entry("2024-05-02 08:00:00", 1, 1) +
                                      Entry("2024-05-03 08:00:00", 1, 3) + Entry("2024-05-04 08:00:00", 1, 4))
            << Suggestion({"W", "Y", "Z"});
        QTest::newRow("retired site dropped after the limit")
            << "(1, 'W'), (2, '-X'), (3, 'Y'), (4, 'Z')"
            << QString::fromStdString(Entry("2024-05-04 08:00:00", 1, 1) +
                                      Entry("2024-05-01 08:00:00", 1, 2) +
                                      Entry("2024-05-03 08:00:00", 1, 3) + Entry("2024-05-02 08:00:00", 1, 4))
            << Suggestion({"Z", "Y"});
        QTest::newRow("only retired sites used")
            << "(1, '-W'), (2, 'X')" << QString::fromStdString(Entry("2024-05-04 08:00:00", 1, 1))
            << kNoRecent;
        QTest::newRow("two rows of one name count as one site")
            << "(1, 'W'), (2, 'W'), (3, 'Y')"
            << QString::fromStdString(Entry("2024-05-01 08:00:00", 1, 1) +
                                      Entry("2024-05-05 08:00:00", 1, 2) + Entry("2024-05-03 08:00:00", 1, 3))
            << Suggestion({"Y", "W"});
        QTest::newRow("entries of a deleted site ignored")
            << "(1, 'W')"
            << QString::fromStdString(Entry("2024-05-01 08:00:00", 1, 7) + Entry("2024-05-03 08:00:00", 1, 1))
            << Suggestion({"W"});
    }

    void suggestsTheSitesRestedLongest() {
        QFETCH(QString, locations);
        QFETCH(QString, entries);
        QFETCH(QString, message);
        MainWindowFixture f("INSERT INTO medtype (id, name) VALUES (1, 'Lantus');"
                            "INSERT INTO medlocation (id, name) VALUES " +
                            locations.toStdString() + ";" + entries.toStdString());
        QCOMPARE(f.open(), 0);
        QVERIFY(f.boxes.calls().empty());
        f.window->SuggestLocations();
        QCOMPARE(f.boxes.calls().size(), std::size_t(1));
        const MessageBoxCall& box = f.boxes.calls().front();
        QCOMPARE(box.text, message);
        QCOMPARE(box.caption, kSuggestionCaption);
        QCOMPARE(box.owner, nullptr);
        QCOMPARE(box.buttons, MessageButtons::Ok);
    }

    void suggestionFailsWithoutTheDatabase() {
        MainWindowFixture f(kChoices);
        QCOMPARE(f.open(), 0);
        mainConnection.libraryLoaded = false;
        f.window->SuggestLocations();
        mainConnection.libraryLoaded = true;
        QCOMPARE(f.boxes.calls().size(), std::size_t(1));
        QCOMPARE(f.boxes.calls().front().text, QStringLiteral("Error: Problem suggesting location."));
        QCOMPARE(f.boxes.calls().front().caption, kSuggestionCaption);
        QCOMPARE(f.boxes.calls().front().owner, nullptr);
    }

    void suggestionAtOpeningFollowsTheSwitch_data() {
        QTest::addColumn<int>("nextloc");
        QTest::addColumn<int>("boxes");
        QTest::newRow("off") << 0 << 0;
        QTest::newRow("on") << 1 << 1;
        QTest::newRow("negative is off") << -3 << 0;
    }

    void suggestionAtOpeningFollowsTheSwitch() {
        QFETCH(int, nextloc);
        QFETCH(int, boxes);
        MainWindowFixture f(kChoices + Entry("2024-05-01 08:00:00", 1, 3) + Prefs(0, nextloc));
        bool listFilledBeforeBox = true;
        f.boxes.onBox = [&](const MessageBoxCall&) {
            // The suggestion comes after the form reset and before the list.
            listFilledBeforeBox = f.window->entryList->Model()->ItemCount() > 0;
            QCOMPARE(ComboItems(f.window->locationCombo).size(), 4);
        };
        QCOMPARE(f.open(), 0);
        QCOMPARE(int(f.boxes.calls().size()), boxes);
        if (boxes > 0) {
            QCOMPARE(f.boxes.calls().front().text, Suggestion({"Thigh left"}));
            QVERIFY(!listFilledBeforeBox);
        }
        QCOMPARE(f.window->entryList->Model()->ItemCount(), 1);
    }

    void readsThePreferences_data() {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<int>("lastMed");
        QTest::addColumn<int>("nextLoc");
        QTest::addColumn<int>("warnTime");
        QTest::newRow("stored row") << "UPDATE prefs SET lastmed=1, nextloc=0, warntime=5" << 1 << 0 << 5;
        QTest::newRow("floats read as integers")
            << "UPDATE prefs SET lastmed=1.0, nextloc=2.9, warntime=-1.5" << 1 << 2 << -1;
        QTest::newRow("text values") << "UPDATE prefs SET lastmed=' 7x', nextloc='on', warntime=''" << 7 << 0
                                     << 0;
        QTest::newRow("huge values stay on")
            << "UPDATE prefs SET lastmed=99999999999, nextloc=-99999999999" << INT_MAX << INT_MIN << 0;
        QTest::newRow("no row is all off") << "DELETE FROM prefs" << 0 << 0 << 0;
        QTest::newRow("two columns: the third is off")
            << "DROP TABLE prefs; CREATE TABLE prefs (lastmed INTEGER, nextloc INTEGER);"
               "INSERT INTO prefs VALUES (1, 0)"
            << 1 << 0 << 0;
        QTest::newRow("missing table is all off") << "DROP TABLE prefs" << 0 << 0 << 0;
    }

    void readsThePreferences() {
        QFETCH(QString, setup);
        QFETCH(int, lastMed);
        QFETCH(int, nextLoc);
        QFETCH(int, warnTime);
        MainWindowFixture f(kChoices + setup.toStdString() + ";");
        QCOMPARE(f.open(), 0);
        QCOMPARE(f.window->prefLastMed, lastMed);
        QCOMPARE(f.window->prefNextLoc, nextLoc);
        QCOMPARE(f.window->prefWarnTime, warnTime);
    }

    void preferencesThatCannotBeReadAreKept() {
        MainWindowFixture f(kChoices + Prefs(1, 0));
        QCOMPARE(f.open(), 0);
        QCoreApplication::setApplicationName(QStringLiteral("tresvane"));
        mainConnection.libraryLoaded = false;
        f.window->LoadPreferences();
        mainConnection.libraryLoaded = true;
        QCOMPARE(f.window->prefLastMed, 1);
        QCOMPARE(f.boxes.calls().size(), std::size_t(1));
        const MessageBoxCall& box = f.boxes.calls().front();
        QCOMPARE(box.text, QStringLiteral("Error: Problem loading preferences."));
        QCOMPARE(box.caption, QStringLiteral("tresvane"));
        QCOMPARE(box.owner, f.window.get());
    }

    void choicesStayEmptyWithoutTheDatabase() {
        MainWindowFixture f(kChoices + Entry("2024-05-01 08:00:00", 1, 3));
        QCOMPARE(f.open(), 0);
        mainConnection.libraryLoaded = false;
        f.window->LoadChoices();
        f.window->LoadEntryList();
        mainConnection.libraryLoaded = true;
        QCOMPARE(f.window->medicineCombo->count(), 0);
        QCOMPARE(f.window->locationCombo->count(), 0);
        QCOMPARE(f.window->entryList->Model()->ItemCount(), 0);
        QVERIFY(f.boxes.calls().empty());
    }

    void closingEndsTheRun_data() {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("closing");
        QTest::newRow("escape") << "escape" << false;
        QTest::newRow("close box") << "close" << true;
        QTest::newRow("system menu") << "menu" << true;
    }

    void closingEndsTheRun() {
        QFETCH(QString, how);
        QFETCH(bool, closing);
        MainWindowFixture f(kChoices);
        QCOMPARE(f.open(), 0);
        CVQTrackDlg& w = *f.window;
        // A drop-down left empty must not hold up closing.
        QCOMPARE(w.medicineCombo->currentIndex(), -1);
        w.medicineCombo->setFocus();
        QTimer::singleShot(0, &w, [&] {
            if (how == "escape") {
                QTest::keyClick(&w, Qt::Key_Escape);
            } else if (how == "close") {
                w.close();
            } else {
                w.SendSysCommand(kScClose);
            }
        });
        QCOMPARE(w.Exec(), kIdCancel);
        QCOMPARE(w.closing, closing);
        QVERIFY(!w.isVisible());
        QVERIFY(f.boxes.calls().empty());
    }

    void aboutBoxFromButtonAndSystemMenu_data() {
        QTest::addColumn<bool>("fromMenu");
        QTest::newRow("button") << false;
        QTest::newRow("system menu") << true;
    }

    void aboutBoxFromButtonAndSystemMenu() {
        QFETCH(bool, fromMenu);
        MainWindowFixture f(kChoices + Entry("2024-05-01 08:00:00", 1, 3));
        QCOMPARE(f.open(), 0);
        CVQTrackDlg& w = *f.window;
        w.smbgEdit->setText("6.0");
        w.locationCombo->setCurrentIndex(2);
        QString caption;
        QStringList texts;
        QWidget* owner = nullptr;
        Qt::WindowModality modality = Qt::NonModal;
        CDialog::SetRunHook([&](CDialog& about) {
            caption = about.windowTitle();
            owner = about.parentWidget();
            modality = about.windowModality();
            for (QLabel* label : about.findChildren<QLabel*>()) {
                texts.append(label->text());
            }
            // The main window takes no input meanwhile.
            QTest::mouseClick(w.windowHandle(), Qt::LeftButton, {}, CentreIn(&w, w.Control(1019)));
            QTest::mouseClick(about.windowHandle(), Qt::LeftButton, {},
                              CentreIn(&about, about.Control(kIdOk)));
        });
        if (fromMenu) {
            QList<QAction*> items = w.SystemMenu()->actions();
            QCOMPARE(items.last()->text(), QStringLiteral("&About VQ Revudez..."));
            QVERIFY(items[items.size() - 2]->isSeparator());
            items.last()->trigger();
        } else {
            QTest::mouseClick(w.Control(1020), Qt::LeftButton);
        }
        CDialog::SetRunHook({});
        QCOMPARE(caption, QStringLiteral("About Tresvane"));
        QVERIFY(texts.contains(QStringLiteral("Tresvane - Diabetes v1.01")));
        QCOMPARE(owner, &w);
        QCOMPARE(modality, Qt::WindowModal);
        // Nothing in the main window changed, and New/Suggest was not reached.
        QVERIFY(f.boxes.calls().empty());
        QCOMPARE(w.smbgEdit->text(), QStringLiteral("6.0"));
        QCOMPARE(w.locationCombo->currentIndex(), 2);
        QVERIFY(w.IsRunning());
    }

    void suggestionBoxLeavesTheWindowUsable() {
        // The real box, not the recorder: a box without owner must not block the window.
        MainWindowFixture f(kChoices);
        QCOMPARE(f.open(), 0);
        SetMessageBoxResponder({});
        CVQTrackDlg& w = *f.window;
        bool aboutOpened = false;
        CDialog::SetRunHook([&](CDialog& about) {
            aboutOpened = true;
            about.EndDialog(kIdOk);
        });
        QString title;
        QString text;
        const RealBoxWatch watch([&](QMessageBox* shown) {
            title = shown->windowTitle();
            text = shown->text();
            ClickThroughWindow(w.Control(1020));
            shown->button(QMessageBox::Ok)->click();
        });
        w.SuggestLocations();
        CDialog::SetRunHook({});
        QVERIFY(watch.answered());
        QCOMPARE(title, kSuggestionCaption);
        QCOMPARE(text, kNoRecent);
        QVERIFY(aboutOpened);
    }

    void minimisedIconIsCentred_data() {
        QTest::addColumn<QSize>("client");
        QTest::addColumn<QSize>("icon");
        QTest::addColumn<QPoint>("position");
        QTest::newRow("even") << QSize(100, 80) << QSize(32, 32) << QPoint(34, 24);
        QTest::newRow("odd rounds up") << QSize(101, 81) << QSize(32, 32) << QPoint(35, 25);
        QTest::newRow("icon larger") << QSize(20, 10) << QSize(32, 32) << QPoint(-5, -10);
    }

    void minimisedIconIsCentred() {
        QFETCH(QSize, client);
        QFETCH(QSize, icon);
        QFETCH(QPoint, position);
        QCOMPARE(MinimisedIconPosition(client, icon), position);
    }
};

std::unique_ptr<QObject> MakeMainWindowTests() {
    return std::make_unique<MainWindowTests>();
}

#include "test_main_window.moc"
