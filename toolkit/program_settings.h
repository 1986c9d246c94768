#pragma once

#include <QSettings>

#include <memory>

// The settings the program keeps for this user on this computer (the unit,
// the name on the report, window sizes, the folder of the last file): in the
// user's settings folder under the program's name, in the default format.
std::unique_ptr<QSettings> ProgramSettings();

// Keeps this user's settings in folder from now on instead of the user's
// settings folder: for the tests, the benchmarks and the README's pictures,
// which must neither read what the user left nor change it. Before the first
// ProgramSettings().
void KeepProgramSettingsIn(const QString& folder);

// The glucose unit the user chose in the Reports window ("mg/dL" or "mmol/L"):
// the import converts readings into it too.
inline constexpr const char* kGlucoseUnitSetting = "reports/unit";
