#pragma once
// The key-condition list of a flow: insert and edit open the dialog
// "キー条件" (insert has no chooser).
#include <optional>
#include <string>
#include <vector>

#include "flow/FlowEdit.h"
#include "flow/KeyCond.h"
#include "ui/controls/RowEditList.h"

namespace ui {

struct cKeyCondEditing {
    using tRow = cEdKeyCond;
    struct tContext {};  // the dialog needs nothing beyond the row
    static std::vector<std::string> Lines(const std::vector<cEdKeyCond>& keyConds, tContext);
    static cEditResult Paste(std::vector<cEdKeyCond>& keyConds, const ::cListSelection& sel, tContext);
    static cEditResult Insert(std::vector<cEdKeyCond>& keyConds, const ::cListSelection& sel, tContext,
                              const cEdKeyCond& keyCond);
    static std::optional<cEdKeyCond> New(QWidget* list, tContext);
    static bool Edit(QWidget* list, cEdKeyCond& keyCond, tContext);
};

using cKeyCondList = cRowEditListOf<cKeyCondEditing>;

}  // namespace ui
