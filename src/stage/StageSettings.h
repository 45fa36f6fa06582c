#pragma once
// The per-stage settings a stage file carries in its registered fields:
// scrolling, timing, physics, collision ranges and what the game shows.
// Defaults are those of a new stage.
#include <cstdint>

// A collision range in dots.
struct cRange {
    int32_t w;
    int32_t h;
};

struct cStageSettings {
    int32_t m_ScrollMinXOn = 0, m_ScrollMaxXOn = 0, m_ScrollMinYOn = 0, m_ScrollMaxYOn = 0;
    int32_t m_ScrollMinX = 0, m_ScrollMaxX = 0, m_ScrollMinY = 0, m_ScrollMaxY = 0;  // blocks
    int32_t m_FrameRate = 60;
    int32_t m_TimeLimitOn = 0, m_TimeLimit = 200, m_WarningTime = 20;
    int32_t m_ScrollModeX = 0, m_ScrollModeY = 0;  // 0 follow the player, 1 auto-scroll
    int32_t m_AutoScrollSpeedX = 0, m_AutoScrollSpeedY = 0;
    double m_Gravity = 0.4;
    int32_t m_CollisionLevel = 10;  // 1..19
    int32_t m_ShotPrecision = 0;
    int32_t m_Bgm = 0;  // Bgm.dat index
    int32_t m_BgmLoop = 0, m_BgmKeep = 0;
    int32_t m_ZEnabled = 1, m_StatusFromStock = 0, m_StatusToStock = 0;
    int32_t m_StatusWindow = 1, m_SkipClearWait = 0;
    int32_t m_ShowStageTitle = 0, m_ShowReady = 1, m_ShowClear = 1, m_ShowGameOver = 1;

    // Collision ranges; positions 0 centre, 1 bottom; display 0 off, 1 on,
    // 2 frame only; colours 0..7.
    cRange m_PlayerWalkBlocks{16, 24}, m_PlayerFlyBlocks{16, 16};
    cRange m_PlayerWalkCharas{16, 24}, m_PlayerFlyCharas{16, 16};
    cRange m_PlayerShots{12, 8}, m_PlayerItems{16, 16};
    int32_t m_PosPlayerWalkBlocks = 1, m_PosPlayerFlyBlocks = 0;
    int32_t m_PosPlayerWalkCharas = 1, m_PosPlayerFlyCharas = 0;
    int32_t m_ShowPlayerBlockRange = 0, m_ShowPlayerCharaRange = 0, m_ShowShotRange = 0, m_ShowItemRange = 0;
    int32_t m_ColourPlayerBlockRange = 0, m_ColourPlayerCharaRange = 0, m_ColourShotRange = 0,
            m_ColourItemRange = 0;
    cRange m_EnemyWalkBlocks{16, 24}, m_EnemyFlyBlocks{16, 16};
    cRange m_EnemyWalkCharas{12, 24}, m_EnemyFlyCharas{12, 16};
    cRange m_EnemyShots{30, 30};
    int32_t m_PosEnemyWalkBlocks = 1, m_PosEnemyFlyBlocks = 0;
    int32_t m_PosEnemyWalkCharas = 1, m_PosEnemyFlyCharas = 0;
    cRange m_ItemCharas{28, 28};
    cRange m_PlayerShotCharas{16, 16}, m_PlayerShotShots{16, 16};
    cRange m_EnemyShotCharas{16, 16}, m_EnemyShotShots{16, 16};

    int32_t m_UndoCount = 1;  // 0..9

    // Derived from the size, the collision level and the gravity; written for the game.
    int32_t m_PixelWidth = 0, m_PixelHeight = 0;
    int32_t m_CollisionSteps = 0;
    double m_StepCount = 0, m_StepCountSquared = 0, m_SpeedLimit = 0, m_GravityPerStep = 0, m_SpeedPerStep = 0;
    int32_t m_CollisionSteps8 = 0;
    int32_t m_CollisionSteps6 = 0;  // not saved

    int32_t m_NoDamageOffscreen = 1;
    int32_t m_PlayerSameCharaInvincible = 30, m_PlayerInvincible = 0;  // 1/60 s
    int32_t m_EnemySameCharaInvincible = 30, m_EnemyInvincible = 0;

    // Stores the level and recomputes the derived collision values.
    void UpdateCollisionDerived(int level);

    // Lowers each scroll limit to what a width × height stage allows.
    void ClampScrollLimits(int width, int height);

    // The defaults older files lack, applied after reading version `version`.
    void Migrate(int version);
};
