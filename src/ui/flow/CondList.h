#pragma once
// The condition list: the basic conditions of a flow or the appearance
// conditions of a block, character or item, bound with their owner. Insert
// opens the condition chooser and then the kind's dialog.
#include <optional>
#include <string>
#include <vector>

#include "flow/CondRecord.h"
#include "flow/FlowEdit.h"
#include "ui/controls/RowEditList.h"

namespace ui {

struct cCondEditing {
    using tRow = cEdCond;
    using tContext = eCondOwner;
    static std::vector<std::string> Lines(const std::vector<cEdCond>& conds, eCondOwner owner);
    static cEditResult Paste(std::vector<cEdCond>& conds, const ::cListSelection& sel, eCondOwner owner);
    static cEditResult Insert(std::vector<cEdCond>& conds, const ::cListSelection& sel, eCondOwner owner,
                              const cEdCond& cond);
    static std::optional<cEdCond> New(QWidget* list, eCondOwner owner);
    static bool Edit(QWidget* list, cEdCond& cond, eCondOwner owner);
};

using cCondList = cRowEditListOf<cCondEditing>;

}  // namespace ui
