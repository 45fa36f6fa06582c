/*
 * Carries out the flow editor's inserts and pastes. A paste of flows or commands works on a copy
 * of the clipboard, adapts it to the list's context and only then hands it to listedit together
 * with the record type's count limits. Commands, whether pasted alone or inside flows, pass
 * through CommandForList, which either fits one to its new list or drops it. Conditions are not
 * adapted: a distance condition in the wrong list blocks the whole operation.
 */
#include "flow/FlowEdit.h"

#include <algorithm>
#include <utility>

#include "base/Messages.h"
#include "flow/CommonPaletteRefs.h"
#include "text/Sjis.h"

namespace {

// Operation of "フローの変更" (parameter 0) that replaces the flows of its ID
// (parameter 1).
constexpr int kChangeFlowsReplace = 1;

// Keeps the commands the list can hold, in their order, as it holds them.
void KeepListCommands(std::vector<cEdCommand>& commands, const cCommandListContext& context) {
    std::vector<cEdCommand> kept;
    kept.reserve(commands.size());
    for (const cEdCommand& c : commands) {
        // An empty result means the host has no such kind; that command is dropped and the others
        // keep their order.
        if (std::optional<cEdCommand> held = CommandForList(c, context)) kept.push_back(std::move(*held));
    }
    commands = std::move(kept);
}

}  // namespace

cFlowListContext ChangeFlowsContext(const cEdCommand& changeFlows, bool bCommonPaletteEntry) {
    cFlowListContext context;
    context.m_bCommonPaletteEntry = bCommonPaletteEntry;
    if (changeFlows.Param(0) == kChangeFlowsReplace) {
        // The clamp keeps the ID within 0..26 before it is narrowed to a byte: 40 becomes 26 and
        // -3 becomes 0. Without it, -3 would turn into 253.
        context.m_ForcedId = static_cast<uint8_t>(std::clamp(changeFlows.Param(1), 0, kFlowIdCount - 1));
    }
    return context;
}

cFlowPageState FlowPageState(const cEdFlow& flow, const cFlowListContext& context, bool bInherited) {
    // Inherited flows switch off all three flags whatever the timing, but the note is still
    // supplied. Its address may be kept because TimingNote returns an entry of a static table, not
    // part of the flow.
    return {!bInherited, !bInherited && context.IdSelectable(), !bInherited && flow.GroupSelectable(),
            &TimingNote(flow.m_Timing)};
}

void ApplyForcedId(std::vector<cEdFlow>& flows, const cFlowListContext& context) {
    if (!context.m_ForcedId) return;
    for (cEdFlow& flow : flows) flow.m_ID = *context.m_ForcedId;
}

std::vector<cEdFlow> OpenFlowList(const std::vector<cEdFlow>& target, const cFlowListContext& context) {
    std::vector<cEdFlow> flows = target;
    // The default flow is added before the forced ID is applied, so it receives that ID too. The
    // flow list's minimum of 1 relies on this start.
    if (flows.empty()) flows.emplace_back();
    ApplyForcedId(flows, context);
    return flows;
}

cEditResult InsertFlow(std::vector<cEdFlow>& flows, const cListSelection& sel, const cFlowListContext& context) {
    // A one-element vector lets the new flow go through the same ApplyForcedId as a whole list.
    std::vector<cEdFlow> added(1);
    ApplyForcedId(added, context);
    return listedit::Insert(flows, sel, cFlowListKind<cEdFlow>::kLimits, std::move(added.front()));
}

cEditResult PasteFlows(std::vector<cEdFlow>& flows, const cListSelection& sel, const cFlowListContext& context) {
    std::vector<cEdFlow> pasted = g_FlowClipboards.m_Flows;
    // The host is kHostFlow even when the flows belong to an item's command, because these
    // commands sit inside a flow. A flow that loses all its commands here is still pasted.
    for (cEdFlow& flow : pasted) KeepListCommands(flow.m_Commands, {kHostFlow, context.m_bCommonPaletteEntry});
    ApplyForcedId(pasted, context);
    return listedit::Paste(flows, sel, cFlowListKind<cEdFlow>::kLimits, std::move(pasted));
}

