/*
 * Describes the flow page's fields as dialog rows bound to members of cEdFlow. Most rows write
 * their member directly; the timing row replaces its setter because a change of timing also
 * affects the group. The row names let the page find the rows it has to enable or disable.
 */
#include "flow/FlowPageRows.h"

#include "flow/CondTables.h"
#include "flow/FlowEdit.h"

namespace {

// Produces 27 rows whose index is the stored value: row 0 is "-", row 1 is "A" or "a".
std::vector<std::string> Letters(std::string (*text)(int)) {
    std::vector<std::string> rows;
    for (int i = 0; i < kFlowIdCount; ++i) rows.push_back(text(i));
    return rows;
}
std::vector<std::string> FlowIds() { return Letters(FlowIdText); }
std::vector<std::string> FlowGroups() { return Letters(FlowGroupText); }

}  // namespace

std::vector<ctl::cDialogRow<cEdFlow>> FlowHeadRows() {
    // The group comes before the timing: a new timing other than "常時" then
    // clears the group the page still shows.
    ctl::cDialogRow<cEdFlow> timing =
        ctl::ChoiceRow("タイミング", &cEdFlow::m_Timing, TimingTexts()).Named(kFlowTimingRow);
    // Going through SetTiming clears m_Group for any timing but 0; writing m_Timing directly would
    // leave a stale group behind.
    timing.set = [](cEdFlow& flow, double v) { flow.SetTiming(static_cast<int>(v)); };
    return {
        ctl::DataChoiceRow("ID", &cEdFlow::m_ID, FlowIds).Named(kFlowIdRow),
        ctl::DataChoiceRow("グループ", &cEdFlow::m_Group, FlowGroups).Named(kFlowGroupRow).Beside(),
        timing,
        ctl::CheckRow("テストプレイ専用", &cEdFlow::m_TestPlayOnly).Beside(),
    };
}

std::vector<ctl::cDialogRow<cEdFlow>> FlowCondRows() {
    return {
        ctl::ChoiceRow("判定タイプ", &cEdFlow::m_CondMode, CondModeTexts()),
        ctl::CheckRow("一度成立すると、以後無条件で成立", &cEdFlow::m_CondLatch),
    };
}

std::vector<ctl::cDialogRow<cEdFlow>> FlowKeyRows() {
    return {
        ctl::ValueRow("条件が複数時の入力のしやすさ", &cEdFlow::m_KeyTolerance, 0, kKeyToleranceMax),
        ctl::CheckRow("押しっ放しによる連続実行を許可", &cEdFlow::m_AllowHoldRepeat),
        ctl::NoteRow<cEdFlow>("※最後のキー条件が「1～∞」の時のみ有効"),
    };
}
