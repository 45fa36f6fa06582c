#include "stage/CommonPalette.h"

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
    const cPaletteLists& stage = g_Project.m_Stage.m_Palette;
    ForEachList(*this, [&](auto& list) {
        for (auto& entry : list) ValidateSource(entry, *this, stage);
    });
    if (!repairRefs) return;
    ForEachList(*this, [](auto& list) {
        for (auto& entry : list) entry.RepairPaletteRefs();
    });
}
