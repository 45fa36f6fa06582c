#pragma once
// The game-wide system settings of a project (data\System.dat): play modes,
// rankings, what the hero keeps between stages, menu texts and music, the
// wording of fixed game texts, compatibility switches and the keys the game
// reads from its System.ini. The game reads the file; the editor stores it.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "persist/PlainVector.h"
#include "persist/Record.h"
#include "settings/SystemItems.h"

// Play modes, the order of the lives and ranking vectors.
enum ePlayMode { kModeStory = 0, kModeChallenge = 1, kModeFree = 2, kModeTest = 3 };

class cEdSystem : public cRecordOf<cEdSystem> {
public:
    // The settings of a new project.
    cEdSystem();

    std::string m_GameTitle;
    uint32_t m_OneUpOnClear = 0;
    uint32_t m_ScorePerOneUp = 100;
    uint32_t m_HideWhenPaused = 1;
    uint32_t m_SymbolImages = 0;
    uint32_t m_Font = 60;  // index into SystemFonts()
    uint32_t m_EvenSpacing = 0;
    uint32_t m_TestFlowsAlways = 0;
    uint32_t m_ReplayKeys = 1;
    uint32_t m_TitlePicture = 1;
    uint32_t m_StoryShareLives = 1;
    uint32_t m_BackToMapOnDeath = 1;
    uint32_t m_LivesOnMap = 1;
    uint32_t m_WorldCount = 40;
    uint32_t m_AllWorldsOpen = 1;
    uint32_t m_StoryHighScore = 1;
    uint32_t m_StoryTotalScore = 1;
    uint32_t m_StoryRestoreVars = 1;
    uint32_t m_StoryRetry = 1;
    uint32_t m_ChallengeHighScore = 1;
    uint32_t m_ChallengeTotalScore = 1;
    uint32_t m_ChallengeRestoreVars = 1;
    uint32_t m_ChallengeRetry = 1;
    uint32_t m_FreeRestoreVars = 1;
    uint32_t m_TestRestoreVars = 0;
    uint32_t m_BitmapColours = 0;        // 0 8-bit with palette, 1 24-bit
    uint8_t m_KeyColour[3] = {0, 0, 0};  // transparent colour of 24-bit images (R, G, B)
    uint32_t m_CompatAutoScroll = 0;
    uint32_t m_DiscardedWord = 0;  // only in files of versions 221 to 259; never written
    uint32_t m_CompatFlyingGiants = 0;
    uint32_t m_DeathEffectOnForcedDeath = 0;
    uint32_t m_InvincibleEffect = 0;
    uint32_t m_EffectSpeed = 16;
    uint32_t m_ColourAnimation8 = 0;
    uint32_t m_CompatFlowConditions = 0;
    uint32_t m_CompatThunderShots = 0;

    std::vector<uint8_t> m_Stock;       // what the hero keeps, rows of StockRows()
    std::vector<uint8_t> m_StockReset;  // per stock flag: reset after death
    std::vector<cEdStatusItem> m_StatusItems;
    std::vector<int32_t> m_InitialLives;  // per play mode
    std::vector<int32_t> m_EndlessLives;  // per play mode
    std::vector<cEdRanking> m_Rankings;   // per play mode
    cStringVector m_Terms;
    cStringVector m_SoundEffects;      // wave paths per sound slot
    std::vector<int32_t> m_MenuMusic;  // Bgm.dat index per menu; 0 none
    std::vector<uint8_t> m_MusicLoop;
    std::vector<cEdMenuItem> m_TitleMenu;
    std::vector<cEdMenuItem> m_WorldMapMenu;
    std::vector<cEdMenuItem> m_OptionMenu;
    std::vector<cEdIniEntry> m_IniEntries;

    void RegisterFields(int version) override;
    // Reads the children present in the file's version, migrates older files
    // and brings every child to its full size. Loading and saving validate
    // the menu music against the project's Bgm list.
    void Load(cReader& in) override;
    void Save(cWriter& out) override;
    void DumpChildren(cJsonWriter& out) override;

    // Menu music that names no entry of a Bgm list of `bgmCount` entries
    // becomes 0 (none).
    void ValidateMusic(std::size_t bgmCount);

private:
    // The first versions whose tables no insertion of Migrate touches any
    // more: older files may hold lists of any length, which the insertions
    // bring to their full size.
    static constexpr int kStockSettledSince = 210;
    static constexpr int kWorldMapMenuSettledSince = 169;
    static constexpr int kTermsSettledSince = 193;
    static constexpr int kIniEntriesSettledSince = 568;

    void Migrate(int version);
    void FillToFullSize();
};
