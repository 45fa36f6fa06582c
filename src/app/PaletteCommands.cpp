/*
 * Runs the palette windows' commands on the lists held by g_Project. A public call turns the
 * object kind into a record type and goes on in a template for that type, which changes the list,
 * marks the palette with Touched, has the stage resolve that kind again and ends in Finish. Finish
 * validates and announces the marked palettes, and the announcement comes back to Follow, which
 * takes the brush again. The clipboard keeps the index of a cut entry, so each path that shifts
 * entries either tells it or clears it.
 */
#include "app/PaletteCommands.h"

#include <algorithm>
#include <vector>

#include "app/Project.h"
#include "controls/ListCount.h"
#include "settings/ProjectOption.h"
#include "stage/PaletteEntryEditor.h"
#include "stage/PaletteOps.h"
#include "stage/StageHistoryHook.h"

namespace {

eDocument DocumentOf(ePaletteKind palette) { return palette == kPaletteCommon ? kDocCommonPalette : kDocStagePalette; }

}  // namespace

// Hands out the project's own lists, not a copy, so whatever a caller changes through the
// reference changes the project at once and still has to be resolved and announced.
cPaletteLists& ProjectPalette(ePaletteKind palette) {
    return palette == kPaletteCommon ? static_cast<cPaletteLists&>(g_Project.m_CommonPalette)
                                     : g_Project.m_Stage.m_Palette;
}

// The handler captures `this` and subscribes to the documents of g_Project, so the desk must be
// built after g_Project and must stay at its address while subscribed.
cPaletteDesk::cPaletteDesk()
    : m_Following(
          g_Project.m_Docs, [this](const cDocNotice& notice) { Follow(notice); }, cDocuments::eRank::kRule) {}

// Takes the brush again when a palette or the stage is replaced, or when a palette's list changes.
// Other notices about the stage pass by, as they leave the palette entries alone.
void cPaletteDesk::Follow(const cDocNotice& notice) {
    const bool palette = notice.document == kDocCommonPalette || notice.document == kDocStagePalette;
    const bool replaced = notice.change == eDocChange::kReplaced && (palette || notice.document == kDocStage);
    if (replaced || (palette && notice.change == eDocChange::kList)) RetakeBrush();
}

void cPaletteDesk::SetRightClickMode(int mode) {
    // Any value other than kRightClickMenu counts as kRightClickEdit, so the stored mode is one of
    // the two.
    m_RightClickMode = mode == kRightClickMenu ? kRightClickMenu : kRightClickEdit;
    m_Clipboard.Clear();
}

bool cPaletteDesk::Select(ePaletteObject kind, ePaletteKind palette, std::size_t entry) {
    return WithObjectKind(kind, [&]<class T>(std::type_identity<T>) {
        // The range is checked before anything is stored, so a refused entry leaves both the
        // remembered palette and the brush as they were. Entry 0 is accepted.
        if (entry >= ProjectPalette(palette).Of<T>().size()) return false;
        m_SelectedPalette[kind] = palette;
        g_Project.m_EditState.TakeBrush<T>(g_Project.EditTarget(), palette, static_cast<long long>(entry));
        return true;
    });
}

// A selection is put together from two places: the palette is remembered here for each kind, while
// the entry number is the brush source kept by the editing state. A negative source means that the
// brush did not come from a palette entry.
std::optional<cPaletteSelection> cPaletteDesk::Selection(ePaletteObject kind) const {
    const cEdEditState& state = g_Project.m_EditState;
    if (kind != state.Layer() || state.BrushSource() < 0) return std::nullopt;
    return cPaletteSelection{m_SelectedPalette[kind], static_cast<std::size_t>(state.BrushSource())};
}

void cPaletteDesk::RetakeBrush() {
    const auto kind = static_cast<ePaletteObject>(g_Project.m_EditState.Layer());
    if (const std::optional<cPaletteSelection> selection = Selection(kind)) {
        WithObjectKind(kind, [&]<class T>(std::type_identity<T>) {
            g_Project.m_EditState.TakeBrush<T>(g_Project.EditTarget(), selection->palette,
                                               static_cast<long long>(selection->entry));
        });
    }
}

// Entry 0 allows only the append commands: with a filled clipboard both are offered there, with an
// empty one just kAppendNew. The length of the list is not known here, so RunOf checks separately
// that the entry lies inside it.
bool cPaletteDesk::Enabled(ePaletteCommand command, ePaletteObject kind, std::size_t entry) const {
    const bool filled = m_Clipboard.Holds(kind);
    switch (command) {
        case ePaletteCommand::kEdit:
            return entry != 0 && PaletteEntryEditor() != nullptr;
        case ePaletteCommand::kCut:
        case ePaletteCommand::kCopy:
        case ePaletteCommand::kInsertNew:
        case ePaletteCommand::kDelete:
            return entry != 0;
        case ePaletteCommand::kPaste:
            // A cut entry can be inserted or appended but not pasted over another, because Insert
            // is the step that removes the source of a cut.
            return entry != 0 && filled && !m_Clipboard.Cut();
        case ePaletteCommand::kInsertCopied:
            return entry != 0 && filled;
        case ePaletteCommand::kAppendCopied:
            return filled;
        case ePaletteCommand::kAppendNew:
            return true;
    }
    return false;
}

