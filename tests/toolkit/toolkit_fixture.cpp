/*
 * Builds the dialog templates the toolkit tests work on and finds them by id.
 * RegisterTestTemplates hands the lookup to the toolkit, which has to happen before a dialog is
 * made from one of these ids. TestTemplate and TemplateControl read the same objects, so a test
 * can compare a built dialog with its source. The remaining helpers turn template coordinates into
 * pixels and bring a window to the front.
 */
#include "toolkit_fixture.h"

#include "dialog_units.h"

#include <QTest>
#include <QWindow>

#include <stdexcept>

namespace {
// A form with many kinds of control. Tests click at fixed points in it, so moving a control can
// break them: the 5 units of frame to the right of the notes edit are one such target.
DialogTemplate MakeForm() {
    DialogTemplate form;
    form.id = kFormDialog;
    form.caption = QStringLiteral("Form test");
    form.size = {260, 170};
    form.style = kMinimizeBox;
    // The fifth value ties a label or frame to the control it describes. kNoId fills that place
    // where a style has to follow.
    form.controls = {
        {kSmbgLabel, ControlKind::Label, QStringLiteral("&SMBG:"), {7, 9, 40, 8}, kSmbgEdit},
        {kSmbgEdit, ControlKind::Edit, {}, {50, 7, 60, 12}, kNoId, kRightAlign},
        {kMedicineLabel, ControlKind::Label, QStringLiteral("Medicine:"), {7, 25, 40, 8}, kMedicineCombo},
        {kMedicineCombo, ControlKind::DropDownList, {}, {50, 23, 80, 60}},
        {kNotesFrame, ControlKind::Frame, QStringLiteral("&Notes"), {5, 40, 150, 50}, kNotesEdit},
        {kNotesEdit, ControlKind::MultiLineEdit, {}, {10, 50, 140, 35}, kNoId, kVerticalScroll},
        {kRememberCheck, ControlKind::CheckBox, QStringLiteral("Remember"), {7, 95, 60, 10}},
        {kDatePicker, ControlKind::DatePicker, {}, {7, 108, 60, 12}},
        {kTimePicker, ControlKind::TimePicker, {}, {70, 108, 50, 12}},
        {kPlacesList, ControlKind::ListBox, {}, {160, 7, 90, 50}},
        {kEntryList, ControlKind::ReportList, {}, {160, 60, 90, 60}},
        {kHiddenEdit, ControlKind::Edit, {}, {160, 125, 40, 12}, kNoId, kHidden},
        {kPicture, ControlKind::Icon, {}, {220, 125, 20, 20}},
        {kIdOk, ControlKind::DefaultPushButton, QStringLiteral("OK"), {150, 150, 50, 14}},
        {kIdCancel, ControlKind::PushButton, QStringLiteral("Cancel"), {205, 150, 50, 14}},
    };
    return form;
}

// Sets no style and leaves the space between the name row and the buttons empty, which the right
// click test relies on.
DialogTemplate MakePlain() {
    DialogTemplate plain;
    plain.id = kPlainDialog;
    plain.caption = QStringLiteral("Plain test");
    plain.size = {160, 70};
    plain.controls = {
        {kNameLabel, ControlKind::Label, QStringLiteral("Name:"), {7, 9, 30, 8}, kNameEdit},
        {kNameEdit, ControlKind::Edit, {}, {40, 7, 80, 12}},
        {kIdOk, ControlKind::DefaultPushButton, QStringLiteral("OK"), {40, 48, 50, 14}},
        {kIdCancel, ControlKind::PushButton, QStringLiteral("Cancel"), {100, 48, 50, 14}},
    };
    return plain;
}

// Of the two custom controls only kGauge has a label. There is no Cancel button here.
DialogTemplate MakeCustom() {
    DialogTemplate custom;
    custom.id = kCustomDialog;
    custom.caption = QStringLiteral("Custom test");
    custom.size = {200, 120};
    custom.controls = {
        {kGaugeLabel, ControlKind::Label, QStringLiteral("Gauge:"), {7, 7, 40, 8}, kGauge},
        {kGauge, ControlKind::Custom, {}, {7, 17, 90, 40}},
        {kPlain, ControlKind::Custom, {}, {100, 17, 90, 40}},
        {kTable, ControlKind::ReportList, {}, {7, 60, 186, 40}, kNoId, kCopiesWhole},
        {kIdOk, ControlKind::DefaultPushButton, QStringLiteral("OK"), {143, 102, 50, 14}},
    };
    return custom;
}

DialogTemplate MakeGrow() {
    DialogTemplate grow;
    grow.id = kGrowDialog;
    grow.caption = QStringLiteral("Resize test");
    grow.size = {200, 120};
    // Smaller than the starting size, so the window can shrink as well as grow.
    grow.minimumSize = {150, 90};
    grow.style = kResizable;
    grow.controls = {
        {kGrowListLabel, ControlKind::Label, QStringLiteral("Readings:"), {7, 7, 60, 8}, kGrowList},
        {kGrowChartLabel, ControlKind::Label, QStringLiteral("Chart:"), {103, 7, 90, 8}, kGrowChart},
        {kGrowList, ControlKind::ReportList, {}, {7, 17, 90, 60}},
        {kGrowChart, ControlKind::Custom, {}, {103, 17, 90, 60}},
        {kGrowField, ControlKind::Edit, {}, {7, 82, 60, 12}},
        {kIdOk, ControlKind::DefaultPushButton, QStringLiteral("OK"), {143, 100, 50, 14}},
    };
    // Each set of four gives the percentage of the window's growth that the left, top, right and
    // bottom edges follow. With 40 units more width, the list's right edge moves by 20 and the
    // chart's edges by 20 and 40: both go from 90 to 110 wide and the gap of 6 stays.
    grow.anchors = {
        {kGrowList, {0, 0, 50, 100}},
        {kGrowChart, {50, 0, 100, 100}},
        {kGrowField, kMoveDown},
        {kIdOk, kMoveRightDown},
    };
    return grow;
}

// The first call builds all the templates, whichever id it asks for. They are static, so the
// pointers stay valid until the program ends. An unknown id gives null.
const DialogTemplate* Lookup(int id) {
    static const DialogTemplate form = MakeForm();
    static const DialogTemplate plain = MakePlain();
    static const DialogTemplate custom = MakeCustom();
    static const DialogTemplate grow = MakeGrow();
    switch (id) {
    case kFormDialog:
        return &form;
    case kPlainDialog:
        return &plain;
    case kCustomDialog:
        return &custom;
    case kGrowDialog:
        return &grow;
    default:
        return nullptr;
    }
}
} // namespace

