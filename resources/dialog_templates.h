#pragma once

#include "dialog_template.h"

inline constexpr int kAboutTemplate = 100;
inline constexpr int kMainTemplate = 102;

// The program's dialog templates by resource id; nullptr for an unknown id.
const DialogTemplate* ProgramDialogTemplate(int id);
