#include "string_table.h"

#include <QCoreApplication>

QString DiaryNotWritten() {
    return QCoreApplication::translate("StringTable", kDiaryNotWritten);
}

QString LoadResourceString(int id) {
    switch (id) {
    case kAboutMenuString:
        //: The About item of the main window's system menu; "VQ Revudez" is a name: keep it.
        return QCoreApplication::translate("StringTable", "&About VQ Revudez...");
    default:
        return {};
    }
}
