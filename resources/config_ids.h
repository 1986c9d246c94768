#pragma once

// Control ids of the configuration window's template.
namespace ConfigIds {
inline constexpr int kMedicineName = 1025;
// The kind of the medicine selected in the list, or of the next one added.
inline constexpr int kMedicineKind = 1039;
inline constexpr int kLocationName = 1026;
inline constexpr int kLocationList = 1027;
inline constexpr int kMedicineList = 1028;
inline constexpr int kMedicineAdd = 1029;
inline constexpr int kMedicineClear = 1030;
inline constexpr int kMedicineDelete = 1031;
inline constexpr int kLocationAdd = 1032;
inline constexpr int kLocationClear = 1033;
inline constexpr int kRememberLastMedication = 1035;
inline constexpr int kSuggestFurthestLocation = 1036;
inline constexpr int kLocationDelete = 1037;
inline constexpr int kIssueWarnings = 1038;
} // namespace ConfigIds
