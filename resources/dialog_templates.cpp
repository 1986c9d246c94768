#include "dialog_templates.h"

#include "config_ids.h"
#include "find_ids.h"
#include "main_ids.h"

namespace {
using enum ControlKind;

DialogTemplate AboutTemplate() {
    DialogTemplate about;
    about.id = kAboutTemplate;
    about.caption = QStringLiteral("About Tresvane");
    about.size = {235, 55};
    about.controls = {
        {kNoId, Icon, {}, {11, 17, 20, 20}, kNoId, kNoStyle, 128},
        {kNoId, Label, QStringLiteral("Tresvane - Diabetes v1.01"), {40, 10, 119, 8}},
        {kNoId, Label, QStringLiteral("Copyright (C) 2026 the Tresvane team"), {40, 21, 131, 8}},
        {kIdOk, DefaultPushButton, QStringLiteral("OK"), {178, 7, 50, 16}},
        {kNoId, Label, QStringLiteral("https://tresvane.example.org"), {40, 32, 137, 8}},
    };
    return about;
}

DialogTemplate MainTemplate() {
    DialogTemplate main;
    main.id = kMainTemplate;
    main.caption = QStringLiteral("Tresvane - Diabetes");
    main.size = {372, 290};
    main.style = kMinimizeBox | kCentreOnScreen;
    main.controls = {
        // Frames and labels first, so they lie beneath the controls they surround.
        {kNoId, Frame, QStringLiteral("Quick Entry"), {7, 0, 301, 123}},
        {kNoId, Frame, QStringLiteral("Notes"), {11, 64, 293, 54}, MainIds::kNotes},
        {kNoId, Label, QStringLiteral("Date:"), {13, 14, 19, 8}, MainIds::kDate},
        {kNoId, Label, QStringLiteral("Time:"), {96, 14, 18, 8}, MainIds::kTime},
        {kNoId, Label, QStringLiteral("SMBG:"), {34, 33, 22, 8}, MainIds::kSmbg},
        {kNoId, Label, QStringLiteral("Calories:"), {115, 32, 29, 8}, MainIds::kCalories},
        {kNoId, Label, QStringLiteral("A1c:"), {40, 53, 16, 8}, MainIds::kA1c},
        {kNoId, Label, QStringLiteral("Carbohydrates:"), {93, 53, 52, 8}, MainIds::kCarbs},
        {kNoId, Label, QStringLiteral("Medicine:"), {178, 11, 31, 8}, MainIds::kMedicine},
        {kNoId, Label, QStringLiteral("Location:"), {178, 42, 30, 8}, MainIds::kLocation},
        // The controls in tab order.
        {MainIds::kDate, DatePicker, {}, {33, 10, 55, 15}},
        {MainIds::kTime, TimePicker, {}, {113, 10, 57, 15}, kNoId, kRightAlign},
        {MainIds::kMedicine, DropDownList, {}, {180, 22, 124, 30}, kNoId, kVerticalScroll},
        {MainIds::kSmbg, Edit, {}, {57, 30, 26, 14}},
        {MainIds::kCalories, Edit, {}, {144, 30, 26, 14}},
        {MainIds::kA1c, Edit, {}, {57, 50, 26, 14}},
        {MainIds::kCarbs, Edit, {}, {144, 50, 26, 14}},
        {MainIds::kLocation, DropDownList, {}, {179, 51, 125, 30}, kNoId, kVerticalScroll},
        {MainIds::kNotes, MultiLineEdit, {}, {15, 73, 285, 42}, kNoId, kVerticalScroll},
        {MainIds::kSave, DefaultPushButton, QStringLiteral("Add"), {312, 25, 52, 16}},
        {MainIds::kDelete, PushButton, QStringLiteral("Delete"), {312, 45, 52, 16}},
        {MainIds::kFind, PushButton, QStringLiteral("Find"), {312, 65, 52, 16}},
        {MainIds::kEntryList, ReportList, {}, {7, 126, 358, 157}},
        {MainIds::kNewSuggest, PushButton, QStringLiteral("New/Suggest"), {312, 5, 52, 16}},
        {MainIds::kAbout, PushButton, QStringLiteral("About"), {312, 105, 52, 16}},
        {MainIds::kConfigure, PushButton, QStringLiteral("Configure"), {312, 85, 52, 16}},
    };
    return main;
}

DialogTemplate FindTemplate() {
    DialogTemplate find;
    find.id = kFindTemplate;
    find.caption = QStringLiteral("Find Entry");
    find.size = {236, 58};
    // "Find" comes first, so it holds the focus when the window opens.
    find.controls = {
        {kIdOk, DefaultPushButton, QStringLiteral("Find"), {179, 12, 50, 14}},
        {kIdCancel, PushButton, QStringLiteral("Cancel"), {179, 29, 50, 14}},
        {kNoId, Label, QStringLiteral("Find what:"), {7, 8, 35, 8}, FindIds::kText},
        {FindIds::kText, Edit, {}, {17, 18, 156, 14}},
        {FindIds::kMatchCase, CheckBox, QStringLiteral("Match case"), {19, 38, 52, 10}},
    };
    return find;
}

DialogTemplate ConfigTemplate() {
    DialogTemplate config;
    config.id = kConfigTemplate;
    config.caption = QStringLiteral("Configuration");
    config.size = {285, 175};
    config.controls = {
        {ConfigIds::kRememberLastMedication,
         CheckBox,
         QStringLiteral("Remember last medication and suggest on startup?"),
         {11, 9, 179, 10}},
        {ConfigIds::kSuggestFurthestLocation,
         CheckBox,
         QStringLiteral("Suggest furthest location on startup?"),
         {11, 21, 135, 10}},
        {ConfigIds::kMedicineName, Edit, {}, {11, 49, 124, 14}},
        {ConfigIds::kMedicineAdd, PushButton, QStringLiteral("Add"), {22, 65, 34, 11}},
        {ConfigIds::kMedicineClear, PushButton, QStringLiteral("Clear"), {56, 65, 34, 11}},
        {ConfigIds::kMedicineDelete, PushButton, QStringLiteral("Delete"), {90, 65, 34, 11}},
        {ConfigIds::kMedicineList, ListBox, {}, {11, 78, 124, 82}, kNoId, kVerticalScroll},
        {ConfigIds::kLocationName, Edit, {}, {148, 49, 124, 14}},
        {ConfigIds::kLocationAdd, PushButton, QStringLiteral("Add"), {159, 65, 34, 11}},
        {ConfigIds::kLocationClear, PushButton, QStringLiteral("Clear"), {193, 65, 34, 11}},
        {ConfigIds::kLocationDelete, PushButton, QStringLiteral("Delete"), {227, 65, 34, 11}},
        {ConfigIds::kLocationList, ListBox, {}, {149, 78, 123, 82}, kNoId, kVerticalScroll},
        {kIdOk, DefaultPushButton, QStringLiteral("OK"), {228, 7, 50, 14}},
        {kIdCancel, PushButton, QStringLiteral("Cancel"), {228, 24, 50, 14}},
        {kNoId,
         Frame,
         QStringLiteral("Medicines"),
         {7, 38, 133, 129},
         ConfigIds::kMedicineList,
         kNoStyle,
         0,
         ConfigIds::kMedicineName},
        {kNoId,
         Frame,
         QStringLiteral("Locations"),
         {145, 38, 133, 129},
         ConfigIds::kLocationList,
         kNoStyle,
         0,
         ConfigIds::kLocationName},
        {ConfigIds::kIssueWarnings,
         CheckBox,
         QStringLiteral("Issue Warnings?"),
         {149, 21, 68, 10},
         kNoId,
         kHidden},
    };
    return config;
}
} // namespace

const DialogTemplate* ProgramDialogTemplate(int id) {
    static const DialogTemplate about = AboutTemplate();
    static const DialogTemplate main = MainTemplate();
    static const DialogTemplate find = FindTemplate();
    static const DialogTemplate config = ConfigTemplate();
    switch (id) {
    case kAboutTemplate:
        return &about;
    case kMainTemplate:
        return &main;
    case kFindTemplate:
        return &find;
    case kConfigTemplate:
        return &config;
    default:
        return nullptr;
    }
}
