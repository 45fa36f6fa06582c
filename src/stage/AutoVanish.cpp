/*
 * Describes the stored layout of one group's vanish settings and fills in the settings of a new
 * stage.
 */
#include "stage/AutoVanish.h"

void cEdAutoVanish::RegisterFields(int version) {
    ClearFields();
    AddDwords(&leftEnabled, 1, "leftEnabled");
    // Below version 125 only the left flag is registered, while all four distances are registered
    // in every version.
    if (version >= 125) {
        AddDwords(&rightEnabled, 1, "rightEnabled");
        AddDwords(&topEnabled, 1, "topEnabled");
        AddDwords(&bottomEnabled, 1, "bottomEnabled");
    }
    AddDwords(&leftDistance, 1, "leftDistance");
    AddDwords(&rightDistance, 1, "rightDistance");
    AddDwords(&topDistance, 1, "topDistance");
    AddDwords(&bottomDistance, 1, "bottomDistance");
}

cAutoVanishSet DefaultAutoVanish() {
    cAutoVanishSet groups{};
    // Groups not listed here keep the zeros from the initialiser, so they are off at every edge.
    for (int group : {kVanishPlayerShots, kVanishEnemyShots}) {
        cEdAutoVanish& v = groups[static_cast<std::size_t>(group)];
        v.leftEnabled = v.rightEnabled = v.topEnabled = v.bottomEnabled = 1;
        int distance = group == kVanishEnemyShots ? 10 : 0;
        v.leftDistance = v.rightDistance = v.topDistance = v.bottomDistance = distance;
    }
    return groups;
}
