// The registered fields of a stage file, in file order.
#include "stage/Stage.h"

// Builds the list of members that a stage file of the given version holds, each registered by
// address with its type, a count of 1 and a name. The sequence of calls is the file layout, so
// moving, adding or dropping one shifts whatever follows it. A field that came with a later
// version stands at its place behind a version test, and for older files it is simply not
// registered. The list therefore has to be rebuilt when the version changes, before fields are
// read or written with it.
void cEdStage::RegisterFields(int version) {
    ClearFields();
    AddString(&m_Name, "name");
    AddDwords(&m_Width, 1, "width");
    // Pitch and shift are stored although they follow from the width; CheckSize refuses a file in
    // which they disagree with it.
    AddDwords(&m_Pitch, 1, "pitch");
    AddDwords(&m_PitchShift, 1, "pitchShift");
    AddDwords(&m_Height, 1, "height");
    AddDwords(&m_ScrollMinXOn, 1, "scrollMinXOn");
    AddDwords(&m_ScrollMaxXOn, 1, "scrollMaxXOn");
    AddDwords(&m_ScrollMinYOn, 1, "scrollMinYOn");
    AddDwords(&m_ScrollMaxYOn, 1, "scrollMaxYOn");
    AddDwords(&m_ScrollMinX, 1, "scrollMinX");
    AddDwords(&m_ScrollMaxX, 1, "scrollMaxX");
    AddDwords(&m_ScrollMinY, 1, "scrollMinY");
    AddDwords(&m_ScrollMaxY, 1, "scrollMaxY");
    AddDwords(&m_FrameRate, 1, "frameRate");
    AddDwords(&m_TimeLimitOn, 1, "timeLimitOn");
    AddDwords(&m_TimeLimit, 1, "timeLimit");
    AddDwords(&m_WarningTime, 1, "warningTime");
    AddDwords(&m_ScrollModeX, 1, "scrollModeX");
    AddDwords(&m_ScrollModeY, 1, "scrollModeY");
    AddDwords(&m_AutoScrollSpeedX, 1, "autoScrollSpeedX");
    AddDwords(&m_AutoScrollSpeedY, 1, "autoScrollSpeedY");
    AddDoubles(&m_Gravity, 1, "gravity");
    AddDwords(&m_CollisionLevel, 1, "collisionLevel");
    AddDwords(&m_ShotPrecision, 1, "shotPrecision");
    AddDwords(&m_Bgm, 1, "bgm");
    // With version 170 this field is registered and the next is not, so zEnabled comes straight
    // after bgmLoop.
    if (version >= 166) AddDwords(&m_BgmLoop, 1, "bgmLoop");
    if (version >= 199) AddDwords(&m_BgmKeep, 1, "bgmKeep");
    AddDwords(&m_ZEnabled, 1, "zEnabled");
    AddDwords(&m_StatusFromStock, 1, "statusFromStock");
    AddDwords(&m_StatusToStock, 1, "statusToStock");
    if (version >= 183) AddDwords(&m_StatusWindow, 1, "statusWindow");
    if (version >= 184) AddDwords(&m_SkipClearWait, 1, "skipClearWait");
    AddDwords(&m_ShowStageTitle, 1, "showStageTitle");
    if (version >= 225) AddDwords(&m_ShowReady, 1, "showReady");
    AddDwords(&m_ShowClear, 1, "showClear");
    AddDwords(&m_ShowGameOver, 1, "showGameOver");

    // A range takes two dwords, width first.
    auto range = [this](cRange& r, const char* w, const char* h) {
        AddDwords(&r.w, 1, w);
        AddDwords(&r.h, 1, h);
    };
    // Version 200 adds 14 dwords in all, spread over six places down to the enemy positions, so
    // its test is repeated instead of being gathered in one block.
    if (version >= 200) {
        range(m_PlayerWalkBlocks, "playerWalkBlocksW", "playerWalkBlocksH");
        range(m_PlayerFlyBlocks, "playerFlyBlocksW", "playerFlyBlocksH");
    }
    range(m_PlayerWalkCharas, "playerWalkCharasW", "playerWalkCharasH");
    if (version >= 155) range(m_PlayerFlyCharas, "playerFlyCharasW", "playerFlyCharasH");
    range(m_PlayerShots, "playerShotsW", "playerShotsH");
    range(m_PlayerItems, "playerItemsW", "playerItemsH");
    // Positions follow the whole set of player ranges; they do not sit beside the range they
    // belong to.
    if (version >= 200) {
        AddDwords(&m_PosPlayerWalkBlocks, 1, "posPlayerWalkBlocks");
        AddDwords(&m_PosPlayerFlyBlocks, 1, "posPlayerFlyBlocks");
    }
    // The walking position is tested too, although the walking range itself has no test: a version
    // 150 file gives that range without a position.
    if (version >= 155) {
        AddDwords(&m_PosPlayerWalkCharas, 1, "posPlayerWalkCharas");
        AddDwords(&m_PosPlayerFlyCharas, 1, "posPlayerFlyCharas");
    }
    // Display settings run block, character, shot, item, and the colours below repeat that order.
    // Only the block entry of each set depends on the version.
    if (version >= 200) AddDwords(&m_ShowPlayerBlockRange, 1, "showPlayerBlockRange");
    AddDwords(&m_ShowPlayerCharaRange, 1, "showPlayerCharaRange");
    AddDwords(&m_ShowShotRange, 1, "showShotRange");
    AddDwords(&m_ShowItemRange, 1, "showItemRange");
    if (version >= 200) AddDwords(&m_ColourPlayerBlockRange, 1, "colourPlayerBlockRange");
    AddDwords(&m_ColourPlayerCharaRange, 1, "colourPlayerCharaRange");
    AddDwords(&m_ColourShotRange, 1, "colourShotRange");
    AddDwords(&m_ColourItemRange, 1, "colourItemRange");
    if (version >= 200) {
        range(m_EnemyWalkBlocks, "enemyWalkBlocksW", "enemyWalkBlocksH");
        range(m_EnemyFlyBlocks, "enemyFlyBlocksW", "enemyFlyBlocksH");
    }
    // The enemy part follows the player's pattern but has no item range, display or colour.
    range(m_EnemyWalkCharas, "enemyWalkCharasW", "enemyWalkCharasH");
    if (version >= 155) range(m_EnemyFlyCharas, "enemyFlyCharasW", "enemyFlyCharasH");
    range(m_EnemyShots, "enemyShotsW", "enemyShotsH");
    if (version >= 200) {
        AddDwords(&m_PosEnemyWalkBlocks, 1, "posEnemyWalkBlocks");
        AddDwords(&m_PosEnemyFlyBlocks, 1, "posEnemyFlyBlocks");
    }
    if (version >= 155) {
        AddDwords(&m_PosEnemyWalkCharas, 1, "posEnemyWalkCharas");
        AddDwords(&m_PosEnemyFlyCharas, 1, "posEnemyFlyCharas");
    }
    range(m_ItemCharas, "itemCharasW", "itemCharasH");
    range(m_PlayerShotCharas, "playerShotCharasW", "playerShotCharasH");
    range(m_PlayerShotShots, "playerShotShotsW", "playerShotShotsH");
    range(m_EnemyShotCharas, "enemyShotCharasW", "enemyShotCharasH");
    range(m_EnemyShotShots, "enemyShotShotsW", "enemyShotShotsH");

    // From here to the end nothing depends on the version.
    AddDwords(&m_UndoCount, 1, "undoCount");
    AddDwords(&m_PixelWidth, 1, "pixelWidth");
    AddDwords(&m_PixelHeight, 1, "pixelHeight");
    AddDwords(&m_CollisionSteps, 1, "collisionSteps");
    // Doubles stand among the dwords here. The call has to match the member's type, since a double
    // takes eight bytes and a dword four.
    AddDoubles(&m_StepCount, 1, "stepCount");
    AddDoubles(&m_StepCountSquared, 1, "stepCountSquared");
    AddDoubles(&m_SpeedLimit, 1, "speedLimit");
    AddDoubles(&m_GravityPerStep, 1, "gravityPerStep");
    AddDoubles(&m_SpeedPerStep, 1, "speedPerStep");
    AddDwords(&m_CollisionSteps8, 1, "collisionSteps8");
    AddDwords(&m_NoDamageOffscreen, 1, "noDamageOffscreen");
    AddDwords(&m_PlayerSameCharaInvincible, 1, "playerSameCharaInvincible");
    AddDwords(&m_PlayerInvincible, 1, "playerInvincible");
    AddDwords(&m_EnemySameCharaInvincible, 1, "enemySameCharaInvincible");
    AddDwords(&m_EnemyInvincible, 1, "enemyInvincible");
}
