/*
 * Builds the table of rows for the advanced settings page. Each row ties a control to a field
 * through a getter and a setter that receive the stage as an argument, so one table serves any
 * stage. The general settings come first, then AddVanishGroup appends the same set of rows for
 * each object group.
 */
#include "stage/StageAdvancedRows.h"

#include <array>

#include "stage/StageWords.h"

namespace {

using Row = ctl::cDialogRow<cEdStage>;

// A member of one group's auto-vanish record.
Row VanishRow(ctl::eRowControl control, std::size_t group, int32_t cEdAutoVanish::*member) {
    // The auto-vanish values are not direct members of the stage but lie in records inside
    // m_AutoVanish. The lambdas therefore capture the group's index and the member by value and
    // look the record up at each call, holding no pointer into a particular stage.
    Row row;
    row.control = control;
    row.get = [group, member](const cEdStage& s) { return ctl::ReadMember(s.m_AutoVanish[group].*member); };
    row.set = [group, member](cEdStage& s, double v) { ctl::WriteMember(s.m_AutoVanish[group].*member, v); };
    return row;
}

// One screen edge: the words for its check box, the words after its distance, and the two members
// they edit.
struct cVanishEdge {
    const char* labelUtf8;
    const char* suffixUtf8;
    int32_t cEdAutoVanish::*enabled;
    int32_t cEdAutoVanish::*distance;
};

// Appends nine rows: the box's title, then a check box and a distance for each of the four edges.
// The edge table is the same for every group; only the index into m_AutoVanish differs.
void AddVanishGroup(std::vector<Row>& rows, const char* nameUtf8, std::size_t group) {
    static const std::array<cVanishEdge, 4> edges = {{
        {"画面左端＋", "(bl)より左なら消滅", &cEdAutoVanish::leftEnabled, &cEdAutoVanish::leftDistance},
        {"画面右端＋", "(bl)より右なら消滅", &cEdAutoVanish::rightEnabled, &cEdAutoVanish::rightDistance},
        {"画面上端＋", "(bl)より上なら消滅", &cEdAutoVanish::topEnabled, &cEdAutoVanish::topDistance},
        {"画面下端＋", "(bl)より下なら消滅", &cEdAutoVanish::bottomEnabled, &cEdAutoVanish::bottomDistance},
    }};
    rows.push_back(ctl::GroupRow<cEdStage>(nameUtf8));
    for (const cVanishEdge& edge : edges) {
        Row check = VanishRow(ctl::eRowControl::kCheck, group, edge.enabled);
        check.label = text::Sjis(edge.labelUtf8);
        rows.push_back(std::move(check));
        Row distance = VanishRow(ctl::eRowControl::kValue, group, edge.distance);
        distance.valueRange = ctl::RangeFor<int32_t>(0, 99);
        distance.suffix = text::Sjis(edge.suffixUtf8);
        // Beside refers to the row before, so the distance must be pushed directly after its own
        // check box.
        distance.place = ctl::eRowPlace::kBeside;
        rows.push_back(std::move(distance));
    }
}

std::vector<Row> AdvancedRows() {
    using S = cStageSettings;
    using ctl::NoteRow;
    std::vector<Row> rows = {
        ctl::ValueRow<cEdStage>("フレームレート", &S::m_FrameRate, 30, 120).Named("frameRate"),
        NoteRow<cEdStage>(
            "※「60」を推奨。\n"
            "※Direct3D使用時は垂直同期が有効（System.iniで「VSync」が「0」以外）だと「60」で固定される。"),
        ctl::ChoiceRow<cEdStage>("当たり判定レベル", &S::m_CollisionLevel, CollisionLevels(), ctl::cComboMap{1, {}})
            .WordsAfter("※「レベル10」以外での動作は無保障（詳細はヘルプを参照）"),
        ctl::ChoiceRow<cEdStage>("キャラ対ショットの当たり判定精度", &S::m_ShotPrecision, ShotPrecisions())
            .WordsAfter("※「最大」以外での動作は無保障（詳細はヘルプを参照）"),
        NoteRow<cEdStage>(
            "※「キャラ対ショットの当たり判定精度」が「当たり判定レベル」を超えないようにして下さい。\n"
            "　「当たり判定レベル」 ÷ 「キャラ対ショットの当たり判定精度」　が割り切れるようにして下さい。"),
        ctl::CheckRow<cEdStage>(
            "キャラ・アイテム・ショット・ソードの「Z座標」を有効にする（OFFにすると実行速度が上がります）",
            &S::m_ZEnabled),
        ctl::CheckRow<cEdStage>("画面外ではダメージを受けない（OFFにすると実行速度が大幅に落ちます）",
                                &S::m_NoDamageOffscreen),
        NoteRow<cEdStage>("自動消滅"),
    };
    // The order of these calls is the order on the page. Each constant picks the record that is
    // edited, so title and constant have to be changed together.
    AddVanishGroup(rows, "敵(非ブロック)", kVanishEnemies);
    AddVanishGroup(rows, "敵(ブロック)", kVanishBlockEnemies);
    AddVanishGroup(rows, "アイテム", kVanishItems);
    AddVanishGroup(rows, "主人公のショット", kVanishPlayerShots);
    AddVanishGroup(rows, "敵のショット", kVanishEnemyShots);
    return rows;
}

}  // namespace

const std::vector<ctl::cDialogRow<cEdStage>>& StageAdvancedRows() {
    // Built on the first call and kept until the program ends, so callers may hold on to the
    // reference.
    static const std::vector<Row> rows = AdvancedRows();
    return rows;
}
