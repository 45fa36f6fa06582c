/*
 * Builds the system settings of a new project from the fixed tables and moves them between memory,
 * the settings file and a JSON dump. The single fields go through RegisterFields, which the
 * version steers, and the lists follow them in one order that Load and Save share. After reading,
 * Load hands an older file to Migrate, fills up short lists and checks the menu music against the
 * Bgm list. The constructor matters to loading too: Migrate and FillToFullSize take list sizes and
 * missing entries from a default-built object.
 */
#include "settings/System.h"

#include "persist/DataVersion.h"
#include "persist/RecordDump.h"
#include "persist/RecordVector.h"
#include "refs/DatabaseLists.h"
#include "refs/ProjectRefs.h"
#include "settings/SystemTables.h"
#include "text/Sjis.h"

namespace {

// m_Show keeps its initial 1, so every entry of a new project's menus is shown.
std::vector<cEdMenuItem> MenuItems(std::span<const char* const> texts) {
    std::vector<cEdMenuItem> items(texts.size());
    for (std::size_t i = 0; i < texts.size(); ++i) items[i].m_Text = text::Sjis(texts[i]);
    return items;
}

// The loop leaves out kModeTest, so a test play ranking stays as cEdRanking builds it: off, with
// five zero items.
std::vector<cEdRanking> NewRankings() {
    std::vector<cEdRanking> rankings(kPlayModeCount);
    for (int mode : {kModeStory, kModeChallenge, kModeFree}) {
        rankings[mode].m_On = 1;
        rankings[mode].m_Items.assign(kRankingItemCount, 1);
    }
    return rankings;
}

}  // namespace

// The list lengths set here are the full sizes loading works towards, so a list left short here
// stays short after loading as well. The constructor must not call Migrate or FillToFullSize,
// because both build their static default object with it.
cEdSystem::cEdSystem()
    : m_InitialLives{5, 5, 5, 99},
      m_EndlessLives{1, 1, 1, 1},
      m_Rankings(NewRankings()),
      m_SoundEffects(kSoundEffectCount),
      m_MenuMusic(kMenuMusicCount, 0),
      m_MusicLoop(kMenuMusicCount, 1),
      m_TitleMenu(MenuItems(TitleMenuTexts())),
      m_WorldMapMenu(MenuItems(WorldMapMenuTexts())),
      m_OptionMenu(MenuItems(OptionMenuTexts())) {
    // Both vectors grow in step, so an index means the same row in each. Row 11, the remaining HP,
    // gives a stock flag of 0 and a reset flag of 1.
    for (const cStockRow& row : StockRows()) {
        m_Stock.push_back(row.stock);
        m_StockReset.push_back(row.reset);
    }
    // The reference is used only within its own turn of the loop, as the next emplace_back may
    // move the items.
    for (const cStatusRow& row : StatusRows()) {
        cEdStatusItem& item = m_StatusItems.emplace_back();
        item.m_Text = text::Sjis(row.text);
        item.m_MaxDigits = row.maxDigits;
    }
    for (const cTermRow& row : TermRows()) m_Terms.push_back(text::Sjis(row.text));
    // m_TextDefault is not set from the table, so an entry of kind kIniText starts with an empty
    // text.
    for (const cIniRow& row : IniRows()) {
        cEdIniEntry& entry = m_IniEntries.emplace_back();
        entry.m_Kind = row.kind;
        entry.m_Key = row.key;
        entry.m_NumberDefault = row.numberDefault;
    }
}

