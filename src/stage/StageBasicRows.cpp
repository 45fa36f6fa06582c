/*
 * Builds the rows of the basic settings page and the text lines of its background list. One table
 * edits the stage itself, the other a separate size entry, so typing a new size does not touch the
 * grid. Switches that govern other fields are passed to those rows as enabling tests, which read
 * the stage they are given. Both tables are built on first use and then shared.
 */
#include "stage/StageBasicRows.h"

#include <algorithm>

#include "base/Log.h"
#include "flow/StatusTables.h"
#include "stage/StageWords.h"

namespace {

using Row = ctl::cDialogRow<cEdStage>;

// The member is a template argument, so each switch gets a plain function of its own that can be
// passed as a row's enabling test without capturing anything.
template <int32_t cStageSettings::*On>
bool IsOn(const cEdStage& s) {
    return s.*On != 0;
}

// Waiting for the decide key is what lets a clear enter the rankings.
bool RankingOpen(const cEdStage& s) { return s.m_SkipClearWait == 0; }

// Entry `entry` of m_Ranking. A list shorter than five (a damaged file) reads
// 0 there and grows only when that entry is switched on.
Row RankingRow(std::string_view labelUtf8, std::size_t entry) {
    Row row;
    row.control = ctl::eRowControl::kCheck;
    row.label = text::Sjis(labelUtf8);
    row.get = [entry](const cEdStage& s) { return entry < s.m_Ranking.size() ? s.m_Ranking[entry] : 0.0; };
    row.set = [entry](cEdStage& s, double v) {
        // Switching off an entry the list does not have leaves the list alone, as it already reads
        // 0. Switching on entry 3 of an empty list makes it four long, with 0 in entries 0 to 2.
        if (entry >= s.m_Ranking.size()) {
            if (v == 0) return;
            s.m_Ranking.resize(entry + 1, 0);
        }
        ctl::WriteMember(s.m_Ranking[entry], v);
    };
    row.enabled = RankingOpen;
    return row;
}

// Passed to its row as a function and not as a finished list: the rows are built only once, and a
// list taken at that moment would not follow later changes to the BGM entries.
std::vector<std::string> BgmRows() { return ctl::DatabaseComboRows(eDbList::kBgm); }

// A scroll limit's check box and, beside it, its value, which the box enables.
template <int32_t cStageSettings::*On>
void AddScrollLimit(std::vector<Row>& rows, std::string_view labelUtf8, int32_t cStageSettings::*value, int min,
                    int max, std::string_view id) {
    // The switch is used twice, as the field the check box edits and as the test that enables the
    // value. The id names the value row and, with "On" added, the check box: "scrollMinX" and
    // "scrollMinXOn".
    rows.push_back(ctl::CheckRow<cEdStage>(labelUtf8, On).Named(std::string(id) + "On"));
    rows.push_back(ctl::ValueRow<cEdStage>("", value, min, max, 1, IsOn<On>).Beside().Named(id));
}

std::vector<Row> BasicRows() {
    using S = cStageSettings;
    using ctl::CheckRow;
    using ctl::ValueRow;
    std::vector<Row> rows;
    rows.push_back(
        ctl::TextRow<cEdStage>("ステージ名", &cEdStage::m_Name, ctl::cTextLimits::SingleLine(30, true)).Named("name"));
    rows.push_back(ctl::SlotRow<cEdStage>(kStageSizeSlot, false));
    rows.push_back(ctl::GroupRow<cEdStage>(""));
    // The ranges come from the largest stage, 512 cells a side, and the smallest, 20 × 15. A left
    // limit of 492 still leaves the 20 columns 492 to 511, and a right limit of 19 leaves columns
    // 0 to 19; vertically 497 and 14 do the same for 15 rows. They do not depend on the current
    // stage's size, nor is one limit compared with its opposite here.
    AddScrollLimit<&S::m_ScrollMinXOn>(rows, "横スクロールの最小値（左端）を設定 →", &S::m_ScrollMinX, 0, 492,
                                       kScrollLimitIds[0]);
    AddScrollLimit<&S::m_ScrollMaxXOn>(rows, "横スクロールの最大値（右端）を設定 →", &S::m_ScrollMaxX, 19, 511,
                                       kScrollLimitIds[1]);
    AddScrollLimit<&S::m_ScrollMinYOn>(rows, "縦スクロールの最小値（上端）を設定 →", &S::m_ScrollMinY, 0, 497,
                                       kScrollLimitIds[2]);
    AddScrollLimit<&S::m_ScrollMaxYOn>(rows, "縦スクロールの最大値（下端）を設定 →", &S::m_ScrollMaxY, 14, 511,
                                       kScrollLimitIds[3]);
    // Order matters in this list: a row marked Beside joins the one before it, so a row put
    // between the two would separate a value from its switch. The time limit and the start of its
    // warning sound both hang on the same check box.
    const std::vector<Row> rest = {
        ctl::ChoiceRow<cEdStage>("横スクロール", &S::m_ScrollModeX, ScrollModes()),
        ValueRow<cEdStage>("オートスクロール速度", &S::m_AutoScrollSpeedX, -480, 480).Beside(),
        ctl::ChoiceRow<cEdStage>("縦スクロール", &S::m_ScrollModeY, ScrollModes()),
        ValueRow<cEdStage>("オートスクロール速度", &S::m_AutoScrollSpeedY, -480, 480).Beside(),
        CheckRow<cEdStage>("制限時間あり →", &S::m_TimeLimitOn),
        ValueRow<cEdStage>("", &S::m_TimeLimit, 1, 999, 1, IsOn<&S::m_TimeLimitOn>).Beside(),
        ValueRow<cEdStage>("警告音の開始時間", &S::m_WarningTime, 0, 999, 1, IsOn<&S::m_TimeLimitOn>).Beside(),
        ctl::GroupRow<cEdStage>(""),
        ValueRow<cEdStage>("重力", &S::m_Gravity, 0.1, 1.0, 0.1),
        ctl::NoteRow<cEdStage>("※「0.4」以外での動作は無保障"),
        ValueRow<cEdStage>("主人公の連続ダメージ無効化時間(1/60s)", &S::m_PlayerInvincible, 0, 9999),
        ctl::NoteRow<cEdStage>("※衝撃も無効化"),
        ValueRow<cEdStage>("主人公の同一キャラから受ける連続ダメージ無効化時間(1/60s)", &S::m_PlayerSameCharaInvincible,
                           1, 9999),
        ValueRow<cEdStage>("敵の連続ダメージ無効化時間(1/60s)", &S::m_EnemyInvincible, 0, 9999),
        ValueRow<cEdStage>("敵の同一キャラから受ける連続ダメージ無効化時間(1/60s)", &S::m_EnemySameCharaInvincible, 1,
                           9999),
        ctl::GroupRow<cEdStage>(""),
        CheckRow<cEdStage>("ステータスウインドウを表示する", &S::m_StatusWindow).Named("statusWindow"),
        ctl::DataChoiceRow<cEdStage>("BGM", &S::m_Bgm, BgmRows).Named(kStageBgmRow),
        CheckRow<cEdStage>("ループ再生", &S::m_BgmLoop).Beside(),
        CheckRow<cEdStage>("ステージのBGMが変わらないなら再生し直さない", &S::m_BgmKeep).Beside(),
        CheckRow<cEdStage>("ステージクリアの後、決定キーの入力を待たずにシーンの切り替えを行う"
                           "　※ただし、ランキングへ登録できなくなる",
                           &S::m_SkipClearWait),
        ctl::GroupRow<cEdStage>("ストック"),
        CheckRow<cEdStage>("ステージ開始前、ストックからステータスを継承", &S::m_StatusFromStock),
        CheckRow<cEdStage>("ステージクリア後、ストックへステータスを記憶", &S::m_StatusToStock).Beside(),
        ctl::GroupRow<cEdStage>("文字画像の表示"),
        CheckRow<cEdStage>("STAGE X\n(テストプレイでは無効)", &S::m_ShowStageTitle),
        CheckRow<cEdStage>("READY\n(テストプレイでは無効)", &S::m_ShowReady).Beside(),
        CheckRow<cEdStage>("CLEAR！", &S::m_ShowClear).Beside(),
        CheckRow<cEdStage>("GAMEOVER", &S::m_ShowGameOver).Beside(),
        ctl::GroupRow<cEdStage>("ランキング"),
        RankingRow("スコア", 0),
        RankingRow("残り時間", 1).Beside(),
        RankingRow("クリア時間", 2).Beside(),
        RankingRow("残りHP", 3).Beside(),
        RankingRow("残りSP", 4).Beside(),
    };
    // The rows go in after the scroll limits, which had to be appended by calls because each call
    // adds a pair. The background box follows them as the last one.
    rows.insert(rows.end(), rest.begin(), rest.end());
    rows.push_back(ctl::GroupRow<cEdStage>("背景"));
    rows.push_back(ctl::SlotRow<cEdStage>(kBackgroundsSlot, true));
    return rows;
}

}  // namespace

