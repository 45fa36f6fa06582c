/*
 * Keeps the fixed facts of the database lists in one table, from which the paths, captions and
 * record limits are derived. Callers name a list by its eDbList value, which is used directly as
 * the row index.
 */
#include "refs/DatabaseLists.h"

#include "persist/RecordVector.h"
#include "text/Sjis.h"

namespace {

// Rows must stay in eDbList order: kSwordType is 3, so it reads the fourth row. A row left out
// would still compile, with null names at the end.
constexpr cDbListInfo kLists[kDbListCount] = {
    {"AnimeSet.dat", "基本アニメセット", 0, 999},
    {"Anime.dat", "アニメ", 1, 999},
    {"Bmp_CharaExc.dat", "キャラの専用bmp", 1, 999},
    {"SwordType.dat", "ソードタイプ", 0, 99},
    {"Effect.dat", "エフェクト", 1, 999},
    {"CharaEffect.dat", "キャラエフェクト", 1, 999},
    {"ScrEffect.dat", "画面エフェクト", 1, 999},
    {"Picture.dat", "ピクチャー", 1, 999},
    {"Sound.dat", "効果音", 1, 999},
    {"Bgm.dat", "BGM", 1, 999},
};

}  // namespace

const cDbListInfo& ListInfo(eDbList list) { return kLists[static_cast<int>(list)]; }

uint32_t StoredCountLimit(eDbList list) {
    const cDbListInfo& info = ListInfo(list);
    return EditedListLimit(info.firstShown, info.maxCount);
}

uint32_t FrameListLimit() { return EditedListLimit(0, 99); }

std::string DatabasePath(eDbList list) { return std::string("data\\database\\") + ListInfo(list).file; }

std::string ListCaption(eDbList list) { return text::Sjis(ListInfo(list).captionUtf8); }
