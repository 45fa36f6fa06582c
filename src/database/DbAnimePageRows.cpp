// The anime set and anime pages, the sample controls both share, and the
// dialog "アニメパターン".
#include "database/DbFileRows.h"

using namespace db_rows;

// These rows are typed on cEdAnime, so the anime page can append them to its own list. The set
// page's rows are typed on cEdAnimeSet and cannot hold them, so it leaves kDbSampleSlot for the
// sample instead.
std::vector<ctl::cDialogRow<cEdAnime>> AnimeSampleRows() {
    using Row = ctl::cDialogRow<cEdAnime>;
    std::vector<Row> rows;
    rows.push_back(ctl::ChoiceRow("サンプル", &cEdAnime::m_SampleSheet, SampleSheetNames()));
    rows.push_back(ctl::ValueRow("番号", &cEdAnime::m_SampleNumber, 1, 119).Beside());
    rows.push_back(ctl::ButtonRow<cEdAnime>(kDbPickRow, "一覧").Beside());
    // The start cell counts from 0, unlike the sample number above, which counts from 1.
    rows.push_back(ctl::ValueRow("コマ（開始位置）", &cEdAnime::m_SampleStart, 0, 19));
    rows.push_back(ctl::SlotRow<cEdAnime>(kDbPreviewSlot, true));
    return rows;
}

template <>
std::vector<ctl::cDialogRow<cEdAnimeSet>> DbPageRows<cEdAnimeSet>() {
    using ctl::ValueRow;
    using Row = ctl::cDialogRow<cEdAnimeSet>;
    std::vector<Row> rows;
    rows.push_back(NameRow<cEdAnimeSet>());
    rows.push_back(ctl::GroupRow<cEdAnimeSet>("コマのズレ"));
    rows.push_back(ValueRow("無敵時のコマのズレ", &cEdAnimeSet::m_InvincibleShift, 0, 999));
    rows.push_back(ValueRow("ブロック時のコマのズレ", &cEdAnimeSet::m_GuardShift, 0, 999));
    rows.push_back(ValueRow("飛行時のコマのズレ", &cEdAnimeSet::m_FlyingShift, 0, 999));
    rows.push_back(ctl::GroupRow<cEdAnimeSet>("アニメパターン"));
    // The four states are records of their own inside m_States, not plain fields of the set, so
    // they get a slot and an edit button rather than value rows.
    rows.push_back(ctl::SlotRow<cEdAnimeSet>(kDbStatesSlot, true));
    rows.push_back(ctl::ButtonRow<cEdAnimeSet>(kDbStateEditRow, "編集"));
    rows.push_back(ctl::GroupRow<cEdAnimeSet>("サンプル"));
    rows.push_back(ctl::SlotRow<cEdAnimeSet>(kDbSampleSlot, true));
    return rows;
}

template <>
std::vector<ctl::cDialogRow<cEdAnime>> DbPageRows<cEdAnime>() {
    std::vector<ctl::cDialogRow<cEdAnime>> rows;
    rows.push_back(NameRow<cEdAnime>());
    rows.push_back(ctl::ButtonRow<cEdAnime>(kDbPatternRow, "パターンの編集"));
    rows.push_back(ctl::GroupRow<cEdAnime>("サンプル"));
    // The list returned by the call lives until the loop ends, so its rows can be moved out
    // instead of copied.
    for (ctl::cDialogRow<cEdAnime>& row : AnimeSampleRows()) rows.push_back(std::move(row));
    return rows;
}

std::vector<ctl::cDialogRow<cEdAnimeFrame>> AnimeFrameRows() {
    std::vector<ctl::cDialogRow<cEdAnimeFrame>> rows;
    rows.push_back(ctl::ValueRow("コマ", &cEdAnimeFrame::m_Cell, 0, 299));
    // The shortest time is one tenth of a second, so a frame entered here cannot have zero length;
    // 9999 stands for 999.9 seconds.
    rows.push_back(ctl::ValueRow("表示時間(1/10s)", &cEdAnimeFrame::m_Time, 1, 9999));
    // The row is named so that code outside this list can find it; the flag has a use only for
    // Anime.dat entries, while state animes have the same frame type.
    rows.push_back(ctl::CheckRow("コマンドを実行する", &cEdAnimeFrame::m_RunCommand).Named(kDbRunCommandRow));
    return rows;
}
