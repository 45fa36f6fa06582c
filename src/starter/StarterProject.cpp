#include "starter/StarterProject.h"

#include "app/Project.h"
#include "persist/DataVersion.h"
#include "persist/ProjectFiles.h"
#include "stage/StageFileSafety.h"
#include "starter/StarterMedia.h"
#include "text/Sjis.h"

using namespace starter;

namespace {

// Graphic numbers on the sheets (see starter/Art.h): blocks 1..8 are ground,
// dirt, bricks, stone, ladder, spikes, bonus block and planks; characters 1,
// 16, 31 and 46 head the human, slime, winged and ghost rows; items 1..4 are
// coin, heart, gem and star.
enum eCommonBlock { kGround = 1, kDirt, kBricks, kStone, kLadder, kSpikes, kBonus, kPlanks };
enum eCommonChara { kHero = 1, kSlime, kBird, kGhost };
enum eCommonItem { kCoin = 1, kHeart, kGem, kStar };
enum eSound { kCoinSoundEntry = 1, kJumpSoundEntry, kChimeSoundEntry };
enum eBgm { kFieldBgm = 1, kTitleBgm };

template <class T>
T Entry(const char* name, uint16_t graphic) {
    T entry = ProjectOption().Template<T>();
    entry.inheritSource = kInheritNone;
    entry.paletteIndex = 0;
    entry.m_Name = text::Sjis(name);
    entry.graphic = graphic;
    return entry;
}

template <class T>
void SetMedia(std::vector<T>& list, std::size_t index, const char* name, const char* path) {
    if (list.size() <= index) list.resize(index + 1);
    list[index].m_Name = name;
    list[index].m_NameFromFile = 0;
    list[index].m_Path = path;
}

void FillDatabase(cEdDatabase& db) {
    SetMedia(db.m_Pictures, 1, "Title", kTitlePicture);
    SetMedia(db.m_Sounds, kCoinSoundEntry, "coin", kCoinSound);
    SetMedia(db.m_Sounds, kJumpSoundEntry, "jump", kJumpSound);
    SetMedia(db.m_Sounds, kChimeSoundEntry, "chime", kChimeSound);
    SetMedia(db.m_Bgms, kFieldBgm, "Field", kFieldMusic);
    SetMedia(db.m_Bgms, kTitleBgm, "Title", kTitleMusic);
}

void FillCommonPalette(cPaletteLists& p) {
    p.m_Blocks.resize(1);
    for (auto [name, graphic] : {std::pair{"草地", kGround},
                                 {"土", kDirt},
                                 {"レンガ", kBricks},
                                 {"石", kStone},
                                 {"はしご", kLadder},
                                 {"トゲ", kSpikes},
                                 {"？ブロック", kBonus},
                                 {"板", kPlanks}}) {
        p.m_Blocks.push_back(Entry<cEdBlock>(name, static_cast<uint16_t>(graphic)));
    }
    p.m_Blocks[kLadder].m_BlockType = kBlockPassable;
    p.m_Blocks[kSpikes].m_BlockType = kBlockDeadly;

    p.m_Charas.resize(1);
    for (auto [name, graphic] : {std::pair{"主人公", 1}, {"スライム", 16}, {"トリ", 31}, {"オバケ", 46}}) {
        p.m_Charas.push_back(Entry<cEdChara>(name, static_cast<uint16_t>(graphic)));
    }
    p.m_Charas[kHero].m_Control = kControlPlayer;
    p.m_Charas[kHero].m_FacingRight = 1;
    p.m_Charas[kBird].m_Flight = 1;
    p.m_Charas[kGhost].m_Flight = 1;

    p.m_Items.resize(1);
    for (auto [name, graphic] : {std::pair{"コイン", kCoin}, {"ハート", kHeart}, {"ジェム", kGem}, {"スター", kStar}}) {
        p.m_Items.push_back(Entry<cEdItem>(name, static_cast<uint16_t>(graphic)));
    }
    p.m_Items[kCoin].m_Sound = kCoinSoundEntry;
}

// Draws with the editing tools, as a user would on the canvas.
class cPainter {
public:
    template <class T>
    void Rect(int entry, int x1, int y1, int x2, int y2) {
        cEdEditState& state = g_Project.m_EditState;
        cEditTarget target = g_Project.EditTarget();
        state.SetLayer(ObjectKindOf<T>());
        state.SetTool(kToolRect);
        state.TakeBrush<T>(target, kPaletteCommon, entry);
        state.PointerAtCell(target, ePointer::kLeftDown, x1, y1, false);
        state.PointerAtCell(target, ePointer::kMove, x2, y2, false);
        state.PointerAtCell(target, ePointer::kLeftUp, x2, y2, false);
    }
    template <class T>
    void Dot(int entry, int x, int y) {
        Rect<T>(entry, x, y, x, y);
    }
};

constexpr int kStageWidth = 40, kStageHeight = 15;

void PaintSampleStage() {
    cPainter p;
    // Ground with a spiked pit in the middle.
    p.Rect<cEdBlock>(kGround, 0, 13, 17, 13);
    p.Rect<cEdBlock>(kGround, 21, 13, kStageWidth - 1, 13);
    p.Rect<cEdBlock>(kDirt, 0, 14, 17, 14);
    p.Rect<cEdBlock>(kDirt, 21, 14, kStageWidth - 1, 14);
    p.Rect<cEdBlock>(kSpikes, 18, 14, 20, 14);
    // Platforms, a bonus block, a climb and a wall.
    p.Rect<cEdBlock>(kBricks, 7, 10, 11, 10);
    p.Dot<cEdBlock>(kBonus, 9, 6);
    p.Rect<cEdBlock>(kPlanks, 16, 9, 23, 9);
    p.Rect<cEdBlock>(kLadder, 26, 9, 26, 12);
    p.Rect<cEdBlock>(kPlanks, 27, 9, 30, 9);
    p.Rect<cEdBlock>(kStone, 34, 10, 35, 12);

    p.Dot<cEdChara>(kHero, 2, 12);
    p.Dot<cEdChara>(kSlime, 13, 12);
    p.Dot<cEdChara>(kSlime, 29, 12);
    p.Dot<cEdChara>(kBird, 20, 5);
    p.Dot<cEdChara>(kGhost, 33, 6);

    p.Rect<cEdItem>(kCoin, 7, 9, 11, 9);
    p.Rect<cEdItem>(kCoin, 17, 8, 22, 8);
    p.Dot<cEdItem>(kHeart, 28, 8);
    p.Dot<cEdItem>(kGem, 9, 5);
    p.Dot<cEdItem>(kStar, 38, 12);
}

bool WriteSampleStage() {
    cEdStage& stage = g_Project.m_Stage;
    stage.Reset();
    stage.SetSize(kStageWidth, kStageHeight, 0, 0);
    stage.m_Name = "Sample";
    stage.m_Backgrounds[0].useColour = 0;
    stage.m_Backgrounds[0].image = kSkyPicture;
    stage.m_Bgm = kFieldBgm;
    g_Project.m_bStageOpen = true;
    g_Project.m_EditState.RebuildHistory(stage);
    PaintSampleStage();
    g_Project.m_EditState.ClearHistory();
    PrepareStageSave(stage, [](const std::string&) {});
    const std::string path = StarterStagePath();
    if (!stage.SaveFile(path)) return false;
    g_Project.m_StagePath = path;
    g_Project.m_bStageModified = false;
    return true;
}

void FillWorldMap(cEdWorldMap& map) {
    // The chip types follow the first ten chips of the sheet (see starter/Art.h);
    // a new map's passability (the first five impassable) fits them.
    enum eChip { kWater, kMountain, kForest, kWall, kSnow, kGrass, kRoad, kBridge, kSand, kFlowers, kChipCount };
    static const char* const kNames[kChipCount] = {"海", "山", "森", "壁", "雪山", "草原", "道", "橋", "砂浜", "花畑"};
    map.m_Chips.resize(kChipCount);
    for (int i = 0; i < kChipCount; ++i) {
        map.m_Chips[i].m_Graphic = i;
        map.m_Chips[i].m_Blocked = i < kGrass ? 1 : 0;
        map.m_Chips[i].m_Name = text::Sjis(kNames[i]);
    }
    // An island in the sea: mountains in the north, a wood, a beach, and a road
    // from the start over a bridge to the castle of the sample stage.
    auto fill = [&](int chip, int x1, int y1, int x2, int y2) {
        for (int y = y1; y <= y2; ++y) {
            for (int x = x1; x <= x2; ++x) map.m_Cells[map.Geometry().Index(x, y)] = chip;
        }
    };
    fill(kWater, 0, 0, map.m_Width - 1, map.m_Height - 1);
    fill(kSand, 2, 2, 17, 12);
    fill(kGrass, 3, 3, 16, 11);
    fill(kMountain, 4, 3, 14, 3);
    fill(kSnow, 8, 3, 10, 3);
    fill(kForest, 3, 9, 6, 11);
    fill(kFlowers, 11, 10, 14, 11);
    fill(kWater, 12, 4, 12, 9);
    fill(kRoad, 6, 7, 15, 7);
    fill(kBridge, 12, 7, 12, 7);
    map.m_StartX = 6;
    map.m_StartY = 7;

    cEdWorldEvent castle;
    castle.m_Name = text::Sjis("お城");
    cEdEventPage& page = castle.m_Pages.at(0);
    page.m_Type = kEventWorld;
    page.m_Graphic = 1;  // the castle row of the event sheet
    page.m_WorldName = text::Sjis("はじまりの草原");
    page.m_StartStage = StarterStagePath();
    map.PlaceEvent(castle, 15, 7);
}

}  // namespace

std::string StarterStagePath() { return "data\\stg4\\Sample.stg4_" + std::to_string(kDataVersion); }

std::string WriteStarterProject() {
    if (std::string failed = WriteStarterMedia(); !failed.empty()) return failed;
    FillDatabase(g_Project.m_Database);
    if (!g_Project.m_Database.Save()) return "data\\database";
    FillCommonPalette(g_Project.m_CommonPalette);
    if (!g_Project.m_CommonPalette.SaveFile(files::kCommonPalette)) return files::kCommonPalette;
    if (!WriteSampleStage()) return StarterStagePath();
    FillWorldMap(g_Project.m_WorldMap);
    if (!g_Project.m_WorldMap.SaveFile(files::kWorldMap)) return files::kWorldMap;
    g_Project.m_EditConfig.m_LastStage = StarterStagePath();
    if (!g_Project.m_EditConfig.SaveFile(files::kEditConfig)) return files::kEditConfig;
    return {};
}
