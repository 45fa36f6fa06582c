// What cEdSystem does after reading: older files are brought to the current
// meaning, and every child vector to its full size.
#include <algorithm>

#include "settings/System.h"
#include "text/Sjis.h"

namespace {

// The settings of a new project: the full size of every child vector, and
// what fills the places an older or shorter file lacks.
const cEdSystem& NewSystem() {
    static const cEdSystem defaults;
    return defaults;
}

template <class T>
void BringToFullSize(std::vector<T>& v, const std::vector<T>& full) {
    for (std::size_t i = v.size(); i < full.size(); ++i) v.push_back(full[i]);
}

// Insertion at n: bring the vector to its full size (an older file's longer
// list is cut to it), move entries n and above up by one (the last falls off)
// and set entry n.
template <class T>
void InsertAt(std::vector<T>& v, const std::vector<T>& full, std::size_t n, T value) {
    if (v.size() > full.size()) v.erase(v.begin() + static_cast<std::ptrdiff_t>(full.size()), v.end());
    BringToFullSize(v, full);
    v.insert(v.begin() + static_cast<std::ptrdiff_t>(n), std::move(value));
    v.pop_back();
}

void BringItemsToFullSize(std::vector<cEdRanking>& rankings) {
    for (cEdRanking& ranking : rankings) {
        if (ranking.m_Items.size() < kRankingItemCount) ranking.m_Items.resize(kRankingItemCount, 0);
    }
}

void InsertTerm(cStringVector& terms, std::size_t n, const char* utf8) {
    InsertAt(terms, NewSystem().m_Terms, n, text::Sjis(utf8));
}

void InsertIniNumber(std::vector<cEdIniEntry>& entries, std::size_t n, const char* key, int32_t numberDefault) {
    cEdIniEntry entry;
    entry.m_Kind = kIniNumber;
    entry.m_Key = key;
    entry.m_NumberDefault = numberDefault;
    InsertAt(entries, NewSystem().m_IniEntries, n, std::move(entry));
}

}  // namespace

void cEdSystem::Migrate(int version) {
    const cEdSystem& full = NewSystem();
    if (version < 113) m_TestFlowsAlways = 0;
    if (version < 157) m_TitlePicture = 0;
    if (version < 167) m_StoryHighScore = m_StoryTotalScore = m_ChallengeHighScore = m_ChallengeTotalScore = 1;
    if (version < 168) InsertAt(m_Stock, full.m_Stock, 16, uint8_t{1});  // defence, in that version's numbering
    if (version < kWorldMapMenuSettledSince) {
        cEdMenuItem autoSave;
        autoSave.m_Text = text::Sjis("オートセーブ");
        InsertAt(m_WorldMapMenu, full.m_WorldMapMenu, 1, std::move(autoSave));
    }
    if (version < 169) {
        InsertTerm(m_Terms, 12, "保存先が不明です！一度は「セーブ」して下さい！");
        InsertTerm(m_Terms, 12, "オートセーブＯＦＦ");
        InsertTerm(m_Terms, 12, "オートセーブＯＮ");
    }
    if (version < 170) m_EvenSpacing = 0;
    if (version < 181) {
        BringItemsToFullSize(m_Rankings);
        for (cEdRanking& ranking : m_Rankings) ranking.m_Items[3] = ranking.m_Items[4] = 0;  // HP and SP left
        InsertTerm(m_Terms, 8, "残りHP");
        InsertTerm(m_Terms, 9, "残りSP");
    }
    if (version < 184) m_ReplayKeys = 1;
    if (version < 185) m_OneUpOnClear = 1;
    if (version < 187) {
        m_BitmapColours = 0;
        m_KeyColour[0] = 0;
        m_KeyColour[1] = 177;
        m_KeyColour[2] = 0;
    }
    if (version < 188) m_StoryRestoreVars = m_ChallengeRestoreVars = m_FreeRestoreVars = 1;
    if (version < 191) {
        m_EndlessLives = {0, 0, 0, 1};
        m_BackToMapOnDeath = 0;
        m_LivesOnMap = 0;
    }
    if (version < 192) m_TestRestoreVars = 1;
    if (version < kTermsSettledSince) {
        InsertTerm(m_Terms, 22, "リトライ");
        InsertTerm(m_Terms, 23, "マップへ戻る");
    }
    if (version < 201) InsertAt(m_Stock, full.m_Stock, 14, uint8_t{0});  // body-hit range
    if (version < 202) m_MusicLoop.assign(full.m_MusicLoop.size(), 1);
    if (version < 205) m_Font = 60;
    if (version < kStockSettledSince) InsertAt(m_Stock, full.m_Stock, 9, uint8_t{0});  // synchronised with auto-scroll
    if (version < 214) m_CompatAutoScroll = 1;
    if (version < 224) m_StoryRetry = m_ChallengeRetry = 0;
    if (version < 261) m_CompatFlyingGiants = 1;
    if (version < 272) m_DeathEffectOnForcedDeath = 0;
    if (version < 286) {
        InsertIniNumber(m_IniEntries, 0, "Direct3D", 1);
        cEdIniEntry& vsync = m_IniEntries[3];
        if (vsync.m_NumberDefault > 2) vsync.m_NumberDefault = 2;
    }
    if (version < 287) m_InvincibleEffect = 0;
    if (version < 289) m_ColourAnimation8 = m_BitmapColours == 0 ? 1 : 0;
    if (version < 501) m_StockReset.assign(full.m_StockReset.size(), 0);
    if (version < 515) m_EffectSpeed = 16;
    if (version < 525) m_CompatFlowConditions = 1;
    if (version < 555) m_CompatThunderShots = 1;
    if (version < 567) InsertIniNumber(m_IniEntries, 4, "DD_VideoStretch", 0);
    if (version < kIniEntriesSettledSince) {
        InsertIniNumber(m_IniEntries, 4, "D3D_FontCache", 0);
        InsertIniNumber(m_IniEntries, 5, "DD_FontCache", 1);
    }
}

// A file may hold shorter vectors than the dialog and the game expect; the
// missing entries take the values of a new project.
void cEdSystem::FillToFullSize() {
    const cEdSystem& full = NewSystem();
    BringToFullSize(m_Stock, full.m_Stock);
    BringToFullSize(m_StockReset, full.m_StockReset);
    BringToFullSize(m_StatusItems, full.m_StatusItems);
    BringToFullSize(m_InitialLives, full.m_InitialLives);
    BringToFullSize(m_EndlessLives, full.m_EndlessLives);
    BringToFullSize(m_Rankings, full.m_Rankings);
    BringItemsToFullSize(m_Rankings);
    BringToFullSize(m_Terms, full.m_Terms);
    BringToFullSize(m_SoundEffects, full.m_SoundEffects);
    BringToFullSize(m_MenuMusic, full.m_MenuMusic);
    BringToFullSize(m_MusicLoop, full.m_MusicLoop);
    BringToFullSize(m_TitleMenu, full.m_TitleMenu);
    BringToFullSize(m_WorldMapMenu, full.m_WorldMapMenu);
    BringToFullSize(m_OptionMenu, full.m_OptionMenu);
    BringToFullSize(m_IniEntries, full.m_IniEntries);
}
