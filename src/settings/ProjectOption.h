#pragma once
// The project's own settings (data\PrjOption.dat): the template block,
// character and item that new palette entries start from, the inheritance an
// entry gets by default when it is made or placed, the game program used for
// test play, and what overwriting a stage does to files of older versions.
#include <array>
#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "database/BlockRecord.h"
#include "database/CharaRecord.h"
#include "database/InheritGroups.h"
#include "database/ItemRecord.h"
#include "database/ObjectKind.h"
#include "persist/Record.h"
#include "refs/PaletteKinds.h"

// The situations in which an entry gets its default inheritance.
enum eInheritCase : int {
    kCaseNewStageEntry = 0,    // "ステージ": an entry created in the stage palette
    kCaseCommonPlacement = 1,  // "コモン→配置": a common palette entry taken as the brush
    kCaseStagePlacement = 2,   // "ステージ→配置": a stage palette entry taken as the brush
};
inline constexpr int kInheritCaseCount = 3;
inline constexpr int kObjectKindCount = 3;  // blocks, characters, items (ePaletteObject)

// m_OldStageFiles: what overwrite-saving a stage does to its older-version files.
enum eOldStageFiles : uint32_t { kOldStageMoveToOldVer = 0, kOldStageKeep = 1, kOldStageDelete = 2 };

using cInheritFlagVector = std::vector<uint8_t>;

// Inheritance groups of a kind: 11 for blocks, 37 for characters, 13 for items.
std::size_t GroupCount(ePaletteObject kind);

// DefInheritCheck of a new project.
cInheritFlagVector DefaultInheritFlags(eInheritCase c, ePaletteObject kind);

class cEdProjectOption : public cRecordOf<cEdProjectOption> {
public:
    cEdProjectOption();

    // Source palette per situation and kind (eInheritSource values).
    uint32_t m_DefPalette[kInheritCaseCount][kObjectKindCount] = {{0, 0, 0}, {1, 1, 1}, {2, 2, 2}};
    uint32_t m_AutoProgram = 1;  // find the game program automatically
    std::string m_ProgramPath;   // game program for test play, relative to the project
    uint32_t m_OldStageFiles = kOldStageMoveToOldVer;

    cEdBlock m_TemplateBlock;
    cEdChara m_TemplateChara;
    cEdItem m_TemplateItem;
    // DefInheritCheck per situation and kind, in the order of m_DefPalette.
    std::array<std::array<cInheritFlagVector, kObjectKindCount>, kInheritCaseCount> m_DefInheritCheck;

    // The template of a record class: new palette entries start as a copy of it.
    template <class T>
    const T& Template() const;

    // The default inheritance of `kind` in situation `c`. A stored source the
    // situation does not offer (only damaged data holds one) means none, so a
    // stage entry can never be made to inherit from the stage palette.
    cInheritDefault InheritDefault(eInheritCase c, ePaletteObject kind) const;

    void RegisterFields(int version) override;
    void Load(cReader& in) override;
    void Save(cWriter& out) override;
    void DumpChildren(cJsonWriter& out) override;

private:
    void Migrate(int version);

    // Read from files older than version 130 and dropped.
    uint32_t m_LegacyNumber = 0;
    std::string m_LegacyText[3];
};

template <>
inline const cEdBlock& cEdProjectOption::Template<cEdBlock>() const {
    return m_TemplateBlock;
}
template <>
inline const cEdChara& cEdProjectOption::Template<cEdChara>() const {
    return m_TemplateChara;
}
template <>
inline const cEdItem& cEdProjectOption::Template<cEdItem>() const {
    return m_TemplateItem;
}

// The project's own options, for the palette and stage code.
const cEdProjectOption& ProjectOption();

// The project's default record of a kind (new palette entries are copies of it).
template <class T>
const T& DefaultRecord() {
    return ProjectOption().Template<T>();
}

// The project's default inheritance of records of class T in situation `c`
// (valid until the project options change).
template <class T>
cInheritDefault DefaultInherit(eInheritCase c) {
    return ProjectOption().InheritDefault(c, ObjectKindOf<T>());
}
