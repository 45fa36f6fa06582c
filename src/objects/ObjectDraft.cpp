/*
 * Decides which palettes a draft may inherit from and fills in what it inherits. The list of
 * source words is the base: its length for a context settles whether inheriting is possible and
 * which sources are accepted. The entry list and the copying of values both apply that test before
 * they read a palette.
 */
#include "objects/ObjectDraft.h"

#include "controls/DataCombo.h"
#include "database/ObjectKind.h"
#include "refs/ProjectRefs.h"
#include "stage/Inheritance.h"
#include "text/Sjis.h"
#include "text/TextTable.h"

namespace {

// Takes anything but common as stage, so callers rule out kInheritNone first.
ePaletteKind SourcePalette(uint8_t source) { return source == kInheritCommon ? kPaletteCommon : kPaletteStage; }

}  // namespace

std::vector<std::string> SourceWords(eObjectContext context) {
    static const text::cTextTable words = {"継承しない", "コモンパレット", "ステージパレット"};
    // SourceOffered compares a source with this count, so the words must stand in the order of the
    // source values. A stage entry gets two rows, which refuses source 2.
    const std::size_t count = context == eObjectContext::kPlaced ? 3 : context == eObjectContext::kStageEntry ? 2 : 1;
    return {words.Rows().begin(), words.Rows().begin() + static_cast<std::ptrdiff_t>(count)};
}

// The first row means no inheritance, so a lone row offers nothing.
bool MayInherit(eObjectContext context) { return SourceWords(context).size() > 1; }

bool SourceOffered(eObjectContext context, uint8_t source) { return source < SourceWords(context).size(); }

bool ShowsEntryNumber(eObjectContext context) {
    return context == eObjectContext::kStageEntry || context == eObjectContext::kCommonEntry;
}

std::string EntryNumberText(std::size_t entry) { return "No." + std::to_string(entry); }

template <class T>
std::vector<std::string> SourceEntryLines(const cObjectDraft<T>& draft) {
    if (draft.inheritSource == kInheritNone || !SourceOffered(draft.m_Context, draft.inheritSource)) return {};
    return ctl::PaletteComboRows(SourcePalette(draft.inheritSource), ObjectKindOf<T>());
}

template <class T>
void ShowInherited(cObjectDraft<T>& draft) {
    if (draft.inheritSource == kInheritNone || !SourceOffered(draft.m_Context, draft.inheritSource)) return;
    const cProjectRefs& refs = ProjectRefs();
    // With five entries the last index is 4; index 5 leaves the draft unchanged.
    if (draft.paletteIndex >= refs.Palette(SourcePalette(draft.inheritSource)).template Of<T>().size()) return;
    ResolveInheritance<T>(draft, refs.CommonPalette(), refs.StagePalette());
}

// The template bodies are in this .cpp, so each record type needs its line below to link.
#define QV_OBJECT_DRAFT(T)                                                         \
    template std::vector<std::string> SourceEntryLines<T>(const cObjectDraft<T>&); \
    template void ShowInherited<T>(cObjectDraft<T>&);
QV_OBJECT_DRAFT(cEdBlock)
QV_OBJECT_DRAFT(cEdChara)
QV_OBJECT_DRAFT(cEdItem)
#undef QV_OBJECT_DRAFT
