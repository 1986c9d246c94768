/*
 * Describes the program's seven windows as data: for each one a title, a size, and a list of
 * controls with their kind, English text and place. A builder function fills each template, and
 * ProgramDialogTemplate builds all of them on its first call and hands out pointers to the copies
 * it keeps. A control's position in its list matters as much as its rectangle, since it decides
 * the tab order and what lies beneath what. Control ids hold only within one template, so an id
 * has a meaning only together with its window. Only the main and reports templates set a style and
 * anchors.
 */
#include "dialog_templates.h"

#include "config_ids.h"
#include "find_ids.h"
#include "main_ids.h"
#include "reports_ids.h"
#include "resource_loader.h"
#include "transfer_ids.h"

#include <QtGlobal>

namespace {
using enum ControlKind;

// The English text of a template; the toolkit translates it in the template's
// textContext when it makes the window.
QString Text(const char* english) {
    // QT_TRANSLATE_NOOP marks a literal for lupdate and yields it unchanged, so what arrives here
    // is the English source. Together with the context, that text is also the key of its
    // translation: once it is reworded, existing translations no longer match until they are
    // updated. Translating at this point would fix the language for the whole run, because
    // ProgramDialogTemplate builds each template once and keeps it.
    return QString::fromUtf8(english);
}

// Nothing in this window is filled in at run time: the version and the year are parts of literals,
// so changing either means editing the text here and its translations. The only button is kIdOk;
// there is no kIdCancel control.
DialogTemplate AboutTemplate() {
    DialogTemplate about;
    about.id = kAboutTemplate;
    // This must equal the first argument of each QT_TRANSLATE_NOOP in the same function. The
    // marked texts are filed under that argument but looked up under textContext, so a text marked
    // with a different context would stay English. The same rule holds for the builders below.
    about.textContext = "AboutWindow";
    about.caption = Text(QT_TRANSLATE_NOOP("AboutWindow", "About Tresvane"));
    // The size is in the same units as the rectangles, which are given as left, top, width and
    // height. The OK button starts at 178 and is 50 wide, so it ends at 228 and leaves a margin of
    // 7 to the width of 235.
    about.size = {235, 55};
    // The values of a row go by position: the control's own id, its kind, its text, its rectangle,
    // the id of the control that a label belongs to, the style, and the icon. Values at the end
    // may be left out, but one in the middle needs a placeholder, which is why the icon row spells
    // out kNoId and kNoStyle before kAppIcon.
    about.controls = {
        {kNoId, Icon, {}, {11, 17, 20, 20}, kNoId, kNoStyle, kAppIcon},
        //: The program's name and version: keep "Tresvane" and "v1.01".
        {kNoId, Label, Text(QT_TRANSLATE_NOOP("AboutWindow", "Tresvane - Diabetes v1.01")), {40, 10, 119, 8}},
        //: Keep "(C)", the year and the name Tresvane.
        {kNoId,
         Label,
         Text(QT_TRANSLATE_NOOP("AboutWindow", "Copyright (C) 2026 the Tresvane team")),
         {40, 21, 131, 8}},
        {kIdOk, DefaultPushButton, Text(QT_TRANSLATE_NOOP("AboutWindow", "OK")), {178, 7, 50, 16}},
        //: The program's web address: keep it as it is.
        {kNoId,
         Label,
         Text(QT_TRANSLATE_NOOP("AboutWindow", "https://tresvane.example.org")),
         {40, 32, 137, 8}},
    };
    return about;
}

// The entry form, its column of buttons, the list of entries and the bottom row of buttons. The
// default button is kSave, which has an id of its own; the template uses neither kIdOk nor
// kIdCancel, so code that looks for those ids finds no control here.
DialogTemplate MainTemplate() {
    DialogTemplate main;
    main.id = kMainTemplate;
    main.textContext = "MainWindow";
    main.caption = Text(QT_TRANSLATE_NOOP("MainWindow", "Tresvane - Diabetes"));
    // The bottom row holds the buttons that open the other windows.
    main.size = {418, 310};
    // kResizable goes together with the anchors set at the end: without them no control would be
    // told to take up the room a larger window gains.
    main.style = kMinimizeBox | kCentreOnScreen | kResizable;
    // Because the tab order follows this list and not the screen, the column of buttons is not
    // visited from top to bottom. New/Suggest is the highest at 5 but comes after the entry list,
    // and About at 105 comes before Configure at 85. Moving a row in the list therefore changes
    // the keyboard order even when its rectangle stays the same.
    main.controls = {
        // Frames and labels first, so they lie beneath the controls they surround.
        {kNoId, Frame, Text(QT_TRANSLATE_NOOP("MainWindow", "Quick Entry")), {7, 0, 347, 123}},
        {kNoId, Frame, Text(QT_TRANSLATE_NOOP("MainWindow", "Notes")), {11, 64, 339, 54}, MainIds::kNotes},
        {kNoId, Label, Text(QT_TRANSLATE_NOOP("MainWindow", "Date:")), {13, 14, 19, 8}, MainIds::kDate},
        {kNoId, Label, Text(QT_TRANSLATE_NOOP("MainWindow", "Time:")), {96, 14, 18, 8}, MainIds::kTime},
        //: Self-monitored blood glucose: the reading of the meter. The field is narrow: keep it short ("BZ:"
        //: in German).
        {kNoId, Label, Text(QT_TRANSLATE_NOOP("MainWindow", "SMBG:")), {34, 33, 22, 8}, MainIds::kSmbg},
        {kNoId,
         Label,
         Text(QT_TRANSLATE_NOOP("MainWindow", "Calories:")),
         {115, 32, 29, 8},
         MainIds::kCalories},
        //: The lab value HbA1c, in percent. Keep it short.
        {kNoId, Label, Text(QT_TRANSLATE_NOOP("MainWindow", "A1c:")), {40, 53, 16, 8}, MainIds::kA1c},
        {kNoId,
         Label,
         Text(QT_TRANSLATE_NOOP("MainWindow", "Carbohydrates:")),
         {93, 53, 52, 8},
         MainIds::kCarbs},
        {kNoId,
         Label,
         Text(QT_TRANSLATE_NOOP("MainWindow", "Medicine:")),
         {178, 11, 31, 8},
         MainIds::kMedicine},
        //: The dose of the medicine, in insulin units. Keep it short.
        {kNoId, Label, Text(QT_TRANSLATE_NOOP("MainWindow", "Units:")), {308, 11, 22, 8}, MainIds::kDose},
        //: Where the injection went (the injection site).
        {kNoId,
         Label,
         Text(QT_TRANSLATE_NOOP("MainWindow", "Location:")),
         {178, 42, 30, 8},
         MainIds::kLocation},
        // The controls in tab order.
        {MainIds::kDate, DatePicker, {}, {33, 10, 55, 15}},
        {MainIds::kTime, TimePicker, {}, {113, 10, 57, 15}, kNoId, kRightAlign},
        {MainIds::kMedicine, DropDownList, {}, {180, 22, 124, 30}, kNoId, kVerticalScroll},
        {MainIds::kDose, Edit, {}, {308, 22, 42, 14}},
        {MainIds::kSmbg, Edit, {}, {57, 30, 26, 14}},
        {MainIds::kCalories, Edit, {}, {144, 30, 26, 14}},
        {MainIds::kA1c, Edit, {}, {57, 50, 26, 14}},
        {MainIds::kCarbs, Edit, {}, {144, 50, 26, 14}},
        {MainIds::kLocation, DropDownList, {}, {179, 51, 125, 30}, kNoId, kVerticalScroll},
        {MainIds::kNotes, MultiLineEdit, {}, {15, 73, 331, 42}, kNoId, kVerticalScroll},
        {MainIds::kSave, DefaultPushButton, Text(QT_TRANSLATE_NOOP("MainWindow", "Add")), {358, 25, 52, 16}},
        {MainIds::kDelete, PushButton, Text(QT_TRANSLATE_NOOP("MainWindow", "Delete")), {358, 45, 52, 16}},
        {MainIds::kFind, PushButton, Text(QT_TRANSLATE_NOOP("MainWindow", "Find")), {358, 65, 52, 16}},
        {MainIds::kEntryList, ReportList, {}, {7, 126, 404, 157}},
        //: Clears the form for a new entry and suggests the medicine and site. The button is narrow: keep it
        //: short.
        {MainIds::kNewSuggest,
         PushButton,
         Text(QT_TRANSLATE_NOOP("MainWindow", "New/Suggest")),
         {358, 5, 52, 16}},
        {MainIds::kAbout, PushButton, Text(QT_TRANSLATE_NOOP("MainWindow", "About")), {358, 105, 52, 16}},
        {MainIds::kConfigure,
         PushButton,
         Text(QT_TRANSLATE_NOOP("MainWindow", "Configure")),
         {358, 85, 52, 16}},
        {MainIds::kReports,
         PushButton,
         Text(QT_TRANSLATE_NOOP("MainWindow", "Reports...")),
         {7, 287, 52, 16}},
        {MainIds::kExport, PushButton, Text(QT_TRANSLATE_NOOP("MainWindow", "Export...")), {63, 287, 52, 16}},
        {MainIds::kImport,
         PushButton,
         Text(QT_TRANSLATE_NOOP("MainWindow", "Import...")),
         {119, 287, 52, 16}},
    };
    // A bigger window shows more of the entry list; the form keeps its size.
    main.anchors = {
        {MainIds::kEntryList, kGrowRightDown},
        {MainIds::kReports, kMoveDown},
        {MainIds::kExport, kMoveDown},
        {MainIds::kImport, kMoveDown},
    };
    // The entry list ends at 126 + 157 = 283 and the bottom row starts at 287. If the window
    // becomes 40 units higher, the list ends at 323 and the row starts at 327, so the gap of 4
    // stays. A new button in the bottom row needs a kMoveDown anchor too, or the growing list
    // would cover it.
    return main;
}

// The ids 1023 and 1024 used here for the text field and the check box are also MainIds::kExport
// and MainIds::kImport. That does no harm as long as a control is looked up within its own window.
DialogTemplate FindTemplate() {
    DialogTemplate find;
    find.id = kFindTemplate;
    find.textContext = "FindWindow";
    find.caption = Text(QT_TRANSLATE_NOOP("FindWindow", "Find Entry"));
    find.size = {236, 58};
    // "Find" comes first in the tab order; the window puts the focus in the text field itself.
    find.controls = {
        {kIdOk, DefaultPushButton, Text(QT_TRANSLATE_NOOP("FindWindow", "Find")), {179, 12, 50, 14}},
        {kIdCancel, PushButton, Text(QT_TRANSLATE_NOOP("FindWindow", "Cancel")), {179, 29, 50, 14}},
        {kNoId, Label, Text(QT_TRANSLATE_NOOP("FindWindow", "Find what:")), {7, 8, 35, 8}, FindIds::kText},
        {FindIds::kText, Edit, {}, {17, 18, 156, 14}},
        {FindIds::kMatchCase,
         CheckBox,
         Text(QT_TRANSLATE_NOOP("FindWindow", "Match case")),
         {19, 38, 52, 10}},
    };
    return find;
}

// Two columns built alike, medicines on the left and locations on the right, each with a name
// field, three touching buttons and a list. Only the medicines have a kind, so their list is
// shorter: it ends at 78 + 82 = 160 to leave room for the Kind row at 163, while the list of
// locations runs on to 176.
DialogTemplate ConfigTemplate() {
    DialogTemplate config;
    config.id = kConfigTemplate;
    config.textContext = "ConfigureWindow";
    config.caption = Text(QT_TRANSLATE_NOOP("ConfigureWindow", "Configuration"));
    config.size = {315, 191};
    // Both columns use the texts "Add", "Clear" and "Delete" in one context, so each pair shares a
    // single translation. Each frame carries two ids, the list as its fifth value and the name
    // field as its last; both must follow if those controls get other ids. Don't judge the layout
    // by the height of a drop-down list: Kind starts at 163 with a height of 60, which goes past
    // the window's 191.
    config.controls = {
        {ConfigIds::kRememberLastMedication,
         CheckBox,
         Text(QT_TRANSLATE_NOOP("ConfigureWindow", "Remember last medication and suggest on startup?")),
         {11, 9, 179, 10}},
        {ConfigIds::kSuggestFurthestLocation,
         CheckBox,
         Text(QT_TRANSLATE_NOOP("ConfigureWindow", "Suggest furthest location on startup?")),
         {11, 21, 135, 10}},
        {ConfigIds::kMedicineName, Edit, {}, {11, 49, 154, 14}},
        {ConfigIds::kMedicineAdd,
         PushButton,
         Text(QT_TRANSLATE_NOOP("ConfigureWindow", "Add")),
         {22, 65, 34, 11}},
        {ConfigIds::kMedicineClear,
         PushButton,
         Text(QT_TRANSLATE_NOOP("ConfigureWindow", "Clear")),
         {56, 65, 34, 11}},
        {ConfigIds::kMedicineDelete,
         PushButton,
         Text(QT_TRANSLATE_NOOP("ConfigureWindow", "Delete")),
         {90, 65, 34, 11}},
        {ConfigIds::kMedicineList, ListBox, {}, {11, 78, 154, 82}, kNoId, kVerticalScroll},
        {kNoId,
         Label,
         Text(QT_TRANSLATE_NOOP("ConfigureWindow", "Kind:")),
         {11, 165, 18, 8},
         ConfigIds::kMedicineKind},
        {ConfigIds::kMedicineKind, DropDownList, {}, {30, 163, 135, 60}, kNoId, kUnsorted},
        {ConfigIds::kLocationName, Edit, {}, {178, 49, 124, 14}},
        {ConfigIds::kLocationAdd,
         PushButton,
         Text(QT_TRANSLATE_NOOP("ConfigureWindow", "Add")),
         {189, 65, 34, 11}},
        {ConfigIds::kLocationClear,
         PushButton,
         Text(QT_TRANSLATE_NOOP("ConfigureWindow", "Clear")),
         {223, 65, 34, 11}},
        {ConfigIds::kLocationDelete,
         PushButton,
         Text(QT_TRANSLATE_NOOP("ConfigureWindow", "Delete")),
         {257, 65, 34, 11}},
        {ConfigIds::kLocationList, ListBox, {}, {179, 78, 123, 98}, kNoId, kVerticalScroll},
        {kIdOk, DefaultPushButton, Text(QT_TRANSLATE_NOOP("ConfigureWindow", "OK")), {258, 7, 50, 14}},
        {kIdCancel, PushButton, Text(QT_TRANSLATE_NOOP("ConfigureWindow", "Cancel")), {258, 24, 50, 14}},
        {kNoId,
         Frame,
         Text(QT_TRANSLATE_NOOP("ConfigureWindow", "Medicines")),
         {7, 38, 163, 145},
         ConfigIds::kMedicineList,
         kNoStyle,
         0,
         ConfigIds::kMedicineName},
        {kNoId,
         Frame,
         Text(QT_TRANSLATE_NOOP("ConfigureWindow", "Locations")),
         {175, 38, 133, 145},
         ConfigIds::kLocationList,
         kNoStyle,
         0,
         ConfigIds::kLocationName},
        {ConfigIds::kIssueWarnings,
         CheckBox,
         //: A check box kept hidden.
         Text(QT_TRANSLATE_NOOP("ConfigureWindow", "Issue Warnings?")),
         {179, 21, 68, 10},
         kNoId,
         kHidden},
    };
    return config;
}
// Three lists on the left, six charts in two rows beside them, the choices of period, unit and
// target range above, and the report's name, paper and output buttons below. The window has no
// default push button, and its Close button carries kIdCancel.
DialogTemplate ReportsTemplate() {
    DialogTemplate reports;
    reports.id = kReportsTemplate;
    reports.textContext = "ReportsWindow";
    reports.caption = Text(QT_TRANSLATE_NOOP("ReportsWindow", "Tresvane - Reports"));
    // The right edge of the content is 763, a margin of 7: the Close button ends there (713 + 50),
    // and so do the insulin chart (609 + 154) and the chart of other sites (634 + 129). The lowest
    // list and the lower charts all end at 413, above the bottom row at 420.
    reports.size = {770, 438};
    reports.style = kMinimizeBox | kResizable;
    using namespace ReportsIds;
    // Shared by the three lists so that they behave alike. Each of them has its own Copy button
    // above it, flush with the list's right edge: 167 + 40 = 7 + 200 = 207.
    const unsigned copies = kCopiesWhole;
    // The notice has an id and no text, so it starts out empty, while the captions have a fixed
    // text and kNoId. For the six Custom controls the template gives an id and a place, and
    // nothing about what they draw.
    reports.controls = {
        {kNoId, Label, Text(QT_TRANSLATE_NOOP("ReportsWindow", "Period:")), {7, 9, 26, 8}, kPeriod},
        {kNoId, Label, Text(QT_TRANSLATE_NOOP("ReportsWindow", "From:")), {122, 9, 20, 8}, kFrom},
        {kNoId, Label, Text(QT_TRANSLATE_NOOP("ReportsWindow", "To:")), {209, 9, 12, 8}, kTo},
        {kNoId, Label, Text(QT_TRANSLATE_NOOP("ReportsWindow", "Unit:")), {292, 9, 18, 8}, kUnit},
        {kNoId,
         Label,
         Text(QT_TRANSLATE_NOOP("ReportsWindow", "Target range from:")),
         {372, 9, 64, 8},
         kTargetLow},
        {kNoId, Label, Text(QT_TRANSLATE_NOOP("ReportsWindow", "to:")), {472, 9, 12, 8}, kTargetHigh},
        {kNoId, Label, Text(QT_TRANSLATE_NOOP("ReportsWindow", "Statistics")), {7, 27, 120, 8}, kStatistics},
        //: Heading of the list of hypoglycaemias (glucose below the target range).
        {kNoId, Label, Text(QT_TRANSLATE_NOOP("ReportsWindow", "Lows")), {7, 209, 120, 8}, kLows},
        {kNoId, Label, Text(QT_TRANSLATE_NOOP("ReportsWindow", "Lab A1c")), {7, 319, 120, 8}, kLabA1c},
        {kNoId,
         Label,
         Text(QT_TRANSLATE_NOOP("ReportsWindow", "Glucose over time")),
         {214, 27, 195, 8},
         kGlucoseChart},
        //: A chart of every day's readings laid over one day of 24 hours.
        {kNoId,
         Label,
         Text(QT_TRANSLATE_NOOP("ReportsWindow", "Time of day (modal day)")),
         {414, 27, 190, 8},
         kModalDayChart},
        {kNoId,
         Label,
         Text(QT_TRANSLATE_NOOP("ReportsWindow", "Daily insulin")),
         {609, 27, 154, 8},
         kInsulinChart},
        {kNoId,
         Label,
         Text(QT_TRANSLATE_NOOP("ReportsWindow", "Readings in each range")),
         {214, 228, 150, 8},
         kRangeChart},
        {kNoId,
         Label,
         Text(QT_TRANSLATE_NOOP("ReportsWindow", "Injection sites: days since last use")),
         {369, 228, 260, 8},
         kSiteMap},
        {kNoId,
         Label,
         Text(QT_TRANSLATE_NOOP("ReportsWindow", "Other sites")),
         {634, 228, 129, 8},
         kOtherSitesChart},
        {kNoId,
         Label,
         Text(QT_TRANSLATE_NOOP("ReportsWindow", "Name on the report:")),
         {7, 422, 68, 8},
         kName},
        //: The paper size of the printed report (A4, Letter).
        {kNoId, Label, Text(QT_TRANSLATE_NOOP("ReportsWindow", "Paper:")), {262, 422, 24, 8}, kPaper},
        // Wrapped over up to four lines; the statistics and lows below make room for it.
        {kNotice, Label, {}, {7, 37, 200, 40}},
        // The controls in tab order.
        {kPeriod, DropDownList, {}, {35, 7, 80, 70}, kNoId, kUnsorted},
        {kFrom, DatePicker, {}, {143, 7, 60, 14}},
        {kTo, DatePicker, {}, {222, 7, 62, 14}},
        {kUnit, DropDownList, {}, {311, 7, 52, 40}, kNoId, kUnsorted},
        {kTargetLow, Edit, {}, {437, 7, 30, 14}, kNoId, kRightAlign},
        {kTargetHigh, Edit, {}, {485, 7, 30, 14}, kNoId, kRightAlign},
        {kStatistics, ReportList, {}, {7, 79, 200, 124}, kNoId, copies},
        {kCopyStatistics, PushButton, Text(QT_TRANSLATE_NOOP("ReportsWindow", "Copy")), {167, 25, 40, 11}},
        {kLows, ReportList, {}, {7, 219, 200, 94}, kNoId, copies},
        {kCopyLows, PushButton, Text(QT_TRANSLATE_NOOP("ReportsWindow", "Copy")), {167, 207, 40, 11}},
        {kLabA1c, ReportList, {}, {7, 329, 200, 84}, kNoId, copies},
        {kCopyLabA1c, PushButton, Text(QT_TRANSLATE_NOOP("ReportsWindow", "Copy")), {167, 317, 40, 11}},
        {kGlucoseChart, Custom, {}, {214, 37, 195, 185}},
        {kModalDayChart, Custom, {}, {414, 37, 190, 185}},
        {kInsulinChart, Custom, {}, {609, 37, 154, 185}},
        {kRangeChart, Custom, {}, {214, 238, 150, 175}},
        {kSiteMap, Custom, {}, {369, 238, 260, 175}},
        {kOtherSitesChart, Custom, {}, {634, 238, 129, 175}},
        {kName, Edit, {}, {76, 420, 180, 14}},
        {kPaper, DropDownList, {}, {287, 420, 52, 40}, kNoId, kUnsorted},
        {kSavePdf, PushButton, Text(QT_TRANSLATE_NOOP("ReportsWindow", "Save PDF...")), {653, 420, 55, 14}},
        {kPrint, PushButton, Text(QT_TRANSLATE_NOOP("ReportsWindow", "Print...")), {713, 420, 50, 14}},
        {kIdCancel, PushButton, Text(QT_TRANSLATE_NOOP("ReportsWindow", "Close")), {713, 7, 50, 14}},
    };
    // What the window gains goes a fifth to the lists and the rest to the
    // charts, the top three by three eighths, five sixteenths and five sixteenths, the bottom
    // three by a quarter, a half and a quarter.
    reports.anchors = {
        {kNotice, {0, 0, 20, 0}},
        {kStatistics, {0, 0, 20, 40}},
        {kCopyStatistics, {20, 0, 20, 0}},
        {kLows, {0, 40, 20, 70}},
        {kCopyLows, {20, 40, 20, 40}},
        {kLabA1c, {0, 70, 20, 100}},
        {kCopyLabA1c, {20, 70, 20, 70}},
        {kGlucoseChart, {20, 0, 50, 50}},
        {kModalDayChart, {50, 0, 75, 50}},
        {kInsulinChart, {75, 0, 100, 50}},
        {kRangeChart, {20, 50, 40, 100}},
        {kSiteMap, {40, 50, 80, 100}},
        {kOtherSitesChart, {80, 50, 100, 100}},
        {kName, kMoveDown},
        {kPaper, kMoveDown},
        {kSavePdf, kMoveRightDown},
        {kPrint, kMoveRightDown},
        {kIdCancel, kMoveRight},
    };
    // Small enough for a screen of 1366 by 768 with a panel, frame and all.
    reports.minimumSize = {580, 320};
    // An anchor gives, for the left, top, right and bottom edge, the percentage of the window's
    // gain that the edge moves by. Edges that face each other need the same percentage, or
    // controls drift apart or overlap. With 100 units more height the statistics end at 203 + 40 =
    // 243 and the lows start at 219 + 40 = 259, still 16 apart. With 100 more in width the glucose
    // chart ends at 409 + 50 = 459 and the next one starts at 414 + 50 = 464.
    return reports;
}

// Asks which entries to export and for which days. There is no control for the format, since the
// ending of the file name decides it; the line of text saying so must change along with the
// endings the export accepts.
DialogTemplate ExportTemplate() {
    // The variable can't be called export, because that is a C++ keyword.
    DialogTemplate exportChoice;
    exportChoice.id = kExportTemplate;
    exportChoice.textContext = "ExportWindow";
    exportChoice.caption = Text(QT_TRANSLATE_NOOP("ExportWindow", "Tresvane - Export"));
    exportChoice.size = {222, 78};
    using namespace ExportIds;
    // The using directive above ends with this function. The reports window also has controls
    // named kFrom and kTo, so with both sets of ids opened for the whole file those names would be
    // ambiguous.
    exportChoice.controls = {
        {kNoId, Label, Text(QT_TRANSLATE_NOOP("ExportWindow", "Entries:")), {7, 9, 30, 8}, kWhat},
        {kNoId, Label, Text(QT_TRANSLATE_NOOP("ExportWindow", "From:")), {7, 28, 30, 8}, kFrom},
        {kNoId, Label, Text(QT_TRANSLATE_NOOP("ExportWindow", "To:")), {112, 28, 14, 8}, kTo},
        {kNoId,
         Label,
         Text(
             QT_TRANSLATE_NOOP("ExportWindow", "The file's name ending chooses the format: .csv or .jsonl.")),
         {7, 46, 208, 8}},
        // The controls in tab order.
        {kWhat, DropDownList, {}, {40, 7, 110, 40}, kNoId, kUnsorted},
        {kFrom, DatePicker, {}, {40, 26, 66, 14}},
        {kTo, DatePicker, {}, {128, 26, 66, 14}},
        {kIdOk, DefaultPushButton, Text(QT_TRANSLATE_NOOP("ExportWindow", "Export...")), {111, 59, 52, 14}},
        {kIdCancel, PushButton, Text(QT_TRANSLATE_NOOP("ExportWindow", "Cancel")), {165, 59, 50, 14}},
    };
    return exportChoice;
}

// A preview of a file before it is imported: how it is read, which rows were refused, which names
// would be added, and what to use for rows that name no medicine or site. The labels that have an
// id but no text start out empty and leave room for what is known only once a file has been read.
DialogTemplate ImportTemplate() {
    DialogTemplate preview;
    preview.id = kImportTemplate;
    preview.textContext = "ImportWindow";
    preview.caption = Text(QT_TRANSLATE_NOOP("ImportWindow", "Tresvane - Import"));
    // The frame spans 36 to 126 and holds three rows of drop-down lists, at 46, 62 and 78, with
    // their labels 2 units lower. The summary kMappingShown follows at 96, so a fourth row would
    // fit only if the summary, the frame and everything below moved down.
    preview.size = {420, 354};
    using namespace ImportIds;
    // Both lists take this style, although only the refused rows have a Copy button.
    const unsigned copies = kCopiesWhole;
    // Two groups of controls share one area. The frames kMapping and kForeign have the same
    // rectangle, the labels "Date and time:" and "Rapid-acting insulin:" both start at 13, 48, and
    // kUnitsShown lies over the Notes row. Only one group can be readable at a time, so a control
    // added to either must be shown and hidden with the rest of its group. The drop-down lists of
    // medicines and sites take kVerticalScroll, those of columns and formats kUnsorted.
    preview.controls = {
        {kMapping, Frame, Text(QT_TRANSLATE_NOOP("ImportWindow", "Columns of this file")), {7, 36, 406, 90}},
        // In the place of the columns, for a format Tresvane knows.
        {kForeign,
         Frame,
         Text(QT_TRANSLATE_NOOP("ImportWindow", "Doses and dates of this file")),
         {7, 36, 406, 90}},
        {kNoId,
         Label,
         Text(QT_TRANSLATE_NOOP("ImportWindow", "Rapid-acting insulin:")),
         {13, 48, 80, 8},
         kRapidMedicine},
        {kNoId,
         Label,
         Text(QT_TRANSLATE_NOOP("ImportWindow", "Long-acting insulin:")),
         {13, 64, 80, 8},
         kLongMedicine},
        //: How the dates of the imported file are written (day before month or month before day).
        {kNoId,
         Label,
         Text(QT_TRANSLATE_NOOP("ImportWindow", "Dates:")),
         {235, 48, 30, 8},
         kForeignDateOrder},
        {kFileShown, Label, {}, {7, 7, 406, 8}},
        {kCounts, Label, {}, {7, 18, 406, 16}},
        {kNoId,
         Label,
         Text(QT_TRANSLATE_NOOP("ImportWindow", "Date and time:")),
         {13, 48, 52, 8},
         kDateColumn},
        {kNoId, Label, Text(QT_TRANSLATE_NOOP("ImportWindow", "Date order:")), {165, 48, 50, 8}, kDateOrder},
        //: The character between the columns of the imported file (comma, semicolon, tab).
        {kNoId, Label, Text(QT_TRANSLATE_NOOP("ImportWindow", "Delimiter:")), {313, 48, 36, 8}, kDelimiter},
        {kNoId, Label, Text(QT_TRANSLATE_NOOP("ImportWindow", "Glucose:")), {13, 64, 52, 8}, kGlucoseColumn},
        {kNoId,
         Label,
         Text(QT_TRANSLATE_NOOP("ImportWindow", "Carbohydrates:")),
         {165, 64, 50, 8},
         kCarbsColumn},
        //: The decimal separator of the numbers in the imported file (point or comma).
        {kNoId, Label, Text(QT_TRANSLATE_NOOP("ImportWindow", "Decimal:")), {313, 64, 36, 8}, kDecimal},
        {kNoId, Label, Text(QT_TRANSLATE_NOOP("ImportWindow", "Notes:")), {13, 80, 52, 8}, kNotesColumn},
        {kNoId, Label, Text(QT_TRANSLATE_NOOP("ImportWindow", "Time:")), {165, 80, 50, 8}, kTimeColumn},
        {kNoId, Label, Text(QT_TRANSLATE_NOOP("ImportWindow", "Unit:")), {313, 80, 36, 8}, kGlucoseUnit},
        {kMappingShown, Label, {}, {13, 96, 394, 24}},
        {kUnitsShown, Label, {}, {13, 80, 394, 24}},
        {kNoId,
         Label,
         Text(QT_TRANSLATE_NOOP("ImportWindow", "Refused and skipped rows (line and reason):")),
         {7, 132, 200, 8},
         kRefused},
        {kNoId, Label, Text(QT_TRANSLATE_NOOP("ImportWindow", "Names to add:")), {7, 236, 200, 8}, kAdded},
        {kNoId,
         Label,
         Text(QT_TRANSLATE_NOOP("ImportWindow", "Medicine for rows that name none:")),
         {7, 292, 122, 8},
         kMedicine},
        {kNoId,
         Label,
         Text(QT_TRANSLATE_NOOP("ImportWindow", "Site for rows that name none:")),
         {7, 308, 122, 8},
         kSite},
        {kRefusedNote, Label, {}, {7, 338, 290, 8}},
        // The controls in tab order.
        {kDateColumn, DropDownList, {}, {67, 46, 90, 80}, kNoId, kUnsorted},
        {kDateOrder, DropDownList, {}, {217, 46, 90, 50}, kNoId, kUnsorted},
        {kDelimiter, DropDownList, {}, {351, 46, 56, 50}, kNoId, kUnsorted},
        {kGlucoseColumn, DropDownList, {}, {67, 62, 90, 80}, kNoId, kUnsorted},
        {kCarbsColumn, DropDownList, {}, {217, 62, 90, 80}, kNoId, kUnsorted},
        {kDecimal, DropDownList, {}, {351, 62, 56, 50}, kNoId, kUnsorted},
        {kNotesColumn, DropDownList, {}, {67, 78, 90, 80}, kNoId, kUnsorted},
        {kTimeColumn, DropDownList, {}, {217, 78, 90, 80}, kNoId, kUnsorted},
        {kGlucoseUnit, DropDownList, {}, {351, 78, 56, 50}, kNoId, kUnsorted},
        {kRapidMedicine, DropDownList, {}, {95, 46, 130, 80}, kNoId, kVerticalScroll},
        {kLongMedicine, DropDownList, {}, {95, 62, 130, 80}, kNoId, kVerticalScroll},
        {kForeignDateOrder, DropDownList, {}, {267, 46, 140, 50}, kNoId, kUnsorted},
        {kRefused, ReportList, {}, {7, 142, 406, 90}, kNoId, copies},
        {kCopyRefused, PushButton, Text(QT_TRANSLATE_NOOP("ImportWindow", "Copy")), {373, 129, 40, 11}},
        {kAdded, ReportList, {}, {7, 246, 406, 40}, kNoId, copies},
        {kMedicine, DropDownList, {}, {131, 290, 120, 80}, kNoId, kVerticalScroll},
        {kSite, DropDownList, {}, {131, 306, 120, 80}, kNoId, kVerticalScroll},
        {kSkipRefused,
         CheckBox,
         Text(QT_TRANSLATE_NOOP("ImportWindow", "Import the sound rows and leave the refused ones out")),
         {7, 324, 290, 10}},
        {kIdOk, DefaultPushButton, Text(QT_TRANSLATE_NOOP("ImportWindow", "Import")), {309, 334, 50, 14}},
        {kIdCancel, PushButton, Text(QT_TRANSLATE_NOOP("ImportWindow", "Cancel")), {363, 334, 50, 14}},
    };
    return preview;
}
} // namespace

