#pragma once
// The rows of the ten database pages and of their small dialogs (a frame of
// an anime pattern or an effect, a sword position): labels, ranges, enabling
// and the rules an edit follows ("ファイル名と同じ", a changed effect kind). A
// page's rows edit the record selected in its entry list; what stands beside
// them (the entry list, frame and position lists, previews) goes into the
// slots named here.
#include <vector>

#include "controls/DialogRow.h"
#include "database/AnimeRecords.h"
#include "database/CharaBmp.h"
#include "database/EffectRecords.h"
#include "database/MediaRecords.h"
#include "database/SwordType.h"
#include "refs/DatabaseLists.h"

// Names the windows reach rows by.
inline constexpr char kDbNameRow[] = "name";
inline constexpr char kDbSameNameRow[] = "sameName";  // "ファイル名と同じ"
inline constexpr char kDbPathRow[] = "path";          // the file (a sword type's left bitmap)
inline constexpr char kDbKindRow[] = "kind";          // "効果" of a character or screen effect
inline constexpr char kDbPlayRow[] = "play";            // "再生" (sound effects, BGM)
inline constexpr char kDbPatternRow[] = "pattern";      // "パターンの編集" (anime)
inline constexpr char kDbStateEditRow[] = "stateEdit";  // "編集" (anime set)
inline constexpr char kDbPickRow[] = "pick";            // "一覧" beside the sample number
inline constexpr char kDbRunCommandRow[] = "runCommand";
inline constexpr char kDbEffectColourRow[] = "p4";  // the colour of a character effect's colour change
inline constexpr char kDbStatesSlot[] = "states";   // the four state animes of an anime set
inline constexpr char kDbSampleSlot[] = "sample";   // an anime set's sample rows, over the selected state
inline constexpr char kDbPreviewSlot[] = "preview";
inline constexpr char kDbFramesSlot[] = "frames";  // effect frames, sword positions

// The file dialog of a page's "参照" (sword types: both bitmaps); none for a
// list without files.
ctl::cFileChoice DbFileChoice(eDbList list);

// The rows of the page of records T, in the page's columns.
template <class T>
std::vector<ctl::cDialogRow<T>> DbPageRows();
template <class T>
inline constexpr int kDbPageColumns = 1;
template <>
inline constexpr int kDbPageColumns<cEdAnimeSet> = 2;
template <>
inline constexpr int kDbPageColumns<cEdEffect> = 2;

// The sample controls of an anime ("サンプル" sheet, number with "一覧",
// "コマ（開始位置）") and the preview slot: part of the anime page, and on the
// anime set page a page of their own over the selected state.
std::vector<ctl::cDialogRow<cEdAnime>> AnimeSampleRows();

// The dialog "アニメパターン" over the selected frame; "コマンドを実行する"
// is the window's to allow (Anime.dat entries only).
std::vector<ctl::cDialogRow<cEdAnimeFrame>> AnimeFrameRows();
// The dialog "アニメ" of an effect frame.
std::vector<ctl::cDialogRow<cEdEffectFrame>> EffectFrameRows();
// The dialog "ソードの位置".
std::vector<ctl::cDialogRow<cEdSwordPos>> SwordPosDialogRows();

// A character effect's colour change shows the colour its "色" selects.
bool ShowsColourSwatch(const cEdCharaEffect& effect);
