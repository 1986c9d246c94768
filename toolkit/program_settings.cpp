#include "program_settings.h"

std::unique_ptr<QSettings> ProgramSettings() {
    return std::make_unique<QSettings>(QSettings::UserScope, QStringLiteral("tresvane"),
                                       QStringLiteral("tresvane"));
}
