#include "stage/CommonPalette.h"

#include <optional>

#include "app/Project.h"
#include "stage/Inheritance.h"
#include "stage/PaletteDefaults.h"
#include "stage/PaletteListsFile.h"
#include "stage/PaletteRefScope.h"

void cEdCommonPalette::RegisterFields(int /*version*/) { ClearFields(); }

void cEdCommonPalette::Load(cReader& in) {
    cRecord::Load(in);
    {
        cPaletteRefScope reading(kPaletteCommon, nullptr);
        LoadPaletteLists(*this, in);
    }
    if (!in.Ok()) return;
    ResetEmptyEntries(*this);
    // A stored source copies nothing: common entries never inherit.
    ForEachList(*this, [](auto& list) {
        for (auto& entry : list) entry.m_bbInherit.ClearAll();
    });
    Normalise();
    ValidateAll(true);
}

void cEdCommonPalette::Save(cWriter& out) {
    cPaletteRefScope self(kPaletteCommon, this);
    Normalise();
    cRecord::Save(out);
    SavePaletteLists(*this, out);
}

void cEdCommonPalette::DumpChildren(cJsonWriter& out) { DumpPaletteLists(*this, out); }

void cEdCommonPalette::Normalise() { AddDefaultEntries(*this); }

void cEdCommonPalette::ValidateAll(bool repairRefs) {
    cPaletteRefScope self(kPaletteCommon, this);
    // References into the stage palette are judged by the open stage. Without
    // one (at start-up, in the tool) there is nothing to judge them by, and
    // clearing them would lose them at every start: they are kept.
    std::optional<cPaletteRefScope> noStage;
    if (!g_Project.m_bStageOpen) noStage.emplace(kPaletteStage, nullptr);
    const cPaletteLists& stage = g_Project.m_Stage.m_Palette;
    ForEachList(*this, [&](auto& list) {
        for (auto& entry : list) ValidateSource(entry, *this, stage);
    });
    if (!repairRefs) return;
    ForEachList(*this, [](auto& list) {
        for (auto& entry : list) entry.RepairPaletteRefs();
    });
}
