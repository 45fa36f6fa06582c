#pragma once
// Animations drawn from 32x32 cells of a sheet: the free-standing animes of
// Anime.dat and the basic anime sets of AnimeSet.dat, each a bundle of four
// state animes a character uses on its own.
#include <cstdint>
#include <string>
#include <vector>

#include "persist/Record.h"
#include "refs/SampleSheets.h"
#include "text/TextTable.h"

class cEdAnimeFrame : public cRecordOf<cEdAnimeFrame> {
public:
    int32_t m_Cell = 0;        // cell number in the sheet
    int32_t m_Time = 1;        // display time, tenths of a second
    int32_t m_RunCommand = 0;  // 0/1; usable for Anime.dat entries only

    void RegisterFields(int version) override;
};

// "ブロック", "キャラ", "アイテム", "ショット", "専用bmp" (Shift-JIS).
const text::cTextTable& SampleSheetNames();
const std::string& SampleSheetName(int sheet);

class cEdAnime : public cRecordOf<cEdAnime> {
public:
    cEdAnime();

    std::string m_Name;
    uint16_t m_SampleNumber = 0;
    uint8_t m_SampleSheet = kSheetChara;
    uint16_t m_SampleStart = 0;  // first cell of the preview
    std::vector<cEdAnimeFrame> m_Frames;

    void RegisterFields(int version) override;
    void Load(cReader& in) override;
    void Save(cWriter& out) override;
    void DumpChildren(cJsonWriter& out) override;
};

// The four states of an anime set, in stored order.
enum eAnimeState { kStateStand, kStateStandMove, kStateFly, kStateFlyMove, kAnimeStateCount };

// The state's name ("立ち", "立ち移動", "飛行", "飛行移動"), Shift-JIS.
const std::string& AnimeStateName(int state);

class cEdAnimeSet : public cRecordOf<cEdAnimeSet> {
public:
    cEdAnimeSet();

    std::string m_Name;
    int32_t m_InvincibleShift = 4;  // cell shift while invincible
    int32_t m_GuardShift = 8;       // cell shift while blocking
    int32_t m_FlyingShift = 0;      // cell shift while flying
    std::vector<cEdAnime> m_States;

    void RegisterFields(int version) override;
    void Load(cReader& in) override;
    void Save(cWriter& out) override;
    void DumpChildren(cJsonWriter& out) override;
};
