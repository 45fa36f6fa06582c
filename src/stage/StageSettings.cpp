/*
 * Derives collision values from a level, caps scroll limits to a stage's size and fills in
 * settings that files of older versions lack. The methods work in place on the fields of one
 * object. Gravity must be set before the collision values are derived, since the per-step gravity
 * is computed from it.
 */
#include "stage/StageSettings.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace {

// A damaged file can hold any level; its multiples stop at the ends of the range.
int32_t SaturatedProduct(int32_t a, int32_t b) {
    // Widening first keeps the product exact, so the clamp sees the true value.
    const int64_t product = int64_t{a} * b;
    return static_cast<int32_t>(
        std::clamp<int64_t>(product, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

}  // namespace

void cStageSettings::UpdateCollisionDerived(int level) {
    m_CollisionLevel = level;
    // Level 5 gives 5 steps, a limit of 30 and 6 per step; level 15 also gives 5 steps, but with a
    // limit of 60 and 12 per step.
    const bool fastLevels = level >= 11 && level <= 19;
    const int b = fastLevels ? level - 10 : level;
    m_CollisionSteps = b;
    m_StepCount = b;
    m_StepCountSquared = static_cast<double>(b) * b;
    m_CollisionSteps6 = SaturatedProduct(6, b);
    m_SpeedLimit = fastLevels ? 60.0 : 6.0 * b;
    // A damaged file can hold level 0 or 10: no division by zero then.
    m_SpeedPerStep = m_StepCount != 0 ? m_SpeedLimit / m_StepCount : 0.0;
    m_GravityPerStep = m_StepCountSquared != 0 ? m_Gravity / m_StepCountSquared : 0.0;
    m_CollisionSteps8 = SaturatedProduct(b, 8);
}

void cStageSettings::ClampScrollLimits(int width, int height) {
    // Limits are only lowered: at width 100 they are capped at 80 and 99, and smaller values stay.
    m_ScrollMinX = std::min(m_ScrollMinX, width - 20);
    m_ScrollMaxX = std::min(m_ScrollMaxX, width - 1);
    m_ScrollMinY = std::min(m_ScrollMinY, height - 15);
    m_ScrollMaxY = std::min(m_ScrollMaxY, height - 1);
}

// The checks add up rather than exclude each other: version 190 skips the first four and runs the
// last three.
void cStageSettings::Migrate(int version) {
    if (version < 155) {
        m_PlayerFlyCharas = m_PlayerWalkCharas;
        m_EnemyFlyCharas = m_EnemyWalkCharas;
        m_PosPlayerWalkCharas = m_PosPlayerFlyCharas = 0;
        m_PosEnemyWalkCharas = m_PosEnemyFlyCharas = 0;
    }
    if (version < 166) m_BgmLoop = 1;
    if (version < 183) m_StatusWindow = 1;
    if (version < 184) m_SkipClearWait = 0;
    if (version < 199) m_BgmKeep = 0;
    if (version < 200) {
        m_PlayerWalkBlocks = {16, 24};
        m_PosPlayerWalkBlocks = 1;
        m_PlayerFlyBlocks = {16, 16};
        m_PosPlayerFlyBlocks = 0;
        m_ShowPlayerBlockRange = 0;
        m_ColourPlayerBlockRange = 5;
        m_EnemyWalkBlocks = {16, 30};
        m_EnemyFlyBlocks = {16, 30};
        m_PosEnemyWalkBlocks = m_PosEnemyFlyBlocks = 1;
    }
    if (version < 225) m_ShowReady = 0;
}
