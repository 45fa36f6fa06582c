#pragma once
// The choice words of the command dialogs (Shift-JIS), one table per list.
// A stored value v shows word v - first, where first is the row's minimum.
#include "text/TextTable.h"

namespace cmd {

// cEdMove
const text::cTextTable& MoveDirections();      // 13 directions, also of shots, summons and the warp
const text::cTextTable& CircleRotations();     // m_Dir of the circular movement
const text::cTextTable& StraightDirTypes();    // m_DirType of the straight movement
const text::cTextTable& MoveTargetTypes();     // m_TargetType of the straight movement
const text::cTextTable& StraightSpeedTypes();  // m_SpeedType of the straight-style movements
const text::cTextTable& CircleSpeedTypes();    // m_SpeedType of the circular movement
const text::cTextTable& DistanceUnits();
const text::cTextTable& WarpDirTypes();
const text::cTextTable& WarpTargetTypes();

// cEdShot
const text::cTextTable& ItemPalettes();    // "なし", common, stage
const text::cTextTable& SummonPalettes();  // common, stage (also "アイテムの取得")
const text::cTextTable& SummonTypes();
const text::cTextTable& SummonFactionTypes();

// m_Params
const text::cTextTable& FacingChoices();  // "向き変更"
const text::cTextTable& JumpTypes();
const text::cTextTable& FlowOperations();
const text::cTextTable& FlowOperationTargets();
const text::cTextTable& FlowIds();  // "-", "A".."Z"
const text::cTextTable& StageClearMoves();
const text::cTextTable& MessagePositions();
const text::cTextTable& DisplayTimes();   // messages and pictures
const text::cTextTable& TargetChoices();  // "ターゲットの設定": whom
const text::cTextTable& TargetRanges();
const text::cTextTable& StatusSubjectTypes();  // left side: status or variable
const text::cTextTable& VarScopes();
const text::cTextTable& StatusOperators();
const text::cTextTable& OperandTypes();  // right side: constant, random, status, variable
const text::cTextTable& PercentModes();
const text::cTextTable& GraphicSheets();
const text::cTextTable& EffectPositions();  // effects and pictures
const text::cTextTable& EffectRunTypes();
const text::cTextTable& BackgroundActions();
const text::cTextTable& ChangeFlowsOperations();
const text::cTextTable& ChangeFlowsIds();  // "全て削除", "A".."Z"

}  // namespace cmd
