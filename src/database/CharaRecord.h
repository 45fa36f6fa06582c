#pragma once
// cEdChara: anything on the stage that acts (the hero, enemies, other actors).
// Like cEdBlock it is a palette entry, a placed object and the project's
// template; it adds display, state and combat values and the behaviour flows.
#include <cstddef>
#include <cstdint>

#include "database/PlacedObject.h"
#include "flow/FlowRecords.h"
#include "persist/SharedList.h"

inline constexpr std::size_t kCharaGroupCount = 37;

// Inheritance groups added to characters by later data versions: data below
// `since` lacks the group, which then sits at `at` (positions as they were
// when it was added). Character records and the project's default flag
// vectors both insert them.
struct cAddedGroup {
    int since;
    std::size_t at;
};
inline constexpr cAddedGroup kDefenceGroup{168, 27};
inline constexpr cAddedGroup kBodyHitGroup{201, 24};
inline constexpr cAddedGroup kScrollSyncGroup{210, 21};

// m_Control
enum eCharaControl : uint8_t { kControlPlayer = 0, kControlComputer = 1 };

// m_BodyHitRange. Version 206 inserted the shot-against-character box at 2.
enum eBodyHitRange : uint8_t { kBodyHitCharaBox = 0, kBodyHitShotBox = 1, kBodyHitShotToChara = 2, kBodyHit32 = 3 };

// m_InvincibleColour given to files from before the choice existed.
inline constexpr uint8_t kInvincibleWhite = 1;

class cEdChara : public cRecordOf<cEdChara, cPlacedObject<kCharaGroupCount, kSheetChara>> {
public:
    // Grouped by size after cPlacedObject's members; the file order is RegisterFields'.
    // Behaviour, in the order the flow page shows; characters that behave
    // alike share it (see cSharedList: change it through Edit()).
    cSharedList<cEdFlow> m_Flows;

    int32_t m_HP = 10;
    int32_t m_SP = 0;
    int32_t m_BodyPower = 0;
    int32_t m_Defence = 0;
    int32_t m_Score = 0;
    // Set by the stage writer: how many placed items precede this character's
    // cell when it carries the item on its cell, else -1.
    int32_t heldItemOrdinal = 0;
    int16_t m_OffsetX = 0;  // dots
    int16_t m_OffsetXPerClone = 0;
    int16_t m_OffsetY = 0;
    int16_t m_OffsetYPerClone = 0;
    int16_t m_FrameOffset = 0;
    uint16_t m_AnimeSet = 0;     // AnimeSet.dat
    uint16_t m_StartEffect = 0;  // CharaEffect.dat, 0 = none
    uint16_t m_DeathEffect = 0;  // CharaEffect.dat, 0 = none
    uint16_t m_StopEase = 10;
    uint16_t m_BodyEffect = 0;  // Effect.dat, 0 = none
    uint16_t m_GroupNumber = 0;
    uint8_t m_FacingRight = 0;
    uint8_t m_CloneCount = 0;
    uint8_t m_FlipX = 0;  // negate the X offsets when placed facing right
    uint8_t m_FlipY = 0;
    uint8_t m_Z = 3;
    uint8_t m_StartEffectMode = 0;  // 0 normal, 1 reversed, 2 there and back
    uint8_t m_StartEffectLoop = 1;
    uint8_t m_DeathEffectMode = 0;
    uint8_t m_Control = kControlComputer;
    uint8_t m_PlayerNumber = 0;
    uint8_t m_Faction = 1;
    uint8_t m_CharaID = 0;
    uint8_t m_Flight = 0;
    uint8_t m_FixedFacing = 1;
    uint8_t m_Invincible = 0;
    uint8_t m_InvincibleColour = 0;
    uint8_t m_Guard = 0;
    uint8_t m_Giant = 1;  // linear scale 1..10
    uint8_t m_ScrollSync = 0;
    uint8_t m_ViewKind = 0;
    uint8_t m_ViewRange = 0;  // hbl
    uint8_t m_BodyHitRange = kBodyHitCharaBox;
    int8_t m_BodyImpact = 0;  // hbl
    uint8_t m_ImpactResistance = 0;
    uint8_t m_HoldsItem = 1;  // carries the item placed on its cell
    uint8_t m_HasGroup = 0;
    uint8_t m_ActRange = 0;
    uint8_t m_ActJudge = 0;

    // Database references within their lists, giant at least 1, every flow
    // validated and the empty flows removed.
    void Validate() override;
    // Palette references of every command of the flows.
    void RepairPaletteRefs() override;

    void RegisterFields(int version) override;
    void Load(cReader& in) override;
    void Save(cWriter& out) override;
    void DumpChildren(cJsonWriter& out) override;

    // Two empty characters are equal whatever else they hold (the fill tool
    // treats them as the same).
    friend bool operator==(const cEdChara& a, const cEdChara& b);

private:
    void Migrate(int version);
};
