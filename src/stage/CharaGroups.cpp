/*
 * Marks the numbers of grouped characters, ignoring those of 60 and up, which would index past the
 * array.
 */
#include "stage/CharaGroups.h"

std::array<bool, kCharaGroupNumbers> UsedCharaGroups(const cEdStage& stage) {
    std::array<bool, kCharaGroupNumbers> used{};
    for (const cEdChara& chara : stage.m_Charas) {
        if (chara.m_HasGroup && chara.m_GroupNumber < kCharaGroupNumbers) used[chara.m_GroupNumber] = true;
    }
    return used;
}
