/*
 * Converts selections between the record list's and the flow core's types, and shows an edit's
 * outcome in the list.
 */
#include "ui/controls/FlowListRecords.h"

#include <algorithm>

#include "platform/Shell.h"

namespace ui {

::cListSelection ToFlowSelection(const ctl::cListSelection& sel) { return {sel.caret, sel.selected}; }

ctl::cListSelection FromFlowSelection(const ::cListSelection& sel) {
    ctl::cListSelection out{sel.m_Caret, sel.m_Lines};
    // Gives the record list its lines in ascending order, whatever order the flow core left them
    // in.
    std::sort(out.selected.begin(), out.selected.end());
    return out;
}

ctl::cListShape FlowListShape(cCountLimits limits) {
    ctl::cListShape shape;
    shape.minCount = limits.min;
    shape.maxCount = limits.max;
    shape.bMultiSelect = true;
    shape.bExtraLine = true;
    return shape;
}

bool ShowEditResult(cRecordList& list, const cEditResult& result) {
    if (result.status == eEditStatus::kRefused) platform::Shell().Beep();
    // Refilled first, because the selection refers to the lines as they are after the operation.
    list.Refill();
    list.Select(FromFlowSelection(result.selection));
    return result.Done();
}

}  // namespace ui
