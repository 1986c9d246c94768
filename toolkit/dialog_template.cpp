/*
 * Keeps two program-wide function pointers and forwards each lookup by id to them; with none
 * registered, templates come back as nullptr and icons as an empty QIcon.
 */
#include "dialog_template.h"

namespace {
TemplateLookup templateLookup = nullptr;
}

void SetTemplateLookup(TemplateLookup lookup) {
    templateLookup = lookup;
}

const DialogTemplate* FindDialogTemplate(int id) {
    return templateLookup ? templateLookup(id) : nullptr;
}

#include <QIcon>

namespace {
IconLookup iconLookup = nullptr;
}

void SetIconLookup(IconLookup lookup) {
    iconLookup = lookup;
}

QIcon FindIcon(int id) {
    return iconLookup ? iconLookup(id) : QIcon();
}
