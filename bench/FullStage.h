#pragma once
// The stage the benchmarks measure: every cell of all three layers occupied.
#include "flow/CommandDefaults.h"
#include "stage/Stage.h"

// Every cell of all three layers occupied: blocks with a condition,
// characters with a flow of a few commands, items with an effect.
inline void FillEveryCell(cEdStage& stage) {
    cEdBlock block;
    block.graphic = 1;
    block.m_Conds.resize(1);
    cEdChara chara;
    chara.graphic = 1;
    chara.m_Name = "enemy";
    chara.m_Flows.resize(1);
    for (eCommandKind kind : {kCmdWait, kCmdStraightMove, kCmdShot, kCmdJump}) {
        chara.m_Flows[0].m_Commands.push_back(cmd::NewCommand(kHostFlow, HostKindNumber(kHostFlow, kind)));
    }
    cEdItem item;
    item.graphic = 1;
    item.m_Effects.push_back(cmd::NewCommand(kHostItem, HostKindNumber(kHostItem, kCmdStageClear)));
    for (int y = 0; y < stage.m_Height; ++y) {
        for (int x = 0; x < stage.m_Width; ++x) {
            stage.BlockAt(x, y) = block;
            stage.CharaAt(x, y) = chara;
            stage.ItemAt(x, y) = item;
        }
    }
}
