#pragma once

#include "dialog_template.h"

inline constexpr int kAboutTemplate = 100;
inline constexpr int kMainTemplate = 102;
inline constexpr int kFindTemplate = 133;
inline constexpr int kConfigTemplate = 134;
inline constexpr int kReportsTemplate = 135;
inline constexpr int kExportTemplate = 136;
inline constexpr int kImportTemplate = 137;

// The program's dialog templates by resource id; nullptr for an unknown id.
const DialogTemplate* ProgramDialogTemplate(int id);
