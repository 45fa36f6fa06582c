#pragma once
// What the benchmarks share: clocks, the heap in use, and the largest stage
// with every cell occupied by records of a realistic weight (blocks with a
// condition, characters with a flow of four commands, items with an effect).
#include <malloc.h>

#include <chrono>
#include <ctime>

#include "app/Project.h"
#include "flow/CommandDefaults.h"
#include "persist/DataVersion.h"
#include "stage/Stage.h"

// Every benchmark runs inside a fresh project, as the editor does: palette
// references and inheritance are judged against it.
inline void StartProject() {
    SetDataVersion(kDataVersion, 0);
    g_Project.Reset();
}

using Clock = std::chrono::steady_clock;

inline double Seconds(Clock::time_point from) { return std::chrono::duration<double>(Clock::now() - from).count(); }

// Processor time of this process: on a busy machine it shows what the code
// costs apart from waiting for a core.
inline double CpuSeconds() { return static_cast<double>(std::clock()) / CLOCKS_PER_SEC; }

// Small blocks and the large ones malloc maps directly.
inline std::size_t HeapInUse() {
    struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

inline cEdBlock FullBlock() {
    cEdBlock block;
    block.graphic = 1;
    block.m_Conds.resize(1);
    return block;
}

inline cEdChara FullChara() {
    cEdChara chara;
    chara.graphic = 1;
    chara.m_Name = "enemy";
    std::vector<cEdFlow>& flows = chara.m_Flows.Edit();
    flows.resize(1);
    for (eCommandKind kind : {kCmdWait, kCmdStraightMove, kCmdShot, kCmdJump}) {
        flows[0].m_Commands.push_back(cmd::NewCommand(kHostFlow, HostKindNumber(kHostFlow, kind)));
    }
    return chara;
}

inline cEdItem FullItem() {
    cEdItem item;
    item.graphic = 1;
    item.m_Effects.Edit().push_back(cmd::NewCommand(kHostItem, HostKindNumber(kHostItem, kCmdStageClear)));
    return item;
}

// Every cell of the three layers within the stage's width and height.
inline void FillEveryCell(cEdStage& stage) {
    const cEdBlock block = FullBlock();
    const cEdChara chara = FullChara();
    const cEdItem item = FullItem();
    for (int y = 0; y < stage.m_Height; ++y) {
        for (int x = 0; x < stage.m_Width; ++x) {
            stage.BlockAt(x, y) = block;
            stage.CharaAt(x, y) = chara;
            stage.ItemAt(x, y) = item;
        }
    }
}
