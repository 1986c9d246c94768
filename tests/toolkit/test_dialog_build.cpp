// A dialog built from its template: controls by id and kind, placement in
// dialog units, tab order, styles, names for assistive technology, the frame.
#include "controls.h"
#include "dialog_units.h"
#include "report_list.h"
#include "toolkit_fixture.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QTest>

namespace {
// The id of the control that widget is or lies in, or kNoId.
int ControlIdOf(const CDialog& dialog, const QWidget* widget) {
    // Climbing through the parents lets a widget inside a control, such as the part that holds the
    // focus, count as that control. The dialog itself, a null widget and a widget outside the
    // dialog all end in kNoId.
    for (; widget != nullptr && widget != &dialog; widget = widget->parentWidget()) {
        for (const ControlTemplate& control : dialog.Template().controls) {
            if (dialog.Control(control.id) == widget) {
                return control.id;
            }
        }
    }
    return kNoId;
}

// The kinds the tests expect Tab to skip. Any other kind counts as focusable, so a new static kind
// has to be added here.
bool IsStaticKind(ControlKind kind) {
    return kind == ControlKind::Label || kind == ControlKind::Frame || kind == ControlKind::Icon;
}

// Makes a gauge for one custom control and declines the other.
class GaugeDialog : public CDialog {
  public:
    GaugeDialog() : CDialog(kCustomDialog) {}
    // The ids passed to MakeCustomControl, in the order of the calls.
    QList<int> asked;

  protected:
    QWidget* MakeCustomControl(const ControlTemplate& control) override {
        // Noted before the choice is made, so a declined control is listed too.
        asked.append(control.id);
        // The dialog is the parent and so owns the gauge. Returning nullptr declines the control,
        // and CDialog then puts a placeholder in its place.
        return control.id == kGauge ? new QProgressBar(this) : nullptr;
    }
};
} // namespace

// Each test builds its own dialog on the stack, so nothing carries over from one to the next.
// Controls exist only once Create has run, and it returns 0 on success, so the tests that look at
// controls check that result first.
class DialogBuildTests : public QObject {
    Q_OBJECT

  private slots:
    void everyControlExistsWithItsKind_data() {
        QTest::addColumn<int>("id");
        QTest::addColumn<QByteArray>("className");
        // The column holds a QByteArray, and Qt Test would store a bare literal as a QString,
        // hence the explicit type. The ids are cast because the column type is int.
        QTest::newRow("label") << int(kSmbgLabel) << QByteArray("QLabel");
        QTest::newRow("edit") << int(kSmbgEdit) << QByteArray("QLineEdit");
        QTest::newRow("drop-down") << int(kMedicineCombo) << QByteArray("SortedComboBox");
        QTest::newRow("frame") << int(kNotesFrame) << QByteArray("QGroupBox");
        QTest::newRow("multi-line edit") << int(kNotesEdit) << QByteArray("MultiLineEdit");
        QTest::newRow("check box") << int(kRememberCheck) << QByteArray("QCheckBox");
        QTest::newRow("date picker") << int(kDatePicker) << QByteArray("DateTimePicker");
        QTest::newRow("time picker") << int(kTimePicker) << QByteArray("DateTimePicker");
        QTest::newRow("list box") << int(kPlacesList) << QByteArray("SortedListBox");
        QTest::newRow("report list") << int(kEntryList) << QByteArray("ReportList");
        QTest::newRow("hidden edit") << int(kHiddenEdit) << QByteArray("QLineEdit");
        QTest::newRow("icon") << int(kPicture) << QByteArray("QLabel");
        QTest::newRow("default button") << int(kIdOk) << QByteArray("QPushButton");
        QTest::newRow("button") << int(kIdCancel) << QByteArray("QPushButton");
    }

    void everyControlExistsWithItsKind() {
        QFETCH(int, id);
        QFETCH(QByteArray, className);
        CDialog dialog(kFormDialog);
        // Before Create there are no controls, and looking one up gives nullptr.
        QCOMPARE(dialog.Control(id), nullptr);
        QCOMPARE(dialog.Create(), 0);
        QWidget* control = dialog.Control(id);
        QVERIFY(control != nullptr);
        // The meta-object names the actual class, so a plain base class in place of SortedComboBox
        // or MultiLineEdit would fail here.
        QCOMPARE(control->metaObject()->className(), className);
        // Even an edit drawn inside a frame is a child of the dialog, not of the frame, so
        // positions count from the dialog's corner.
        QCOMPARE(control->parentWidget(), &dialog);
    }

