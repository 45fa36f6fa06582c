/*
 * Supplies the row-editing list with its operations on conditions, using the owner to pick the
 * wording and what is allowed.
 */
#include "ui/flow/CondList.h"

#include "flow/CondEdit.h"
#include "ui/flow/CondDialog.h"
#include "ui/flow/CondKindChooser.h"

namespace ui {

std::vector<std::string> cCondEditing::Lines(const std::vector<cEdCond>& conds, eCondOwner owner) {
    return CondListLines(conds, WordingOf(owner));
}

cEditResult cCondEditing::Paste(std::vector<cEdCond>& conds, const ::cListSelection& sel, eCondOwner owner) {
    return PasteConds(conds, sel, owner);
}

cEditResult cCondEditing::Insert(std::vector<cEdCond>& conds, const ::cListSelection& sel, eCondOwner owner,
                                 const cEdCond& cond) {
    return InsertCond(conds, sel, owner, cond);
}

// Both steps can be cancelled, the chooser with 0 and the dialog with false, and either way no row
// is added.
std::optional<cEdCond> cCondEditing::New(QWidget* list, eCondOwner owner) {
    const int kind = ChooseCondKind(list, owner);
    if (kind == 0) return std::nullopt;
    cEdCond cond = cond::NewCond(kind);
    if (!EditCond(list, cond, owner)) return std::nullopt;
    return cond;
}

// EditCond works on its own copy, so the row can be passed directly.
bool cCondEditing::Edit(QWidget* list, cEdCond& cond, eCondOwner owner) { return EditCond(list, cond, owner); }

}  // namespace ui
