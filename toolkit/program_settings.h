#pragma once

#include <QSettings>

#include <memory>

// The settings the program keeps for this user on this computer (the unit,
// the name on the report, window sizes, the folder of the last file): in the
// user's settings folder under the program's name, in the default format.
std::unique_ptr<QSettings> ProgramSettings();

// The glucose unit the user chose in the Reports window ("mg/dL" or "mmol/L"):
// the import converts readings into it too.
inline constexpr const char* kGlucoseUnitSetting = "reports/unit";