    void pickersAndButtonsKnowTheirRole() {
        CDialog dialog(kFormDialog);
        QCOMPARE(dialog.Create(), 0);
        QCOMPARE(dialog.ControlAs<DateTimePicker>(kDatePicker)->kind(), DateTimePicker::Date);
        QCOMPARE(dialog.ControlAs<DateTimePicker>(kTimePicker)->kind(), DateTimePicker::Time);
        QVERIFY(dialog.ControlAs<QPushButton>(kIdOk)->isDefault());
        QVERIFY(!dialog.ControlAs<QPushButton>(kIdCancel)->isDefault());
        QCOMPARE(dialog.ControlAs<QCheckBox>(kRememberCheck)->text(), QStringLiteral("Remember"));
        QCOMPARE(dialog.ControlAs<QGroupBox>(kNotesFrame)->title(), QStringLiteral("&Notes"));
        // A kind asked for that the control is not.
        QCOMPARE(dialog.ControlAs<QLineEdit>(kNotesEdit), nullptr);
        // An id the template does not have gives nullptr as well.
        QCOMPARE(dialog.Control(999), nullptr);
    }

    void geometryIsTheTemplateInPixels() {
        CDialog dialog(kFormDialog);
        QCOMPARE(dialog.Create(), 0);
        // The scale comes from the dialog's own font, so a dialog with another font gets other
        // pixel sizes from the same template.
        QCOMPARE(dialog.BaseUnits(), DialogBaseUnits(dialog.font()));
        QCOMPARE(dialog.font().pointSize(), 8);
        for (const ControlTemplate& control : dialog.Template().controls) {
            const QWidget* widget = dialog.Control(control.id);
            QVERIFY(widget != nullptr);
            QRect expected = DialogUnitsToPixels(control.rect, dialog.BaseUnits());
            if (control.kind == ControlKind::DropDownList) {
                // The template's height holds the dropped list; the closed box keeps its own.
                QVERIFY(expected.height() > widget->sizeHint().height());
                expected.setHeight(widget->sizeHint().height());
            }
            // QVERIFY2 rather than QCOMPARE, so that a failure in the loop names the control it
            // stopped at.
            QVERIFY2(widget->geometry() == expected,
                     qPrintable(QStringLiteral("control %1").arg(control.id)));
        }
    }

    void windowHasAFixedSizeAndTheCaption() {
        CDialog dialog(kFormDialog);
        QCOMPARE(dialog.Create(), 0);
        const QSize size = DialogUnitsToPixels(TestTemplate(kFormDialog).size, dialog.BaseUnits());
        // Equal minimum and maximum sizes are what keep the user from resizing the window.
        QCOMPARE(dialog.minimumSize(), size);
        QCOMPARE(dialog.maximumSize(), size);
        QCOMPARE(dialog.size(), size);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Form test"));
    }

    void minimiseButtonOnlyWithMinimizeBox_data() {
        QTest::addColumn<int>("templateId");
        QTest::addColumn<bool>("minimise");
        QTest::newRow("kMinimizeBox") << kFormDialog << true;
        QTest::newRow("plain") << kPlainDialog << false;
    }

    void minimiseButtonOnlyWithMinimizeBox() {
        QFETCH(int, templateId);
        QFETCH(bool, minimise);
        CDialog dialog(templateId);
        // The flags are read without calling Create, so the constructor has to set them already.
        const Qt::WindowFlags flags = dialog.windowFlags();
        QCOMPARE(flags.testFlag(Qt::WindowMinimizeButtonHint), minimise);
        QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
        QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
        QVERIFY(flags.testFlag(Qt::WindowTitleHint));
    }

    void staticControlsTakeNoFocus() {
        CDialog dialog(kFormDialog);
        QCOMPARE(dialog.Create(), 0);
        for (const ControlTemplate& control : dialog.Template().controls) {
            // Testing the Tab bit alone accepts policies that combine it with others, such as
            // Qt::StrongFocus. The hidden edit counts as focusable too, since its policy does not
            // depend on being shown.
            const bool focusable = (dialog.Control(control.id)->focusPolicy() & Qt::TabFocus) != 0;
            QVERIFY2(focusable == !IsStaticKind(control.kind),
                     qPrintable(QStringLiteral("control %1").arg(control.id)));
        }
    }

