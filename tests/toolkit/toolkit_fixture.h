#pragma once

#include "dialog.h"
#include "dialog_input.h"

#include <QPushButton>
#include <QWidget>

#include <memory>

// Test windows, registered with SetTemplateLookup by main().
inline constexpr int kFormDialog = 100;
inline constexpr int kPlainDialog = 101;
inline constexpr int kCustomDialog = 102;
inline constexpr int kGrowDialog = 103;

// Controls of the form dialog, in template (tab) order.
enum FormControl {
    kSmbgLabel = 10,
    kSmbgEdit = 11,
    kMedicineLabel = 12,
    kMedicineCombo = 13,
    kNotesFrame = 14,
    kNotesEdit = 15,
    kRememberCheck = 16,
    kDatePicker = 17,
    kTimePicker = 18,
    kPlacesList = 19,
    kEntryList = 20,
    kHiddenEdit = 21,
    kPicture = 22,
};
// Controls of the plain dialog besides OK and Cancel.
enum PlainControl { kNameLabel = 30, kNameEdit = 31 };
// Controls of the dialog with controls of its own making.
enum CustomControl { kGaugeLabel = 40, kGauge = 41, kPlain = 42, kTable = 43 };
// Controls of the resizable dialog: a list and a chart side by side share what
// the window gains, each under its label; a field keeps to the bottom, OK to the corner.
enum GrowControl {
    kGrowListLabel = 50,
    kGrowList = 51,
    kGrowChartLabel = 52,
    kGrowChart = 53,
    kGrowField = 54
};

void RegisterTestTemplates();
const DialogTemplate& TestTemplate(int id);
const ControlTemplate& TemplateControl(int dialogId, int controlId);

// Where dialog units (x, y) of a dialog lie in its pixels.
QPoint DialogPoint(const CDialog& dialog, int x, int y);

// Shows window and waits until it is the active window.
bool ShowActive(QWidget* window);

// A window of its own with one button, standing in for an owner or a main window.
class ButtonWindow {
  public:
    ButtonWindow();
    QWidget window;
    QPushButton* button;
};

// Test classes, one per file.
std::unique_ptr<QObject> MakeConversionTests();
std::unique_ptr<QObject> MakeDialogBuildTests();
std::unique_ptr<QObject> MakeDialogRunTests();
std::unique_ptr<QObject> MakeSystemMenuTests();
std::unique_ptr<QObject> MakeMessageBoxTests();
std::unique_ptr<QObject> MakeControlTests();
std::unique_ptr<QObject> MakeReportListTests();
std::unique_ptr<QObject> MakeFocusWatchTests();
std::unique_ptr<QObject> MakeBackgroundWorkTests();
std::unique_ptr<QObject> MakeDialogResizeTests();
std::unique_ptr<QObject> MakeFileDialogTests();
