/*
 * Reads, writes, upgrades and mends character records. Load takes the field table first, then the
 * cell, the held item ordinal, the inheritance flags with the conditions, and last the flows; Save
 * writes the same sequence. Older data passes through Migrate before Validate, so the range checks
 * see values in their current meaning. Flows may be shared between characters, which is why the
 * two repair methods edit them in different ways.
 */
#include "database/CharaRecord.h"

#include <algorithm>

#include "flow/FlowListLimits.h"
#include "persist/DataVersion.h"
#include "persist/RecordDump.h"
#include "persist/RecordVector.h"
#include "refs/DatabaseLists.h"
#include "refs/ProjectRefs.h"

void cEdChara::RegisterFields(int version) {
    ClearFields();
    RegisterHead();
    AddBytes(&m_FacingRight, 1, "facingRight");
    AddBytes(&m_CloneCount, 1, "cloneCount");
    AddWords(&m_OffsetX, 1, "offsetX");
    AddWords(&m_OffsetXPerClone, 1, "offsetXPerClone");
    AddWords(&m_OffsetY, 1, "offsetY");
    AddWords(&m_OffsetYPerClone, 1, "offsetYPerClone");
    AddBytes(&m_FlipX, 1, "flipX");
    AddBytes(&m_FlipY, 1, "flipY");
    RegisterGraphic();
    AddWords(&m_FrameOffset, 1, "frameOffset");
    AddWords(&m_AnimeSet, 1, "animeSet");
    AddBytes(&m_Z, 1, "z");
    AddBytes(&m_Transparent, 1, "transparent");
    AddWords(&m_StartEffect, 1, "startEffect");
    // A field behind a version test is not read from older data and keeps whatever it held, so
    // Migrate has to assign it a value. Any field added this way needs a matching step there.
    if (version >= 196) AddBytes(&m_StartEffectMode, 1, "startEffectMode");
    AddBytes(&m_StartEffectLoop, 1, "startEffectLoop");
    AddWords(&m_DeathEffect, 1, "deathEffect");
    if (version >= 196) AddBytes(&m_DeathEffectMode, 1, "deathEffectMode");
    RegisterMark();
    AddBytes(&m_Control, 1, "control");
    AddBytes(&m_PlayerNumber, 1, "playerNumber");
    AddBytes(&m_Faction, 1, "faction");
    AddBytes(&m_CharaID, 1, "charaID");
    AddBytes(&m_Flight, 1, "flight");
    AddBytes(&m_FixedFacing, 1, "fixedFacing");
    AddBytes(&m_Invincible, 1, "invincible");
    if (version >= 285) AddBytes(&m_InvincibleColour, 1, "invincibleColour");
    AddBytes(&m_Guard, 1, "guard");
    AddBytes(&m_Giant, 1, "giant");
    if (version >= 210) AddBytes(&m_ScrollSync, 1, "scrollSync");
    AddBytes(&m_ViewKind, 1, "viewKind");
    AddBytes(&m_ViewRange, 1, "viewRange");
    AddDwords(&m_HP, 1, "hp");
    AddDwords(&m_SP, 1, "sp");
    AddWords(&m_StopEase, 1, "stopEase");
    if (version >= 201) AddBytes(&m_BodyHitRange, 1, "bodyHitRange");
    AddDwords(&m_BodyPower, 1, "bodyPower");
    AddBytes(&m_BodyImpact, 1, "bodyImpact");
    AddWords(&m_BodyEffect, 1, "bodyEffect");
    if (version >= 168) AddDwords(&m_Defence, 1, "defence");
    AddBytes(&m_ImpactResistance, 1, "impactResistance");
    AddDwords(&m_Score, 1, "score");
    AddBytes(&m_HoldsItem, 1, "holdsItem");
    AddBytes(&m_HasGroup, 1, "hasGroup");
    AddWords(&m_GroupNumber, 1, "groupNumber");
    AddBytes(&m_ActRange, 1, "actRange");
    AddBytes(&m_ActJudge, 1, "actJudge");
}

void cEdChara::Load(cReader& in) {
    cRecord::Load(in);
    LoadCell(in);
    heldItemOrdinal = in.I32();
    LoadInheritAndConds(in);
    // The limit bounds how many flows are accepted from the file.
    LoadVector(m_Flows, in, kFlowListLimit);
    if (!in.Ok()) return;
    if (LoadVersion() < kDataVersion) Migrate(LoadVersion());
    Validate();
}