    void focusChainFollowsTheTemplate() {
        CDialog dialog(kFormDialog);
        QCOMPARE(dialog.Create(), 0);
        QList<int> expected;
        for (const ControlTemplate& control : dialog.Template().controls) {
            // The hidden edit stays in this list: hiding a control does not take it out of Qt's
            // focus chain.
            if (!IsStaticKind(control.kind)) {
                expected.append(control.id);
            }
        }
        // From the first control once round the chain, noting each control where it first appears.
        QList<int> chain;
        QWidget* first = dialog.Control(expected.first());
        QWidget* widget = first;
        // The chain is a ring that also runs through the dialog and the inner widgets of controls.
        // Comparing the widget with Control(id) leaves those out, and the walk ends when it is
        // back at the first control.
        do {
            const int id = ControlIdOf(dialog, widget);
            if (widget == dialog.Control(id) && (widget->focusPolicy() & Qt::TabFocus) &&
                !chain.contains(id)) {
                chain.append(id);
            }
            widget = widget->nextInFocusChain();
        } while (widget != first);
        QCOMPARE(chain, expected);
    }

    void tabVisitsTheShownControlsInTemplateOrder() {
        CDialog dialog(kFormDialog);
        QCOMPARE(dialog.Create(), 0);
        // QApplication::focusWidget() gives a widget only while one of the application's windows
        // is active, so showing the dialog is not enough.
        QVERIFY(ShowActive(&dialog));
        // The first control that takes the focus has it when the window opens.
        QCOMPARE(QApplication::focusWidget(), dialog.Control(kSmbgEdit));
        // Pickers step through their fields with Tab before leaving, so count each control once.
        const QList<int> expected{kSmbgEdit,   kMedicineCombo, kNotesEdit,  kRememberCheck,
                                  kDatePicker, kTimePicker,    kPlacesList, kEntryList,
                                  kIdOk,       kIdCancel,      kSmbgEdit};
        // The list starts with the control that has the focus already, so its eleven entries take
        // at least ten moves. The second kSmbgEdit at the end shows that Tab wraps round, and
        // kHiddenEdit is absent because Tab skips hidden widgets.
        QList<int> visited{ControlIdOf(dialog, QApplication::focusWidget())};
        // The limit of 40 leaves room for the extra presses inside the pickers and ends the loop
        // if Tab gets stuck in one control.
        for (int presses = 0; presses < 40 && visited.size() < expected.size(); ++presses) {
            // The focus widget is looked up anew for each press, as the last press may have moved
            // it. The multi-line edit has to pass Tab on rather than insert it, or kRememberCheck
            // would never be reached.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            const int id = ControlIdOf(dialog, QApplication::focusWidget());
            // Only the last entry is compared, not the whole list, so the return to kSmbgEdit is
            // still recorded.
            if (id != visited.last()) {
                visited.append(id);
            }
        }
        QCOMPARE(visited, expected);
    }

    void hiddenStyleHidesTheControl() {
        CDialog dialog(kFormDialog);
        QCOMPARE(dialog.Create(), 0);
        // Create shows the window itself; the test never calls show().
        QVERIFY(dialog.isVisible());
        // isHidden() tells whether the control itself was hidden, whereas isVisible() is also
        // false while its window is not shown.
        QVERIFY(dialog.Control(kHiddenEdit)->isHidden());
        QVERIFY(!dialog.Control(kSmbgEdit)->isHidden());
        QVERIFY(dialog.Control(kSmbgEdit)->isVisible());
    }

    void rightAlignStyle() {
        CDialog dialog(kFormDialog);
        QCOMPARE(dialog.Create(), 0);
        QVERIFY(dialog.ControlAs<QLineEdit>(kSmbgEdit)->alignment() & Qt::AlignRight);
        QVERIFY(!(dialog.ControlAs<QLineEdit>(kHiddenEdit)->alignment() & Qt::AlignRight));
    }

    void labelsAndFramesNameTheirControls_data() {
        QTest::addColumn<int>("id");
        QTest::addColumn<int>("labelId");
        QTest::addColumn<QString>("name");
        QTest::newRow("label of an edit, ampersand dropped") << int(kSmbgEdit) << int(kSmbgLabel) << "SMBG:";
        // An edit without a label of its own takes its name from the frame around it, again
        // without the ampersand.
        QTest::newRow("frame") << int(kNotesEdit) << int(kNotesFrame) << "Notes";
    }

