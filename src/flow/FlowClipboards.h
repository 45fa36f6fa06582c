#pragma once
// The clipboards of the flow editor's four lists and the row operations that
// work alike in all four. The clipboards belong to the process, not to an
// editor, so rows copied in one character (or item) can be pasted in
// another; the command clipboard also serves the item effect lists and the
// condition clipboard the appearance-condition lists.
#include <vector>

#include "flow/FlowRecords.h"
#include "flow/ListEdit.h"

struct cFlowClipboards {
    std::vector<cEdFlow> m_Flows;
    std::vector<cEdCond> m_Conds;
    std::vector<cEdKeyCond> m_KeyConds;
    std::vector<cEdCommand> m_Commands;
};

extern cFlowClipboards g_FlowClipboards;

// Per record type: its clipboard and how many records its lists may hold (a
// flow list never becomes empty).
template <class T>
struct cFlowListKind;

template <>
struct cFlowListKind<cEdFlow> {
    static constexpr cCountLimits kLimits{1, 999};
    static std::vector<cEdFlow>& Clipboard() { return g_FlowClipboards.m_Flows; }
};
template <>
struct cFlowListKind<cEdCond> {
    static constexpr cCountLimits kLimits{0, 99};
    static std::vector<cEdCond>& Clipboard() { return g_FlowClipboards.m_Conds; }
};
template <>
struct cFlowListKind<cEdKeyCond> {
    static constexpr cCountLimits kLimits{0, 99};
    static std::vector<cEdKeyCond>& Clipboard() { return g_FlowClipboards.m_KeyConds; }
};
template <>
struct cFlowListKind<cEdCommand> {
    static constexpr cCountLimits kLimits{0, 999};
    static std::vector<cEdCommand>& Clipboard() { return g_FlowClipboards.m_Commands; }
};

// Whether the list has room for one more row: checked before a chooser or a
// dialog opens for a new row, so a full list beeps at once.
template <class T>
bool CanInsertRow(const std::vector<T>& rows) {
    return listedit::CanInsert(rows.size(), cFlowListKind<T>::kLimits);
}

// Copies of the selected rows replace the type's clipboard; refused when no
// record is selected.
template <class T>
cEditResult CopyRows(const std::vector<T>& rows, const cListSelection& sel) {
    std::vector<T> copies = listedit::Copy(rows, sel);
    if (copies.empty()) return cEditResult::Refused(sel);
    cFlowListKind<T>::Clipboard() = std::move(copies);
    return {eEditStatus::kDone, sel};
}

template <class T>
cEditResult DeleteRows(std::vector<T>& rows, const cListSelection& sel) {
    return listedit::Delete(rows, sel, cFlowListKind<T>::kLimits);
}

// Copy, then delete; when nothing could be deleted the clipboard stays as it was.
template <class T>
cEditResult CutRows(std::vector<T>& rows, const cListSelection& sel) {
    if (static_cast<int>(rows.size()) <= cFlowListKind<T>::kLimits.min) return cEditResult::Refused(sel);
    cEditResult copied = CopyRows(rows, sel);
    return copied.Done() ? DeleteRows(rows, sel) : copied;
}
