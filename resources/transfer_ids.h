#pragma once

// Control ids of the Export and Import windows' templates.
namespace ExportIds {
inline constexpr int kWhat = 1201;
inline constexpr int kFrom = 1202;
inline constexpr int kTo = 1203;
} // namespace ExportIds

namespace ImportIds {
inline constexpr int kFileShown = 1301;
inline constexpr int kCounts = 1302;
inline constexpr int kMapping = 1303;
inline constexpr int kDateColumn = 1304;
inline constexpr int kDateOrder = 1305;
inline constexpr int kDelimiter = 1306;
inline constexpr int kGlucoseColumn = 1307;
inline constexpr int kCarbsColumn = 1308;
inline constexpr int kDecimal = 1309;
inline constexpr int kNotesColumn = 1310;
inline constexpr int kMappingShown = 1311;
inline constexpr int kRefused = 1312;
inline constexpr int kCopyRefused = 1313;
inline constexpr int kAdded = 1314;
inline constexpr int kMedicine = 1315;
inline constexpr int kSite = 1316;
inline constexpr int kSkipRefused = 1317;
inline constexpr int kRefusedNote = 1318;
// Another program's file of a format known: what its doses and dates become.
inline constexpr int kForeign = 1319;
inline constexpr int kRapidMedicine = 1320;
inline constexpr int kLongMedicine = 1321;
inline constexpr int kForeignDateOrder = 1322;
inline constexpr int kUnitsShown = 1323;
// Another program's CSV: a column of its own for the time, and the readings' unit.
inline constexpr int kTimeColumn = 1324;
inline constexpr int kGlucoseUnit = 1325;
} // namespace ImportIds
