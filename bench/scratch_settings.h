#pragma once

// The windows remember sizes, units and folders in the user's settings. A
// benchmark keeps its own in a folder that goes when it ends, so that what the
// user left neither shapes the windows measured nor gets overwritten.

#include <QSettings>
#include <QTemporaryDir>

class ScratchSettings {
  public:
    ScratchSettings() {
        QSettings::setDefaultFormat(QSettings::IniFormat);
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder.path());
        // The program's own settings are in the native format.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder.path());
    }

  private:
    QTemporaryDir folder;
};