// Each lower version bound has a counterpart in Migrate that supplies the value an older file
// lacks, and the two numbers must stay equal. A file of version 213 has no compatAutoScroll, so
// Migrate sets it to 1, although a new project has 0. With a higher bound in Migrate, a value just
// read would be overwritten.
void cEdSystem::RegisterFields(int version) {
    ClearFields();
    AddString(&m_GameTitle, "gameTitle");
    if (version >= 185) AddDwords(&m_OneUpOnClear, 1, "oneUpOnClear");
    AddDwords(&m_ScorePerOneUp, 1, "scorePerOneUp");
    AddDwords(&m_HideWhenPaused, 1, "hideWhenPaused");
    AddDwords(&m_SymbolImages, 1, "symbolImages");
    if (version >= 205) AddDwords(&m_Font, 1, "font");
    if (version >= 170) AddDwords(&m_EvenSpacing, 1, "evenSpacing");
    if (version >= 113) AddDwords(&m_TestFlowsAlways, 1, "testFlowsAlways");
    if (version >= 184) AddDwords(&m_ReplayKeys, 1, "replayKeys");
    if (version >= 157) AddDwords(&m_TitlePicture, 1, "titlePicture");
    AddDwords(&m_StoryShareLives, 1, "storyShareLives");
    if (version >= 191) {
        AddDwords(&m_BackToMapOnDeath, 1, "backToMapOnDeath");
        AddDwords(&m_LivesOnMap, 1, "livesOnMap");
    }
    AddDwords(&m_WorldCount, 1, "worldCount");
    AddDwords(&m_AllWorldsOpen, 1, "allWorldsOpen");
    if (version >= 167) {
        AddDwords(&m_StoryHighScore, 1, "storyHighScore");
        AddDwords(&m_StoryTotalScore, 1, "storyTotalScore");
    }
    if (version >= 188) AddDwords(&m_StoryRestoreVars, 1, "storyRestoreVars");
    if (version >= 224) AddDwords(&m_StoryRetry, 1, "storyRetry");
    if (version >= 167) {
        AddDwords(&m_ChallengeHighScore, 1, "challengeHighScore");
        AddDwords(&m_ChallengeTotalScore, 1, "challengeTotalScore");
    }
    if (version >= 188) AddDwords(&m_ChallengeRestoreVars, 1, "challengeRestoreVars");
    if (version >= 224) AddDwords(&m_ChallengeRetry, 1, "challengeRetry");
    if (version >= 188) AddDwords(&m_FreeRestoreVars, 1, "freeRestoreVars");
    if (version >= 192) AddDwords(&m_TestRestoreVars, 1, "testRestoreVars");
    if (version >= 187) {
        AddDwords(&m_BitmapColours, 1, "bitmapColours");
        AddBytes(m_KeyColour, 3, "keyColour");
    }
    if (version >= 214) AddDwords(&m_CompatAutoScroll, 1, "compatAutoScroll");
    // Versions 221 to 259 hold this extra word as their last single field. It has to be registered
    // for them although nothing uses it, or the stock list behind it would be read from the wrong
    // position.
    if (version >= 221 && version <= 259) AddDwords(&m_DiscardedWord, 1, "discarded");
    if (version >= 261) AddDwords(&m_CompatFlyingGiants, 1, "compatFlyingGiants");
    if (version >= 272) AddDwords(&m_DeathEffectOnForcedDeath, 1, "deathEffectOnForcedDeath");
    if (version >= 287) AddDwords(&m_InvincibleEffect, 1, "invincibleEffect");
    // The order here is the order in the file, not the order of age: effectSpeed came with 515 but
    // stands before colourAnimation8 from 289. Sorting these lines by version would misread
    // existing files.
    if (version >= 515) AddDwords(&m_EffectSpeed, 1, "effectSpeed");
    if (version >= 289) AddDwords(&m_ColourAnimation8, 1, "colourAnimation8");
    if (version >= 525) AddDwords(&m_CompatFlowConditions, 1, "compatFlowConditions");
    if (version >= 555) AddDwords(&m_CompatThunderShots, 1, "compatThunderShots");
}

