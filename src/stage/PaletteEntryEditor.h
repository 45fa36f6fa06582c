#pragma once
// The data dialog of a palette entry, which the editor's windows provide. It
// works on a copy, is told which palette the entry belongs to (a stage entry
// may inherit, a common one may not) and its number, and says how it closed.
#include <cstddef>
#include <cstdint>
#include <optional>

#include "database/BlockRecord.h"
#include "database/CharaRecord.h"
#include "database/ItemRecord.h"
#include "platform/Installed.h"
#include "refs/PaletteKinds.h"

// キャンセル; OK; "←" or "→": the edit is kept as with OK and the
// neighbouring entry opens.
enum class eEntryEditEnd : uint8_t { kCancel, kOk, kPrevious, kNext };

class cPaletteEntryEditor {
public:
    virtual ~cPaletteEntryEditor() = default;
    virtual eEntryEditEnd Edit(cEdBlock& entry, ePaletteKind palette, std::size_t index) = 0;
    virtual eEntryEditEnd Edit(cEdChara& entry, ePaletteKind palette, std::size_t index) = 0;
    virtual eEntryEditEnd Edit(cEdItem& entry, ePaletteKind palette, std::size_t index) = 0;
};
// The one the windows install with platform::cInstalled; none until then,
// and palette entries cannot be edited.
inline cPaletteEntryEditor* PaletteEntryEditor() { return platform::cInstalled<cPaletteEntryEditor>::Current(); }

// Entry `index` moved by `step` in a list of `size` entries; none beyond
// either end and never entry 0, the empty entry, which is not edited.
inline std::optional<std::size_t> SteppedEntry(std::size_t index, int step, std::size_t size) {
    const long long next = static_cast<long long>(index) + step;
    if (next < 1 || next >= static_cast<long long>(size)) return std::nullopt;
    return static_cast<std::size_t>(next);
}
