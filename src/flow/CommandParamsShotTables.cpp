/*
 * Holds the parameter labels, ranges and defaults of the formations and movement types, and
 * applies the defaults when a selection changes. The rows are built from UTF-8 literals on first
 * use, converted to Shift-JIS and then kept for the whole run, so references to them stay valid. A
 * stored selection is an index into these rows and also into the name table of the same kind, so
 * the two must keep the same order and length.
 */
#include "flow/CommandParamsShotTables.h"

#include "flow/ShotRecord.h"
#include "text/Sjis.h"

namespace cmd {
namespace {

struct cSlotText {
    std::string_view label;  // UTF-8; empty for an unused parameter
    int16_t min, max, def;
};

// Takes at most three entries, the size of paramSlots. Slots not listed keep an empty label and
// zeros, which is what makes Used() false and gives them a default of 0.
cShotParamRow MakeRow(std::initializer_list<cSlotText> texts) {
    cShotParamRow row;
    std::size_t i = 0;
    for (const cSlotText& s : texts) row.paramSlots[i++] = {text::Sjis(s.label), s.min, s.max, s.def};
    return row;
}

// The numbers are minimum, maximum and default, in that order.
constexpr cSlotText kInterval{"間隔(hbl)", 0, 40, 0};
constexpr cSlotText kCourseChange{"軌道変更(hbl)", 0, 40, 0};
constexpr cSlotText kHomingStart{"誘導開始(hbl)", 0, 40, 0};
// The default equals the maximum, so homing that has just been selected runs for the longest
// distance the field allows.
constexpr cSlotText kHomingEnd{"誘導終了(hbl)", 0, 999, 999};
constexpr cSlotText kTargetFaction{"対象勢力", 0, 7, 0};

// Row order is the stored formation number and must match FormationNames; the enabling rules of
// the dialog follow from which slots are filled here.
const std::vector<cShotParamRow>& FormationRows() {
    static const std::vector<cShotParamRow> rows = {
        MakeRow({kInterval}),                                                     // straight A
        MakeRow({kInterval}),                                                     // straight B
        MakeRow({{"角度", 0, 180, 30}}),                                          // spread
        MakeRow({kInterval, {"列の数", 1, 50, 1}, {"列の間隔(hbl)", 0, 40, 0}}),  // lightning
        MakeRow({}),                                                              // explosion
        MakeRow({{"距離(hbl)", 0, 40, 6}}),                                       // encircle
    };
    return rows;
}

// Row order is the stored movement type and must match ShotMoveTypeNames. A target faction is
// asked for in the three "nearest" types.
const std::vector<cShotParamRow>& MoveTypeRows() {
    static const std::vector<cShotParamRow> rows = {
        MakeRow({}),                                          // straight
        MakeRow({kCourseChange}),                             // aim at the player
        MakeRow({kCourseChange, kTargetFaction}),             // aim at the nearest
        MakeRow({kCourseChange}),                             // aim at the target
        MakeRow({kHomingStart, kHomingEnd}),                  // home in on the player
        MakeRow({kHomingStart, kHomingEnd, kTargetFaction}),  // nearest; stop when it dies
        MakeRow({kHomingStart, kHomingEnd}),                  // home in on the target
        MakeRow({kHomingStart, kHomingEnd, kTargetFaction}),  // nearest; switch when it dies
        MakeRow({{"波の最大(hbl)", 0, 100, 4}, {"波の速度", 0, 100, 4}, {"開始角度", 0, 359, 0}}),  // wave
        MakeRow({kCourseChange}),                                                                   // falling
    };
    return rows;
}

// The sign is tested before the cast, as a negative value would turn into a huge index. Values
// past the end get the static empty row, so callers need no check of their own.
const cShotParamRow& RowIn(const std::vector<cShotParamRow>& rows, int value) {
    static const cShotParamRow unused;
    return value >= 0 && static_cast<std::size_t>(value) < rows.size() ? rows[static_cast<std::size_t>(value)] : unused;
}

// Leaves everything alone when the selection is unchanged, so edited parameters survive. Otherwise
// all three are overwritten, including unused ones: changing from formation 0 to 3 gives 0, 1, 0,
// and to 2 gives 30, 0, 0.
void Select(const std::vector<cShotParamRow>& rows, uint8_t& selection, int16_t (&params)[3], int value) {
    if (selection == value) return;
    selection = static_cast<uint8_t>(value);
    const cShotParamRow& row = RowIn(rows, value);
    for (std::size_t i = 0; i < 3; ++i) params[i] = row.paramSlots[i].def;
}

}  // namespace

// A word's position is the formation number, so a new name belongs at the same place as its row in
// FormationRows.
const text::cTextTable& FormationNames() {
    static const text::cTextTable names = {"直進A", "直進B", "拡散", "落雷", "爆発", "包囲"};
    return names;
}

const text::cTextTable& ShotMoveTypeNames() {
    static const text::cTextTable names = {
        "直進",
        "主人公を狙う",
        "近いキャラを狙う",
        "ターゲットを狙う",
        "主人公へ誘導",
        "近いキャラへ誘導（対象死亡時、誘導を無効化）",
        "ターゲットへ誘導",
        "近いキャラへ誘導（対象死亡時、対象を変更）",
        "ウェーブ",
        "落下",
    };
    return names;
}

const cShotParamRow& FormationRow(int formation) { return RowIn(FormationRows(), formation); }
const cShotParamRow& ShotMoveTypeRow(int moveType) { return RowIn(MoveTypeRows(), moveType); }

// Pairs the formation rows with the formation's own fields; the movement parameters are not
// touched.
void SelectFormation(cEdShot& shot, int formation) {
    Select(FormationRows(), shot.m_Formation, shot.m_FormParam, formation);
}

void SelectShotMoveType(cEdShot& shot, int moveType) {
    Select(MoveTypeRows(), shot.m_MoveType, shot.m_MoveParam, moveType);
}

}  // namespace cmd
