#pragma once

// Control ids of the main window's template, shared by the template, the
// window and the tests that drive it.
namespace MainIds {
inline constexpr int kDate = 1001;
inline constexpr int kTime = 1002;
inline constexpr int kSmbg = 1004;
inline constexpr int kCalories = 1006;
inline constexpr int kA1c = 1008;
inline constexpr int kCarbs = 1010;
inline constexpr int kMedicine = 1012;
// The insulin units of the injection.
inline constexpr int kDose = 1040;
inline constexpr int kLocation = 1013;
inline constexpr int kNotes = 1014;
inline constexpr int kEntryList = 1015;
// Reads "Add" for a new entry and "Update" for a recalled one.
inline constexpr int kSave = 1016;
inline constexpr int kFind = 1017;
inline constexpr int kDelete = 1018;
inline constexpr int kNewSuggest = 1019;
inline constexpr int kAbout = 1020;
inline constexpr int kConfigure = 1021;
inline constexpr int kReports = 1022;
inline constexpr int kExport = 1023;
inline constexpr int kImport = 1024;
} // namespace MainIds