void cEdChara::Save(cWriter& out) {
    // Validating first keeps broken references out of the file, but it also changes this record
    // and can remove flows from it.
    Validate();
    cRecord::Save(out);
    SaveCell(out);
    out.I32(heldItemOrdinal);
    SaveInheritAndConds(out);
    SaveVector(m_Flows, out);
}

void cEdChara::DumpChildren(cJsonWriter& out) {
    DumpCell(out);
    out.Key("heldItemOrdinal");
    out.Int(heldItemOrdinal);
    DumpInheritAndConds(out);
    out.Key("flows");
    DumpVector(m_Flows, out);
}

namespace {

// A group added to the format at `at`: the flags behind it move up one place
// (the last one drops out) and the new group is inherited, as the group's
// value itself was not stored before.
void InsertInheritedGroup(cInheritFlags<kCharaGroupCount>& flags, std::size_t at) {
    // The resize guarantees that index 36 exists before the loop starts there. Copying runs from
    // the end downwards so that no flag is overwritten before it has moved: with `at` 27, flags 27
    // to 35 land on 28 to 36.
    flags.resize(kCharaGroupCount);
    for (std::size_t i = kCharaGroupCount - 1; i > at; --i) flags[i] = flags[i - 1];
    flags[at] = 1;
}

}  // namespace

// The steps must stay in ascending version order, because each insert position counts the groups
// present at that time. For version 150 data defence goes in at 27, body hit at 24 pushes it to
// 28, and scroll sync at 21 pushes it to 29 and body hit to 25.
void cEdChara::Migrate(int version) {
    if (version < kDefenceGroup.since) {
        m_Defence = 0;
        InsertInheritedGroup(m_bbInherit, kDefenceGroup.at);
    }
    if (version < 196) {
        m_StartEffectMode = 0;
        m_DeathEffectMode = 0;
    }
    if (version < kBodyHitGroup.since) {
        m_BodyHitRange = kBodyHitCharaBox;
        InsertInheritedGroup(m_bbInherit, kBodyHitGroup.at);
    }
    // An old 2 becomes 3, since the inserted box took its number, while 0 and 1 keep theirs. Data
    // from before 201 was just set to 0 above and is not affected.
    if (version < 206 && m_BodyHitRange > kBodyHitShotBox) ++m_BodyHitRange;
    if (version < kScrollSyncGroup.since) {
        m_ScrollSync = 0;
        InsertInheritedGroup(m_bbInherit, kScrollSyncGroup.at);
    }
    MigrateShotGraphic(version, graphicKind, graphic);
    if (version < 285) m_InvincibleColour = kInvincibleWhite;
}

void cEdChara::Validate() {
    // Graphic 0 would mark the character as empty, so a lost special bitmap falls back to entry 1
    // instead. The other references below use 0 as their fallback.
    if (graphicKind == kSheetCharaBmp && !InList(graphic, DatabaseCount(eDbList::kCharaBmp))) graphic = 1;
    RepairGiant(m_Giant);
    if (!InList(m_AnimeSet, DatabaseCount(eDbList::kAnimeSet))) m_AnimeSet = 0;
    const int charaEffects = DatabaseCount(eDbList::kCharaEffect);
    if (!InList(m_StartEffect, charaEffects)) m_StartEffect = 0;
    if (!InList(m_DeathEffect, charaEffects)) m_DeathEffect = 0;
    if (!InList(m_BodyEffect, DatabaseCount(eDbList::kEffect))) m_BodyEffect = 0;
    if (m_Flows.empty()) return;
    // Normalising depends only on the flows and the project's lists, so every
    // character sharing these flows would make the same change.
    std::vector<cEdFlow>& flows = m_Flows.EditForAll();
    for (cEdFlow& flow : flows) flow.Normalise();
    RemoveEmptyFlows(flows);
}

void cEdChara::RepairPaletteRefs() {
    // Which palette entries exist depends on the stage, and a palette entry
    // may share its flows with placed characters: mend a copy of our own.
    const auto broken = [](const cEdFlow& flow) {
        return std::ranges::any_of(flow.m_Commands, &cEdCommand::PaletteRefsBroken);
    };
    // Looking before editing leaves the flows shared when nothing is broken; Edit() is reached
    // only if at least one command needs mending.
    if (std::ranges::none_of(m_Flows, broken)) return;
    // The leading `::` is needed because this method's own name hides the free function that mends
    // a command list.
    for (cEdFlow& flow : m_Flows.Edit()) ::RepairPaletteRefs(flow.m_Commands);
}

bool operator==(const cEdChara& a, const cEdChara& b) { return PlacedEqual(a, b, &cEdChara::m_Flows); }
