/*
 * Builds, on first use, the list of rows through which a dialog edits the collision ranges of a
 * stage. Rows are tied to settings by pointers to members, so the same few builders serve each
 * range and no row refers to a particular stage. CollisionRows appends groups, ranges and combos
 * to one vector, and the order of its calls is the order of the rows.
 */
#include "stage/StageCollisionRows.h"

#include "base/Log.h"
#include "stage/StageWords.h"

namespace {

using Row = ctl::cDialogRow<cEdStage>;
using S = cStageSettings;

// One side of a range.
Row RangeSideRow(std::string_view labelUtf8, cRange S::*range, int32_t cRange::*side, int max) {
    Row row;
    row.control = ctl::eRowControl::kValue;
    row.label = text::Sjis(labelUtf8);
    row.valueRange = ctl::RangeFor<int32_t>(1, max);
    // The lambdas copy the two member pointers and are handed the stage on each call, so they stay
    // valid after this function returns. The expression picks the range first, then its width or
    // height.
    row.get = [range, side](const cEdStage& s) { return ctl::ReadMember(s.*range.*side); };
    row.set = [range, side](cEdStage& s, double v) { ctl::WriteMember(s.*range.*side, v); };
    return row;
}

// The label with the range's default: " (%d,%d,%s)" with the position's
// short word, or " (%d,%d)" for a centred range.
std::string DefaultedLabel(std::string_view labelUtf8, cRange S::*range, int32_t S::*position) {
    // The numbers in the label come from a default-constructed settings object, so a changed
    // default shows up here without editing any text.
    static const cStageSettings defaults;
    const cRange d = defaults.*range;
    if (position == nullptr) return text::Sjis(labelUtf8) + FormatMessageTextf(" (%d,%d)", d.w, d.h);
    // Just the value 1 gives "下"; other values give "中". A default of 24 by 32 with position 1
    // would read " (24,32,下)".
    const char* word = defaults.*position == 1 ? "下" : "中";
    return text::Sjis(labelUtf8) + FormatMessageTextf(" (%d,%d,%s)", d.w, d.h, text::Sjis(word).c_str());
}

void AddRange(std::vector<Row>& rows, std::string_view labelUtf8, cRange S::*range, int32_t S::*position = nullptr,
              int max = 32) {
    // The label starts empty because RangeSideRow converts its argument from UTF-8, while
    // DefaultedLabel returns text already converted; passing that through would convert it twice.
    rows.push_back(RangeSideRow("", range, &cRange::w, max));
    // This must come before the height row is pushed, while back() is still the width row.
    rows.back().label = DefaultedLabel(labelUtf8, range, position);
    rows.push_back(RangeSideRow("×", range, &cRange::h, max).Beside());
    if (position != nullptr) rows.push_back(ctl::ChoiceRow<cEdStage>("位置", position, RangePositions()).Beside());
}

// How the game draws one of the player's ranges.
void AddLook(std::vector<Row>& rows, int32_t S::*display, int32_t S::*colour) {
    rows.push_back(ctl::ChoiceRow<cEdStage>("表示", display, RangeDisplays()));
    rows.push_back(ctl::ChoiceRow<cEdStage>("色", colour, RangeColours()).Beside());
}

std::vector<Row> CollisionRows() {
    using ctl::NoteRow;
    std::vector<Row> rows;
    rows.push_back(ctl::GroupRow<cEdStage>("主人公"));
    AddRange(rows, "歩行時：対ブロック", &S::m_PlayerWalkBlocks, &S::m_PosPlayerWalkBlocks);
    AddRange(rows, "飛行時：対ブロック", &S::m_PlayerFlyBlocks, &S::m_PosPlayerFlyBlocks);
    // The walking and flying ranges above share this one display and colour pair.
    AddLook(rows, &S::m_ShowPlayerBlockRange, &S::m_ColourPlayerBlockRange);
    AddRange(rows, "歩行時：対キャラ", &S::m_PlayerWalkCharas, &S::m_PosPlayerWalkCharas);
    AddRange(rows, "飛行時：対キャラ", &S::m_PlayerFlyCharas, &S::m_PosPlayerFlyCharas);
    AddLook(rows, &S::m_ShowPlayerCharaRange, &S::m_ColourPlayerCharaRange);
    // Without a position member the label shows two numbers and no position combo follows.
    AddRange(rows, "対アイテム", &S::m_PlayerItems);
    AddLook(rows, &S::m_ShowItemRange, &S::m_ColourItemRange);
    AddRange(rows, "対ショット", &S::m_PlayerShots);
    AddLook(rows, &S::m_ShowShotRange, &S::m_ColourShotRange);

    rows.push_back(ctl::GroupRow<cEdStage>("敵"));
    AddRange(rows, "歩行時：対ブロック", &S::m_EnemyWalkBlocks, &S::m_PosEnemyWalkBlocks);
    AddRange(rows, "飛行時：対ブロック", &S::m_EnemyFlyBlocks, &S::m_PosEnemyFlyBlocks);
    AddRange(rows, "歩行時：対キャラ", &S::m_EnemyWalkCharas, &S::m_PosEnemyWalkCharas);
    AddRange(rows, "飛行時：対キャラ", &S::m_EnemyFlyCharas, &S::m_PosEnemyFlyCharas);
    AddRange(rows, "対ショット", &S::m_EnemyShots);

    rows.push_back(ctl::GroupRow<cEdStage>("アイテム"));
    AddRange(rows, "対キャラ", &S::m_ItemCharas);

    // Shot ranges are at most 16 dots a side.
    rows.push_back(ctl::GroupRow<cEdStage>("主人公のショット"));
    // The nullptr is spelled out only to reach the last parameter, which narrows both sides from
    // 1..32 to 1..16.
    AddRange(rows, "対キャラ", &S::m_PlayerShotCharas, nullptr, 16);
    AddRange(rows, "対ショット", &S::m_PlayerShotShots, nullptr, 16);
    rows.push_back(ctl::GroupRow<cEdStage>("敵のショット"));
    AddRange(rows, "対キャラ", &S::m_EnemyShotCharas, nullptr, 16);
    AddRange(rows, "対ショット", &S::m_EnemyShotShots, nullptr, 16);

    rows.push_back(ctl::GroupRow<cEdStage>(""));
    rows.push_back(NoteRow<cEdStage>(
        "＜説明＞\nそれぞれ「横」×「縦」の形式で設定します。( )内の値はデフォルト値です。\n"
        "「位置」が指定できないものは全て「中央」です(範囲の中心＝キャラの中心)"
        "。歩行時の「位置」は「下」を推奨します。\n\n"
        "※デフォルト値以外の動作は保障できません。特にデフォルト値より小さくすると、ショットがキャラをすり抜ける"
        "（当たらずに貫通する）等の不具合が起こる可能性があります。\n※必ず偶数値にして下さい。"));
    return rows;
}

}  // namespace

const std::vector<ctl::cDialogRow<cEdStage>>& StageCollisionRows() {
    // The reference returned stays valid for the rest of the program, and later calls do not build
    // the rows again.
    static const std::vector<Row> rows = CollisionRows();
    return rows;
}