// These rows work on cStageSizeEntry, not on the stage. A width of 5 is accepted and stays 5 in
// the entry until the size is applied. Each combo belongs to the number before it and says at
// which side that dimension changes.
const std::vector<ctl::cDialogRow<cStageSizeEntry>>& StageSizeRows() {
    using E = cStageSizeEntry;
    // The boxes take any size a stage may have; applying raises it to the smallest stage.
    static const std::vector<ctl::cDialogRow<E>> rows = {
        ctl::ValueRow("横幅(20～512)", &E::width, 1, kStageMaxSide).Named("width"),
        ctl::ChoiceRow("", &E::sideX, ResizeSidesX()).Beside(),
        ctl::ValueRow("縦幅(15～512)", &E::height, 1, kStageMaxSide).Named("height"),
        ctl::ChoiceRow("", &E::sideY, ResizeSidesY()).Beside(),
    };
    return rows;
}

const std::vector<ctl::cDialogRow<cEdStage>>& StageBasicRows() {
    // Labels are converted and rows assembled once, on the first call; the reference stays valid
    // for the rest of the run.
    static const std::vector<Row> rows = BasicRows();
    return rows;
}

// A background shown from the start with colour 12 gives "○ 色番号12"; one not shown at first with
// the image sky.png gives "‐ sky.png". When a colour is used, the image path is left out even if
// one is set.
std::string BackgroundLine(const cEdBackground& background) {
    std::string line = text::Sjis(background.shownFromStart ? "○" : "‐");
    if (background.useColour)
        return line + FormatMessageTextf(text::Sjis(" 色番号%d").c_str(), background.colourNumber);
    // The path is joined as it is, being Shift-JIS already, whereas the literals above are UTF-8
    // and need converting first.
    return line + " " + background.image;
}
