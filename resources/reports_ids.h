#pragma once

// Control ids of the Reports window's template.
namespace ReportsIds {
inline constexpr int kPeriod = 1101;
inline constexpr int kFrom = 1102;
inline constexpr int kTo = 1103;
inline constexpr int kUnit = 1104;
inline constexpr int kTargetLow = 1105;
inline constexpr int kTargetHigh = 1106;
inline constexpr int kStatistics = 1107;
inline constexpr int kCopyStatistics = 1108;
inline constexpr int kLows = 1109;
inline constexpr int kCopyLows = 1110;
inline constexpr int kLabA1c = 1111;
inline constexpr int kCopyLabA1c = 1112;
inline constexpr int kGlucoseChart = 1113;
inline constexpr int kModalDayChart = 1114;
inline constexpr int kRangeChart = 1115;
inline constexpr int kSiteMap = 1116;
inline constexpr int kOtherSitesChart = 1117;
inline constexpr int kName = 1118;
inline constexpr int kPaper = 1119;
inline constexpr int kSavePdf = 1120;
inline constexpr int kPrint = 1121;
// Above the statistics: a unit the readings contradict, dates refused, and the period shown.
inline constexpr int kNotice = 1122;
// Each day's insulin, by kind.
inline constexpr int kInsulinChart = 1123;
} // namespace ReportsIds