bool cPaletteDesk::Run(ePaletteCommand command, ePaletteObject kind, ePaletteKind palette, std::size_t entry) {
    if (!Enabled(command, kind, entry)) return false;
    return WithObjectKind(kind, [&]<class T>(std::type_identity<T>) { return RunOf<T>(command, palette, entry); });
}

template <class T>
bool cPaletteDesk::RunOf(ePaletteCommand command, ePaletteKind palette, std::size_t entry) {
    constexpr ePaletteObject kind = ObjectKindOf<T>();
    std::vector<T>& list = ProjectPalette(palette).Of<T>();
    const bool inList = entry < list.size();
    switch (command) {
        case ePaletteCommand::kEdit:
            return inList && Edit<T>(palette, entry);
        case ePaletteCommand::kCut:
        case ePaletteCommand::kCopy:
            // Cut and copy only fill the clipboard, so they return false: no list has changed. A
            // cut entry stays in its list until Insert puts it elsewhere.
            if (inList) m_Clipboard.Take(list[entry], palette, entry, command == ePaletteCommand::kCut);
            return false;
        case ePaletteCommand::kPaste:
            if (!inList) return false;
            PasteEntry(ProjectPalette(palette), palette, entry, m_Clipboard.Record<T>());
            Touched(palette);
            break;
        case ePaletteCommand::kInsertNew:
        case ePaletteCommand::kInsertCopied:
            if (!inList || !Insert<T>(palette, entry, command == ePaletteCommand::kInsertCopied)) return false;
            break;
        case ePaletteCommand::kAppendNew:
        case ePaletteCommand::kAppendCopied:
            // The list's size is the position just past its last entry: with 5 entries, numbered 0
            // to 4, the new one is asked for at 5.
            if (!Insert<T>(palette, list.size(), command == ePaletteCommand::kAppendCopied)) return false;
            break;
        case ePaletteCommand::kDelete:
            if (!inList) return false;
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(entry));
            // The clipboard was given an index into such a list when it was filled, so it must
            // hear of entries that move down: after deleting entry 2, the former entry 5 is entry
            // 4.
            m_Clipboard.Deleted(kind, palette, entry);
            Touched(palette);
            break;
    }
    // Reached only by commands that changed a list here. Edit has already resolved and finished
    // each entry it kept and returns from its own case.
    g_Project.m_Stage.ResolveKind<T>();
    Finish(kind);
    return true;
}

// Edits a copy of the entry and writes it back unless the dialog is cancelled. The result tells
// whether any entry was kept: OK'ing the step from entry 3 to 4 and then cancelling on 4 still
// returns true, with the change to 3 in place. The clipboard is emptied even if the first dialog
// is cancelled.
template <class T>
bool cPaletteDesk::Edit(ePaletteKind palette, std::size_t entry) {
    cPaletteEntryEditor* editor = PaletteEntryEditor();
    m_Clipboard.Clear();
    bool changed = false;
    // "←" and "→" keep the edit and go on with the neighbouring entry.
    while (editor) {
        // The dialog may change the lists meanwhile (it works on a copy).
        const std::size_t size = ProjectPalette(palette).Of<T>().size();
        if (entry == 0 || entry >= size) break;
        T copy = ProjectPalette(palette).Of<T>()[entry];
        const eEntryEditEnd end = editor->Edit(copy, palette, entry);
        if (end == eEntryEditEnd::kCancel) break;
        std::vector<T>& list = ProjectPalette(palette).Of<T>();
        // The list is fetched and measured again after the dialog. If it has become too short for
        // this entry, the edited copy is dropped.
        if (entry >= list.size()) break;
        list[entry] = copy;
        if (palette == kPaletteStage)
            g_Project.m_Stage.ResolveStageSourced<T>();
        else
            g_Project.m_Stage.ResolveKind<T>();
        Touched(palette);
        // Each kept entry is validated and announced before the dialog opens for the next one, so
        // stepping on never leaves an earlier change unannounced.
        Finish(ObjectKindOf<T>());
        changed = true;
        const std::optional<std::size_t> next = SteppedEntry(entry, end == eEntryEditEnd::kNext ? 1 : -1, list.size());
        // A step is worked out for OK as well but not used: OK ends the loop here, as does having
        // no neighbour to go to.
        if (end == eEntryEditEnd::kOk || !next) break;
        entry = *next;
        Select(ObjectKindOf<T>(), palette, entry);
    }
    return changed;
}

