#include "program_settings.h"

std::unique_ptr<QSettings> ProgramSettings() {
    return std::make_unique<QSettings>(QSettings::UserScope, QStringLiteral("tresvane"),
                                       QStringLiteral("tresvane"));
}

void KeepProgramSettingsIn(const QString& folder) {
    // The program names its settings by organisation and application, which takes the native
    // format; the INI format's folder goes along for anything that asks for that one.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder);
}
