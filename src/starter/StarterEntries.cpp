/*
 * Fills the palette lists with the starter's blocks, characters and items. Each list is cut to its
 * first element and then gets entries that Entry builds from the project's templates, so the first
 * name lands at index 1. Single entries are then adjusted through constants such as kLadder and
 * kHero, so the order of the names must agree with those constants.
 */
#include "settings/ProjectOption.h"
#include "starter/StarterParts.h"
#include "text/Sjis.h"

namespace starter {
namespace {

template <class T>
T Entry(const char* name, uint16_t graphic) {
    // Fields not set below keep the template's values.
    T entry = ProjectOption().Template<T>();
    entry.inheritSource = kInheritNone;
    entry.paletteIndex = 0;
    entry.m_Name = text::Sjis(name);
    entry.graphic = graphic;
    return entry;
}

}  // namespace

void FillStarterPalette(cPaletteLists& p) {
    p.m_Blocks.resize(1);
    // These constants serve both as graphic numbers and, further down, as indices into the list.
    for (auto [name, graphic] : {std::pair{"草地", kGround},
                                 {"土", kDirtBlock},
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
    // Here graphics are 15 apart while indices go up by one.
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

}  // namespace starter
