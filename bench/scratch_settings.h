#pragma once

// The windows remember sizes, units and folders in the user's settings. A
// benchmark keeps its own in a folder that goes when it ends, so that what the
// user left neither shapes the windows measured nor gets overwritten.

#include "program_settings.h"

#include <QTemporaryDir>

class ScratchSettings {
  public:
    ScratchSettings() { KeepProgramSettingsIn(folder.path()); }

  private:
    QTemporaryDir folder;
};