    void labelsAndFramesNameTheirControls() {
        QFETCH(int, id);
        QFETCH(int, labelId);
        QFETCH(QString, name);
        CDialog dialog(kFormDialog);
        QCOMPARE(dialog.Create(), 0);
        // LabelOf returns whichever widget names the control, so for kNotesEdit it is the group
        // box and not a QLabel.
        QCOMPARE(dialog.LabelOf(id), dialog.Control(labelId));
        QAccessibleInterface* control = QAccessible::queryAccessibleInterface(dialog.Control(id));
        QVERIFY(control != nullptr);
        QCOMPARE(control->text(QAccessible::Name), name);
    }

    void labelIsTheBuddyOfItsControl_data() {
        QTest::addColumn<int>("id");
        QTest::addColumn<int>("labelId");
        QTest::newRow("edit") << int(kSmbgEdit) << int(kSmbgLabel);
        QTest::newRow("drop-down") << int(kMedicineCombo) << int(kMedicineLabel);
    }

    void labelIsTheBuddyOfItsControl() {
        QFETCH(int, id);
        QFETCH(int, labelId);
        CDialog dialog(kFormDialog);
        QCOMPARE(dialog.Create(), 0);
        auto* label = dialog.ControlAs<QLabel>(labelId);
        // The buddy link is what makes a label's mnemonic key move the focus to its control.
        QCOMPARE(label->buddy(), dialog.Control(id));
        QCOMPARE(dialog.LabelOf(id), label);
        // On Linux a drop-down's name is its current item; the label reaches it as its Label relation.
        QAccessibleInterface* control = QAccessible::queryAccessibleInterface(dialog.Control(id));
        QAccessibleInterface* labelInterface = QAccessible::queryAccessibleInterface(label);
        bool labelled = false;
        // Each relation pairs an interface with the kind of relation. Qt keeps one interface per
        // object, so comparing pointers is enough to recognise the label.
        for (const auto& relation : control->relations(QAccessible::Label)) {
            labelled = labelled || relation.first == labelInterface;
        }
        QVERIFY(labelled);
    }

    void customControlsAreMadeByTheDialog() {
        GaugeDialog dialog;
        QCOMPARE(dialog.Create(), 0);
        // Only the custom controls reach MakeCustomControl, once each and in this order; the
        // gauge's label is built without asking.
        QCOMPARE(dialog.asked, QList<int>({kGauge, kPlain}));
        auto* gauge = dialog.ControlAs<QProgressBar>(kGauge);
        QVERIFY(gauge != nullptr);
        QCOMPARE(gauge->parentWidget(), &dialog);
        // The rectangle repeats the template's numbers by hand, so moving the gauge in the
        // template means changing them here too.
        QCOMPARE(gauge->geometry(), DialogUnitsToPixels(QRect(7, 17, 90, 40), dialog.BaseUnits()));
        QCOMPARE(dialog.LabelOf(kGauge), dialog.Control(kGaugeLabel));
        QCOMPARE(QAccessible::queryAccessibleInterface(gauge)->text(QAccessible::Name),
                 QStringLiteral("Gauge:"));
        // Declined: an empty placeholder holds the place, so the layout stays as the template says.
        QWidget* placeholder = dialog.Control(kPlain);
        QVERIFY(placeholder != nullptr);
        // Comparing meta-objects asks for exactly QWidget; a subclass with its own Q_OBJECT would
        // not match.
        QCOMPARE(placeholder->metaObject(), &QWidget::staticMetaObject);
        QCOMPARE(placeholder->geometry(), DialogUnitsToPixels(QRect(100, 17, 90, 40), dialog.BaseUnits()));
        // A dialog that makes none gets placeholders for every one.
        CDialog plain(kCustomDialog);
        QCOMPARE(plain.Create(), 0);
        // This is the same id that was a progress bar above, so the difference comes from the
        // override alone.
        QCOMPARE(plain.Control(kGauge)->metaObject(), &QWidget::staticMetaObject);
    }

    void controlsWithoutLabelHaveNoName() {
        CDialog dialog(kFormDialog);
        QCOMPARE(dialog.Create(), 0);
        // LabelOf gives nullptr instead of falling back on a nearby label, and the accessible name
        // then stays empty.
        QCOMPARE(dialog.LabelOf(kHiddenEdit), nullptr);
        QCOMPARE(QAccessible::queryAccessibleInterface(dialog.Control(kHiddenEdit))->text(QAccessible::Name),
                 QString());
    }
};

// The caller owns the returned object and sees it only as a QObject, since the class is declared
// in this .cpp alone.
std::unique_ptr<QObject> MakeDialogBuildTests() {
    return std::make_unique<DialogBuildTests>();
}

#include "test_dialog_build.moc"
