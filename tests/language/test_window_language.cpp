// The main window in a real translation: its caption, labels, buttons and
// frames speak German, and assistive technology hears the same names; in
// English (the C locale) every text and place is as designed.
#include "main_window_fixture.h"

#include "dialog_units.h"
#include "language.h"
#include "resources/main_ids.h"

#include <QAccessible>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTest>

namespace {
QString TextOfNaming(const QWidget* named) {
    if (const auto* label = qobject_cast<const QLabel*>(named)) {
        return label->text();
    }
    if (const auto* frame = qobject_cast<const QGroupBox*>(named)) {
        return frame->title();
    }
    return {};
}
} // namespace

class WindowLanguageTests : public QObject {
    Q_OBJECT

  private slots:
    void cleanup() { InstallTranslations(QLocale::c()); }

    void mainWindowSpeaksTheLanguage_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QStringList>(
            "texts"); // caption, Date, SMBG, Notes, Delete, About in the system menu
        QTest::newRow("German") << "de_DE"
                                << QStringList{"Tresvane - Diabetes", "Datum:", "BZ:", "Notizen", "Löschen",
                                               "&Über VQ Revudez..."};
        QTest::newRow("English (C)") << "C"
                                     << QStringList{
                                            "Tresvane - Diabetes", "Date:", "SMBG:", "Notes", "Delete",
                                            "&About VQ Revudez..."};
    }

    void mainWindowSpeaksTheLanguage() {
        QFETCH(QString, locale);
        QFETCH(QStringList, texts);
        InstallTranslations(QLocale(locale));
        MainWindowFixture f;
        QCOMPARE(f.open(), 0);
        const CVQTrackDlg& w = *f.window;

        QCOMPARE(w.windowTitle(), texts[0]);
        QCOMPARE(qobject_cast<QLabel*>(w.LabelOf(MainIds::kDate))->text(), texts[1]);
        QCOMPARE(qobject_cast<QLabel*>(w.LabelOf(MainIds::kSmbg))->text(), texts[2]);
        QCOMPARE(qobject_cast<QGroupBox*>(w.LabelOf(MainIds::kNotes))->title(), texts[3]);
        QCOMPARE(w.ControlAs<QPushButton>(MainIds::kDelete)->text(), texts[4]);
        QCOMPARE(w.SystemMenu()->actions().last()->text(), texts[5]);

        // Every control a label or frame names is heard by that label's text.
        int named = 0;
        for (const ControlTemplate& control : w.Template().controls) {
            if (control.buddy == kNoId) {
                continue;
            }
            QWidget* target = w.Control(control.buddy);
            const QString name = TextOfNaming(w.LabelOf(control.buddy)).remove(QLatin1Char('&'));
            QVERIFY2(!name.isEmpty(), qPrintable(QString::number(control.buddy)));
            if (qobject_cast<QComboBox*>(target) != nullptr) {
                // A drop-down's name on Linux is its item; its label says what it is.
                QCOMPARE(qobject_cast<QLabel*>(w.LabelOf(control.buddy))->buddy(), target);
            } else {
                QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(target);
                QVERIFY(accessible != nullptr);
                QCOMPARE(accessible->text(QAccessible::Name), name);
            }
            ++named;
        }
        QCOMPARE(named, 10);
        QCOMPARE(QAccessible::queryAccessibleInterface(w.Control(MainIds::kSmbg))->text(QAccessible::Name),
                 texts[2]);

        if (locale == QStringLiteral("C")) {
            // English keeps the designed window: nothing moved or grew.
            QCOMPARE(w.DesignedSize(), DialogUnitsToPixels(w.Template().size, w.BaseUnits()));
            for (const ControlTemplate& control : w.Template().controls) {
                if (control.id != kNoId && control.kind != ControlKind::DropDownList) {
                    QCOMPARE(w.Control(control.id)->geometry(),
                             DialogUnitsToPixels(control.rect, w.BaseUnits()));
                }
            }
        }
    }
};

std::unique_ptr<QObject> MakeWindowLanguageTests() {
    return std::make_unique<WindowLanguageTests>();
}

#include "test_window_language.moc"