void RegisterTestTemplates() {
    SetTemplateLookup(Lookup);
}

// For tests that need the template to exist: an unknown id throws, so the reference is never made
// from null.
const DialogTemplate& TestTemplate(int id) {
    const DialogTemplate* found = Lookup(id);
    if (found == nullptr) {
        throw std::logic_error("no test template");
    }
    return *found;
}

// Needs the dialog's id too, because kIdOk occurs in every template. The result refers into the
// static template and may be kept. An unknown dialog or control throws.
const ControlTemplate& TemplateControl(int dialogId, int controlId) {
    for (const ControlTemplate& control : TestTemplate(dialogId).controls) {
        if (control.id == controlId) {
            return control;
        }
    }
    throw std::logic_error("no such control in the test template");
}

// The conversion takes a rectangle, so the point goes in as an empty one and its corner comes
// back. The base units are the dialog's own, so the pixels hold for that dialog only.
QPoint DialogPoint(const CDialog& dialog, int x, int y) {
    return DialogUnitsToPixels(QRect(x, y, 0, 0), dialog.BaseUnits()).topLeft();
}

// Activation is only a request to the window system, so this waits for it and returns false if it
// does not come in time. Without an active window there is no focus widget to send keys to.
bool ShowActive(QWidget* window) {
    window->show();
    window->activateWindow();
    return QTest::qWaitForWindowActive(window);
}

// The button takes window as its parent, so window has to stay declared before button in the
// class. The window deletes the button.
ButtonWindow::ButtonWindow() : button(new QPushButton(QStringLiteral("Press"), &window)) {
    window.setWindowTitle(QStringLiteral("Other window"));
    window.resize(240, 120);
    button->setGeometry(20, 20, 100, 30);
}
