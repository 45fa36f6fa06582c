#pragma once
// cEdBlock: a cell-sized piece of scenery. The same record is a common
// palette entry, a stage palette entry, a block placed in a stage cell and the
// project's template for new blocks; graphic 0 marks an empty entry or cell.
#include <cstdint>

#include "database/PlacedObject.h"

inline constexpr std::size_t kBlockGroupCount = 11;

// m_BlockType
enum eBlockType : uint8_t { kBlockPassable = 0, kBlockSolid = 1, kBlockDeadly = 2 };

// m_ImmuneFaction value for "なし"; 0..7 are real factions.
inline constexpr uint8_t kNoFaction = 255;

class cEdBlock : public cRecordOf<cEdBlock, cPlacedObject<kBlockGroupCount, kSheetBlock>> {
public:
    // Grouped by size after cPlacedObject's members; the file order is RegisterFields'.
    int32_t m_ActionX = 0;  // -999..999
    uint16_t m_Frame = 0;
    uint16_t m_ItemIndex = 0;
    uint8_t m_InFront = 0;
    uint8_t m_BlockType = kBlockSolid;
    uint8_t m_ImmuneFaction = kNoFaction;
    uint8_t m_Action = 0;
    uint8_t m_ItemSource = kInheritNone;  // palette of the item obtained from the block
    uint8_t m_NoSummon = 0;

    // An empty block neither collides nor resists summoning.
    void Validate() override;
    // The obtained item beyond its palette's item list: no item.
    void RepairPaletteRefs() override;

    void RegisterFields(int version) override;
    void Load(cReader& in) override;
    void Save(cWriter& out) override;
    void DumpChildren(cJsonWriter& out) override;

    // Two empty blocks are equal whatever else they hold.
    friend bool operator==(const cEdBlock& a, const cEdBlock& b);
};
