#pragma once
// What the flow editor does to a character's flows (or to the flows of an
// item's "フローの変更") and to their conditions, key conditions and
// commands, and what the item dialog does to its effect list: opening a
// working copy, inserting new rows and pasting the clipboards so that a
// pasted row never holds what its new list may not. Copy, cut and delete are
// the same in every list (FlowClipboards.h). Each operation takes the list's
// selection and returns the one that follows.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "flow/CondTables.h"
#include "flow/FlowClipboards.h"

// Whose flow list is being edited.
struct cFlowListContext {
    // The ID every flow must carry: an item's "フローの変更" with the
    // operation "変更" replaces the flows of that ID, so its flows all take
    // the command's ID and their ID selector is disabled.
    std::optional<uint8_t> m_ForcedId;
    // The flows belong to an entry of the common palette (CommonPaletteRefs.h).
    bool m_bCommonPaletteEntry = false;

    bool IdSelectable() const { return !m_ForcedId; }
};

// Whose command list is being edited: a flow's (host 0) or an item's effect
// list (host 1), of a common-palette entry or not.
struct cCommandListContext {
    int m_Host = kHostFlow;
    bool m_bCommonPaletteEntry = false;
};

// What the flow page enables for the selected flow, and the note under its
// command list.
struct cFlowPageState {
    bool bControls;  // every control of the page: off while the flows are inherited
    bool bId;        // the ID selector
    bool bGroup;     // the group selector, only for timing "常時"
    const std::string* timingNote;
};
cFlowPageState FlowPageState(const cEdFlow& flow, const cFlowListContext& context, bool bInherited);

inline constexpr int kKeyToleranceMax = 10;  // m_KeyTolerance is 0..10

// The context of the flows of an item's "フローの変更" command.
cFlowListContext ChangeFlowsContext(const cEdCommand& changeFlows, bool bCommonPaletteEntry = false);

// Sets every flow's ID to the forced one, if any.
void ApplyForcedId(std::vector<cEdFlow>& flows, const cFlowListContext& context);

// The working copy the editor starts from: the target's flows, or one default
// flow when it has none; the selection is the first flow.
std::vector<cEdFlow> OpenFlowList(const std::vector<cEdFlow>& target, const cFlowListContext& context);

// Flows: a new default flow; the flow clipboard, with its commands validated
// and their palette numbers repaired for the current project.
cEditResult InsertFlow(std::vector<cEdFlow>& flows, const cListSelection& sel, const cFlowListContext& context);
cEditResult PasteFlows(std::vector<cEdFlow>& flows, const cListSelection& sel, const cFlowListContext& context);

// Whose condition list is being edited: a flow's basic conditions or the
// appearance conditions of a character, block or item.
enum class eCondOwner : uint8_t { kFlow, kChara, kBlock, kItem };

// Distance conditions measure from a character, so blocks and items have none.
bool DistanceCondAllowed(eCondOwner owner);

// The target words of the owner's condition rows and dialogs.
eTargetWording WordingOf(eCondOwner owner);

// Conditions and key conditions: a row confirmed in its dialog; the clipboard.
// A condition clipboard holding a distance condition is not pasted where
// distance conditions are not allowed: the user is told and nothing changes.
cEditResult InsertCond(std::vector<cEdCond>& conds, const cListSelection& sel, eCondOwner owner, const cEdCond& cond);
cEditResult PasteConds(std::vector<cEdCond>& conds, const cListSelection& sel, eCondOwner owner);
cEditResult InsertKeyCond(std::vector<cEdKeyCond>& keyConds, const cListSelection& sel, const cEdKeyCond& keyCond);
cEditResult PasteKeyConds(std::vector<cEdKeyCond>& keyConds, const cListSelection& sel);

// The command as a list holds it: renumbered in the kind table of the
// list's host, validated, with its palette numbers repaired and, in a
// common-palette entry, naming only the common palette; nothing when the
// host's table lacks its kind (movements in an item's effects, "フローの変更"
// in a flow).
std::optional<cEdCommand> CommandForList(const cEdCommand& command, const cCommandListContext& context);

// Commands: a row confirmed in its dialog; the clipboard, keeping only the
// commands the list can hold (refused when none is left) and repairing the
// palette numbers of the whole list.
cEditResult InsertCommand(std::vector<cEdCommand>& commands, const cListSelection& sel, const cEdCommand& command);
cEditResult PasteCommands(std::vector<cEdCommand>& commands, const cListSelection& sel,
                          const cCommandListContext& context);
