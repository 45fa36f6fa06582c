/*
 * Builds by hand the byte streams that block, character and item records are expected to have, so
 * that tests can compare saved bytes or feed a loader without relying on the code under test. The
 * field builders write a field count, the fields, a string count and the name; the whole-record
 * builders append the cell position, the inherit flags and empty lists. Only characters vary with
 * the data version. FillDistinct works the other way round and fills a record through its own
 * field registration.
 */
#pragma once
// Expected streams of the block, character and item records, field by field
// in file order, for any data version.
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "database/BlockRecord.h"
#include "database/CharaRecord.h"
#include "database/ItemRecord.h"
#include "persist/DataVersion.h"
#include "support/Bytes.h"

// The count goes first as 32 bits, then one byte per flag. It is taken from the vector, so a
// caller can imitate an old or damaged file by passing fewer flags.
inline cBytes FlagBytes(const std::vector<uint8_t>& flags) {
    cBytes b;
    b.U32(static_cast<uint32_t>(flags.size()));
    for (uint8_t f : flags) b.U8(f);
    return b;
}

// The fields and the name; the caller appends position, flags and lists.
inline cBytes BlockFieldBytes(const cEdBlock& r) {
    cBytes b;
    // 18 is the number of fields written up to m_NoSummon; a new field has to raise it as well as
    // take its place in the chain.
    b.U32(18).U8(r.inheritSource).U16(r.paletteIndex).U8(r.m_AppearJudge).U8(r.m_AppearLatch).U16(r.graphic);
    b.U8(r.graphicKind).U16(r.m_Frame).U8(r.m_InFront).U8(r.m_Transparent).U8(r.m_MarkMode).U16(r.m_MarkNumber);
    b.U8(r.m_BlockType).U8(r.m_ImmuneFaction).U8(r.m_Action).I32(r.m_ActionX).U8(r.m_ItemSource).U16(r.m_ItemIndex);
    return b.U8(r.m_NoSummon).U32(1).Str(r.m_Name);
}

inline cBytes CharaFieldBytes(int version, const cEdChara& r) {
    // Each term removes the fields a version lacks and must match an if below. Version 167 lacks
    // six (two modes, colour, scroll sync, body hit range, defence) and announces 47; version 205
    // lacks two and announces 51.
    int fields = 53 - 2 * (version < 196) - (version < 285) - (version < 210) - (version < 201) - (version < 168);
    cBytes b;
    b.U32(static_cast<uint32_t>(fields)).U8(r.inheritSource).U16(r.paletteIndex).U8(r.m_AppearJudge);
    b.U8(r.m_AppearLatch).U8(r.m_FacingRight).U8(r.m_CloneCount).U16(r.m_OffsetX).U16(r.m_OffsetXPerClone);
    b.U16(r.m_OffsetY).U16(r.m_OffsetYPerClone).U8(r.m_FlipX).U8(r.m_FlipY).U16(r.graphic).U8(r.graphicKind);
    b.U16(r.m_FrameOffset).U16(r.m_AnimeSet).U8(r.m_Z).U8(r.m_Transparent).U16(r.m_StartEffect);
    if (version >= 196) b.U8(r.m_StartEffectMode);
    b.U8(r.m_StartEffectLoop).U16(r.m_DeathEffect);
    if (version >= 196) b.U8(r.m_DeathEffectMode);
    b.U8(r.m_MarkMode).U16(r.m_MarkNumber).U8(r.m_Control).U8(r.m_PlayerNumber).U8(r.m_Faction).U8(r.m_CharaID);
    b.U8(r.m_Flight).U8(r.m_FixedFacing).U8(r.m_Invincible);
    if (version >= 285) b.U8(r.m_InvincibleColour);
    b.U8(r.m_Guard).U8(r.m_Giant);
    if (version >= 210) b.U8(r.m_ScrollSync);
    b.U8(r.m_ViewKind).U8(r.m_ViewRange).I32(r.m_HP).I32(r.m_SP).U16(r.m_StopEase);
    if (version >= 201) b.U8(r.m_BodyHitRange);
    // The cast keeps the low byte of the impact, so -1 would be written as 255.
    b.I32(r.m_BodyPower).U8(static_cast<uint8_t>(r.m_BodyImpact)).U16(r.m_BodyEffect);
    if (version >= 168) b.I32(r.m_Defence);
    b.U8(r.m_ImpactResistance).I32(r.m_Score).U8(r.m_HoldsItem).U8(r.m_HasGroup).U16(r.m_GroupNumber);
    return b.U8(r.m_ActRange).U8(r.m_ActJudge).U32(1).Str(r.m_Name);
}

inline cBytes ItemFieldBytes(const cEdItem& r) {
    cBytes b;
    b.U32(17).U8(r.inheritSource).U16(r.paletteIndex).U8(r.m_AppearJudge).U8(r.m_AppearLatch);
    // The offsets are written as their 16-bit patterns: -3 becomes 65533.
    b.U16(static_cast<uint16_t>(r.m_OffsetX)).U16(static_cast<uint16_t>(r.m_OffsetY)).U16(r.graphic);
    b.U8(r.graphicKind).U16(r.m_Frame).U8(r.m_Z).U8(r.m_Transparent).U8(r.m_MarkMode).U16(r.m_MarkNumber);
    b.U8(r.m_ShowAboveHead).U8(r.m_PickupType).U8(r.m_Giant).U16(r.m_Sound);
    return b.U32(1).Str(r.m_Name);
}

// Whole records without conditions, flows or effects.
inline cBytes BlockBytes(const cEdBlock& r, const std::vector<uint8_t>& flags) {
    return BlockFieldBytes(r).U16(r.cellX).U16(r.cellY).Append(FlagBytes(flags)).U32(0);
}

inline cBytes CharaBytes(int version, const cEdChara& r, const std::vector<uint8_t>& flags) {
    // Characters alone have the held item's ordinal between position and flags. The version shapes
    // only the fields, so the caller must pass as many flags as that version stored, such as 34
    // for 167.
    cBytes b = CharaFieldBytes(version, r).U16(r.cellX).U16(r.cellY).I32(r.heldItemOrdinal);
    return b.Append(FlagBytes(flags)).U32(0).U32(0);
}

inline cBytes ItemBytes(const cEdItem& r, const std::vector<uint8_t>& flags) {
    return ItemFieldBytes(r).U16(r.cellX).U16(r.cellY).Append(FlagBytes(flags)).U32(0).U32(0);
}

// Gives every registered field of `r` a value of its own (entry i: every byte
// i + seed) and every string a text of its own, so that a field read or
// copied into the wrong member shows.
template <class T>
void FillDistinct(T& r, int seed = 1) {
    cFieldList list;
    r.CollectFields(kDataVersion, list);
    for (std::size_t i = 0; i < list.fields.size(); ++i) {
        const FieldEntry& e = list.fields[i];
        // The same byte fills the whole field, array entries included: entry 0 with seed 1 makes a
        // 16-bit field 0x0101, or 257. Ranges are ignored, so the values need not be valid ones.
        std::memset(e.data, static_cast<int>(i) + seed, static_cast<std::size_t>(e.count) * e.size);
    }
    for (std::size_t i = 0; i < list.strings.size(); ++i) *list.strings[i].str = "s" + std::to_string(i + seed);
}
