// What a stage goes through after every load and before every save.
#include "refs/DatabaseLists.h"
#include "refs/ProjectRefs.h"
#include "stage/Inheritance.h"
#include "stage/PaletteDefaults.h"
#include "stage/PaletteListsFile.h"
#include "stage/PaletteRefScope.h"
#include "stage/Stage.h"

namespace {

template <class T>
void ValidateCells(std::vector<T>& cells, const cPaletteLists& common, const cPaletteLists& stage) {
    for (T& r : cells) ValidateSource(r, common, stage);
}

template <class T>
void RepairCells(std::vector<T>& cells) {
    for (T& r : cells) r.RepairPaletteRefs();
}

}  // namespace

void cEdStage::ValidateAll(bool repairRefs) {
    const cPaletteLists& common = ProjectRefs().CommonPalette();
    ForEachList(m_Palette, [&](auto& list) { ValidateCells(list, common, m_Palette); });
    ValidateCells(m_Blocks, common, m_Palette);
    ValidateCells(m_Charas, common, m_Palette);
    ValidateCells(m_Items, common, m_Palette);
    if (!repairRefs) return;
    ForEachList(m_Palette, [](auto& list) { RepairCells(list); });
    RepairCells(m_Blocks);
    RepairCells(m_Charas);
    RepairCells(m_Items);
}

void cEdStage::Normalise() {
    // References into the stage palette are this stage's own, whether or not
    // it is the current stage yet (a stage being loaded is not).
    cPaletteRefScope ownPalette(kPaletteStage, &m_Palette);
    ClampScrollLimits(m_Width, m_Height);
    UpdateCollisionDerived(m_CollisionLevel);
    if (m_Bgm < 0 || m_Bgm >= DatabaseCount(eDbList::kBgm)) m_Bgm = 0;

    // A new entry 1 inherits as a new stage entry does: from entry 1 of the
    // palette its default names.
    const std::array<bool, 3> added = AddDefaultEntries(m_Palette);
    std::size_t kind = 0;
    ForEachList(m_Palette, [&](auto& list) {
        using T = typename std::decay_t<decltype(list)>::value_type;
        if (added[kind++]) {
            const cInheritDefault d = DefaultInherit<T>(kCaseNewStageEntry);
            AssignSource(list[1], d.source, 1, d.flags, ProjectRefs().CommonPalette(), m_Palette);
        }
    });
    ValidateAll(true);
}
