#pragma once
// What record, validation and list-text code may ask about the project it
// belongs to: list sizes, entry names, run times and the palettes. The
// project fills it in; code beneath the project knows only this interface,
// and a test can install a small fake.
#include <optional>
#include <string>

#include "refs/PaletteKinds.h"

enum class eDbList;
struct cPaletteLists;
class cEdProjectOption;

class cProjectRefs {
public:
    virtual ~cProjectRefs() = default;

    // Database lists.
    virtual int DatabaseCount(eDbList list) const = 0;
    // The name of entry `index`; empty for an entry that does not exist.
    virtual const std::string& DatabaseName(eDbList list, int index) const = 0;
    // Duration of a sword type in 1/10 s; nothing when the type does not exist.
    virtual std::optional<int> SwordTypeTime(int index) const = 0;
    // Sum of the frame times of an animation or an effect; 0 for an entry
    // that does not exist.
    virtual long long AnimeFrameTime(int anime) const = 0;
    virtual long long EffectFrameTime(int effect) const = 0;
    // The running time (parameter 1) of a character or screen effect; 0 for
    // an entry that does not exist.
    virtual long long CharaEffectTime(int effect) const = 0;
    virtual long long ScrEffectTime(int effect) const = 0;

    // Palettes. The count is what palette references are checked against.
    virtual int PaletteCount(ePaletteKind palette, ePaletteObject object) const = 0;
    // Empty for an entry that does not exist.
    virtual const std::string& PaletteEntryName(ePaletteKind palette, ePaletteObject object, int index) const = 0;
    virtual const cPaletteLists& CommonPalette() const = 0;
    // The current stage's palette, and whether a stage is open at all.
    virtual const cPaletteLists& StagePalette() const = 0;
    const cPaletteLists& Palette(ePaletteKind palette) const {
        return palette == kPaletteCommon ? CommonPalette() : StagePalette();
    }
    virtual bool StageOpen() const = 0;

    // Names of the common variables and of the current stage's variables;
    // empty for a variable that does not exist.
    virtual const std::string& CommonVarName(int number) const = 0;
    virtual const std::string& StageVarName(int number) const = 0;

    virtual const cEdProjectOption& ProjectOption() const = 0;
};

// The interface installed with platform::cInstalled<const cProjectRefs>;
// using it before any is installed is an internal error.
const cProjectRefs& ProjectRefs();

// The shorthands record code checks its numbers with.
inline int DatabaseCount(eDbList list) { return ProjectRefs().DatabaseCount(list); }
inline std::optional<int> SwordTypeTime(int index) { return ProjectRefs().SwordTypeTime(index); }
inline int PaletteCount(ePaletteKind palette, ePaletteObject object) {
    return ProjectRefs().PaletteCount(palette, object);
}

// True when `number` names an entry of a list with `count` entries.
inline bool InList(int number, int count) { return number >= 0 && number < count; }
