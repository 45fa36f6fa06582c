#pragma once
// What the palette windows do to the project: the selection taken as the
// brush, the right-click mode, the clipboard and the commands that change the
// palette lists. Each change is followed by the resolution and validation
// passes and announced as a change of the palette's list.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "controls/RangeMove.h"
#include "refs/Documents.h"
#include "refs/PaletteKinds.h"
#include "stage/PaletteClipboard.h"
#include "stage/PaletteLists.h"

// The context menu of a palette entry, in menu order.
enum class ePaletteCommand : uint8_t {
    kEdit,
    kCut,
    kCopy,
    kPaste,
    kInsertCopied,
    kInsertNew,
    kDelete,
    kAppendCopied,
    kAppendNew,
};
inline constexpr std::array<ePaletteCommand, 9> kPaletteMenu = {
    ePaletteCommand::kEdit,   ePaletteCommand::kCut,          ePaletteCommand::kCopy,
    ePaletteCommand::kPaste,  ePaletteCommand::kInsertCopied, ePaletteCommand::kInsertNew,
    ePaletteCommand::kDelete, ePaletteCommand::kAppendCopied, ePaletteCommand::kAppendNew,
};

// The lists of the project's common palette or of the current stage.
cPaletteLists& ProjectPalette(ePaletteKind palette);

// What a right click on an entry does.
enum eRightClickMode : int { kRightClickEdit = 0, kRightClickMenu = 1 };

struct cPaletteSelection {
    ePaletteKind palette = kPaletteCommon;
    std::size_t entry = 0;
    friend bool operator==(const cPaletteSelection&, const cPaletteSelection&) = default;
};

class cPaletteDesk {
public:
    // The brush follows its palette entry: whenever a palette list changes or
    // the stage is replaced, the current layer's brush is taken again from its
    // selection, before any view hears of the change.
    cPaletteDesk();

    int RightClickMode() const { return m_RightClickMode; }
    // Also empties the clipboard.
    void SetRightClickMode(int mode);
    // The current layer changed: the clipboard only ever holds an entry of
    // the current layer's kind.
    void LayerChanged() { m_Clipboard.Clear(); }
    const cPaletteClipboard& Clipboard() const { return m_Clipboard; }

    // Entry `entry` of a palette becomes the selection of its kind and the
    // brush of that layer. False (nothing changes) for an entry beyond the list.
    bool Select(ePaletteObject kind, ePaletteKind palette, std::size_t entry);
    // The selected palette entry of `kind`; none unless it is the current
    // layer and its brush came from a palette.
    std::optional<cPaletteSelection> Selection(ePaletteObject kind) const;
    // The brush of the current layer taken again from its selection.
    void RetakeBrush();

    // Whether the context menu offers `command` on entry `entry` of a list
    // of `kind`.
    bool Enabled(ePaletteCommand command, ePaletteObject kind, std::size_t entry) const;
    // Runs a command on entry `entry`; true when a list changed. A disabled
    // command, or "編集" refused or without an entry editor, changes nothing.
    bool Run(ePaletteCommand command, ePaletteObject kind, ePaletteKind palette, std::size_t entry);
    // "データ数": `count` entries besides entry 0 (a smaller count asks first).
    bool ChangeCount(ePaletteObject kind, ePaletteKind palette, int count);
    // "データの移動": the entries keep their records but not their numbers, so
    // the stage's undo history is emptied.
    bool MoveRange(ePaletteObject kind, ePaletteKind palette, const ctl::cRangeMove& move);

private:
    template <class T>
    bool RunOf(ePaletteCommand command, ePaletteKind palette, std::size_t entry);
    template <class T>
    bool Edit(ePaletteKind palette, std::size_t entry);
    template <class T>
    bool Insert(ePaletteKind palette, std::size_t position, bool copied);
    template <class T>
    bool ChangeCountOf(ePaletteKind palette, int count);
    template <class T>
    bool MoveRangeOf(ePaletteKind palette, const ctl::cRangeMove& move);
    // `palette` changed in the command under way.
    void Touched(ePaletteKind palette) { m_Touched |= 1 << palette; }
    // Validation of both palettes and the stage, then the touched palettes'
    // lists of `kind` announced.
    void Finish(ePaletteObject kind);
    void Follow(const cDocNotice& notice);

    cDocSubscription m_Following;
    int m_Touched = 0;  // bits of ePaletteKind
    int m_RightClickMode = kRightClickEdit;
    std::array<ePaletteKind, 3> m_SelectedPalette = {kPaletteCommon, kPaletteCommon, kPaletteCommon};
    cPaletteClipboard m_Clipboard;
};
