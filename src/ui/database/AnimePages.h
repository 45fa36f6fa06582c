#pragma once
// What the anime set and anime pages have beyond their rows: the sample's
// "一覧" and animated preview, "パターンの編集" (anime) and the four state
// animes with "編集" (anime set), each opening the dialog "アニメパターン".
#include "ui/database/DbPage.h"

namespace ui {

class cAnimePreviewBox;

// The preview of the page (an anime set's: of its selected state).
cAnimePreviewBox* AddAnimeSetExtras(cDbPage<cEdAnimeSet>& page);
cAnimePreviewBox* AddAnimeExtras(cDbPage<cEdAnime>& page);

}  // namespace ui
