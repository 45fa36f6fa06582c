// The stage palette: its file and the resolution of the objects that inherit from it.
#include "persist/RecordFile.h"
#include "refs/ProjectRefs.h"
#include "settings/ProjectOption.h"
#include "stage/Inheritance.h"
#include "stage/PaletteListsFile.h"
#include "stage/Stage.h"

namespace {

// Only non-empty cells whose own source equals `source` are resolved, so callers can refresh one
// source at a time; cells with another source stay as they are.
template <class T>
void ResolveCells(std::vector<T>& cells, int source, const cPaletteLists& stage) {
    for (T& r : cells) {
        if (!r.IsEmpty() && r.inheritSource == source) ResolveInheritance(r, ProjectRefs().CommonPalette(), stage);
    }
}

}  // namespace

template <class T>
void cEdStage::ResolveStageSourced() {
    ResolveCells(Layer<T>(), kInheritStage, m_Palette);
}

// Palette entries that inherit from the common palette are resolved first, because stage-sourced
// cells then read those entries. With the cells done first, they would take the entries' old
// values.
template <class T>
void cEdStage::ResolveKind() {
    for (T& entry : m_Palette.Of<T>()) {
        if (!entry.IsEmpty() && entry.inheritSource == kInheritCommon) {
            ResolveInheritance(entry, ProjectRefs().CommonPalette(), m_Palette);
        }
    }
    ResolveCells(Layer<T>(), kInheritCommon, m_Palette);
    ResolveCells(Layer<T>(), kInheritStage, m_Palette);
}

// The template bodies live in this .cpp, so other source files can link only to the types
// instantiated here; a further cell type needs its own two lines.
template void cEdStage::ResolveStageSourced<cEdBlock>();
template void cEdStage::ResolveStageSourced<cEdChara>();
template void cEdStage::ResolveStageSourced<cEdItem>();
template void cEdStage::ResolveKind<cEdBlock>();
template void cEdStage::ResolveKind<cEdChara>();
template void cEdStage::ResolveKind<cEdItem>();

int cEdStage::LoadPaletteFile(const std::string& path, int stripCR) {
    // Reading into a local keeps the current palette intact when the file cannot be loaded.
    cPaletteLists loaded;
    if (!LoadWholeFile(path, [&](cReader& in) { LoadPaletteLists(loaded, in); })) return 0;
    if (stripCR)
        ForEachList(loaded, [](auto& list) {
            for (auto& r : list) r.StripCR();
        });
    // The entries are resolved before the move, since the stage-sourced cells below take their
    // values from m_Palette.
    ResolveStageEntries(loaded, ProjectRefs().CommonPalette());
    m_Palette = std::move(loaded);
    ResolveStageSourced<cEdBlock>();
    ResolveStageSourced<cEdChara>();
    ResolveStageSourced<cEdItem>();
    return 1;
}

int cEdStage::SavePaletteFile(const std::string& path) {
    return SaveWholeFile(path, [&](cWriter& out) { SavePaletteLists(m_Palette, out); }) ? 1 : 0;
}

int cEdStage::SetNewStagePalette(int choice, const std::string& paletteFile) {
    switch (choice) {
        case kEmptyPalette:
            m_Palette = cPaletteLists();
            break;
        case kCopyCommonPalette: {
            m_Palette = ProjectRefs().CommonPalette();
            ResetEmptyEntries(m_Palette);
            // Each copied entry inherits from the common entry it came from.
            ForEachList(m_Palette, [&](auto& list) {
                using T = typename std::decay_t<decltype(list)>::value_type;
                const cInheritDefault d = DefaultInherit<T>(kCaseNewStageEntry);
                // Entry 0 is left out; entry 7 gets common entry 7 as its source.
                for (std::size_t i = 1; i < list.size(); ++i) {
                    AssignSource(list[i], d.source, i, d.flags, ProjectRefs().CommonPalette(), m_Palette);
                }
            });
            break;
        }
        case kPaletteFromFile:
            if (!LoadPaletteFile(paletteFile, 0)) return 0;
            break;
        // Any other choice keeps the palette as it is, yet still normalises and returns 1.
        default:
            break;
    }
    Normalise();
    return 1;
}