// Puts a default record in place first, then pastes the clipboard's record over it, and last
// removes the source of a cut. Returns false, with nothing changed, for an empty list or a full
// one.
template <class T>
bool cPaletteDesk::Insert(ePaletteKind palette, std::size_t position, bool copied) {
    constexpr ePaletteObject kind = ObjectKindOf<T>();
    cPaletteLists& lists = ProjectPalette(palette);
    std::vector<T>& list = lists.Of<T>();
    // A cut moved within its own list keeps the list's length.
    const bool moveWithin = copied && m_Clipboard.Cut() && m_Clipboard.Palette() == palette;
    // A cut moved within a full list is let through: the list grows by one entry and shrinks again
    // when the source is erased below.
    if (list.empty() || (list.size() >= kPaletteMaxSize && !moveWithin)) return false;
    if (palette == kPaletteStage) {
        position = InsertStageEntry(lists, g_Project.m_CommonPalette, position, DefaultRecord<T>(),
                                    DefaultInherit<T>(kCaseNewStageEntry));
    } else {
        // Entry 0 must stay first, so position 0 becomes 1, and a position past the end becomes an
        // append. The check for an empty list above keeps the upper bound from falling below 1,
        // which std::clamp requires.
        position = std::clamp<std::size_t>(position, 1, list.size());
        T& entry = *list.insert(list.begin() + static_cast<std::ptrdiff_t>(position), DefaultRecord<T>());
        entry.inheritSource = kInheritNone;
    }
    // Must come before Index() is read below, since the insertion can shift the source of a cut:
    // cut at 5 and inserted at 2, the source now stands at 6.
    m_Clipboard.Inserted(kind, palette, position);
    Touched(palette);
    if (!copied) return true;
    // The paste comes before the erase because erasing can shift the new entry: with the source at
    // 2 and the new entry at 5, the new one ends at 4.
    PasteEntry(lists, palette, position, m_Clipboard.Record<T>());
    if (m_Clipboard.Cut()) {
        std::vector<T>& source = ProjectPalette(m_Clipboard.Palette()).Of<T>();
        if (m_Clipboard.Index() > 0 && m_Clipboard.Index() < source.size()) {
            source.erase(source.begin() + static_cast<std::ptrdiff_t>(m_Clipboard.Index()));
            // A cut moved between the palettes changes two lists, so the source is marked too and
            // Finish announces both.
            Touched(m_Clipboard.Palette());
        }
        m_Clipboard.Clear();
    }
    return true;
}

bool cPaletteDesk::ChangeCount(ePaletteObject kind, ePaletteKind palette, int count) {
    return WithObjectKind(kind, [&]<class T>(std::type_identity<T>) { return ChangeCountOf<T>(palette, count); });
}

// The selection is a local one that ChangeRecordCount asks for and nobody reads afterwards. When
// the count is refused, nothing is resolved or announced and the clipboard keeps its entry.
template <class T>
bool cPaletteDesk::ChangeCountOf(ePaletteKind palette, int count) {
    ctl::cListSelection selection;
    const ctl::cNewRecord<T> make =
        NewPaletteEntries(palette, DefaultRecord<T>(), DefaultInherit<T>(kCaseNewStageEntry), g_Project.m_CommonPalette,
                          g_Project.m_Stage.m_Palette);
    if (!ctl::ChangeRecordCount(kPaletteListShape, ProjectPalette(palette).Of<T>(), selection, count, make))
        return false;
    if (palette == kPaletteStage)
        g_Project.m_Stage.ResolveStageSourced<T>();
    else
        g_Project.m_Stage.ResolveKind<T>();
    Touched(palette);
    m_Clipboard.Clear();
    Finish(ObjectKindOf<T>());
    return true;
}

bool cPaletteDesk::MoveRange(ePaletteObject kind, ePaletteKind palette, const ctl::cRangeMove& move) {
    return WithObjectKind(kind, [&]<class T>(std::type_identity<T>) { return MoveRangeOf<T>(palette, move); });
}

template <class T>
bool cPaletteDesk::MoveRangeOf(ePaletteKind palette, const ctl::cRangeMove& move) {
    g_Project.m_Stage.ResolveKind<T>();
    // A refused move returns before the history and the clipboard are emptied, though the resolve
    // pass above has already run.
    if (!ctl::MoveRange(ProjectPalette(palette).Of<T>(), move, kPaletteMaxSize)) return false;
    g_Project.m_Stage.ResolveKind<T>();
    // Undo would restore cells whose entry numbers now name other entries:
    // the history starts afresh from the moved lists.
    StageHistory().Allocate();
    Touched(palette);
    m_Clipboard.Clear();
    Finish(ObjectKindOf<T>());
    return true;
}

void cPaletteDesk::Finish(ePaletteObject kind) {
    g_Project.m_Stage.ValidateAll(true);
    g_Project.m_CommonPalette.ValidateAll(true);
    for (ePaletteKind palette : {kPaletteCommon, kPaletteStage}) {
        // The common palette is bit 1 and the stage palette bit 2, so a cut moved between them
        // leaves 3 and is announced twice, the common palette first. Validation has run by then,
        // so listeners see validated lists.
        if (m_Touched & (1 << palette)) g_Project.m_Docs.Changed(cDocNotice::List(DocumentOf(palette), kind));
    }
    m_Touched = 0;
}
