#pragma once

#include "insight.h"

#include <QLocale>

// The glucose unit the meters and clinics of a country use: what the Reports
// window and tresvane-report start with when the readings cannot tell (there
// are none) and the user has chosen none. mg/dL where the country is not known.
GlucoseUnit GlucoseUnitOfTerritory(QLocale::Territory territory);
