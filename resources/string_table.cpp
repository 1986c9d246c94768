#include "string_table.h"

QString LoadResourceString(int id) {
    switch (id) {
    case kAboutMenuString:
        return QStringLiteral("&About VQ Revudez...");
    default:
        return {};
    }
}
