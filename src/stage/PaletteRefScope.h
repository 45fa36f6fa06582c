#pragma once
// Palette references (a block's obtained item, the palette records that
// commands name) are checked against the sizes of the project's palettes.
// A palette read from a file, or kept outside the project (the command-line
// tool's), is its own measure: while a scope is open on this thread, the
// references into its kind of palette are checked against the lists the
// scope names, or pass unchecked when it names none. Readers use the latter
// while the lists are still coming in, so that nothing is repaired against a
// half-read palette, and check everything once the whole palette is there.
#include <optional>

#include "refs/PaletteKinds.h"

struct cPaletteLists;

// Entries of the list of `object` in `lists`.
int PaletteListCount(const cPaletteLists& lists, ePaletteObject object);

class cPaletteRefScope {
public:
    cPaletteRefScope(ePaletteKind palette, const cPaletteLists* lists);
    ~cPaletteRefScope();
    cPaletteRefScope(const cPaletteRefScope&) = delete;
    cPaletteRefScope& operator=(const cPaletteRefScope&) = delete;

    // The entry count an open scope gives for `object`; nothing when no scope
    // is open for `palette`.
    static std::optional<int> Count(ePaletteKind palette, ePaletteObject object);

    struct cState {
        bool open = false;
        const cPaletteLists* lists = nullptr;  // none: every reference passes
    };

private:
    ePaletteKind m_Palette;
    cState m_Previous;
};