// The pointer stays valid until the program's statics are destroyed and is the same on each call,
// so callers may keep it but must not delete it. A new window needs four things: an id in the
// header, a builder, a static here and a case below. Without the case its template would be built
// but never found.
const DialogTemplate* ProgramDialogTemplate(int id) {
    // The first call builds all seven, whichever id it asks for; later calls only run the switch.
    // The language guarantees that a static local is initialised once, even when several threads
    // make the first call together.
    static const DialogTemplate about = AboutTemplate();
    static const DialogTemplate main = MainTemplate();
    static const DialogTemplate find = FindTemplate();
    static const DialogTemplate config = ConfigTemplate();
    static const DialogTemplate reports = ReportsTemplate();
    static const DialogTemplate exportChoice = ExportTemplate();
    static const DialogTemplate preview = ImportTemplate();
    switch (id) {
    case kAboutTemplate:
        return &about;
    case kMainTemplate:
        return &main;
    case kFindTemplate:
        return &find;
    case kConfigTemplate:
        return &config;
    case kReportsTemplate:
        return &reports;
    case kExportTemplate:
        return &exportChoice;
    case kImportTemplate:
        return &preview;
    default:
        // The ids have gaps, so a number between two known ones can still end here: 101 lies
        // between kAboutTemplate (100) and kMainTemplate (102) and has no template. Callers must
        // check for null before they use the result.
        return nullptr;
    }
}
