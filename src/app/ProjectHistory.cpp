/*
 * Passes the stage commands' history calls on to the editing state, which is looked up in
 * g_Project at each call, so the hook itself holds no state.
 */
#include "app/ProjectHistory.h"

#include "app/Project.h"

namespace {

class cProjectHistory : public cStageHistoryHook {
public:
    void Clear() override { g_Project.m_EditState.ClearHistory(); }
    void Allocate() override { g_Project.m_EditState.RebuildHistory(g_Project.m_Stage); }
    std::uint64_t HeldBytes() const override { return g_Project.m_EditState.History().Bytes(); }
};

}  // namespace

cStageHistoryHook& ProjectHistory() {
    static cProjectHistory history;
    return history;
}