bool DistanceCondAllowed(eCondOwner owner) { return owner == eCondOwner::kFlow || owner == eCondOwner::kChara; }

eTargetWording WordingOf(eCondOwner owner) { return owner == eCondOwner::kItem ? kWordingItem : kWordingChara; }

cEditResult InsertCond(std::vector<cEdCond>& conds, const cListSelection& sel, eCondOwner owner, const cEdCond& cond) {
    // Refused without a message, unlike the same case in PasteConds.
    if (cond.m_Kind == kCondDistance && !DistanceCondAllowed(owner)) return cEditResult::Refused(sel);
    return listedit::Insert(conds, sel, cFlowListKind<cEdCond>::kLimits, cond);
}

cEditResult PasteConds(std::vector<cEdCond>& conds, const cListSelection& sel, eCondOwner owner) {
    const std::vector<cEdCond>& clipboard = g_FlowClipboards.m_Conds;
    bool bHasDistance =
        std::any_of(clipboard.begin(), clipboard.end(), [](const cEdCond& c) { return c.m_Kind == kCondDistance; });
    // The message box appears only if CanPaste accepts the clipboard. When it does not, for
    // instance for lack of room, control goes on to listedit::Paste and its result is returned
    // instead.
    bool bWouldPaste = listedit::CanPaste(conds.size(), sel, cFlowListKind<cEdCond>::kLimits, clipboard.size());
    if (bHasDistance && !DistanceCondAllowed(owner) && bWouldPaste) {
        ErrorBox(text::Sjis("「距離条件」の貼り付けはできません！"));
        return {eEditStatus::kRefusedWithMessage, sel};
    }
    return listedit::Paste(conds, sel, cFlowListKind<cEdCond>::kLimits, clipboard);
}

cEditResult InsertKeyCond(std::vector<cEdKeyCond>& keyConds, const cListSelection& sel, const cEdKeyCond& keyCond) {
    return listedit::Insert(keyConds, sel, cFlowListKind<cEdKeyCond>::kLimits, keyCond);
}

cEditResult PasteKeyConds(std::vector<cEdKeyCond>& keyConds, const cListSelection& sel) {
    return listedit::Paste(keyConds, sel, cFlowListKind<cEdKeyCond>::kLimits, g_FlowClipboards.m_KeyConds);
}

std::optional<cEdCommand> CommandForList(const cEdCommand& command, const cCommandListContext& context) {
    cEdCommand held = command;
    if (held.m_Host != context.m_Host) {
        // Kinds are numbered separately for each host, so the number must be translated when the
        // host changes. Host and kind are then set together, before Normalise, which would
        // otherwise see the old numbering.
        int kind = HostKindNumber(context.m_Host, command.Kind());
        if (kind < 0) return std::nullopt;
        held.m_Host = static_cast<uint8_t>(context.m_Host);
        held.m_Kind = static_cast<uint8_t>(kind);
    }
    held.Normalise();
    if (context.m_bCommonPaletteEntry) KeepToCommonPalette(held);
    // The palette repair comes last so that it works on the references the two steps above have
    // left.
    held.RepairPaletteRefs();
    return held;
}

cEditResult InsertCommand(std::vector<cEdCommand>& commands, const cListSelection& sel, const cEdCommand& command) {
    // The command is stored as given. Only the paste functions run CommandForList, so the caller
    // passes a command already in the form this list holds.
    return listedit::Insert(commands, sel, cFlowListKind<cEdCommand>::kLimits, command);
}

cEditResult PasteCommands(std::vector<cEdCommand>& commands, const cListSelection& sel,
                          const cCommandListContext& context) {
    std::vector<cEdCommand> pasted = g_FlowClipboards.m_Commands;
    // Filtering comes before Paste so that only usable commands count against the limit of 999: if
    // 3 were copied and 1 is dropped, Paste is given 2.
    KeepListCommands(pasted, context);
    cEditResult result = listedit::Paste(commands, sel, cFlowListKind<cEdCommand>::kLimits, std::move(pasted));
    // The rest of the list may name palette entries that have gone since it was loaded.
    if (result.Done()) RepairPaletteRefs(commands);
    return result;
}
