/*
 * Defines, for blocks, characters and items, which fields each inheritance group copies from a
 * source entry. Each table row pairs a UTF-8 name with a copy function, mostly an instance of
 * cCopy::Of made from a list of members. Callers reach the tables through InheritGroups and pick a
 * group by its index, while InheritGroupName gives the name for display.
 */
#include "database/InheritGroups.h"

#include "database/BlockRecord.h"
#include "database/CharaRecord.h"
#include "database/ItemRecord.h"
#include "text/Sjis.h"

namespace {

// A group that copies the listed members.
template <class T>
struct cCopy {
    // The member pointers are template arguments, so each list yields a separate plain function
    // that fits the copy pointer of cInheritGroup without any captured state. The fold assigns the
    // members from left to right.
    template <auto... Members>
    static void Of(T& to, const T& from) {
        ((to.*Members = from.*Members), ...);
    }
};

using B = cEdBlock;
using C = cEdChara;
using I = cEdItem;

// The index is the group's identity, shared with the inheritance flags, so a new row must go where
// its flag is. Fields that only make sense together sit in one row: group 2 copies the graphic's
// kind, the graphic and its frame, so a block never gets a number that belongs to another kind of
// graphic.
const cInheritGroup<B> kBlockGroups[] = {
    {"ブロック名", cCopy<B>::Of<&B::m_Name>},
    {"出現条件", cCopy<B>::Of<&B::m_Conds, &B::m_AppearJudge, &B::m_AppearLatch>},
    {"グラフィック", cCopy<B>::Of<&B::graphicKind, &B::graphic, &B::m_Frame>},
    {"キャラより手前に表示", cCopy<B>::Of<&B::m_InFront>},
    {"透明", cCopy<B>::Of<&B::m_Transparent>},
    {"マーク", cCopy<B>::Of<&B::m_MarkMode, &B::m_MarkNumber>},
    {"ブロックタイプ", cCopy<B>::Of<&B::m_BlockType>},
    {"無効勢力", cCopy<B>::Of<&B::m_ImmuneFaction>},
    {"アクション", cCopy<B>::Of<&B::m_Action, &B::m_ActionX>},
    {"取得アイテム", cCopy<B>::Of<&B::m_ItemSource, &B::m_ItemIndex>},
    {"ブロック召喚を無効化", cCopy<B>::Of<&B::m_NoSummon>},
};
// Catches a row added or removed without changing the count; it cannot notice two rows that were
// swapped.
static_assert(std::size(kBlockGroups) == kBlockGroupCount);

// The flow page edits a list that never has zero flows; the copy keeps one
// empty flow for it, which validation drops again while it stays empty.
void CopyFlows(C& to, const C& from) {
    // The check follows the assignment because it is the source's list that may be empty. Whatever
    // flows the target had are replaced, not merged.
    to.m_Flows = from.m_Flows;
    if (to.m_Flows.empty()) to.m_Flows.Edit().emplace_back();
}

// Members missing from this table are not inherited, so a new character field needs a place in an
// existing row or a row of its own. The last row uses CopyFlows because a plain member copy could
// leave the list empty.
const cInheritGroup<C> kCharaGroups[] = {
    {"キャラ名", cCopy<C>::Of<&C::m_Name>},
    {"操作", cCopy<C>::Of<&C::m_Control, &C::m_PlayerNumber>},
    {"勢力", cCopy<C>::Of<&C::m_Faction>},
    {"キャラID", cCopy<C>::Of<&C::m_CharaID>},
    {"出現条件", cCopy<C>::Of<&C::m_Conds, &C::m_AppearJudge, &C::m_AppearLatch>},
    {"右向き", cCopy<C>::Of<&C::m_FacingRight>},
    {"分身数", cCopy<C>::Of<&C::m_CloneCount>},
    {"初期位置のズレX", cCopy<C>::Of<&C::m_OffsetX, &C::m_OffsetXPerClone, &C::m_FlipX>},
    {"初期位置のズレY", cCopy<C>::Of<&C::m_OffsetY, &C::m_OffsetYPerClone, &C::m_FlipY>},
    {"グラフィック", cCopy<C>::Of<&C::graphicKind, &C::graphic, &C::m_FrameOffset>},
    {"アニメセット", cCopy<C>::Of<&C::m_AnimeSet>},
    {"Z座標", cCopy<C>::Of<&C::m_Z>},
    {"透明", cCopy<C>::Of<&C::m_Transparent>},
    {"初期エフェクト", cCopy<C>::Of<&C::m_StartEffect, &C::m_StartEffectMode, &C::m_StartEffectLoop>},
    {"死亡エフェクト", cCopy<C>::Of<&C::m_DeathEffect, &C::m_DeathEffectMode>},
    {"マーク", cCopy<C>::Of<&C::m_MarkMode, &C::m_MarkNumber>},
    {"向き固定", cCopy<C>::Of<&C::m_FixedFacing>},
    {"飛行", cCopy<C>::Of<&C::m_Flight>},
    {"無敵", cCopy<C>::Of<&C::m_Invincible, &C::m_InvincibleColour>},
    {"ブロック", cCopy<C>::Of<&C::m_Guard>},
    {"巨大化", cCopy<C>::Of<&C::m_Giant>},
    {"オートスクロールとシンクロ", cCopy<C>::Of<&C::m_ScrollSync>},
    {"視界", cCopy<C>::Of<&C::m_ViewKind, &C::m_ViewRange>},
    {"HP", cCopy<C>::Of<&C::m_HP>},
    {"SP", cCopy<C>::Of<&C::m_SP>},
    {"体当たりの当たり判定", cCopy<C>::Of<&C::m_BodyHitRange>},
    {"体当たりの威力", cCopy<C>::Of<&C::m_BodyPower>},
    {"体当たりの衝撃", cCopy<C>::Of<&C::m_BodyImpact>},
    {"体当たりのエフェクト", cCopy<C>::Of<&C::m_BodyEffect>},
    {"防御力", cCopy<C>::Of<&C::m_Defence>},
    {"衝撃耐性", cCopy<C>::Of<&C::m_ImpactResistance>},
    {"止まりやすさ", cCopy<C>::Of<&C::m_StopEase>},
    {"行動条件", cCopy<C>::Of<&C::m_ActRange, &C::m_ActJudge>},
    {"グループ", cCopy<C>::Of<&C::m_GroupNumber, &C::m_HasGroup>},
    {"スコア", cCopy<C>::Of<&C::m_Score>},
    {"アイテムを所持", cCopy<C>::Of<&C::m_HoldsItem>},
    {"行動", CopyFlows},
};
static_assert(std::size(kCharaGroups) == kCharaGroupCount);

const cInheritGroup<I> kItemGroups[] = {
    {"アイテム名", cCopy<I>::Of<&I::m_Name>},
    {"出現条件", cCopy<I>::Of<&I::m_Conds, &I::m_AppearJudge, &I::m_AppearLatch>},
    {"初期位置のズレX", cCopy<I>::Of<&I::m_OffsetX>},
    {"初期位置のズレY", cCopy<I>::Of<&I::m_OffsetY>},
    {"グラフィック", cCopy<I>::Of<&I::graphicKind, &I::graphic, &I::m_Frame>},
    {"Z座標", cCopy<I>::Of<&I::m_Z>},
    {"透明", cCopy<I>::Of<&I::m_Transparent>},
    {"マーク", cCopy<I>::Of<&I::m_MarkMode, &I::m_MarkNumber>},
    {"巨大化", cCopy<I>::Of<&I::m_Giant>},
    {"取得タイプ", cCopy<I>::Of<&I::m_PickupType>},
    {"キャラの頭上にアイテム表示", cCopy<I>::Of<&I::m_ShowAboveHead>},
    {"効果音", cCopy<I>::Of<&I::m_Sound>},
    {"効果", cCopy<I>::Of<&I::m_Effects>},
};
// As with the other two tables, the count must agree with the constant for the class.
static_assert(std::size(kItemGroups) == kItemGroupCount);

}  // namespace

// The spans refer to constant arrays of static lifetime, so callers may keep them.
template <>
std::span<const cInheritGroup<B>> InheritGroups<B>() {
    return kBlockGroups;
}
template <>
std::span<const cInheritGroup<C>> InheritGroups<C>() {
    return kCharaGroups;
}
template <>
std::span<const cInheritGroup<I>> InheritGroups<I>() {
    return kItemGroups;
}

template <class T>
std::string InheritGroupName(std::size_t group) {
    // An index past the end gives an empty string: blocks have groups 0..10, so 11 has no name.
    // The conversion to Shift-JIS is done anew on each call.
    auto groups = InheritGroups<T>();
    return group < groups.size() ? text::Sjis(groups[group].nameUtf8) : std::string();
}

// The template's body is only in this source file, so other files can link to it just for the
// classes instantiated here. A further class needs its own line, besides a table and an
// InheritGroups specialisation.
template std::string InheritGroupName<B>(std::size_t);
template std::string InheritGroupName<C>(std::size_t);
template std::string InheritGroupName<I>(std::size_t);
