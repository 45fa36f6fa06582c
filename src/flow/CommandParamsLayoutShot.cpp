// Dialog rows of the action kinds: shot, sword and the three summons.
#include "flow/CommandParamsLayoutRows.h"
#include "flow/CommandParamsShotTables.h"
#include "flow/CommandParamsWords.h"
#include "flow/CommandRecord.h"
#include "flow/StatusTables.h"

namespace cmd::layout {
namespace {

// Flag number within table 0; Enlarge takes its words and first value from that table row, so the
// number must keep matching the row's position.
constexpr int kEnlargeFlag = 5;  // "巨大化" in the state-flag table
constexpr int kRemoveBlock = 1;  // block summon type "ブロックを消す"
constexpr int kFactionByNumber = 2;

// An enabling rule receives the command and nothing else, so the parameter's index is fixed as a
// template argument, giving one function per row. The formation is read on every call: formation 3
// turns on all three parameters, formation 0 just the first, formation 4 none.
template <std::size_t I>
bool FormParamOn(const cEdCommand& c) {
    return FormationRow(ShotValue(c, kShotFormation)).paramSlots[I].Used();
}
template <std::size_t I>
bool MoveParamOn(const cEdCommand& c) {
    // Movement type 8 (wave) turns on all three parameters and type 0 none. A value outside the
    // table yields the unused row, so all three stay off rather than reading past the end.
    return ShotMoveTypeRow(ShotValue(c, kShotMoveType)).paramSlots[I].Used();
}

// For a row that shows its value but must not accept input, such as the sword's time.
constexpr cEnableRule kNever = [](const cEdCommand&) { return false; };
// Reads the opposite way to its name: the faction number can be edited while the "same as the
// user" box is cleared, because a set box takes the faction from the user.
constexpr cEnableRule kOwnFactionOn = [](const cEdCommand& c) { return ShotValue(c, kShotSameFaction) == 0; };
constexpr cEnableRule kAccelOn = [](const cEdCommand& c) { return ShotValue(c, kShotUseAccel) != 0; };
constexpr cEnableRule kRangeOn = [](const cEdCommand& c) { return ShotValue(c, kShotUseRange) != 0; };
constexpr cEnableRule kLifeOn = [](const cEdCommand& c) { return ShotValue(c, kShotUseLife) != 0; };
constexpr cEnableRule kVanishOn = [](const cEdCommand& c) { return ShotValue(c, kShotVanishOnShot) != 0; };
// The entry list means nothing until a palette is chosen; PaletteEntryListOf likewise returns
// nothing for this value.
constexpr cEnableRule kItemOn = [](const cEdCommand& c) { return ShotValue(c, kShotItemPalette) != kItemPaletteNone; };
// Tests for the one type that summons nothing, so type 0 (summon) and type 2 (summon or remove,
// depending on what is there) both keep the rows enabled.
constexpr cEnableRule kSummoningOn = [](const cEdCommand& c) { return ShotValue(c, kShotSummonType) != kRemoveBlock; };
constexpr cEnableRule kFactionNumberOn = [](const cEdCommand& c) {
    return ShotValue(c, kShotFactionType) == kFactionByNumber;
};

// The sword's time is that of its sword type, shown at once when the type changes.
constexpr cValueRule kSwordRule = [](cEdCommand& c) {
    // For a sword the movement-type field holds the sword type. When no time is found for that
    // type, m_Time keeps its previous value.
    if (auto time = SwordTypeTime(ShotValue(c, kShotMoveType))) c.m_Time = static_cast<int16_t>(*time);
};

// Borrows both the words and the first value from the flag table, so the shot's choice and the
// flag's own choice cannot drift apart. The row is dereferenced without a test, so table 0 must
// contain flag 5.
cFieldRow Enlarge() {
    return Choice(Shot(kShotEnlarge), "巨大化", FlagRow(0, kEnlargeFlag)->values, nullptr,
                  FlagRow(0, kEnlargeFlag)->firstValue);
}

// Used by the shot and the sword. The character summon builds its own faction rows, since it has a
// three-way choice instead of a check box.
cRows FactionRows() {
    return {Check(Shot(kShotSameFaction), "使用者と同じ"), Number(Shot(kShotFaction), "勢力", 0, 7, kOwnFactionOn)};
}

// What a hit does, common to shot and sword. The item row is keyed to the palette row above it:
// the palette's value selects which entries are listed, and "なし" disables the list.
cRows HitRows() {
    return {
        Number(Shot(kShotPower), "威力", -999999, 999999),
        Number(Shot(kShotImpact), "衝撃(hbl)", -20, 20),
        Record(Shot(kShotEffect), "エフェクト", eDbList::kEffect, 0, "なし"),
        Choice(Shot(kShotItemPalette), "取得アイテム", ItemPalettes()),
        Keyed(Shot(kShotItem), eControl::kPaletteEntry, "", Shot(kShotItemPalette), kItemOn),
    };
}

// The parameter rows give no range here, because label and range change with the formation;
// ShotParamSlot supplies them while the dialog runs. The first parameter's row also has a second
// role: SelectionGroup looks for it to decide whether a new formation should load defaults.
cRows FormationFieldRows() {
    return {
        Choice(Shot(kShotFormation), "フォーメーション", FormationNames()),
        Special(Shot(kShotFormParam1), eControl::kShotParam, "パラメータ", &FormParamOn<0>),
        Special(Shot(kShotFormParam2), eControl::kShotParam, "パラメータ", &FormParamOn<1>),
        Special(Shot(kShotFormParam3), eControl::kShotParam, "パラメータ", &FormParamOn<2>),
    };
}

cRows SoundRows() { return {Anime(), Sound(), SoundOnScreenOnly()}; }

cRows CommonRows() { return Join({{Time(), TimePerClone(), Parallel()}, SoundRows()}); }

// The palette and record of a summon.
cRows SummonedRows(cEnableRule enabled = nullptr) {
    // Both rows share one rule, so palette and record are enabled or disabled together. The record
    // row is keyed to the palette field, which decides the list it offers.
    return {
        Choice(Shot(kShotPalette), "", SummonPalettes(), enabled),
        Keyed(Shot(kShotRecord), eControl::kPaletteEntry, "", Shot(kShotPalette), enabled),
    };
}

// The summons reuse the shot's range fields with another meaning: here kShotRange is a time in
// tenths of a second from 1 to 9999, so 50 is 5 seconds, while for a shot it is a distance in hbl
// from 0 to 64.
cRows ExistenceRows() {
    return {Check(Shot(kShotUseRange), "存在時間(1/10s)"), Number(Shot(kShotRange), "", 1, 9999, kRangeOn)};
}

// Where and how many the summons place.
cRows PlacementRows() {
    // Brings in the formation rows but no movement-type parameters, so for a summon SelectionGroup
    // can match the formation alone.
    return Join({
        FormationFieldRows(),
        {
            Number(Shot(kShotCount), "数", 1, 127),
            Choice(Shot(kShotDir), "方向", MoveDirections()),
            Number(Shot(kShotOffsetX), "召喚位置のズレX(dot)", -640, 640),
            Number(Shot(kShotOffsetY), "召喚位置のズレY(dot)", -640, 640),
            Check(Shot(kShotFlipX), "使用者が右向きなら反転"),
            Check(Shot(kShotFlipY), "使用者が右向きなら反転"),
        },
        CommonRows(),
    });
}

}  // namespace

// Fills the table slots of five kinds, each by joining row groups in display order. The rows do
// more than draw the dialog: the rules find a field's row by kind, so adding or removing one can
// change how a value is stored or which list is shown.
void AddShotLayouts(cLayoutTable& t) {
    // Rows labelled "＋分身値×" hold the addend per clone for the value just before them, so each pair
    // must stay adjacent and in this order to be readable. The check boxes for acceleration,
    // distance and life likewise stand directly before the unlabelled numbers they enable.
    t[kCmdShot].rows = Join({
        {Number(Shot(kShotCount), "発射数", 1, 127)},
        FormationFieldRows(),
        {
            Choice(Shot(kShotDir), "方向", MoveDirections()),
            Check(Shot(kShotAimAtTarget), "ターゲットを狙って角度を設定"),
            Number(Shot(kShotAngleOffset), "角度のズレ", -7200, 7200),
            Number(Shot(kShotAngleOffsetPerClone), "＋分身値×", -7200, 7200),
            Check(Shot(kShotMirrorRotation), "使用者が右向きなら逆回転\n(左右対称になる)"),
            Number(Shot(kShotSpread), "分散角度", 0, 180),
            Check(Shot(kShotPosByAngle), "角度に応じて発射位置を変更"),
            Number(Shot(kShotClones), "分身数", 0, 20),
            Number(Shot(kShotOffsetX), "発射位置のズレX(dot)", -640, 640),
            Number(Shot(kShotOffsetXPerClone), "＋分身値×", -640, 640),
            Number(Shot(kShotOffsetY), "発射位置のズレY(dot)", -640, 640),
            Number(Shot(kShotOffsetYPerClone), "＋分身値×", -640, 640),
            Check(Shot(kShotFlipX), "右向きなら反転"),
            Check(Shot(kShotFlipY), "右向きなら反転"),
            Special(Shot(kShotGraphic), eControl::kGraphic, "グラフィック", nullptr, 1, 120),
            Number(Shot(kShotZ), "Z座標", 0, 7),
            Check(Shot(kShotTransparent), "透明"),
        },
        FactionRows(),
        {
            Enlarge(),
            Choice(Shot(kShotMoveType), "移動タイプ", ShotMoveTypeNames()),
            Special(Shot(kShotMoveParam1), eControl::kShotParam, "パラメータ", &MoveParamOn<0>),
            Special(Shot(kShotMoveParam2), eControl::kShotParam, "パラメータ", &MoveParamOn<1>),
            Special(Shot(kShotMoveParam3), eControl::kShotParam, "パラメータ", &MoveParamOn<2>),
            Check(Shot(kShotSyncAutoScroll), "オートスクロールとシンクロ（移動タイプが誘導移動系なら推奨）"),
            Number(Shot(kShotSpeed), "速度", -200, 200),
            Number(Shot(kShotSpeedPerClone), "＋分身値×", -200, 200),
            Check(Shot(kShotUseAccel), "加速度"),
            Number(Shot(kShotAccel), "", -200, 200, kAccelOn),
            Number(Shot(kShotAccelPerClone), "＋分身値×", -200, 200, kAccelOn),
            Check(Shot(kShotUseRange), "飛距離(hbl)"),
            Number(Shot(kShotRange), "", 0, 64, kRangeOn),
            Number(Shot(kShotRangePerClone), "＋分身値×", -40, 40, kRangeOn),
            Check(Shot(kShotKeepAtEnd), "最後に消滅しない", kRangeOn),
            Check(Shot(kShotUseLife), "存在時間(1/10s)"),
            Number(Shot(kShotLife), "", 1, 999, kLifeOn),
            Number(Shot(kShotLifePerClone), "＋分身値×", -99, 99, kLifeOn),
            Check(Shot(kShotPierceBlocks), "ブロックを貫通"),
            Check(Shot(kShotPierceCharas), "キャラを貫通"),
            Check(Shot(kShotVanishOnShot), "ショットに当たると消滅"),
            Number(Shot(kShotVanishValue), "消滅値", 1, 9, kVanishOn),
        },
        HitRows(),
        CommonRows(),
    });

    t[kCmdShot].notes = Notes({"※速度が0だと無効。「～を狙う」「～へ誘導」系には非対応"});  // of the acceleration

    // The time is shown but never edited: it follows the sword type.
    t[kCmdSword].rows = Join({
        FactionRows(),
        {Record(Shot(kShotMoveType), "ソードタイプ", eDbList::kSwordType, 0, ""), Enlarge()},
        HitRows(),
        {
            Check(Shot(kShotTransparent), "透明"),
            Number(Shot(kShotZ), "Z座標", 0, 7),
            Time(kNever),
            Parallel(),
        },
        SoundRows(),
    });
    // ChangeField applies value rules after storing the new value, so the rule already sees the
    // new sword type when it copies the time.
    t[kCmdSword].valueRule = kSwordRule;

    // With type 1 (remove) the palette, the record and both failure checks are disabled. The
    // placement rows carry no such rule, because a position is still needed to say which blocks
    // go.
    t[kCmdSummonBlock].rows = Join({
        {Choice(Shot(kShotSummonType), "召喚タイプ", SummonTypes())},
        SummonedRows(kSummoningOn),
        {
            Check(Shot(kShotFailIfPlayer), "召喚先に、ブロックに当たる主人公がいれば失敗", kSummoningOn),
            Check(Shot(kShotFailIfEnemy), "召喚先に、ブロックに当たる敵がいれば失敗", kSummoningOn),
        },
        PlacementRows(),
    });

    // The faction number runs to 8 here, one more than for a shot or sword, and can be edited just
    // while the faction type is 2 (by number).
    t[kCmdSummonChara].rows = Join({
        SummonedRows(),
        ExistenceRows(),
        {
            Choice(Shot(kShotFactionType), "勢力", SummonFactionTypes()),
            Number(Shot(kShotFaction), "", 0, 8, kFactionNumberOn),
            Check(Shot(kShotFaceOpposite), "向き反転（使用者の逆の向きになる）"),
            Check(Shot(kShotZeroScore), "獲得スコアを0にする"),
        },
        PlacementRows(),
    });

    t[kCmdSummonItem].rows = Join({SummonedRows(), ExistenceRows(), PlacementRows()});
}

}  // namespace cmd::layout
