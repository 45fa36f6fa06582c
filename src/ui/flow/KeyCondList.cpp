/*
 * Supplies the generic row list with what is particular to key conditions. Line texts, pasting and
 * inserting go to the core's functions, while new and changed rows pass through the key-condition
 * dialog. The context is ignored throughout.
 */
#include "ui/flow/KeyCondList.h"

#include "flow/FlowEditRows.h"
#include "flow/KeyCondEdit.h"
#include "ui/flow/KeyCondDialog.h"

namespace ui {

std::vector<std::string> cKeyCondEditing::Lines(const std::vector<cEdKeyCond>& keyConds, tContext) {
    return KeyCondListLines(keyConds);
}

cEditResult cKeyCondEditing::Paste(std::vector<cEdKeyCond>& keyConds, const ::cListSelection& sel, tContext) {
    return PasteKeyConds(keyConds, sel);
}

cEditResult cKeyCondEditing::Insert(std::vector<cEdKeyCond>& keyConds, const ::cListSelection& sel, tContext,
                                    const cEdKeyCond& keyCond) {
    return InsertKeyCond(keyConds, sel, keyCond);
}

std::optional<cEdKeyCond> cKeyCondEditing::New(QWidget* list, tContext) {
    cEdKeyCond keyCond = keycond::NewKeyCond();
    // A cancelled dialog yields no row, so the prepared default never reaches the list.
    if (!EditKeyCond(list, keyCond)) return std::nullopt;
    return keyCond;
}

bool cKeyCondEditing::Edit(QWidget* list, cEdKeyCond& keyCond, tContext) { return EditKeyCond(list, keyCond); }

}  // namespace ui
