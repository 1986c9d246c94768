#include "dialog_templates.h"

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
        {kNoId, Frame, QStringLiteral("Notes"), {11, 64, 293, 54}, 1014},
        {kNoId, Label, QStringLiteral("Date:"), {13, 14, 19, 8}, 1001},
        {kNoId, Label, QStringLiteral("Time:"), {96, 14, 18, 8}, 1002},
        {kNoId, Label, QStringLiteral("SMBG:"), {34, 33, 22, 8}, 1004},
        {kNoId, Label, QStringLiteral("Calories:"), {115, 32, 29, 8}, 1006},
        {kNoId, Label, QStringLiteral("A1c:"), {40, 53, 16, 8}, 1008},
        {kNoId, Label, QStringLiteral("Carbohydrates:"), {93, 53, 52, 8}, 1010},
        {kNoId, Label, QStringLiteral("Medicine:"), {178, 11, 31, 8}, 1012},
        {kNoId, Label, QStringLiteral("Location:"), {178, 42, 30, 8}, 1013},
        // The controls in tab order.
        {1001, DatePicker, {}, {33, 10, 55, 15}},
        {1002, TimePicker, {}, {113, 10, 57, 15}, kNoId, kRightAlign},
        {1012, DropDownList, {}, {180, 22, 124, 30}, kNoId, kVerticalScroll},
        {1004, Edit, {}, {57, 30, 26, 14}},
        {1006, Edit, {}, {144, 30, 26, 14}},
        {1008, Edit, {}, {57, 50, 26, 14}},
        {1010, Edit, {}, {144, 50, 26, 14}},
        {1013, DropDownList, {}, {179, 51, 125, 30}, kNoId, kVerticalScroll},
        {1014, MultiLineEdit, {}, {15, 73, 285, 42}, kNoId, kVerticalScroll},
        {1016, DefaultPushButton, QStringLiteral("Add"), {312, 25, 52, 16}},
        {1018, PushButton, QStringLiteral("Delete"), {312, 45, 52, 16}},
        {1017, PushButton, QStringLiteral("Find"), {312, 65, 52, 16}},
        {1015, ReportList, {}, {7, 126, 358, 157}},
        {1019, PushButton, QStringLiteral("New/Suggest"), {312, 5, 52, 16}},
        {1020, PushButton, QStringLiteral("About"), {312, 105, 52, 16}},
        {1021, PushButton, QStringLiteral("Configure"), {312, 85, 52, 16}},
    };
    return main;
}
} // namespace

const DialogTemplate* ProgramDialogTemplate(int id) {
    static const DialogTemplate about = AboutTemplate();
    static const DialogTemplate main = MainTemplate();
    switch (id) {
    case kAboutTemplate:
        return &about;
    case kMainTemplate:
        return &main;
    default:
        return nullptr;
    }
}
