#pragma once
// The command list: the commands of a flow or the effects of an item, bound
// with their context. Insert opens the command chooser of the host's kind
// table and then the kind's dialog; edit opens the row's dialog on a copy.
#include <optional>
#include <string>
#include <vector>

#include "flow/CommandRecord.h"
#include "flow/FlowEdit.h"
#include "ui/controls/RowEditList.h"

namespace ui {

struct cCommandEditing {
    using tRow = cEdCommand;
    using tContext = cCommandListContext;
    static std::vector<std::string> Lines(const std::vector<cEdCommand>& commands, const cCommandListContext&);
    static cEditResult Paste(std::vector<cEdCommand>& commands, const ::cListSelection& sel,
                             const cCommandListContext& context);
    static cEditResult Insert(std::vector<cEdCommand>& commands, const ::cListSelection& sel,
                              const cCommandListContext&, const cEdCommand& command);
    static std::optional<cEdCommand> New(QWidget* list, const cCommandListContext& context);
    static bool Edit(QWidget* list, cEdCommand& command, const cCommandListContext& context);
};

using cCommandList = cRowEditListOf<cCommandEditing>;

}  // namespace ui
