#include "stage/CommonPalette.h"

#include <optional>

#include "refs/ProjectRefs.h"
#include "stage/Inheritance.h"
#include "stage/PaletteDefaults.h"
#include "stage/PaletteListsFile.h"
#include "stage/PaletteRefScope.h"

namespace {

// What the palette references of common entries are measured by: the common
// palette itself (none while it is still being read, so that nothing is
// repaired against a half-read palette), and the open stage's palette.
// Without an open stage (at start-up, in the tool) there is nothing to judge
// references into the stage palette by, and clearing them would lose them at
// every start: they are kept.
class cCommonRefScopes {
public:
    explicit cCommonRefScopes(const cPaletteLists* common) : m_Common(kPaletteCommon, common) {
        if (!ProjectRefs().StageOpen()) m_NoStage.emplace(kPaletteStage, nullptr);
    }

private:
    cPaletteRefScope m_Common;
    std::optional<cPaletteRefScope> m_NoStage;
};

}  // namespace

void cEdCommonPalette::RegisterFields(int /*version*/) { ClearFields(); }

void cEdCommonPalette::Load(cReader& in) {
    cRecord::Load(in);
    {
        cCommonRefScopes reading(nullptr);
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
    cCommonRefScopes scopes(this);
    Normalise();
    cRecord::Save(out);
    SavePaletteLists(*this, out);
}

void cEdCommonPalette::DumpChildren(cJsonWriter& out) { DumpPaletteLists(*this, out); }

void cEdCommonPalette::Normalise() { AddDefaultEntries(*this); }

void cEdCommonPalette::ValidateAll(bool repairRefs) {
    cCommonRefScopes scopes(this);
    const cPaletteLists& stage = ProjectRefs().StagePalette();
    ForEachList(*this, [&](auto& list) {
        for (auto& entry : list) ValidateSource(entry, *this, stage);
    });
    if (!repairRefs) return;
    ForEachList(*this, [](auto& list) {
        for (auto& entry : list) entry.RepairPaletteRefs();
    });
}