void cEdSystem::Load(cReader& in) {
    // Each list holds at most the rows of its table: the size the editor
    // writes, or any size before a migration brings it to that.
    cRecord::Load(in);
    int version = LoadVersion();
    // A list of version 209 may be longer than the table, because the insertion at row 9 in
    // Migrate cuts it to 25 rows. From 210 on no insertion touches the stock, so the table size is
    // the limit.
    LoadPlainVector(m_Stock, in, FixedTableLimit(StockRows().size(), version, kStockSettledSince));
    // Files before 501 have no reset flags. The vector then keeps its earlier content until
    // Migrate sets every flag to 0, not to the table's values.
    if (version >= 501) LoadPlainVector(m_StockReset, in, static_cast<uint32_t>(StockRows().size()));
    LoadVector(m_StatusItems, in, static_cast<uint32_t>(StatusRows().size()));
    LoadPlainVector(m_InitialLives, in, kPlayModeCount);
    if (version >= 191) LoadPlainVector(m_EndlessLives, in, kPlayModeCount);
    // Without a stored list the rankings stay as they were before loading, and for files below 181
    // Migrate still clears the HP and SP items in them.
    if (version >= 186) LoadVector(m_Rankings, in, kPlayModeCount);
    LoadStringVector(m_Terms, in, FixedTableLimit(TermRows().size(), version, kTermsSettledSince));
    LoadStringVector(m_SoundEffects, in, kSoundEffectCount);
    LoadPlainVector(m_MenuMusic, in, kMenuMusicCount);
    if (version >= 202) LoadPlainVector(m_MusicLoop, in, kMenuMusicCount);
    LoadVector(m_TitleMenu, in, static_cast<uint32_t>(TitleMenuTexts().size()));
    LoadVector(m_WorldMapMenu, in, FixedTableLimit(WorldMapMenuTexts().size(), version, kWorldMapMenuSettledSince));
    LoadVector(m_OptionMenu, in, static_cast<uint32_t>(OptionMenuTexts().size()));
    LoadVector(m_IniEntries, in, FixedTableLimit(IniRows().size(), version, kIniEntriesSettledSince));
    // A failed read leaves the object partly loaded, with lists that may be short and music that
    // is not checked, so the caller has to test the reader before using it.
    if (!in.Ok()) return;
    if (version < kDataVersion) Migrate(version);
    // This runs for files of the current version too, since the limits above only stop lists that
    // are too long, not ones that are too short.
    FillToFullSize();
    ValidateMusic(DatabaseCount(eDbList::kBgm));
}

// The music is checked again because the Bgm list may have changed since loading; this alters the
// object itself, not just the file. The children are written without version tests, in the layout
// Load expects from version 501 on, so a change of order here needs the same change there.
void cEdSystem::Save(cWriter& out) {
    ValidateMusic(DatabaseCount(eDbList::kBgm));
    cRecord::Save(out);
    SavePlainVector(m_Stock, out);
    SavePlainVector(m_StockReset, out);
    SaveVector(m_StatusItems, out);
    SavePlainVector(m_InitialLives, out);
    SavePlainVector(m_EndlessLives, out);
    SaveVector(m_Rankings, out);
    SaveStringVector(m_Terms, out);
    SaveStringVector(m_SoundEffects, out);
    SavePlainVector(m_MenuMusic, out);
    SavePlainVector(m_MusicLoop, out);
    SaveVector(m_TitleMenu, out);
    SaveVector(m_WorldMapMenu, out);
    SaveVector(m_OptionMenu, out);
    SaveVector(m_IniEntries, out);
}

// Each key must be followed by exactly one value, here a whole list, or the JSON loses its
// pairing.
void cEdSystem::DumpChildren(cJsonWriter& out) {
    out.Key("stock");
    DumpPlainVector(m_Stock, out);
    out.Key("stockReset");
    DumpPlainVector(m_StockReset, out);
    out.Key("statusItems");
    DumpVector(m_StatusItems, out);
    out.Key("initialLives");
    DumpPlainVector(m_InitialLives, out);
    out.Key("endlessLives");
    DumpPlainVector(m_EndlessLives, out);
    out.Key("rankings");
    DumpVector(m_Rankings, out);
    out.Key("terms");
    DumpStringVector(m_Terms, out);
    out.Key("soundEffects");
    DumpStringVector(m_SoundEffects, out);
    out.Key("menuMusic");
    DumpPlainVector(m_MenuMusic, out);
    out.Key("musicLoop");
    DumpPlainVector(m_MusicLoop, out);
    out.Key("titleMenu");
    DumpVector(m_TitleMenu, out);
    out.Key("worldMapMenu");
    DumpVector(m_WorldMapMenu, out);
    out.Key("optionMenu");
    DumpVector(m_OptionMenu, out);
    out.Key("iniEntries");
    DumpVector(m_IniEntries, out);
}

// With a count of 5, index 4 stays while 5 and -1 become 0. With a count of 0 every entry becomes
// 0, which still means no music and not the first entry. The negative test comes before the cast
// to an unsigned type.
void cEdSystem::ValidateMusic(std::size_t bgmCount) {
    for (int32_t& music : m_MenuMusic) {
        if (music < 0 || static_cast<std::size_t>(music) >= bgmCount) music = 0;
    }
}
