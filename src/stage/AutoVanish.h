#pragma once
// How far outside the screen the objects of one group may go before the game
// removes them, per edge, in blocks.
#include <array>
#include <cstdint>

#include "persist/Record.h"

// The five groups, in stored order.
enum eAutoVanishGroup {
    kVanishEnemies,      // "敵(非ブロック)"
    kVanishBlockEnemies, // "敵(ブロック)"
    kVanishItems,        // "アイテム"
    kVanishPlayerShots,  // "主人公のショット"
    kVanishEnemyShots,   // "敵のショット"
    kAutoVanishGroupCount
};

class cEdAutoVanish : public cRecordOf<cEdAutoVanish> {
public:
    int32_t leftEnabled = 0;
    int32_t rightEnabled = 0;
    int32_t topEnabled = 0;
    int32_t bottomEnabled = 0;
    int32_t leftDistance = 0;  // 0..99
    int32_t rightDistance = 0;
    int32_t topDistance = 0;
    int32_t bottomDistance = 0;

    void RegisterFields(int version) override;
};

using cAutoVanishSet = std::array<cEdAutoVanish, kAutoVanishGroupCount>;

// The settings of a new stage: shots vanish at every edge (the player's at
// once, enemies' 10 blocks out); the other groups never vanish.
cAutoVanishSet DefaultAutoVanish();
