// The configuration window whose own load of the engine is refused: the user
// is told, and the main window carries on through its own load.
#include "faults_fixture.h"
#include "process_state.h"
#include "resources/main_ids.h"

#include "controls.h"
#include "resources/main_ids.h"
#include "shell/app.h"

#include <QTest>

class EngineFaultTests : public QObject {
    Q_OBJECT

  private slots:
    void configurationRefusedItsEngine_data() {
        QTest::addColumn<QByteArray>("library");
        QTest::newRow("engine lacking one function") << QByteArray(TRESVANE_PARTIAL_ENGINE);
        QTest::newRow("no engine at that path") << QByteArray("/nonexistent/libsqlite3.so.0");
    }

    void configurationRefusedItsEngine() {
        QFETCH(QByteArray, library);
        MainWindowFixture f(kDiary);
        QCOMPARE(f.open(), 0);
        CVQTrackDlg& w = *f.window;
        DatePickerOf(w)->SetMoment(TypedMoment());
        TimePickerOf(w)->SetMoment(TypedMoment());
        Fill(w, kTypedEntry);
        {
            CVQConfigDlg config(w.Diary().Path(), &w);
            QVERIFY(config.Connection().libraryLoaded);
            // The window's own load given back, and the stand-in tried in its place,
            // as if that had been all its construction found.
            UnloadSqlite();
            QVERIFY(!LoadSqlite(config.Connection(), library.constData()));
            QCOMPARE(config.Create(), -1);
            QVERIFY(!config.isVisible());
            QVERIFY(!config.Connection().isOpen);
            const MessageBoxCall box = OnlyBox(f.boxes);
            QCOMPARE(box.text, QStringLiteral("Unable to open database file..."));
            QCOMPARE(box.caption, QStringLiteral("tresvane"));
            QCOMPARE(box.owner, &config);
            QCOMPARE(box.buttons, MessageButtons::Ok);
        }
        QVERIFY(!IsMapped(library.constData()));

        // The main window, its form as typed, saves through the engine it loaded itself.
        QVERIFY(w.IsRunning());
        QCOMPARE(Shown(w), kTypedEntry);
        f.boxes.clear();
        Click(w, MainIds::kSave);
        QCOMPARE(f.boxes.texts(), QStringList{"Entry Saved!"});
        QCOMPARE(TextsOf(f.db.rows("SELECT id, ts, medid, locid, plvl, plvlprv, rtime, rlvl, notes FROM entry"
                                   " WHERE id = 9")),
                 QStringList{kTypedEntryStored});
        QCOMPARE(ListedRows(w).size(), std::size_t(3));
        QCOMPARE(ComboItems(MedicineComboOf(w)), QStringList({"No injection", "Humalog", "Lantus"}));
    }
};

std::unique_ptr<QObject> MakeEngineFaultTests() {
    return std::make_unique<EngineFaultTests>();
}

#include "test_engine_faults.moc"
