// Pages "1" to "3" of "キャラデータ"; page "4" is the behaviour.
#include "controls/DataCombo.h"
#include "database/CharaRecord.h"
#include "objects/ObjectRowsBuild.h"
#include "refs/ProjectRefs.h"

namespace {

using D = cObjectDraft<cEdChara>;
using C = cEdChara;
using ctl::CheckRow;
using ctl::ChoiceRow;
using ctl::DataChoiceRow;
using ctl::NoteRow;
using ctl::ValueRow;

const text::cTextTable& Controls() {
    static const text::cTextTable words = {"プレイヤー", "コンピューター"};
    return words;
}

const text::cTextTable& InvincibleColours() {
    static const text::cTextTable words = {"なし", "白", "黒", "赤", "緑", "青", "黄", "赤紫", "青紫", "4色"};
    return words;
}

const text::cTextTable& ViewKinds() {
    static const text::cTextTable words = {"画面内全て", "キャラを中心とした円形", "キャラの前方に円形",
                                           "キャラを中心とした正方形", "キャラの前方に正方形"};
    return words;
}

// Three of the ranges are borrowed from the character's other hit tests; the last is a fixed
// square.
const text::cTextTable& BodyHitRanges() {
    static const text::cTextTable words = {"キャラ対キャラの当たり判定範囲（推奨）", "キャラ対ショットの当たり判定範囲",
                                           "ショット対キャラの当たり判定範囲", "32×32"};
    return words;
}

const text::cTextTable& ActRanges() {
    static const text::cTextTable words = {"画面内", "X座標のみ画面内", "Y座標のみ画面内", "全範囲"};
    return words;
}

// These combine the range of group 32 with the group condition of group 33: either one true,
// either one true once and then for good, or both false.
const text::cTextTable& ActJudges() {
    static const text::cTextTable words = {
        "範囲かグループが真なら成立", "一度範囲かグループが真になると、以後無条件で成立", "範囲とグループが偽なら成立"};
    return words;
}

// Anime set 0 is a set like any other, so it is listed by its name.
std::vector<std::string> AnimeSetLines() {
    // Reads the project at each call, unlike the fixed word tables above, so an added or renamed
    // set appears the next time the lines are asked for.
    const cProjectRefs& refs = ProjectRefs();
    std::vector<std::string> names;
    for (int i = 0; i < refs.DatabaseCount(eDbList::kAnimeSet); ++i)
        names.push_back(refs.DatabaseName(eDbList::kAnimeSet, i));
    return ctl::NamedComboRows(names, 0, {}, 2);
}
// The rows are given these functions, not their results: the pages are built once, and names
// fetched then would go stale.
std::vector<std::string> CharaEffectLines() { return ctl::DatabaseComboRows(eDbList::kCharaEffect); }
std::vector<std::string> EffectLines() { return ctl::DatabaseComboRows(eDbList::kEffect); }

// Holds groups 0 to 8. The numbering runs on through the pages, 9 to 22 on the second and 23 to 35
// on the third, and the behaviour follows as kFlowGroup, 36. A group inserted in the middle shifts
// all later ones, and with them the meaning of the inherit flags.
tObjectPage<C> PageOne() {
    using namespace objrows;
    tObjectPage<C> page;
    page.push_back(InheritBox<C>());

    cObjectBox<C> basic{text::Sjis("基本"), {}};
    AddGroup<0, C>(basic.rows,
                   {ctl::TextRow<D>("キャラ名", &C::m_Name, ctl::cTextLimits::SingleLine(20, false)).Named("name")});
    AddGroup<1, C>(basic.rows, {ChoiceRow<D>("操作", &C::m_Control, Controls())});
    AddGroup<2, C>(basic.rows, {ValueRow<D>("勢力", &C::m_Faction, 0, 7).Named("faction")});
    AddGroup<3, C>(basic.rows, {ValueRow<D>("キャラID", &C::m_CharaID, 0, 99)});
    page.push_back(basic);

    cObjectBox<C> appear{text::Sjis("出現"), {}};
    // This group has to be kCondGroup<cEdChara>, 4, since the conditions list beside the box
    // belongs to the same group.
    AddGroup<4, C>(appear.rows, {ChoiceRow<D>("判定タイプ", &C::m_AppearJudge, AppearJudges()),
                                 CheckRow<D>("一度条件が成立すると、以後無条件で成立", &C::m_AppearLatch)});
    AddGroup<5, C>(appear.rows, {CheckRow<D>("右向き", &C::m_FacingRight)});
    AddGroup<6, C>(appear.rows, {ValueRow<D>("分身数", &C::m_CloneCount, 0, 32)});
    // The three rows read as one formula: the offset, plus the clone value times the second
    // number, reversed when the character is placed facing right. Sharing a group, they are
    // inherited as a whole.
    AddGroup<7, C>(appear.rows, {ValueRow<D>("初期位置のズレX(dot)", &C::m_OffsetX, -640, 640),
                                 ValueRow<D>("＋分身値×", &C::m_OffsetXPerClone, -640, 640),
                                 CheckRow<D>("右向き配置なら反転", &C::m_FlipX)});
    // The same formula for Y, with its own reversal flag and its own group, so X and Y can be
    // inherited separately.
    AddGroup<8, C>(appear.rows, {ValueRow<D>("初期位置のズレY(dot)", &C::m_OffsetY, -640, 640),
                                 ValueRow<D>("＋分身値×", &C::m_OffsetYPerClone, -640, 640),
                                 CheckRow<D>("右向き配置なら反転", &C::m_FlipY)});
    appear.bConds = true;
    page.push_back(appear);
    return page;
}

// Has no InheritBox: the first page holds the one for the whole character.
tObjectPage<C> PageTwo() {
    using namespace objrows;
    tObjectPage<C> page;
    cObjectBox<C> look{text::Sjis("表示"), {}};
    // The field is a shift ("ズレ") and not a frame number, hence -999 where blocks and items pass
    // 0.
    look.graphicRow = AddGraphic<9, C>(look.rows, &C::m_FrameOffset, "ズレ", -999);
    AddGroup<10, C>(look.rows, {DataChoiceRow<D>("アニメセット", &C::m_AnimeSet, AnimeSetLines)});
    // The note has no field behind it; it tells the user that a larger Z is drawn nearer the
    // front.
    AddGroup<11, C>(look.rows, {ValueRow<D>("Z座標", &C::m_Z, 0, 7), NoteRow<D>("※値が大きいほど手前に表示されます")});
    AddGroup<12, C>(look.rows, {ChoiceRow<D>("透明", &C::m_Transparent, OffOn())});
    AddGroup<13, C>(look.rows, {DataChoiceRow<D>("初期のキャラエフェクト", &C::m_StartEffect, CharaEffectLines),
                                ChoiceRow<D>("実行タイプ", &C::m_StartEffectMode, cmd::EffectRunTypes()),
                                CheckRow<D>("ループ実行", &C::m_StartEffectLoop)});
    // Uses the same run types as the starting effect, but has no loop flag.
    AddGroup<14, C>(look.rows, {DataChoiceRow<D>("死亡時のキャラエフェクト", &C::m_DeathEffect, CharaEffectLines),
                                ChoiceRow<D>("実行タイプ", &C::m_DeathEffectMode, cmd::EffectRunTypes())});
    look.markRow = AddMark<15, C>(look.rows);
    page.push_back(look);

    cObjectBox<C> state{text::Sjis("状態"), {}};
    AddGroup<16, C>(state.rows, {CheckRow<D>("向き固定（自動で進行方向へ向かない）", &C::m_FixedFacing)});
    AddGroup<17, C>(state.rows, {ChoiceRow<D>("飛行", &C::m_Flight, StateWords("飛行"))});
    // Whether the character is invincible and the colour that shows it are inherited together; the
    // note limits the colour to Direct3D.
    AddGroup<18, C>(state.rows, {ChoiceRow<D>("無敵", &C::m_Invincible, StateWords("無敵")),
                                 ChoiceRow<D>("無敵エフェクト", &C::m_InvincibleColour, InvincibleColours()),
                                 NoteRow<D>("↑※Direct3D使用時のみ有効")});
    AddGroup<19, C>(state.rows, {ChoiceRow<D>("ブロック", &C::m_Guard, OffOn())});
    // The one choice on this page with a value map. GiantMap has to follow the order of
    // StateWords' rows, as the faction map of blocks follows its words.
    AddGroup<20, C>(state.rows, {ChoiceRow<D>("巨大化", &C::m_Giant, StateWords("巨大化"), GiantMap())});
    AddGroup<21, C>(state.rows, {CheckRow<D>("オートスクロールとシンクロ（飛行の主人公か飛行で誘導移動する敵なら推奨）",
                                             &C::m_ScrollSync)});
    AddGroup<22, C>(state.rows, {ChoiceRow<D>("視界", &C::m_ViewKind, ViewKinds()),
                                 ValueRow<D>("範囲(hbl)", &C::m_ViewRange, 0, 40)});
    page.push_back(state);
    return page;
}

tObjectPage<C> PageThree() {
    using namespace objrows;
    tObjectPage<C> page;
    cObjectBox<C> power{text::Sjis("能力"), {}};
    // The lowest HP is 1, while SP may be 0.
    AddGroup<23, C>(power.rows, {ValueRow<D>("HP", &C::m_HP, 1, 999999).Named("hp")});
    AddGroup<24, C>(power.rows, {ValueRow<D>("SP", &C::m_SP, 0, 999999)});
    AddGroup<25, C>(power.rows, {ChoiceRow<D>("体当たりの当たり判定範囲", &C::m_BodyHitRange, BodyHitRanges())});
    // Power and impact both take negative values, unlike the defence and impact resistance below.
    AddGroup<26, C>(power.rows, {ValueRow<D>("体当たりの威力", &C::m_BodyPower, -999999, 999999)});
    AddGroup<27, C>(power.rows, {ValueRow<D>("体当たりの衝撃(hbl)", &C::m_BodyImpact, -20, 20)});
    AddGroup<28, C>(power.rows, {DataChoiceRow<D>("体当たりのエフェクト", &C::m_BodyEffect, EffectLines)});
    AddGroup<29, C>(power.rows, {ValueRow<D>("防御力", &C::m_Defence, 0, 999999)});
    AddGroup<30, C>(power.rows, {ValueRow<D>("衝撃耐性", &C::m_ImpactResistance, 0, 20)});
    AddGroup<31, C>(power.rows, {ValueRow<D>("慣性移動時の止まりやすさ", &C::m_StopEase, 0, 200)});
    page.push_back(power);

    cObjectBox<C> act{text::Sjis("行動条件"), {}};
    AddGroup<32, C>(act.rows, {ChoiceRow<D>("範囲", &C::m_ActRange, ActRanges()),
                               ChoiceRow<D>("判定タイプ", &C::m_ActJudge, ActJudges())});
    // The check box says whether the number counts at all. As this group is apart from the
    // range's, a character can inherit its range and judgement and still keep a group number of
    // its own.
    AddGroup<33, C>(
        act.rows, {CheckRow<D>("グループあり", &C::m_HasGroup), ValueRow<D>("グループ番号", &C::m_GroupNumber, 0, 59)});
    page.push_back(act);

    cObjectBox<C> gain{text::Sjis("獲得"), {}};
    AddGroup<34, C>(gain.rows, {ValueRow<D>("スコア", &C::m_Score, -999999, 999999)});
    AddGroup<35, C>(gain.rows, {CheckRow<D>("キャラと同位置のアイテムを所持", &C::m_HoldsItem)});
    page.push_back(gain);
    return page;
}

}  // namespace

// `page` counts from 0, so 0 is page "1". An index outside the table, such as -1, gives the first
// page instead of reading past the array. The first call builds all the pages.
const tObjectPage<cEdChara>& CharaPage(int page) {
    static const tObjectPage<cEdChara> pages[kCharaRowPages] = {PageOne(), PageTwo(), PageThree()};
    return pages[page < 0 || page >= kCharaRowPages ? 0 : page];
}

// The behaviour's single box on page "4".
const tObjectPage<cEdChara>& CharaFlowPage() {
    static const tObjectPage<cEdChara> page = [] {
        // The box's only row is the inherit flag of group 36; the behaviour itself is a list,
        // which bFlows asks the dialog to show.
        cObjectBox<cEdChara> box{text::Sjis("行動"), {objrows::InheritRow<cEdChara>(kFlowGroup, "継承", false)}};
        box.bFlows = true;
        return tObjectPage<cEdChara>{box};
    }();
    return page;
}
